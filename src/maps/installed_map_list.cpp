/*
 * Turns the server's listing reply into a list to choose from and hands the chosen name to the
 * window's callback. showListing has to run first: it stores the raw reply in the hidden text box
 * and refills the visible list, and the button's handler reads its map from that list.
 */
#include "installed_map_list.h"

#include "maps/model/installed_maps.h"
#include "maps/sorted_list.h"

#include "ui/control_rows.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maps {

namespace {

using K = ui::ControlKind;
using ui::BindTo;
using W = InstalledMapList;

constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::lstRetrieveMaps2>, "lstRetrieveMaps2", K::List, nullptr, nullptr,
     ui::DesignPlace{120, 120, 4095, 4155}, ui::RowOptions{.accessibleName = "Installed maps"}},
    {BindTo<&W::cmdChangeMap>, "cmdChangeMap", K::Button, nullptr, "Change map",
     ui::DesignPlace{4320, 120, 1815, 375}},
    {BindTo<&W::lstRetrieveMaps>, "lstRetrieveMaps", K::TextBox, nullptr, nullptr,
     ui::DesignPlace{2400, 6360, 4335, 285}, ui::RowOptions{.accessibleName = "Map listing"}},
};

}  // namespace

InstalledMapList::InstalledMapList(QWidget* window, std::function<void(const QString&)> changeMap)
    : QWidget(window), m_changeMap(std::move(changeMap)) {
    setObjectName(QStringLiteral("frameRetrieveMaps"));
    // MakeControls fills the member pointers through the BindTo entries, so hide and connect must
    // come after it.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    ui::PlaceControls<W>(made, kControls);
    lstRetrieveMaps->hide();
    connect(cmdChangeMap, &QPushButton::clicked, this, &InstalledMapList::cmdChangeMap_Click);
}

// The returned names keep the order InstalledMaps gave them, whatever order AddSorted gives the
// list. Clearing first keeps maps of an earlier reply from staying among the new ones.
QStringList InstalledMapList::showListing(const QString& reply, const QString& extension) {
    lstRetrieveMaps->setPlainText(reply);
    lstRetrieveMaps2->clear();
    const QStringList names = InstalledMaps(reply, extension);
    for (const QString& name : names)
        AddSorted(*lstRetrieveMaps2, name);
    return names;
}

void InstalledMapList::cmdChangeMap_Click() {
    const QList<QListWidgetItem*> chosen = lstRetrieveMaps2->selectedItems();
    // Without a map there is no change to make, and nothing to tell the players of.
    if (chosen.isEmpty() || chosen.first()->text().isEmpty())
        return;
    m_changeMap(chosen.first()->text());
}

}  // namespace maps
