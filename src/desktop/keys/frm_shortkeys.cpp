#include "frm_shortkeys.h"

#include "desktop/keys/keys_texts.h"
#include "desktop/keys/shortkey_say.h"

#include "base/transport/typed_value.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace desktop {

namespace {

struct KeyLine {
    const char* what;
    const char* keys;
};

constexpr KeyLine kLeft[] = {
    {"Enable Shortkeys: ", "Ctrl + Num +"},
    {"Disable Shortkeys: ", "Ctrl + Num -"},
    {"Enable Vote: ", "Ctrl + F1"},
    {"Disable Vote: ", "Alt + F1"},
    {"Enable Killcam: ", "Ctrl + F2"},
    {"Disable Killcam: ", "Alt + F2"},
    {"Enable Teamicons: ", "Ctrl + F3"},
    {"Disable Teamicons: ", "Alt + F3"},
    {"FF On: ", "Ctrl + F5"},
    {"FF Off: ", "Ctrl + F6"},
    {"FF Reflect: ", "Ctrl + F7"},
    {"FF Shared: ", "Ctrl + F8"},
    {"Enable Free look: ", "Ctrl + F9"},
    {"Disable Free look: ", "Alt + F9"},
    {"Enable Enemy spec: ", "Ctrl + F10"},
    {"Disable Enemy spec: ", "Alt + F10"},
    {"Teambalance ON:", "Ctrl + F11"},
    {"Teambalance OFF:", "Alt + F11"},
};

constexpr KeyLine kRight[] = {
    {"Map Restart: ", "Ctrl + Num 0"},     {"Fast Restart: ", "Ctrl + Num 1"},
    {"Next Map: ", "Ctrl + Num Del"},      {"Auto PB SS On: ", "Ctrl + Insert"},
    {"Auto PB SS Off: ", "Alt + Insert"},  {"Make PB SS: ", "Ctrl + Home"},
    {"Promote this tool: ", "Ctrl + Del"}, {"Display current time: ", "Ctrl + End"},
};

constexpr const char* kSayKeys[] = {"Ctrl + Num 3", "Ctrl + Num 6", "Ctrl + Num 9"};

constexpr int kLine = 255;
constexpr int kTop = 120;
constexpr int kLeftColumn = 120;
constexpr int kRightColumn = 4320;
constexpr int kKeysOffset = 2040;
constexpr int kWidth = 8640;
constexpr int kNoteTop = kTop + 18 * kLine + 180;
// The note's least height; it grows to its wrapped text, and the buttons and the window with it.
constexpr int kNoteHeight = 510;
constexpr int kNoteWidth = kWidth - 2 * kLeftColumn;

QLabel* boldLabel(QWidget* parent, const QString& name, const QString& caption) {
    QLabel* label = ui::Label(parent, name.toLatin1().constData(), caption);
    label->setFont(ui::Verdana(8.25, true));
    return label;
}

// One line of the list: what the keys do, and the keys in bold beside it.
void keyLine(QWidget* parent, int index, int left, int top, const KeyLine& line) {
    ui::Place(ui::Label(parent, QStringLiteral("lblKey%1").arg(index).toLatin1().constData(),
                        QLatin1String(line.what)),
              {left, top, 0, kLine});
    ui::Place(boldLabel(parent, QStringLiteral("lblKeys%1").arg(index), QLatin1String(line.keys)),
              {left + kKeysOffset, top, 0, kLine});
}

}  // namespace

frmShortkeys::frmShortkeys(platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(kName), services, forms) {
    setWindowTitle(QStringLiteral("Shortkeys preferences"));
    setFont(ui::Verdana());

    int index = 0;
    int top = kTop;
    for (const KeyLine& line : kLeft) {
        keyLine(this, ++index, kLeftColumn, top, line);
        top += kLine;
    }
    top = kTop;
    for (const KeyLine& line : kRight) {
        keyLine(this, ++index, kRightColumn, top, line);
        top += kLine;
    }
    QLineEdit** boxes[] = {&txtSay1, &txtSay2, &txtSay3};
    const char* boxNames[] = {"txtSay1", "txtSay2", "txtSay3"};
    for (int i = 0; i < 3; ++i) {
        top += 60;
        QLabel* keys =
            boldLabel(this, QStringLiteral("lblSayKeys%1").arg(i + 1), QLatin1String(kSayKeys[i]));
        ui::Place(keys, {kRightColumn, top, 0, kLine});
        QLabel* say = ui::Label(this, QStringLiteral("lblSay%1").arg(i + 1).toLatin1().constData(),
                                QStringLiteral("Say:"));
        ui::Place(say, {kRightColumn + 1320, top, 0, kLine});
        *boxes[i] = ui::Named<QLineEdit>(this, boxNames[i]);
        say->setBuddy(*boxes[i]);
        // Three boxes beside the same caption: each is read with its keys.
        (*boxes[i])->setAccessibleName(keys->text() + QLatin1Char(' ') + say->text());
        (*boxes[i])->setFont(ui::MsSansSerif());
        ui::Place(*boxes[i], {kRightColumn + 1800, top - 30, kWidth - kRightColumn - 1920, 315});
        top += 315;
    }
    top += 60;
    keyLine(this, ++index, kRightColumn, top, {"Ingame menu:", "Ctrl + Num *"});

    lblTakenWhileOn =
        ui::Label(this, "lblTakenWhileOn", lang::Tr(services.folder, texts::kTakenWhileOn));
    lblTakenWhileOn->setWordWrap(true);
    const int noteHeight =
        std::max(kNoteHeight,
                 ui::PixelsToTwips(lblTakenWhileOn->heightForWidth(ui::TwipsToPixels(kNoteWidth))));
    ui::Place(lblTakenWhileOn, {kLeftColumn, kNoteTop, kNoteWidth, noteHeight});
    const int buttonsTop = kNoteTop + noteHeight + 120;

    cmdApply = ui::Button(this, "cmdApply", QStringLiteral("Apply"));
    cmdOK = ui::Button(this, "cmdOK", QStringLiteral("OK"));
    cmdCancel = ui::Button(this, "cmdCancel", QStringLiteral("Cancel"));
    ui::Place(cmdApply, {kWidth - 3 * 1215 - 120, buttonsTop, 1095, 375});
    ui::Place(cmdOK, {kWidth - 2 * 1215 - 120, buttonsTop, 1095, 375});
    ui::Place(cmdCancel, {kWidth - 1215 - 120, buttonsTop, 1095, 375});
    // A fixed tool window with a title bar and no close box; out of the taskbar.
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Tool,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .placement = ui::Placement::CentreOnOwner,
                         .sizing = ui::WindowFrame::Sizing::Fixed,
                         .widthTwips = kWidth,
                         .heightTwips = buttonsTop + 375 + 120});
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmShortkeys::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmShortkeys::cmdCancel_Click);
}

void frmShortkeys::Form_Load() {
    // Its captions stay English: no language pass.
    int number = 0;
    for (QLineEdit* box : sayBoxes())
        box->setText(ReadShortkeySay(services().folder, ++number));
}

bool frmShortkeys::cmdApply_Click() {
    for (QLineEdit* box : sayBoxes()) {
        if (base::CheckTypedValue(box->text(), false) != base::TypedValueProblem::None) {
            const platform::ProgramFolder& folder = services().folder;
            services().dialogs->messageBox(
                lang::Tr(folder, texts::kApplyBreaksCommand), lang::Tr(folder, texts::kSayTitle),
                platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
            box->setFocus();
            return false;
        }
    }
    int number = 0;
    for (QLineEdit* box : sayBoxes())
        WriteShortkeySay(services().folder, ++number, box->text());
    return true;
}

void frmShortkeys::cmdOK_Click() {
    if (cmdApply_Click())
        forms().unload(formName());
}

void frmShortkeys::cmdCancel_Click() {
    forms().unload(formName());
}

void frmShortkeys::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdCancel_Click();
}

}  // namespace desktop
