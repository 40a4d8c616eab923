#pragma once
// The per-user SecretStore: one random key in a file only the user can read, values sealed with
// XChaCha20-Poly1305 and kept as "enc1:" and base64, which an INI value holds as it is.

#include "secrets.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace platform {

class KeyFileSecretStore : public SecretStore {
public:
    static constexpr int kKeyBytes = 32;

    // folder holds the key file; it is made (0700) and the key written (0600) at the first seal.
    explicit KeyFileSecretStore(QString folder);
    ~KeyFileSecretStore() override;
    KeyFileSecretStore(const KeyFileSecretStore&) = delete;
    KeyFileSecretStore& operator=(const KeyFileSecretStore&) = delete;

    // $XDG_CONFIG_HOME/rez-uvelvane, or ~/.config/rez-uvelvane.
    static QString defaultFolder();

    QString keyFile() const override;

    std::optional<QString> seal(const QString& plain) override;
    Opened openValue(const QString& stored) override;
    bool isSealed(const QString& stored) const override;
    int maxPlainLength() const override;
    QString lastError() const override { return m_error; }
    bool lastSealDeclined() const override { return m_declined; }
    std::optional<OpenNotice> takeOpenNotice() override;
    int removeStaleTemporaries(const QDateTime& now) override;

private:
    // Lost: another copy's key reached the file first; Failed: a new key could not be made;
    // Refused: the key check said no.
    enum class KeyResult { Ok, Missing, Lost, Unreadable, Damaged, Failed, Refused };
    static OpenProblem problemOf(KeyResult result);

    // The key to seal with: the key file's, read afresh at every seal, or a new one where there
    // is none. Two stores that race to make it agree on whichever key reached the file first.
    // Where values are kept that the key cannot open, the key check is asked first.
    KeyResult sealingKey();
    // Whether the key in memory opens any of the kept sealed values (true when none is kept).
    bool opensAnyKept(const QStringList& kept) const;
    // Reads the key file into memory; on any failure no key is held.
    KeyResult readKey();
    KeyResult writeNewKey();
    void forgetKey();
    // The key in memory seals from now on without the key check.
    void allowKey();
    // The plain text of a sealed value under the key in memory, or nothing.
    std::optional<QString> openWithKey(const QByteArray& sealed) const;
    bool makeFolder();
    // Kept for takeOpenNotice unless this kind was told already or another waits.
    void noteOpenProblem(OpenProblem problem);

    QString m_folder;
    QString m_error;
    bool m_declined = false;
    // The system's reason the key file could not be read, for the notice.
    QString m_readReason;
    std::optional<OpenNotice> m_notice;
    QList<OpenProblem> m_told;
    bool m_haveKey = false;
    std::array<unsigned char, kKeyBytes> m_key{};
    // The key the admin let seal over kept values it opens none of, or that this store made.
    bool m_haveAllowed = false;
    std::array<unsigned char, kKeyBytes> m_allowedKey{};
};

}  // namespace platform
