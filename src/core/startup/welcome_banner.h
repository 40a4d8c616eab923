#pragma once
// The heading the welcome and profile windows share: the background picture at the top-left
// corner with the two bold labels "ReZ Uvelvane" and "Welcome" on it.

class QLabel;
class QWidget;

namespace core {

struct WelcomeBanner {
    QLabel* Picture1;
    QLabel* lblWelcome;
    QLabel* lblWelcome2;
};

WelcomeBanner addWelcomeBanner(QWidget* window);

}  // namespace core
