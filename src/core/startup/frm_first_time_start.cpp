/*
 * Builds and runs the welcome dialog of the first start: a banner, two bold notes, a picture and
 * an OK button. Loading it keeps it on top, records that the first start has happened and plays a
 * sound. OK and closing the window share one path, which calls the openProfiles callback and then
 * unloads the form, with m_done keeping that path from running twice.
 */
#include "frm_first_time_start.h"

#include "catalogue/prefs.h"
#include "first_start_sound.h"
#include "welcome_banner.h"
#include "welcome_picture.h"

#include "platform/ini.h"
#include "platform/services.h"
#include "ui/always_on_top.h"
#include "ui/control_rows.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace core {

namespace {

using K = ui::ControlKind;
using ui::BindTo;

// Below the welcome banner, in the order they are made.
constexpr ui::ControlRow<frmFirstTimeStart> kControls[] = {
    {BindTo<&frmFirstTimeStart::lblFirstTime>, "lblFirstTime", K::Label, nullptr,
     "This is the first time that you're using ReZ Uvelvane.",
     ui::DesignPlace{180, 3225, 6375, 600}},
    {BindTo<&frmFirstTimeStart::lblPrefApply>, "lblPrefApply", K::Label, nullptr,
     "IF YOU WANT TO USE OLD PROFILES OPEN AND APPLY THE PREFERENCES WINDOW FIRST!",
     ui::DesignPlace{180, 3945, 6375, 570}},
    {BindTo<&frmFirstTimeStart::Image1>, "Image1", K::Picture, nullptr, nullptr,
     ui::DesignPlace{180, 4515, 480, 480}},
    {BindTo<&frmFirstTimeStart::cmdOK>, "cmdOK", K::Button, nullptr, "OK",
     ui::DesignPlace{5235, 4575, 1320, 390}},
};

}  // namespace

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

    // MakeControls fills the member pointers bound in kControls, so it must run before the styling
    // below, which dereferences them.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    QPalette green = lblPrefApply->palette();
    green.setColor(QPalette::WindowText, QColor(0, 192, 0));
    lblPrefApply->setPalette(green);
    for (QLabel* label : {lblFirstTime, lblPrefApply}) {
        label->setWordWrap(true);
        label->setFont(ui::Verdana(8.25, true));
    }
    Image1->setPixmap(welcomeEmblem());
    cmdOK->setDefault(true);
    ui::PlaceControls<frmFirstTimeStart>(made, kControls);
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
    // Set before the callback and the unload, so a close event raised during either is accepted
    // instead of being turned back into OK.
    m_done = true;
    // Calling an empty std::function would throw; without a callback the window just unloads.
    if (m_openProfiles)
        m_openProfiles();
    forms().unload(formName());
}

void frmFirstTimeStart::closeEvent(QCloseEvent* event) {
    // A close before OK is refused and handled as OK, so the profiles still open; the window then
    // goes through the unload in cmdOK_Click, not through this event.
    if (!m_done) {
        event->ignore();
        cmdOK_Click();
        return;
    }
    event->accept();
}

}  // namespace core
