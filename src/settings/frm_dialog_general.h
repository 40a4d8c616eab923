#pragma once
// The general server settings window, common to the four games: its table on the engine, plus
// the two handlers no table holds (Kill server with its question, the two team names 1 s apart).

#include "settings/settings_window.h"

class QLabel;
class QLineEdit;

namespace settings {

class frmDialogGeneral : public SettingsWindow {
public:
    frmDialogGeneral(platform::Services& services, ui::Forms& forms, ServerLink& link);

    QPushButton* cmdKillserver = nullptr;
    QLabel* lblTeamNameAllies = nullptr;
    QLineEdit* txtTeamNameAllies = nullptr;
    QLabel* lblTeamNameAxis = nullptr;
    QLineEdit* txtTeamNameAxis = nullptr;
    QPushButton* cmdTeamNameAxis = nullptr;

private:
    void cmdKillserver_Click();
    void cmdTeamNameAxis_Click();
    bool refuseTeamName(const QLabel* label, const char* fallback, const QLineEdit* box);
};

}  // namespace settings
