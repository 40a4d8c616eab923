#pragma once
// The logger's and the search's surroundings: the transport rig with a console box that shows
// the console as the main window's does, the desktop windows registered, and the Logger item's
// Tag as the windows set it.

#include "support/qt_printers.h"
#include "support/transport_rig.h"

#include "core/main/console_view.h"
#include "desktop/assembly/desktop_windows.h"
#include "desktop/log/console_link.h"
#include "ui/console_box.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

class DesktopRig : public TransportRig, public desktop::ConsoleLink {
public:
    explicit DesktopRig(const QString& password = QStringLiteral("pw"))
        : TransportRig(simserver::Game::CoD4, password, QStringLiteral("cod4")) {
        core::BindConsoleView(console, &box);
        desktop::RegisterLogWindows(forms, *this);
    }

    base::RconTransport& transport() override { return *rcon; }
    QString gameTag() const override { return tag; }
    ui::ConsoleBox* consoleBox() override { return &box; }
    const base::LineStore& consoleText() override { return console.store(); }
    void setLoggerTag(const QString& value) override { loggerTag = value; }

    template <typename T>
    T* show() {
        return dynamic_cast<T*>(forms.show(QLatin1String(T::kName)));
    }

    QStringList received() {
        QStringList commands;
        const auto& all = server.requests();
        for (std::size_t i = m_seen; i < all.size(); ++i)
            commands.append(all[i].command);
        m_seen = all.size();
        return commands;
    }

    QString path(const QString& relative) const { return world.services.folder.path(relative); }
    // The file's bytes, or a null array when it is missing.
    QByteArray file(const QString& relative) const {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void writeFile(const QString& relative, const QByteArray& bytes) {
        QFile out(path(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    ui::ConsoleBox box;
    QString loggerTag;

private:
    std::size_t m_seen = 0;
};
