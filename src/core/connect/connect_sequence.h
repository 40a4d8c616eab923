#pragma once
// The Connect action and the 800 ms step timer behind it, which logs in, tells the game and the
// PunkBuster state, and Disconnect, which takes the main window back to not connected.

#include "base/transport/reply_judge.h"
#include "base/transport/request.h"
#include "core/connect/connect_controls.h"
#include "lang/lang_text.h"

#include <QObject>
#include <QString>

namespace core {

class ConnectSequence : public QObject {
public:
    static constexpr int kLastStep = 8;

    // Owned by the main window; wires its Connect and Disconnect controls and timers.
    explicit ConnectSequence(const ConnectControls& main);

    // The one attached to that main window; null when none is.
    static ConnectSequence* of(QObject& window);

    // The Click of cmdConnect, of File > Connect, "/connect" and tmrCOS.
    void Connect();
    // The Click of cmdDisconnect, "/disconnect" and File > Profiles List.
    void Disconnect();

    void tmrCOS_Timer();
    // One pass of the step table.
    void tmrConnectProcess_Timer();

    // The number of the step last run; 0 when no sequence runs.
    int step() const { return m_step; }

private:
    void setStep(int step);
    QString peerText() const;
    // Panel 2's details of a refused password (wrong, or none set on the server).
    QString passwordDetails(const lang::LangTexts& texts, base::Verdict refusal) const;

    void serverCheck(const lang::LangTexts& texts);
    void judgeLogin(const lang::LangTexts& texts);
    void gameCheck(const lang::LangTexts& texts);
    void judgeGame(const lang::LangTexts& texts);
    void punkBusterCheck(const lang::LangTexts& texts);
    void judgePunkBuster();
    void finish();
    // The query of a judging step's tick has had its reply read (it may have waited its turn).
    bool queryRead() const;
    void serverSilence(bool silent);
    // A connection stands: the sequence has ended and the channel is open.
    bool standing() const;
    // Panels 1 and 2 and the connection word follow the server: its silence, a refused
    // password, or its outcome again once it answers and takes requests.
    void showServerState();

    const ConnectControls m_main;
    int m_step = 0;
    // Written by the login step, shown in panel 1 by the last step and again when a silent server
    // answers.
    QString m_outcome;
    // The connection word and panel 2 that the server's silence or a refused password covered,
    // shown again when the server answers and takes requests.
    bool m_covered = false;
    QString m_statusWord;
    QString m_details;
    base::Ticket m_query;
};

}  // namespace core
