#include "global_keys.h"

namespace platform {

namespace {

const char* keyName(Key key) {
    switch (key) {
        case Key::NumAdd:
            return "Num +";
        case Key::NumSubtract:
            return "Num -";
        case Key::NumMultiply:
            return "Num *";
        case Key::NumDecimal:
            return "Num Del";
        case Key::Num0:
            return "Num 0";
        case Key::Num1:
            return "Num 1";
        case Key::Num3:
            return "Num 3";
        case Key::Num6:
            return "Num 6";
        case Key::Num9:
            return "Num 9";
        case Key::PageUp:
            return "PgUp";
        case Key::PageDown:
            return "PgDn";
        case Key::Home:
            return "Home";
        case Key::End:
            return "End";
        case Key::Insert:
            return "Insert";
        case Key::Delete:
            return "Del";
        case Key::F1:
            return "F1";
        case Key::F2:
            return "F2";
        case Key::F3:
            return "F3";
        case Key::F5:
            return "F5";
        case Key::F6:
            return "F6";
        case Key::F7:
            return "F7";
        case Key::F8:
            return "F8";
        case Key::F9:
            return "F9";
        case Key::F10:
            return "F10";
        case Key::F11:
            return "F11";
        case Key::Escape:
            return "Escape";
    }
    return "";
}

}  // namespace

QString KeyComboText(const KeyCombo& combo) {
    QString text;
    if (combo.modifiers & Ctrl)
        text += QLatin1String("Ctrl + ");
    if (combo.modifiers & Alt)
        text += QLatin1String("Alt + ");
    if (combo.modifiers & Shift)
        text += QLatin1String("Shift + ");
    return text + QLatin1String(keyName(combo.key));
}

}  // namespace platform
