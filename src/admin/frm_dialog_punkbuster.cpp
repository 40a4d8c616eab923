#include "frm_dialog_punkbuster.h"

#include "admin/design.h"
#include "admin/report_view.h"

#include "platform/services.h"
#include "ui/anchors.h"
#include "ui/apply_language.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTreeWidget>

#include <array>

namespace admin {

namespace {

constexpr int kWidth = 11055;
constexpr int kHeight = 10455;
// The four panels lie on this spot, below the tab strip.
constexpr QRect kPanel{240, 1320, 10575, 8400};

// Shares of lv1's width, for both lists.
constexpr std::array<ReportColumn, 8> kPlayerColumns = {{
    {"#", 0.04},
    {"GUID", 0.2},
    {"IP Address", 0.14},
    {"Status", 0.09},
    {"Power", 0.09},
    {"Auth Rate", 0.12},
    {"Rec. SS", 0.1},
    {"Name", 0.19},
}};
constexpr std::array<ReportColumn, 3> kBadNameColumns = {{
    {"#", 0.04},
    {"Seconds", 0.1},
    {"Bad Name", 0.354},
}};

// Digits, the decimal point and blanks: the boxes of minutes, seconds and numbers.
void numberFilter(QLineEdit* box) {
    static const QRegularExpression kNumberText(QStringLiteral("[0-9. ]*"));
    box->setValidator(new QRegularExpressionValidator(kNumberText, box));
}

QPushButton* button(const char* name, QWidget* parent, const QRect& twips, const char* caption) {
    return named<QPushButton>(name, parent, twips, QLatin1String(caption));
}

QLabel* note(const char* name, QWidget* parent, const QRect& twips, const char* caption) {
    QLabel* label = plainLabel(name, parent, twips, caption);
    label->setWordWrap(true);
    QPalette grey = label->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    label->setPalette(grey);
    return label;
}

// A caption above its box, as the three kick and ban groups stack them.
QLineEdit* labelledBox(QWidget* parent, int row, const char* label, const char* labelText,
                       const char* box, int boxWidth = 3180) {
    const int top = 240 + row * 570;
    const int width = ui::PixelsToTwips(parent->width()) - 240;
    QLabel* caption = plainLabel(label, parent, {120, top, width, 255}, labelText);
    auto* edit = named<QLineEdit>(box, parent, {120, top + 210, boxWidth, 315});
    caption->setBuddy(edit);
    return edit;
}

// The boxes beside their labels (those above theirs name themselves) and the two lists, by the
// tab and the frame they fill.
constexpr ui::InputName kInputNames[] = {
    {"lv1", nullptr, "Playerlist"},
    {"txtUnbanGuid", "lblUnbanGuid"},
    {"txtUnbanSlotNumber", "lblUnbanSlotNumber"},
    {"txtBadNamesMinimumCharacters", "lblBadNamesMinimumCharacters"},
    {"lv2", nullptr, "Bad names"},
    {"txtPBAutoSSMin", "lblPBAutoSSMin"},
    {"txtPBAutoSSMax", "lblPBAutoSSMax"},
};

}  // namespace

frmDialogPunkbuster::frmDialogPunkbuster(platform::Services& services, ui::Forms& forms,
                                         AdminLink& link)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrGetPlayerlist(*services.clock, kListReplyMs),
      tmrBadNamesList(*services.clock, kListReplyMs),
      m_link(link) {
    setWindowTitle(QStringLiteral("Punkbuster"));
    // A dialog without minimise and maximise boxes, kept out of the taskbar, that grows from its
    // design size so that long names and GUIDs can be read.
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Tool,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .closeBox = true,
                         .placement = ui::Placement::CentreOnOwner,
                         .sizing = ui::WindowFrame::Sizing::Grows,
                         .widthTwips = kWidth,
                         .heightTwips = kHeight});

    lblWindowTitle = plainLabel("lblWindowTitle", this, {240, 120, 6000, 600}, "Punkbuster");
    QFont title = lblWindowTitle->font();
    title.setPointSizeF(18);
    title.setBold(true);
    lblWindowTitle->setFont(title);

    ts1 = named<QTabBar>("ts1", this, {240, 840, kPanel.width(), 420});
    ts1->setExpanding(false);
    for (const char* tab : {"Playerlist", "Unban", "Bad Names", "Other"})
        ts1->addTab(QLatin1String(tab));
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index + 1); });
    framePlayerlist = named<QWidget>("framePlayerlist", this, kPanel);
    frameUnban = named<QWidget>("frameUnban", this, kPanel);
    frameBadNames = named<QWidget>("frameBadNames", this, kPanel);
    frameAdvanced = named<QWidget>("frameAdvanced", this, kPanel);
    buildPlayerlistPanel();
    buildUnbanPanel();
    buildBadNamesPanel();
    buildAdvancedPanel();
    ui::NameInputs(*this, kInputNames);
    ts1_Click(1);

    cmdOK = button("cmdOK", this, {kWidth - 1575, kHeight - 555, 1335, 375}, "OK");
    connect(cmdOK, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdOK_Click);

    pbGetPlayerlist = named<QProgressBar>("pbGetPlayerlist", this, {0, 0, 0, 0});
    pbBadNamesList = named<QProgressBar>("pbBadNamesList", this, {0, 0, 0, 0});
    for (QProgressBar* counter : {pbGetPlayerlist, pbBadNamesList}) {
        counter->setMinimum(0);
        counter->setValue(0);
        counter->hide();
    }
    anchorControls();

    tmrGetPlayerlist.setOnTick([this] { tmrGetPlayerlist_Timer(); });
    tmrBadNamesList.setOnTick([this] { tmrBadNamesList_Timer(); });
}

frmDialogPunkbuster::~frmDialogPunkbuster() = default;

void frmDialogPunkbuster::anchorControls() {
    // The lists take the room the window grows by; what stands under them keeps its distance
    // from the bottom edge.
    using namespace ui;
    Anchor({
        {ts1, GrowWidth},
        {framePlayerlist, GrowWidth | GrowHeight},
        {frameUnban, GrowWidth | GrowHeight},
        {frameBadNames, GrowWidth | GrowHeight},
        {frameAdvanced, GrowWidth | GrowHeight},
        {lv1, GrowWidth | GrowHeight},
        {cmdGetPBList, FollowBottom},
        {cmdTakeScreenshot, FollowBottom},
        {frameKick, FollowBottom},
        {frameBan, FollowBottom},
        {frameBanGuid, FollowBottom},
        {lblGuidBanNote, FollowBottom},
        {frameBadNameDelete, GrowWidth | GrowHeight},
        {lv2, GrowWidth | GrowHeight},
        {cmdBadNamesRemove, FollowBottom},
        {cmdBadNamesList, FollowBottom},
        {cmdOK, FollowRight | FollowBottom},
    });
}

void frmDialogPunkbuster::buildPlayerlistPanel() {
    QWidget* panel = framePlayerlist;
    lv1 = named<QTreeWidget>("lv1", panel, {0, 0, kPanel.width(), 4320});
    connect(lv1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { lv1_Click(row); });
    cmdGetPBList = button("cmdGetPBList", panel, {0, 4440, 2175, 375}, "Get Player Info");
    cmdTakeScreenshot =
        button("cmdTakeScreenshot", panel, {2280, 4440, 2175, 375}, "Take Screenshot");

    constexpr int groupTop = 4980;
    constexpr int groupWidth = 3420;
    constexpr int groupHeight = 2880;
    frameKick = named<QGroupBox>("frameKick", panel, {0, groupTop, groupWidth, groupHeight},
                                 QStringLiteral("Kick"));
    txtKickName = labelledBox(frameKick, 0, "lblKickName", "Name or Slotnumber:", "txtKickName");
    txtKickReason = labelledBox(frameKick, 1, "lblKickReason", "Reason:", "txtKickReason");
    txtKickPrivateReason = labelledBox(frameKick, 2, "lblKickPrivateReason",
                                       "Private Reason:", "txtKickPrivateReason");
    txtKickTime = labelledBox(frameKick, 3, "lblKickTime", "Minutes:", "txtKickTime", 1095);
    numberFilter(txtKickTime);
    cmdKick = button("cmdKick", frameKick, {2160, 2370, 1140, 375}, "Kick");

    frameBan =
        named<QGroupBox>("frameBan", panel, {groupWidth + 150, groupTop, groupWidth, groupHeight},
                         QStringLiteral("Ban"));
    txtBanName = labelledBox(frameBan, 0, "lblBanName", "Name or Slotnumber:", "txtBanName");
    txtBanReason = labelledBox(frameBan, 1, "lblBanReason", "Reason:", "txtBanReason");
    txtBanPrivateReason =
        labelledBox(frameBan, 2, "lblBanPrivateReason", "Private Reason:", "txtBanPrivateReason");
    cmdBan = button("cmdBan", frameBan, {2160, 2370, 1140, 375}, "Ban");

    frameBanGuid = named<QGroupBox>(
        "frameBanGuid", panel,
        {2 * (groupWidth + 150), groupTop, kPanel.width() - 2 * (groupWidth + 150), groupHeight},
        QStringLiteral("Ban GUID"));
    txtGuidBanGuid = labelledBox(frameBanGuid, 0, "lblGuidBanGuid", "GUID:", "txtGuidBanGuid");
    txtGuidBanName =
        labelledBox(frameBanGuid, 1, "lblGuidBanName", "Playername:", "txtGuidBanName");
    txtGuidBanIP = labelledBox(frameBanGuid, 2, "lblGuidBanIP", "IP:", "txtGuidBanIP");
    txtGuidBanReason =
        labelledBox(frameBanGuid, 3, "lblGuidBanReason", "Reason:", "txtGuidBanReason", 1935);
    txtGuidBanName->setText(QStringLiteral("???"));
    txtGuidBanIP->setText(QStringLiteral("???"));
    cmdBanGuid = button("cmdBanGuid", frameBanGuid, {2160, 2370, 1140, 375}, "Ban");
    lblGuidBanNote = note("lblGuidBanNote", panel,
                          {2 * (groupWidth + 150), groupTop + groupHeight + 60, 3435, 480},
                          "If you don't know the Playername and/or the IP than fill in ???.");

    connect(cmdGetPBList, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdGetPBList_Click);
    connect(cmdTakeScreenshot, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdTakeScreenshot_Click);
    connect(cmdKick, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdKick_Click);
    connect(cmdBan, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBan_Click);
    connect(cmdBanGuid, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBanGuid_Click);
}

void frmDialogPunkbuster::buildUnbanPanel() {
    QWidget* panel = frameUnban;
    plainLabel("lblUnbanGuid", panel, {0, 180, 1440, 255}, "GUID:");
    txtUnbanGuid = named<QLineEdit>("txtUnbanGuid", panel, {1560, 120, 4500, 315});
    cmdUnbanGuid = button("cmdUnbanGuid", panel, {6180, 90, 1335, 375}, "Unban");
    plainLabel("lblUnbanSlotNumber", panel, {0, 720, 1440, 255}, "Slotnumber:");
    txtUnbanSlotNumber = named<QLineEdit>("txtUnbanSlotNumber", panel, {1560, 660, 1335, 315});
    numberFilter(txtUnbanSlotNumber);
    cmdUnbanSlotNumber = button("cmdUnbanSlotNumber", panel, {6180, 630, 1335, 375}, "Unban");
    cmdUpdateBanFile = button("cmdUpdateBanFile", panel, {0, 1320, 2175, 375}, "Update ban file");
    lblUpdateBanFileNote = note("lblUpdateBanFileNote", panel, {2280, 1380, 5235, 255},
                                "Press this button after you unbanned someone.");

    connect(cmdUnbanGuid, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdUnbanGuid_Click);
    connect(cmdUnbanSlotNumber, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdUnbanSlotNumber_Click);
    connect(cmdUpdateBanFile, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdUpdateBanFile_Click);
}

void frmDialogPunkbuster::buildBadNamesPanel() {
    QWidget* panel = frameBadNames;
    plainLabel("lblBadNamesMinimumCharacters", panel, {0, 180, 2640, 255},
               "Minimum name characters:");
    txtBadNamesMinimumCharacters =
        named<QLineEdit>("txtBadNamesMinimumCharacters", panel, {2700, 120, 720, 315});
    cmdBadNamesMinimumCharacters =
        button("cmdBadNamesMinimumCharacters", panel, {3480, 90, 1095, 375}, "Set");

    frameBadNameAdd = named<QGroupBox>("frameBadNameAdd", panel, {0, 720, 4575, 2040},
                                       QStringLiteral("Add bad name"));
    txtBadNameAddName =
        labelledBox(frameBadNameAdd, 0, "lblBadNameAddName", "Name:", "txtBadNameAddName", 4335);
    txtBadNameAddTime = labelledBox(frameBadNameAdd, 1, "lblBadNameAddTime",
                                    "Amount of seconds to change name:", "txtBadNameAddTime", 1095);
    numberFilter(txtBadNameAddTime);
    cmdBadNameAdd = button("cmdBadNameAdd", frameBadNameAdd, {3360, 1500, 1095, 375}, "Add");

    // About half as wide as the player list: its columns, measured on lv1, fill most of it.
    frameBadNameDelete = named<QGroupBox>("frameBadNameDelete", panel, {4800, 0, 5775, 6240},
                                          QStringLiteral("Delete bad name"));
    lv2 = named<QTreeWidget>("lv2", frameBadNameDelete, {120, 300, 5535, 5280});
    cmdBadNamesRemove =
        button("cmdBadNamesRemove", frameBadNameDelete, {120, 5700, 1335, 375}, "Remove");
    cmdBadNamesList =
        button("cmdBadNamesList", frameBadNameDelete, {1560, 5700, 1335, 375}, "Get List");

    connect(cmdBadNamesMinimumCharacters, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesMinimumCharacters_Click);
    connect(cmdBadNameAdd, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBadNameAdd_Click);
    connect(cmdBadNamesRemove, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesRemove_Click);
    connect(cmdBadNamesList, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesList_Click);
}

void frmDialogPunkbuster::buildAdvancedPanel() {
    QWidget* panel = frameAdvanced;
    plainLabel("lblGuidRelax", panel, {0, 180, 6600, 255},
               "If people get kicked from the server for unknown GUID. Press this button:");
    cmdGuidRelax = button("cmdGuidRelax", panel, {6720, 120, 1815, 375}, "PB GuidRelax");

    QLabel* heading = plainLabel("lblAutoPBSS", panel, {0, 900, 4500, 255}, "Auto-PB Screenshots");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    cmdAutoPBSSEnable = button("cmdAutoPBSSEnable", panel, {0, 1260, 1335, 375}, "Enable");
    cmdAutoPBSSDisable = button("cmdAutoPBSSDisable", panel, {1440, 1260, 1335, 375}, "Disable");

    QLabel* least = plainLabel(
        "lblPBAutoSSMin", panel, {0, 1860, 7500, 495},
        "Minimum number of seconds (default is 60) PB will wait before requesting a screen shot "
        "after the previous request from each player.");
    txtPBAutoSSMin = named<QLineEdit>("txtPBAutoSSMin", panel, {7620, 1890, 1200, 315});
    cmdPBAutoSSMin = button("cmdPBAutoSSMin", panel, {8940, 1860, 1095, 375}, "Set");
    QLabel* greatest = plainLabel(
        "lblPBAutoSSMax", panel, {0, 2580, 7500, 495},
        "Maximum number of seconds (default is 1200 = 20 minutes) PB will wait before requesting "
        "a screen shot after the previous request from each player");
    txtPBAutoSSMax = named<QLineEdit>("txtPBAutoSSMax", panel, {7620, 2610, 1200, 315});
    cmdPBAutoSSMax = button("cmdPBAutoSSMax", panel, {8940, 2580, 1095, 375}, "Set");
    least->setWordWrap(true);
    greatest->setWordWrap(true);

    connect(cmdGuidRelax, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdGuidRelax_Click);
    connect(cmdAutoPBSSEnable, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdAutoPBSSEnable_Click);
    connect(cmdAutoPBSSDisable, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdAutoPBSSDisable_Click);
    connect(cmdPBAutoSSMin, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdPBAutoSSMin_Click);
    connect(cmdPBAutoSSMax, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdPBAutoSSMax_Click);
}

void frmDialogPunkbuster::Form_Load() {
    ui::ApplyLanguage(*this);
    // These two keep their English captions in every language.
    lblWindowTitle->setText(QStringLiteral("Punkbuster"));
    cmdGuidRelax->setText(QStringLiteral("PB GuidRelax"));
    setUpLists();
}

void frmDialogPunkbuster::setUpLists() {
    SetUpReportView(lv1, kPlayerColumns, lv1->width());
    SetUpReportView(lv2, kBadNameColumns, lv1->width());
}

void frmDialogPunkbuster::ts1_Click(int tabIndex) {
    const std::array<QWidget*, 4> panels = {framePlayerlist, frameUnban, frameBadNames,
                                            frameAdvanced};
    if (tabIndex < 1 || tabIndex > int(panels.size()))
        return;
    for (int i = 0; i < int(panels.size()); ++i)
        panels[i]->setVisible(i == tabIndex - 1);
}

void frmDialogPunkbuster::cmdOK_Click() {
    // A capture still pending goes with the window.
    tmrGetPlayerlist.setEnabled(false);
    tmrBadNamesList.setEnabled(false);
    forms().unload(formName());
}

void frmDialogPunkbuster::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdOK_Click();
}

}  // namespace admin
