#include "page_builder.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace settings {

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

QFont boldened(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

PageBuilder::PageBuilder(QWidget& window, SwitchGroups& switches, Handlers handlers)
    : m_window(window), m_switches(switches), m_handlers(std::move(handlers)) {}

QWidget* PageBuilder::buildPage(const char* frame, std::span<const FormRow> rows) {
    auto* page = new QWidget(&m_window);
    page->setObjectName(text(frame));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    int gridRow = 0;
    for (const FormRow& row : rows) {
        if (qstrcmp(row.page, frame) == 0)
            addRow(*grid, gridRow, row);
    }
    grid->setRowStretch(gridRow, 1);
    return page;
}

QPushButton* PageBuilder::makeButton(const ButtonSpec& spec) {
    auto* button = new QPushButton(text(spec.caption), &m_window);
    button->setObjectName(text(spec.name));
    button->setAutoDefault(false);
    return button;
}

void PageBuilder::addRow(QGridLayout& grid, int& gridRow, const FormRow& row) {
    QLabel* label = nullptr;
    if (row.label) {
        label = new QLabel(text(row.caption), &m_window);
        label->setObjectName(text(row.label));
        label->setTextFormat(Qt::PlainText);
    }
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
        case RowKind::Line: {
            auto* line = new QFrame(&m_window);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid.addWidget(line, gridRow++, 0, 1, 3);
            return;
        }
        case RowKind::Switch:
            if (label)
                grid.addWidget(label, gridRow, 0);
            addSwitch(grid, gridRow, row);
            return;
        case RowKind::Value:
        case RowKind::Input: {
            auto* box = new QLineEdit(text(row.design), &m_window);
            box->setObjectName(text(row.input));
            if (row.masked)
                box->setEchoMode(QLineEdit::Password);
            grid.addWidget(label, gridRow, 0);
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
            return;
        }
        case RowKind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, &m_window);
            slider->setObjectName(text(row.input));
            slider->setRange(0, row.sliderMax);
            slider->setValue(QByteArray(row.design).toInt());
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setPageStep(1);
            grid.addWidget(label, gridRow++, 0, 1, 3);
            grid.addWidget(slider, gridRow++, 0, 1, 3);
            QPushButton* set = makeButton(row.buttons[0]);
            QObject::connect(set, &QPushButton::clicked, &m_window,
                             [handler = m_handlers.setClicked, &row] { handler(row); });
            grid.addWidget(set, gridRow++, 2);
            return;
        }
        case RowKind::Button:
            if (label)
                grid.addWidget(label, gridRow, 0);
            grid.addWidget(makeButton(row.buttons[0]), gridRow++, 1);
            return;
    }
}

void PageBuilder::addSwitch(QGridLayout& grid, int& gridRow, const FormRow& row) {
    QList<QAbstractButton*> group;
    int column = 1;
    for (const ButtonSpec& spec : row.buttons) {
        if (!spec.name)
            break;
        QPushButton* button = makeButton(spec);
        QObject::connect(
            button, &QPushButton::clicked, &m_window,
            [handler = m_handlers.switchClicked, &spec, button] { handler(spec, button); });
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

}  // namespace settings
