#pragma once
// One language file read whole, for a pass that looks up many captions in it: the file is read
// once, and every lookup answers as ReadINI would from that text.

#include "platform/ini_text.h"

#include <QString>

namespace lang {

class LanguageFile {
public:
    // A missing or unreadable file has no keys: every text is empty.
    explicit LanguageFile(const QString& path);

    // The key's value in the section, empty when either is missing.
    QString text(const QString& section, const QString& key) const;

private:
    platform::IniText m_ini;
};

}  // namespace lang
