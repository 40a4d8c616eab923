#pragma once
// The tray menu until the desktop services bring their own: the tray icon with a menu that
// offers to hide or show the main window, and the enabled states of the game items kept for
// the connect sequence.

#include "core/services/tray_menu.h"

#include <QMenu>

#include <array>
#include <memory>

class QAction;

namespace core {

class frmMain;

class BasicTrayMenu : public TrayMenu {
public:
    explicit BasicTrayMenu(frmMain& main);
    ~BasicTrayMenu() override;

    void AddToTray(const QString& balloonText, const QString& balloonTitle, int seconds) override;
    void RemoveFromTray() override;

    QString mainTag() const override { return m_mainTag; }
    void setMainTag(const QString& tag) override { m_mainTag = tag; }
    QString mainWindowStatusCaption() const override;
    void setMainWindowStatusCaption(const QString& caption) override;

    void popUp(const QPoint& globalPos) override;

    bool itemEnabled(Item item) const override;
    void setItemEnabled(Item item, bool enabled) override;

    // The popup menu mnuTrayMain.
    QMenu* mnuTrayMain() { return m_menu.get(); }
    QAction* mnuMainWindowStatus() { return m_status; }
    // The Click of mnuMainWindowStatus.
    void mnuMainWindowStatus_Click();

private:
    static constexpr int kItems = 9;

    frmMain& m_main;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_title = nullptr;
    QAction* m_status = nullptr;
    QString m_mainTag;
    bool m_added = false;
    std::array<bool, kItems> m_enabled{};
};

}  // namespace core
