/*
 * Builds a tabbed window from one game's catalogue and works the server's maps through its
 * transport. The constructor makes the pages and connects the buttons; InitMapsDialog, run by
 * Form_Load, sets the captions and starts a chain of requests, each asked from the reply handler
 * of the one before: the running map, the installed maps where the catalogue gives an extension,
 * then endLoad. The map buttons and the installed list both change maps through changeMap, which
 * picks the plain or the announced way of sending.
 */
#include "maps_window.h"

#include "maps/installed_map_list.h"
#include "maps/map_rotation_editor.h"
#include "maps/model/current_map.h"
#include "maps/model/installed_maps.h"
#include "maps/model/maps_texts.h"

#include "base/server_link.h"
#include "base/transport/rcon_transport.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace maps {

namespace {

// Left edges of the button columns in twips, indexed by a row's column less one, so a catalogue
// may use columns 1 to 3 and no more.
constexpr int kColumnLeft[] = {120, 2160, 4200};
constexpr int kGridTop = 3840;
constexpr int kGridStep = 360;
constexpr int kGridHeight = 255;
// A picture button overlaps its map button's right edge by a pixel.
constexpr int kPictureButtonOverlap = 15;

// The extra height moves the bottom edge and the cheat check box by the same amount, so the box
// stays 240 above the edge: 9015 - (8520 + 255).
QSize windowSize(const MapCatalogue& catalogue) {
    return {7335, 9015 + catalogue.extraHeight};
}

using K = ui::ControlKind;
using ui::BindTo;
using W = MapsWindow;

// The Maps page's controls: the picture of the map and its name, Restart, Fast Restart where
// the game has it, Next Map, and the catalogue's rows of a map button and its picture button.
std::vector<ui::ControlRow<W>> mapsPageControls(const MapCatalogue& catalogue) {
    std::vector<ui::ControlRow<W>> rows = {
        {BindTo<&W::pMaps>, "pMaps", K::Picture, nullptr, nullptr,
         ui::DesignPlace{120, 120, 4650, 3375}},
        // The map's name as the server gives it, in bold, placed by the window.
        {BindTo<&W::lblMapInfo>, "lblMapInfo", K::Label, nullptr, nullptr, std::nullopt},
        {BindTo<&W::cmdRestart>, "cmdRestart", K::Button, nullptr, "Restart",
         ui::DesignPlace{4920, 120, 1815, 375}},
    };
    // Without this row cmdFastRestart stays null, which buildMapsPage tests before it connects the
    // button.
    if (catalogue.fastRestart)
        rows.push_back({BindTo<&W::cmdFastRestart>, "cmdFastRestart", K::Button, nullptr,
                        "Fast Restart", ui::DesignPlace{4920, 600, 1815, 375}});
    // Next Map keeps a gap of 225 below the button above it: 1200 after Fast Restart's end at 975,
    // or 720 after Restart's end at 495.
    rows.push_back({BindTo<&W::cmdNext>, "cmdNext", K::Button, nullptr, "Next Map",
                    ui::DesignPlace{4920, catalogue.fastRestart ? 1200 : 720, 1815, 375}});
    // Columns and rows count from 1. Column 2, row 7 gives left 2160 and top 3840 + 360 * 6 =
    // 6000.
    for (const MapRow& row : catalogue.rows) {
        const int left = kColumnLeft[row.column - 1];
        const int top = kGridTop + kGridStep * (row.row - 1);
        // These buttons have no member to bind to; buildMapsPage finds them again by name, so the
        // names must differ within a catalogue.
        rows.push_back({nullptr, row.button, K::Button, nullptr, row.code,
                        ui::DesignPlace{left, top, row.width, kGridHeight}});
        rows.push_back({nullptr, row.pictureButton, K::Button, nullptr, ">",
                        ui::DesignPlace{left + row.width - kPictureButtonOverlap, top, kGridHeight,
                                        kGridHeight}});
    }
    return rows;
}

}  // namespace

// The window keeps a reference to the catalogue, not a copy, so the catalogue must outlive it. The
// members are set before the body runs, and buildMapsPage relies on m_catalogue.
MapsWindow::MapsWindow(const MapCatalogue& catalogue, platform::Services& services,
                       ui::Forms& forms, base::ServerLink& link)
    : TabbedDialog(QLatin1String(catalogue.name), QLatin1String(catalogue.caption),
                   windowSize(catalogue), Placement::CentreOnOwner, services, forms),
      m_catalogue(catalogue),
      m_link(link),
      m_pictures(services.folder) {
    frameMaps = addPage(QStringLiteral("Maps"), "frameMaps");
    buildMapsPage();
    // A null extension means no such tab: frameRetrieveMaps stays null, and the load skips the
    // listing.
    if (m_catalogue.installedMapsExtension) {
        frameRetrieveMaps = new InstalledMapList(this, [this](const QString& name) {
            changeMap(name, QLatin1String("map changed to ") + name);
        });
        addPage(QStringLiteral("Retrieve Maps"), frameRetrieveMaps);
    }
    frameMapRotation = new MapRotationEditor(m_catalogue, services, m_link, this);
    addPage(QStringLiteral("Map Rotation"), frameMapRotation);

    // The box is a child of the window and not of a page, as its state counts for changes from
    // both the Maps page and the installed list.
    ckDevMap = static_cast<QCheckBox*>(ui::MakeControl(
        K::Check, this, "ckDevMap", QStringLiteral("Change maps with cheatcodes ON")));
    ui::Place(ckDevMap, {120, 8520 + m_catalogue.extraHeight, 5655, 255});
}

void MapsWindow::buildMapsPage() {
    const std::vector<ui::ControlRow<W>> controls = mapsPageControls(m_catalogue);
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, frameMaps, controls);
    pMaps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = font();
    bold.setBold(true);
    lblMapInfo->setFont(bold);
    ui::PlaceControls<W>(made, controls);
    // Only its corner is designed: shown, it takes its text's size, and it fits each name shown.
    lblMapInfo->move(ui::TwipsToPixels(120), ui::TwipsToPixels(3480));

    connect(cmdRestart, &QPushButton::clicked, this, &MapsWindow::cmdRestart_Click);
    if (cmdFastRestart)
        connect(cmdFastRestart, &QPushButton::clicked, this, &MapsWindow::cmdFastRestart_Click);
    connect(cmdNext, &QPushButton::clicked, this, &MapsWindow::cmdNext_Click);
    // Each lambda refers to the catalogue's own row, not to the loop's variable, so it stays valid
    // after the loop. The buttons are appended in row order, and InitMapsDialog relies on that to
    // pair button i with row i.
    for (const MapRow& row : m_catalogue.rows) {
        auto* map = static_cast<QPushButton*>(made.value(QLatin1String(row.button)));
        connect(map, &QPushButton::clicked, this, [this, &row] { ChangeMapTo(row); });
        m_mapButtons.append(map);
        auto* picture = static_cast<QPushButton*>(made.value(QLatin1String(row.pictureButton)));
        connect(picture, &QPushButton::clicked, this, [this, &row] { ShowMapPicture(row); });
        m_pictureButtons.append(picture);
    }
}

// Sets the language first, as the fixed captions must overwrite whatever it put on the map and
// picture buttons.
void MapsWindow::InitMapsDialog() {
    ui::ApplyLanguage(*this);
    setTitle(QLatin1String(m_catalogue.titlePrefix) + generalWord("Maps", "Maps"));
    // The captions that are the same in every language, set again after the language's.
    for (qsizetype i = 0; i < m_mapButtons.size(); ++i)
        m_mapButtons[i]->setText(QLatin1String(m_catalogue.rows[i].code));
    for (QPushButton* picture : m_pictureButtons)
        picture->setText(QStringLiteral(">"));
    frameMapRotation->fillGametypes();
    // Stock maps need no reply, so they are filled in before the tag test below and are there even
    // when nothing is asked.
    if (m_catalogue.rotationMaps == RotationMaps::Stock) {
        QStringList codes;
        for (const MapRow& row : m_catalogue.rows)
            codes.append(QLatin1String(row.code));
        frameMapRotation->setMaps(codes);
    }
    // With this tag the load ends here: no request is sent and endLoad isn't reached.
    if (m_link.gameTag() == QLatin1String("noco"))
        return;

    // The running map, then the installed maps, then the status; each asked once the one
    // before has ended.
    chains().ask(m_link.transport(),
                 {.command = QStringLiteral("mapname"),
                  .settleMs = base::Request::kReplyWaitMs,
                  .fromAsked = true,
                  .done = [this](const base::CaptureReply& reply) {
                      // A box may stay open while the admin closes the window: nothing more is
                      // asked then.
                      const Loaded self = loadedGuard();
                      const base::CvarReading running = m_link.transport().readCvar(
                          QStringLiteral("mapname"), reply,
                          {.where = base::SaidIn::Box, .unanswered = &texts::kCurrentMapNotShown});
                      // Without a value there is no map to show; the picture and its label stay
                      // as they are. A refused password asks nothing more.
                      if (running.value)
                          ShowCurrentMap(*running.value);
                      else if (running.judged.password())
                          return;
                      // The guard was taken before the reading, which may open a box, and is
                      // tested only after it, so a window closed meanwhile asks nothing more.
                      if (!self)
                          return;
                      // RetrieveInstalledMaps calls endLoad from its own reply handler; calling it
                      // here as well would send the status request before the listing has ended.
                      if (frameRetrieveMaps)
                          RetrieveInstalledMaps();
                      else
                          endLoad();
                  }});
}

// The extension and the command are captured by value because the handler runs after this method
// has returned.
void MapsWindow::RetrieveInstalledMaps() {
    const QString extension = QLatin1String(m_catalogue.installedMapsExtension);
    const QString command = InstalledMapsQuery(extension);
    chains().ask(m_link.transport(),
                 {.command = command,
                  .settleMs = base::Request::kReplyWaitMs,
                  .fromAsked = true,
                  .done = [this, extension, command](const base::CaptureReply& reply) {
                      const Loaded self = loadedGuard();
                      // A refused listing leaves both lists as they were.
                      const base::Judgement judged = m_link.transport().judge(
                          command, reply,
                          {.where = base::SaidIn::Box, .unanswered = &texts::kMapListShowsNothing});
                      // A listing refused for another reason than the password still ends the
                      // load, so the status is asked all the same; a refused password stops the
                      // chain.
                      if (judged.refused()) {
                          if (self && !judged.password())
                              endLoad();
                          return;
                      }
                      if (!self)
                          return;
                      const QStringList names =
                          frameRetrieveMaps->showListing(reply.text, extension);
                      // The editor gets the names only here, so with RotationMaps::Installed it
                      // has no new maps until a listing succeeds.
                      if (m_catalogue.rotationMaps == RotationMaps::Installed)
                          frameMapRotation->setMaps(names);
                      endLoad();
                  }});
}

// The console is cleared before the command goes out; the other order could wipe what the command
// writes there.
void MapsWindow::endLoad() {
    if (!m_catalogue.statusAtLoad)
        return;
    m_link.transport().console().clear();
    m_link.transport().SendCommand(QStringLiteral("status"));
}

void MapsWindow::ShowCurrentMap(const QString& running) {
    const MapDisplay display = CurrentMapDisplay(m_catalogue, running);
    showPicture(display.picture);
    lblMapInfo->setText(display.label);
    lblMapInfo->adjustSize();
}

// Changes only the picture and label, to preview a map; nothing is sent to the server.
void MapsWindow::ShowMapPicture(const MapRow& row) {
    showPicture(row.picture);
    lblMapInfo->setText(QLatin1String(row.label));
    lblMapInfo->adjustSize();
}

// Both ways of showing a map pass through here, which keeps m_shownPicture in step with pMaps.
void MapsWindow::showPicture(int index) {
    m_shownPicture = index;
    pMaps->setPixmap(m_pictures.picture(m_catalogue, index));
}

// A null announcement becomes an empty string, which makes changeMap send without a message:
// mp_backlot in Call of Duty 4 sends just "map mp_backlot".
void MapsWindow::ChangeMapTo(const MapRow& row) {
    changeMap(QLatin1String(row.code),
              row.announcement ? QLatin1String(row.announcement) : QString());
}

// With the box ticked, mp_rhine becomes "devmap mp_rhine". The box is read at the moment of the
// change, so ticking it alone does nothing to the running map.
void MapsWindow::changeMap(const QString& name, const QString& announcement) {
    const QString command =
        (ckDevMap->isChecked() ? QLatin1String("devmap ") : QLatin1String("map ")) + name;
    if (announcement.isEmpty())
        m_link.transport().sendJudged(command);
    else
        sendAnnounced(command, announcement);
}

void MapsWindow::sendAnnounced(const QString& command, const QString& announcement) {
    base::RconTransport& transport = m_link.transport();
    transport.SendCommandWithMessage(transport.judged({.command = command}), announcement);
}

void MapsWindow::cmdRestart_Click() {
    sendAnnounced(QStringLiteral("map_restart"), QStringLiteral("map restart"));
}

// The server picks the map from its own rotation, so the announcement can't name it.
void MapsWindow::cmdNext_Click() {
    sendAnnounced(QStringLiteral("map_rotate"), QStringLiteral("next map"));
}

void MapsWindow::cmdFastRestart_Click() {
    sendAnnounced(QStringLiteral("fast_restart"), QStringLiteral("fast map restart"));
}

}  // namespace maps
