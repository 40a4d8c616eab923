#pragma once
// An X server of a test's own (Xvfb) on a display number it chooses itself, ended by its process
// id; no display when Xvfb is not installed.

#include "integration/server_process.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

class Xvfb {
public:
    Xvfb() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return;
        // It writes the display's number on a line of its own once it takes clients.
        m_server = std::make_unique<ServerProcess>(
            program,
            QStringList{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        const std::optional<QString> line = m_server->waitForLineWhere(
            [](const QString& output) { return number.match(output.trimmed()).hasMatch(); }, 10000);
        if (line)
            m_display = ':' + line->trimmed().toLatin1();
    }

    // ":N", or empty when no X server runs.
    QByteArray display() const { return m_display; }

private:
    std::unique_ptr<ServerProcess> m_server;
    QByteArray m_display;
};
