#pragma once
// The main window's buttons and menu items that open a window of another subsystem: which
// window each opens and whether it opens modal.

#include <QString>

#include <span>

class QAction;
class QPushButton;

namespace core {

struct CommandControls;

struct WindowButton {
    QPushButton* CommandControls::*button;
    const char* window;
};

struct WindowMenuItem {
    QAction* CommandControls::*item;
    const char* window;
    bool modal;
};

// Buttons that open the same window whatever the game (all modeless).
std::span<const WindowButton> WindowButtons();
// Menu items, in menu order.
std::span<const WindowMenuItem> WindowMenuItems();

inline constexpr char kMessagingCenter[] = "frmDialogMessagingCenter";

}  // namespace core
