#pragma once
// The welcome window frmFirstTimeStart, shown once, on the very first start; its OK leads to the
// profile list.

#include "ui/form.h"

class QLabel;
class QPushButton;

namespace core {

class frmFirstTimeStart : public ui::Form {
public:
    static constexpr char kName[] = "frmFirstTimeStart";

    frmFirstTimeStart(platform::Services& services, ui::Forms& forms);

    void Form_Load() override;
    void cmdOK_Click();

    QLabel* Picture1 = nullptr;  // the background picture
    QLabel* lblWelcome = nullptr;
    QLabel* lblWelcome2 = nullptr;
    QLabel* lblFirstTime = nullptr;
    QLabel* lblPrefApply = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // The close box acts as OK: closing the only window must not leave the program running
    // without one.
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_done = false;
};

}  // namespace core
