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
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace maps {

MapRotationEditor::MapRotationEditor(const MapCatalogue& catalogue, platform::Services& services,
                                     base::ServerLink& link, TabbedDialog* window)
    : QWidget(window),
      tmrCheckRotationList(*services.clock, kPollerIntervalMs, false),
      m_catalogue(catalogue),
      m_services(services),
      m_link(link),
      m_window(window) {
    setObjectName(QStringLiteral("frameMapRotation"));
    build();
    tmrCheckRotationList.setOnTick([this] { UpdateRotationButtons(); });
    tmrCheckRotationList.setEnabled(true);
}

MapRotationEditor::~MapRotationEditor() {
    // Stopped before the controls its handler touches go.
    tmrCheckRotationList.setEnabled(false);
}

QPushButton* MapRotationEditor::button(const char* name, const QString& caption, const QRect& twips,
                                       void (MapRotationEditor::*handler)()) {
    auto* made = new QPushButton(caption, this);
    made->setObjectName(QLatin1String(name));
    made->setGeometry(ui::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    connect(made, &QPushButton::clicked, this, handler);
    return made;
}

void MapRotationEditor::build() {
    const int lists = 2985 + m_catalogue.rotationListGrowth;
    const int shift = m_catalogue.rotationLowerShift;

    cbGametype = new QComboBox(this);
    cbGametype->setObjectName(QStringLiteral("cbGametype"));
    cbGametype->setAccessibleName(QStringLiteral("Gametype"));
    cbGametype->setGeometry(ui::TwipsRect(120, 120, 2895, 315));

    lstMaps = new QListWidget(this);
    lstMaps->setObjectName(QStringLiteral("lstMaps"));
    lstMaps->setAccessibleName(QStringLiteral("Maps"));
    lstMaps->setGeometry(ui::TwipsRect(120, 480, 2895, lists));

    cmdAdd = button("cmdAdd", QStringLiteral(">"), {3120, 480, 615, 375},
                    &MapRotationEditor::AddRotationEntry);
    cmdAdd->setToolTip(QStringLiteral("Add"));
    // The arrow and cross captions are read by what they do.
    cmdAdd->setAccessibleName(cmdAdd->toolTip());
    cmdAddAll = button("cmdAddAll", QStringLiteral(">>"), {3120, 960, 615, 375},
                       &MapRotationEditor::AddAllRotationEntries);
    cmdAddAll->setAccessibleName(QStringLiteral("Add all"));
    cmdRemove = button("cmdRemove", QStringLiteral("x"), {3120, 1560, 615, 375},
                       &MapRotationEditor::RemoveRotationEntry);
    cmdRemove->setToolTip(QStringLiteral("Remove"));
    cmdRemove->setAccessibleName(cmdRemove->toolTip());
    cmdClear = button("cmdClear", QStringLiteral("Clear"), {3120, 2160, 615, 375},
                      &MapRotationEditor::ClearRotationList);
    cmdClear->setToolTip(QStringLiteral("Clear"));

    lstRotation = new QListWidget(this);
    lstRotation->setObjectName(QStringLiteral("lstRotation"));
    lstRotation->setAccessibleName(QStringLiteral("Rotation"));
    lstRotation->setGeometry(ui::TwipsRect(3840, 480, 2895, lists));

    txtRotation = new QLineEdit(this);
    txtRotation->setObjectName(QStringLiteral("txtRotation"));
    txtRotation->setAccessibleName(QStringLiteral("Rotation line"));
    txtRotation->setGeometry(ui::TwipsRect(3840, 120, 2895, 285));
    txtRotation->hide();

    cmdSetRotation =
        button("cmdSetRotation", QStringLiteral("Set Rotation"), {3840, 3600 + shift, 2895, 375},
               &MapRotationEditor::SetRotationFromList);

    ckMapRotationManual = new QCheckBox(QStringLiteral("Edit map rotation manually"), this);
    ckMapRotationManual->setObjectName(QStringLiteral("ckMapRotationManual"));
    ckMapRotationManual->setGeometry(ui::TwipsRect(120, 4200 + shift, 6615, 255));
    connect(ckMapRotationManual, &QCheckBox::toggled, this,
            &MapRotationEditor::SetManualRotationMode);

    txtRetrieveRotation = new QPlainTextEdit(this);
    txtRetrieveRotation->setObjectName(QStringLiteral("txtRetrieveRotation"));
    txtRetrieveRotation->setAccessibleName(QStringLiteral("Manual rotation"));
    txtRetrieveRotation->setGeometry(ui::TwipsRect(120, 4560 + shift, 6615, 1695));
    txtRetrieveRotation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRetrieveRotation->setEnabled(false);

    cmdSetManualRotation =
        button("cmdSetManualRotation", QStringLiteral("Set Manual Rotation"),
               {120, 6360 + shift, 2295, 375}, &MapRotationEditor::SendManualRotation);
    cmdSetManualRotation->setEnabled(false);
    cmdRotation = button("cmdRotation", QStringLiteral("Retrieve"), {4920, 6360 + shift, 1815, 375},
                         &MapRotationEditor::RetrieveRotation);
    cmdRotation->setEnabled(false);
}

void MapRotationEditor::fillGametypes() {
    for (const RotationGametype& gametype : m_catalogue.rotationGametypes)
        cbGametype->addItem(QLatin1String(gametype.display));
    cbGametype->setCurrentIndex(0);
}

void MapRotationEditor::setMaps(const QStringList& names) {
    lstMaps->clear();
    for (const QString& name : names)
        AddSorted(*lstMaps, name);
}

QString MapRotationEditor::chosenGametype() const {
    const RotationGametype* gametype = FindRotationGametype(m_catalogue, cbGametype->currentText());
    return gametype ? QLatin1String(gametype->code) : QString();
}

void MapRotationEditor::AddRotationEntry() {
    const QString gametype = chosenGametype();
    const QList<QListWidgetItem*> chosen = lstMaps->selectedItems();
    if (gametype.isEmpty() || chosen.isEmpty())
        return;
    lstRotation->addItem(RotationEntry(gametype, chosen.first()->text()));
}

void MapRotationEditor::AddAllRotationEntries() {
    const QString gametype = chosenGametype();
    if (gametype.isEmpty())
        return;
    for (const QString& map : Entries(*lstMaps))
        lstRotation->addItem(RotationEntry(gametype, map));
}

void MapRotationEditor::RemoveRotationEntry() {
    const QList<QListWidgetItem*> chosen = lstRotation->selectedItems();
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
    lstRotation->setCurrentRow(0);
    SendRotation(txtRotation->text());
}

void MapRotationEditor::SendRotation(const QString& rotation) {
    const QString command = RotationCommand(rotation);
    base::RconTransport& transport = m_link.transport();
    const ui::Form::Loaded window(m_window);
    if (!base::ConfirmCommandFits(transport, m_services, command, texts::kRotationTooLong,
                                  texts::kRotationTooLongTitle) ||
        !window)
        return;
    transport.SendCommand(command);
}

void MapRotationEditor::SetManualRotationMode(bool manual) {
    txtRetrieveRotation->setEnabled(manual);
    cmdRotation->setEnabled(manual);
    cmdSetManualRotation->setEnabled(manual);
    cmdSetRotation->setEnabled(!manual && lstRotation->count() > 0);
}

void MapRotationEditor::RetrieveRotation() {
    const base::Ticket query =
        m_link.transport().SendCommand({.command = QLatin1String(kRotationCvar),
                                        .settleMs = base::Request::kReplyWaitMs,
                                        .fromAsked = true});
    const QPointer<TabbedDialog> window = m_window;
    if (!window || !window->waitFor(query))
        return;
    const std::optional<QString> value =
        base::RconTransport::cvarValue(query.reply(), QLatin1String(kRotationCvar));
    txtRetrieveRotation->setPlainText(value.value_or(QString()));
}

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

void MapRotationEditor::UpdateRotationButtons() {
    const bool entries = lstRotation->count() > 0;
    cmdSetRotation->setEnabled(entries && !ckMapRotationManual->isChecked());
    cmdClear->setEnabled(entries);
    cmdRemove->setEnabled(!lstRotation->selectedItems().isEmpty());
}

}  // namespace maps
