/*
 * Runs one settings window from its table: builds the pages, sends what the admin sets and reads
 * the server's values back. The constructor builds the controls and looks up those the table
 * names, so later steps work on held pointers. Clicks become rcon commands through transport(). A
 * read-back goes from BeginRetrieve through alternating queryStep and parseStep calls made by
 * m_run to endOfRun, with the window disabled in between; m_queried, m_query, m_unread and
 * m_refused carry its state from step to step. Boxes let events run, so code that needs the window
 * after one first checks that it is still loaded.
 */
#include "settings_window.h"

#include "catalogue/preference_keys.h"

#include "settings/model/quoted_argument.h"
#include "settings/model/settings_texts.h"
#include "settings/page_builder.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/reply_judge.h"
#include "base/transport/send_checks.h"
#include "lang/lang_text.h"
#include "lang/texts.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/forms.h"
#include "ui/pictures.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <utility>

namespace settings {

namespace {

constexpr int kCornerPictureHeight = 67;

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

bool inRange(const QSlider* slider, int position) {
    return position >= slider->minimum() && position <= slider->maximum();
}

}  // namespace

// The handlers passed to m_run and m_batches use controls that buildWindow makes, so nothing may
// start a run or a batch before it has returned.
SettingsWindow::SettingsWindow(const WindowTable& table, platform::Services& services,
                               ui::Forms& forms, ServerLink& link)
    : ui::Form(text(table.name), services, forms),
      tmrGetServerInfo(*services.clock),
      tmrCheckIfConnected(*services.clock),
      m_table(table),
      m_link(link),
      m_run(tmrGetServerInfo, table.readBack, table.shortRunQueries,
            {.query = [this](const ReadBackRow& row) { queryStep(row); },
             .parse = [this](const ReadBackRow& row) { parseStep(row); },
             .shortRunGame = [this] { return IsCoD2OrCoD4(m_link.gameTag()); },
             .stepShown = [this](int step) { pbGetServerInfo->setValue(step); },
             .end = [this] { endOfRun(); },
             .answered = [this] { return !m_query.active() || m_query.readAtTick() != nullptr; },
             .waiting = [this](bool waiting) { showWaiting(waiting); }},
            &link.transport().readBackTurns()),
      m_batches(*services.clock, table.batches,
                {.connected = [this] { return transport().connected(); },
                 .send =
                     [this](const QString& command, std::function<void()> sent,
                            base::Lifetime lifetime, std::shared_ptr<base::Unanswered> tally) {
                         transport().SendCommand({.command = command,
                                                  .owner = this,
                                                  .lifetime = std::move(lifetime),
                                                  .went = std::move(sent),
                                                  .tally = std::move(tally)});
                     },
                 .tally = [this] { return transport().runTally(); },
                 .shown = [this](const QString& bar, int count) { showBatchCount(bar, count); }}) {
    buildWindow();
    // The first tab has to be shown by hand: buildTabs connects its signals after adding the tabs,
    // so the change to tab 0 reached no slot and the pages still lie over each other.
    ShowSettingsTab(0);
    if (!m_pollerButtons.isEmpty()) {
        tmrCheckIfConnected.setOnTick([this] { tmrCheckIfConnected_Timer(); });
        tmrCheckIfConnected.setInterval(kPollerIntervalMs);
        tmrCheckIfConnected.setEnabled(true);
    }
}

SettingsWindow::~SettingsWindow() {
    // The timers go before the controls their handlers touch.
    tmrGetServerInfo.setEnabled(false);
    tmrCheckIfConnected.setEnabled(false);
}

base::RconTransport& SettingsWindow::transport() {
    return m_link.transport();
}

// The order matters: the pages and the bottom fill m_held, the two hold steps look names up in it,
// and the size is taken last.
void SettingsWindow::buildWindow() {
    setWindowTitle(text(m_table.windowCaption));
    // Sized below, once its rows are made.
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Dialog,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .closeBox = true,
                         .placement = ui::Placement::CentreOnOwner});
    setFont(ui::Verdana());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);
    buildHeader(*outer);
    buildTabs(*outer);
    PageBuilder builder(
        *this, m_held, m_switches, m_table,
        {.switchClicked = [this](const FormRow& row, const ButtonSpec& spec,
                                 QPushButton* button) { switchClicked(row, spec, button); },
         .setClicked = [this](const FormRow& row) { setClicked(row); },
         .clearClicked = [this](const FormRow& row) { clearClicked(row); },
         .weaponClicked = [this](const FormRow& row, int digit) { weaponClicked(row, digit); },
         .batchClicked = [this](const ButtonSpec& spec) { batchClicked(spec); }},
        lang::Tr(services().folder, texts::kNotRead));
    buildPages(*outer, builder);
    buildBottom(*outer, builder);
    holdTableControls();
    holdReadBackControls();

    // Without a fixed size in the table the layout's own hint is used. It is taken before
    // ShowSettingsTab hides pages, because a layout leaves hidden widgets out: taken later, it
    // would fit the first tab's page and cut larger ones off.
    if (m_table.width > 0 && m_table.height > 0)
        setFixedSize(m_table.width, m_table.height);
    else
        setFixedSize(sizeHint());
}

void SettingsWindow::buildHeader(QVBoxLayout& outer) {
    lblWindowTitle = m_held.add(ui::Label(
        this, "lblWindowTitle", text(m_table.title.fixed) + text(m_table.title.langEnglish)));
    lblWindowTitle->setFont(ui::Verdana(20.25, true));
    // The corner picture every settings window shows: the program's logo at 100 x 67.
    auto* picture = m_held.add(
        static_cast<QLabel*>(ui::MakeControl(ui::ControlKind::Picture, this, "picCorner", {})));
    picture->setPixmap(ui::Picture(QStringLiteral("Logo"), kCornerPictureHeight));
    picture->setFixedSize(100, kCornerPictureHeight);
    auto* header = new QHBoxLayout;
    header->addWidget(picture);
    header->addWidget(lblWindowTitle, 1);
    outer.addLayout(header);
}

void SettingsWindow::buildTabs(QVBoxLayout& outer) {
    ts1 = m_held.add(
        static_cast<QTabBar*>(ui::MakeControl(ui::ControlKind::TabBar, this, "ts1", {})));
    ts1->setExpanding(false);
    for (const TabRow& tab : m_table.tabs)
        ts1->addTab(text(tab.caption));
    outer.addWidget(ts1);
    // Both signals are needed: currentChanged also comes from the keyboard, tabBarClicked also
    // from a click on the tab already current, which picks the page again if the game has changed.
    // A click on another tab calls the slot twice, which just repeats the same choice.
    connect(ts1, &QTabBar::tabBarClicked, this, &SettingsWindow::ts1_Click);
    connect(ts1, &QTabBar::currentChanged, this, &SettingsWindow::ts1_Click);
}

void SettingsWindow::buildPages(QVBoxLayout& outer, PageBuilder& builder) {
    // Every page lies in the one cell, so they stand over each other in one place.
    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    for (const TabRow& tab : m_table.tabs) {
        // Every tab gets an entry, even with a frame missing, so a tab's index is also its index
        // in m_tabPages. Slot 0 is the usual page, slot 1 the one for when IsCoD2OrCoD4 holds; a
        // missing frame leaves its slot null.
        std::array<QWidget*, 2>& shown = m_tabPages.emplace_back();
        for (std::size_t which : {0U, 1U}) {
            const char* frame = which == 0 ? tab.frame : tab.frameCoD2CoD4;
            if (!frame)
                continue;
            // Two tabs may show one page.
            shown[which] = m_held.named(text(frame));
            if (!shown[which]) {
                shown[which] = builder.buildPage(frame);
                m_frames.append(shown[which]);
                stack->addWidget(shown[which], 0, 0);
            }
        }
    }
    outer.addWidget(pages, 1);
}

// The progress bar shares a cell with the retrieve button, and the state label one with OK.
// BeginRetrieve and endOfRun show one of each pair and hide the other.
void SettingsWindow::buildBottom(QVBoxLayout& outer, PageBuilder& builder) {
    auto* bottom = new QGridLayout;
    cmdGetServerInfo = builder.makeButton({"cmdGetServerInfo", "Retrieve info from the server"});
    pbGetServerInfo = m_held.add(static_cast<QProgressBar*>(
        ui::MakeControl(ui::ControlKind::Progress, this, "pbGetServerInfo", {})));
    // Two steps for each row, query and answer, and one to end the run: 10 rows give 2 * 10 + 1 =
    // 21. BeginRetrieve then sets the maximum to the run's own last step.
    pbGetServerInfo->setRange(0, 2 * static_cast<int>(m_table.readBack.size()) + 1);
    pbGetServerInfo->setValue(0);
    pbGetServerInfo->setTextVisible(false);
    pbGetServerInfo->hide();
    cmdOK = builder.makeButton({"cmdOK", "OK"});
    lblGetServerInfo =
        m_held.add(ui::Label(this, "lblGetServerInfo", QStringLiteral("Retrieving")));
    lblGetServerInfo->setAlignment(Qt::AlignCenter);
    lblGetServerInfo->hide();
    bottom->addWidget(cmdGetServerInfo, 0, 0);
    bottom->addWidget(pbGetServerInfo, 0, 0);
    bottom->setColumnStretch(1, 1);
    bottom->addWidget(lblGetServerInfo, 0, 2);
    bottom->addWidget(cmdOK, 0, 2);
    outer.addLayout(bottom);
    connect(cmdGetServerInfo, &QPushButton::clicked, this, &SettingsWindow::cmdGetServerInfo_Click);
    connect(cmdOK, &QPushButton::clicked, this, &SettingsWindow::cmdOK_Click);
}

void SettingsWindow::holdTableControls() {
    for (const WeaponBatchRow& batch : m_table.batches) {
        if (auto* bar = m_held.named<QProgressBar>(text(batch.bar))) {
            bar->setRange(0, m_batches.steps(text(batch.bar)));
            m_bars.insert(text(batch.bar), bar);
        }
    }

    for (const FormRow& row : m_table.rows) {
        if (row.kind != RowKind::Slider)
            continue;
        const RowControls& made = m_held.of(row);
        auto* slider = qobject_cast<QSlider*>(made.input);
        if (!slider)
            continue;
        m_readings.insert(slider, made.reading);
        // Moved by the admin, it shows the admin's choice, as a typed box does.
        connect(slider, &QSlider::valueChanged, this,
                [this, slider](int position) { showReading(slider, position); });
    }

    for (const char* name : m_table.pollerButtons) {
        if (QWidget* button = m_held.named(text(name)))
            m_pollerButtons.append(button);
    }
}

// Builds m_readBackControls in step with m_table.readBack, one entry per row. A missing name
// leaves a null in its place, so a button's index from the read-back still points to the right
// control.
void SettingsWindow::holdReadBackControls() {
    const auto held = [this](const char* name) {
        return name ? m_held.named(text(name)) : nullptr;
    };
    m_readBackControls.reserve(m_table.readBack.size());
    for (const ReadBackRow& row : m_table.readBack) {
        ReadBackControls& controls = m_readBackControls.emplace_back();
        std::transform(row.controls.begin(), row.controls.end(), controls.controls.begin(), held);
        std::transform(row.also.begin(), row.also.end(), controls.also.begin(), held);
    }
}

// The index is found from the row's address, so row must be an element of m_table.readBack and not
// a copy. The third row lies 2 past the start and gives entry 2.
const SettingsWindow::ReadBackControls& SettingsWindow::controlsOf(const ReadBackRow& row) const {
    return m_readBackControls[static_cast<std::size_t>(&row - m_table.readBack.data())];
}

QAbstractButton* SettingsWindow::markedOf(const QString& button) const {
    return m_switches.markedOf(control<QAbstractButton>(button));
}

// ApplyLanguage comes first, because the steps after it correct or replace what it wrote. A
// read-back starts last, when the window is otherwise ready.
void SettingsWindow::Form_Load() {
    ui::ApplyLanguage(*this);
    fixWeaponLabels();
    // The language pass gives the readings what its file holds for them; nothing is read yet.
    for (QSlider* slider : m_readings.keys())
        showReading(slider, std::nullopt);
    // The title and the translated tab captions replace whatever the language pass gave them.
    const lang::LangTexts texts(services().folder);
    QString title = text(m_table.title.fixed);
    if (m_table.title.langKey)
        title += texts.text(text(m_table.title.langSection), text(m_table.title.langKey),
                            text(m_table.title.langEnglish));
    lblWindowTitle->setText(title);
    for (int tab = 0; tab < static_cast<int>(m_table.tabs.size()); ++tab) {
        const TabRow& row = m_table.tabs[tab];
        if (row.langKey)
            ts1->setTabText(tab,
                            texts.text(text(m_table.name), text(row.langKey), text(row.caption)));
    }

    // With the tag "noco" or no profile loaded, the window opens without a read-back; otherwise
    // the profile's own flag decides.
    if (m_link.gameTag() == QLatin1String("noco"))
        return;
    const QString profile = m_link.profilePreferences();
    if (profile.isEmpty())
        return;
    const catalogue::PrefKey& retrieve = catalogue::keys::RetrieveWhenDialog;
    if (catalogue::FlagOn(retrieve,
                          platform::ReadINI(profile, retrieve.sectionName(), retrieve.keyName())))
        BeginRetrieve();
}

void SettingsWindow::fixWeaponLabels() {
    if (!m_table.fixedWeaponLabels)
        return;
    for (const FormRow& row : m_table.rows) {
        if (row.kind != RowKind::Weapon || !row.label)
            continue;
        if (QLabel* label = m_held.of(row).label)
            label->setText(text(row.caption));
    }
}

void SettingsWindow::ts1_Click(int index) {
    ShowSettingsTab(index);
}

// QTabBar reports -1 for a click beside the tabs, which the range check drops. The game is asked
// at each call, so the choice between two pages follows the tag of the moment; a tab with no
// second frame keeps its first page for every game.
void SettingsWindow::ShowSettingsTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_table.tabs.size()))
        return;
    const TabRow& tab = m_table.tabs[index];
    const std::array<QWidget*, 2>& pages = m_tabPages[static_cast<std::size_t>(index)];
    const QWidget* shown =
        tab.frameCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()) ? pages[1] : pages[0];
    // Walks m_frames rather than m_tabPages, so a page shared by two tabs is set once and is not
    // hidden again on account of the other tab.
    for (const QPointer<QWidget>& page : m_frames) {
        if (page)
            page->setVisible(page == shown);
    }
}

void SettingsWindow::tmrCheckIfConnected_Timer() {
    UpdateConnectedButtons();
}

void SettingsWindow::UpdateConnectedButtons() {
    const bool open = transport().connected();
    for (const QPointer<QWidget>& button : m_pollerButtons) {
        if (button)
            button->setEnabled(open);
    }
}

void SettingsWindow::switchClicked(const FormRow& row, const ButtonSpec& spec,
                                   QPushButton* button) {
    // Bold is the only display of what the server holds, so it follows the server's answer to
    // the command: the last click's, since the commands go in the order of the clicks. A command
    // the server did not answer, or refused, bolds nothing and leaves the pair as it was; the
    // transport names the refusal.
    const QPointer<QPushButton> marked(button);
    base::RconTransport& rcon = transport();
    // A row with markOnClick off sends the same command and leaves the bold alone. The QPointer
    // covers a button deleted before the answer comes.
    base::Request request = rcon.judged({.command = text(spec.command), .owner = this},
                                        [this, marked, mark = row.markOnClick] {
                                            if (mark && marked)
                                                m_switches.mark(marked);
                                        });
    if (spec.announcement)
        rcon.SendCommandWithMessage(std::move(request), text(spec.announcement));
    else
        rcon.SendCommand(std::move(request));
}

// The blank is added here, so a weapon row's prefix has none: prefix "x" and digit 1 give "x 1".
// For values and sliders nothing is put between, so their prefix must bring its own blank.
void SettingsWindow::weaponClicked(const FormRow& row, int digit) {
    transport().sendJudged(text(row.prefix) + u' ' + QString::number(digit));
}

void SettingsWindow::batchClicked(const ButtonSpec& spec) {
    m_batches.start(text(spec.name));
}

void SettingsWindow::showBatchCount(const QString& bar, int count) {
    if (QProgressBar* shown = m_bars.value(bar))
        shown->setValue(count);
}

// The tag is asked at each send, so a change of game changes the command; a row without a second
// prefix uses the first for every game.
QString SettingsWindow::prefixOf(const FormRow& row) const {
    if (row.prefixCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()))
        return text(row.prefixCoD2CoD4);
    return text(row.prefix);
}

// A typed value passes its checks in turn: characters that would break the command, then the
// question about an empty unread box, then whether the whole command fits. Each of them can end
// the click with nothing sent. A slider skips them, since its value is a number within its range.
void SettingsWindow::setClicked(const FormRow& row) {
    const RowControls& made = m_held.of(row);
    if (row.kind == RowKind::Slider) {
        const auto* slider = static_cast<const QSlider*>(made.input);
        transport().sendJudged(prefixOf(row) + QString::number(slider->value()));
        return;
    }
    const auto* box = static_cast<const QLineEdit*>(made.input);
    const QString value = box->text();
    if (refuseTypedValue(fieldCaption(made.label, row.caption), value, row.quoted, row.check))
        return;
    const QString command = prefixOf(row) + (row.quoted ? QuotedArgument(value) : value);
    // Both questions may open a box, and the window may be unloaded meanwhile, so self is checked
    // after each before a member is touched again.
    const Loaded self = loadedGuard();
    if (!confirmEmptyUnread(box, prefixOf(row).trimmed()) || !self)
        return;
    if (!base::ConfirmCommandFits(transport(), services(), command) || !self)
        return;
    transport().sendJudged(command);
}

// Sends the quoted empty value without the question setClicked asks, since an empty value is what
// this button is for.
void SettingsWindow::clearClicked(const FormRow& row) {
    transport().sendJudged(prefixOf(row) + QuotedArgument(QString()));
}

// Asks before an empty box overwrites a server value that has not been read. A filled box or an
// empty placeholder means there is nothing to ask; notRead puts the placeholder back, and with it
// the question.
bool SettingsWindow::confirmEmptyUnread(const QLineEdit* box, const QString& cvar) {
    // A read value, even an empty one, takes the "(not read)" away (parseStep).
    if (!box->text().isEmpty() || box->placeholderText().isEmpty())
        return true;
    return services().dialogs->messageBox(
               lang::Tr(services().folder, texts::kSetEmptyValue).arg(cvar),
               lang::Tr(services().folder, texts::kSetEmptyValueTitle), platform::MsgIcon::Question,
               platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

// Taken from the label as it now reads, so the message names the field as the window shows it.
// Blanks at the ends and one closing colon go: " Name: " becomes "Name".
QString SettingsWindow::fieldCaption(const QLabel* label, const char* fallback) const {
    QString caption = label ? label->text() : text(fallback);
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

bool SettingsWindow::refuseTypedValue(const QString& fieldCaption, const QString& value,
                                      bool quoted, ValueCheck check) {
    return refuseTypedValue(services(), fieldCaption, value, quoted, check);
}

// Returns true when the value was refused and the refusal has been shown, so the caller must stop.
// It works from services alone and touches no member of the window.
bool SettingsWindow::refuseTypedValue(const platform::Services& services,
                                      const QString& fieldCaption, const QString& value,
                                      bool quoted, ValueCheck check) {
    const lang::Text* message = nullptr;
    switch (CheckTypedValue(value, quoted, check)) {
        case ValueProblem::None:
            return false;
        case ValueProblem::BreaksCommand:
            message = &texts::kValueBreaksCommand;
            break;
        case ValueProblem::QuoteInQuoted:
            message = &texts::kValueQuoteInQuoted;
            break;
        case ValueProblem::PasswordWord:
            message = &texts::kRconPasswordWord;
            break;
    }
    base::ShowRefused(services, base::Refusal::NotSent, *message, fieldCaption);
    return true;
}

void SettingsWindow::cmdGetServerInfo_Click() {
    BeginRetrieve();
}

void SettingsWindow::BeginRetrieve() {
    // A second call during a run must not clear the lists that the run is filling.
    if (m_run.running())
        return;
    m_unread.clear();
    m_refused.clear();
    pbGetServerInfo->show();
    cmdGetServerInfo->hide();
    setEnabled(false);
    cmdOK->hide();
    lblGetServerInfo->show();
    m_run.begin();
    // begin() picks the last step by the game, so the maximum can only be set after it.
    pbGetServerInfo->setMaximum(m_run.lastStep());
}

// The caption is saved only on the change into waiting. A repeated call would otherwise save the
// waiting text itself and put that back at the end.
void SettingsWindow::showWaiting(bool waiting) {
    // The state label says why nothing moves: another window's read-back has the server's time.
    // It stands whole where "Retrieving" stands, and says that again when the turn comes.
    if (waiting && !m_waiting)
        m_stateCaption = lblGetServerInfo->text();
    if (waiting != m_waiting)
        lblGetServerInfo->setText(waiting ? lang::Tr(services().folder, texts::kWaitingForRetrieve)
                                          : m_stateCaption);
    m_waiting = waiting;
}

void SettingsWindow::queryStep(const ReadBackRow& row) {
    // Kept for parseStep, which must judge the answer against the very query sent, even if the
    // game tag changes between the two steps.
    m_queried = queryOf(row);
    base::RconTransport& rcon = transport();
    if (rcon.connected()) {
        m_query = rcon.send({.command = m_queried,
                             .settleMs = RetrieveRun::kIntervalMs,
                             .owner = this,
                             .done = [this](const base::CaptureReply&) { m_run.answerCame(); }});
        return;
    }
    // One not-connected box ends the run: every later query would meet the same closed channel.
    // The timer stops first, for its ticks go on while the box is open.
    tmrGetServerInfo.setEnabled(false);
    // The window may be unloaded while the box is open, and m_run would be gone with it.
    const Loaded self = loadedGuard();
    rcon.SendCommand(m_queried);
    if (self)
        m_run.finish();
}

void SettingsWindow::parseStep(const ReadBackRow& row) {
    const base::CaptureReply* reply = m_query.reply();
    // An answer that has not come is judged as an empty one. m_refused goes along so that endOfRun
    // can name the refusals after the run.
    const base::CvarReading read =
        transport().readCvar(m_queried, reply ? *reply : base::CaptureReply{}, m_refused);
    m_query.release();
    const std::optional<QString>& value = read.value;
    // Refused, the controls keep what they showed; a password the server no longer takes would
    // be refused every later query.
    if (read.judged.password()) {
        m_run.finish();
        return;
    }
    // Any other refusal costs this row alone; the run goes on with the next.
    if (read.judged.refused())
        return;
    if (!value) {
        notRead(row, m_queried);
        // A server that has stopped answering would leave every later query unanswered too.
        if (transport().silent())
            endSilentRun(row);
        return;
    }
    const ReadBackOutcome outcome = ReadBack(row.rule, value, row.tested);
    const ReadBackControls& set = controlsOf(row);
    switch (outcome.kind) {
        case ReadBackOutcome::Kind::Nothing:
            // A slider cannot show a value it has no position for; its old one is not the
            // server's.
            if (row.rule == ReadBackRule::Slider)
                showReading(qobject_cast<QSlider*>(set.controls[0]), std::nullopt);
            return;
        case ReadBackOutcome::Kind::Mark:
            markButton(set.controls[outcome.button]);
            // also holds a second pair that the same value sets. Button 1 marks controls[1] and
            // also[1]; button 2 has no counterpart there and marks controls[2] alone.
            if (outcome.button < 2)
                markButton(set.also[outcome.button]);
            return;
        case ReadBackOutcome::Kind::Text:
            if (auto* box = qobject_cast<QLineEdit*>(set.controls[0])) {
                box->setText(outcome.text);
                // What the server holds now shows, an empty value as empty, not as unread.
                box->setPlaceholderText(QString());
                // Shown from its start, as a box opens.
                box->setCursorPosition(0);
            }
            return;
        case ReadBackOutcome::Kind::Position:
            if (auto* slider = qobject_cast<QSlider*>(set.controls[0])) {
                // setValue would clamp a value outside the range to the nearest end, which would
                // pass for the server's. With a range of 0 to 9 and a 12 from the server, the
                // slider stays put and the reading says it was not read.
                const bool shown = inRange(slider, outcome.position);
                if (shown)
                    slider->setValue(outcome.position);
                // Written directly, because setValue signals no change when the slider already
                // stands at the position: with the slider at 0 and a 0 from the server, the
                // reading would go on saying that nothing was read.
                showReading(slider, shown ? std::optional<int>(outcome.position) : std::nullopt);
            }
            return;
    }
}

// Ends the run early and treats the rows still to come as unread, without asking the server for
// them.
void SettingsWindow::endSilentRun(const ReadBackRow& row) {
    const std::span<const ReadBackRow> rows = m_table.readBack;
    // The step count turned back into queries: a last step of 21 gives (21 - 1) / 2 = 10. When the
    // run covers fewer rows than the table, those beyond it are left as they are.
    const auto queries = static_cast<std::size_t>((m_run.lastStep() - 1) / 2);
    for (std::size_t index = static_cast<std::size_t>(&row - rows.data()) + 1;
         index < std::min(queries, rows.size()); ++index)
        notRead(rows[index], queryOf(rows[index]));
    m_run.finish();
}

QString SettingsWindow::queryOf(const ReadBackRow& row) const {
    return text(row.queryCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()) ? row.queryCoD2CoD4
                                                                    : row.query);
}

void SettingsWindow::notRead(const ReadBackRow& row, const QString& queried) {
    // Two rows may ask the same query; it is listed once.
    if (!m_unread.contains(queried))
        m_unread.append(queried);
    // What was shown is not what the server holds now: no bold, no text, no position; the pair
    // the same value sets goes plain with the first.
    const ReadBackControls& set = controlsOf(row);
    for (const auto& controls :
         {std::span<QWidget* const>(set.controls), std::span<QWidget* const>(set.also)}) {
        for (QWidget* control : controls) {
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                box->clear();
                box->setPlaceholderText(lang::Tr(services().folder, texts::kNotRead));
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                m_switches.clearOf(button);
            } else if (auto* slider = qobject_cast<QSlider*>(control)) {
                showReading(slider, std::nullopt);
            }
        }
    }
}

// Without a position it shows the text for an unread value. The accessible description gets the
// same words, so a screen reader can tell it too. A null slider finds no reading and is ignored.
void SettingsWindow::showReading(QSlider* slider, std::optional<int> position) {
    QLabel* reading = m_readings.value(slider);
    if (!reading)
        return;
    const QString shown =
        position ? QString::number(*position) : lang::Tr(services().folder, texts::kNotRead);
    reading->setText(shown);
    slider->setAccessibleDescription(shown);
}

void SettingsWindow::markButton(QWidget* button) {
    m_switches.mark(qobject_cast<QAbstractButton*>(button));
}

// Undoes what BeginRetrieve did to the window, however the run ended: after its last row, on a
// closed channel, a refused password, a silent server or a close request.
void SettingsWindow::endOfRun() {
    pbGetServerInfo->setValue(0);
    pbGetServerInfo->hide();
    cmdGetServerInfo->show();
    base::RconTransport& rcon = transport();
    rcon.console().clear();
    m_query.release();
    if (!m_unread.isEmpty()) {
        // Appended after the clear, or the list of unread queries would be wiped with the run's
        // own output.
        rcon.console().append(QStringLiteral("\r\n") +
                              lang::Tr(services().folder, lang::ReadBack::kNotReadFromServer) +
                              m_unread.join(QStringLiteral(", ")));
        m_unread.clear();
    }
    // The console that may have said the password was refused before the run is empty now.
    rcon.passwordLineCleared();
    setEnabled(true);
    cmdOK->show();
    lblGetServerInfo->hide();
    // The refused password's box lets events run: the window may go meanwhile.
    const Loaded self = loadedGuard();
    // m_refused is emptied before the box opens. From here on only locals are used until self is
    // checked; rcon belongs to the link, so it can still send when the window is gone.
    rcon.nameRefused(std::exchange(m_refused, {}),
                     {.where = base::SaidIn::Box, .refused = &texts::kRetrieveStopped});
    // A run ended by a closed channel has shown its one box already; one ended by a silent
    // server has nobody to ask.
    if (rcon.connected() && !rcon.silent())
        rcon.SendCommand(QStringLiteral("status"));
    // A close asked for during the run was put off by closeEvent and happens here.
    if (self && m_closeAsked)
        unloadWindow();
}

void SettingsWindow::cmdOK_Click() {
    unloadWindow();
}

void SettingsWindow::unloadWindow() {
    // A window closed inside a wait is destroyed only when the wait is over; its batches must
    // not send meanwhile.
    m_batches.stopAll();
    // The unload may destroy this window, so it has to be the last thing done here.
    forms().unload(formName());
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // Disabled during a read-back, but the desktop still delivers the close box: the run ends
    // at its next step, and the window with it.
    if (m_run.running()) {
        event->ignore();
        // Set before finish(), because that leads to endOfRun, which reads it to unload the
        // window.
        m_closeAsked = true;
        // A run still waiting for its turn has no step to come.
        if (m_run.waitingTurn())
            m_run.finish();
        else
            m_run.finishAtNextStep();
        return;
    }
    event->accept();
    unloadWindow();
}

}  // namespace settings
