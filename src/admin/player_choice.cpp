#include "player_choice.h"

#include <QComboBox>

namespace admin {

namespace {

// Call of Duty 2 and 4 end every name of the status reply with "^7", a colour reset that is no
// part of the name: the server would not find the player by it.
QString nameAsJoined(QString name) {
    if (name.endsWith(QLatin1String("^7")))
        name.chop(2);
    return name;
}

}  // namespace

void ListPlayers(QComboBox* list, const QList<StatusPlayer>& players) {
    list->clear();
    for (const StatusPlayer& player : players) {
        const QString name = nameAsJoined(player.name);
        // A row without a name has nothing to show and nothing to say to.
        if (!name.isEmpty())
            list->addItem(name, player.num);
    }
    list->setCurrentIndex(-1);
}

std::optional<ChosenPlayer> ChosenPlayerOf(const QComboBox* list) {
    const int index = list->currentIndex();
    if (index < 0)
        return std::nullopt;
    return ChosenPlayer{list->itemData(index).toString(), list->itemText(index)};
}

}  // namespace admin
