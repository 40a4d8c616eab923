#pragma once
// The test double of EchoService on virtual time: each address answers after the round trip a
// test gave it, or never; a refused machine makes every echo unavailable. Records each echo.

#include "echo.h"

#include <QStringList>

#include <QByteArray>

#include <map>
#include <utility>

namespace platform {

class Clock;

class SimEchoService : public EchoService {
public:
    explicit SimEchoService(Clock& clock) : m_clock(clock) {}

    // address answers after ms; an address never given answers nothing.
    void answer(const QString& address, int ms) { m_answers[address] = ms; }
    // address answers at once as the ping program would with this exit code and output, read as
    // the real service reads the program ("connect: Network is unreachable" and 2); an empty
    // output lifts it.
    void programAnswer(const QString& address, int exitCode, const QByteArray& output);
    // Every echo from now on is unavailable with reason; an empty reason lifts the refusal.
    void refuse(const QString& reason) { m_refusal = reason; }

    void echo(const QString& address, int timeoutMs,
              std::function<void(const EchoResult&)> done) override;

    // Each address an echo went to, in order.
    QStringList sent;

private:
    Clock& m_clock;
    std::map<QString, int> m_answers;
    std::map<QString, std::pair<int, QByteArray>> m_programAnswers;
    QString m_refusal;
};

}  // namespace platform
