#pragma once
// Lays out the pages of a settings window from its table rows: a label column, then each
// row's buttons or box and its Set button, in the order of the table; bands of two columns,
// indented blocks and rows arranged otherwise as the rows say. Pages of weapons stand packed to
// the left: the two buttons of a weapon, then its label.

#include "settings/held_controls.h"
#include "settings/model/window_table.h"
#include "settings/switch_groups.h"

#include <QString>

#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace settings {

class PageBuilder {
public:
    struct Handlers {
        std::function<void(const FormRow&, const ButtonSpec&, QPushButton*)> switchClicked;
        std::function<void(const FormRow&)> setClicked;
        std::function<void(const FormRow&)> clearClicked;
        // digit: 1 for the Enable button, 0 for Disable.
        std::function<void(const FormRow&, int digit)> weaponClicked;
        std::function<void(const ButtonSpec&)> batchClicked;
    };

    // Controls are made children of window and held in held as they are made; switch buttons
    // join switches. The builder may go once the pages are built: the buttons keep copies of the
    // handlers. notRead is what a value shows until it is read.
    PageBuilder(QWidget& window, HeldControls& held, SwitchGroups& switches,
                const WindowTable& table, Handlers handlers, QString notRead);

    // The page named frame with every row of the table that lies on it.
    QWidget* buildPage(const char* frame);
    QPushButton* makeButton(const ButtonSpec& spec);

private:
    // A grid of three columns (label, middle, right) that rows go into, and its next free row.
    struct Grid {
        QGridLayout* layout = nullptr;
        int row = 0;
    };

    Grid nestedGrid(Grid& outer, int indent);
    std::pair<Grid, Grid> band(Grid& outer, bool divided);

    void addRow(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    // The row's label where it stands above or beside its control.
    void placeLabel(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    // A box for the server's value; a Value row's Set (and Clear) beside it.
    void addValue(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    void addSlider(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    void addButton(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    void addSwitch(QGridLayout& grid, int& gridRow, const FormRow& row);
    QPushButton* makeSwitchButton(const FormRow& row, const ButtonSpec& spec);
    void addWeapon(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    void addSubTabs(QGridLayout& grid, int& gridRow, const FormRow& row);
    void addBatches(QGridLayout& grid, int& gridRow, const FormRow& row, QLabel* label);
    void addBar(QGridLayout& grid, int& gridRow, const FormRow& row);

    QWidget& m_window;
    HeldControls& m_held;
    SwitchGroups& m_switches;
    const WindowTable& m_table;
    Handlers m_handlers;
    QString m_notRead;
};

// The label beside a slider that says what its position is.
QString SliderReadingName(const char* slider);

}  // namespace settings
