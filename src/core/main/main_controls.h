#pragma once
// The main window's controls as one table, in the order they are made (later ones stand above
// earlier ones): each row binds a member of frmMain, names the control, says its kind, its
// container, its caption and, for the controls the resize rule never moves, its design place
// in twips within the container.

#include "ui/controls.h"

#include <optional>
#include <span>
#include <type_traits>

class QWidget;

namespace core {

class frmMain;

enum class MainControlKind {
    Label,
    Edit,
    Button,
    SmallButton,  // the option buttons' small font
    BoldFrame,    // a frame with a bold caption
    FrameBox,     // the borderless box in a bold frame that holds its controls
    Panel,        // a plain framed page that holds controls
    Combo,
    HistoryCombo,  // a field with a history: only what the admin typed or picked
    Progress,
    List,
    Picture,
    Console,     // white text on the desktop's colour, read-only
    ConsoleBox,  // the console: the same look over the console's line store
    TabBar,
};

struct MainControl {
    // Null for a control with no member of its own (a frame's box).
    void (*bind)(frmMain& window, QWidget* control);
    const char* name;
    MainControlKind kind;
    // The container's name; null for the window's client area.
    const char* parent;
    const char* caption;
    // None for the controls the resize rule places.
    std::optional<ui::DesignPlace> place;
};

std::span<const MainControl> MainControls();

// Binds a control to the frmMain member of its type.
template <auto Member>
void BindTo(frmMain& window, QWidget* control) {
    using Pointer = std::remove_reference_t<decltype(window.*Member)>;
    window.*Member = static_cast<Pointer>(control);
}

}  // namespace core
