/*
 * Searches the main window's console for a typed text, one hit for each press of Search. The place
 * to go on from is a reference to the caller's variable, so a window opened later continues where
 * the last one stopped. Both that variable and the console link must outlive the window. Cancel
 * and the close box end alike, by unloading the form under its name.
 */
#include "frm_search_console.h"

#include "desktop/log/console_link.h"

#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/find_in_text_box.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace desktop {

namespace {

constexpr int kWidth = 4815;
constexpr int kHeight = 1500;

using K = ui::ControlKind;
using ui::BindTo;
using W = frmSearchConsole;

// Places are left, top, width and height in twips. The buttons end at 3360 + 1335 = 4695, which
// leaves 120 of kWidth as the right margin, equal to the left one; a change of width has to move
// them too.
constexpr ui::ControlRow<W> kControls[] = {
    {BindTo<&W::lblSearch>, "lblSearch", K::Label, nullptr,
     "Search for:", ui::DesignPlace{120, 180, 0, 255}},
    // The field leaves its caption room for a longer word than the English one.
    {BindTo<&W::txtSearch>, "txtSearch", K::Field, nullptr, nullptr,
     ui::DesignPlace{1440, 120, 1815, 315}, ui::RowOptions{.label = "lblSearch"}},
    {BindTo<&W::ckMatch>, "ckMatch", K::Check, nullptr, "Match case",
     ui::DesignPlace{120, 600, 1695, 255}},
    {BindTo<&W::ckWhole>, "ckWhole", K::Check, nullptr, "Whole word",
     ui::DesignPlace{120, 960, 1695, 255}},
    {BindTo<&W::cmdSearch>, "cmdSearch", K::Button, nullptr, "Search",
     ui::DesignPlace{3360, 120, 1335, 375}},
    {BindTo<&W::cmdCancel>, "cmdCancel", K::Button, nullptr, "Cancel",
     ui::DesignPlace{3360, 600, 1335, 375}},
};

}  // namespace

frmSearchConsole::frmSearchConsole(platform::Services& services, ui::Forms& forms,
                                   ConsoleLink& link, qint64& position)
    : ui::Form(QLatin1String(kName), services, forms), m_link(link), m_position(position) {
    setWindowTitle(QStringLiteral("Search..."));
    // A fixed tool window without minimise and maximise boxes, above every other window.
    ui::SetToolFrame(
        *this,
        {.widthTwips = kWidth, .heightTwips = kHeight, .closeBox = true, .alwaysOnTop = true});
    setFont(ui::Verdana());

    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    cmdSearch->setDefault(true);
    ui::PlaceControls<W>(made, kControls);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    // An empty new field sends no textChanged, so this call sets the button's first state.
    txtSearch_Change();
}

void frmSearchConsole::Form_Load() {
    ui::ApplyLanguage(*this);
}

void frmSearchConsole::cmdSearch_Click() {
    // The text as typed, blanks included.
    const QString text = txtSearch->text();
    if (text.isEmpty())
        return;
    // The kept position counts from 1, the search start from 0. After a hit on characters 5 to 8
    // the position is 9 and the search starts at index 8, the ninth character; 0 starts at the
    // top.
    const qint64 start = m_position > 0 ? m_position - 1 : 0;
    // The console box is asked for at each search, and the result goes straight into the caller's
    // variable.
    m_position = ui::FindInTextBox(m_link.consoleBox(), start, text, ckMatch->isChecked(),
                                   ckWhole->isChecked(), services());
}

void frmSearchConsole::cmdCancel_Click() {
    forms().unload(formName());
}

void frmSearchConsole::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdCancel_Click();
}

void frmSearchConsole::txtSearch_Change() {
    // The text is not trimmed, so a single blank already enables Search, in line with the test in
    // cmdSearch_Click.
    cmdSearch->setEnabled(!txtSearch->text().isEmpty());
}

}  // namespace desktop
