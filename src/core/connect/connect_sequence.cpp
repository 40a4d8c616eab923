/*
 * Logs in to a game server in small timed steps and shows on the main window what the replies say.
 * Connect checks the fields, opens the channel and starts the step timer, whose ticks move m_step
 * forward, sending a query or judging the reply to the one before. m_query carries the pending
 * query between ticks, and m_outcome carries the login result to finish, which ends the run after
 * success and failure alike. After that the transport's callbacks cover or restore the status
 * texts.
 */
#include "connect_sequence.h"

#include "base/connect/connect_fields.h"
#include "base/connect/connect_replies.h"
#include "base/transport/rcon_transport.h"
#include "core/connect/disconnect.h"
#include "core/connect/game_display.h"
#include "core/connect/game_table.h"
#include "core/connect/window_input.h"
#include "core/core_texts.h"
#include "core/main/game_tag.h"
#include "core/main/image_list.h"
#include "core/main/main_status_bar.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/udp.h"
#include "ui/form.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace core {

namespace {

namespace msg = core::texts::StatusMessages;

// The class declares no Q_OBJECT, so findChild in of() cannot tell its type from another QObject
// and this name alone identifies it. No other direct child of the main window may carry it.
constexpr char kObjectName[] = "ConnectSequence";
constexpr std::int64_t kStepMs = 800;

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

ConnectSequence::ConnectSequence(const ConnectControls& main)
    : QObject(&main.window), m_main(main) {
    setObjectName(QLatin1String(kObjectName));
    connect(main.cmdConnect, &QPushButton::clicked, this, [this] { Connect(); });
    connect(main.mnuFileConnect, &QAction::triggered, this, [this] { Connect(); });
    connect(main.cmdDisconnect, &QPushButton::clicked, this, [this] { Disconnect(); });
    // A Disconnect item that did nothing would leave the admin connected against the menu's word.
    connect(main.mnuFileDisconnect, &QAction::triggered, this, [this] { Disconnect(); });
    main.tmrCOS.setOnTick([this] { tmrCOS_Timer(); });
    main.tmrConnectProcess.setOnTick([this] { tmrConnectProcess_Timer(); });
    main.transport.setOnSilence([this](bool silent) { serverSilence(silent); });
    main.transport.setOnPasswordRefused([this](bool) { showServerState(); });
}

ConnectSequence* ConnectSequence::of(QObject& window) {
    return window.findChild<ConnectSequence*>(QLatin1String(kObjectName),
                                              Qt::FindDirectChildrenOnly);
}

// --- The Connect action ----------------------------------------------------------------------

void ConnectSequence::Connect() {
    const base::ConnectFields fields{m_main.txtServerIP->text(), m_main.txtServerPORT->text(),
                                     m_main.txtServerRCON->text(), m_main.txtServerNAME->text()};
    const QString prompt = base::ConnectFieldsPrompt(fields);
    // A prompt means a field is not usable. Nothing has been changed yet, so a connection that is
    // already open stays as it was.
    if (!prompt.isEmpty()) {
        m_main.window.services().dialogs->messageBox(
            prompt,
            lang::Tr(m_main.window.services().folder,
                     core::texts::ConnectMessages::kForgottenFieldsTitle),
            platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    m_main.cmdConnect->setEnabled(false);
    m_main.cmdDisconnect->setEnabled(true);
    // The old server's chat monitor must not run on, and the new server's replies must not be
    // dropped as coming from a stranger.
    if (m_main.UDPClient->state() == platform::UdpChannel::State::Open) {
        m_main.UDPClient->close();
        EndUconClient(m_main);
    }
    m_main.UDPClient->open(fields.ip, *base::ServerPort(fields.port));
    // Nothing asked of the old server goes to the new one.
    m_main.transport.reset();
    // Drops any status texts saved from the previous connection, so showServerState cannot put
    // them back over the new one.
    m_covered = false;
    m_query.release();
    m_main.pbConnectProcess->show();
    m_main.imgServerType->hide();
    m_main.lblServerStatus->hide();
    m_main.console.clear();
    m_main.ReplyBuffer.clear();
    m_main.ckColorNames->setChecked(true);
    // Input stays off until finish turns it on again, so a run that has started must end in
    // finish.
    SetWindowInput(m_main.window, false);
    m_main.tmrConsoleClear.setEnabled(false);
    m_main.tmrConsoleStatus.setEnabled(false);
    // A new run starts at step 1, 800 ms from now, also when one was still counting.
    setStep(0);
    m_main.tmrConnectProcess.setEnabled(false);
    m_main.tmrConnectProcess.setEnabled(true);
    // An earlier server may have left these off, and judgePunkBuster does not touch them on an
    // unclear answer, so they start enabled here.
    SetPunkBusterControls(m_main, true);
}

void ConnectSequence::tmrCOS_Timer() {
    // Off first: a box of the Connect action pumps, and the next tick would bring another.
    m_main.tmrCOS.setEnabled(false);
    Connect();
}

void ConnectSequence::Disconnect() {
    RunDisconnect(m_main);
}

// --- The step table ------------------------------------------------------------------------

bool ConnectSequence::queryRead() const {
    // Judged at the tick after the one that asked: the query goes a moment after its own tick.
    return !m_query.active() || m_query.readAtTick() != nullptr;
}

// With replies on time a run takes seven ticks, about 5.6 seconds. Tick 1 asks g_password and tick
// 2 judges it; tick 3 passes step 3 and asks gamename as step 4; tick 4 judges that as step 5;
// tick 5 asks sv_punkbuster, tick 6 judges it, and tick 7 runs step 8, which ends the run.
void ConnectSequence::tmrConnectProcess_Timer() {
    const int next = m_step + 1;
    // These are the judging steps. While the reply is pending the tick returns before m_step
    // moves, so the same step is tried again at the next tick.
    if ((next == 2 || next == 5 || next == 7) && !queryRead())
        return;
    // judgeLogin puts up a box and judgePunkBuster can wait in the chat check. Both let events
    // run, and the window may be destroyed with this object meanwhile, so self is tested before
    // m_step is read again.
    const QPointer<ConnectSequence> self(this);
    const lang::LangTexts texts(m_main.window.services().folder);
    setStep(m_step + 1);
    // Each test reads the step afresh: a failure at 2 jumps to 8, step 3 goes on to 4.
    if (m_step == 1)
        serverCheck(texts);
    if (m_step == 2)
        judgeLogin(texts);
    if (!self)
        return;
    // Step 3 has no query of its own, so it hands over to step 4 in the same tick instead of
    // spending another 800 ms.
    if (m_step == 3) {
        m_main.sb1->setPanelText(1, lang::Tr(texts, msg::ConnectMessage) + u' ');
        setStep(4);
    }
    if (m_step == 4)
        gameCheck(texts);
    if (m_step == 5)
        judgeGame(texts);
    if (m_step == 6)
        punkBusterCheck(texts);
    if (m_step == 7)
        judgePunkBuster();
    if (!self)
        return;
    // Reached by counting to 8 or by judgeLogin's jump from 2. If a nested tick ran finish during
    // the chat check, m_step is already 0 here and finish does not run a second time.
    if (m_step == kLastStep)
        finish();
}

void ConnectSequence::setStep(int step) {
    m_step = step;
    m_main.pbConnectProcess->setValue(step);
}

QString ConnectSequence::peerText() const {
    const platform::Endpoint peer = m_main.UDPClient->peer();
    return peer.address.toString() + u':' + QString::number(peer.port);
}

// Any verdict but NoRconPassword is worded as a wrong password, so callers must pass only
// refusals, never Taken.
QString ConnectSequence::passwordDetails(const lang::LangTexts& texts,
                                         base::Verdict refusal) const {
    if (refusal == base::Verdict::NoRconPassword)
        return QStringLiteral("Details: ") + peerText() + u' ' +
               lang::Tr(texts, msg::HasNoPassSet) + u' ';
    return QStringLiteral("Details: ") + lang::Tr(texts, msg::Wrongpass) + QLatin1String(": ") +
           peerText() + u' ';
}

// The g_password query doubles as the login test: its reply shows whether the rcon password was
// taken and, if so, whether joining needs a game password.
void ConnectSequence::serverCheck(const lang::LangTexts& texts) {
    m_main.sb1->setPanelText(1, lang::Tr(texts, msg::ConnectMessage3) + u' ');
    // The steps keep their own pace: a query without a reply is judged as such, not asked twice.
    m_query = m_main.transport.SendCommand(
        {.command = QStringLiteral("g_password"), .settleMs = kStepMs, .resends = 0});
}

// Without a reply an empty text is judged. The three failure cases prepare their texts and leave
// the switch for the shared box and clean-up below; the two success cases return from inside it.
void ConnectSequence::judgeLogin(const lang::LangTexts& texts) {
    const base::CaptureReply* read = m_query.reply();
    const base::LoginReply reply = base::JudgeLoginReply(read ? read->text : QString());
    MainStatusBar& sb1 = *m_main.sb1;
    const QString details = QStringLiteral("Details: ");
    const auto showFailure = [&] {
        sb1.setPanelPicture(1, m_main.imgOverig.picture(3));
        m_outcome = lang::Tr(texts, msg::ConnectionError) + u' ';
        m_main.imgServerType->setPixmap(m_main.imgOverig.picture(2));
    };
    QString boxText;
    QString boxTitle;
    switch (reply.outcome) {
        case base::LoginOutcome::NoReply:
            sb1.setPanelText(2, details + lang::Tr(texts, msg::CantConnect) + u' ');
            showFailure();
            m_main.lblServerStatus->setText(lang::Tr(texts, msg::NotConnected));
            boxText = lang::Tr(texts, msg::CantConnectBox) + kCrLf + m_main.txtServerIP->text() +
                      u':' + m_main.txtServerPORT->text() + u' ' +
                      lang::Tr(texts, msg::CantConnectBox2);
            boxTitle = lang::Tr(texts, msg::ConnectionErrorW);
            break;
        case base::LoginOutcome::WrongPassword:
            sb1.setPanelText(2, passwordDetails(texts, base::Verdict::WrongPassword));
            showFailure();
            m_main.lblServerStatus->setText(lang::Tr(texts, msg::ConnectionError));
            boxText =
                lang::Tr(texts, msg::WrongpassBox) + kCrLf + lang::Tr(texts, msg::WrongpassBox2);
            boxTitle = lang::Tr(texts, msg::WrongRconPassword);
            break;
        case base::LoginOutcome::NoRconPassword:
            sb1.setPanelText(2, passwordDetails(texts, base::Verdict::NoRconPassword));
            showFailure();
            m_main.lblServerStatus->setText(lang::Tr(texts, msg::ConnectionError));
            boxText = lang::Tr(texts, msg::NoRconSet) + kCrLf + kCrLf +
                      lang::Tr(texts, msg::NoRconSetOwnServer) + u':' + kCrLf + u'-' +
                      lang::Tr(texts, msg::NoRconSetOwnServer2) + kCrLf + u'-' +
                      lang::Tr(texts, msg::NoRconSetOwnServer3) + kCrLf + u'-' +
                      lang::Tr(texts, msg::NoRconSetOwnServer4);
            boxTitle = lang::Tr(texts, msg::NoRconPass);
            break;
        case base::LoginOutcome::Public:
        case base::LoginOutcome::Private: {
            // For a private server panel 2 shows eight asterisks whatever the password's length,
            // so three letters look the same as twelve.
            const bool isPublic = reply.outcome == base::LoginOutcome::Public;
            // The game password stays out of sight, as the console masks it; Join Server reads
            // it from the Tag.
            sb1.setPanelText(2, isPublic ? details + lang::Tr(texts, msg::TypePublic) + u' '
                                         : details + lang::Tr(texts, msg::TypePrivatePass) +
                                               QLatin1String(": ") + QString(8, u'*') + u' ');
            sb1.setPanelTag(2, reply.gamePassword);
            sb1.setPanelPicture(1, m_main.imgOverig.picture(isPublic ? 7 : 5));
            m_outcome = lang::Tr(texts, msg::ConnectedWith) + QLatin1String(": ") + peerText();
            m_main.imgServerType->setPixmap(m_main.imgOverig.picture(isPublic ? 6 : 4));
            m_main.lblServerStatus->setText(lang::Tr(texts, msg::Connected));
            m_main.cmdConnect->setEnabled(false);
            m_main.cmdDisconnect->setEnabled(true);
            // Leaves m_step at 2, so the next tick goes on with step 3. The picture and word set
            // above stay hidden until finish shows them.
            return;
        }
    }

    // Later steps must not run against a failed login while the box is up.
    m_main.tmrConnectProcess.setEnabled(false);
    const QPointer<ConnectSequence> self(this);
    m_main.window.services().dialogs->messageBox(boxText, boxTitle, platform::MsgIcon::Critical,
                                                 platform::MsgButtons::Ok);
    if (!self)
        return;
    m_main.UDPClient->close();
    m_main.cmdConnect->setEnabled(true);
    m_main.cmdDisconnect->setEnabled(false);
    HideGame(m_main);
    SetWarCenter(m_main, true);
    m_main.window.setTag(QLatin1String(kNotConnectedTag));
    SetNotConnectedCaption(m_main, texts);
    // Skips steps 3 to 7. The step timer is already off, so finish has to run in this same tick,
    // which the caller's last test does when it sees this step.
    setStep(kLastStep);
}

void ConnectSequence::gameCheck(const lang::LangTexts& texts) {
    m_main.sb1->setPanelText(1, lang::Tr(texts, msg::ConnectMessage2) + u' ');
    m_query = m_main.transport.SendCommand(
        {.command = QStringLiteral("gamename"), .settleMs = kStepMs, .resends = 0});
}

// A missing reply or one without a value becomes an empty name, which no table row has, so it
// counts as an unknown game. The connection stays open and the run goes on to the PunkBuster step.
void ConnectSequence::judgeGame(const lang::LangTexts& texts) {
    const std::optional<QString> gamename = base::ReadCvar(m_query.reply(), u"gamename").value;
    if (const GameRow* game = FindGame(gamename.value_or(QString())))
        ShowGame(m_main, *game);
    else
        ShowUnknownGame(m_main, texts);
}

void ConnectSequence::punkBusterCheck(const lang::LangTexts& texts) {
    m_main.sb1->setPanelText(1, lang::Tr(texts, msg::ConnectMessage4) + u' ');
    m_query = m_main.transport.SendCommand(
        {.command = QStringLiteral("sv_punkbuster"), .settleMs = kStepMs, .resends = 0});
}

void ConnectSequence::judgePunkBuster() {
    switch (base::JudgePunkBuster(base::ReadCvar(m_query.reply(), u"sv_punkbuster").value)) {
        case base::PunkBusterAnswer::Running:
            SetPunkBusterControls(m_main, true);
            // May wait for seconds, pumping: the last step's tick can come meanwhile.
            m_main.IngameChatCheck();
            break;
        case base::PunkBusterAnswer::Off:
            SetPunkBusterControls(m_main, false);
            break;
        // The controls stay enabled, as Connect left them, and the chat check is not started.
        case base::PunkBusterAnswer::Other:
            break;
    }
}

void ConnectSequence::serverSilence(bool silent) {
    if (!standing())
        return;
    if (silent)
        m_main.console.append(kCrLf + lang::Tr(m_main.window.services().folder,
                                               core::texts::ConnectMessages::kNoReply));
    showServerState();
}

bool ConnectSequence::standing() const {
    // Only a connection that stands: a login that goes unanswered or is refused has its own
    // verdict.
    return m_step == 0 && m_main.transport.connected();
}

// Both transport callbacks end here, so the state is read afresh, and silence outranks a refused
// password. For example, a connected server falls silent: its word and panel 2 are saved and
// covered. It then answers but refuses the password: the texts change to the refusal while the
// saved ones stay. Once the password is taken again, the saved texts and m_outcome return.
void ConnectSequence::showServerState() {
    if (!standing())
        return;
    const base::Verdict refusal = m_main.transport.passwordRefusal();
    const bool silent = m_main.transport.silent();
    MainStatusBar& sb1 = *m_main.sb1;
    if (!silent && refusal == base::Verdict::Taken) {
        if (std::exchange(m_covered, false)) {
            sb1.setPanelText(1, m_outcome);
            sb1.setPanelText(2, m_details);
            m_main.lblServerStatus->setText(m_statusWord);
        }
        return;
    }
    // The connection word beside the picture says what panel 1 says: "Connected!" is not so
    // while nothing comes back, nor while the server takes no request.
    if (!std::exchange(m_covered, true)) {
        m_statusWord = m_main.lblServerStatus->text();
        m_details = sb1.panelText(2);
    }
    const lang::LangTexts texts(m_main.window.services().folder);
    QString word;
    QString details = m_details;
    if (silent) {
        word = lang::Tr(texts, core::texts::ConnectMessages::kNoReply);
    } else {
        word = lang::Tr(texts, refusal == base::Verdict::NoRconPassword ? msg::NoRconPass
                                                                        : msg::WrongRconPassword);
        details = passwordDetails(texts, refusal);
    }
    sb1.setPanelText(1, word + u' ');
    sb1.setPanelText(2, details);
    m_main.lblServerStatus->setText(word);
}

void ConnectSequence::finish() {
    m_query.release();
    m_main.sb1->setPanelText(1, m_outcome);
    m_main.tmrConnectProcess.setEnabled(false);
    m_main.pbConnectProcess->hide();
    m_main.pbConnectProcess->setEnabled(false);
    // With the step at 0 and the transport connected, standing() holds, so a later silence or
    // refusal may now cover the outcome written above.
    setStep(0);
    m_main.imgServerType->show();
    m_main.lblServerStatus->show();
    m_main.ckColorNames->setChecked(false);
    SetWindowInput(m_main.window, true);
    m_main.console.clear();
    m_main.ArmConsoleTimers();
}

}  // namespace core
