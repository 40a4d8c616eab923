/*
 * Builds the Punkbuster dialog from one table of control rows: four panels lie on the same spot
 * and the tab strip decides which of them shows. The constructor makes and places the controls,
 * fills the tabs, connects the buttons to their click handlers and gives the two list timers their
 * callbacks. Form_Load comes later for what depends on the language and on the size of the lists.
 * Leaving by OK or by the close box takes one path, which stops both timers and then unloads the
 * form by name.
 */
#include "frm_dialog_punkbuster.h"

#include "admin/report_view.h"

#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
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

// The design size in twips. The width is the panel with a margin of 240 on both sides: 240 + 10575
// + 240 = 11055. OK is placed back from these two values, so its left edge is 11055 - 1575 = 9480
// and its right edge 9480 + 1335 = 10815, the same as the panel's.
constexpr int kWidth = 11055;
// The panels end at 1320 + 8400 = 9720 and OK stands from 10455 - 555 = 9900 to 10275, so a lower
// height pushes the button up into the panels.
constexpr int kHeight = 10455;
// The four panels lie on this spot, below the tab strip.
constexpr ui::DesignPlace kPanel{240, 1320, 10575, 8400};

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
// These shares also count against lv1's width and not against that of the list they stand in. They
// add up to 0.494, so they stay below half of the player list.
constexpr std::array<ReportColumn, 3> kBadNameColumns = {{
    {"#", 0.04},
    {"Seconds", 0.1},
    {"Bad Name", 0.354},
}};

// Digits, the decimal point and blanks: the boxes of minutes, seconds and numbers.
void numberFilter(QLineEdit* box) {
    // One compiled pattern serves all the boxes, made at the first call. It limits which
    // characters can be typed, not their form: an empty box passes, and so does 1.2.3, so whoever
    // reads a box still has to expect text that is no number.
    static const QRegularExpression kNumberText(QStringLiteral("[0-9. ]*"));
    // The box is the validator's parent and deletes it along with itself. The validator holds back
    // what the user types; text put in by setText is not checked against it.
    box->setValidator(new QRegularExpressionValidator(kNumberText, box));
}

// A note under what it tells about, in grey.
void greyNote(QLabel* label) {
    // The notes can need more than one line, since their captions may be replaced by a longer
    // translation.
    label->setWordWrap(true);
    QPalette grey = label->palette();
    // Setting the colour without naming a colour group changes the active, inactive and disabled
    // ones together, so the note stays grey when the window loses the focus.
    grey.setColor(QPalette::WindowText, Qt::gray);
    label->setPalette(grey);
}

using K = ui::ControlKind;
using ui::BindTo;
using W = frmDialogPunkbuster;

// Top of the kick, ban and GUID groups inside the player panel. The list ends at 4320 and its
// buttons stand from 4440 to 4815, which leaves 165 above the groups. They end at 4980 + 2880 =
// 7860, and the note below runs from 7920 to 8400, the panel's full height, so there is no room
// left to move them down.
constexpr int kGroupTop = 4980;
constexpr int kGroupWidth = 3420;
constexpr int kGroupHeight = 2880;
// Left edge of the third group, after two groups with a gap of 150 each: 2 * (3420 + 150) = 7140.
// That group takes the rest of the panel, 10575 - 7140 = 3435, and so is 15 wider than the other
// two.
constexpr int kGuidLeft = 2 * (kGroupWidth + 150);

// A caption above its box, as the kick, ban and bad-name groups stack them.
// A caption ends where its box begins.
constexpr ui::DesignPlace captionPlace(int row, int frameWidth) {
    // Rows count from 0 and repeat every 570: 210 for the caption, 315 for the box and 45 of
    // space. Row 3 has its caption at 240 + 3 * 570 = 1950. Changing the step or a height here
    // means changing boxPlace as well.
    return {120, 240 + row * 570, frameWidth - 240, 210};
}

// The default width of 3180 is that of a caption in a group 3420 wide. In row 3 the box reaches
// from 2160 to 2475 and shares that height with the group's button, which begins at 2370 down and
// 2160 across. A box in that row therefore has to be narrower: 1935 ends at 120 + 1935 = 2055,
// just before the button.
constexpr ui::DesignPlace boxPlace(int row, int width = 3180) {
    return {120, 240 + row * 570 + 210, width, 315};
}

// The boxes are named by their labels and the two lists by the tab and the frame they fill. The
// lists take the room the window grows by; what stands under them keeps its distance from the
// bottom edge.
constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::lblWindowTitle>, "lblWindowTitle", K::Label, nullptr, "Punkbuster",
     ui::DesignPlace{240, 120, 6000, 600}},
    {BindTo<&W::ts1>, "ts1", K::TabBar, nullptr, nullptr,
     ui::DesignPlace{240, 840, kPanel.width, 420}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&W::framePlayerlist>, "framePlayerlist", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::frameUnban>, "frameUnban", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::frameBadNames>, "frameBadNames", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::frameAdvanced>, "frameAdvanced", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::lv1>, "lv1", K::Report, "framePlayerlist", nullptr,
     ui::DesignPlace{0, 0, kPanel.width, 4320},
     ui::RowOptions{.accessibleName = "Playerlist", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::cmdGetPBList>, "cmdGetPBList", K::Button, "framePlayerlist", "Get Player Info",
     ui::DesignPlace{0, 4440, 2175, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::cmdTakeScreenshot>, "cmdTakeScreenshot", K::Button, "framePlayerlist",
     "Take Screenshot", ui::DesignPlace{2280, 4440, 2175, 375},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::frameKick>, "frameKick", K::Frame, "framePlayerlist", "Kick",
     ui::DesignPlace{0, kGroupTop, kGroupWidth, kGroupHeight},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {nullptr, "lblKickName", K::Label, "frameKick",
     "Name or Slotnumber:", captionPlace(0, kGroupWidth)},
    {BindTo<&W::txtKickName>, "txtKickName", K::Edit, "frameKick", nullptr, boxPlace(0),
     ui::RowOptions{.label = "lblKickName"}},
    {nullptr, "lblKickReason", K::Label, "frameKick", "Reason:", captionPlace(1, kGroupWidth)},
    {BindTo<&W::txtKickReason>, "txtKickReason", K::Edit, "frameKick", nullptr, boxPlace(1),
     ui::RowOptions{.label = "lblKickReason"}},
    {nullptr, "lblKickPrivateReason", K::Label, "frameKick",
     "Private Reason:", captionPlace(2, kGroupWidth)},
    {BindTo<&W::txtKickPrivateReason>, "txtKickPrivateReason", K::Edit, "frameKick", nullptr,
     boxPlace(2), ui::RowOptions{.label = "lblKickPrivateReason"}},
    {nullptr, "lblKickTime", K::Label, "frameKick", "Minutes:", captionPlace(3, kGroupWidth)},
    {BindTo<&W::txtKickTime>, "txtKickTime", K::Edit, "frameKick", nullptr, boxPlace(3, 1095),
     ui::RowOptions{.label = "lblKickTime"}},
    {BindTo<&W::cmdKick>, "cmdKick", K::Button, "frameKick", "Kick",
     ui::DesignPlace{2160, 2370, 1140, 375}},
    {BindTo<&W::frameBan>, "frameBan", K::Frame, "framePlayerlist", "Ban",
     ui::DesignPlace{kGroupWidth + 150, kGroupTop, kGroupWidth, kGroupHeight},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {nullptr, "lblBanName", K::Label, "frameBan",
     "Name or Slotnumber:", captionPlace(0, kGroupWidth)},
    {BindTo<&W::txtBanName>, "txtBanName", K::Edit, "frameBan", nullptr, boxPlace(0),
     ui::RowOptions{.label = "lblBanName"}},
    {nullptr, "lblBanReason", K::Label, "frameBan", "Reason:", captionPlace(1, kGroupWidth)},
    {BindTo<&W::txtBanReason>, "txtBanReason", K::Edit, "frameBan", nullptr, boxPlace(1),
     ui::RowOptions{.label = "lblBanReason"}},
    {nullptr, "lblBanPrivateReason", K::Label, "frameBan",
     "Private Reason:", captionPlace(2, kGroupWidth)},
    {BindTo<&W::txtBanPrivateReason>, "txtBanPrivateReason", K::Edit, "frameBan", nullptr,
     boxPlace(2), ui::RowOptions{.label = "lblBanPrivateReason"}},
    {BindTo<&W::cmdBan>, "cmdBan", K::Button, "frameBan", "Ban",
     ui::DesignPlace{2160, 2370, 1140, 375}},
    {BindTo<&W::frameBanGuid>, "frameBanGuid", K::Frame, "framePlayerlist", "Ban GUID",
     ui::DesignPlace{kGuidLeft, kGroupTop, kPanel.width - kGuidLeft, kGroupHeight},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {nullptr, "lblGuidBanGuid", K::Label, "frameBanGuid",
     "GUID:", captionPlace(0, kPanel.width - kGuidLeft)},
    {BindTo<&W::txtGuidBanGuid>, "txtGuidBanGuid", K::Edit, "frameBanGuid", nullptr, boxPlace(0),
     ui::RowOptions{.label = "lblGuidBanGuid"}},
    {nullptr, "lblGuidBanName", K::Label, "frameBanGuid",
     "Playername:", captionPlace(1, kPanel.width - kGuidLeft)},
    {BindTo<&W::txtGuidBanName>, "txtGuidBanName", K::Edit, "frameBanGuid", nullptr, boxPlace(1),
     ui::RowOptions{.label = "lblGuidBanName"}},
    {nullptr, "lblGuidBanIP", K::Label, "frameBanGuid",
     "IP:", captionPlace(2, kPanel.width - kGuidLeft)},
    {BindTo<&W::txtGuidBanIP>, "txtGuidBanIP", K::Edit, "frameBanGuid", nullptr, boxPlace(2),
     ui::RowOptions{.label = "lblGuidBanIP"}},
    {nullptr, "lblGuidBanReason", K::Label, "frameBanGuid",
     "Reason:", captionPlace(3, kPanel.width - kGuidLeft)},
    {BindTo<&W::txtGuidBanReason>, "txtGuidBanReason", K::Edit, "frameBanGuid", nullptr,
     boxPlace(3, 1935), ui::RowOptions{.label = "lblGuidBanReason"}},
    {BindTo<&W::cmdBanGuid>, "cmdBanGuid", K::Button, "frameBanGuid", "Ban",
     ui::DesignPlace{2160, 2370, 1140, 375}},
    {BindTo<&W::lblGuidBanNote>, "lblGuidBanNote", K::Label, "framePlayerlist",
     "If you don't know the Playername and/or the IP than fill in ???.",
     ui::DesignPlace{kGuidLeft, kGroupTop + kGroupHeight + 60, 3435, 480},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {nullptr, "lblUnbanGuid", K::Label, "frameUnban", "GUID:", ui::DesignPlace{0, 180, 1440, 255}},
    {BindTo<&W::txtUnbanGuid>, "txtUnbanGuid", K::Edit, "frameUnban", nullptr,
     ui::DesignPlace{1560, 120, 4500, 315}, ui::RowOptions{.label = "lblUnbanGuid"}},
    {BindTo<&W::cmdUnbanGuid>, "cmdUnbanGuid", K::Button, "frameUnban", "Unban",
     ui::DesignPlace{6180, 90, 1335, 375}},
    {nullptr, "lblUnbanSlotNumber", K::Label, "frameUnban",
     "Slotnumber:", ui::DesignPlace{0, 720, 1440, 255}},
    {BindTo<&W::txtUnbanSlotNumber>, "txtUnbanSlotNumber", K::Edit, "frameUnban", nullptr,
     ui::DesignPlace{1560, 660, 1335, 315}, ui::RowOptions{.label = "lblUnbanSlotNumber"}},
    {BindTo<&W::cmdUnbanSlotNumber>, "cmdUnbanSlotNumber", K::Button, "frameUnban", "Unban",
     ui::DesignPlace{6180, 630, 1335, 375}},
    {BindTo<&W::cmdUpdateBanFile>, "cmdUpdateBanFile", K::Button, "frameUnban", "Update ban file",
     ui::DesignPlace{0, 1320, 2175, 375}},
    {BindTo<&W::lblUpdateBanFileNote>, "lblUpdateBanFileNote", K::Label, "frameUnban",
     "Press this button after you unbanned someone.", ui::DesignPlace{2280, 1380, 5235, 255}},
    {nullptr, "lblBadNamesMinimumCharacters", K::Label, "frameBadNames",
     "Minimum name characters:", ui::DesignPlace{0, 180, 2640, 255}},
    {BindTo<&W::txtBadNamesMinimumCharacters>, "txtBadNamesMinimumCharacters", K::Edit,
     "frameBadNames", nullptr, ui::DesignPlace{2700, 120, 720, 315},
     ui::RowOptions{.label = "lblBadNamesMinimumCharacters"}},
    {BindTo<&W::cmdBadNamesMinimumCharacters>, "cmdBadNamesMinimumCharacters", K::Button,
     "frameBadNames", "Set", ui::DesignPlace{3480, 90, 1095, 375}},
    {BindTo<&W::frameBadNameAdd>, "frameBadNameAdd", K::Frame, "frameBadNames", "Add bad name",
     ui::DesignPlace{0, 720, 4575, 2040}},
    {nullptr, "lblBadNameAddName", K::Label, "frameBadNameAdd", "Name:", captionPlace(0, 4575)},
    {BindTo<&W::txtBadNameAddName>, "txtBadNameAddName", K::Edit, "frameBadNameAdd", nullptr,
     boxPlace(0, 4335), ui::RowOptions{.label = "lblBadNameAddName"}},
    {nullptr, "lblBadNameAddTime", K::Label, "frameBadNameAdd",
     "Amount of seconds to change name:", captionPlace(1, 4575)},
    {BindTo<&W::txtBadNameAddTime>, "txtBadNameAddTime", K::Edit, "frameBadNameAdd", nullptr,
     boxPlace(1, 1095), ui::RowOptions{.label = "lblBadNameAddTime"}},
    {BindTo<&W::cmdBadNameAdd>, "cmdBadNameAdd", K::Button, "frameBadNameAdd", "Add",
     ui::DesignPlace{3360, 1500, 1095, 375}},
    // About half as wide as the player list: its columns, measured on lv1, fill most of it.
    {BindTo<&W::frameBadNameDelete>, "frameBadNameDelete", K::Frame, "frameBadNames",
     "Delete bad name", ui::DesignPlace{4800, 0, 5775, 6240},
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::lv2>, "lv2", K::Report, "frameBadNameDelete", nullptr,
     ui::DesignPlace{120, 300, 5535, 5280},
     ui::RowOptions{.accessibleName = "Bad names", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::cmdBadNamesRemove>, "cmdBadNamesRemove", K::Button, "frameBadNameDelete", "Remove",
     ui::DesignPlace{120, 5700, 1335, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::cmdBadNamesList>, "cmdBadNamesList", K::Button, "frameBadNameDelete", "Get List",
     ui::DesignPlace{1560, 5700, 1335, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    // Two lines beside the button, for a caption longer than the English one.
    {nullptr, "lblGuidRelax", K::Label, "frameAdvanced",
     "If people get kicked from the server for unknown GUID. Press this button:",
     ui::DesignPlace{0, 120, 6600, 510}},
    {BindTo<&W::cmdGuidRelax>, "cmdGuidRelax", K::Button, "frameAdvanced", "PB GuidRelax",
     ui::DesignPlace{6720, 120, 1815, 375}},
    {nullptr, "lblAutoPBSS", K::Label, "frameAdvanced", "Auto-PB Screenshots",
     ui::DesignPlace{0, 900, 4500, 255}},
    {BindTo<&W::cmdAutoPBSSEnable>, "cmdAutoPBSSEnable", K::Button, "frameAdvanced", "Enable",
     ui::DesignPlace{0, 1260, 1335, 375}},
    {BindTo<&W::cmdAutoPBSSDisable>, "cmdAutoPBSSDisable", K::Button, "frameAdvanced", "Disable",
     ui::DesignPlace{1440, 1260, 1335, 375}},
    {nullptr, "lblPBAutoSSMin", K::Label, "frameAdvanced",
     "Minimum number of seconds (default is 60) PB will wait before requesting a screen shot "
     "after the previous request from each player.",
     ui::DesignPlace{0, 1860, 7500, 495}},
    {BindTo<&W::txtPBAutoSSMin>, "txtPBAutoSSMin", K::Edit, "frameAdvanced", nullptr,
     ui::DesignPlace{7620, 1890, 1200, 315}, ui::RowOptions{.label = "lblPBAutoSSMin"}},
    {BindTo<&W::cmdPBAutoSSMin>, "cmdPBAutoSSMin", K::Button, "frameAdvanced", "Set",
     ui::DesignPlace{8940, 1860, 1095, 375}},
    {nullptr, "lblPBAutoSSMax", K::Label, "frameAdvanced",
     "Maximum number of seconds (default is 1200 = 20 minutes) PB will wait before requesting "
     "a screen shot after the previous request from each player",
     ui::DesignPlace{0, 2580, 7500, 495}},
    {BindTo<&W::txtPBAutoSSMax>, "txtPBAutoSSMax", K::Edit, "frameAdvanced", nullptr,
     ui::DesignPlace{7620, 2610, 1200, 315}, ui::RowOptions{.label = "lblPBAutoSSMax"}},
    {BindTo<&W::cmdPBAutoSSMax>, "cmdPBAutoSSMax", K::Button, "frameAdvanced", "Set",
     ui::DesignPlace{8940, 2580, 1095, 375}},
    {BindTo<&W::cmdOK>, "cmdOK", K::Button, nullptr, "OK",
     ui::DesignPlace{kWidth - 1575, kHeight - 555, 1335, 375},
     ui::RowOptions{.follow = ui::FollowRight | ui::FollowBottom}},
    {BindTo<&W::pbGetPlayerlist>, "pbGetPlayerlist", K::Progress, nullptr, nullptr,
     ui::DesignPlace{0, 0, 0, 0}},
    {BindTo<&W::pbBadNamesList>, "pbBadNamesList", K::Progress, nullptr, nullptr,
     ui::DesignPlace{0, 0, 0, 0}},
};

}  // namespace

// The clock is dereferenced while the timers are being initialised, so services must already hold
// one when the form is made. Both timers get the same kListReplyMs.
frmDialogPunkbuster::frmDialogPunkbuster(platform::Services& services, ui::Forms& forms,
                                         AdminLink& link)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrGetPlayerlist(*services.clock, kListReplyMs),
      tmrBadNamesList(*services.clock, kListReplyMs),
      m_link(link) {
    setWindowTitle(QStringLiteral("Punkbuster"));
    // A dialog without minimise and maximise boxes, kept out of the taskbar, that grows from its
    // design size so that long names and GUIDs can be read.
    ui::SetToolFrame(*this, {.widthTwips = kWidth,
                             .heightTwips = kHeight,
                             .closeBox = true,
                             .sizing = ui::WindowFrame::Sizing::Grows});

    // Everything below relies on this call: it fills the members that the rows bind, and returns
    // the widgets by name. A row with nullptr in place of a binding has no member and can be
    // reached through this map alone. The table names each frame before the rows that stand in it,
    // and each label before the box that refers to it; keep that order when adding rows.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    QFont title = lblWindowTitle->font();
    title.setPointSizeF(18);
    title.setBold(true);
    lblWindowTitle->setFont(title);
    // The name has to match a label row of the table exactly. value() gives null for an unknown
    // name and static_cast checks nothing at run time, so renaming the row without this string
    // breaks the font lines that follow.
    auto* heading = static_cast<QLabel*>(made.value(QStringLiteral("lblAutoPBSS")));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    ui::PlaceControls<W>(made, kControls);

    // The strip grows with the window. Without this the tabs could stretch to fill it instead of
    // keeping the width of their captions.
    ts1->setExpanding(false);
    // The order of the tabs is the order of the panels in ts1_Click, as the position is the one
    // link between them. A new or moved tab needs the same change there.
    for (const char* tab : {"Playerlist", "Unban", "Bad Names", "Other"})
        ts1->addTab(QLatin1String(tab));
    // Connected after the tabs are added, because the first addTab already makes its tab current
    // and emits currentChanged. Qt counts tabs from 0 and ts1_Click from 1, hence the + 1; the -1
    // that Qt sends when no tab is current becomes 0, which ts1_Click ignores.
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index + 1); });
    setUpPlayerlistPanel();
    setUpUnbanPanel();
    setUpBadNamesPanel();
    // These captions are long and their places are about two lines high (495 or 510), so without
    // wrapping they would be cut off at the right. The labels have no member, which is why they
    // are fetched by name and handled here and not in connectAdvancedPanel.
    for (const char* name : {"lblPBAutoSSMin", "lblPBAutoSSMax", "lblGuidRelax"})
        static_cast<QLabel*>(made.value(QLatin1String(name)))->setWordWrap(true);
    connectAdvancedPanel();
    // The first tab was already current before the signal was connected, so nothing has picked a
    // panel yet. Without this call all four would lie visible on top of each other.
    ts1_Click(1);

    connect(cmdOK, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdOK_Click);
    // The two bars have a place of no size and are hidden explicitly, so that showing the window
    // does not bring them up with its other children. A new QProgressBar has the value -1 until
    // one is set, so the 0 matters to code that reads or counts up the value.
    for (QProgressBar* counter : {pbGetPlayerlist, pbBadNamesList}) {
        counter->setMinimum(0);
        counter->setValue(0);
        counter->hide();
    }

    // The callbacks capture this and come last, when the controls have been made and their
    // starting values set.
    tmrGetPlayerlist.setOnTick([this] { tmrGetPlayerlist_Timer(); });
    tmrBadNamesList.setOnTick([this] { tmrBadNamesList_Timer(); });
}

frmDialogPunkbuster::~frmDialogPunkbuster() = default;

void frmDialogPunkbuster::setUpPlayerlistPanel() {
    // itemClicked also carries the column, which is dropped here: a click anywhere in a row counts
    // for the whole row. Qt does not emit it for a click on the empty part of the list, so
    // lv1_Click gets a row that exists.
    connect(lv1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { lv1_Click(row); });
    numberFilter(txtKickTime);
    // Name and IP start with the placeholder that the note below the group asks for when they are
    // unknown. An admin who knows just the GUID can leave both boxes as they are.
    txtGuidBanName->setText(QStringLiteral("???"));
    txtGuidBanIP->setText(QStringLiteral("???"));
    greyNote(lblGuidBanNote);

    connect(cmdGetPBList, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdGetPBList_Click);
    connect(cmdTakeScreenshot, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdTakeScreenshot_Click);
    connect(cmdKick, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdKick_Click);
    connect(cmdBan, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBan_Click);
    connect(cmdBanGuid, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBanGuid_Click);
}

void frmDialogPunkbuster::setUpUnbanPanel() {
    // The slot number takes the numeric filter, while the GUID box of this panel stays open to any
    // text because a GUID also holds letters.
    numberFilter(txtUnbanSlotNumber);
    greyNote(lblUpdateBanFileNote);

    connect(cmdUnbanGuid, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdUnbanGuid_Click);
    connect(cmdUnbanSlotNumber, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdUnbanSlotNumber_Click);
    connect(cmdUpdateBanFile, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdUpdateBanFile_Click);
}

void frmDialogPunkbuster::setUpBadNamesPanel() {
    // This box takes seconds; the name box beside it stays without a filter, since a bad name may
    // contain any character.
    numberFilter(txtBadNameAddTime);

    connect(cmdBadNamesMinimumCharacters, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesMinimumCharacters_Click);
    connect(cmdBadNameAdd, &QPushButton::clicked, this, &frmDialogPunkbuster::cmdBadNameAdd_Click);
    connect(cmdBadNamesRemove, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesRemove_Click);
    connect(cmdBadNamesList, &QPushButton::clicked, this,
            &frmDialogPunkbuster::cmdBadNamesList_Click);
}

void frmDialogPunkbuster::connectAdvancedPanel() {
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
    // Has to run before the captions below are set, as it would otherwise replace them again with
    // translated ones.
    ui::ApplyLanguage(*this);
    // These two keep their English captions in every language.
    lblWindowTitle->setText(QStringLiteral("Punkbuster"));
    cmdGuidRelax->setText(QStringLiteral("PB GuidRelax"));
    // Done at load and not in the constructor, because the column widths are worked out from the
    // width that lv1 has at this moment.
    setUpLists();
}

void frmDialogPunkbuster::setUpLists() {
    // The shares add up to 0.97, so the columns leave a small strip of the list free at the right.
    SetUpReportView(lv1, kPlayerColumns, lv1->width());
    // Measured on lv1 on purpose. At the design size the columns take 0.494 * 10575, about 5224 of
    // the 5535 that lv2 is wide. With lv2's own width they would fill barely half of the list.
    SetUpReportView(lv2, kBadNameColumns, lv1->width());
}

// Shows one panel and hides the others; tabIndex counts from 1. Besides the tab strip, the
// constructor calls it to set the first state.
void frmDialogPunkbuster::ts1_Click(int tabIndex) {
    const std::array<QWidget*, 4> panels = {framePlayerlist, frameUnban, frameBadNames,
                                            frameAdvanced};
    // An index without a panel leaves the present one showing, where the loop below would hide all
    // four.
    if (tabIndex < 1 || tabIndex > int(panels.size()))
        return;
    // One pass sets every panel, so exactly one is left visible whatever showed before. For
    // tabIndex 3 the match is i == 2, frameBadNames.
    for (int i = 0; i < int(panels.size()); ++i)
        panels[i]->setVisible(i == tabIndex - 1);
}

void frmDialogPunkbuster::cmdOK_Click() {
    // A capture still pending goes with the window.
    tmrGetPlayerlist.setEnabled(false);
    // Both timers are switched off whether or not they were running, and before the unload, so
    // that no tick calls into a form that is being taken down.
    tmrBadNamesList.setEnabled(false);
    forms().unload(formName());
}

// The close box ends the dialog just as OK does, so a pending timer is stopped this way too. The
// event is accepted first and not touched after cmdOK_Click, which unloads the form.
void frmDialogPunkbuster::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdOK_Click();
}

}  // namespace admin
