// The keys' names, one table for all: as the admin reads them, as X11 grabs them (each name an X
// keysym), and as the desktop portal is told of a combination (its id and preferred trigger).
#include "platform/global_keys.h"
#include "platform/portal_global_keys.h"

#include <gtest/gtest.h>

// After gtest: Xlib defines None, which gtest names a type.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using platform::Alt;
using platform::Ctrl;
using platform::Key;

TEST(KeyNames, EachKeyHasAKeysymTheTextAndThePortalsTrigger) {
    const struct {
        Key key;
        KeySym keysym;
        const char* text;
    } keys[] = {
        {Key::NumAdd, XK_KP_Add, "Num +"},
        {Key::NumSubtract, XK_KP_Subtract, "Num -"},
        {Key::NumMultiply, XK_KP_Multiply, "Num *"},
        {Key::NumDecimal, XK_KP_Decimal, "Num Del"},
        {Key::Num0, XK_KP_0, "Num 0"},
        {Key::Num1, XK_KP_1, "Num 1"},
        {Key::Num3, XK_KP_3, "Num 3"},
        {Key::Num6, XK_KP_6, "Num 6"},
        {Key::Num9, XK_KP_9, "Num 9"},
        {Key::PageUp, XK_Prior, "PgUp"},
        {Key::PageDown, XK_Next, "PgDn"},
        {Key::Home, XK_Home, "Home"},
        {Key::End, XK_End, "End"},
        {Key::Insert, XK_Insert, "Insert"},
        {Key::Delete, XK_Delete, "Del"},
        {Key::F1, XK_F1, "F1"},
        {Key::F2, XK_F2, "F2"},
        {Key::F3, XK_F3, "F3"},
        {Key::F5, XK_F5, "F5"},
        {Key::F6, XK_F6, "F6"},
        {Key::F7, XK_F7, "F7"},
        {Key::F8, XK_F8, "F8"},
        {Key::F9, XK_F9, "F9"},
        {Key::F10, XK_F10, "F10"},
        {Key::F11, XK_F11, "F11"},
        {Key::Escape, XK_Escape, "Escape"},
    };
    for (const auto& row : keys) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(XStringToKeysym(platform::KeySymName(row.key)), row.keysym);
        EXPECT_EQ(platform::KeyComboText({platform::NoModifier, row.key}), row.text);
    }
    using platform::PortalGlobalKeys;
    EXPECT_EQ(platform::KeyComboText({Ctrl, Key::NumAdd}), "Ctrl + Num +");
    EXPECT_EQ(PortalGlobalKeys::shortcutId({Ctrl, Key::NumAdd}), "ctrl+KP_Add");
    EXPECT_EQ(PortalGlobalKeys::preferredTrigger({Ctrl, Key::NumAdd}), "CTRL+KP_Add");
    EXPECT_EQ(PortalGlobalKeys::preferredTrigger({Alt, Key::PageUp}), "ALT+Prior");
}

}  // namespace
