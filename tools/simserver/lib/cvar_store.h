#pragma once
// The server's cvars: names matched without regard to case, each with its value, its reset value
// and the flags that decide how the console may change it.

#include "cvar_defaults.h"

#include <QHash>
#include <QList>
#include <QString>

#include <span>
#include <vector>

namespace simserver {

class CvarStore {
public:
    struct Cvar {
        QString name;  // as the game registered it
        QString value;
        QString reset;
        QString latched;
        bool hasLatched = false;
        unsigned flags = kCvarPlain;
    };

    enum class SetResult { Set, ReadOnly, Latched };

    // Defines the rows; a row of a name already defined replaces that cvar, in its place.
    void load(std::span<const CvarDefault> rows);

    const Cvar* find(const QString& name) const;
    QString value(const QString& name) const;

    // As the console sets it: read-only cvars refuse, latched ones wait for the next map. A new
    // name becomes a plain cvar whose reset value is its first value.
    SetResult set(const QString& name, const QString& value);
    // Past every flag and latch, as the engine itself (or a test) sets it.
    void force(const QString& name, const QString& value);
    // The map load: every latched value takes effect.
    void applyLatched();

    // In the order they were created.
    QList<const Cvar*> withFlag(unsigned flag) const;

private:
    Cvar* lookup(const QString& name);
    Cvar& create(const QString& name, const QString& value, unsigned flags);

    std::vector<Cvar> m_cvars;
    QHash<QString, std::size_t> m_index;  // key: lower-case name
};

}  // namespace simserver
