#pragma once
// Kick Center's surroundings: the transport rig with the administration windows registered and
// the admin's name of the main window, and the few moves a test makes on the window.

#include "support/fresh_requests.h"
#include "support/qt_printers.h"
#include "support/settle.h"
#include "support/sim_player.h"
#include "support/transport_rig.h"

#include "admin/frm_dialog_kick_center.h"
#include "admin/model/admin_link.h"
#include "admin/register_windows.h"
#include "ui/long_list_view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// The texts of a list box's or a combo box's entries, in order.
inline QStringList items(const QAbstractItemView& list) {
    QStringList texts;
    const QAbstractItemModel& model = *list.model();
    for (int i = 0; i < model.rowCount(); ++i)
        texts.append(model.index(i, 0).data().toString());
    return texts;
}

inline int rowCount(const QAbstractItemView& list) {
    return list.model()->rowCount();
}

// Makes the row current and selected, as a click on it does.
inline void selectRow(QAbstractItemView& list, int row) {
    list.setCurrentIndex(list.model()->index(row, 0));
}

// The same for the first row that shows text; false when none does.
inline bool selectRow(QAbstractItemView& list, const QString& text) {
    const int row = int(items(list).indexOf(text));
    if (row < 0)
        return false;
    selectRow(list, row);
    return true;
}

inline QStringList items(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

class AdminRig : public TransportRig, public admin::AdminLink {
public:
    explicit AdminRig(simserver::Game game = simserver::Game::CoD,
                      const QString& tag = QStringLiteral("cod"))
        : TransportRig(game, QStringLiteral("pw"), tag) {
        admin::RegisterWindows(forms, *this);
    }

    base::RconTransport& transport() override { return *rcon; }
    QString gameTag() const override { return tag; }
    QString adminName() const override { return QStringLiteral("Admin"); }
    void popUpTrayMenu(const QPoint& globalPos) override { trayMenuPops.append(globalPos); }
    QString appName() const override { return QStringLiteral("ReZ Uvelvane"); }
    QString appShortName() const override { return QStringLiteral("ReZ UV"); }
    QString appVersion() const override { return QStringLiteral("9.1"); }
    void setMessagingCenterChecked(bool checked) override { messagingCenterChecked = checked; }

    // The main window's Options > Messaging Center mark as the windows set it.
    bool messagingCenterChecked = false;

    // Loads and shows a window of the subsystem.
    template <typename Window>
    Window* open(bool modal = false) {
        return dynamic_cast<Window*>(forms.show(QLatin1String(Window::kName), modal));
    }

    admin::frmDialogKickCenter* kickCenter() {
        return dynamic_cast<admin::frmDialogKickCenter*>(
            forms.show(QLatin1String(admin::frmDialogKickCenter::kName)));
    }

    // A window's action goes on after its click has returned, until what it asked has ended;
    // what it did is read from then on, as when the click held until then.
    void settle(const QPointer<const ui::Form>& window, TestPlace where = TestPlace::here()) {
        SettleChains(world.clock, window, where);
    }
    // The same for Kick Center's.
    void actionEnded(TestPlace where = TestPlace::here()) {
        settle(forms.find(QLatin1String(admin::frmDialogKickCenter::kName)), where);
    }

    // Get Player Info, and the second until the list is filled.
    static void listPlayers(SimWorld& world, admin::frmDialogKickCenter& window) {
        window.cmdGetPlayerInfo->click();
        world.run(1050);
    }

    // Selects the listed row of that client number; false when there is none.
    static bool select(admin::frmDialogKickCenter& window, const QString& num) {
        for (int i = 0; i < window.lv1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = window.lv1->topLevelItem(i);
            if (row->text(0) == num) {
                window.lv1->setCurrentItem(row);
                row->setSelected(true);
                return true;
            }
        }
        return false;
    }

    // The time the server received each command since the last call, from the given moment.
    std::vector<std::int64_t> arrivals(std::int64_t sinceMs) {
        std::vector<std::int64_t> times;
        for (const auto& request : fresh())
            times.push_back(request.atMs - sinceMs);
        return times;
    }

    // What the server received since the last call, with the virtual time each arrived at.
    std::vector<simserver::SimGameServer::Request> fresh() { return m_requests.fresh(); }
    QStringList received() { return m_requests.received(); }
    // Clicks, then lets what it sent reach the server (which takes one request each 500 ms).
    QStringList sentBy(QAbstractButton* button) {
        button->click();
        world.run(600);
        return received();
    }

    QString file(const QString& relative) const {
        QFile in(world.services.folder.path(relative));
        return in.open(QIODevice::ReadOnly) ? QString::fromLatin1(in.readAll()) : QString();
    }
    void writeFile(const QString& relative, const QByteArray& bytes) {
        QFile out(world.services.folder.path(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    // Where the tray menu was popped up, in order.
    QList<QPoint> trayMenuPops;

private:
    FreshRequests m_requests{server};
};

// The texts of a combo box's entries, in order.
inline QStringList ComboItems(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

// The texts of a list view's row, column by column.
inline QStringList RowTexts(const QTreeWidgetItem& item) {
    QStringList texts;
    for (int i = 0; i < item.columnCount(); ++i)
        texts.append(item.text(i));
    return texts;
}

// A list view's rows, each its columns joined by "|".
inline QStringList ListRows(const QTreeWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts.append(RowTexts(*list.topLevelItem(i)).join(u'|'));
    return texts;
}
