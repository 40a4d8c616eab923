#pragma once
// The "Map Rotation" page of a maps window: builds the server's rotation from gametype and map
// pairs and sends it, or reads the rotation into a box to be edited by hand and sent back.

#include "maps/model/map_catalogue.h"

#include "platform/clock.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
struct Services;
}

namespace base {
class ServerLink;
}

namespace maps {

class TabbedDialog;

class MapRotationEditor : public QWidget {
public:
    static constexpr int kPollerIntervalMs = 10;

    MapRotationEditor(const MapCatalogue& catalogue, platform::Services& services,
                      base::ServerLink& link, TabbedDialog* window);
    ~MapRotationEditor() override;

    // The game's gametypes, the first one chosen.
    void fillGametypes();
    // The maps to choose from, replacing those there.
    void setMaps(const QStringList& names);

    void AddRotationEntry();
    void AddAllRotationEntries();
    void RemoveRotationEntry();
    void ClearRotationList();
    void SetRotationFromList();
    void SetManualRotationMode(bool manual);
    void RetrieveRotation();
    void SendManualRotation();
    // The rotation's command, after a Yes to the box when the server would cut it.
    void SendRotation(const QString& rotation);
    void UpdateRotationButtons();

    QComboBox* cbGametype = nullptr;
    QListWidget* lstMaps = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClear = nullptr;
    QListWidget* lstRotation = nullptr;
    // The value Set Rotation built last, kept unseen.
    QLineEdit* txtRotation = nullptr;
    QPushButton* cmdSetRotation = nullptr;
    QCheckBox* ckMapRotationManual = nullptr;
    QPlainTextEdit* txtRetrieveRotation = nullptr;
    QPushButton* cmdSetManualRotation = nullptr;
    QPushButton* cmdRotation = nullptr;
    platform::Timer tmrCheckRotationList;

private:
    // The gametype code of the drop-down list's text, or empty when it shows none of the game's.
    QString chosenGametype() const;

    const MapCatalogue& m_catalogue;
    platform::Services& m_services;
    base::ServerLink& m_link;
    QPointer<TabbedDialog> m_window;
};

}  // namespace maps
