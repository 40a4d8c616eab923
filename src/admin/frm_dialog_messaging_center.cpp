/*
 * Builds a window that keeps a list of messages with pauses and says them to the server in turn,
 * round and round, until stopped. Messages and their pauses live in two parallel lists, where row
 * i of one belongs to row i of the other, so whatever adds, removes or loads rows must change
 * both. Add and Load fill the lists, Start checks the whole list and sets the send timer going,
 * and each tick says the current row, moves to the next and sets the pause. m_rotating marks a
 * running rotation: the button poller, the double click on a file and the send tick all read it.
 * Several steps open boxes during which the window can be unloaded, so they test a guard before
 * touching it again.
 */
#include "frm_dialog_messaging_center.h"

#include "admin/model/admin_texts.h"
#include "admin/model/message_list_file.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "catalogue/prefs.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/colour_names.h"
#include "ui/control_rows.h"
#include "ui/forms.h"
#include "ui/list_fill.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <iterator>

namespace admin {

namespace {

// A box of the window's list files, titled as an error.
void errorBox(platform::Services& services, const lang::Text& text, platform::MsgIcon icon) {
    const lang::LangTexts shown(services.folder);
    services.dialogs->messageBox(lang::Tr(shown, text),
                                 lang::Tr(shown, texts::frmDialogMessagingCenter::kErrorTitle),
                                 icon, platform::MsgButtons::Ok);
}

// Controls that span the window leave 120 at each side: frameAdd starts at 120 and is 7815 wide,
// which ends at 7935 of 8055. The height leaves the same margin under frameLoad: 4905 + 2055 =
// 6960 of 7080.
constexpr int kWidth = 8055;
constexpr int kHeight = 7080;

// The digit does three jobs: it ends the button's control name, indexes cmdMessagesPMColor and is
// the code put after ^ in the message. The swatch has no alpha part, which QColor ignores when it
// is built from a QRgb.
struct ColorButton {
    int digit;
    QRgb swatch;
};

// Left to right.
constexpr ColorButton kColorButtons[] = {
    {1, 0xFF0000}, {2, 0x00FF00}, {3, 0xFFFF00}, {4, 0x0000FF}, {5, 0x00FFFF},
    {6, 0xFF00FF}, {7, 0xFFFFFF}, {8, 0x008000}, {9, 0x808080}, {0, 0x000000},
};

// The outline is drawn as 11 by 11 because a one-pixel pen covers one pixel more than the given
// size, so it runs along the outer pixels 0 and 11 of the 12 by 12 picture. It gives a light
// swatch an edge against a light button.
QIcon swatch(QRgb rgb) {
    QPixmap picture(12, 12);
    picture.fill(QColor(rgb));
    QPainter frame(&picture);
    frame.setPen(Qt::darkGray);
    frame.drawRect(0, 0, 11, 11);
    return QIcon(picture);
}

using K = ui::ControlKind;
using ui::BindTo;
using W = frmDialogMessagingCenter;

// A colour button has no caption: its swatch is set once it is made.
constexpr ui::ControlRow<W> colourButton(const char* name, int index) {
    // Index counts places from the left, not colour digits: index 0 stands at 3660 and index 9 at
    // 3660 + 9 * 300 = 6360, with 30 between neighbours. The row binds no member; setUpAddFrame
    // finds the button by its name and stores it.
    const ui::DesignPlace place{3660 + index * 300, 840, 270, 285};
    return {nullptr, name, K::Button, "frameAdd", nullptr, place};
}

// The message list takes the room the window grows by; the times and the buttons beside it keep
// to the right edge, the frames under it to the bottom.
constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::lblMessage>, "lblMessage", K::Label, nullptr,
     "Message:", ui::DesignPlace{120, 120, 1500, 255}},
    {BindTo<&W::lstMessage>, "lstMessage", K::List, nullptr, nullptr,
     ui::DesignPlace{120, 375, 5295, 2235},
     ui::RowOptions{.label = "lblMessage", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&W::lblTime>, "lblTime", K::Label, nullptr, "Secs till next:",
     ui::DesignPlace{5520, 120, 1335, 255}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::lstTime>, "lstTime", K::List, nullptr, nullptr,
     ui::DesignPlace{5520, 375, 1215, 2235},
     ui::RowOptions{.label = "lblTime", .follow = ui::FollowRight | ui::GrowHeight}},
    {BindTo<&W::cmdStart>, "cmdStart", K::Button, nullptr, "Start",
     ui::DesignPlace{6840, 375, 1095, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::cmdStop>, "cmdStop", K::Button, nullptr, "Stop",
     ui::DesignPlace{6840, 795, 1095, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::cmdRemoveRule>, "cmdRemoveRule", K::Button, nullptr, "Remove",
     ui::DesignPlace{6840, 1815, 1095, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::cmdClear>, "cmdClear", K::Button, nullptr, "Clear",
     ui::DesignPlace{6840, 2235, 1095, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::pb1>, "pb1", K::Progress, nullptr, nullptr, ui::DesignPlace{120, 2730, 7815, 255},
     ui::RowOptions{.follow = ui::FollowBottom | ui::GrowWidth}},
    {BindTo<&W::frameAdd>, "frameAdd", K::Frame, nullptr, "Add Message",
     ui::DesignPlace{120, 3105, 7815, 1680},
     ui::RowOptions{.follow = ui::FollowBottom | ui::GrowWidth}},
    {BindTo<&W::lblAddMessage>, "lblAddMessage", K::Label, "frameAdd",
     "Message:", ui::DesignPlace{120, 375, 855, 255}},
    {BindTo<&W::txtMessage>, "txtMessage", K::Edit, "frameAdd", nullptr,
     ui::DesignPlace{1020, 330, 4950, 315},
     ui::RowOptions{.label = "lblAddMessage", .follow = ui::GrowWidth}},
    {BindTo<&W::lblAddTime>, "lblAddTime", K::Label, "frameAdd",
     "Time:", ui::DesignPlace{6090, 375, 555, 255}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::txtTime>, "txtTime", K::Edit, "frameAdd", nullptr,
     ui::DesignPlace{6660, 330, 1020, 315},
     ui::RowOptions{.label = "lblAddTime", .follow = ui::FollowRight}},
    {BindTo<&W::lblColorize>, "lblColorize", K::Label, "frameAdd",
     "Colorize text by clicking the buttons.", ui::DesignPlace{120, 870, 3495, 255}},
    // Shown by their colours alone, left to right as kColorButtons.
    colourButton("cmdMessagesPMColor1", 0),
    colourButton("cmdMessagesPMColor2", 1),
    colourButton("cmdMessagesPMColor3", 2),
    colourButton("cmdMessagesPMColor4", 3),
    colourButton("cmdMessagesPMColor5", 4),
    colourButton("cmdMessagesPMColor6", 5),
    colourButton("cmdMessagesPMColor7", 6),
    colourButton("cmdMessagesPMColor8", 7),
    colourButton("cmdMessagesPMColor9", 8),
    colourButton("cmdMessagesPMColor0", 9),
    {BindTo<&W::cmdAdd>, "cmdAdd", K::Button, "frameAdd", "Add",
     ui::DesignPlace{6660, 1170, 1020, 375}, ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&W::frameSave>, "frameSave", K::Frame, nullptr, "Save",
     ui::DesignPlace{120, 4905, 3840, 1215}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::lblSaveName>, "lblSaveName", K::Label, "frameSave",
     "File name:", ui::DesignPlace{120, 330, 1500, 255}},
    {BindTo<&W::txtFileName>, "txtFileName", K::Edit, "frameSave", nullptr,
     ui::DesignPlace{120, 630, 2415, 315}, ui::RowOptions{.label = "lblSaveName"}},
    {BindTo<&W::cmdSave>, "cmdSave", K::Button, "frameSave", "Save",
     ui::DesignPlace{2640, 600, 1095, 375}},
    {BindTo<&W::frameLoad>, "frameLoad", K::Frame, nullptr, "Load",
     ui::DesignPlace{4095, 4905, 3840, 2055},
     ui::RowOptions{.follow = ui::FollowBottom | ui::FollowRight}},
    {BindTo<&W::lblLoadName>, "lblLoadName", K::Label, "frameLoad",
     "File name:", ui::DesignPlace{120, 330, 1500, 255}},
    {BindTo<&W::lstFiles>, "lstFiles", K::List, "frameLoad", nullptr,
     ui::DesignPlace{120, 630, 2415, 1290}, ui::RowOptions{.label = "lblLoadName"}},
    {BindTo<&W::cmdLoad>, "cmdLoad", K::Button, "frameLoad", "Load",
     ui::DesignPlace{2640, 630, 1095, 375}},
    {BindTo<&W::cmdDelFile>, "cmdDelFile", K::Button, "frameLoad", "Delete",
     ui::DesignPlace{2640, 1050, 1095, 375}},
    {BindTo<&W::cmdHide>, "cmdHide", K::Button, nullptr, "Hide me",
     ui::DesignPlace{120, 6540, 1455, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&W::cmdClose>, "cmdClose", K::Button, nullptr, "Close",
     ui::DesignPlace{1680, 6540, 1455, 375}, ui::RowOptions{.follow = ui::FollowBottom}},
};

}  // namespace

// No timer is started here: Form_Load starts the poller and cmdStart_Click the other two.
// tmrMessageSend is made without an interval, so one must be set before it is enabled, as
// cmdStart_Click does.
frmDialogMessagingCenter::frmDialogMessagingCenter(platform::Services& services, ui::Forms& forms,
                                                   AdminLink& link)
    : ToolWindow(kName, QStringLiteral("Messaging Center"), kWidth, kHeight, CloseBox::Shown,
                 services, forms, ToolSize::Grows),
      tmrMessageSend(*services.clock),
      tmrProcessBar(*services.clock, kProcessBarMs),
      tmrCheckList(*services.clock, kCheckListMs),
      m_link(link) {
    // The rows are made and placed before the set-up functions run, since those use the control
    // members straight away without a null check.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    ui::PlaceControls<W>(made, kControls);
    setUpLists();
    setUpAddFrame(made);
    setUpFileFrames();
    connect(cmdHide, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdHide_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdClose_Click);

    tmrMessageSend.setOnTick([this] { tmrMessageSend_Timer(); });
    tmrProcessBar.setOnTick([this] { tmrProcessBar_Timer(); });
    tmrCheckList.setOnTick([this] { tmrCheckList_Timer(); });
}

frmDialogMessagingCenter::~frmDialogMessagingCenter() = default;

// Leaves the window in its stopped state: Stop disabled and the bar empty. The other buttons get
// their state from the first run of tmrCheckList_Timer.
void frmDialogMessagingCenter::setUpLists() {
    ui::MakeLongList(lstMessage);
    ui::MakeLongList(lstTime);
    // The times follow the messages' selection; the admin selects only in the messages.
    lstTime->setEnabled(false);
    // Also fires when the row is set from code, so the rotation moves the mark in both lists by
    // setting the row in lstMessage alone. A row of -1, sent when nothing is current, clears the
    // mark in lstTime too.
    connect(lstMessage, &QListWidget::currentRowChanged, lstTime,
            [this](int row) { lstTime->setCurrentRow(row); });

    cmdStop->setEnabled(false);
    // A range of 0 to 0 would turn the bar into Qt's busy indicator; 0 to 1 with value 0 shows an
    // empty bar until the first message sets the real maximum.
    pb1->setRange(0, 1);
    pb1->setValue(0);
    pb1->setTextVisible(false);
    connect(cmdStart, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdStop_Click);
    connect(cmdRemoveRule, &QPushButton::clicked, this,
            &frmDialogMessagingCenter::cmdRemoveRule_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdClear_Click);
}

// Needs the map of made controls because the colour buttons are not bound to members by their
// rows.
void frmDialogMessagingCenter::setUpAddFrame(const QHash<QString, QWidget*>& made) {
    // Digits and the point only; a paste with anything else is refused whole.
    txtTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), txtTime));
    // Every digit in kColorButtons needs a row named cmdMessagesPMColor plus that digit in
    // kControls. For a name that is not in the map, value() gives null, and the next line would
    // use it.
    for (const ColorButton& entry : kColorButtons) {
        auto* colour = static_cast<QPushButton*>(
            made.value(QStringLiteral("cmdMessagesPMColor%1").arg(entry.digit)));
        colour->setIcon(swatch(entry.swatch));
        colour->setToolTip(QStringLiteral("^%1").arg(entry.digit));
        // A button shown by its colour alone: read by the colour's name, not the frame's.
        colour->setAccessibleName(ui::ColourCodeName(entry.digit));
        colour->setAccessibleDescription(QStringLiteral("Colour code ^%1").arg(entry.digit));
        cmdMessagesPMColor[entry.digit] = colour;
        const int digit = entry.digit;
        connect(colour, &QPushButton::clicked, this,
                [this, digit] { cmdMessagesPMColor_Click(digit); });
    }
    connect(cmdAdd, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdAdd_Click);
}

// The validator admits letters, digits, spaces and points, so no path separator can be typed into
// the name. cmdSave_Click still checks the finished name, as this pattern also accepts an empty
// one or one made of points.
void frmDialogMessagingCenter::setUpFileFrames() {
    txtFileName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z .]*")), txtFileName));
    connect(cmdSave, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdSave_Click);

    connect(cmdLoad, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdLoad_Click);
    connect(lstFiles, &QListWidget::itemDoubleClicked, this,
            &frmDialogMessagingCenter::lstFiles_DblClick);
    connect(cmdDelFile, &QPushButton::clicked, this, &frmDialogMessagingCenter::cmdDelFile_Click);
}

void frmDialogMessagingCenter::Form_Load() {
    FillSavedMessageFiles();
    tmrCheckList.setEnabled(true);
    // Run once at once, so the buttons match the list before the first interval has passed.
    tmrCheckList_Timer();
}

// Clears first, so a repeated call replaces the names instead of doubling them.
void frmDialogMessagingCenter::FillSavedMessageFiles() {
    lstFiles->clear();
    lstFiles->addItems(
        SavedMessageLists(services().folder.path(QLatin1String(kMessageListFolder))));
}

// Pairs the two lists by row and counts on lstMessage alone: a row missing in lstTime would be a
// null item here.
QList<TimedMessage> frmDialogMessagingCenter::messages() const {
    QList<TimedMessage> pairs;
    for (int i = 0; i < lstMessage->count(); ++i)
        pairs.append({lstMessage->item(i)->text(), lstTime->item(i)->text()});
    return pairs;
}

void frmDialogMessagingCenter::appendPair(const TimedMessage& pair) {
    lstMessage->addItem(pair.message);
    lstTime->addItem(pair.seconds);
}

// Tests the fields first, then asks the admin where the line needs it, and appends last, so a
// refusal leaves the lists unchanged. The fields keep their text after a successful Add.
void frmDialogMessagingCenter::cmdAdd_Click() {
    const QString message = txtMessage->text();
    const QString seconds = txtTime->text();
    switch (CheckTimedMessage(message, seconds)) {
        case TimedMessageFault::MissingField: {
            namespace own = texts::frmDialogMessagingCenter;
            const lang::LangTexts shown(services().folder);
            // The text is put together from parts: with both fields empty it names both, with one
            // empty just that one.
            QString text = lang::Tr(shown, own::kForgottenFields);
            if (message.isEmpty())
                text += lang::Tr(shown, own::kForgottenMessage);
            if (seconds.isEmpty())
                text += lang::Tr(shown, own::kForgottenTime);
            services().dialogs->messageBox(text, lang::Tr(shown, own::kForgottenFieldsTitle),
                                           platform::MsgIcon::Critical, platform::MsgButtons::Ok);
            return;
        }
        case TimedMessageFault::AboveLongest:
            services().dialogs->messageBox(
                lang::Tr(services().folder, texts::frmDialogMessagingCenter::kTimeAboveLongest),
                m_link.appName(), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
            return;
        // Add sends nothing: what it refuses is not kept in the list.
        case TimedMessageFault::NotANumber:
            base::ShowRefused(services(), base::Refusal::NotKept, texts::kTimeNotANumber, seconds);
            return;
        case TimedMessageFault::BelowShortest:
            base::ShowRefused(services(), base::Refusal::NotKept, texts::kTimeBelowOneSecond);
            return;
        case TimedMessageFault::MessageBreaksLine:
            base::ShowRefused(services(), base::Refusal::NotKept, texts::kMessageBreaksSayLine);
            return;
        case TimedMessageFault::None:
            break;
    }
    // Each confirmation may show a box, and the window can be unloaded while it is open. The guard
    // is therefore tested after each one, before services() or the lists are used again. The
    // length check takes the full say line, signature included, not the bare message.
    const Loaded self = loadedGuard();
    if (!base::ConfirmCarried(services(), message) || !self ||
        !base::ConfirmCommandFits(m_link.transport(), services(), sayLine(message)) || !self)
        return;
    appendPair({message, seconds});
}

// The code goes to the end of the text, wherever the cursor stood: "Hello" and a click on 1 give
// "Hello^1". Focus and cursor then move there so typing goes on after it.
void frmDialogMessagingCenter::cmdMessagesPMColor_Click(int index) {
    txtMessage->setText(txtMessage->text() + u'^' + QString::number(index));
    txtMessage->setFocus();
    txtMessage->setCursorPosition(int(txtMessage->text().size()));
}

// The row is read once and used for both lists, because taking the item out changes the current
// row. takeItem hands the item over to the caller, hence the delete.
void frmDialogMessagingCenter::cmdRemoveRule_Click() {
    const int row = lstMessage->currentRow();
    if (row < 0)
        return;
    delete lstMessage->takeItem(row);
    delete lstTime->takeItem(row);
}

void frmDialogMessagingCenter::cmdClear_Click() {
    lstMessage->clear();
    lstTime->clear();
}

// Locks what could change or move the rows under a running rotation, and Close. Save, Delete and
// Hide stay out of the set. The casts give the list one element type, which the range loop needs.
void frmDialogMessagingCenter::setRunningControls(bool running) {
    for (QWidget* control : {static_cast<QWidget*>(cmdClose), static_cast<QWidget*>(cmdStart),
                             static_cast<QWidget*>(cmdRemoveRule), static_cast<QWidget*>(cmdClear),
                             static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdLoad),
                             static_cast<QWidget*>(lstMessage)})
        control->setEnabled(!running);
    cmdStop->setEnabled(running);
}

// Checks the complete list before anything is sent, so a bad or overlong line is met at the start
// and not in the middle of a rotation.
void frmDialogMessagingCenter::cmdStart_Click() {
    const QList<TimedMessage> pairs = messages();
    if (pairs.isEmpty())
        return;
    // A list file edited by hand can hold what Add refuses.
    const qsizetype bad = FirstUnsayable(pairs);
    if (bad >= 0) {
        // bad counts from 0 and the box shows it from 1: index 2 is reported as message 3. The
        // pause is tested again to choose between the text about the time and the one about the
        // message.
        const TimedMessage& pair = pairs[bad];
        const bool badTime = CheckPause(pair.seconds) != TimedMessageFault::None;
        base::ShowRefused(services(), base::Refusal::NotSent,
                          badTime ? texts::kRotationBadTime : texts::kRotationBadMessage,
                          QString::number(bad + 1), pair.seconds);
        return;
    }
    QStringList lines;
    for (const TimedMessage& pair : pairs)
        lines.append(sayLine(pair.message));
    const Loaded self = loadedGuard();
    if (!base::ConfirmCommandsFit(m_link.transport(), services(), lines) || !self)
        return;
    // Starts from the top whatever was selected. m_rotating has to be set before the timer runs,
    // as a tick without it does nothing, and the poller would enable Start and Remove again.
    lstMessage->setCurrentRow(0);
    m_rotating = true;
    // The first message waits kFirstMessageMs; each later interval comes from the pause of the
    // message just said.
    tmrMessageSend.setInterval(kFirstMessageMs);
    tmrMessageSend.setEnabled(true);
    setRunningControls(true);
    tmrProcessBar.setEnabled(true);
}

// Clearing m_rotating matters beyond the timer: a tick that is waiting in its not-connected box
// reads it afterwards and then does not start the timer again. The current row stays where the
// rotation left it.
void frmDialogMessagingCenter::cmdStop_Click() {
    m_rotating = false;
    tmrMessageSend.setEnabled(false);
    setRunningControls(false);
    tmrProcessBar.setEnabled(false);
    pb1->setValue(0);
}

// One step of the rotation. Returning early changes neither row nor interval, so the next tick
// tries the same message again.
void frmDialogMessagingCenter::tmrMessageSend_Timer() {
    const int count = lstMessage->count();
    const int row = lstMessage->currentRow();
    if (!m_rotating || count == 0 || row < 0 || row >= count)
        return;
    // Copied before the send, because the pause is needed after it and the lists may have changed
    // while a box was open.
    const TimedMessage said{lstMessage->item(row)->text(), lstTime->item(row)->text()};
    const QString line = sayLine(said.message);

    base::RconTransport& transport = m_link.transport();
    // The last line still waits for its turn on the wire (a read-back holds it): the rotation
    // waits with it rather than pile lines up behind it.
    if (m_linePending && transport.connected() && !transport.queue().idle())
        return;
    // The flag is set before the send, so a callback that came during the call would not be
    // overwritten. A flag left set by a line that never went cannot block the rotation for good:
    // the test above also asks for a connection and a busy queue.
    if (transport.connected()) {
        m_linePending = true;
        transport.SendCommand(transport.judged(
            {.command = line, .owner = this, .went = [this] { m_linePending = false; }}));
    } else {
        // SendCommand shows its not-connected box; the rotation holds while the box is open, so
        // its next ticks do not pile further boxes on it, and goes on after it.
        tmrMessageSend.setEnabled(false);
        // After the box the window may be gone, or Stop may have been clicked; in either case the
        // timer must stay off.
        const Loaded self = loadedGuard();
        transport.SendCommand(line);
        if (!self || !m_rotating)
            return;
        tmrMessageSend.setEnabled(true);
    }

    // Wraps after the last row: with three rows, row 2 is followed by row 0, and a single message
    // repeats itself. The interval and the bar both come from the pause of the message just said,
    // since that is the time until the next one.
    lstMessage->setCurrentRow(row + 1 < count ? row + 1 : 0);
    tmrMessageSend.setInterval(PauseMs(said.seconds));
    pb1->setMaximum(PauseBarMaximum(said.seconds));
    pb1->setValue(0);
}

// The preference is negated: the signature is added while IngameMessOnAuto is off. The length
// checks of Add and Start build their lines here too, so they measure what a tick would send under
// the same preferences.
QString frmDialogMessagingCenter::sayLine(const QString& message) {
    // Read at every tick, so a change in the preferences applies from the next message on.
    const bool withSignature =
        !catalogue::GlobalOn(services().folder, catalogue::keys::IngameMessOnAuto);
    return TimedSayLine(message, withSignature, m_link.appShortName(), m_link.appVersion());
}

void frmDialogMessagingCenter::tmrProcessBar_Timer() {
    // A value above the maximum is refused: the bar stands full until the next message.
    if (pb1->value() < pb1->maximum())
        pb1->setValue(pb1->value() + 1);
}

// Sets the buttons by polling, so code that changes the lists need not do it. Save follows the
// list even during a rotation; the rest is left to setRunningControls then, or this would undo its
// locks.
void frmDialogMessagingCenter::tmrCheckList_Timer() {
    const bool hasMessages = lstMessage->count() > 0;
    cmdSave->setEnabled(hasMessages);
    if (m_rotating)
        return;
    cmdStart->setEnabled(hasMessages);
    // A current item need not be a selected one, so both are tested. A row with an empty message
    // cannot be removed with the button.
    const QListWidgetItem* selected = lstMessage->currentItem();
    cmdRemoveRule->setEnabled(selected && selected->isSelected() && !selected->text().isEmpty());
}

// Joins the name in as it is: "intro" becomes intro.log in the message list folder. The caller has
// to see to it that the name holds no path.
QString frmDialogMessagingCenter::listPath(const QString& name) {
    return services().folder.path(QLatin1String(kMessageListFolder) + u'/' + name +
                                  QLatin1String(".log"));
}

// Empty when no file is selected, which Load and Delete both take as the sign to show their box.
QString frmDialogMessagingCenter::selectedListName() const {
    const QListWidgetItem* selected = lstFiles->currentItem();
    return selected && selected->isSelected() ? selected->text() : QString();
}

void frmDialogMessagingCenter::cmdSave_Click() {
    const QString name = txtFileName->text();
    if (name.isEmpty()) {
        errorBox(services(), texts::frmDialogMessagingCenter::kNameBeforeSaving,
                 platform::MsgIcon::Exclamation);
        return;
    }
    if (!IsPlainListName(name)) {
        base::ShowRefused(services(), base::Refusal::NotSent, texts::kListNameNotPlain, name);
        return;
    }
    // A failed write is not reported; the name is listed all the same.
    SaveMessageList(listPath(name), messages());
    // Saving under a listed name adds no second entry. The comparison minds case, so "Intro" and
    // "intro" are listed separately.
    if (lstFiles->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        lstFiles->addItem(name);
}

void frmDialogMessagingCenter::cmdLoad_Click() {
    const QString name = selectedListName();
    if (name.isEmpty()) {
        errorBox(services(), texts::frmDialogMessagingCenter::kSelectBeforeLoading,
                 platform::MsgIcon::Exclamation);
        return;
    }
    // Cleared after a name is known, so a click without a selection keeps the present list. The
    // loaded messages replace the old ones; they are not added to them.
    cmdClear_Click();
    // In one piece each, not a row at a time: a list can be long.
    QStringList messages;
    QStringList times;
    // Both lists are filled from the same pairs, which keeps them equally long. Nothing is checked
    // here: Start does that.
    for (const TimedMessage& pair : LoadMessageList(listPath(name))) {
        messages.append(pair.message);
        times.append(pair.seconds);
    }
    lstMessage->addItems(messages);
    lstTime->addItems(times);
}

// lstFiles stays enabled during a rotation, unlike the Load button, so the double click needs its
// own test to keep the running list from being replaced.
void frmDialogMessagingCenter::lstFiles_DblClick() {
    if (m_rotating)
        return;
    cmdLoad_Click();
}

void frmDialogMessagingCenter::cmdDelFile_Click() {
    const QString name = selectedListName();
    // An empty name stops the test before the disk is touched. The row goes after the file has
    // been removed, so a failed delete leaves the name listed.
    if (name.isEmpty() || !QFile::remove(listPath(name))) {
        errorBox(services(), texts::frmDialogMessagingCenter::kNotDeleted,
                 platform::MsgIcon::Critical);
        return;
    }
    delete lstFiles->takeItem(lstFiles->currentRow());
}

// Hides without unloading: the send timer is not stopped, so a running rotation goes on out of
// sight.
void frmDialogMessagingCenter::cmdHide_Click() {
    m_link.setMessagingCenterChecked(true);
    hide();
}

void frmDialogMessagingCenter::cmdClose_Click() {
    m_link.setMessagingCenterChecked(false);
    unloadWindow();
}

// Ends the rotation and stops all three timers first. The unload is the last call, so nothing here
// uses the window after it.
void frmDialogMessagingCenter::unloadWindow() {
    m_rotating = false;
    tmrMessageSend.setEnabled(false);
    tmrProcessBar.setEnabled(false);
    tmrCheckList.setEnabled(false);
    forms().unload(formName());
}

void frmDialogMessagingCenter::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // The poller serves only what the window shows.
    tmrCheckList.setEnabled(true);
    // The lists may have changed since the poller was stopped, so the buttons are set at once
    // instead of at the next tick.
    tmrCheckList_Timer();
}

// Stops just the poller; the send and bar timers keep running while the window is hidden.
void frmDialogMessagingCenter::hideEvent(QHideEvent* event) {
    ToolWindow::hideEvent(event);
    tmrCheckList.setEnabled(false);
}

}  // namespace admin
