#pragma once
// The one maps window of the four games, built from a game's MapCatalogue: the running map with
// its picture, a button per stock map, Restart, Next Map (and Fast Restart), the installed maps
// and the rotation editor.

#include "maps/map_pictures.h"
#include "maps/model/map_catalogue.h"
#include "maps/tabbed_dialog.h"

#include "base/transport/reply_judge.h"

#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace base {
class ServerLink;
struct CaptureReply;
}  // namespace base

namespace maps {

class InstalledMapList;
class MapRotationEditor;

class MapsWindow : public TabbedDialog {
public:
    MapsWindow(const MapCatalogue& catalogue, platform::Services& services, ui::Forms& forms,
               base::ServerLink& link);

    void Form_Load() override { InitMapsDialog(); }

    const MapCatalogue& catalogue() const { return m_catalogue; }
    // The index of the picture pMaps shows; 0 while it shows none.
    int shownPicture() const { return m_shownPicture; }

    void InitMapsDialog();
    void ShowCurrentMap(const QString& running);
    void ChangeMapTo(const MapRow& row);
    void ShowMapPicture(const MapRow& row);
    void cmdRestart_Click();
    void cmdNext_Click();
    void cmdFastRestart_Click();

    QWidget* frameMaps = nullptr;
    InstalledMapList* frameRetrieveMaps = nullptr;
    MapRotationEditor* frameMapRotation = nullptr;
    QLabel* pMaps = nullptr;
    QLabel* lblMapInfo = nullptr;
    QPushButton* cmdRestart = nullptr;
    QPushButton* cmdFastRestart = nullptr;
    QPushButton* cmdNext = nullptr;
    QCheckBox* ckDevMap = nullptr;

private:
    void buildMapsPage();
    void showPicture(int index);
    // "map " or, with ckDevMap ticked, "devmap " and the name; announced when there is an
    // announcement.
    void changeMap(const QString& name, const QString& announcement);
    // The command announced, its refusal named.
    void sendAnnounced(const QString& command, const QString& announcement);
    // The load's reading of the installed maps, then its end.
    void RetrieveInstalledMaps();
    // The load's last step: the console emptied and "status" sent, where the game does so.
    void endLoad();

    const MapCatalogue& m_catalogue;
    base::ServerLink& m_link;
    MapPictures m_pictures;
    QList<QPushButton*> m_mapButtons;
    QList<QPushButton*> m_pictureButtons;
    int m_shownPicture = 0;
};

}  // namespace maps
