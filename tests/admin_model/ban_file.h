#pragma once
// Bans.lst in a folder of its own, its saves handed to a file writer on virtual time, as the
// program's go to its writer thread: a test sees the file before a save is written and after.

#include "base/helpers/list_file.h"
#include "base/helpers/list_file_saves.h"
#include "platform/sim_clock.h"
#include "platform/sim_file_writer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

struct BanFile {
    void write(const QByteArray& bytes) const {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(bytes);
    }
    QStringList read() const {
        QStringList items;
        base::LoadListFromFile(path, items);
        return items;
    }
    // Lets virtual time pass, the writer's jobs due in it done.
    void run(std::int64_t ms) { clock.advance(ms); }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Bans.lst"));
    platform::SimClock clock;
    platform::SimFileWriter writer{clock};
    base::ListFileSaves saves{writer, path};
};
