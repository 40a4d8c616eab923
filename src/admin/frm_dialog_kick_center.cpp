#include "frm_dialog_kick_center.h"

#include "admin/report_view.h"

#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/history_field.h"
#include "ui/long_list_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <array>
#include <string_view>
#include <vector>

namespace admin {

namespace {

constexpr int kWidth = 9840;
constexpr int kHeight = 6915;
// Both panels lie on this spot, below the tab strip.
constexpr ui::DesignPlace kPanel{120, 480, 9600, 5760};

// Shares of the list's width.
constexpr std::array<ReportColumn, 9> kColumns = {{
    {"Num", 0.06},
    {"Score", 0.07},
    {"Ping", 0.06},
    {"Guid", 0.17},
    {"Player", 0.2},
    {"Last message", 0.13},
    {"Address", 0.15},
    {"Qport", 0.066},
    {"Rate", 0.064},
}};

// The action buttons stand in three rows: by client number, by name, then the IP ban and Kick
// All.
constexpr int kButtonLeft[] = {120, 2160, 4200};
constexpr int kButtonTop = 4260;
constexpr int kButtonStep = 480;
constexpr int kButtonWidth = 1935;
constexpr int kButtonHeight = 375;

constexpr ui::DesignPlace actionPlace(int index) {
    return {kButtonLeft[index % 3], kButtonTop + kButtonStep * (index / 3), kButtonWidth,
            kButtonHeight};
}

using K = ui::ControlKind;
using ui::BindTo;
using W = frmDialogKickCenter;

// As the window grows, the lists take the room; what stands under or beside them keeps its
// distance from the edge it stands at. The rows before the action buttons, which are made from
// the action rows (controlRows).
constexpr ui::ControlRow<W> kBeforeActions[] = {
    {BindTo<&W::ts1>, "ts1", K::TabBar, nullptr, nullptr,
     ui::DesignPlace{120, 120, kPanel.width, 360}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&W::frameKickBan>, "frameKickBan", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::frameUnban>, "frameUnban", K::Container, nullptr, nullptr, kPanel,
     ui::RowOptions{.follow = ui::GrowWidth | ui::GrowHeight}},

    {BindTo<&W::lv1>, "lv1", K::Report, "frameKickBan", nullptr,
     ui::DesignPlace{120, 120, 9360, 3480},
     ui::RowOptions{.accessibleName = "Players", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::cmdGetPlayerInfo>, "cmdGetPlayerInfo", K::Button, "frameKickBan", "Get Player Info",
     ui::DesignPlace{120, 3720, 1935, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::pbGetPlayerInfo>, "pbGetPlayerInfo", K::Progress, "frameKickBan", nullptr,
     ui::DesignPlace{120, 3720, 1935, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    // The caption has room for a longer word than the English one.
    {BindTo<&W::lblReason>, "lblReason", K::Label, "frameKickBan",
     "Reason:", ui::DesignPlace{2160, 3780, 735, 255}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::cbReason>, "cbReason", K::Combo, "frameKickBan", nullptr,
     ui::DesignPlace{3240, 3720, 4275, 315},
     ui::RowOptions{.label = "lblReason", .follow = ui::FollowBottom | ui::GrowWidth}},
    {BindTo<&W::ckNoReason>, "ckNoReason", K::Check, "frameKickBan", "No reason",
     ui::DesignPlace{7680, 3750, 1695, 255},
     ui::RowOptions{.follow = ui::FollowBottom | ui::FollowRight}},
};

// Each action's button by the action's id, its member and name from one identifier; in the order
// of KickActions(), which is the order the window shows and walks them in. The buttons' captions
// come from the actions.
struct ActionButton {
    KickActionId id;
    ui::NamedMember<W, QPushButton*> button;
};
constexpr ActionButton kActionButtons[] = {
    {KickActionId::ClientKick, REZUV_NAMED_MEMBER(W, cmdClientKick)},
    {KickActionId::ClientBan, REZUV_NAMED_MEMBER(W, cmdClientBan)},
    {KickActionId::ClientTempBan, REZUV_NAMED_MEMBER(W, cmdClientTempBan)},
    {KickActionId::NameKick, REZUV_NAMED_MEMBER(W, cmdNameKick)},
    {KickActionId::NameBan, REZUV_NAMED_MEMBER(W, cmdNameBan)},
    {KickActionId::NameTempBan, REZUV_NAMED_MEMBER(W, cmdNameTempBan)},
    {KickActionId::IPBan, REZUV_NAMED_MEMBER(W, cmdIPBan)},
};

// Every action once, at its own place, each bound to the member its action names.
constexpr bool eachActionBoundToItsButton() {
    if (std::size(kActionButtons) != KickActions().size())
        return false;
    for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
        const ActionButton& entry = kActionButtons[i];
        if (entry.id != KickActionId(i) ||
            std::string_view(KickActionOf(entry.id).button) != entry.button.name)
            return false;
    }
    return true;
}
static_assert(eachActionBoundToItsButton(),
              "each action's button is bound to the member of the name its action gives");

// What follows the action buttons: Kick All, in the place after theirs, and the rest.
constexpr ui::ControlRow<W> kAfterActions[] = {
    {BindTo<&W::cmdKickAll>, "cmdKickAll", K::Button, "frameKickBan", "Kick All",
     actionPlace(std::size(kActionButtons)), ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::frameKickBanTime>, "frameKickBanTime", K::Frame, "frameKickBan",
     "Temporary Ban Time", ui::DesignPlace{6360, 4200, 3120, 1395},
     ui::RowOptions{.follow = ui::FollowBottom | ui::FollowRight}},
    {BindTo<&W::lblKickBanTime>, "lblKickBanTime", K::Label, "frameKickBanTime",
     "Temporary Ban Time:", ui::DesignPlace{120, 360, 2880, 255}},
    {BindTo<&W::txtKickBanTime>, "txtKickBanTime", K::Edit, "frameKickBanTime", "300",
     ui::DesignPlace{120, 750, 1335, 315}, ui::RowOptions{.label = "lblKickBanTime"}},
    {BindTo<&W::cmdKickBanTime>, "cmdKickBanTime", K::Button, "frameKickBanTime", "Set",
     ui::DesignPlace{1560, 720, 1335, 375}},

    {BindTo<&W::Label1>, "Label1", K::Label, "frameUnban",
     "This list contains the people you banned when using this tool.",
     ui::DesignPlace{120, 120, 9360, 255}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&W::lstLocalBans>, "lstLocalBans", K::Own, "frameUnban", nullptr,
     ui::DesignPlace{120, 480, 4935, 5160},
     ui::RowOptions{.accessibleName = "Local bans", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::cmdLocalUnban>, "cmdLocalUnban", K::Button, "frameUnban", "Unban",
     ui::DesignPlace{5280, 480, 1935, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    // No label of its own: it is named by the button that takes it.
    {BindTo<&W::txtUnbanName>, "txtUnbanName", K::Edit, "frameUnban", nullptr,
     ui::DesignPlace{5280, 1200, 3015, 315},
     ui::RowOptions{.accessibleName = "Unban name", .follow = ui::FollowRight}},
    {BindTo<&W::cmdUnbanName>, "cmdUnbanName", K::Button, "frameUnban", "Unban name",
     ui::DesignPlace{5280, 1620, 1935, 375}, ui::RowOptions{.follow = ui::FollowRight}},

    {BindTo<&W::cmdClose>, "cmdClose", K::Button, nullptr, "Close",
     ui::DesignPlace{kWidth - 1575, kHeight - 495, 1455, 375},
     ui::RowOptions{.follow = ui::FollowBottom | ui::FollowRight}},
};

// The window's controls in the order they are made.
std::vector<ui::ControlRow<W>> controlRows() {
    std::vector<ui::ControlRow<W>> rows(std::begin(kBeforeActions), std::end(kBeforeActions));
    for (const ActionButton& entry : kActionButtons) {
        rows.push_back({entry.button, K::Button, "frameKickBan", KickActionOf(entry.id).caption,
                        actionPlace(int(entry.id)), ui::RowOptions{.follow = ui::FollowBottom}});
    }
    rows.insert(rows.end(), std::begin(kAfterActions), std::end(kAfterActions));
    return rows;
}

}  // namespace

frmDialogKickCenter::frmDialogKickCenter(platform::Services& services, ui::Forms& forms,
                                         AdminLink& link, base::ListFileSaves& banFile)
    : ToolWindow(kName, QStringLiteral("Kick Center"), kWidth, kHeight, CloseBox::Shown, services,
                 forms, ToolSize::Grows),
      tmrFormFunctions(*services.clock, kTimerIntervalMs),
      tmrLocalBans(*services.clock, kTimerIntervalMs),
      tmrGetPlayerInfo(*services.clock, kGetPlayerInfoMs),
      m_link(link),
      m_bans(banFile) {
    // Closed during an action, the window is hidden and the action finishes what it began: its
    // command goes and what the server took is recorded.
    setChainsAtUnload(ui::ChainsAtUnload::Finish);
    const std::vector<ui::ControlRow<W>> rows = controlRows();
    const QHash<QString, QWidget*> made = ui::MakeControls(
        *this, this, rows,
        [](const ui::ControlRow<W>&, QWidget* parent) { return new ui::LongListView(parent); });
    ui::PlaceControls<W>(made, rows);

    ts1->setExpanding(false);
    frameUnban->hide();
    ts1->addTab(QStringLiteral("Kick/Ban"));
    ts1->addTab(QStringLiteral("Unban"));
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index + 1); });

    connect(cmdGetPlayerInfo, &QPushButton::clicked, this,
            &frmDialogKickCenter::cmdGetPlayerInfo_Click);
    lstLocalBans->setModel(&m_banRows);
    pbGetPlayerInfo->setValue(0);
    pbGetPlayerInfo->hide();
    cbReason->setEditable(true);
    // The reason goes out as typed: no completion from the history, no entry added by Enter.
    cbReason->setCompleter(nullptr);
    cbReason->setInsertPolicy(QComboBox::NoInsert);
    for (const ActionButton& entry : kActionButtons) {
        connect(this->*entry.button.member, &QPushButton::clicked, this,
                [this, &action = KickActionOf(entry.id)] { RunKickAction(action); });
    }
    connect(cmdKickAll, &QPushButton::clicked, this, &frmDialogKickCenter::cmdKickAll_Click);
    connect(cmdKickBanTime, &QPushButton::clicked, this,
            &frmDialogKickCenter::cmdKickBanTime_Click);
    connect(cmdLocalUnban, &QPushButton::clicked, this, &frmDialogKickCenter::cmdLocalUnban_Click);
    connect(cmdUnbanName, &QPushButton::clicked, this, &frmDialogKickCenter::cmdUnbanName_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDialogKickCenter::cmdClose_Click);

    tmrFormFunctions.setOnTick([this] { tmrFormFunctions_Timer(); });
    tmrLocalBans.setOnTick([this] { tmrLocalBans_Timer(); });
    tmrGetPlayerInfo.setOnTick([this] { tmrGetPlayerInfo_Timer(); });
}

frmDialogKickCenter::~frmDialogKickCenter() {
    if (m_banSlice)
        services().clock->cancel(m_banSlice);
}

void frmDialogKickCenter::Form_Load() {
    ui::ApplyLanguage(*this);

    SetUpReportView(lv1, kColumns, lv1->width());

    ui::LoadComboFromFile(services().folder.path(QStringLiteral("Logs/KickCenter/Reason.log")),
                          cbReason);
    // Filling the list chose its first reason; the box starts empty, as the admin types it.
    cbReason->setCurrentIndex(-1);
    cbReason->clearEditText();

    // A long-running server's list is long: it is read and shown a slice at a time.
    m_banRows.startLoad();
    showMoreBans();

    tmrFormFunctions.setEnabled(true);
    tmrLocalBans.setEnabled(true);
}

void frmDialogKickCenter::ts1_Click(int tabIndex) {
    if (tabIndex != 1 && tabIndex != 2)
        return;
    frameKickBan->setVisible(tabIndex == 1);
    frameUnban->setVisible(tabIndex == 2);
}

void frmDialogKickCenter::tmrFormFunctions_Timer() {
    cbReason->setEnabled(!ckNoReason->isChecked());
}

void frmDialogKickCenter::tmrLocalBans_Timer() {
    const bool connected = m_link.gameTag() != QLatin1String("noco");
    cmdLocalUnban->setEnabled(connected);
    lstLocalBans->setEnabled(connected);
}

void frmDialogKickCenter::showMoreBans() {
    if (!m_banRows.showMore(kBanBytesPerSlice, kBanRowsPerSlice) || m_banSlice)
        return;
    // The rest in the next turn of the loop: clicks and replies go first.
    m_banSlice = services().clock->schedule(kBanSliceGapMs, [this] {
        m_banSlice = 0;
        showMoreBans();
    });
}

void frmDialogKickCenter::cmdClose_Click() {
    forms().unload(formName());
}

void frmDialogKickCenter::closeRequested() {
    forms().unload(formName());
}

}  // namespace admin
