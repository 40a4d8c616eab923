#include "player_choice.h"

#include "admin/model/player_checks.h"

#include "base/transport/rcon_text.h"

#include <QComboBox>

namespace admin {

namespace {

constexpr int kAddressRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

// Call of Duty 2 and 4 end every name of the status reply with "^7", a colour reset that is no
// part of the name: the server would not find the player by it.
QString nameAsJoined(QString name) {
    if (name.endsWith(QLatin1String("^7")))
        name.chop(2);
    return name;
}

}  // namespace

void ListPlayers(QComboBox* list, const QList<StatusPlayer>& players, bool hideColors) {
    list->clear();
    for (const StatusPlayer& player : players) {
        const QString name = nameAsJoined(player.name);
        // A row without a name has nothing to show and nothing to say to.
        if (name.isEmpty())
            continue;
        list->addItem(hideColors ? base::CleanReply(name, true) : name, player.num);
        list->setItemData(list->count() - 1, player.address, kAddressRole);
        list->setItemData(list->count() - 1, name, kNameRole);
    }
    list->setCurrentIndex(-1);
}

std::optional<ChosenPlayer> ChosenPlayerOf(const QComboBox* list) {
    const int index = list->currentIndex();
    if (index < 0)
        return std::nullopt;
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->itemText(i));
    return ChosenPlayer{list->itemData(index).toString(),
                        list->itemData(index, kNameRole).toString(), list->itemText(index),
                        list->itemData(index, kAddressRole).toString(), NameSharedAt(names, index)};
}

}  // namespace admin
