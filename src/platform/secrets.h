#pragma once
// Passwords at rest: a value is sealed for the current user before it goes into a file, and
// opened again when the file is read. Nothing the program keeps holds a password in clear.

#include <QString>

#include <optional>

namespace platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored form of plain, or nothing when it cannot be protected (no usable key, or plain
    // longer than maxPlainLength()). The caller then writes nothing rather than the clear text.
    virtual std::optional<QString> seal(const QString& plain) = 0;
    // The plain value of a stored one. A value not in the sealed form is a plain value of an
    // older file and comes back as it is; a sealed value that does not open reads as empty.
    virtual QString open(const QString& stored) = 0;
    // True when stored is in the sealed form (whether or not it opens).
    virtual bool isSealed(const QString& stored) const = 0;
    // The longest plain value whose sealed form still reads back whole from an INI file.
    virtual int maxPlainLength() const = 0;
    // Why the last seal failed, for the admin; empty after a seal that worked.
    virtual QString lastError() const = 0;
};

}  // namespace platform
