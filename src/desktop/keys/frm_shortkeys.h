#pragma once
// frmShortkeys: the list of the global shortcut keys and the three say texts they send, kept in
// Other.ini. Shown modally from Extra > Shortkeys > Setup; its captions stay English.

#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace desktop {

class frmShortkeys : public ui::Form {
public:
    static constexpr char kName[] = "frmShortkeys";

    frmShortkeys(platform::Services& services, ui::Forms& forms);

    void Form_Load() override;
    // Writes the three texts; false, with a message and nothing written, when one of them would
    // end the say command.
    bool cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Says that switched-on keys are taken from every other program.
    QLabel* lblTakenWhileOn = nullptr;
    QLineEdit* txtSay1 = nullptr;
    QLineEdit* txtSay2 = nullptr;
    QLineEdit* txtSay3 = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Escape or the desktop's close: Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QLineEdit*, 3> sayBoxes() const { return {txtSay1, txtSay2, txtSay3}; }
};

}  // namespace desktop
