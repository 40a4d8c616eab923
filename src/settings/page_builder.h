#pragma once
// Lays out the pages of a settings window from its table rows: a label column, then each
// row's buttons or box and its Set button, in the order of the table.

#include "settings/switch_groups.h"
#include "settings/window_table.h"

#include <functional>
#include <span>

class QGridLayout;
class QPushButton;
class QWidget;

namespace settings {

class PageBuilder {
public:
    struct Handlers {
        std::function<void(const ButtonSpec&, QPushButton*)> switchClicked;
        std::function<void(const FormRow&)> setClicked;
        std::function<void(const FormRow&)> clearClicked;
    };

    // Controls are made children of window; switch buttons join switches. The builder may go
    // once the pages are built: the buttons keep copies of the handlers.
    PageBuilder(QWidget& window, SwitchGroups& switches, Handlers handlers);

    // The page named frame with every row of rows that lies on it.
    QWidget* buildPage(const char* frame, std::span<const FormRow> rows);
    QPushButton* makeButton(const ButtonSpec& spec);

private:
    void addRow(QGridLayout& grid, int& gridRow, const FormRow& row);
    void addSwitch(QGridLayout& grid, int& gridRow, const FormRow& row);

    QWidget& m_window;
    SwitchGroups& m_switches;
    Handlers m_handlers;
};

}  // namespace settings
