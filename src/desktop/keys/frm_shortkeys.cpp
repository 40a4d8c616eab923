/*
 * Lays out the list of shortcut keys with its three editable say texts, and moves those texts
 * between the boxes and their stored values. Positions are worked out at compile time in twips
 * from a few constants; only the note under the columns is measured at run time, and what lies
 * below it moves accordingly. Form_Load reads the texts, and cmdApply_Click checks all of them
 * before it writes the first. OK is Apply followed by unload, while Cancel and a close event
 * unload without writing.
 */
#include "frm_shortkeys.h"

#include "desktop/keys/keys_texts.h"
#include "desktop/keys/shortkey_say.h"

#include "base/transport/typed_value.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/control_rows.h"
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

using K = ui::ControlKind;
using ui::BindTo;
using W = frmShortkeys;
using Row = ui::ControlRow<W>;

constexpr int kLine = 255;
constexpr int kTop = 120;
constexpr int kLeftColumn = 120;
constexpr int kRightColumn = 4320;
constexpr int kKeysOffset = 2040;
constexpr int kWidth = 8640;
// The left column is the longer one with 18 lines, so it sets where the note begins: 120 + 18 *
// 255 + 180 = 4890. A 19th line needs the 18 raised, or it would run into the note.
constexpr int kNoteTop = kTop + 18 * kLine + 180;
// The note's least height; it grows to its wrapped text, and the buttons and the window with it.
constexpr int kNoteHeight = 510;
constexpr int kNoteWidth = kWidth - 2 * kLeftColumn;
// With the note at its least height the buttons start at 4890 + 510 + 120 = 5520, and the window
// is 5520 + 375 + 120 = 6015 high. The constructor adds the note's growth to both.
constexpr int kButtonsTop = kNoteTop + kNoteHeight + 120;
constexpr int kHeight = kButtonsTop + 375 + 120;

constexpr int lineTop(int line) {
    return kTop + line * kLine;
}

// The say texts follow the right column's eight lines, a box's height and a gap apart; the line
// after them is the column's last.
constexpr int sayTop(int say) {
    // The first say line starts at 2160 + 60 = 2220 and the next ones 375 further down each, at
    // 2595 and 2970. The line after them, say = 3, falls at 3345.
    return lineTop(8) + 60 + say * (315 + 60);
}

// What a line's keys do.
constexpr Row what(const char* name, const char* caption, int column, int top) {
    // No member is bound to these labels: the window never changes them once they are made, so the
    // name in the table is enough.
    return {nullptr, name, K::Label, nullptr, caption, ui::DesignPlace{column, top, 0, kLine}};
}

// The keys, in bold beside what they do.
constexpr Row keys(const char* name, const char* caption, int column, int top) {
    // The offset keeps the keys of one column in line, at 2160 on the left and 6360 on the right,
    // however long the captions before them are.
    const ui::DesignPlace place{column + kKeysOffset, top, 0, kLine};
    return {nullptr, name, K::BoldLabel, nullptr, caption, place};
}

// A say line's keys and its caption, offset from the right column.
constexpr ui::DesignPlace sayCaption(int say, int offset) {
    return {kRightColumn + offset, sayTop(say), 0, kLine};
}

// The say box stands a little higher than its captions.
constexpr ui::DesignPlace sayBox(int say) {
    // The box begins 1800 into the right column, at 6120, and is 8640 - 4320 - 1920 = 2400 wide,
    // so it ends at 8520, which is 120 before the window's edge. The 30 taken off the top centres
    // a box of 315 on a caption line of 255.
    return {kRightColumn + 1800, sayTop(say) - 30, kWidth - kRightColumn - 1920, 315};
}

// The buttons' places from the right edge.
constexpr ui::DesignPlace buttonPlace(int fromRight) {
    // Counted from the right, starting at 1: Cancel stands at 7305, OK at 6090 and Apply at 4875.
    // Each button is 1095 wide in a step of 1215, which leaves 120 between neighbours.
    return {kWidth - fromRight * 1215 - 120, kButtonsTop, 1095, 375};
}

// The constructor finds the say captions by their names, lblSayKeys1 to lblSayKeys3 and lblSay1 to
// lblSay3. These names and their label kinds must stay as they are, and the numbers must follow
// the order of sayBoxes().
constexpr Row kControls[] = {
    // The keys of the left column, then of the right one, line by line.
    what("lblKey1", "Enable Shortkeys: ", kLeftColumn, lineTop(0)),
    keys("lblKeys1", "Ctrl + Num +", kLeftColumn, lineTop(0)),
    what("lblKey2", "Disable Shortkeys: ", kLeftColumn, lineTop(1)),
    keys("lblKeys2", "Ctrl + Num -", kLeftColumn, lineTop(1)),
    what("lblKey3", "Enable Vote: ", kLeftColumn, lineTop(2)),
    keys("lblKeys3", "Ctrl + F1", kLeftColumn, lineTop(2)),
    what("lblKey4", "Disable Vote: ", kLeftColumn, lineTop(3)),
    keys("lblKeys4", "Alt + F1", kLeftColumn, lineTop(3)),
    what("lblKey5", "Enable Killcam: ", kLeftColumn, lineTop(4)),
    keys("lblKeys5", "Ctrl + F2", kLeftColumn, lineTop(4)),
    what("lblKey6", "Disable Killcam: ", kLeftColumn, lineTop(5)),
    keys("lblKeys6", "Alt + F2", kLeftColumn, lineTop(5)),
    what("lblKey7", "Enable Teamicons: ", kLeftColumn, lineTop(6)),
    keys("lblKeys7", "Ctrl + F3", kLeftColumn, lineTop(6)),
    what("lblKey8", "Disable Teamicons: ", kLeftColumn, lineTop(7)),
    keys("lblKeys8", "Alt + F3", kLeftColumn, lineTop(7)),
    what("lblKey9", "FF On: ", kLeftColumn, lineTop(8)),
    keys("lblKeys9", "Ctrl + F5", kLeftColumn, lineTop(8)),
    what("lblKey10", "FF Off: ", kLeftColumn, lineTop(9)),
    keys("lblKeys10", "Ctrl + F6", kLeftColumn, lineTop(9)),
    what("lblKey11", "FF Reflect: ", kLeftColumn, lineTop(10)),
    keys("lblKeys11", "Ctrl + F7", kLeftColumn, lineTop(10)),
    what("lblKey12", "FF Shared: ", kLeftColumn, lineTop(11)),
    keys("lblKeys12", "Ctrl + F8", kLeftColumn, lineTop(11)),
    what("lblKey13", "Enable Free look: ", kLeftColumn, lineTop(12)),
    keys("lblKeys13", "Ctrl + F9", kLeftColumn, lineTop(12)),
    what("lblKey14", "Disable Free look: ", kLeftColumn, lineTop(13)),
    keys("lblKeys14", "Alt + F9", kLeftColumn, lineTop(13)),
    what("lblKey15", "Enable Enemy spec: ", kLeftColumn, lineTop(14)),
    keys("lblKeys15", "Ctrl + F10", kLeftColumn, lineTop(14)),
    what("lblKey16", "Disable Enemy spec: ", kLeftColumn, lineTop(15)),
    keys("lblKeys16", "Alt + F10", kLeftColumn, lineTop(15)),
    what("lblKey17", "Teambalance ON:", kLeftColumn, lineTop(16)),
    keys("lblKeys17", "Ctrl + F11", kLeftColumn, lineTop(16)),
    what("lblKey18", "Teambalance OFF:", kLeftColumn, lineTop(17)),
    keys("lblKeys18", "Alt + F11", kLeftColumn, lineTop(17)),
    what("lblKey19", "Map Restart: ", kRightColumn, lineTop(0)),
    keys("lblKeys19", "Ctrl + Num 0", kRightColumn, lineTop(0)),
    what("lblKey20", "Fast Restart: ", kRightColumn, lineTop(1)),
    keys("lblKeys20", "Ctrl + Num 1", kRightColumn, lineTop(1)),
    what("lblKey21", "Next Map: ", kRightColumn, lineTop(2)),
    keys("lblKeys21", "Ctrl + Num Del", kRightColumn, lineTop(2)),
    what("lblKey22", "Auto PB SS On: ", kRightColumn, lineTop(3)),
    keys("lblKeys22", "Ctrl + Insert", kRightColumn, lineTop(3)),
    what("lblKey23", "Auto PB SS Off: ", kRightColumn, lineTop(4)),
    keys("lblKeys23", "Alt + Insert", kRightColumn, lineTop(4)),
    what("lblKey24", "Make PB SS: ", kRightColumn, lineTop(5)),
    keys("lblKeys24", "Ctrl + Home", kRightColumn, lineTop(5)),
    what("lblKey25", "Promote this tool: ", kRightColumn, lineTop(6)),
    keys("lblKeys25", "Ctrl + Del", kRightColumn, lineTop(6)),
    what("lblKey26", "Display current time: ", kRightColumn, lineTop(7)),
    keys("lblKeys26", "Ctrl + End", kRightColumn, lineTop(7)),
    // The three say texts under the right column.
    {nullptr, "lblSayKeys1", K::BoldLabel, nullptr, "Ctrl + Num 3", sayCaption(0, 0)},
    {nullptr, "lblSay1", K::Label, nullptr, "Say:", sayCaption(0, 1320)},
    {BindTo<&W::txtSay1>, "txtSay1", K::Field, nullptr, nullptr, sayBox(0)},
    {nullptr, "lblSayKeys2", K::BoldLabel, nullptr, "Ctrl + Num 6", sayCaption(1, 0)},
    {nullptr, "lblSay2", K::Label, nullptr, "Say:", sayCaption(1, 1320)},
    {BindTo<&W::txtSay2>, "txtSay2", K::Field, nullptr, nullptr, sayBox(1)},
    {nullptr, "lblSayKeys3", K::BoldLabel, nullptr, "Ctrl + Num 9", sayCaption(2, 0)},
    {nullptr, "lblSay3", K::Label, nullptr, "Say:", sayCaption(2, 1320)},
    {BindTo<&W::txtSay3>, "txtSay3", K::Field, nullptr, nullptr, sayBox(2)},
    what("lblKey27", "Ingame menu:", kRightColumn, sayTop(3)),
    keys("lblKeys27", "Ctrl + Num *", kRightColumn, sayTop(3)),
    // Its caption is the program's own text, set by the window.
    {BindTo<&W::lblTakenWhileOn>, "lblTakenWhileOn", K::Label, nullptr, nullptr,
     ui::DesignPlace{kLeftColumn, kNoteTop, kNoteWidth, kNoteHeight}},
    {BindTo<&W::cmdApply>, "cmdApply", K::Button, nullptr, "Apply", buttonPlace(3)},
    {BindTo<&W::cmdOK>, "cmdOK", K::Button, nullptr, "OK", buttonPlace(2)},
    {BindTo<&W::cmdCancel>, "cmdCancel", K::Button, nullptr, "Cancel", buttonPlace(1)},
};

}  // namespace

frmShortkeys::frmShortkeys(platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(kName), services, forms) {
    setWindowTitle(QStringLiteral("Shortkeys preferences"));
    setFont(ui::Verdana());

    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    // The text and the wrap have to be there before the note is measured further down, since its
    // height depends on both.
    lblTakenWhileOn->setText(lang::Tr(services.folder, texts::kTakenWhileOn));
    lblTakenWhileOn->setWordWrap(true);
    ui::PlaceControls<W>(made, kControls);
    int number = 0;
    for (QLineEdit* box : sayBoxes()) {
        ++number;
        // The casts are not checked, and a name absent from the table would give a null pointer
        // here.
        const auto* keys =
            static_cast<QLabel*>(made.value(QStringLiteral("lblSayKeys%1").arg(number)));
        auto* say = static_cast<QLabel*>(made.value(QStringLiteral("lblSay%1").arg(number)));
        say->setBuddy(box);
        // Three boxes beside the same caption: each is read with its keys.
        box->setAccessibleName(keys->text() + QLatin1Char(' ') + say->text());
    }

    // The note grows to its wrapped text: the buttons, and the window, stand lower by as much.
    const int grown = std::max(
        0, lblTakenWhileOn->heightForWidth(lblTakenWhileOn->width()) - lblTakenWhileOn->height());
    lblTakenWhileOn->resize(lblTakenWhileOn->width(), lblTakenWhileOn->height() + grown);
    for (QPushButton* button : {cmdApply, cmdOK, cmdCancel})
        button->move(button->x(), button->y() + grown);
    // A fixed tool window with a title bar and no close box; out of the taskbar.
    ui::SetToolFrame(*this,
                     {.widthTwips = kWidth, .heightTwips = kHeight + ui::PixelsToTwips(grown)});
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmShortkeys::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmShortkeys::cmdCancel_Click);
}

void frmShortkeys::Form_Load() {
    // Its captions stay English: no language pass.
    int number = 0;
    // The stored texts are numbered from 1, hence the increment before use: txtSay1 gets number 1
    // and txtSay3 number 3. cmdApply_Click counts the same way, so each text returns to its own
    // place.
    for (QLineEdit* box : sayBoxes())
        box->setText(ReadShortkeySay(services().folder, ++number));
}

bool frmShortkeys::cmdApply_Click() {
    // All three boxes are checked in a pass of their own. Checking and writing in one loop would
    // leave the first text stored when the second is refused.
    for (QLineEdit* box : sayBoxes()) {
        // GlobalShortcuts::say makes the same check with the same arguments before it sends a
        // text. Keep the two alike, or a text accepted here could be refused when its key is
        // pressed.
        if (base::CheckTypedValue(box->text(), false) != base::TypedValueProblem::None) {
            const platform::ProgramFolder& folder = services().folder;
            services().dialogs->messageBox(
                lang::Tr(folder, texts::kApplyBreaksCommand), lang::Tr(folder, texts::kSayTitle),
                platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
            // The cursor goes to the first box that was refused, after the message is closed;
            // later boxes are not looked at until the next try.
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
    // After a refused text the window stays open with everything typed still in it.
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
