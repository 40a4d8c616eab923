#pragma once
// The welcome window frmFirstTimeStart, shown once, on the very first start; its OK leads to the
// profile list, which the assembly hands it the way to.

#include "ui/form.h"

#include <functional>

class QLabel;
class QPushButton;

namespace core {

class frmFirstTimeStart : public ui::Form {
public:
    static constexpr char kName[] = "frmFirstTimeStart";

    // openProfiles shows the profile list, as a start shows it.
    frmFirstTimeStart(platform::Services& services, ui::Forms& forms,
                      std::function<void()> openProfiles);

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
    std::function<void()> m_openProfiles;
    bool m_done = false;
};

}  // namespace core
