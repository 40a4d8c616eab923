// The controls of frmPreferences, page by page.
#include "frm_preferences.h"

#include "ui/colour_names.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace desktop {

namespace {

QCheckBox* check(QWidget* parent, const char* name, const QString& caption) {
    auto* box = ui::Named<QCheckBox>(parent, name);
    box->setText(caption);
    return box;
}

QSlider* slider(QWidget* parent, const char* name, int maximum, int start) {
    auto* bar = ui::Named<QSlider>(parent, name);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(1, maximum);
    bar->setValue(start);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(maximum > 20 ? 5 : 1);
    return bar;
}

// A frame with a bold caption whose controls stand one under the other.
QVBoxLayout* framed(QWidget* page, QVBoxLayout* pageLayout, const char* name,
                    const QString& caption, QGroupBox** frame = nullptr) {
    QGroupBox* box = ui::BoldFrame(page, name, caption);
    auto* inner = new QVBoxLayout(box);
    QWidget* content = ui::FrameBox(box, "");
    inner->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(box);
    if (frame)
        *frame = box;
    return layout;
}

QWidget* parentOf(QVBoxLayout* layout) {
    return layout->parentWidget();
}

// A slider with the seconds it stands at beside it.
QWidget* withValue(QSlider* bar) {
    auto* row = new QWidget(bar->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    bar->setParent(row);
    auto* value = new QLabel(row);
    value->setTextFormat(Qt::PlainText);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    value->setNum(bar->value());
    QObject::connect(bar, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
    layout->addWidget(bar, 1);
    layout->addWidget(value);
    return row;
}

// The fields by the labels beside them; the page list, the sliders and the word lists stand
// without one, under the caption of their frame or tab.
constexpr ui::InputName kInputNames[] = {
    {"lstMenu", nullptr, "Pages"},
    {"cmbLanguage", "lblLanguage"},
    {"sldPingMeter", nullptr, "Ping Meter (seconds)"},
    {"slrConsoleClear", nullptr, "Clear console (seconds)"},
    {"slrConsoleStatus", nullptr, "Refresh status (seconds)"},
    {"txtIngameChatPort", "lblIngameChatPort"},
    {"txtIngameChatUconLogin", "lblIngameChatUconLogin"},
    {"txtIngameChatUconPassword", "lblIngameChatUconPassword"},
    {"lstIngameChatBadWords", nullptr, "Bad Words"},
    {"lstIngameChatAdvertising", nullptr, "Advertising"},
};

}  // namespace

void frmPreferences::createControls() {
    lstMenu = ui::Named<QListWidget>(this, "lstMenu");
    lstMenu->addItems({QStringLiteral("General"), QStringLiteral("Server"),
                       QStringLiteral("Console"), QStringLiteral("Messages"),
                       QStringLiteral("Ingame Chat"), QStringLiteral("Game Directory's")});
    lstMenu->setFixedWidth(lstMenu->sizeHintForColumn(0) + 24);
    lblPrefTitle = ui::Label(this, "lblPrefTitle", QStringLiteral("Preferences"));
    lblPrefTitle->setFont(ui::Verdana(12, true));
    pages = ui::Named<QStackedWidget>(this, "pages");
    pages->addWidget(createGeneralPage());
    pages->addWidget(createServerPage());
    pages->addWidget(createConsolePage());
    pages->addWidget(createMessagesPage());
    pages->addWidget(createIngameChatPage());
    pages->addWidget(createGameDirectoryPage());

    lblRestart = ui::Label(
        this, "lblRestart",
        QStringLiteral("Changing some of the options may require restarting the application."));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    cmdOK = ui::Button(this, "cmdOK", QStringLiteral("OK"));
    cmdCancel = ui::Button(this, "cmdCancel", QStringLiteral("Cancel"));
    cmdApply = ui::Button(this, "cmdApply", QStringLiteral("Apply"));
    cmdOK->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(lblPrefTitle);
    right->addWidget(pages, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(lstMenu);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(icon);
    bottom->addWidget(lblRestart, 1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdApply);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    ui::NameInputs(*this, kInputNames);
}

QWidget* frmPreferences::createGeneralPage() {
    frameGeneral = ui::Named<QGroupBox>(this, "frameGeneral");
    auto* page = new QVBoxLayout(frameGeneral);
    QVBoxLayout* language =
        framed(frameGeneral, page, "frameLanguage", QStringLiteral("Language"), &frameLanguage);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(
        ui::Label(parentOf(language), "lblLanguage", QStringLiteral("Language:")));
    cmbLanguage = ui::Named<QComboBox>(parentOf(language), "cmbLanguage");
    languageRow->addWidget(cmbLanguage, 1);
    language->addLayout(languageRow);

    QVBoxLayout* buttons =
        framed(frameGeneral, page, "frameControlButtons", QStringLiteral("Control buttons"));
    ckMainCloseButton =
        check(parentOf(buttons), "ckMainCloseButton",
              QStringLiteral("Use the close button in the main window as hide button."));
    buttons->addWidget(ckMainCloseButton);

    QVBoxLayout* startup =
        framed(frameGeneral, page, "frameStartup", QStringLiteral("ReZ UV start-up"));
    ckServProWin = check(parentOf(startup), "ckServProWin",
                         QStringLiteral("Don't show the Server profiles window on startup."));
    ckCheckForUpdate = check(parentOf(startup), "ckCheckForUpdate",
                             QStringLiteral("Check for update on start-up."));
    startup->addWidget(ckServProWin);
    startup->addWidget(ckCheckForUpdate);

    QVBoxLayout* connectOn =
        framed(frameGeneral, page, "frameConnectOnSelect", QStringLiteral("Connect on select"));
    ckConnectOnSelect = check(parentOf(connectOn), "ckConnectOnSelect",
                              QStringLiteral("Connect automaticaly after selecting a profile."));
    connectOn->addWidget(ckConnectOnSelect);

    QVBoxLayout* defaults = framed(frameGeneral, page, "frameDefaults", QStringLiteral("Defaults"));
    cmdDefWinSize =
        ui::Button(parentOf(defaults), "cmdDefWinSize", QStringLiteral("Main window size"));
    defaults->addWidget(cmdDefWinSize, 0, Qt::AlignLeft);

    QVBoxLayout* retrieve =
        framed(frameGeneral, page, "frameRetrieve", QStringLiteral("Retrieve server information"));
    ckRetrieveWhenOpening =
        check(parentOf(retrieve), "ckRetrieveWhenOpening",
              QStringLiteral("Retrieve server information when opening option dialog."));
    retrieve->addWidget(ckRetrieveWhenOpening);
    page->addStretch(1);
    return frameGeneral;
}

QWidget* frmPreferences::createServerPage() {
    frameServer = ui::Named<QGroupBox>(this, "frameServer");
    auto* page = new QVBoxLayout(frameServer);
    QVBoxLayout* ping = framed(frameServer, page, "framePingMeter", QStringLiteral("Ping Meter"));
    ckPingMeter = check(parentOf(ping), "ckPingMeter", QStringLiteral("Turn ping meter on."));
    sldPingMeter = slider(parentOf(ping), "sldPingMeter", 20, kPingSliderStart);
    ping->addWidget(ckPingMeter);
    ping->addWidget(withValue(sldPingMeter));
    page->addStretch(1);
    return frameServer;
}

QWidget* frmPreferences::createConsolePage() {
    frameConsole = ui::Named<QGroupBox>(this, "frameConsole");
    auto* page = new QVBoxLayout(frameConsole);
    QVBoxLayout* names =
        framed(frameConsole, page, "frameColorNames", QStringLiteral("Color Names"));
    ckConsoleHideColorNames = check(parentOf(names), "ckConsoleHideColorNames",
                                    QStringLiteral("Hide the colors in names."));
    names->addWidget(ckConsoleHideColorNames);

    QVBoxLayout* clear = framed(frameConsole, page, "frameClear", QStringLiteral("Clear"));
    ckConsoleClear =
        check(parentOf(clear), "ckConsoleClear", QStringLiteral("Enable clear console (seconds):"));
    slrConsoleClear = slider(parentOf(clear), "slrConsoleClear", 65, kConsoleSliderStart);
    clear->addWidget(ckConsoleClear);
    clear->addWidget(withValue(slrConsoleClear));

    QVBoxLayout* status =
        framed(frameConsole, page, "frameRefreshStatus", QStringLiteral("Refresh status"));
    ckConsoleStatus = check(parentOf(status), "ckConsoleStatus",
                            QStringLiteral("Enable refresh status (seconds):"));
    slrConsoleStatus = slider(parentOf(status), "slrConsoleStatus", 65, kConsoleSliderStart);
    status->addWidget(ckConsoleStatus);
    status->addWidget(withValue(slrConsoleStatus));
    page->addStretch(1);
    return frameConsole;
}

QWidget* frmPreferences::createMessagesPage() {
    frameMessages = ui::Named<QGroupBox>(this, "frameMessages");
    auto* page = new QVBoxLayout(frameMessages);
    QVBoxLayout* ingame =
        framed(frameMessages, page, "frameIngameMessages", QStringLiteral("Ingame messages"));
    ckIngameMess = check(parentOf(ingame), "ckIngameMess",
                         QStringLiteral("Don't show the ingame setting messages."));
    ckIngameMessOnChange =
        check(parentOf(ingame), "ckIngameMessOnChange",
              QStringLiteral("Don't show the program's name when changing settings."));
    ckIngameMessOnAuto =
        check(parentOf(ingame), "ckIngameMessOnAuto",
              QStringLiteral("Don't show the program's name when sending auto messages."));
    ingame->addWidget(ckIngameMess);
    ingame->addWidget(ckIngameMessOnChange);
    ingame->addWidget(ckIngameMessOnAuto);

    QVBoxLayout* pm =
        framed(frameMessages, page, "framePrivateMessages", QStringLiteral("Private messages"));
    auto* colours = new QHBoxLayout;
    colours->addWidget(
        ui::Label(parentOf(pm), "lblMessagesTextColor", QStringLiteral("Text color:")));
    static const char* const kNames[] = {
        "cmdMessagesPMColor0", "cmdMessagesPMColor1", "cmdMessagesPMColor2", "cmdMessagesPMColor3",
        "cmdMessagesPMColor4", "cmdMessagesPMColor5", "cmdMessagesPMColor6", "cmdMessagesPMColor7",
        "cmdMessagesPMColor8", "cmdMessagesPMColor9"};
    for (int i = 0; i < 10; ++i) {
        cmdMessagesPMColor[i] = ui::Named<QPushButton>(parentOf(pm), kNames[i]);
        cmdMessagesPMColor[i]->setFixedSize(20, 20);
        // Buttons without a caption, read by their colour.
        cmdMessagesPMColor[i]->setAccessibleName(ui::ColourCodeName(i));
        cmdMessagesPMColor[i]->setAccessibleDescription(
            QStringLiteral("Private message colour ^%1").arg(i));
    }
    // On screen 1 to 9, then 0.
    for (int i = 1; i <= 10; ++i)
        colours->addWidget(cmdMessagesPMColor[i % 10]);
    colours->addStretch(1);
    pm->addLayout(colours);
    auto* current = new QHBoxLayout;
    current->addWidget(
        ui::Label(parentOf(pm), "lblMessagesCurrentColor", QStringLiteral("Current color:")));
    lblMessagesCurColor = ui::Named<QLabel>(parentOf(pm), "lblMessagesCurColor");
    lblMessagesCurColor->setFrameShape(QFrame::Box);
    lblMessagesCurColor->setFixedSize(40, 20);
    lblMessagesCurColor->setAutoFillBackground(true);
    current->addWidget(lblMessagesCurColor);
    current->addStretch(1);
    pm->addLayout(current);
    page->addStretch(1);
    return frameMessages;
}

QWidget* frmPreferences::createWordTab(const char* topic, const QString& what, QCheckBox*& warn,
                                       QCheckBox*& kick, QCheckBox*& ban, QListWidget*& list,
                                       QPushButton*& remove, QPushButton*& add) {
    const QByteArray name(topic);
    auto* tab = new QWidget(ssMessages);
    warn =
        check(tab, ("ck" + name + "Warn").constData(), QStringLiteral("Warn player %1.").arg(what));
    kick =
        check(tab, ("ck" + name + "Kick").constData(), QStringLiteral("Kick player %1.").arg(what));
    ban = check(tab, ("ck" + name + "Ban").constData(),
                QStringLiteral("Ban player temporary %1.").arg(what));
    list = ui::Named<QListWidget>(tab, ("lst" + name).constData());
    remove = ui::Button(tab, ("cmd" + name + "Remove").constData(), QStringLiteral("Remove"));
    add = ui::Button(tab, ("cmd" + name + "Add").constData(), QStringLiteral("Add"));
    auto* layout = new QGridLayout(tab);
    layout->addWidget(warn, 0, 0, 1, 2);
    layout->addWidget(kick, 1, 0, 1, 2);
    layout->addWidget(ban, 2, 0, 1, 2);
    layout->addWidget(list, 3, 0, 3, 1);
    layout->addWidget(add, 3, 1);
    layout->addWidget(remove, 4, 1);
    return tab;
}

QWidget* frmPreferences::createIngameChatPage() {
    frameIngameChat = ui::Named<QGroupBox>(this, "frameIngameChat");
    auto* page = new QVBoxLayout(frameIngameChat);
    ckIngameChat = check(frameIngameChat, "ckIngameChat", QStringLiteral("Enable Ingame Chat."));
    page->addWidget(ckIngameChat);
    auto* fields = new QGridLayout;
    txtIngameChatPort = ui::Named<QLineEdit>(frameIngameChat, "txtIngameChatPort");
    txtIngameChatUconLogin = ui::Named<QLineEdit>(frameIngameChat, "txtIngameChatUconLogin");
    txtIngameChatUconPassword = ui::Named<QLineEdit>(frameIngameChat, "txtIngameChatUconPassword");
    txtIngameChatUconPassword->setEchoMode(QLineEdit::Password);
    fields->addWidget(ui::Label(frameIngameChat, "lblIngameChatPort", QStringLiteral("Port:")), 0,
                      0);
    fields->addWidget(txtIngameChatPort, 0, 1);
    fields->addWidget(
        ui::Label(frameIngameChat, "lblIngameChatUconLogin", QStringLiteral("UCON login:")), 1, 0);
    fields->addWidget(txtIngameChatUconLogin, 1, 1);
    fields->addWidget(
        ui::Label(frameIngameChat, "lblIngameChatUconPassword", QStringLiteral("UCON password:")),
        2, 0);
    fields->addWidget(txtIngameChatUconPassword, 2, 1);
    page->addLayout(fields);

    page->addWidget(
        ui::Label(frameIngameChat, "lblIngameChatMessages", QStringLiteral("Messages")));
    ckIngameChatShowJoinLeave =
        check(frameIngameChat, "ckIngameChatShowJoinLeave",
              QStringLiteral("Show players join and leave in chat console."));
    ckIngameChatWelcome =
        check(frameIngameChat, "ckIngameChatWelcome", QStringLiteral("Enable welcome message."));
    page->addWidget(ckIngameChatShowJoinLeave);
    page->addWidget(ckIngameChatWelcome);

    ssMessages = ui::Named<QTabWidget>(frameIngameChat, "ssMessages");
    ssMessages->addTab(
        createWordTab("IngameChatBadWords", QStringLiteral("when using bad word"),
                      ckIngameChatBadWordsWarn, ckIngameChatBadWordsKick, ckIngameChatBadWordsBan,
                      lstIngameChatBadWords, cmdIngameChatBadWordsRemove, cmdIngameChatBadWordsAdd),
        QStringLiteral("Bad Words "));
    ssMessages->addTab(createWordTab("IngameChatAdvertising", QStringLiteral("when advertising"),
                                     ckIngameChatAdvertisingWarn, ckIngameChatAdvertisingKick,
                                     ckIngameChatAdvertisingBan, lstIngameChatAdvertising,
                                     cmdIngameChatAdvertisingRemove, cmdIngameChatAdvertisingAdd),
                       QStringLiteral("Advertising "));
    page->addWidget(ssMessages, 1);

    QLabel* note = ui::Label(
        frameIngameChat, "lblIngameChatNote",
        QStringLiteral("If you want to use this you first have to upload the ''pbucon.use'' file "
                       "to the ''pb'' directory on your gameserver and restart your gameserver!"));
    note->setWordWrap(true);
    page->addWidget(note);
    cmdIngameChatFile = ui::Button(frameIngameChat, "cmdIngameChatFile",
                                   QStringLiteral("Click here for the pbucon.use file"));
    page->addWidget(cmdIngameChatFile, 0, Qt::AlignLeft);
    return frameIngameChat;
}

QWidget* frmPreferences::createGameDirectoryPage() {
    frameGameDirectory = ui::Named<QGroupBox>(this, "frameGameDirectory");
    auto* page = new QVBoxLayout(frameGameDirectory);
    ckCloseOnStart = check(frameGameDirectory, "ckCloseOnStart",
                           QStringLiteral("Bring ReZ Uvelvane to tray when joining the server."));
    ckNameShowJoin = check(frameGameDirectory, "ckNameShowJoin",
                           QStringLiteral("Show message that you join with ReZ Uvelvane."));
    page->addWidget(ckCloseOnStart);
    page->addWidget(ckNameShowJoin);
    // The design's names of each row's label and buttons.
    static const char* const kControls[4][4] = {
        {"lblGameDir", "cmdTestCoD", "cmdResetDir", "cmdSetDir"},
        {"lblGameUODir", "cmdTestCoDUO", "cmdResetUODir", "cmdSetUODir"},
        {"lblGame2Dir", "cmdTestCoD2", "cmdReset2Dir", "cmdSet2Dir"},
        {"lblGame4Dir", "cmdTestCoD4", "cmdReset4Dir", "cmdSet4Dir"},
    };
    const auto rows = GameFolderRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameRow& row = gameRows[i];
        page->addWidget(ui::Label(frameGameDirectory, "", QString::fromLatin1(rows[i].heading)));
        auto* line = new QHBoxLayout;
        row.folder = ui::Label(frameGameDirectory, kControls[i][0], QString());
        row.folder->setFrameShape(QFrame::Box);
        row.folder->setMinimumWidth(260);
        row.cmdTest = ui::Button(frameGameDirectory, kControls[i][1], QStringLiteral("Test"));
        row.cmdReset = ui::Button(frameGameDirectory, kControls[i][2], QStringLiteral("Reset"));
        row.cmdSet =
            ui::Button(frameGameDirectory, kControls[i][3], QStringLiteral("Set Directory"));
        line->addWidget(row.folder, 1);
        line->addWidget(row.cmdTest);
        line->addWidget(row.cmdReset);
        line->addWidget(row.cmdSet);
        page->addLayout(line);
    }
    page->addStretch(1);
    return frameGameDirectory;
}

}  // namespace desktop
