/*
 * Builds and runs the main window: the constructor makes the menus, controls, transport and helper
 * objects, then Form_Load applies the language, the stored look and the tray icon. Sizes are kept
 * in twips, and a resize passes through a layout rule whose result goes to the controls and, where
 * it differs, back to the window. The close box either hides the window or ends the program, while
 * the Exit item may first send a last line to the server. Both ways of ending meet in one
 * shutdown, which saves the size, ends the child client and quits.
 */
#include "frm_main.h"

#include "base/helpers/text_file.h"
#include "base/program_identity.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/send_checks.h"
#include "base/update/web_addresses.h"
#include "catalogue/prefs.h"
#include "core/core_texts.h"
#include "core/helpers/menu_icon.h"
#include "core/main/basic_chat_monitor.h"
#include "core/main/child_own_processes.h"
#include "core/main/close_box.h"
#include "core/main/console_color.h"
#include "core/main/console_view.h"
#include "core/main/line_control.h"
#include "core/main/main_controls.h"
#include "core/main/main_status_bar.h"
#include "core/main/no_own_processes.h"
#include "core/services/chat_monitor.h"
#include "core/services/ping_meter.h"
#include "core/services/shortcut_keys.h"
#include "core/services/tray_menu.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/setting_number.h"
#include "platform/tray.h"
#include "ui/always_on_top.h"
#include "ui/apply_language.h"
#include "ui/auto_size.h"
#include "ui/console_box.h"
#include "ui/controls.h"
#include "ui/history_field.h"
#include "ui/mnemonics.h"
#include "ui/picture_menu_item.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

const QString kAppName = QLatin1String(base::kProgramName);
const QString kAppShortName = QLatin1String(base::kProgramShortName);
const QString kAppVersion = QLatin1String(base::kProgramVersion);
const QString kUconClient = QLatin1String(base::kUconClientName);

// White text on the given colour.
void setBackColor(QWidget* box, const QColor& color) {
    // The box's own palette is copied and only two roles change, so its other colours stay as they
    // were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Text, Qt::white);
    box->setPalette(palette);
}

// The look of the console and the chat box at design: Courier New, white on the desktop's
// colour.
void consoleLook(QWidget* box) {
    box->setFont(ui::CourierNew());
    setBackColor(box, kDesktopColor);
}

void setBox(QWidget* widget, const TwipsBox& box) {
    widget->setGeometry(ui::TwipsRect(box.left, box.top, box.width, box.height));
}

int twipsOf(int pixels) {
    return ui::PixelsToTwips(pixels);
}

// A stored size in twips; nothing for a value that is not a number.
std::optional<int> storedTwips(const QString& stored) {
    const std::optional<double> number = platform::SettingNumber(stored);
    if (!number)
        return std::nullopt;
    // The value is bounded before it is rounded, because a double beyond the integer's range has
    // no usable result. The ceiling is Qt's largest widget size in twips; -500 becomes 0 and
    // 7200.6 becomes 7201.
    constexpr double kMax = double(QWIDGETSIZE_MAX) * ui::kTwipsPerPixel;
    return static_cast<int>(std::lround(std::clamp(*number, 0.0, kMax)));
}

}  // namespace

// The picture lists are counted from 1, and the empty names hold places in that count: "Donate" is
// the ninth entry of imgOverig and is fetched as icon(9). Removing an empty name would shift the
// numbers used further down.
frmMain::frmMain(platform::Services& services, ui::Forms& forms, Neighbours neighbours)
    : ui::Form(QLatin1String(kName), services, forms),
      imgOverig({QString(), QStringLiteral("ServerNotConnected"),
                 QStringLiteral("StatusNotConnected"), QStringLiteral("ServerPrivate"),
                 QStringLiteral("StatusPrivate"), QStringLiteral("ServerPublic"),
                 QStringLiteral("StatusPublic"), QString(), QStringLiteral("Donate"), QString(),
                 QStringLiteral("Sponsor")}),
      imgMenu({QStringLiteral("MenuConnect"), QStringLiteral("MenuDisconnect"),
               QStringLiteral("MenuExit"), QStringLiteral("MenuPreferences"),
               QStringLiteral("MenuUpdate"), QStringLiteral("MenuAbout")},
              13),
      menuPics({QStringLiteral("GameCoD"), QStringLiteral("GameCoDUO"), QStringLiteral("GameCoD2"),
                QStringLiteral("GameCoD4")},
               13),
      imgMain({QStringLiteral("GameCoD"), QStringLiteral("GameCoDUO"), QStringLiteral("GameCoD2"),
               QStringLiteral("GameCoD4")},
              16),
      tmrConnectProcess(*services.clock, 800),
      tmrCOS(*services.clock, 300),
      tmrConsoleClear(*services.clock, 0),
      tmrConsoleStatus(*services.clock, 65000),
      tmrCheckUpdate(*services.clock, 1000),
      tmrCheckUpdateFlash(*services.clock, 700),
      tmrCheckPingMeter(*services.clock, 100),
      tmrPing(*services.clock, 0),
      tmrIngameChat(*services.clock, 2000),
      tmrKillPBUcon(*services.clock, 1),
      m_neighbours(std::move(neighbours)) {
    setWindowTitle(kAppName);
    setWindowIcon(ui::ProgramIcon());
    setFont(ui::Verdana());
    setGameTag(QLatin1String(kNotConnectedTag));
    UpdateBlinkState = QStringLiteral("1");

    // The order matters: createHiddenControls writes captions into the Help menu's items and puts
    // its controls on m_client, which createControls makes.
    createMenus();
    createControls();
    createHiddenControls();
    placeDesign();

    UDPClient = services.udp->createChannel();
    // The transport gets functions instead of values. Each reads its control when it is called, so
    // an edited password or admin name counts without building the transport again.
    base::RconTransport::Fields fields;
    fields.password = [this] { return txtServerRCON->text(); };
    fields.adminName = [this] { return txtServerNAME->text(); };
    fields.shortName = [this] { return lblAppShortNamer->text(); };
    fields.version = [this] { return lblAppVersionr->text(); };
    fields.colorNamesChecked = [this] { return ckColorNames->isChecked(); };
    m_transport = std::make_unique<base::RconTransport>(services, *UDPClient, m_console,
                                                        txtConsoleCommands, std::move(fields));
    txtConsole->setClock(services.clock);
    BindConsoleView(m_console, txtConsole);

    // A record passed in by the neighbours is borrowed; otherwise m_ownedProcesses owns one and
    // m_ownProcesses points at it. Shutdown can therefore use the pointer without a check.
    m_ownProcesses = m_neighbours.ownProcesses;
    if (!m_ownProcesses) {
        if (services.children)
            m_ownedProcesses = std::make_unique<ChildOwnProcesses>(*services.children);
        else
            m_ownedProcesses = std::make_unique<NoOwnProcesses>();
        m_ownProcesses = m_ownedProcesses.get();
    }
    // The tray menu's factory is called without a check, so it has to be set; the other helpers
    // have a fallback or may be absent. The factories receive this window while its constructor is
    // still running, with the controls and the transport already in place.
    m_trayMenu = m_neighbours.trayMenu(*this);
    m_chatMonitor = m_neighbours.chatMonitor ? m_neighbours.chatMonitor(*this)
                                             : std::make_unique<BasicChatMonitor>(*this);
    // Without the desktop services there is no ping meter: panel 3 stays empty.
    if (m_neighbours.pingMeter)
        m_pingMeter = m_neighbours.pingMeter(*this);
    if (m_neighbours.shortcutKeys)
        m_shortcutKeys = m_neighbours.shortcutKeys(*this);

    connectHandlers();

    // The design layout is the state from which ResizeRule works out the first real one.
    // Form_Resize is called by hand because Qt sends no resize event to a window that is not yet
    // shown.
    m_layout = DesignMainLayout();
    resize(ui::TwipsToPixels(kMainDesignWidth), ui::TwipsToPixels(kMainDesignHeight));
    Form_Resize();
}

frmMain::~frmMain() {
    // The transport lets go of the channel before the channel goes.
    m_transport.reset();
}

void frmMain::createControls() {
    m_client = new QWidget(this);
    // The client area holds the controls below the menu bar. The list of made controls is kept so
    // that placeDesign can put them in place later.
    m_designed = ui::MakeControls(*this, m_client, MainControls());

    txtConsole->setAccessibleName(QStringLiteral("Console"));
    consoleLook(txtConsole);
    // The chat box in the console's look, read-only too.
    txtIngameChat->setReadOnly(true);
    txtIngameChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtIngameChat->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    consoleLook(txtIngameChat);

    // A round bullet for every character, as the design's symbol-font mask shows.
    txtServerRCON->setEchoMode(QLineEdit::Password);
    lblCommunicationName->setAttribute(Qt::WA_TranslucentBackground);
    {
        QPalette palette = lblCommunicationName->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        lblCommunicationName->setPalette(palette);
    }
    txtServerNAME->setFont(ui::MsSansSerif());
    cmdDisconnect->setEnabled(false);
    imgServerType->setAlignment(Qt::AlignCenter);
    lblServerStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pbConnectProcess->setRange(0, 8);
    pbConnectProcess->setValue(0);
    pbConnectProcess->setTextVisible(false);
    pbConnectProcess->hide();

    // Drawn at the size the layout gives it: smaller than its own where the column is short.
    imgLogoBottom->setPixmap(ui::Picture(QStringLiteral("Logo")));
    imgLogoBottom->setScaledContents(true);
    imgLogoBottom->lower();

    // The strip's page frame stands just behind the strip.
    m_ts1Page = new QFrame(m_client);
    m_ts1Page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_ts1Page->setAutoFillBackground(true);
    m_ts1Page->stackUnder(ts1);
    // The tabs keep their own width instead of filling the strip, and the bar draws no base line
    // because m_ts1Page supplies the frame.
    ts1->setExpanding(false);
    ts1->setDrawBase(false);
    ts1->addTab(QStringLiteral("Console"));
    ts1->addTab(QStringLiteral("Ingame Chat"));

    cbCommand->setFont(ui::MsSansSerif());
    frameIngameChat->hide();
    lstCommunicationID->hide();

    imgGame->hide();
    lblGame->setFont(ui::Verdana(8.25, true));
    lblGame->hide();
    // The line runs under the game's name, which covers it, so it shows only beside the name.
    lineSubGame = new LineControl(10200, 3240, 13440, m_client);
    lineSubGame->setObjectName(QStringLiteral("lineSubGame"));
    lineSubGame->stackUnder(lblGame);
    lblGame->setAutoFillBackground(true);

    cmdOptionsSettings->hide();
    cmdOptionsMaps->hide();
    cmdOptionsGametype->hide();

    sb1 = new MainStatusBar(m_client);
    sb1->setObjectName(QStringLiteral("sb1"));
}

void frmMain::createHiddenControls() {
    // These controls hold values rather than show them, such as the process list that the kill
    // timer walks and the labels with the web addresses.
    for (QWidget* hidden : ui::MakeControls(*this, m_client, MainHiddenControls()))
        hidden->hide();
    const base::WebAddresses web = base::ReadWebAddresses(services().folder);
    lblWebsiter->setText(web.website);
    lblWebsiteForumr->setText(web.forum);
    pbCheckUpdate->setValue(0);
    // Rows are sorted as they are added, so the kill timer walks the processes by name and not in
    // the order in which running() lists them.
    lstProcess->setSortingEnabled(true);

    // Only the host part of the address goes into the caption, without scheme or path.
    mnuHelpVisitWebsite->setText(
        ui::MenuCaption(QStringLiteral("Visit ") + QUrl(web.website).host()));
    mnuHelpVisitForum->setText(ui::MenuCaption(QStringLiteral("Visit ") + QUrl(web.forum).host()));
    ui::MarkMnemonics(mnuHelp->menu());
}

void frmMain::placeDesign() {
    ui::PlaceControls<frmMain>(m_designed, MainControls());
}

void frmMain::connectHandlers() {
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(mnuExtraAlwaysOnTop, &QAction::triggered, this,
            [this] { mnuExtraAlwaysOnTop_Click(); });
    // Connected after createControls has added the tabs, since adding the first one already
    // changes the current tab. That is why the chat frame is hidden by hand there.
    connect(ts1, &QTabBar::currentChanged, this, [this] { ts1_Click(); });
    connect(cmdIngameChatClear, &QPushButton::clicked, this, [this] { txtIngameChat->clear(); });

    tmrKillPBUcon.setOnTick([this] { tmrKillPBUcon_Timer(); });
    tmrIngameChat.setOnTick([this] { m_chatMonitor->tmrIngameChat_Timer(); });
    tmrCheckPingMeter.setOnTick([this] {
        // Switched off before the call, so one enabling gives one check, and a handler that
        // switches the timer on again is not undone.
        tmrCheckPingMeter.setEnabled(false);
        if (m_pingMeter)
            m_pingMeter->tmrCheckPingMeter_Timer();
    });
    tmrPing.setOnTick([this] {
        if (m_pingMeter)
            m_pingMeter->tmrPing_Timer();
    });
}

// The profile's name has no field of its own: it lives in the tag of status bar panel 5, which the
// setter below must share.
QString frmMain::CurrentProfile() const {
    return sb1->panelTag(5);
}

void frmMain::setCurrentProfile(const QString& profile) {
    sb1->setPanelTag(5, profile);
}

// --- Load ---------------------------------------------------------------------------------

void frmMain::Form_Load() {
    const platform::ProgramFolder& folder = services().folder;
    const catalogue::Prefs prefs(folder, QString());

    // The caption pass comes before the steps that write their own texts, such as showNotConnected
    // and setMenuPictures; run later, it could overwrite them.
    ui::ApplyLanguage(*this);
    prefs.write(catalogue::keys::Version, kAppVersion);
    frameConsole->setFrameStyle(QFrame::NoFrame);
    frameIngameChat->setFrameStyle(QFrame::NoFrame);
    UpdateBlinkState = QStringLiteral("1");
    mnuSeperator->setText(QString(11, u' '));
    mnuExtraShortkeys->setData(QStringLiteral("0"));

    // The size, colour and connection texts are set while the window is still hidden, so it first
    // appears in its stored look.
    loadWindowLook(prefs);
    showNotConnected();

    show();
    // The window system may have framed the window by now. If the margins are known, the stored
    // outer size is asked again with them; if not, a later resize or move event does it.
    matchPendingOuterSize();
    // Painted at once instead of on the next turn of the event loop, so the window has its
    // contents while the rest of the load runs.
    repaint();

    setMenuPictures();
    // The caption pass may have replaced the fixed texts.
    setIdentityLabels();

    // mnuFileExit_Click compares this tag to decide whether there is a connection that needs a
    // last line.
    setGameTag(QLatin1String(kNotConnectedTag));

    // The tray menu reads the name and version labels, so it comes after they are set again.
    m_trayMenu->AddToTray(QStringLiteral("none"), QStringLiteral("none"), 1);
    // The window is visible, so the tray item's first click has to hide it. With the tag left
    // empty, BasicTrayMenu would take the showing branch.
    m_trayMenu->setMainTag(QLatin1String(TrayMenu::kWindowOpen));

    // Only the number 1 checks; a missing or unreadable value does not go on the network.
    tmrCheckUpdate.setEnabled(prefs.on(catalogue::keys::CheckForUpdate));

    sb1->setPanelText(4, QStringLiteral("Shortcut keys: Disabled "));
    if (m_shortcutKeys)
        m_shortcutKeys->switched(false);

    ui::LoadComboFromFile(folder.path(QStringLiteral("Logs/Communication/Communication.log")),
                          cbCommunicationSay);
    ui::LoadComboFromFile(folder.path(QStringLiteral("Logs/Console/Commands.log")), cbCommand);

    tmrCheckPingMeter.setEnabled(true);
}

void frmMain::loadWindowLook(const catalogue::Prefs& prefs) {
    setConsoleBackColor(ConsoleBackColor(prefs.read(catalogue::keys::BackColor)));

    if (prefs.read(catalogue::keys::MainOnTop) == QLatin1String("Yes")) {
        // setChecked does not send triggered, so mnuExtraAlwaysOnTop_Click does not run; the
        // window flag is therefore set here, and the setting is not written back.
        mnuExtraAlwaysOnTop->setChecked(true);
        ui::SetAlwaysOnTop(this, true);
    }

    // Width and height fall back separately: a stored width with an unreadable height gives that
    // width and the design height.
    const int width = storedTwips(prefs.read(catalogue::keys::mWidth)).value_or(kMainDesignWidth);
    const int height =
        storedTwips(prefs.read(catalogue::keys::mHeight)).value_or(kMainDesignHeight);
    setOuterSize(width, height);
    // Done once for each window, so a later call leaves the window where the user has moved it.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* where = screen()) {
            // The frame counts in the size, and the available area leaves out taskbars. A frame of
            // 800 by 600 pixels in an area of 1920 by 1040 from the corner goes to 560, 220.
            QRect centred(QPoint(), frameGeometry().size());
            centred.moveCenter(where->availableGeometry().center());
            move(centred.topLeft());
        }
    }
}

void frmMain::showNotConnected() {
    const lang::LangTexts texts(services().folder);
    namespace msg = core::texts::StatusMessages;
    sb1->setPanelText(1, lang::Tr(texts, msg::NotConnectedSB) + u' ');
    // Counted from 1, picture 3 is "StatusNotConnected" for the panel, and picture 2 is
    // "ServerNotConnected" for the larger image.
    sb1->setPanelPicture(1, imgOverig.picture(3));
    imgServerType->setPixmap(imgOverig.picture(2));
    lblServerStatus->setText(lang::Tr(texts, msg::NotConnected));
    sb1->setPanelText(2,
                      QStringLiteral("Details: ") + lang::Tr(texts, msg::NotConnectedSB2) + u' ');
}

void frmMain::setMenuPictures() {
    // The numbers follow the order of the names given to imgMenu in the constructor, so a name
    // inserted there shifts the ones after it.
    SetMenuIcon(mnuFileConnect, imgMenu.icon(1));
    SetMenuIcon(mnuFileDisconnect, imgMenu.icon(2));
    SetMenuIcon(mnuFileExit, imgMenu.icon(3));
    SetMenuIcon(mnuExtraPreferences, imgMenu.icon(4));
    SetMenuIcon(mnuHelpUpdater, imgMenu.icon(5));
    SetMenuIcon(mnuHelpInfo, imgMenu.icon(6));
    // A picture in place of a caption.
    SetMenuIcon(mnuHelpDonate, imgOverig.icon(9));
    mnuHelpDonate->setText(QString());
    // With its caption emptied the item has no words left, so its name is given separately.
    ui::NamePictureMenuItem(mnuHelpDonate, QStringLiteral("Donate"));
    SetMenuIcon(mnuHelpFMR, imgOverig.icon(11));
    mnuHelpFMR->setText(QString());
    ui::NamePictureMenuItem(mnuHelpFMR, QStringLiteral("Farrowmoor"));
}

// The labels are the working store of the program's name and version: the transport, the tray
// title and the last line at exit read them from here.
void frmMain::setIdentityLabels() {
    const base::WebAddresses web = base::ReadWebAddresses(services().folder);
    lblWebsiter->setText(web.website);
    lblWebsiteForumr->setText(web.forum);
    lblAppNamer->setText(kAppName);
    lblAppShortNamer->setText(kAppShortName);
    lblAppVersionr->setText(kAppVersion);
}

void frmMain::setConsoleBackColor(const QColor& color) {
    // The stored colour goes to the console alone; the chat box keeps the one consoleLook gave it.
    setBackColor(txtConsole, color);
}

// --- Size and layout ----------------------------------------------------------------------

MainWindowSize frmMain::windowSize() const {
    const int menuHeight = menuBar->sizeHint().height();
    MainWindowSize size;
    // The menu bar lies inside the window's height but outside the client area, so it comes off:
    // 600 pixels with a 22 pixel menu leave 578 for the layout.
    size.inner = QSize(twipsOf(width()), twipsOf(std::max(0, height() - menuHeight)));
    const QSize frame = frameGeometry().size();
    size.outer = QSize(twipsOf(frame.width()), twipsOf(frame.height()));
    // A minimised, maximised or full-screen window gets its size from the window system, and
    // Form_Resize must not fight that.
    size.sizable =
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return size;
}

// The margins are zero until the window system has framed the window, and callers take a null size
// to mean that the frame is not known yet.
QSize frmMain::frameMargins() const {
    return frameGeometry().size() - size();
}

void frmMain::updateMinimumSize() {
    const QSize margins = frameMargins();
    // The minimum is an outer size too; the client's part of it depends on the frame.
    setMinimumSize(ui::TwipsToPixels(kMainMinWidth) - margins.width(),
                   ui::TwipsToPixels(kMainMinHeight) - margins.height());
}

void frmMain::resizeOuter(const QSize& outerTwips) {
    // The minimum is brought up to date first, because Qt holds resize to it and one made for
    // other margins could change the result.
    updateMinimumSize();
    const QSize margins = frameMargins();
    // resize takes a size without the frame. An outer size of 800 by 600 pixels with margins of 16
    // by 39 therefore asks for 784 by 561.
    resize(ui::TwipsToPixels(outerTwips.width()) - margins.width(),
           ui::TwipsToPixels(outerTwips.height()) - margins.height());
}

void frmMain::setOuterSize(int widthTwips, int heightTwips) {
    m_pendingOuter = QSize(widthTwips, heightTwips);
    resizeOuter(*m_pendingOuter);
    // While the window is hidden no resize event follows, so the layout is brought into line by
    // hand.
    Form_Resize();
    // The frame is known only once the window is shown; until then the size is asked again.
    if (!frameMargins().isNull())
        m_pendingOuter.reset();
}

void frmMain::matchPendingOuterSize() {
    if (!m_pendingOuter || frameMargins().isNull())
        return;
    // Copied and cleared before the resize, because resizing can bring a resize event that calls
    // this method again; finding nothing pending, that call returns.
    const QSize outer = *m_pendingOuter;
    m_pendingOuter.reset();
    resizeOuter(outer);
    Form_Resize();
}

void frmMain::Form_Resize() {
    const MainWindowSize now = windowSize();
    // The rule gets the previous layout along with the measured size, so m_layout is carried from
    // one resize to the next and must not be replaced elsewhere without thought.
    m_layout = ResizeRule(m_layout, now);
    applyLayout();
    // Where the window can be sized, take the rule's size: never below the minimum.
    updateMinimumSize();
    // This resize can bring another event and another pass; the passes end once the measured outer
    // size equals the one the rule gives.
    if (now.sizable && m_layout.outer != now.outer)
        resizeOuter(m_layout.outer);
}

void frmMain::applyLayout() {
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));

    const MainLayout& l = m_layout;
    // The tabs take the top of the strip's place, down to where the pages begin, so that the
    // pages lie over no part of them; its page frame the rest, under the pages.
    const QRect strip = ui::TwipsRect(l.ts1.left, l.ts1.top, l.ts1.width, l.ts1.height);
    const int aboveThePages = ui::TwipsToPixels(l.frameConsole.top) - strip.y();
    // The smallest of the three limits wins. With the strip at 10, the pages at 34 and tabs that
    // would like 28 pixels, the tabs get 24. Pages that begin above the strip would give a
    // negative height, which becomes 0.
    const int tabHeight =
        std::max(0, std::min({ts1->sizeHint().height(), strip.height(), aboveThePages}));
    ts1->setGeometry(strip.x(), strip.y(), strip.width(), tabHeight);
    // The page frame starts one pixel up, under the tabs' lower edge, so that no gap shows. Its
    // height grows by the same pixel, which keeps its bottom on the strip's bottom.
    m_ts1Page->setGeometry(strip.x(), strip.y() + tabHeight - 1, strip.width(),
                           std::max(0, strip.height() - tabHeight + 1));

    setBox(frameConsole, l.frameConsole);
    setBox(txtConsole, l.txtConsole);
    setBox(cbCommand, l.cbCommand);
    setBox(cmdConsoleClear, l.cmdConsoleClear);
    setBox(cmdSystemInfo, l.cmdSystemInfo);
    setBox(cmdServerInfo, l.cmdServerInfo);
    setBox(cmdStatus, l.cmdStatus);
    setBox(frameIngameChat, l.frameIngameChat);
    setBox(txtIngameChat, l.txtIngameChat);
    setBox(cmdIngameChatClear, l.cmdIngameChatClear);
    setBox(frameMapOptions, l.frameMapOptions);
    setBox(frameCommunication, l.frameCommunication);
    setBox(cmdOptionsGeneral, l.cmdOptionsGeneral);
    setBox(cmdOptionsPB, l.cmdOptionsPB);
    setBox(cmdOptionsMC, l.cmdOptionsMC);
    setBox(cmdOptionsKickcenter, l.cmdOptionsKickcenter);
    setBox(cmdOptionsSettings, l.cmdOptionsSettings);
    setBox(cmdOptionsMaps, l.cmdOptionsMaps);
    setBox(cmdOptionsGametype, l.cmdOptionsGametype);
    setBox(imgLogoBottom, l.imgLogoBottom);
    setBox(imgGame, l.imgGame);
    // Only the left edge follows the layout; the label keeps its designed height on the page.
    lblGame->move(ui::TwipsToPixels(l.lblGameLeft), lblGame->y());
    lineSubGame->setShift(l.gameIndicatorShift);

    const int statusHeight = ui::TwipsToPixels(300);
    // Placed from the bottom of m_client, so the client area must already have its new size.
    sb1->setGeometry(0, m_client->height() - statusHeight, m_client->width(), statusHeight);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    // A pending stored size goes first, so that the layout pass after it measures the window with
    // that size already asked for.
    matchPendingOuterSize();
    Form_Resize();
}

void frmMain::moveEvent(QMoveEvent* event) {
    ui::Form::moveEvent(event);
    // A window manager that frames the window after it is shown reports the frame with a move.
    matchPendingOuterSize();
}

// --- Menu items and tabs ------------------------------------------------------------------

void frmMain::mnuExtraAlwaysOnTop_Click() {
    // A checkable action has changed its state before triggered arrives, so this is the new state
    // and not the one before the click.
    const bool onTop = mnuExtraAlwaysOnTop->isChecked();
    ui::SetAlwaysOnTop(this, onTop);
    catalogue::WriteGlobal(services().folder, catalogue::keys::MainOnTop,
                           onTop ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void frmMain::ts1_Click() {
    // The tab index starts at 0, so the sum is the tab's number and 1 is the console. Any other
    // index shows the chat.
    const bool console = ts1->currentIndex() + 1 == 1;
    frameConsole->setVisible(console);
    frameIngameChat->setVisible(!console);
}

// Without a connection the program ends straight away. With one, a last line is sent and the
// transport's callbacks carry on the ending; without a usable admin name there is no line, and the
// end follows directly.
void frmMain::mnuFileExit_Click() {
    if (shuttingDown())
        return;
    if (GameTag() != QLatin1String(kNotConnectedTag)) {
        // What is still queued gives way to the last line, which goes before the program ends:
        // the end follows its turn on the wire (or its end, when it never gets one).
        const Loaded self = loadedGuard();
        if (const std::optional<QString> name = base::SayableAdminName(transport(), services())) {
            // Both callbacks lead to the same ending, because the line may finish without having
            // gone out. If both arrive, the second stops at the latest in Shutdown, which runs
            // once.
            const base::Ticket last = transport().send(
                {.command = QStringLiteral("Say ") + lblAppNamer->text() + u' ' +
                            lblAppVersionr->text() + QStringLiteral(" ^4||^7 Username:^4 ") +
                            *name + QStringLiteral(" ^7disconnecting. ^4||"),
                 .owner = this,
                 .went = [this] { endAfterLastLine(); },
                 .done = [this](const base::CaptureReply&) { endAfterLastLine(); },
                 .last = true});
            // Kept back: nothing will go.
            if (last.ended() && !last.went())
                endAfterLastLine();
            // The window stays as it is until one of the callbacks comes.
            return;
        }
        if (!self || shuttingDown())
            return;
    }
    endAfterLastLine();
}

void frmMain::endAfterLastLine() {
    // This may be called from the transport some time after the click, when the form could have
    // been unloaded or be shutting down already.
    if (!loadedGuard() || shuttingDown())
        return;
    saveWindowSize();
    // The close box's own handling: "0" ends the program there, with the 1 s wait for the
    // UCON client; otherwise the program ends here, without the wait.
    const CloseBoxAction action = CloseBoxActionFor(
        catalogue::ReadGlobal(services().folder, catalogue::keys::MainCloseButtonFunction));
    Shutdown(action == CloseBoxAction::EndProgram);
}

// --- Close box and shutdown ---------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event) {
    if (m_shutdownStarted) {
        // A close during the shutdown's wait changes nothing; the shutdown itself ends it.
        event->setAccepted(m_shutdownDone);
        return;
    }
    bool cancel = false;
    // The answer comes back through the reference. When the setting ends the program, the whole
    // shutdown has run by the time this returns.
    Form_Unload(cancel);
    event->setAccepted(!cancel);
}

void frmMain::Form_Unload(bool& cancel) {
    // Read anew at each close, so a changed preference does not need a restart.
    const CloseBoxAction action = CloseBoxActionFor(
        catalogue::ReadGlobal(services().folder, catalogue::keys::MainCloseButtonFunction));
    if (action == CloseBoxAction::HideToTray) {
        cancel = true;
        hideToTray();
        return;
    }
    cancel = false;
    Shutdown(true);
}

void frmMain::hideToTray() {
    if (!trayAvailable()) {
        // No tray to come back from: the taskbar gives the window back.
        showMinimized();
        return;
    }
    // The window is hidden here without the tray item's click, so tag and caption are set by hand;
    // otherwise the next click would try to hide it again. The minimised path above leaves both
    // alone.
    m_trayMenu->setMainTag(QLatin1String(TrayMenu::kWindowClosed));
    hide();
    m_trayMenu->setMainWindowStatusCaption(QStringLiteral("Show Window"));
}

// Unlike hideToTray, this leaves the tray menu's tag and caption unchanged, so a caller that wants
// them to follow has to set them.
void frmMain::hideOrMinimise() {
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void frmMain::showFromTray(bool restoreMinimised) {
    if (isMinimized() && !restoreMinimised && trayAvailable()) {
        // Back as it was hidden, minimised; bringing it forward would restore it.
        show();
        return;
    }
    if (isMinimized())
        showNormal();
    else
        show();
    // Showing a window that is already visible does not bring it to the front, so it is raised and
    // given the focus as well.
    raise();
    activateWindow();
}

bool frmMain::trayAvailable() {
    const platform::Tray* tray = services().tray;
    // There may be no tray service at all, or one on a desktop that offers no tray; both count as
    // unavailable.
    return tray && tray->available();
}

void frmMain::saveWindowSize() {
    // The size with the frame is saved because setOuterSize expects it at the next load. Saving
    // the inner size would make the window smaller by the frame each time.
    const QSize outer = frameGeometry().size();
    const catalogue::Prefs prefs(services().folder, QString());
    // Both in one replacement of the file, so a kill never pairs one save's width with
    // another's height.
    catalogue::PrefsEdit edit(prefs);
    edit.write(catalogue::keys::mWidth, QString::number(twipsOf(outer.width())));
    edit.write(catalogue::keys::mHeight, QString::number(twipsOf(outer.height())));
    edit.commit();
}

void frmMain::Shutdown(bool waitForClient) {
    if (m_shutdownStarted)
        return;
    // Set before the wait, during which events can arrive: a second call then returns at once, and
    // closeEvent knows that the shutdown is under way.
    m_shutdownStarted = true;
    saveWindowSize();
    // The list has to be filled before the timer starts, since each tick works on its current row.
    FillProcessList();
    tmrKillPBUcon.setEnabled(true);
    if (waitForClient) {
        // The form can be gone when the wait returns, and then no member may be touched; the guard
        // is a local and still tells.
        const Loaded self = loadedGuard();
        services().clock->waitSeconds(1);
        if (!self)
            return;
    }
    // The client this copy started goes with the program, whether the wait let the kill timer
    // finish or not.
    while (tmrKillPBUcon.enabled())
        tmrKillPBUcon_Timer();
    m_trayMenu->RemoveFromTray();
    // Set before hiding and quitting, so that a close event arriving from here on is accepted and
    // does not hold up the end.
    m_shutdownDone = true;
    hide();
    quit();
}

void frmMain::quit() {
    // A quit function supplied by the services takes the place of Qt's own.
    if (services().quit)
        services().quit();
    else
        QCoreApplication::quit();
}

// --- The chat monitor's operations ----------------------------------------------------------

void frmMain::IngameChatCheck() {
    m_chatMonitor->IngameChatCheck();
}

void frmMain::FillProcessList() {
    lstProcess->clear();
    for (const OwnProcesses::Entry& entry : m_ownProcesses->running()) {
        auto* item = new QListWidgetItem(entry.exeName);
        // The process id travels with the row, so the kill goes by id even when several entries
        // have the same name.
        item->setData(Qt::UserRole, entry.pid);
        lstProcess->addItem(item);
    }
    // No row is current, so the walk's first step, row + 1, lands on row 0.
    lstProcess->setCurrentRow(-1);
}

// Each call looks at one row and either moves on or finishes and switches its timer off, which is
// what ends the loop in Shutdown. With the client in the second of two rows, the first call
// selects row 0, the second row 1 and the third ends the client. An empty list finishes on the
// first call.
void frmMain::tmrKillPBUcon_Timer() {
    const int row = lstProcess->currentRow();
    bool finished = false;
    // The name must match exactly, case included. The first match ends the walk, so one walk ends
    // one client at most.
    if (row >= 0 && row < lstProcess->count() && lstProcess->item(row)->text() == kUconClient) {
        m_ownProcesses->terminate(lstProcess->item(row)->data(Qt::UserRole).toLongLong());
        finished = true;
    } else if (row + 1 < lstProcess->count()) {
        lstProcess->setCurrentRow(row + 1);
    } else {
        finished = true;
    }
    if (!finished)
        return;
    lstProcess->setCurrentRow(lstProcess->count() > 0 ? 0 : -1);
    tmrKillPBUcon.setEnabled(false);
    // This part also runs when the walk found no client. The chat timer stops before the log is
    // removed, so its tick does not come in between.
    tmrIngameChat.setEnabled(false);
    const QString log = services().folder.path(QStringLiteral("Chat/pbucon.log"));
    if (base::FileExists(log))
        QFile::remove(log);
    // Told last, when both timers are off and the removal of the log has been tried.
    m_chatMonitor->clientEnded();
}

}  // namespace core
