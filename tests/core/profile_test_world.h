#pragma once
// The main window's rig with what the profile window and the start-up need besides: the
// start-up windows registered.

#include "support/main_window_rig.h"

#include "core/assembly/startup_forms.h"
#include "core/profiles/frm_profiles.h"
#include "core/startup/frm_first_time_start.h"
#include "platform/ini.h"
#include "ui/forms.h"

#include <QDirIterator>
#include <QFile>

class ProfileWorld : public MainWindowRig {
public:
    ProfileWorld() { core::registerStartupForms(forms); }

    // The settings of a start that goes straight to the profile list.
    void listAtStart() {
        world.setPref(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral("9.1"));
        world.setPref(QStringLiteral("Settings"), QStringLiteral("FirstTimeStartup"),
                      QStringLiteral("0"));
    }

    // Loads the profile window, which runs the start-up; null when the start-up ended the program.
    core::frmProfiles* start() {
        return dynamic_cast<core::frmProfiles*>(
            forms.load(QLatin1String(core::frmProfiles::kName)));
    }
    core::frmProfiles* profiles() const {
        return forms.find<core::frmProfiles>(QLatin1String(core::frmProfiles::kName));
    }
    core::frmFirstTimeStart* welcome() const {
        return forms.find<core::frmFirstTimeStart>(QLatin1String(core::frmFirstTimeStart::kName));
    }

    QString at(const QString& relative) const { return world.services.folder.path(relative); }

    // Every byte of every file under the program folder, for looking for a password in clear.
    QByteArray allBytes() const {
        QByteArray all;
        QDirIterator it(world.home.root(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};
