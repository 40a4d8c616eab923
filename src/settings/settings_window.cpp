#include "settings_window.h"

#include "settings/quoted_argument.h"
#include "settings/settings_texts.h"

#include "core/transport/rcon_transport.h"
#include "lang/lang_text.h"
#include "lang/texts.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/forms.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

namespace settings {

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

QFont boldened(QFont font) {
    font.setBold(true);
    return font;
}

// The buttons of one switch; the group has two to four.
std::unique_ptr<ui::StateButtonPair> makeGroup(const QList<QAbstractButton*>& buttons) {
    switch (buttons.size()) {
        case 2:
            return std::make_unique<ui::StateButtonPair>(
                std::initializer_list<QAbstractButton*>{buttons[0], buttons[1]});
        case 3:
            return std::make_unique<ui::StateButtonPair>(
                std::initializer_list<QAbstractButton*>{buttons[0], buttons[1], buttons[2]});
        default:
            return std::make_unique<ui::StateButtonPair>(std::initializer_list<QAbstractButton*>{
                buttons.value(0), buttons.value(1), buttons.value(2), buttons.value(3)});
    }
}

bool inRange(const QSlider* slider, int position) {
    return position >= slider->minimum() && position <= slider->maximum();
}

}  // namespace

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
             .end = [this] { endOfRun(); }}) {
    buildWindow();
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

core::RconTransport& SettingsWindow::transport() {
    return m_link.transport();
}

void SettingsWindow::buildWindow() {
    setWindowTitle(text(m_table.windowCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);

    lblWindowTitle = new QLabel(this);
    lblWindowTitle->setObjectName(QStringLiteral("lblWindowTitle"));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(20.25);
    titleFont.setBold(true);
    lblWindowTitle->setFont(titleFont);
    lblWindowTitle->setTextFormat(Qt::PlainText);
    lblWindowTitle->setText(text(m_table.title.fixed) + text(m_table.title.langEnglish));
    outer->addWidget(lblWindowTitle);

    ts1 = new QTabBar(this);
    ts1->setObjectName(QStringLiteral("ts1"));
    ts1->setExpanding(false);
    for (const TabRow& tab : m_table.tabs)
        ts1->addTab(text(tab.caption));
    outer->addWidget(ts1);
    connect(ts1, &QTabBar::tabBarClicked, this, &SettingsWindow::ts1_Click);
    connect(ts1, &QTabBar::currentChanged, this, &SettingsWindow::ts1_Click);

    // Every page lies in the one cell, so they stand over each other in one place.
    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    for (const TabRow& tab : m_table.tabs) {
        for (const char* frame : {tab.frame, tab.frameCoD2CoD4}) {
            if (frame && !control(text(frame)))
                stack->addWidget(buildPage(frame), 0, 0);
        }
    }
    outer->addWidget(pages, 1);

    auto* bottom = new QGridLayout;
    cmdGetServerInfo = makeButton({"cmdGetServerInfo", "Retrieve info from the server"});
    pbGetServerInfo = new QProgressBar(this);
    pbGetServerInfo->setObjectName(QStringLiteral("pbGetServerInfo"));
    pbGetServerInfo->setRange(0, 2 * static_cast<int>(m_table.readBack.size()) + 1);
    pbGetServerInfo->setValue(0);
    pbGetServerInfo->setTextVisible(false);
    pbGetServerInfo->hide();
    cmdOK = makeButton({"cmdOK", "OK"});
    lblGetServerInfo = new QLabel(QStringLiteral("Retrieving"), this);
    lblGetServerInfo->setObjectName(QStringLiteral("lblGetServerInfo"));
    lblGetServerInfo->setAlignment(Qt::AlignCenter);
    lblGetServerInfo->hide();
    bottom->addWidget(cmdGetServerInfo, 0, 0);
    bottom->addWidget(pbGetServerInfo, 0, 0);
    bottom->setColumnStretch(1, 1);
    bottom->addWidget(lblGetServerInfo, 0, 2);
    bottom->addWidget(cmdOK, 0, 2);
    outer->addLayout(bottom);
    connect(cmdGetServerInfo, &QPushButton::clicked, this, &SettingsWindow::cmdGetServerInfo_Click);
    connect(cmdOK, &QPushButton::clicked, this, &SettingsWindow::cmdOK_Click);

    for (const char* name : m_table.pollerButtons) {
        if (QWidget* button = control(text(name)))
            m_pollerButtons.append(button);
    }

    if (m_table.width > 0 && m_table.height > 0)
        setFixedSize(m_table.width, m_table.height);
    else
        setFixedSize(sizeHint());
}

QWidget* SettingsWindow::buildPage(const char* frame) {
    auto* page = new QWidget(this);
    page->setObjectName(text(frame));
    m_frames.append(page);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    int gridRow = 0;
    for (const FormRow& row : m_table.rows) {
        if (qstrcmp(row.page, frame) == 0)
            addRow(*grid, gridRow, row);
    }
    grid->setRowStretch(gridRow, 1);
    return page;
}

QPushButton* SettingsWindow::makeButton(const ButtonSpec& spec) {
    auto* button = new QPushButton(text(spec.caption), this);
    button->setObjectName(text(spec.name));
    button->setAutoDefault(false);
    return button;
}

void SettingsWindow::addRow(QGridLayout& grid, int& gridRow, const FormRow& row) {
    QLabel* label = nullptr;
    if (row.label) {
        label = new QLabel(text(row.caption), this);
        label->setObjectName(text(row.label));
        label->setTextFormat(Qt::PlainText);
    }
    switch (row.kind) {
        case RowKind::Heading:
            label->setFont(boldened(label->font()));
            grid.addWidget(label, gridRow++, 0, 1, 3);
            return;
        case RowKind::Notice:
            label->setFont(boldened(label->font()));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            grid.addWidget(label, gridRow, 0, 1, 3);
            grid.setRowStretch(gridRow++, 1);
            return;
        case RowKind::Line: {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid.addWidget(line, gridRow++, 0, 1, 3);
            return;
        }
        case RowKind::Switch:
            if (label)
                grid.addWidget(label, gridRow, 0);
            addSwitch(grid, gridRow, row);
            return;
        case RowKind::Value:
        case RowKind::Input: {
            auto* box = new QLineEdit(text(row.design), this);
            box->setObjectName(text(row.input));
            if (row.masked)
                box->setEchoMode(QLineEdit::Password);
            grid.addWidget(label, gridRow, 0);
            grid.addWidget(box, gridRow, 1);
            if (row.kind == RowKind::Value) {
                QPushButton* set = makeButton(row.buttons[0]);
                connect(set, &QPushButton::clicked, this, [this, &row] { valueSetClicked(row); });
                grid.addWidget(set, gridRow, 2);
                if (row.buttons[1].name) {
                    QPushButton* clear = makeButton(row.buttons[1]);
                    connect(clear, &QPushButton::clicked, this,
                            [this, &row] { valueClearClicked(row); });
                    grid.addWidget(clear, ++gridRow, 2);
                }
            }
            ++gridRow;
            return;
        }
        case RowKind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, this);
            slider->setObjectName(text(row.input));
            slider->setRange(0, row.sliderMax);
            slider->setValue(QByteArray(row.design).toInt());
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setPageStep(1);
            grid.addWidget(label, gridRow++, 0, 1, 3);
            grid.addWidget(slider, gridRow++, 0, 1, 3);
            QPushButton* set = makeButton(row.buttons[0]);
            connect(set, &QPushButton::clicked, this, [this, &row] { sliderSetClicked(row); });
            grid.addWidget(set, gridRow++, 2);
            return;
        }
        case RowKind::Button:
            if (label)
                grid.addWidget(label, gridRow, 0);
            grid.addWidget(makeButton(row.buttons[0]), gridRow++, 1);
            return;
    }
}

void SettingsWindow::addSwitch(QGridLayout& grid, int& gridRow, const FormRow& row) {
    QList<QAbstractButton*> group;
    int column = 1;
    for (const ButtonSpec& spec : row.buttons) {
        if (!spec.name)
            break;
        QPushButton* button = makeButton(spec);
        connect(button, &QPushButton::clicked, this,
                [this, &spec, button] { switchClicked(spec, button); });
        if (column > 2) {
            column = 1;
            ++gridRow;
        }
        group.append(button);
        grid.addWidget(button, gridRow, column++);
    }
    // A lone button on the last line of a group takes both columns.
    if (column == 2 && group.size() > 2)
        grid.addWidget(group.last(), gridRow, 1, 1, 2);
    ++gridRow;

    std::unique_ptr<ui::StateButtonPair> pair = makeGroup(group);
    for (QAbstractButton* button : group)
        m_switchOf.insert(button->objectName(), pair.get());
    m_switches.push_back(std::move(pair));
}

QAbstractButton* SettingsWindow::markedOf(const QString& button) const {
    const ui::StateButtonPair* pair = m_switchOf.value(button);
    return pair ? pair->marked() : nullptr;
}

void SettingsWindow::Form_Load() {
    ui::ApplyLanguage(*this);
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

    if (m_link.gameTag() == QLatin1String("noco"))
        return;
    const QString profile = m_link.profilePreferences();
    if (profile.isEmpty())
        return;
    if (platform::ReadINI(profile, QStringLiteral("Dialogs"), QStringLiteral("RetrieveWhenDialog"),
                          QString()) == QLatin1String("1"))
        BeginRetrieve();
}

void SettingsWindow::ts1_Click(int index) {
    ShowSettingsTab(index);
}

void SettingsWindow::ShowSettingsTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_table.tabs.size()))
        return;
    const TabRow& tab = m_table.tabs[index];
    const char* frame =
        tab.frameCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()) ? tab.frameCoD2CoD4 : tab.frame;
    for (const QPointer<QWidget>& page : m_frames) {
        if (page)
            page->setVisible(page->objectName() == text(frame));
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

void SettingsWindow::switchClicked(const ButtonSpec& spec, QPushButton* button) {
    const QPointer<SettingsWindow> self(this);
    core::RconTransport& rcon = transport();
    if (spec.announcement)
        rcon.SendCommandWithMessage(text(spec.command), text(spec.announcement));
    else
        rcon.SendCommand(text(spec.command));
    // Bold is the only display of what the server holds, so it follows only a command that went
    // out; the window may have been closed during the announcement's wait.
    if (self && rcon.connected()) {
        if (ui::StateButtonPair* pair = m_switchOf.value(button->objectName()))
            pair->mark(button);
    }
}

QString SettingsWindow::prefixOf(const FormRow& row) const {
    if (row.prefixCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()))
        return text(row.prefixCoD2CoD4);
    return text(row.prefix);
}

void SettingsWindow::valueSetClicked(const FormRow& row) {
    const auto* box = control<QLineEdit>(text(row.input));
    const QString value = box->text();
    if (refuseTypedValue(fieldCaption(row.label, row.caption), value, row.quoted, row.check))
        return;
    transport().SendCommand(prefixOf(row) + (row.quoted ? QuotedArgument(value) : value));
}

void SettingsWindow::valueClearClicked(const FormRow& row) {
    transport().SendCommand(prefixOf(row) + QuotedArgument(QString()));
}

void SettingsWindow::sliderSetClicked(const FormRow& row) {
    const auto* slider = control<QSlider>(text(row.input));
    transport().SendCommand(prefixOf(row) + QString::number(slider->value()));
}

QString SettingsWindow::fieldCaption(const char* label, const char* fallback) const {
    const auto* shown = label ? control<QLabel>(text(label)) : nullptr;
    QString caption = shown ? shown->text() : text(fallback);
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

bool SettingsWindow::refuseTypedValue(const QString& fieldCaption, const QString& value,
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
    const lang::LangTexts language(services().folder);
    services().dialogs->messageBox(lang::Tr(language, *message).arg(fieldCaption),
                                   lang::Tr(language, texts::kValueRefusedTitle),
                                   platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    return true;
}

void SettingsWindow::cmdGetServerInfo_Click() {
    BeginRetrieve();
}

void SettingsWindow::BeginRetrieve() {
    if (m_run.running())
        return;
    m_run.begin();
    pbGetServerInfo->setMaximum(m_run.lastStep());
    pbGetServerInfo->show();
    cmdGetServerInfo->hide();
    setEnabled(false);
    cmdOK->hide();
    lblGetServerInfo->show();
}

void SettingsWindow::queryStep(const ReadBackRow& row) {
    m_queried =
        text(row.queryCoD2CoD4 && IsCoD2OrCoD4(m_link.gameTag()) ? row.queryCoD2CoD4 : row.query);
    core::RconTransport& rcon = transport();
    if (rcon.connected()) {
        rcon.beginCvarQuery(m_queried);
        return;
    }
    // One not-connected box ends the run: every later query would meet the same closed channel.
    // The timer stops first, for its ticks go on while the box is open.
    tmrGetServerInfo.setEnabled(false);
    const QPointer<SettingsWindow> self(this);
    rcon.SendCommand(m_queried);
    if (self)
        m_run.finish();
}

void SettingsWindow::parseStep(const ReadBackRow& row) {
    core::RconTransport& rcon = transport();
    const ReadBackOutcome outcome =
        ReadBack(row.rule, rcon.cvarValue(m_queried), rcon.replyBuffer().text(), row.tested);
    switch (outcome.kind) {
        case ReadBackOutcome::Kind::Nothing:
            return;
        case ReadBackOutcome::Kind::Mark:
            markButton(row.controls[outcome.button]);
            if (outcome.button < 2 && row.also[outcome.button])
                markButton(row.also[outcome.button]);
            return;
        case ReadBackOutcome::Kind::Text:
            if (auto* box = control<QLineEdit>(text(row.controls[0])))
                box->setText(outcome.text);
            return;
        case ReadBackOutcome::Kind::Position:
            if (auto* slider = control<QSlider>(text(row.controls[0]));
                slider && inRange(slider, outcome.position))
                slider->setValue(outcome.position);
            return;
    }
}

void SettingsWindow::markButton(const char* name) {
    if (!name)
        return;
    const QString buttonName = text(name);
    if (ui::StateButtonPair* pair = m_switchOf.value(buttonName))
        pair->mark(control<QAbstractButton>(buttonName));
}

void SettingsWindow::endOfRun() {
    pbGetServerInfo->setValue(0);
    pbGetServerInfo->hide();
    cmdGetServerInfo->show();
    core::RconTransport& rcon = transport();
    rcon.console().clear();
    // A run ended by a closed channel has shown its one box already.
    if (rcon.connected())
        rcon.SendCommand(QStringLiteral("status"));
    setEnabled(true);
    cmdOK->show();
    lblGetServerInfo->hide();
}

void SettingsWindow::cmdOK_Click() {
    forms().unload(formName());
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // Disabled during a read-back, but the desktop still delivers the close box.
    if (m_run.running()) {
        event->ignore();
        return;
    }
    event->accept();
    forms().unload(formName());
}

}  // namespace settings
