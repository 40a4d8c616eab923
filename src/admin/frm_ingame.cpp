#include "frm_ingame.h"

#include "admin/enter_key.h"
#include "admin/model/admin_texts.h"
#include "admin/model/communication_lines.h"
#include "admin/model/kick_actions.h"
#include "admin/model/not_sent_box.h"
#include "admin/model/player_checks.h"
#include "admin/model/status_reply.h"
#include "admin/player_choice.h"
#include "admin/reply_capture.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "catalogue/prefs.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/always_on_top.h"
#include "ui/control_rows.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/mnemonics.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace admin {

namespace {

constexpr int kClientWidth = 3885;
// Under the menu bar.
constexpr int kClientHeight = 3360;

using K = ui::ControlKind;
using ui::BindTo;

constexpr ui::ControlRow<frmIngame> kControls[] = {
    {BindTo<&frmIngame::frameCommunication>, "frameCommunication", K::BoldFrame, nullptr,
     "Communication", ui::DesignPlace{120, 60, 3645, 2760}},
    // Fills the frame.
    {nullptr, "frameCommunicationBox", K::FrameBox, "frameCommunication", nullptr,
     ui::DesignPlace{0, 0, 3645, 2760}},
    {BindTo<&frmIngame::txtSay>, "txtSay", K::Combo, "frameCommunicationBox", nullptr,
     ui::DesignPlace{120, 300, 3405, 315}, ui::RowOptions{.accessibleName = "Say"}},
    {BindTo<&frmIngame::Command4>, "Command4", K::Button, "frameCommunicationBox", "Send",
     ui::DesignPlace{120, 720, 1650, 375}},
    {BindTo<&frmIngame::cmdSendPM>, "cmdSendPM", K::Button, "frameCommunicationBox", "Send PM",
     ui::DesignPlace{1875, 720, 1650, 375}},
    {nullptr, "Line1", K::Line, "frameCommunicationBox", nullptr,
     ui::DesignPlace{120, 1200, 3405, 30}},
    {BindTo<&frmIngame::cbAddNick>, "cbAddNick", K::Combo, "frameCommunicationBox", nullptr,
     ui::DesignPlace{120, 1320, 3405, 315}, ui::RowOptions{.accessibleName = "Player"}},
    {BindTo<&frmIngame::cmdLoadPList>, "cmdLoadPList", K::Button, "frameCommunicationBox",
     "Load player list", ui::DesignPlace{120, 1740, 1650, 375}},
    {BindTo<&frmIngame::cmdAddNick>, "cmdAddNick", K::Button, "frameCommunicationBox", "Add",
     ui::DesignPlace{1875, 1740, 1650, 375}},
    {BindTo<&frmIngame::cmdKickPL>, "cmdKickPL", K::Button, "frameCommunicationBox", "Kick",
     ui::DesignPlace{120, 2220, 1650, 375}},
    {BindTo<&frmIngame::cmdBanPL>, "cmdBanPL", K::Button, "frameCommunicationBox", "Ban",
     ui::DesignPlace{1875, 2220, 1650, 375}},
    {BindTo<&frmIngame::Label1>, "Label1", K::Label, nullptr, "Press ESC to exit.",
     ui::DesignPlace{120, 2970, 2280, 255}},
    {BindTo<&frmIngame::cmdQuit>, "cmdQuit", K::Button, nullptr, "Hide",
     ui::DesignPlace{2490, 2910, 1275, 375}},
    {BindTo<&frmIngame::pbLoadList>, "pbLoadList", K::Progress, nullptr, nullptr,
     ui::DesignPlace{0, 0, 0, 0}},
};

}  // namespace

frmIngame::frmIngame(platform::Services& services, ui::Forms& forms, AdminLink& link)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrLoadList(*services.clock, kLoadListMs),
      m_link(link) {
    setWindowTitle(QStringLiteral("ReZ Uvelvane Ingame"));
    // A fixed tool window with a title bar and nothing on it: no close, minimise or maximise
    // box and no system menu; out of the taskbar.
    // Its height is the menu bar's and the client area's, set once the menu bar is made.
    ui::SetToolFrame(*this, {.placement = ui::Placement::CentreOnScreen,
                             .sizing = ui::WindowFrame::Sizing::ByWindow});
    setFont(ui::Verdana());

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuOptions = menuBar->addAction(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    connect(mnuOptions, &QAction::triggered, this, &frmIngame::mnuOptions_Click);
    ui::MarkMnemonics(menuBar);
    const int menuHeight = menuBar->sizeHint().height();
    setFixedSize(ui::TwipsToPixels(kClientWidth), menuHeight + ui::TwipsToPixels(kClientHeight));
    menuBar->setGeometry(0, 0, width(), menuHeight);

    auto* client = new QWidget(this);
    client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    buildControls(client);

    // Escape closes the window wherever the focus is inside it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Only the press: a held Escape's repeats would close the window each time it is shown.
    escape->setAutoRepeat(false);
    connect(escape, &QShortcut::activated, this, [this] {
        if (!ui::LastEscapeWasRepeat())
            cmdQuit_Click();
    });

    tmrLoadList.setOnTick([this] { tmrLoadList_Timer(); });
}

frmIngame::~frmIngame() = default;

void frmIngame::buildControls(QWidget* client) {
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, client, kControls);
    // The frame's caption is larger than the bold of the window's font.
    frameCommunication->setFont(ui::Verdana(9, true));
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    ui::PlaceControls<frmIngame>(made, kControls);

    txtSay->setEditable(true);
    // What is typed is what is said: no completion from the lines said before.
    txtSay->setCompleter(nullptr);
    txtSay->setInsertPolicy(QComboBox::NoInsert);
    OnEnter(txtSay, [this] { Command4_Click(); });
    cmdAddNick->setToolTip(QStringLiteral("This will add the selected name to the say rule"));
    pbLoadList->setValue(0);
    pbLoadList->hide();

    connect(Command4, &QPushButton::clicked, this, &frmIngame::Command4_Click);
    connect(cmdSendPM, &QPushButton::clicked, this, &frmIngame::cmdSendPM_Click);
    connect(cmdLoadPList, &QPushButton::clicked, this, &frmIngame::cmdLoadPList_Click);
    connect(cmdAddNick, &QPushButton::clicked, this, &frmIngame::cmdAddNick_Click);
    connect(cmdKickPL, &QPushButton::clicked, this, &frmIngame::cmdKickPL_Click);
    connect(cmdBanPL, &QPushButton::clicked, this, &frmIngame::cmdBanPL_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmIngame::cmdQuit_Click);
}

void frmIngame::Form_Load() {
    // Its captions stay English: no language pass.
    ui::SetAlwaysOnTop(this, true);
}

void frmIngame::mnuOptions_Click() {
    // The top left corner of the client area, under the menu bar.
    m_link.popUpTrayMenu(mapToGlobal(QPoint(0, menuBar->height())));
}

void frmIngame::Command4_Click() {
    const QString text = txtSay->currentText();
    const Loaded alive = loadedGuard();
    if (!SendPlanned(m_link.transport(), services(), PlanSay(SpeakerOf(m_link), text), text))
        return;
    // The boxes let events run: the window may have been closed meanwhile.
    if (!alive)
        return;
    txtSay->addItem(text);
    txtSay->setCurrentIndex(-1);
    txtSay->setEditText(QString());
    txtSay->setFocus();
}

void frmIngame::cmdSendPM_Click() {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(cbAddNick);
    if (!player) {
        showSelectPlayer(texts::frmIngame::kSelectPlayerToPM);
        return;
    }
    const QString text = txtSay->currentText();
    SendPlanned(m_link.transport(), services(),
                PlanPrivateMessage(SpeakerOf(m_link), player->num,
                                   StoredPrivateMessageColor(services().folder), text),
                text);
}

void frmIngame::cmdLoadPList_Click() {
    base::RconTransport& transport = m_link.transport();
    transport.console().clear();
    // The list stays as it is until the server has listed its players.
    const Loaded alive = loadedGuard();
    m_loadCapture = transport.SendCommand(
        {.command = QStringLiteral("status"), .settleMs = tmrLoadList.interval()});
    if (!alive)
        return;
    // Counted afresh from this request.
    tmrLoadList.setEnabled(false);
    tmrLoadList.setEnabled(true);
}

void frmIngame::tmrLoadList_Timer() {
    // Over the game, a refusal or no answer is said in the console, not in a box.
    CaptureTick(m_loadStep, pbLoadList, tmrLoadList, m_loadCapture,
                [this](const base::CaptureReply& reply) {
                    const QString command = QStringLiteral("status");
                    if (!m_link.transport()
                             .judge(command, reply, ListingSaid(command, base::SaidIn::Console))
                             .taken())
                        return;
                    ListPlayers(
                        cbAddNick, ParseStatusReply(reply.text),
                        catalogue::GlobalOn(services().folder, catalogue::keys::ColorNames));
                });
}

void frmIngame::cmdAddNick_Click() {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(cbAddNick);
    // At the end, wherever the caret stands; the colour code turns the rest of the line white.
    txtSay->setEditText(txtSay->currentText() + (player ? SayableText(player->shown) : QString()) +
                        QLatin1String("^7"));
}

// By the row's client number: by name the servers would take the first player of the name, or
// the client a name of digits spells.
void frmIngame::cmdKickPL_Click() {
    kickOrBan(KickActionId::ClientKick);
}

void frmIngame::cmdBanPL_Click() {
    kickOrBan(KickActionId::ClientBan);
}

void frmIngame::kickOrBan(KickActionId action) {
    const std::optional<ChosenPlayer> player = ChosenPlayerOf(cbAddNick);
    if (!player) {
        // Ban says the same.
        showSelectPlayer(texts::frmIngame::kSelectPlayerToKick);
        return;
    }
    SendPlanned(m_link.transport(), services(),
                PlanKick(KickActionOf(action), {player->num, player->name, QString()}));
}

void frmIngame::cmdQuit_Click() {
    tmrLoadList.setEnabled(false);
    forms().unload(formName());
}

void frmIngame::closeEvent(QCloseEvent* event) {
    // The window has no close box; the desktop may still ask (Alt+F4).
    event->accept();
    cmdQuit_Click();
}

void frmIngame::showSelectPlayer(const lang::Text& text) {
    const lang::LangTexts shown(services().folder);
    services().dialogs->messageBox(lang::Tr(shown, text),
                                   lang::Tr(shown, texts::frmIngame::kSelectPlayerTitle),
                                   platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

}  // namespace admin
