#pragma once
// A window of pages that another window opens on one of them without knowing its class: the
// preferences on their game folders, from the main window's Join game menu.

namespace ui {

class PagedForm {
public:
    // Shows the page of that row of the window's page list.
    virtual void showPage(int row) = 0;

protected:
    ~PagedForm() = default;
};

}  // namespace ui
