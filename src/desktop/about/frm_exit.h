#pragma once
// The exit window frmExit, which the tray menu's Exit shows (not modal): "Are you sure you want
// to exit?" Yes ends the program the way every end of it does; No, and Escape, close the window
// and leave everything as it was.

#include "ui/form.h"

class QLabel;
class QPushButton;

namespace desktop {

class DesktopLink;

class frmExit : public ui::Form {
public:
    static constexpr char kName[] = "frmExit";

    frmExit(platform::Services& services, ui::Forms& forms, DesktopLink& link);

    // Translates the label and the buttons (section [frmExit]).
    void Form_Load() override;
    void cmdYes_Click();
    void cmdNo_Click();

    QLabel* Image1 = nullptr;  // the program's icon
    QLabel* lblSure = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window has no close box; a close the desktop still sends counts as No.
    void closeEvent(QCloseEvent* event) override;

private:
    DesktopLink& m_link;
};

}  // namespace desktop
