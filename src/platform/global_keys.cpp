/*
 * Names keys for people and for the desktop from one table. Both lookups search it by key, so the
 * order of its rows does not matter, and a key without a row yields an empty name instead of an
 * error.
 */
#include "global_keys.h"

#include <iterator>

namespace platform {

namespace {

// Each key as the admin reads it and by its X keysym name, which X11 grabs by and the desktop
// portal's triggers name.
struct KeyNames {
    Key key;
    // Both names are string literals, so a pointer from KeySymName stays valid as long as the
    // program runs.
    const char* text;
    const char* keysym;
};

// A key added to the enum needs a row here as well.
constexpr KeyNames kKeyNames[] = {
    {Key::NumAdd, "Num +", "KP_Add"},
    {Key::NumSubtract, "Num -", "KP_Subtract"},
    {Key::NumMultiply, "Num *", "KP_Multiply"},
    {Key::NumDecimal, "Num Del", "KP_Decimal"},
    {Key::Num0, "Num 0", "KP_0"},
    {Key::Num1, "Num 1", "KP_1"},
    {Key::Num3, "Num 3", "KP_3"},
    {Key::Num6, "Num 6", "KP_6"},
    {Key::Num9, "Num 9", "KP_9"},
    {Key::PageUp, "PgUp", "Prior"},
    {Key::PageDown, "PgDn", "Next"},
    {Key::Home, "Home", "Home"},
    {Key::End, "End", "End"},
    {Key::Insert, "Insert", "Insert"},
    {Key::Delete, "Del", "Delete"},
    {Key::F1, "F1", "F1"},
    {Key::F2, "F2", "F2"},
    {Key::F3, "F3", "F3"},
    {Key::F5, "F5", "F5"},
    {Key::F6, "F6", "F6"},
    {Key::F7, "F7", "F7"},
    {Key::F8, "F8", "F8"},
    {Key::F9, "F9", "F9"},
    {Key::F10, "F10", "F10"},
    {Key::F11, "F11", "F11"},
    {Key::Escape, "Escape", "Escape"},
};

const KeyNames* namesOf(Key key) {
    for (const KeyNames& names : kKeyNames) {
        if (names.key == key)
            return &names;
    }
    return nullptr;
}

}  // namespace

const char* KeySymName(Key key) {
    const KeyNames* names = namesOf(key);
    return names ? names->keysym : "";
}

// The modifiers are bits tested in a fixed order: 5 (Ctrl 1 and Shift 4) with F1 always reads
// "Ctrl + Shift + F1".
QString KeyComboText(const KeyCombo& combo) {
    QString text;
    if (combo.modifiers & Ctrl)
        text += QLatin1String("Ctrl + ");
    if (combo.modifiers & Alt)
        text += QLatin1String("Alt + ");
    if (combo.modifiers & Shift)
        text += QLatin1String("Shift + ");
    const KeyNames* names = namesOf(combo.key);
    return text + QLatin1String(names ? names->text : "");
}

}  // namespace platform
