#pragma once
// The tray menu as the core's own tests see it: the icon put on the simulated tray with an empty
// menu, the Tag, the hide/show item's caption and the enabled items kept, and every popup
// recorded. The program's own menu is the desktop's frmTray.

#include "core/services/tray_menu.h"
#include "platform/tray.h"
#include "ui/pictures.h"

#include <QList>
#include <QMenu>
#include <QPoint>

#include <array>

class FakeTrayMenu : public core::TrayMenu {
public:
    explicit FakeTrayMenu(platform::Tray* tray) : m_tray(tray) { m_enabled.fill(true); }
    ~FakeTrayMenu() override { RemoveFromTray(); }

    void AddToTray(const QString&, const QString&, int) override {
        if (m_added || !m_tray)
            return;
        m_added = true;
        m_tray->show(ui::ProgramIcon(), &m_menu, QString());
    }
    void RemoveFromTray() override {
        if (!m_added)
            return;
        m_added = false;
        m_tray->remove();
    }

    QString mainTag() const override { return m_tag; }
    void setMainTag(const QString& tag) override { m_tag = tag; }
    QString mainWindowStatusCaption() const override { return m_caption; }
    void setMainWindowStatusCaption(const QString& caption) override { m_caption = caption; }

    void popUp(const QPoint& globalPos) override { pops.append(globalPos); }

    bool itemEnabled(Item item) const override { return m_enabled[std::size_t(item)]; }
    void setItemEnabled(Item item, bool enabled) override {
        m_enabled[std::size_t(item)] = enabled;
    }

    QList<QPoint> pops;

private:
    platform::Tray* m_tray;
    QMenu m_menu;
    bool m_added = false;
    QString m_tag;
    QString m_caption = QStringLiteral("Hide Window");
    std::array<bool, 9> m_enabled{};
};
