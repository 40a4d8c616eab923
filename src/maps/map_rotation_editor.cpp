/*
 * Builds a map rotation in one of two ways and sends both through SendRotation. In list mode,
 * gametype and map pairs gather in lstRotation and are joined into one value; in manual mode, the
 * text box is filled from the server or by hand and checked before it is sent. The tick box
 * decides which mode's send button is enabled, and a timer keeps the list's buttons in step with
 * its contents, so the handlers that change the list do not touch the buttons. fillGametypes and
 * setMaps must have supplied the choices before any entry can be added.
 */
#include "map_rotation_editor.h"

#include "maps/model/maps_texts.h"
#include "maps/model/rotation.h"
#include "maps/sorted_list.h"
#include "maps/tabbed_dialog.h"

#include "base/server_link.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "base/transport/typed_value.h"
#include "platform/services.h"
#include "ui/control_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace maps {

namespace {

using K = ui::ControlKind;
using ui::BindTo;
using W = MapRotationEditor;

// The editor's controls: a taller page's lists grow by listGrowth, and what stands below them
// moves down by lowerShift.
// The arrow and cross captions are read by what they do.
constexpr std::array<ui::ControlRow<W>, 13> editorControls(int listGrowth, int lowerShift) {
    // Without growth the lists end at 480 + 2985 = 3465, which is 135 above Set Rotation at 3600.
    // If listGrowth exceeds lowerShift by more than 135, the lists run into that button.
    const int lists = 2985 + listGrowth;
    return {{
        {BindTo<&W::cbGametype>, "cbGametype", K::Combo, nullptr, nullptr,
         ui::DesignPlace{120, 120, 2895, 315}, ui::RowOptions{.accessibleName = "Gametype"}},
        {BindTo<&W::lstMaps>, "lstMaps", K::List, nullptr, nullptr,
         ui::DesignPlace{120, 480, 2895, lists}, ui::RowOptions{.accessibleName = "Maps"}},
        {BindTo<&W::cmdAdd>, "cmdAdd", K::Button, nullptr, ">",
         ui::DesignPlace{3120, 480, 615, 375}, ui::RowOptions{.accessibleName = "Add"}},
        {BindTo<&W::cmdAddAll>, "cmdAddAll", K::Button, nullptr, ">>",
         ui::DesignPlace{3120, 960, 615, 375}, ui::RowOptions{.accessibleName = "Add all"}},
        {BindTo<&W::cmdRemove>, "cmdRemove", K::Button, nullptr, "x",
         ui::DesignPlace{3120, 1560, 615, 375}, ui::RowOptions{.accessibleName = "Remove"}},
        {BindTo<&W::cmdClear>, "cmdClear", K::Button, nullptr, "Clear",
         ui::DesignPlace{3120, 2160, 615, 375}},
        {BindTo<&W::lstRotation>, "lstRotation", K::List, nullptr, nullptr,
         ui::DesignPlace{3840, 480, 2895, lists}, ui::RowOptions{.accessibleName = "Rotation"}},
        {BindTo<&W::txtRotation>, "txtRotation", K::Edit, nullptr, nullptr,
         ui::DesignPlace{3840, 120, 2895, 285}, ui::RowOptions{.accessibleName = "Rotation line"}},
        {BindTo<&W::cmdSetRotation>, "cmdSetRotation", K::Button, nullptr, "Set Rotation",
         ui::DesignPlace{3840, 3600 + lowerShift, 2895, 375}},
        {BindTo<&W::ckMapRotationManual>, "ckMapRotationManual", K::Check, nullptr,
         "Edit map rotation manually", ui::DesignPlace{120, 4200 + lowerShift, 6615, 255}},
        {BindTo<&W::txtRetrieveRotation>, "txtRetrieveRotation", K::TextBox, nullptr, nullptr,
         ui::DesignPlace{120, 4560 + lowerShift, 6615, 1695},
         ui::RowOptions{.accessibleName = "Manual rotation"}},
        {BindTo<&W::cmdSetManualRotation>, "cmdSetManualRotation", K::Button, nullptr,
         "Set Manual Rotation", ui::DesignPlace{120, 6360 + lowerShift, 2295, 375}},
        {BindTo<&W::cmdRotation>, "cmdRotation", K::Button, nullptr, "Retrieve",
         ui::DesignPlace{4920, 6360 + lowerShift, 1815, 375}},
    }};
}

}  // namespace

// The catalogue, services and link are held by reference and must outlive the editor. The window
// is held through a QPointer, which turns null when the window is destroyed.
MapRotationEditor::MapRotationEditor(const MapCatalogue& catalogue, platform::Services& services,
                                     base::ServerLink& link, TabbedDialog* window)
    : QWidget(window),
      tmrCheckRotationList(*services.clock, kPollerIntervalMs, false),
      m_catalogue(catalogue),
      m_services(services),
      m_link(link),
      m_window(window) {
    setObjectName(QStringLiteral("frameMapRotation"));
    // The rows depend on the catalogue's sizes, so the table is built here and kept in a local:
    // making and placing the controls must work from the same rows.
    const auto controls =
        editorControls(m_catalogue.rotationListGrowth, m_catalogue.rotationLowerShift);
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, controls);
    ui::PlaceControls<W>(made, controls);
    cmdAdd->setToolTip(QStringLiteral("Add"));
    cmdRemove->setToolTip(QStringLiteral("Remove"));
    cmdClear->setToolTip(QStringLiteral("Clear"));
    txtRotation->hide();
    txtRetrieveRotation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The rotation is edited by hand only once its box is ticked.
    txtRetrieveRotation->setEnabled(false);
    // The toggled signal comes only when the tick changes, so the state for an unticked box has to
    // be set here; SetManualRotationMode takes over from the first click.
    cmdSetManualRotation->setEnabled(false);
    cmdRotation->setEnabled(false);

    connect(cmdAdd, &QPushButton::clicked, this, &MapRotationEditor::AddRotationEntry);
    connect(cmdAddAll, &QPushButton::clicked, this, &MapRotationEditor::AddAllRotationEntries);
    connect(cmdRemove, &QPushButton::clicked, this, &MapRotationEditor::RemoveRotationEntry);
    connect(cmdClear, &QPushButton::clicked, this, &MapRotationEditor::ClearRotationList);
    connect(cmdSetRotation, &QPushButton::clicked, this, &MapRotationEditor::SetRotationFromList);
    connect(ckMapRotationManual, &QCheckBox::toggled, this,
            &MapRotationEditor::SetManualRotationMode);
    connect(cmdSetManualRotation, &QPushButton::clicked, this,
            &MapRotationEditor::SendManualRotation);
    connect(cmdRotation, &QPushButton::clicked, this, &MapRotationEditor::RetrieveRotation);

    // Started last, because UpdateRotationButtons uses control pointers that are null until
    // MakeControls has run.
    tmrCheckRotationList.setOnTick([this] { UpdateRotationButtons(); });
    tmrCheckRotationList.setEnabled(true);
}

MapRotationEditor::~MapRotationEditor() {
    // Stopped before the controls its handler touches go.
    tmrCheckRotationList.setEnabled(false);
}

// Adds to the drop-down list without clearing it, so a second call would list each gametype twice.
// The items carry display names only; chosenGametype turns the chosen one back into its code.
void MapRotationEditor::fillGametypes() {
    for (const RotationGametype& gametype : m_catalogue.rotationGametypes)
        cbGametype->addItem(QLatin1String(gametype.display));
    cbGametype->setCurrentIndex(0);
}

// The rotation list is left alone, so entries made from the earlier maps stay in it.
void MapRotationEditor::setMaps(const QStringList& names) {
    lstMaps->clear();
    for (const QString& name : names)
        AddSorted(*lstMaps, name);
}

QString MapRotationEditor::chosenGametype() const {
    const RotationGametype* gametype = FindRotationGametype(m_catalogue, cbGametype->currentText());
    return gametype ? QLatin1String(gametype->code) : QString();
}

// Needs both a known gametype and a selected map, else it does nothing. The entry goes to the end
// without a check for duplicates, so a map can stand in the rotation more than once.
void MapRotationEditor::AddRotationEntry() {
    const QString gametype = chosenGametype();
    const QList<QListWidgetItem*> chosen = lstMaps->selectedItems();
    if (gametype.isEmpty() || chosen.isEmpty())
        return;
    lstRotation->addItem(RotationEntry(gametype, chosen.first()->text()));
}

// Pairs each listed map with the one chosen gametype, in the order of the map list, and appends to
// what the rotation already holds. Pressing it again under another gametype adds a second round of
// the same maps.
void MapRotationEditor::AddAllRotationEntries() {
    const QString gametype = chosenGametype();
    if (gametype.isEmpty())
        return;
    for (const QString& map : Entries(*lstMaps))
        lstRotation->addItem(RotationEntry(gametype, map));
}

void MapRotationEditor::RemoveRotationEntry() {
    const QList<QListWidgetItem*> chosen = lstRotation->selectedItems();
    // takeItem only detaches the entry and hands over its ownership, so it has to be deleted here
    // or it would leak.
    if (!chosen.isEmpty())
        delete lstRotation->takeItem(lstRotation->row(chosen.first()));
}

void MapRotationEditor::ClearRotationList() {
    lstRotation->clear();
}

void MapRotationEditor::SetRotationFromList() {
    // Pressed before the poller saw the list emptied: an empty value would wipe the server's
    // rotation, which nobody asked for.
    if (lstRotation->count() == 0)
        return;
    txtRotation->setText(RotationValue(Entries(*lstRotation)));
    // Done before the send, since SendRotation may wait on a box and the window may be gone when
    // it returns. For the same reason nothing here touches a member after that call.
    lstRotation->setCurrentRow(0);
    SendRotation(txtRotation->text());
}

// The last step for both modes. A command that does not fit is put to the user first, and a No
// ends here with nothing sent.
void MapRotationEditor::SendRotation(const QString& rotation) {
    const QString command = RotationCommand(rotation);
    base::RconTransport& transport = m_link.transport();
    // Made before the box can open and tested after it: the || runs left to right, so a window
    // unloaded while the box was up stops the send. From there on only locals are used, not
    // members.
    const ui::Form::Loaded window(m_window);
    if (!base::ConfirmCommandFits(transport, m_services, command, texts::kRotationTooLong,
                                  texts::kRotationTooLongTitle) ||
        !window)
        return;
    transport.sendJudged(command);
}

// Set Rotation follows the same rule here as in UpdateRotationButtons. The two must stay alike, or
// the next tick, 10 ms later, would undo what is set here.
void MapRotationEditor::SetManualRotationMode(bool manual) {
    txtRetrieveRotation->setEnabled(manual);
    cmdRotation->setEnabled(manual);
    cmdSetManualRotation->setEnabled(manual);
    cmdSetRotation->setEnabled(!manual && lstRotation->count() > 0);
}

void MapRotationEditor::RetrieveRotation() {
    if (!m_window)
        return;
    // The query runs through the window's chains, and done handles three outcomes: no reply
    // empties the box, a refusal leaves its text, and a taken reading replaces it.
    m_window->chains().ask(
        m_link.transport(),
        {.command = QLatin1String(kRotationCvar),
         .settleMs = base::Request::kReplyWaitMs,
         .fromAsked = true,
         .done = [this](const base::CaptureReply& reply) {
             // What was not read is not shown as the server's: emptied before the box says so.
             if (!reply.replied)
                 txtRetrieveRotation->setPlainText(QString());
             // A refusal keeps the box's text and is named with the server's words.
             const base::CvarReading read = m_link.transport().readCvar(
                 QLatin1String(kRotationCvar), reply,
                 {.where = base::SaidIn::Box, .unanswered = &texts::kRotationShowsNothing});
             // A reading can be taken and still carry no value; the box is then emptied so that it
             // does not go on showing an older rotation.
             if (read.judged.taken())
                 txtRetrieveRotation->setPlainText(read.value.value_or(QString()));
         }});
}

// Text typed by hand can hold characters that a value built from the lists is not expected to
// have, so it is checked before SendRotation puts it in a command. A rotation split over two
// lines, for instance, is refused with a message and stays in the box to be corrected.
void MapRotationEditor::SendManualRotation() {
    const QString rotation = txtRetrieveRotation->toPlainText();
    switch (base::CheckTypedValue(rotation, true)) {
        case base::TypedValueProblem::None:
            SendRotation(rotation);
            return;
        case base::TypedValueProblem::BreaksCommand:
            base::ShowRefused(m_services, base::Refusal::NotSent, texts::kRotationBreaksCommand);
            return;
        case base::TypedValueProblem::QuoteInQuoted:
            base::ShowRefused(m_services, base::Refusal::NotSent, texts::kRotationQuote);
            return;
    }
}

// Runs on each tick and works everything out afresh, so it covers changes from any handler as well
// as a mere change of selection. When the last entry is removed, the next tick disables all three
// buttons.
void MapRotationEditor::UpdateRotationButtons() {
    const bool entries = lstRotation->count() > 0;
    // Clear and Remove do not depend on the tick box, so the list can still be edited in manual
    // mode; only sending it is held back.
    cmdSetRotation->setEnabled(entries && !ckMapRotationManual->isChecked());
    cmdClear->setEnabled(entries);
    cmdRemove->setEnabled(!lstRotation->selectedItems().isEmpty());
}

}  // namespace maps
