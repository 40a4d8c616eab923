#pragma once
// Another copy of the program, for tests of the instance lock: the test binary started again
// with REZUV_LOCK_HOLDER set takes the lock on that path before main, says whether it was first
// ("first" or "other"), and holds the lock until its standard input closes.

#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>

namespace testlock {

inline bool runHolderIfAsked() {
    const char* path = std::getenv("REZUV_LOCK_HOLDER");
    if (!path)
        return false;
    platform::FileInstanceLock lock(QString::fromLocal8Bit(path));
    std::puts(lock.alreadyRunning() ? "other" : "first");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    std::_Exit(0);
}

// Runs in the child before main (and so before QApplication and the tests).
inline const bool kHolderRan = runHolderIfAsked();

class Holder {
public:
    explicit Holder(const QString& lockFile) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("REZUV_LOCK_HOLDER"), lockFile);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        // Bounded waits for the child's one line; no sleeping.
        if (m_process.waitForStarted(10000))
            while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
            }
        m_answer = QString::fromLatin1(m_process.readLine()).trimmed();
    }
    ~Holder() { stop(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // "first", "other", or empty when the child never answered.
    QString answer() const { return m_answer; }
    // Ends the child (its lock goes with it) and waits until it has gone.
    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    QProcess m_process;
    QString m_answer;
};

}  // namespace testlock
