#include "frm_first_time_start.h"

#include "catalogue/prefs.h"
#include "first_start_sound.h"
#include "welcome_banner.h"
#include "welcome_picture.h"

#include "platform/ini.h"
#include "platform/services.h"
#include "ui/always_on_top.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace core {

frmFirstTimeStart::frmFirstTimeStart(platform::Services& services, ui::Forms& forms,
                                     std::function<void()> openProfiles)
    : ui::Form(QLatin1String(kName), services, forms), m_openProfiles(std::move(openProfiles)) {
    setWindowTitle(QStringLiteral("Welcome!"));
    // A fixed dialog, no task bar entry.
    ui::SetFrame(*this, WelcomeFrame(5175));

    const WelcomeBanner banner = addWelcomeBanner(this);
    Picture1 = banner.Picture1;
    lblWelcome = banner.lblWelcome;
    lblWelcome2 = banner.lblWelcome2;

    lblFirstTime =
        ui::Label(this, "lblFirstTime",
                  QStringLiteral("This is the first time that you're using ReZ Uvelvane."));
    lblPrefApply = ui::Label(
        this, "lblPrefApply",
        QStringLiteral(
            "IF YOU WANT TO USE OLD PROFILES OPEN AND APPLY THE PREFERENCES WINDOW FIRST!"));
    QPalette green = lblPrefApply->palette();
    green.setColor(QPalette::WindowText, QColor(0, 192, 0));
    lblPrefApply->setPalette(green);
    int top = 215;
    for (QLabel* label : {lblFirstTime, lblPrefApply}) {
        label->setWordWrap(true);
        label->setFont(ui::Verdana(8.25, true));
        label->setGeometry(12, top, width() - 24, 40);
        top += 48;
    }

    Image1 = ui::Named<QLabel>(this, "Image1");
    Image1->setPixmap(welcomeEmblem());
    Image1->setGeometry(12, height() - 44, 32, 32);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(width() - 100, height() - 40, 88, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmFirstTimeStart::Form_Load() {
    ui::SetAlwaysOnTop(this, true);
    // Shown only once; when the write fails it comes again at the next start.
    catalogue::WriteGlobal(services().folder, catalogue::keys::FirstTimeStartup,
                           QStringLiteral("0"));
    playFirstStartSound();
}

void frmFirstTimeStart::cmdOK_Click() {
    if (m_done)
        return;
    m_done = true;
    if (m_openProfiles)
        m_openProfiles();
    forms().unload(formName());
}

void frmFirstTimeStart::closeEvent(QCloseEvent* event) {
    if (!m_done) {
        event->ignore();
        cmdOK_Click();
        return;
    }
    event->accept();
}

}  // namespace core
