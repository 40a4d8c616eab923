#pragma once
// The heading the welcome and profile windows share: the background picture at the top-left
// corner with the two bold labels "ReZ Uvelvane" and "Welcome" on it; and their frame.

#include "ui/window_frame.h"

class QLabel;
class QWidget;

namespace core {

struct WelcomeBanner {
    QLabel* Picture1;
    QLabel* lblWelcome;
    QLabel* lblWelcome2;
};

WelcomeBanner addWelcomeBanner(QWidget* window);

// A fixed dialog with a close box and the system menu, centred on the screen, of the banner's
// width.
ui::WindowFrame WelcomeFrame(int heightTwips);

}  // namespace core
