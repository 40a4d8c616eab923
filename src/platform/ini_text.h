#pragma once
// The text of one INI file, looked up and edited as the Windows private-profile functions do:
// an edit touches only the one line it sets or adds, every other character stays.

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace platform {

class IniText {
public:
    explicit IniText(QString text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }

    // The value as stored, without blanks and one pair of outer quotes; nothing when the
    // section or key is absent. Only the first section of a name is looked at.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // The text with the key set: in place, or after the section's last key, or in a new
    // section at the end. Lines it adds end in CR LF.
    QString withValue(QStringView section, QStringView key, QStringView value) const;

private:
    QString m_text;
};

}  // namespace platform
