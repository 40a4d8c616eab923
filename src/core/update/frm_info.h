#pragma once
// The About window frmInfo until the desktop services bring theirs: the program's name and
// version, and OK. Shown modal from Help > About; its captions are not translated.

#include "ui/form.h"

class QLabel;
class QPushButton;

namespace ui {
class Forms;
}

namespace core {

class frmInfo : public ui::Form {
public:
    static constexpr char kName[] = "frmInfo";

    frmInfo(platform::Services& services, ui::Forms& forms);

    // "Version", a blank and the main window's lblAppVersionr.
    void Form_Load() override;
    void cmdOK_Click();

    QLabel* lvlN = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // The close box unloads as OK does, so the next opening loads the window afresh.
    void closeEvent(QCloseEvent* event) override;
};

// Registers this window under "frmInfo" unless a window of that name is registered already.
void RegisterInfoWindow(ui::Forms& forms);

}  // namespace core
