#pragma once
// The "Retrieve Maps" page of a maps window: the maps the server listed as installed at the
// window's load, and Change map, which moves the server to the chosen one.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace maps {

class InstalledMapList : public QWidget {
public:
    // changeMap: the window's map change for a name, announced as a change to it.
    InstalledMapList(QWidget* window, std::function<void(const QString&)> changeMap);

    // Empties the list and fills it from the reply to the listing query of the game's map
    // files of extension; the names listed.
    QStringList showListing(const QString& reply, const QString& extension);

    void cmdChangeMap_Click();

    QListWidget* lstRetrieveMaps2 = nullptr;
    QPushButton* cmdChangeMap = nullptr;
    // The reply the list was made from, kept unseen.
    QPlainTextEdit* lstRetrieveMaps = nullptr;

private:
    std::function<void(const QString&)> m_changeMap;
};

}  // namespace maps
