#pragma once
// The about window frmInfo: the program's name and version, the game versions it supports and a
// few lines about the program. Help > About shows it modal; OK unloads it. Its captions are not
// translated.

#include "ui/form.h"

class QLabel;
class QPushButton;

namespace desktop {

class DesktopLink;

class frmInfo : public ui::Form {
public:
    static constexpr char kName[] = "frmInfo";

    frmInfo(platform::Services& services, ui::Forms& forms, DesktopLink& link);

    // "Version", a blank and the main window's lblAppVersionr; the web addresses.
    void Form_Load() override;
    void cmdOK_Click();

    QLabel* Picture1 = nullptr;  // the background band
    QLabel* lvlN = nullptr;
    QLabel* Image1 = nullptr;  // the logo
    QLabel* lblVersion = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblFreeSoftware = nullptr;
    QLabel* lblWarranty = nullptr;
    QLabel* lblWebsite = nullptr;
    QLabel* lblForum = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // The close box unloads as OK does, so the next opening loads the window afresh.
    void closeEvent(QCloseEvent* event) override;

private:
    DesktopLink& m_link;
};

}  // namespace desktop
