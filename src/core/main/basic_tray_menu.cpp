/*
 * Gives the program a tray icon whose popup menu has a disabled title line and one item that hides
 * or shows the main window. The item's click goes by the stored main tag and not by the window's
 * real visibility, so the tag, the window and the caption have to change together. A flag pairs
 * adding the icon with removing it, so a repeated call to either does nothing.
 */
#include "basic_tray_menu.h"

#include "base/core_texts.h"
#include "core/main/frm_main.h"
#include "platform/services.h"
#include "platform/tray.h"
#include "ui/pictures.h"

#include <QAction>
#include <QLabel>

namespace core {

BasicTrayMenu::BasicTrayMenu(frmMain& main) : m_main(main), m_menu(std::make_unique<QMenu>()) {
    m_enabled.fill(true);
    m_menu->setObjectName(QStringLiteral("mnuTrayMain"));
    m_title = m_menu->addAction(QString());
    m_title->setEnabled(false);
    m_menu->addSeparator();
    m_status = m_menu->addAction(QStringLiteral("Hide Window"));
    m_status->setObjectName(QStringLiteral("mnuMainWindowStatus"));
    // The menu is the connection's context object, so the connection goes with it and the captured
    // this is not called later.
    QObject::connect(m_status, &QAction::triggered, m_menu.get(),
                     [this] { mnuMainWindowStatus_Click(); });
}

BasicTrayMenu::~BasicTrayMenu() {
    // The tray was handed a plain pointer to the menu, so the icon is removed here, before the
    // members and with them the menu are destroyed.
    RemoveFromTray();
}

void BasicTrayMenu::AddToTray(const QString& balloonText, const QString& balloonTitle,
                              int seconds) {
    platform::Tray* tray = m_main.services().tray;
    if (m_added || !tray)
        return;
    m_added = true;
    // The menu's title is the program's name and version, as the main window holds them.
    const QString title = m_main.lblAppNamer->text() + u' ' + m_main.lblAppVersionr->text();
    m_menu->setTitle(title);
    m_title->setText(title);
    tray->show(ui::ProgramIcon(), m_menu.get(), title);
    // The balloon stays up for the given seconds; the program does not stop meanwhile.
    if (balloonText != QLatin1String("none") || balloonTitle != QLatin1String("none"))
        tray->showBalloon(balloonTitle, balloonText, seconds * 1000);
}

void BasicTrayMenu::RemoveFromTray() {
    platform::Tray* tray = m_main.services().tray;
    if (!m_added || !tray)
        return;
    m_added = false;
    tray->remove();
}

QString BasicTrayMenu::mainWindowStatusCaption() const {
    return m_status->text();
}

void BasicTrayMenu::setMainWindowStatusCaption(const QString& caption) {
    m_status->setText(caption);
}

void BasicTrayMenu::popUp(const QPoint& globalPos) {
    m_menu->popup(globalPos);
}

bool BasicTrayMenu::itemEnabled(Item item) const {
    // The enum value is the index and is not checked, so it must stay below kItems.
    return m_enabled[static_cast<std::size_t>(item)];
}

void BasicTrayMenu::setItemEnabled(Item item, bool enabled) {
    m_enabled[static_cast<std::size_t>(item)] = enabled;
}

void BasicTrayMenu::mnuMainWindowStatus_Click() {
    const platform::ProgramFolder& folder = m_main.services().folder;
    if (m_mainTag == QLatin1String(kWindowOpen)) {
        m_mainTag = QLatin1String(kWindowClosed);
        m_main.hide();
        m_status->setText(lang::Tr(folder, core::texts::frmTray::mnuMainWindowStatus2));
        return;
    }
    // Any tag but kWindowOpen leads here, the empty one at the start included.
    m_mainTag = QLatin1String(kWindowOpen);
    if (m_main.isMinimized())
        m_main.showNormal();
    else
        m_main.show();
    m_main.raise();
    m_main.activateWindow();
    m_status->setText(lang::Tr(folder, core::texts::frmTray::mnuMainWindowStatus1));
}

}  // namespace core
