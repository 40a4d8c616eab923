#pragma once
// Passwords at rest: a value is sealed for the current user before it goes into a file, and
// opened again when the file is read. Nothing the program keeps holds a password in clear.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// Why a sealed value did not open.
enum class OpenProblem {
    None,
    KeyMissing,     // no key file: the program folder came without it, or it was lost
    KeyUnreadable,  // the key file is there but cannot be read
    KeyDamaged,     // the key file does not hold a whole key
    NotItsKey,      // the key is not the one that sealed the value (or the value was altered)
};

// Why a seal asks first: the key it would seal with opens none of the values kept.
enum class KeyDoubt {
    NoKey,      // there is no key file: a new key would be made
    OpensNone,  // the key file holds a key, but not the one the kept values were sealed with
};

struct Opened {
    QString plain;
    OpenProblem problem = OpenProblem::None;
};

// A kind of failure to open, for the admin: the key file concerned and, where the system gave
// one, its reason.
struct OpenNotice {
    OpenProblem problem = OpenProblem::None;
    QString keyFile;
    QString reason;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored form of plain, sealed with the key on disk as it is at this call, or nothing when
    // it cannot be protected (no usable key, the key check said no, or plain longer than
    // maxPlainLength()). The caller then writes nothing rather than the clear text.
    virtual std::optional<QString> seal(const QString& plain) = 0;
    // The plain value of a stored one. A value not in the sealed form is a plain value of an
    // older file and comes back as it is; a sealed value that does not open reads as empty, and
    // why is kept for takeOpenNotice. A value the key in memory does not open is tried again with
    // the key file as it is now: a key put back from a backup opens it without a restart.
    virtual Opened openValue(const QString& stored) = 0;
    QString open(const QString& stored) { return openValue(stored).plain; }
    // True when stored is in the sealed form (whether or not it opens).
    virtual bool isSealed(const QString& stored) const = 0;
    // The longest plain value whose sealed form still reads back whole from an INI file.
    virtual int maxPlainLength() const = 0;
    // Why the last seal failed, for the admin; empty after a seal that worked.
    virtual QString lastError() const = 0;
    // The last seal sealed nothing because the key check said no: that was the admin's own
    // answer to its question, not a failure to tell them of.
    virtual bool lastSealDeclined() const = 0;
    // Where the key is kept, for the admin.
    virtual QString keyFile() const = 0;
    // Removes the temporaries that a kill while a new key was being made left beside the key
    // file, those older than a minute (a copy starting at the same time may be making its key):
    // each is a key never used. Returns how many went.
    virtual int removeStaleTemporaries(const QDateTime& now) = 0;

    // The first failure to open not told yet; each kind of failure is handed out once a run, so
    // the admin hears of a missing key once, not at every value.
    virtual std::optional<OpenNotice> takeOpenNotice() = 0;

    // The sealed values the program keeps in its files (whether they open or not), read at each
    // seal for the key check below.
    void setKeptValues(std::function<QStringList()> kept) { m_keptValues = std::move(kept); }
    // Asked before a seal while values are kept (kept: how many) and the key to seal with cannot
    // open them: a new key where there is none, or a key file that opens none of them (a wrong
    // one put in place). false seals nothing. The kept values open again only with their own
    // key: a value sealed with another leaves that key file unable to open it.
    void setKeyCheck(std::function<bool(KeyDoubt doubt, int kept)> check) {
        m_keyCheck = std::move(check);
    }

    // What to store in place of current for plain: current itself where it is sealed and reads
    // as plain, and where it is sealed, does not open and plain is empty (nothing new was typed
    // over a value that could not be shown); the empty text for an empty plain; else plain
    // sealed (nothing when it cannot be).
    std::optional<QString> storedFor(const QString& current, const QString& plain);

protected:
    QStringList keptValues() const { return m_keptValues ? m_keptValues() : QStringList(); }
    bool mayUseKey(KeyDoubt doubt, int kept) const {
        return !m_keyCheck || m_keyCheck(doubt, kept);
    }

private:
    std::function<QStringList()> m_keptValues;
    std::function<bool(KeyDoubt, int)> m_keyCheck;
};

}  // namespace platform
