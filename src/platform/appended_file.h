#pragma once
// A file one process appends records to while another takes them away (the UCON client's chat
// log): every append goes whole into the file that has the name at that moment, and a take gets
// each record exactly once, also those appended while it runs.
//
// The writer opens the file for each append, takes its lock and makes sure the name still leads
// to what it opened (else a take renamed it meanwhile, and it opens again). The taker renames the
// file, then takes the lock, so a writer that opened the old file has finished when it reads;
// the next append makes a fresh file.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform {

// Appends bytes to path, creating it with the permissions given when it is missing; false when it
// cannot be done.
bool AppendLocked(const QString& path, const QByteArray& bytes,
                  QFileDevice::Permissions created = QFileDevice::ReadOwner |
                                                     QFileDevice::WriteOwner);

struct TakenFile {
    enum class State {
        Missing,     // no file: nothing to take
        Taken,       // bytes hold everything that was in it
        Unreadable,  // it is there but could not be read; it stays for the next take
    };
    State state = State::Missing;
    QByteArray bytes;
};

// Takes the file's whole content and removes it. The file goes to "<path>.taken" while it is read;
// one left there by a take that could not finish is taken first, the file itself at the next take.
TakenFile TakeAppended(const QString& path);
// Removes the file and what a take left of it.
void RemoveAppended(const QString& path);

}  // namespace platform
