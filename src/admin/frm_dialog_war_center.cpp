/*
 * Builds a window of two match pages and, for each, sends a run of server commands, one step at a
 * time on the page's own timer. The constexpr tables describe the controls and tie them to the
 * fields a run reads; setUpPage resolves them into Page records, and the later methods work on a
 * Page rather than on one match's controls. A Set click goes through setClicked, which checks the
 * values and starts the timer; each tick enters runStep, which posts a command through m_sender,
 * and the callback ends the run after the last one. The two runs share m_sender and the transport,
 * so a page waits while its previous command is pending.
 */
#include "frm_dialog_war_center.h"

#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/control_rows.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <span>

namespace admin {

// A field of a page that a run reads: a check box (its value "1" or "0") or a text box.
struct WarFieldControl {
    WarField field;
    // The control's name as its row in kControls gives it; setUpPage finds the widget by this
    // text, so the two spellings must agree.
    const char* control;
};

// A page's tab and the controls its run works with.
struct WarPageDesign {
    WarMatch match;
    const char* tab;
    // Pointers to members rather than to widgets: the table can then be constexpr, before a window
    // exists, and setUpPage applies them to its own window with this->*.
    QWidget* frmDialogWarCenter::*frame;
    QComboBox* frmDialogWarCenter::*map;
    QPushButton* frmDialogWarCenter::*set;
    QProgressBar* frmDialogWarCenter::*bar;
    // The timer is an object inside the window, not a pointer like the controls, so setUpPage has
    // to take its address.
    platform::Timer frmDialogWarCenter::*timer;
    // Only a view: the array behind it must live as long as the table, as the namespace-level
    // field tables do.
    std::span<const WarFieldControl> fields;
};

namespace {

using F = WarField;
using K = ui::ControlKind;
using ui::BindTo;
using W = frmDialogWarCenter;

// In the same design units as the places below. A page starts at 120 and is 7935 wide, so it ends
// at 8055 and leaves 120 of these 8175 free at the right.
constexpr int kWidth = 8175;
constexpr int kHeight = 5160;
// Both pages lie on this spot, below the tab strip.
constexpr ui::DesignPlace kPage{120, 480, 7935, 4005};

// The check boxes stand in one column down the page's left, the limits in the Parameters frame,
// the fixed steps in a column at its right.
constexpr int kCheckStep = 300;
// A limit box is 315 high, so this step leaves 15 between two boxes.
constexpr int kLimitStep = 330;
// The labels are 255 high, which leaves 30 between two of them.
constexpr int kFixedStep = 285;

// Each binds its member through the row that checks it against the row's kind.
template <auto Member>
constexpr ui::ControlRow<W> check(ui::MemberBinding<Member> bind, const char* name,
                                  const char* page, const char* caption, int row) {
    // Row 7, the lowest in use, starts at 600 + 7 * 300 = 2700 and ends at 2955, clear of the
    // progress bar at 3600.
    const ui::DesignPlace place{120, 600 + row * kCheckStep, 2640, 255};
    return {bind, name, K::Check, page, caption, place};
}

// The frame grows with its number of limits, which must match the rows placed in it. Five limits
// give 315 + 5 * 330 = 1965, so the frame ends at 2985, above the Set button at 3090; the fifth
// box ends at 270 + 4 * 330 + 315 = 1905, inside the frame.
constexpr ui::DesignPlace parametersPlace(int limits) {
    return {2880, 1020, 2595, 315 + limits * kLimitStep};
}

// A limit's label and its box, the box starting with the design's value.
constexpr ui::ControlRow<W> limitLabel(const char* name, const char* frame, const char* caption,
                                       int row) {
    // The caption ends where its box begins.
    const ui::DesignPlace place{120, 315 + row * kLimitStep, 1320, 255};
    // No member is bound: the label is never changed after it is made, and its box refers to it by
    // name.
    return {nullptr, name, K::Label, frame, caption, place};
}

// The box is named by its label.
template <auto Member>
constexpr ui::ControlRow<W> limitBox(ui::MemberBinding<Member> bind, const char* name,
                                     const char* label, const char* frame, const char* value,
                                     int row) {
    // The left edge, 1440, is where the label ends (120 + 1320). The box is 60 higher than the
    // label and starts 45 above it, so the two stand roughly level.
    const ui::DesignPlace place{1440, 270 + row * kLimitStep, 1035, 315};
    return {bind, name, K::Edit, frame, value, place, ui::RowOptions{.label = label}};
}

// The steps every run takes whatever the page says, shown on both pages.
constexpr const char* kFixedSteps[] = {
    "Min. Ping: 0", "Max. Ping: 0",         "Pure: Yes",      "Cheats OFF",
    "Logfile ON",   "Auto-Teambalance OFF", "Allow vote OFF",
};

// The row both places the label and picks its text, so it must lie in 0 to 6. In the constexpr
// table a row past the end of kFixedSteps does not compile.
constexpr ui::ControlRow<W> fixedStep(const char* name, const char* page, int row) {
    const ui::DesignPlace place{5640, 630 + row * kFixedStep, 2175, 255};
    return {nullptr, name, K::Label, page, kFixedSteps[row], place};
}

// Each row that names a parent stands below that parent's row. The names also serve as keys:
// setUpPage looks the fields' controls up by them, so renaming a control here means renaming it in
// the field tables too.
constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::ts1>, "ts1", K::TabBar, nullptr, nullptr,
     ui::DesignPlace{120, 120, kPage.width, 360}},

    {BindTo<&W::frameSD>, "frameSD", K::Container, nullptr, nullptr, kPage},
    {nullptr, "lblSDMap", K::Label, "frameSD", "1st map:", ui::DesignPlace{120, 150, 855, 255}},
    {BindTo<&W::cbMap1>, "cbMap1", K::Combo, "frameSD", nullptr,
     ui::DesignPlace{1020, 105, 2535, 315}, ui::RowOptions{.label = "lblSDMap"}},
    {BindTo<&W::cmdGetMapsSD>, "cmdGetMapsSD", K::Button, "frameSD", "Get maps!",
     ui::DesignPlace{3660, 90, 1335, 345}},
    check(BindTo<&W::ckSDKillcam>, "ckSDKillcam", "frameSD", "Killcam", 0),
    check(BindTo<&W::ckSDFreelook>, "ckSDFreelook", "frameSD", "Freelook", 1),
    check(BindTo<&W::ckSDEnemySpectate>, "ckSDEnemySpectate", "frameSD", "Enemy Spectate", 2),
    check(BindTo<&W::ckSDFriendlyFire>, "ckSDFriendlyFire", "frameSD", "Friendlyfire", 3),
    check(BindTo<&W::ckSDDrawFriend>, "ckSDDrawFriend", "frameSD", "Draw Friend (Team icons)", 4),
    check(BindTo<&W::ckSDFG42>, "ckSDFG42", "frameSD", "FG42", 5),
    check(BindTo<&W::ckSDPF>, "ckSDPF", "frameSD", "Panzerfaust", 6),
    {nullptr, "lblSDPassword", K::Label, "frameSD",
     "Password:", ui::DesignPlace{2880, 630, 975, 255}},
    {BindTo<&W::txtSDPassword>, "txtSDPassword", K::Edit, "frameSD", nullptr,
     ui::DesignPlace{3900, 585, 1575, 315}, ui::RowOptions{.label = "lblSDPassword"}},
    {BindTo<&W::frameSDParameters>, "frameSDParameters", K::Frame, "frameSD", "Parameters",
     parametersPlace(5)},
    limitLabel("lblSDScoreLimit", "frameSDParameters", "Score limit:", 0),
    limitBox(BindTo<&W::txtSDScoreLimit>, "txtSDScoreLimit", "lblSDScoreLimit", "frameSDParameters",
             "10", 0),
    limitLabel("lblSDTimeLimit", "frameSDParameters", "Time limit:", 1),
    limitBox(BindTo<&W::txtSDTimeLimit>, "txtSDTimeLimit", "lblSDTimeLimit", "frameSDParameters",
             "0", 1),
    limitLabel("lblSDRoundLimit", "frameSDParameters", "Round limit:", 2),
    limitBox(BindTo<&W::txtSDRoundLimit>, "txtSDRoundLimit", "lblSDRoundLimit", "frameSDParameters",
             "10", 2),
    limitLabel("lblSDRoundLength", "frameSDParameters", "Round length:", 3),
    limitBox(BindTo<&W::txtSDRoundLength>, "txtSDRoundLength", "lblSDRoundLength",
             "frameSDParameters", "4", 3),
    limitLabel("lblSDGracePeriod", "frameSDParameters", "Grace period:", 4),
    limitBox(BindTo<&W::txtSDGracePeriod>, "txtSDGracePeriod", "lblSDGracePeriod",
             "frameSDParameters", "15", 4),
    fixedStep("lblSDMinPing", "frameSD", 0),
    fixedStep("lblSDMaxPing", "frameSD", 1),
    fixedStep("lblSDPure", "frameSD", 2),
    fixedStep("lblSDCheats", "frameSD", 3),
    fixedStep("lblSDLogfile", "frameSD", 4),
    fixedStep("lblSDTeambalance", "frameSD", 5),
    fixedStep("lblSDAllowVote", "frameSD", 6),
    {BindTo<&W::cmdSetSD>, "cmdSetSD", K::Button, "frameSD", "Set SD War Config",
     ui::DesignPlace{2880, 3090, 2595, 375}},
    {BindTo<&W::pb1>, "pb1", K::Progress, "frameSD", nullptr,
     ui::DesignPlace{120, 3600, 7695, 255}},

    {BindTo<&W::frameTDM>, "frameTDM", K::Container, nullptr, nullptr, kPage},
    {nullptr, "lblTDMMap", K::Label, "frameTDM", "1st map:", ui::DesignPlace{120, 150, 855, 255}},
    {BindTo<&W::cbMap2>, "cbMap2", K::Combo, "frameTDM", nullptr,
     ui::DesignPlace{1020, 105, 2535, 315}, ui::RowOptions{.label = "lblTDMMap"}},
    {BindTo<&W::cmdGetMapsTDM>, "cmdGetMapsTDM", K::Button, "frameTDM", "Get maps!",
     ui::DesignPlace{3660, 90, 1335, 345}},
    check(BindTo<&W::ckTDMKillcam>, "ckTDMKillcam", "frameTDM", "Killcam", 0),
    check(BindTo<&W::ckTDMFreelook>, "ckTDMFreelook", "frameTDM", "Freelook", 1),
    check(BindTo<&W::ckTDMEnemySpectate>, "ckTDMEnemySpectate", "frameTDM", "Enemy Spectate", 2),
    check(BindTo<&W::ckTDMFriendlyFire>, "ckTDMFriendlyFire", "frameTDM", "Friendlyfire", 3),
    check(BindTo<&W::ckTDMDrawFriend>, "ckTDMDrawFriend", "frameTDM", "Draw Friend (Team icons)",
          4),
    check(BindTo<&W::ckTDMForceRespawn>, "ckTDMForceRespawn", "frameTDM", "Force Respawn", 5),
    check(BindTo<&W::ckTDMFG42>, "ckTDMFG42", "frameTDM", "FG42", 6),
    check(BindTo<&W::ckTDMPF>, "ckTDMPF", "frameTDM", "Panzerfaust", 7),
    {nullptr, "lblTDMPassword", K::Label, "frameTDM",
     "Password:", ui::DesignPlace{2880, 630, 975, 255}},
    {BindTo<&W::txtTDMPassword>, "txtTDMPassword", K::Edit, "frameTDM", nullptr,
     ui::DesignPlace{3900, 585, 1575, 315}, ui::RowOptions{.label = "lblTDMPassword"}},
    {BindTo<&W::frameTDMParameters>, "frameTDMParameters", K::Frame, "frameTDM", "Parameters",
     parametersPlace(2)},
    limitLabel("lblTDMScoreLimit", "frameTDMParameters", "Score limit:", 0),
    limitBox(BindTo<&W::txtTDMScoreLimit>, "txtTDMScoreLimit", "lblTDMScoreLimit",
             "frameTDMParameters", "0", 0),
    limitLabel("lblTDMTimeLimit", "frameTDMParameters", "Time limit:", 1),
    limitBox(BindTo<&W::txtTDMTimeLimit>, "txtTDMTimeLimit", "lblTDMTimeLimit",
             "frameTDMParameters", "15", 1),
    fixedStep("lblTDMMinPing", "frameTDM", 0),
    fixedStep("lblTDMMaxPing", "frameTDM", 1),
    fixedStep("lblTDMPure", "frameTDM", 2),
    fixedStep("lblTDMCheats", "frameTDM", 3),
    fixedStep("lblTDMLogfile", "frameTDM", 4),
    fixedStep("lblTDMTeambalance", "frameTDM", 5),
    fixedStep("lblTDMAllowVote", "frameTDM", 6),
    {BindTo<&W::cmdSetTDM>, "cmdSetTDM", K::Button, "frameTDM", "Set TDM War Config",
     ui::DesignPlace{2880, 3090, 2595, 375}},
    {BindTo<&W::pbTDM>, "pbTDM", K::Progress, "frameTDM", nullptr,
     ui::DesignPlace{120, 3600, 7695, 255}},

    {BindTo<&W::cmdCancel>, "cmdCancel", K::Button, nullptr, "Close",
     ui::DesignPlace{kWidth - 1575, kHeight - 540, 1455, 375}},
};

// Checked when the window loads; every other box starts unchecked.
constexpr QCheckBox* W::*kCheckedAtLoad[] = {&W::ckSDFriendlyFire, &W::ckTDMFriendlyFire};

// The map has no entry, as value() reads it from the page's combo box. ForceRespawn has none
// either, because this page lacks that box; value() would return an empty text for it.
constexpr WarFieldControl kSDFields[] = {
    {F::Killcam, "ckSDKillcam"},
    {F::Freelook, "ckSDFreelook"},
    {F::EnemySpectate, "ckSDEnemySpectate"},
    {F::FriendlyFire, "ckSDFriendlyFire"},
    {F::DrawFriend, "ckSDDrawFriend"},
    {F::FG42, "ckSDFG42"},
    {F::Panzerfaust, "ckSDPF"},
    {F::Password, "txtSDPassword"},
    {F::ScoreLimit, "txtSDScoreLimit"},
    {F::TimeLimit, "txtSDTimeLimit"},
    {F::RoundLimit, "txtSDRoundLimit"},
    {F::RoundLength, "txtSDRoundLength"},
    {F::GracePeriod, "txtSDGracePeriod"},
};

// The round limit, round length and grace period are absent because this page has no boxes for
// them; value() returns an empty text for such a field.
constexpr WarFieldControl kTDMFields[] = {
    {F::Killcam, "ckTDMKillcam"},
    {F::Freelook, "ckTDMFreelook"},
    {F::EnemySpectate, "ckTDMEnemySpectate"},
    {F::FriendlyFire, "ckTDMFriendlyFire"},
    {F::DrawFriend, "ckTDMDrawFriend"},
    {F::ForceRespawn, "ckTDMForceRespawn"},
    {F::FG42, "ckTDMFG42"},
    {F::Panzerfaust, "ckTDMPF"},
    {F::Password, "txtTDMPassword"},
    {F::ScoreLimit, "txtTDMScoreLimit"},
    {F::TimeLimit, "txtTDMTimeLimit"},
};

// In tab order.
constexpr WarPageDesign kPages[] = {
    {WarMatch::SearchAndDestroy, "Search and Destroy [All SD]", &W::frameSD, &W::cbMap1,
     &W::cmdSetSD, &W::pb1, &W::tmrSetSD, kSDFields},
    {WarMatch::TeamDeathmatch, "Team Deathmatch [All TDM and DM 1on1]", &W::frameTDM, &W::cbMap2,
     &W::cmdSetTDM, &W::pbTDM, &W::tmrSetTDM, kTDMFields},
};

}  // namespace

// Both timers are made with the same interval but are separate objects, which lets one page's run
// go on while the other is idle or running.
frmDialogWarCenter::frmDialogWarCenter(platform::Services& services, ui::Forms& forms,
                                       AdminLink& link)
    : ToolWindow(kName, QStringLiteral("War Configuration"), kWidth, kHeight, CloseBox::None,
                 services, forms),
      tmrSetSD(*services.clock, kStepMs),
      tmrSetTDM(*services.clock, kStepMs),
      m_link(link) {
    // Has to come first: it fills the bound members, and the lines below use ts1, the check boxes
    // and the frames through them.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    ui::PlaceControls<W>(made, kControls);
    for (QCheckBox* W::*box : kCheckedAtLoad)
        (this->*box)->setChecked(true);
    ts1->setExpanding(false);
    // m_pages and kPages are walked by the same index, so the order of kPages decides which record
    // page() and step() find: 0 for Search and Destroy, 1 for the other.
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        setUpPage(m_pages[i], kPages[i], made);
    // The first tab added becomes the current one, so the first page stays visible and only the
    // second is hidden.
    frameTDM->hide();

    // Connected after the tabs are added, since adding the first one already changes the current
    // tab. Qt counts tabs from 0 and ts1_Click from 1; Qt's -1 for no tab becomes 0, which
    // ts1_Click ignores.
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index + 1); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmDialogWarCenter::cmdCancel_Click);
    connect(cmdGetMapsSD, &QPushButton::clicked, this, &frmDialogWarCenter::cmdGetMapsSD_Click);
    connect(cmdGetMapsTDM, &QPushButton::clicked, this, &frmDialogWarCenter::cmdGetMapsTDM_Click);
    connect(cmdSetSD, &QPushButton::clicked, this, &frmDialogWarCenter::cmdSetSD_Click);
    connect(cmdSetTDM, &QPushButton::clicked, this, &frmDialogWarCenter::cmdSetTDM_Click);
    tmrSetSD.setOnTick([this] { tmrSetSD_Timer(); });
    tmrSetTDM.setOnTick([this] { tmrSetTDM_Timer(); });
}

frmDialogWarCenter::~frmDialogWarCenter() = default;

// Turns one table entry into pointers into this window. It must run after the controls are made,
// and once per page, as each call adds a tab.
void frmDialogWarCenter::setUpPage(Page& page, const WarPageDesign& design,
                                   const QHash<QString, QWidget*>& made) {
    ts1->addTab(QLatin1String(design.tab));
    page.match = design.match;
    page.frame = this->*design.frame;
    page.map = this->*design.map;
    page.set = this->*design.set;
    page.bar = this->*design.bar;
    page.timer = &(this->*design.timer);
    for (const WarFieldControl& field : design.fields) {
        // The lookup gives null for a name that is not in kControls; value() would then treat the
        // field as one the page does not have.
        QWidget* control = made.value(QLatin1String(field.control));
        // The widget's real type sorts the field into checks or texts. Whatever is not a check box
        // is cast to a line edit unchecked, so a field table may name only these two kinds.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            page.checks.insert(field.field, box);
        else
            page.texts.insert(field.field, static_cast<QLineEdit*>(control));
    }
    // The range is the number of steps, so the step number can be set as the bar's value: 0 is
    // idle and the last step fills it.
    page.bar->setRange(0, int(WarSequenceOf(design.match).steps.size()));
    page.bar->setValue(0);
    page.bar->setTextVisible(false);
}

void frmDialogWarCenter::Form_Load() {
    for (Page& each : m_pages)
        addMaps(each);
    // Nothing picked yet.
    cbMap1->setCurrentIndex(-1);
    cbMap2->setCurrentIndex(-1);
}

// Any match other than Search and Destroy gives the second record, so a third match would need a
// change here and in step().
frmDialogWarCenter::Page& frmDialogWarCenter::page(WarMatch match) {
    return m_pages[match == WarMatch::SearchAndDestroy ? 0 : 1];
}

int frmDialogWarCenter::step(WarMatch match) const {
    return m_pages[match == WarMatch::SearchAndDestroy ? 0 : 1].step;
}

void frmDialogWarCenter::ts1_Click(int tabIndex) {
    // Without this, another number would hide both pages.
    if (tabIndex != 1 && tabIndex != 2)
        return;
    frameSD->setVisible(tabIndex == 1);
    frameTDM->setVisible(tabIndex == 2);
}

// Adds the names at the end, so the index saved before still means the same entry afterwards.
void frmDialogWarCenter::addMaps(Page& page) {
    const int picked = page.map->currentIndex();
    for (const char* map : WarCenterMaps())
        page.map->addItem(QLatin1String(map));
    // A combo box selects its first item when it is filled from empty. Putting back the saved
    // index, -1 in that case, keeps a map from being chosen without the user.
    page.map->setCurrentIndex(picked);
}

void frmDialogWarCenter::cmdGetMapsSD_Click() {
    addMaps(page(WarMatch::SearchAndDestroy));
}

void frmDialogWarCenter::cmdGetMapsTDM_Click() {
    addMaps(page(WarMatch::TeamDeathmatch));
}

// The single place where a field becomes text, used both for the checks at Set and for the
// commands. It reads the controls at the moment of the call and keeps no copy.
QString frmDialogWarCenter::value(const Page& page, WarField field) const {
    // With no map picked the result is an empty text.
    if (field == WarField::Map)
        return page.map->currentIndex() >= 0 ? page.map->currentText() : QString();
    // The hash gives null for a field not stored as a check box, and the search moves on to the
    // text boxes.
    if (const QCheckBox* box = page.checks.value(field))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const QLineEdit* box = page.texts.value(field))
        return box->text();
    return QString();
}

// Runs three checks before the timer starts: a required field left empty, a value that would break
// a command, and commands that do not fit. Each one that fails returns with no command sent and
// Set still enabled.
void frmDialogWarCenter::setClicked(Page& page) {
    const WarSequence& sequence = WarSequenceOf(page.match);
    // Holds the page by reference, so each call reads the field afresh. It must not outlive this
    // call.
    const WarValues values = [this, &page](WarField field) { return value(page, field); };
    if (const WarCheck* empty = FirstEmptyField(sequence, values)) {
        page.step = 0;
        page.bar->setValue(0);
        services().dialogs->messageBox(QLatin1String(empty->message), m_link.appName(),
                                       platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    if (const WarField field = FirstFieldBreakingCommand(sequence, values);
        field != WarField::None) {
        page.step = 0;
        page.bar->setValue(0);
        base::ShowRefused(services(), base::Refusal::NotSent, texts::kWarValueBreaksCommand,
                          values(field));
        return;
    }
    // Asked once, with the fields as they stand at Set.
    QStringList commands;
    // Steps count from 1, as in runStep. These commands serve only the check below; runStep builds
    // each one again from the fields at its tick.
    for (int step = 1; step <= int(sequence.steps.size()); ++step)
        commands.append(WarStepCommand(sequence, step, m_link.gameTag(), values,
                                       m_link.appShortName(), m_link.appVersion()));
    // The question may let events run, and the window can be closed meanwhile. The guard is tested
    // after the answer and before the page is used again.
    const Loaded self = loadedGuard();
    if (!base::ConfirmCommandsFit(m_link.transport(), services(), commands) || !self)
        return;
    // Nothing is sent here: step 1 goes with the first tick.
    page.timer->setEnabled(true);
    // Stays disabled until finishRun, so a click cannot start a second run on the same page.
    page.set->setEnabled(false);
}

void frmDialogWarCenter::cmdSetSD_Click() {
    setClicked(page(WarMatch::SearchAndDestroy));
}

void frmDialogWarCenter::cmdSetTDM_Click() {
    setClicked(page(WarMatch::TeamDeathmatch));
}

// Puts the page back to idle, after the last command as well as when a run stops early. It leaves
// pending alone, which is already false wherever this is called.
void frmDialogWarCenter::finishRun(Page& page) {
    page.timer->setEnabled(false);
    page.step = 0;
    page.bar->setValue(0);
    page.set->setEnabled(true);
    page.unanswered.reset();
}

// Does one step per call. On entry page.step is the number of the step done last, so it must be
// below the number of steps; the run ends at the last step to keep it so.
void frmDialogWarCenter::runStep(Page& page) {
    // Its last command still waits for its turn (the other page's run sends too): this step
    // comes at a later tick, so a run never gets ahead of what the server has received.
    if (page.pending)
        return;
    const WarSequence& sequence = WarSequenceOf(page.match);
    // Counted from 1 while the list counts from 0: the first tick makes step 1 and reads steps[0].
    const int step = ++page.step;
    page.bar->setValue(step);
    const WarStep& row = sequence.steps[step - 1];
    const bool last = step >= int(sequence.steps.size());
    // Each field is read at its step, so it may have changed since Set.
    const QString typed = value(page, row.field);
    // setClicked made a similar check, but the text may have been edited since. Only typed fields
    // need it; the other values come from the check boxes and the map list.
    if (IsTypedField(row.field) && !FitsInCommand(typed)) {
        // Stops the timer before the box opens, so no tick can continue the run behind it. The box
        // still names the right step, because step is a local copy and only page.step goes back to
        // 0.
        finishRun(page);
        base::ShowRefused(services(), base::Refusal::NotSent, texts::kWarStoppedAtStep,
                          QString::number(step), typed);
        return;
    }
    const QString command = WarStepCommand(
        sequence, step, m_link.gameTag(),
        [this, &page](WarField field) { return value(page, field); }, m_link.appShortName(),
        m_link.appVersion());

    base::RconTransport& transport = m_link.transport();
    // Every later step would meet the same closed channel: the run ends here, with one box. The
    // timer stops first, for its ticks go on while the box is open.
    if (!transport.connected()) {
        finishRun(page);
        // Called although the channel is closed, so that the transport reports it. The page is not
        // used afterwards, as events may have run meanwhile.
        transport.SendCommand(command);
        return;
    }
    // No step follows, so no further tick is wanted. Set stays disabled until the callback below
    // reports this command's turn.
    if (last)
        page.timer->setEnabled(false);
    // Set before the post, so that the callback's false is not overwritten however soon it comes.
    page.pending = true;
    // One tally serves all the commands of a run; step 1 takes a new one, so a run does not carry
    // on the tally of the run before.
    if (step == 1 || !page.unanswered)
        page.unanswered = transport.runTally();
    // The callback holds the page by reference. That works because the pages lie in a fixed array
    // inside the window, and unloadWindow drops queued commands before the window goes. Ending the
    // run here rather than right after the post keeps Set disabled until the last command has had
    // its turn.
    m_sender.post(transport, command, page.unanswered, [this, &page, last] {
        page.pending = false;
        if (last)
            finishRun(page);
        else
            page.timer->setEnabled(true);
    });
}

void frmDialogWarCenter::tmrSetSD_Timer() {
    runStep(page(WarMatch::SearchAndDestroy));
}

void frmDialogWarCenter::tmrSetTDM_Timer() {
    runStep(page(WarMatch::TeamDeathmatch));
}

void frmDialogWarCenter::cmdCancel_Click() {
    unloadWindow();
}

void frmDialogWarCenter::unloadWindow() {
    // Both runs end here: neither a further step nor a queued command goes.
    tmrSetSD.setEnabled(false);
    tmrSetTDM.setEnabled(false);
    // Gives up each page's hold on its tally, so that the window no longer keeps it alive.
    for (Page& each : m_pages)
        each.unanswered.reset();
    // Must come before the unload, since the queued callbacks refer to this window and its pages.
    m_sender.dropQueued();
    // Comes last: no member is used once the window has been unloaded.
    forms().unload(formName());
}

}  // namespace admin
