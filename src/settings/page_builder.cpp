/*
 * Turns the rows of a window table into laid-out Qt pages. buildPage walks the table for one page,
 * picks the grid a row belongs to (the page itself, one side of a two-column band or an indented
 * block), makes the row's label and hands both to addRow, which dispatches by kind. Each of these
 * grids carries its own next free row, passed by reference and moved on by the code that fills a
 * line. Named controls are entered in m_held as they are made, switch groups in m_switches, and
 * clicks leave through copies of the handlers that refer back to the table's rows.
 */
#include "page_builder.h"

#include "ui/control_rows.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace settings {

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

QFont boldened(QFont font) {
    font.setBold(true);
    return font;
}

// The kinds of the weapons pages, whose rows stand packed to the left.
bool isWeaponKind(RowKind kind) {
    return kind == RowKind::Weapon || kind == RowKind::SubTabs || kind == RowKind::Batches ||
           kind == RowKind::Bar;
}

// The last column of a page stretches: the label column of a settings page, the empty column
// after a weapon's label on a weapons page.
constexpr int kPackedStretchColumn = 3;

// How far indented labels stand in, and how far their controls stand left of the others.
constexpr int kIndent = 16;
constexpr int kVerticalSpacing = 3;

using K = ui::ControlKind;

// The page's controls are the kit's, of the type each kind makes.
template <typename Control>
Control* make(K::Value kind, QWidget* parent, const char* name, const QString& caption = {}) {
    // The cast is unchecked: Control must be the class MakeControl makes for kind, or a base of
    // it.
    return static_cast<Control*>(ui::MakeControl(kind, parent, name, caption));
}

// The same, held under its name as it is made.
template <typename Control>
Control* makeHeld(HeldControls& held, K::Value kind, QWidget* parent, const char* name,
                  const QString& caption = {}) {
    return held.add(make<Control>(kind, parent, name, caption));
}

// A sunken line, across a page or (VLine) upright between its columns.
QFrame* line(QWidget* parent, QFrame::Shape shape) {
    auto* frame = make<QFrame>(K::Line, parent, "");
    frame->setFrameShape(shape);
    return frame;
}

// Made without a parent, so the caller has to put it into a widget or another layout, which then
// owns it. Column 0 takes the spare width, which keeps columns 1 and 2 at the right.
QGridLayout* rowGrid() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kVerticalSpacing);
    grid->setColumnStretch(0, 1);
    return grid;
}

}  // namespace

// The first three characters are dropped whatever they are, so a slider's name needs a
// three-letter prefix for the result to come out right.
QString SliderReadingName(const char* slider) {
    // "slrVoiceChatQuality" shows its reading in "lblVoiceChatQualityValue".
    return QLatin1String("lbl") + text(slider).mid(3) + QLatin1String("Value");
}

// The click handlers refer to rows of table, so it must outlive the buttons and not just the
// builder.
PageBuilder::PageBuilder(QWidget& window, HeldControls& held, SwitchGroups& switches,
                         const WindowTable& table, Handlers handlers, QString notRead)
    : m_window(window),
      m_held(held),
      m_switches(switches),
      m_table(table),
      m_handlers(std::move(handlers)),
      m_notRead(std::move(notRead)) {}

QWidget* PageBuilder::buildPage(const char* frame) {
    QWidget* page = makeHeld<QWidget>(m_held, K::Container, &m_window, frame);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(kVerticalSpacing);
    Grid pageGrid{grid};
    std::optional<std::pair<Grid, Grid>> columns;
    std::optional<Grid> indented;
    bool divided = false;
    bool packed = false;
    // Rows go down in table order. Left, Left, Right, Full gives a band on page row 0, with two
    // rows at its left and one at its right, and the full row on page row 1.
    for (const FormRow& row : m_table.rows) {
        if (qstrcmp(row.page, frame) != 0)
            continue;
        packed = packed || isWeaponKind(row.kind);
        if (row.kind == RowKind::ColumnLine) {
            columns.reset();
            indented.reset();
            // Remembered until the next band opens, which then gets the upright line between its
            // columns.
            divided = true;
            continue;
        }
        Grid* target = &pageGrid;
        if (row.column != Column::Full) {
            // A band ends the indented block above it; an indented row further down opens a new
            // block below the band instead of joining the old one.
            indented.reset();
            if (!columns) {
                columns = band(pageGrid, divided);
                divided = false;
            }
            target = row.column == Column::Left ? &columns->first : &columns->second;
        } else {
            columns.reset();
            if (row.arrangement == Arrangement::Indented) {
                if (!indented)
                    indented = nestedGrid(pageGrid, kIndent);
                target = &*indented;
            } else {
                indented.reset();
            }
        }
        QLabel* label = nullptr;
        // A Bar's label names the group box that addBar puts round the bar, so no QLabel is made
        // for it.
        if (row.label && row.kind != RowKind::Bar) {
            label = makeHeld<QLabel>(m_held, K::Label, &m_window, row.label, text(row.caption));
            m_held.of(row).label = label;
        }
        addRow(*target->layout, target->row, row, label);
    }
    grid->setColumnStretch(packed ? kPackedStretchColumn : 0, 1);
    // The first row after the last one filled takes the spare height, which keeps the rows
    // together at the top.
    grid->setRowStretch(pageGrid.row, 1);
    return page;
}

// Puts a block across the three columns of outer, using up one of its rows; rows that go into the
// block count from 0 in a grid of their own.
PageBuilder::Grid PageBuilder::nestedGrid(Grid& outer, int indent) {
    auto* block = new QWidget(&m_window);
    QGridLayout* inner = rowGrid();
    block->setLayout(inner);
    inner->setContentsMargins(indent, 0, indent, 0);
    outer.layout->addWidget(block, outer.row++, 0, 1, 3);
    return {inner};
}

// Both columns share one row of outer but count their own rows from 0, so neither has to match the
// other line by line.
std::pair<PageBuilder::Grid, PageBuilder::Grid> PageBuilder::band(Grid& outer, bool divided) {
    auto* band = new QWidget(&m_window);
    auto* across = new QHBoxLayout(band);
    across->setContentsMargins(0, 0, 0, 0);
    // Each column keeps its rows at its top, however long the other one is.
    const auto column = [&] {
        auto* holder = new QWidget(band);
        auto* down = new QVBoxLayout(holder);
        down->setContentsMargins(0, 0, 0, 0);
        QGridLayout* inner = rowGrid();
        inner->setContentsMargins(0, 0, 0, 0);
        down->addLayout(inner);
        down->addStretch(1);
        across->addWidget(holder, 1);
        return Grid{inner};
    };
    const Grid left = column();
    if (divided)
        across->addWidget(line(band, QFrame::VLine));
    const Grid right = column();
    outer.layout->addWidget(band, outer.row++, 0, 1, 3);
    return {left, right};
}

// Leaves the click unconnected and keeps no reference to spec, so a temporary will do; callers
// that want a handler connect it themselves.
QPushButton* PageBuilder::makeButton(const ButtonSpec& spec) {
    auto* button =
        makeHeld<QPushButton>(m_held, K::Button, &m_window, spec.name, text(spec.caption));
    // In a QDialog, Enter typed in a box would otherwise press an auto-default button.
    button->setAutoDefault(false);
    return button;
}

// gridRow comes in as the next free line and goes back past the lines used. Heading, Notice and
// Note rows need a label in the table, since it is used here without a check.
void PageBuilder::addRow(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    placeLabel(grid, gridRow, row, label);
    switch (row.kind) {
        case RowKind::Heading:
            label->setFont(boldened(label->font()));
            grid.addWidget(label, gridRow++, 0, 1, 3);
            return;
        case RowKind::Notice:
            label->setFont(boldened(label->font()));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            grid.addWidget(label, gridRow, 0, 1, 3);
            grid.setRowStretch(gridRow++, 1);
            return;
        case RowKind::Note:
            label->setWordWrap(true);
            grid.addWidget(label, gridRow++, 0, 1, -1);
            return;
        case RowKind::Line:
            grid.addWidget(line(&m_window, QFrame::HLine), gridRow++, 0, 1, 3);
            return;
        case RowKind::ColumnLine:
            return;
        case RowKind::Switch:
            addSwitch(grid, gridRow, row);
            return;
        case RowKind::Value:
        case RowKind::Input:
            addValue(grid, gridRow, row, label);
            return;
        case RowKind::Slider:
            addSlider(grid, gridRow, row, label);
            return;
        case RowKind::Button:
            addButton(grid, gridRow, row, label);
            return;
        case RowKind::Weapon:
            addWeapon(grid, gridRow, row, label);
            return;
        case RowKind::SubTabs:
            addSubTabs(grid, gridRow, row);
            return;
        case RowKind::Batches:
            addBatches(grid, gridRow, row, label);
            return;
        case RowKind::Bar:
            addBar(grid, gridRow, row);
            return;
    }
}

// A label above takes a line of its own and moves gridRow on; one beside goes into column 0 and
// leaves gridRow for its control to share. Sliders, buttons, weapons and batches place theirs in
// their own methods.
void PageBuilder::placeLabel(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    const bool labelAbove = row.arrangement == Arrangement::LabelAbove;
    if (label && (row.headed || labelAbove)) {
        if (row.headed)
            label->setFont(boldened(label->font()));
        grid.addWidget(label, gridRow++, 0, 1, 3);
    } else if (label && (row.kind == RowKind::Switch || row.kind == RowKind::Value ||
                         row.kind == RowKind::Input))
        grid.addWidget(label, gridRow, 0);
}

void PageBuilder::addValue(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    const bool labelAbove = row.arrangement == Arrangement::LabelAbove;
    // Empty until the server's value is read: a design text would pass for it, and Set would
    // send it.
    auto* box = makeHeld<QLineEdit>(m_held, K::Edit, &m_window, row.input);
    m_held.of(row).input = box;
    box->setPlaceholderText(m_notRead);
    if (row.masked)
        box->setEchoMode(QLineEdit::Password);
    // Read by assistive technology by the label's caption, in every language.
    if (label)
        label->setBuddy(box);
    // A text wider than the box shows from its start, not scrolled to its end.
    box->setCursorPosition(0);
    // With its label above, the box starts in column 0: two columns wide when Set needs the third,
    // all three when there is no button.
    if (labelAbove)
        grid.addWidget(box, gridRow, 0, 1, row.kind == RowKind::Value ? 2 : 3);
    else
        grid.addWidget(box, gridRow, 1);
    if (row.kind == RowKind::Value) {
        QPushButton* set = makeButton(row.buttons[0]);
        QObject::connect(set, &QPushButton::clicked, &m_window,
                         [handler = m_handlers.setClicked, &row] { handler(row); });
        grid.addWidget(set, gridRow, 2);
        if (row.buttons[1].name) {
            QPushButton* clear = makeButton(row.buttons[1]);
            QObject::connect(clear, &QPushButton::clicked, &m_window,
                             [handler = m_handlers.clearClicked, &row] { handler(row); });
            grid.addWidget(clear, ++gridRow, 2);
        }
    }
    ++gridRow;
}

void PageBuilder::addSlider(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    auto* slider = makeHeld<QSlider>(m_held, K::Slider, &m_window, row.input);
    // The range comes before the value, because setValue clamps to the range of the moment.
    slider->setRange(0, row.sliderMax);
    slider->setValue(QByteArray(row.design).toInt());
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(1);
    // What the position is: the server's, once read, or the admin's, once moved.
    const QByteArray readingName = SliderReadingName(row.input).toLatin1();
    auto* reading =
        makeHeld<QLabel>(m_held, K::Label, &m_window, readingName.constData(), m_notRead);
    m_held.of(row).input = slider;
    m_held.of(row).reading = reading;
    if (label)
        label->setBuddy(slider);
    grid.addWidget(label, gridRow, 0, 1, 2);
    grid.addWidget(reading, gridRow++, 2);
    grid.addWidget(slider, gridRow++, 0, 1, 3);
    QPushButton* set = makeButton(row.buttons[0]);
    QObject::connect(set, &QPushButton::clicked, &m_window,
                     [handler = m_handlers.setClicked, &row] { handler(row); });
    grid.addWidget(set, gridRow++, 2);
}

void PageBuilder::addButton(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    if (label)
        grid.addWidget(label, gridRow, 0);
    // In a column the button stands under what is above it.
    if (row.column != Column::Full)
        grid.addWidget(makeButton(row.buttons[0]), gridRow++, 0, 1, 3, Qt::AlignLeft);
    else
        grid.addWidget(makeButton(row.buttons[0]), gridRow++, 1);
}

// spec must be the table's own entry: the click handler keeps a reference to it, and a local copy
// would be gone by the time of the click.
QPushButton* PageBuilder::makeSwitchButton(const FormRow& row, const ButtonSpec& spec) {
    QPushButton* button = makeButton(spec);
    QObject::connect(
        button, &QPushButton::clicked, &m_window,
        [handler = m_handlers.switchClicked, &row, &spec, button] { handler(row, spec, button); });
    return button;
}

// The row's buttons form one group in m_switches, whichever way they are laid out; an entry
// without a name ends the list.
void PageBuilder::addSwitch(QGridLayout& grid, int& gridRow, const FormRow& row) {
    QList<QAbstractButton*> group;
    // Side by side at the left edge: without a label, under a heading or under a label.
    if (row.arrangement == Arrangement::AtLeft || row.arrangement == Arrangement::LabelAbove) {
        auto* buttons = new QHBoxLayout;
        for (const ButtonSpec& spec : row.buttons) {
            if (!spec.name)
                break;
            QPushButton* button = makeSwitchButton(row, spec);
            group.append(button);
            buttons->addWidget(button);
        }
        buttons->addStretch(1);
        grid.addLayout(buttons, gridRow++, 0, 1, 3);
        m_switches.add(group);
        return;
    }
    int column = 1;
    for (const ButtonSpec& spec : row.buttons) {
        if (!spec.name)
            break;
        QPushButton* button = makeSwitchButton(row, spec);
        // Wraps after column 2: five buttons stand as 2, 2 and 1, and the fifth then leaves column
        // at 2, which is how a lone last button is told below.
        if (column > 2) {
            column = 1;
            ++gridRow;
        }
        group.append(button);
        grid.addWidget(button, gridRow, column++);
    }
    // A lone button on the last line of a group takes both columns.
    if (column == 2 && group.size() > 2)
        grid.addWidget(group.last(), gridRow, 1, 1, 2);
    ++gridRow;

    m_switches.add(group);
}

void PageBuilder::addWeapon(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    // digit 1 takes buttons[0] in column 0, digit 0 takes buttons[1] in column 1.
    for (int digit : {1, 0}) {
        QPushButton* button = makeButton(row.buttons[1 - digit]);
        QObject::connect(
            button, &QPushButton::clicked, &m_window,
            [handler = m_handlers.weaponClicked, &row, digit] { handler(row, digit); });
        grid.addWidget(button, gridRow, 1 - digit);
    }
    if (label)
        grid.addWidget(label, gridRow, 2);
    ++gridRow;
}

// row.input names the tab control and also selects its sub-tabs. Their pages go back through
// buildPage, so a sub-tab's page must not hold the row that lists it, or the building would not
// end.
void PageBuilder::addSubTabs(QGridLayout& grid, int& gridRow, const FormRow& row) {
    auto* tabs = makeHeld<QTabWidget>(m_held, K::Tabs, &m_window, row.input);
    m_held.of(row).input = tabs;
    // Every sub-tab's caption shows, as the window's tab strip shows all of its own.
    tabs->setUsesScrollButtons(false);
    int first = 0;
    for (const SubTabRow& sub : m_table.subTabs) {
        if (qstrcmp(sub.control, row.input) != 0)
            continue;
        const int index = tabs->addTab(buildPage(sub.page), text(sub.caption));
        if (sub.shownFirst)
            first = index;
    }
    tabs->setCurrentIndex(first);
    grid.addWidget(tabs, gridRow++, 0, 1, -1);
}

void PageBuilder::addBatches(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label) {
    int column = 0;
    if (label)
        grid.addWidget(label, gridRow, column++);
    for (const ButtonSpec& spec : row.buttons) {
        if (!spec.name)
            break;
        QPushButton* button = makeButton(spec);
        QObject::connect(button, &QPushButton::clicked, &m_window,
                         [handler = m_handlers.batchClicked, &spec] { handler(spec); });
        grid.addWidget(button, gridRow, column++);
    }
    ++gridRow;
}

// The row's input is the bar itself, framed or not; its range is not set here but by the window,
// which knows the number of steps.
void PageBuilder::addBar(QGridLayout& grid, int& gridRow, const FormRow& row) {
    auto* bar = makeHeld<QProgressBar>(m_held, K::Progress, &m_window, row.input);
    m_held.of(row).input = bar;
    bar->setTextVisible(false);
    bar->setValue(0);
    QWidget* shown = bar;
    if (row.label) {
        auto* frame = makeHeld<QGroupBox>(m_held, K::Frame, &m_window, row.label);
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(4, 4, 4, 4);
        inside->addWidget(bar);
        shown = frame;
    }
    grid.addWidget(shown, gridRow++, 0, 1, -1);
}

}  // namespace settings
