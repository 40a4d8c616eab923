#include "welcome_banner.h"

#include "welcome_picture.h"

#include "ui/control_rows.h"

#include <QLabel>

namespace core {

namespace {

using K = ui::ControlKind;
using ui::BindTo;

// The picture at the top-left corner, the two headings on it.
constexpr ui::ControlRow<WelcomeBanner> kBanner[] = {
    {BindTo<&WelcomeBanner::Picture1>, "Picture1", K::Picture, nullptr, nullptr,
     ui::DesignPlace{0, 0, 4500, 3000}},
    {BindTo<&WelcomeBanner::lblWelcome>, "lblWelcome", K::Label, nullptr, "ReZ Uvelvane",
     ui::DesignPlace{180, 150, 6300, 600}},
    {BindTo<&WelcomeBanner::lblWelcome2>, "lblWelcome2", K::Label, nullptr, "Welcome",
     ui::DesignPlace{210, 780, 6300, 420}},
};

void heading(QLabel* label, qreal points) {
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(ui::Verdana(points, true));
    // White, the colour of a title bar's text, whatever the desktop's palette.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

}  // namespace

WelcomeBanner addWelcomeBanner(QWidget* window) {
    WelcomeBanner banner{};
    const QHash<QString, QWidget*> made = ui::MakeControls(banner, window, kBanner);
    banner.Picture1->setPixmap(welcomeBackground());
    heading(banner.lblWelcome, 24);
    heading(banner.lblWelcome2, 14.25);
    ui::PlaceControls<WelcomeBanner>(made, kBanner);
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
