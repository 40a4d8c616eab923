/*
 * Builds the small window that asks before the program ends, and turns its ways out into two
 * handlers. The constructor makes the controls from kControls, gives the icon its picture and
 * places them; Form_Load translates them afterwards. Yes unloads the window and then ends the
 * program through the link. No, a fresh press of Escape and a close event all reach cmdNo_Click,
 * which only unloads.
 */
#include "frm_exit.h"

#include "desktop/desktop_link.h"

#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace desktop {

namespace {

using K = ui::ControlKind;
using ui::BindTo;

constexpr ui::ControlRow<frmExit> kControls[] = {
    {BindTo<&frmExit::Image1>, "Image1", K::Picture, nullptr, nullptr,
     ui::DesignPlace{240, 240, 480, 480}},
    {BindTo<&frmExit::lblSure>, "lblSure", K::BoldLabel, nullptr, "Are you sure you want to exit?",
     ui::DesignPlace{960, 360, 0, 255}},
    {BindTo<&frmExit::cmdYes>, "cmdYes", K::Button, nullptr, "Yes",
     ui::DesignPlace{960, 960, 1455, 375}},
    {BindTo<&frmExit::cmdNo>, "cmdNo", K::Button, nullptr, "No",
     ui::DesignPlace{2580, 960, 1455, 375}},
};

}  // namespace

frmExit::frmExit(platform::Services& services, ui::Forms& forms, DesktopLink& link)
    : ui::Form(QLatin1String(kName), services, forms), m_link(link) {
    setWindowTitle(QStringLiteral("Exit ReZ Uvelvane"));
    // A fixed dialog frame without close, minimise and maximise boxes, not in the taskbar.
    ui::SetToolFrame(
        *this,
        {.widthTwips = 4320, .heightTwips = 1560, .placement = ui::Placement::CentreOnScreen});
    setFont(ui::Verdana());

    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    Image1->setPixmap(ui::Picture(QStringLiteral("Program"), ui::TwipsToPixels(480)));
    ui::PlaceControls<frmExit>(made, kControls);
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
}

void frmExit::Form_Load() {
    ui::ApplyLanguage(*this);
}

void frmExit::cmdYes_Click() {
    // The window goes before the program does. m_link is a member read after this call, so the
    // object must still exist when unload returns.
    forms().unload(formName());
    m_link.endProgram();
}

void frmExit::cmdNo_Click() {
    forms().unload(formName());
}

void frmExit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // A held Escape's repeats close nothing: the window may have opened after it went down.
        if (ui::IsEscapePress(*event))
            cmdNo_Click();
        // Escape stops here whether or not it closed the window, so the base class sees neither
        // the first press nor the repeats.
        return;
    }
    ui::Form::keyPressEvent(event);
}

void frmExit::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdNo_Click();
}

}  // namespace desktop
