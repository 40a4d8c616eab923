#include "welcome_banner.h"

#include "welcome_picture.h"

#include "ui/controls.h"

#include <QLabel>

namespace core {

namespace {

QLabel* heading(QWidget* window, const char* name, const char* text, qreal points) {
    QLabel* label = ui::Label(window, name, QLatin1String(text));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(ui::Verdana(points, true));
    // The title-bar text colour of the old desktop, white by default.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

WelcomeBanner addWelcomeBanner(QWidget* window) {
    WelcomeBanner banner{};
    banner.Picture1 = ui::Named<QLabel>(window, "Picture1");
    banner.Picture1->setPixmap(welcomeBackground());
    banner.Picture1->setGeometry(0, 0, 300, 200);
    banner.lblWelcome = heading(window, "lblWelcome", "ReZ Uvelvane", 24);
    banner.lblWelcome->setGeometry(12, 10, 420, 40);
    banner.lblWelcome2 = heading(window, "lblWelcome2", "Welcome", 14.25);
    banner.lblWelcome2->setGeometry(14, 52, 420, 28);
    return banner;
}

ui::WindowFrame WelcomeFrame(int heightTwips) {
    return {.kind = ui::WindowFrame::Kind::Dialog,
            .titleBar = ui::WindowFrame::TitleBar::CaptionAndMenu,
            .closeBox = true,
            .fixedDialogFrame = true,
            .placement = ui::Placement::CentreOnScreen,
            .sizing = ui::WindowFrame::Sizing::Fixed,
            .widthTwips = 6735,
            .heightTwips = heightTwips,
            // Closing the profile list before the main window stands ends the program: not on
            // a stray Escape.
            .closesOnEscape = false};
}

}  // namespace core
