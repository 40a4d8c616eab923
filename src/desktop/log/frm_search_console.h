#pragma once
// Console search frmSearchConsole: each Search selects the next occurrence of the text in the main
// window's console, going on after the previous hit; the place to go on from outlives the window.

#include "ui/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace desktop {

class ConsoleLink;

class frmSearchConsole : public ui::Form {
public:
    static constexpr char kName[] = "frmSearchConsole";

    // position: 0, or the first console character (counted from 1) after the previous hit; kept
    // by the caller for the life of the program.
    frmSearchConsole(platform::Services& services, ui::Forms& forms, ConsoleLink& link,
                     qint64& position);

    void Form_Load() override;
    void cmdSearch_Click();
    void cmdCancel_Click();

    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QCheckBox* ckMatch = nullptr;
    QCheckBox* ckWhole = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // The close box unloads the window, as Cancel does.
    void closeEvent(QCloseEvent* event) override;

private:
    // Search is enabled only while there is a text to look for.
    void txtSearch_Change();

    ConsoleLink& m_link;
    qint64& m_position;
};

}  // namespace desktop
