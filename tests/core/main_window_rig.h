#pragma once
// The simulated world with what the main window needs besides: a tray that a case switches on
// or off, a record of the program's own child processes, a quit that only counts, and the
// window registered under its name.

#include "support/sim_world.h"

#include "core/main/frm_main.h"
#include "core/services/own_processes.h"
#include "platform/ini.h"
#include "platform/sim_tray.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Children a test says this copy started; ending one takes it off the list.
class FakeOwnProcesses : public core::OwnProcesses {
public:
    std::vector<Entry> running() const override { return entries; }
    bool terminate(qint64 pid) override {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->pid == pid) {
                entries.erase(it);
                terminated.push_back(pid);
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> entries;
    std::vector<qint64> terminated;
};

class MainRig {
public:
    MainRig() {
        world.services.tray = &tray;
        world.services.quit = [this] {
            ++quits;
            quitAtMs = world.clock.nowMs();
        };
        forms.registerForm(QLatin1String(core::frmMain::kName),
                           [this](platform::Services& s, ui::Forms& f) -> ui::Form* {
                               core::Neighbours neighbours;
                               neighbours.ownProcesses = &processes;
                               return new core::frmMain(s, f, neighbours);
                           });
    }

    // Shows the window, which runs its load.
    core::frmMain& load() {
        forms.show(QLatin1String(core::frmMain::kName));
        return *main();
    }
    core::frmMain* main() const {
        return forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
    }

    void setPref(const QString& section, const QString& key, const QString& value) {
        world.setPref(section, key, value);
    }
    // A value written, or with none the key removed.
    void setOrRemovePref(const QString& section, const QString& key,
                         const std::optional<QString>& value) {
        if (value)
            setPref(section, key, *value);
        else
            removePref(key);
    }
    // A key removed, as in a settings file that never had it (the shipped file names each key
    // once).
    void removePref(const QString& key) {
        QFile file(world.prefs());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        QByteArray out;
        for (const QByteArray& line : text.split('\n')) {
            if (!line.startsWith(key.toLatin1() + '='))
                out += line + '\n';
        }
        out.chop(1);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(out);
    }
    QString pref(const QString& section, const QString& key) const {
        return platform::ReadINI(world.prefs(), section, key);
    }

    // A file below the program folder, its folder made when missing.
    void writeFile(const QString& relative, const QByteArray& content) {
        const QString path = world.services.folder.path(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    SimWorld world;
    platform::SimTray tray;
    FakeOwnProcesses processes;
    int quits = 0;
    std::int64_t quitAtMs = -1;
    ui::Forms forms{world.services};
};
