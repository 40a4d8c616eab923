#pragma once
// A program folder of its own for a test: Preferences.ini with a chosen [Settings] Lang and the
// language files a test writes into Lang.

#include "platform/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

class LanguageFixture {
public:
    LanguageFixture() : m_folder(m_dir.path()) {
        QDir(m_dir.path()).mkpath(QStringLiteral("Lang"));
    }

    const platform::ProgramFolder& folder() const { return m_folder; }

    // No value: Preferences.ini without a Lang key.
    void chooseLanguage(const std::optional<QString>& language) {
        QByteArray text = "[Settings]\r\nVersion=9.1\r\n";
        if (language)
            text += "Lang=" + language->toLatin1() + "\r\n";
        write(m_folder.preferences(), text);
    }

    void writeLanguageFile(const QString& language, const QByteArray& text) {
        write(m_folder.languageFile(language), text);
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    platform::ProgramFolder m_folder;
};
