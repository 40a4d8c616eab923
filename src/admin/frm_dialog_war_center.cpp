#include "frm_dialog_war_center.h"

#include "admin/design.h"
#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <span>

namespace admin {

// A field of a page: its control, caption and value when the window loads (a text box's text, or
// "1" for a box checked).
struct WarFieldDesign {
    WarField field;
    const char* control;
    const char* caption;
    const char* initial;
};

struct WarPageDesign {
    WarMatch match;
    const char* frame;
    const char* tab;
    const char* prefix;  // of the names of the page's labels
    const char* mapCombo;
    const char* getMaps;
    const char* set;
    const char* setCaption;
    const char* bar;
    const char* parameters;
    std::span<const WarFieldDesign> checks;
    WarFieldDesign password;
    std::span<const WarFieldDesign> limits;
};

namespace {

using F = WarField;

constexpr int kWidth = 8175;
constexpr int kHeight = 5160;
constexpr QRect kPage{120, 480, 7935, 4005};

const WarFieldDesign kSDChecks[] = {
    {F::Killcam, "ckSDKillcam", "Killcam", ""},
    {F::Freelook, "ckSDFreelook", "Freelook", ""},
    {F::EnemySpectate, "ckSDEnemySpectate", "Enemy Spectate", ""},
    {F::FriendlyFire, "ckSDFriendlyFire", "Friendlyfire", "1"},
    {F::DrawFriend, "ckSDDrawFriend", "Draw Friend (Team icons)", ""},
    {F::FG42, "ckSDFG42", "FG42", ""},
    {F::Panzerfaust, "ckSDPF", "Panzerfaust", ""},
};

const WarFieldDesign kSDLimits[] = {
    {F::ScoreLimit, "txtSDScoreLimit", "Score limit:", "10"},
    {F::TimeLimit, "txtSDTimeLimit", "Time limit:", "0"},
    {F::RoundLimit, "txtSDRoundLimit", "Round limit:", "10"},
    {F::RoundLength, "txtSDRoundLength", "Round length:", "4"},
    {F::GracePeriod, "txtSDGracePeriod", "Grace period:", "15"},
};

const WarFieldDesign kTDMChecks[] = {
    {F::Killcam, "ckTDMKillcam", "Killcam", ""},
    {F::Freelook, "ckTDMFreelook", "Freelook", ""},
    {F::EnemySpectate, "ckTDMEnemySpectate", "Enemy Spectate", ""},
    {F::FriendlyFire, "ckTDMFriendlyFire", "Friendlyfire", "1"},
    {F::DrawFriend, "ckTDMDrawFriend", "Draw Friend (Team icons)", ""},
    {F::ForceRespawn, "ckTDMForceRespawn", "Force Respawn", ""},
    {F::FG42, "ckTDMFG42", "FG42", ""},
    {F::Panzerfaust, "ckTDMPF", "Panzerfaust", ""},
};

const WarFieldDesign kTDMLimits[] = {
    {F::ScoreLimit, "txtTDMScoreLimit", "Score limit:", "0"},
    {F::TimeLimit, "txtTDMTimeLimit", "Time limit:", "15"},
};

const WarPageDesign kPages[] = {
    {WarMatch::SearchAndDestroy,
     "frameSD",
     "Search and Destroy [All SD]",
     "SD",
     "cbMap1",
     "cmdGetMapsSD",
     "cmdSetSD",
     "Set SD War Config",
     "pb1",
     "frameSDParameters",
     kSDChecks,
     {F::Password, "txtSDPassword", "Password:", ""},
     kSDLimits},
    {WarMatch::TeamDeathmatch,
     "frameTDM",
     "Team Deathmatch [All TDM and DM 1on1]",
     "TDM",
     "cbMap2",
     "cmdGetMapsTDM",
     "cmdSetTDM",
     "Set TDM War Config",
     "pbTDM",
     "frameTDMParameters",
     kTDMChecks,
     {F::Password, "txtTDMPassword", "Password:", ""},
     kTDMLimits},
};

// The steps every run takes whatever the page says, named beside the fields.
struct FixedLabel {
    const char* name;
    const char* caption;
};

constexpr FixedLabel kFixedLabels[] = {
    {"MinPing", "Min. Ping: 0"},     {"MaxPing", "Max. Ping: 0"},
    {"Pure", "Pure: Yes"},           {"Cheats", "Cheats OFF"},
    {"Logfile", "Logfile ON"},       {"Teambalance", "Auto-Teambalance OFF"},
    {"AllowVote", "Allow vote OFF"},
};

constexpr int kRowStep = 300;
constexpr int kLimitStep = 330;

QByteArray labelName(const char* prefix, const char* what) {
    return QByteArray("lbl") + prefix + what;
}

}  // namespace

frmDialogWarCenter::frmDialogWarCenter(platform::Services& services, ui::Forms& forms,
                                       AdminLink& link)
    : ToolWindow(kName, QStringLiteral("War Configuration"), kWidth, kHeight, CloseBox::None,
                 services, forms),
      tmrSetSD(*services.clock, kStepMs),
      tmrSetTDM(*services.clock, kStepMs),
      m_link(link) {
    ts1 = named<QTabBar>("ts1", this, {120, 120, kPage.width(), 360});
    ts1->setExpanding(false);
    m_pages[0].match = WarMatch::SearchAndDestroy;
    m_pages[0].timer = &tmrSetSD;
    m_pages[1].match = WarMatch::TeamDeathmatch;
    m_pages[1].timer = &tmrSetTDM;
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        buildPage(m_pages[i], kPages[i]);
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index + 1); });

    cmdCancel = named<QPushButton>("cmdCancel", this, {kWidth - 1575, kHeight - 540, 1455, 375},
                                   QStringLiteral("Close"));
    connect(cmdCancel, &QPushButton::clicked, this, &frmDialogWarCenter::cmdCancel_Click);

    frameSD = m_pages[0].frame;
    frameTDM = m_pages[1].frame;
    frameTDM->hide();
    const auto find = [this]<typename T>(T*& member, const char* name) {
        member = findChild<T*>(QLatin1String(name));
    };
    find(cbMap1, "cbMap1");
    find(cmdGetMapsSD, "cmdGetMapsSD");
    find(ckSDKillcam, "ckSDKillcam");
    find(ckSDFreelook, "ckSDFreelook");
    find(ckSDEnemySpectate, "ckSDEnemySpectate");
    find(ckSDFriendlyFire, "ckSDFriendlyFire");
    find(ckSDDrawFriend, "ckSDDrawFriend");
    find(ckSDFG42, "ckSDFG42");
    find(ckSDPF, "ckSDPF");
    find(txtSDPassword, "txtSDPassword");
    find(frameSDParameters, "frameSDParameters");
    find(txtSDScoreLimit, "txtSDScoreLimit");
    find(txtSDTimeLimit, "txtSDTimeLimit");
    find(txtSDRoundLimit, "txtSDRoundLimit");
    find(txtSDRoundLength, "txtSDRoundLength");
    find(txtSDGracePeriod, "txtSDGracePeriod");
    find(cmdSetSD, "cmdSetSD");
    find(pb1, "pb1");
    find(cbMap2, "cbMap2");
    find(cmdGetMapsTDM, "cmdGetMapsTDM");
    find(ckTDMKillcam, "ckTDMKillcam");
    find(ckTDMFreelook, "ckTDMFreelook");
    find(ckTDMEnemySpectate, "ckTDMEnemySpectate");
    find(ckTDMFriendlyFire, "ckTDMFriendlyFire");
    find(ckTDMDrawFriend, "ckTDMDrawFriend");
    find(ckTDMForceRespawn, "ckTDMForceRespawn");
    find(ckTDMFG42, "ckTDMFG42");
    find(ckTDMPF, "ckTDMPF");
    find(txtTDMPassword, "txtTDMPassword");
    find(frameTDMParameters, "frameTDMParameters");
    find(txtTDMScoreLimit, "txtTDMScoreLimit");
    find(txtTDMTimeLimit, "txtTDMTimeLimit");
    find(cmdSetTDM, "cmdSetTDM");
    find(pbTDM, "pbTDM");

    connect(cmdGetMapsSD, &QPushButton::clicked, this, &frmDialogWarCenter::cmdGetMapsSD_Click);
    connect(cmdGetMapsTDM, &QPushButton::clicked, this, &frmDialogWarCenter::cmdGetMapsTDM_Click);
    connect(cmdSetSD, &QPushButton::clicked, this, &frmDialogWarCenter::cmdSetSD_Click);
    connect(cmdSetTDM, &QPushButton::clicked, this, &frmDialogWarCenter::cmdSetTDM_Click);
    tmrSetSD.setOnTick([this] { tmrSetSD_Timer(); });
    tmrSetTDM.setOnTick([this] { tmrSetTDM_Timer(); });
}

frmDialogWarCenter::~frmDialogWarCenter() = default;

void frmDialogWarCenter::buildPage(Page& page, const WarPageDesign& design) {
    ts1->addTab(QLatin1String(design.tab));
    QWidget* frame = named<QWidget>(design.frame, this, kPage);
    page.frame = frame;

    QLabel* mapLabel = plainLabel(labelName(design.prefix, "Map").constData(), frame,
                                  {120, 150, 855, 255}, "1st map:");
    page.map = named<QComboBox>(design.mapCombo, frame, {1020, 105, 2535, 315});
    mapLabel->setBuddy(page.map);
    named<QPushButton>(design.getMaps, frame, {3660, 90, 1335, 345}, QStringLiteral("Get maps!"));

    int row = 0;
    for (const WarFieldDesign& check : design.checks) {
        auto* box = named<QCheckBox>(check.control, frame, {120, 600 + row++ * kRowStep, 2640, 255},
                                     QLatin1String(check.caption));
        box->setChecked(QLatin1String(check.initial) == u"1");
        page.checks.insert(check.field, box);
    }

    const WarFieldDesign& password = design.password;
    QLabel* passwordLabel = plainLabel(labelName(design.prefix, "Password").constData(), frame,
                                       {2880, 630, 975, 255}, password.caption);
    auto* passwordBox = named<QLineEdit>(password.control, frame, {3900, 585, 1575, 315});
    passwordLabel->setBuddy(passwordBox);
    page.texts.insert(password.field, passwordBox);

    const int limitsHeight = 315 + int(design.limits.size()) * kLimitStep;
    auto* parameters = named<QGroupBox>(design.parameters, frame, {2880, 1020, 2595, limitsHeight},
                                        QStringLiteral("Parameters"));
    row = 0;
    for (const WarFieldDesign& limit : design.limits) {
        const QByteArray label = QByteArray("lbl") + (limit.control + 3);
        QLabel* caption = plainLabel(label.constData(), parameters,
                                     {120, 315 + row * kLimitStep, 1335, 255}, limit.caption);
        auto* box =
            named<QLineEdit>(limit.control, parameters, {1440, 270 + row * kLimitStep, 1035, 315},
                             QLatin1String(limit.initial));
        caption->setBuddy(box);
        page.texts.insert(limit.field, box);
        ++row;
    }

    row = 0;
    for (const FixedLabel& fixed : kFixedLabels) {
        plainLabel(labelName(design.prefix, fixed.name).constData(), frame,
                   {5640, 630 + row++ * 285, 2175, 255}, fixed.caption);
    }

    page.set = named<QPushButton>(design.set, frame, {2880, 3090, 2595, 375},
                                  QLatin1String(design.setCaption));
    page.bar = named<QProgressBar>(design.bar, frame, {120, 3600, 7695, 255});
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

frmDialogWarCenter::Page& frmDialogWarCenter::page(WarMatch match) {
    return m_pages[match == WarMatch::SearchAndDestroy ? 0 : 1];
}

int frmDialogWarCenter::step(WarMatch match) const {
    return m_pages[match == WarMatch::SearchAndDestroy ? 0 : 1].step;
}

void frmDialogWarCenter::ts1_Click(int tabIndex) {
    if (tabIndex != 1 && tabIndex != 2)
        return;
    frameSD->setVisible(tabIndex == 1);
    frameTDM->setVisible(tabIndex == 2);
}

void frmDialogWarCenter::addMaps(Page& page) {
    const int picked = page.map->currentIndex();
    for (const char* map : WarCenterMaps())
        page.map->addItem(QLatin1String(map));
    page.map->setCurrentIndex(picked);
}

void frmDialogWarCenter::cmdGetMapsSD_Click() {
    addMaps(page(WarMatch::SearchAndDestroy));
}

void frmDialogWarCenter::cmdGetMapsTDM_Click() {
    addMaps(page(WarMatch::TeamDeathmatch));
}

QString frmDialogWarCenter::value(const Page& page, WarField field) const {
    if (field == WarField::Map)
        return page.map->currentIndex() >= 0 ? page.map->currentText() : QString();
    if (const QCheckBox* box = page.checks.value(field))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const QLineEdit* box = page.texts.value(field))
        return box->text();
    return QString();
}

void frmDialogWarCenter::setClicked(Page& page) {
    const WarSequence& sequence = WarSequenceOf(page.match);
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
    for (int step = 1; step <= int(sequence.steps.size()); ++step)
        commands.append(WarStepCommand(sequence, step, m_link.gameTag(), values,
                                       m_link.appShortName(), m_link.appVersion()));
    const Loaded self = loadedGuard();
    if (!base::ConfirmCommandsFit(m_link.transport(), services(), commands) || !self)
        return;
    page.timer->setEnabled(true);
    page.set->setEnabled(false);
}

void frmDialogWarCenter::cmdSetSD_Click() {
    setClicked(page(WarMatch::SearchAndDestroy));
}

void frmDialogWarCenter::cmdSetTDM_Click() {
    setClicked(page(WarMatch::TeamDeathmatch));
}

void frmDialogWarCenter::finishRun(Page& page) {
    page.timer->setEnabled(false);
    page.step = 0;
    page.bar->setValue(0);
    page.set->setEnabled(true);
    page.unanswered.reset();
}

void frmDialogWarCenter::runStep(Page& page) {
    // Its last command still waits for its turn (the other page's run sends too): this step
    // comes at a later tick, so a run never gets ahead of what the server has received.
    if (page.pending)
        return;
    const WarSequence& sequence = WarSequenceOf(page.match);
    const int step = ++page.step;
    page.bar->setValue(step);
    const WarStep& row = sequence.steps[step - 1];
    const bool last = step >= int(sequence.steps.size());
    // Each field is read at its step, so it may have changed since Set.
    const QString typed = value(page, row.field);
    if (IsTypedField(row.field) && !FitsInCommand(typed)) {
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
        transport.SendCommand(command);
        return;
    }
    if (last)
        page.timer->setEnabled(false);
    page.pending = true;
    if (step == 1 || !page.unanswered)
        page.unanswered = transport.RunTally();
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
    for (Page& each : m_pages)
        each.unanswered.reset();
    m_sender.dropQueued();
    forms().unload(formName());
}

}  // namespace admin
