/*
 * Keeps one tray icon from the first show until remove; shown() follows those two calls, not
 * whether the desktop has a tray.
 */
#pragma once
// The real tray icon on QSystemTrayIcon.

#include "tray.h"

#include <memory>

class QSystemTrayIcon;

namespace platform {

class QtTray : public Tray {
public:
    QtTray();
    // Defined in the source file, where QSystemTrayIcon is complete, as unique_ptr needs.
    ~QtTray() override;

    bool available() const override;
    void show(const QIcon& icon, QMenu* menu, const QString& toolTip) override;
    void showBalloon(const QString& title, const QString& text, int ms) override;
    void remove() override;
    bool shown() const override { return m_shown; }

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_shown = false;
};

}  // namespace platform
