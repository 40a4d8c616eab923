#include "installed_map_list.h"

#include "maps/model/installed_maps.h"
#include "maps/sorted_list.h"

#include "ui/twips.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maps {

InstalledMapList::InstalledMapList(QWidget* window, std::function<void(const QString&)> changeMap)
    : QWidget(window), m_changeMap(std::move(changeMap)) {
    setObjectName(QStringLiteral("frameRetrieveMaps"));
    lstRetrieveMaps2 = new QListWidget(this);
    lstRetrieveMaps2->setObjectName(QStringLiteral("lstRetrieveMaps2"));
    lstRetrieveMaps2->setAccessibleName(QStringLiteral("Installed maps"));
    lstRetrieveMaps2->setGeometry(ui::TwipsRect(120, 120, 4095, 4155));

    cmdChangeMap = new QPushButton(QStringLiteral("Change map"), this);
    cmdChangeMap->setObjectName(QStringLiteral("cmdChangeMap"));
    cmdChangeMap->setGeometry(ui::TwipsRect(4320, 120, 1815, 375));
    connect(cmdChangeMap, &QPushButton::clicked, this, &InstalledMapList::cmdChangeMap_Click);

    lstRetrieveMaps = new QPlainTextEdit(this);
    lstRetrieveMaps->setObjectName(QStringLiteral("lstRetrieveMaps"));
    lstRetrieveMaps->setAccessibleName(QStringLiteral("Map listing"));
    lstRetrieveMaps->setGeometry(ui::TwipsRect(2400, 6360, 4335, 285));
    lstRetrieveMaps->hide();
}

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
