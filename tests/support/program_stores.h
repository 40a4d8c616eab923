#pragma once
// The real secret store and instance lock, each in a temporary folder of its own, for a test that
// runs the program's start-up. A base class, so they outlive the windows of the rig that derives.

#include "platform/instance_lock.h"
#include "platform/secret_store.h"

#include <QTemporaryDir>

struct ProgramStores {
    QTemporaryDir config;
    platform::KeyFileSecretStore secrets{config.filePath(QStringLiteral("rez-uvelvane"))};
    QTemporaryDir runtime;
    platform::FileInstanceLock lock{runtime.filePath(QStringLiteral("rez-uvelvane.lock"))};
};
