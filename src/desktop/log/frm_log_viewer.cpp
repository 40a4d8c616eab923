/*
 * Shows one log at a time in a read-only box and reads it in pieces, so the window answers while a
 * long file loads. openLog empties the line store and starts the fill; fillSlice then moves one
 * slice into the store, tells the box and books its own next run on the clock. The store, the fill
 * and the booked task's id are shared, and stopFill ends the last two together. It has to run
 * before the store is emptied for another log and before the window is destroyed.
 */
#include "frm_log_viewer.h"

#include "desktop/log/console_log.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/console_box.h"
#include "ui/control_rows.h"
#include "ui/forms.h"
#include "ui/mnemonics.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace desktop {

namespace {

using K = ui::ControlKind;
using ui::BindTo;
using W = frmLogViewer;

// Laid out by the window: the box fills the client area between its menu and its status bar.
constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::menuBar>, "menuBar", K::Own, nullptr, nullptr, std::nullopt},
    {BindTo<&W::rtb1>, "rtb1", K::ConsoleBox, nullptr, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Log"}},
    {BindTo<&W::sb1>, "sb1", K::Own, nullptr, nullptr, std::nullopt},
    {BindTo<&W::sb1Panel1>, "sb1Panel1", K::Label, "sb1", nullptr, std::nullopt},
    {BindTo<&W::sb1Panel2>, "sb1Panel2", K::Label, "sb1", nullptr, std::nullopt},
};

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

frmLogViewer::frmLogViewer(platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(kName), services, forms) {
    setWindowTitle(QStringLiteral("ReZ Uvelvane Sentinel"));
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Window,
                         .sizing = ui::WindowFrame::Sizing::Initial,
                         .widthTwips = 9600,
                         .heightTwips = 7200});
    setFont(ui::Verdana());

    // Of the rows marked Own, menuBar becomes a QMenuBar and sb1 a QStatusBar. A further Own row
    // would become a status bar too unless the lambda tells it apart by name.
    ui::MakeControls(*this, this, kControls, [](const ui::ControlRow<W>& row, QWidget* parent) {
        return qstrcmp(row.name, "menuBar") == 0 ? static_cast<QWidget*>(new QMenuBar(parent))
                                                 : new QStatusBar(parent);
    });
    auto* file = new QMenu(QStringLiteral("File"), menuBar);
    mnuFile = file->menuAction();
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    menuBar->addMenu(file);
    mnuOpen = menuItem(file, "mnuOpen", QStringLiteral("Open log"));
    file->addSeparator();
    mnuExit = menuItem(file, "mnuExit", QStringLiteral("Exit"));
    ui::MarkMnemonics(menuBar);

    rtb1->setFont(ui::CourierNew());
    rtb1->setClock(services.clock);
    // The box shows m_log itself, so text is never set on it: the store is changed first, then
    // textReset or textAppended tells the box.
    rtb1->setStore(&m_log);
    rtb1->setKeepsPlace(true);

    sb1->setSizeGripEnabled(true);
    sb1->setFixedHeight(ui::TwipsToPixels(300));
    sb1->addWidget(sb1Panel1, 1);
    sb1->addPermanentWidget(sb1Panel2);

    // The box fills the client area above the status bar at every size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(rtb1, 1);
    layout->addWidget(sb1);

    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
}

// A booked slice captures this, so it must be cancelled before the members go.
frmLogViewer::~frmLogViewer() {
    stopFill();
}

void frmLogViewer::Form_Load() {
    ui::ApplyLanguage(*this);
}

void frmLogViewer::mnuOpen_Click() {
    const std::optional<QString> chosen = services().dialogs->openFile(
        QString(), ConsoleLogFolder(services().folder) + u'/', QStringLiteral("Log Files (*.log)"));
    // Cancelled: the log shown stays.
    if (!chosen)
        return;
    openLog(*chosen);
}

void frmLogViewer::mnuExit_Click() {
    forms().unload(formName());
}

void frmLogViewer::setLogName(const QString& name) {
    sb1Panel1->setText(name);
}

void frmLogViewer::closeEvent(QCloseEvent* event) {
    // The close box unloads the viewer as Exit does, and a log still being read in with it.
    event->accept();
    mnuExit_Click();
}

void frmLogViewer::openLog(const QString& path) {
    // The old fill must end before the store is cleared, or its next slice would land in the new
    // log.
    stopFill();
    m_log.clear();
    // The box learns of the emptied store before start, which may show a message box and let other
    // events run.
    rtb1->textReset();
    if (m_fill.start(*services().dialogs, path))
        fillSlice();
}

void frmLogViewer::fillSlice() {
    // The last slice brings text although readSlice returns false, so the box is told before the
    // result is tested. A file of 2.5 MiB comes as 1 MiB, 1 MiB and 0.5 MiB, the third with false.
    const bool more = m_fill.readSlice(*services().dialogs);
    rtb1->textAppended();
    if (!more)
        return;
    m_fillTask = services().clock->schedule(kFillGapMs, [this] {
        // This task has fired, so its id is spent and must not be cancelled later.
        m_fillTask = 0;
        // Unloaded while a box keeps it: it reads no more.
        if (loadedGuard())
            fillSlice();
        else
            stopFill();
    });
}

void frmLogViewer::stopFill() {
    // Zero means that nothing is booked, which makes a repeated call harmless.
    if (m_fillTask)
        services().clock->cancel(m_fillTask);
    m_fillTask = 0;
    m_fill.stop();
}

}  // namespace desktop
