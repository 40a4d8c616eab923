#pragma once
// The server profiles window frmProfiles: the program's first window, whose load makes the
// start-up decisions; lists, adds, edits and deletes profiles and loads one into the main window.

#include "base/profiles/profile_files.h"
#include "core/profiles/profile_controls.h"

#include "platform/clock.h"
#include "ui/form.h"
#include "ui/hidden_timers.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;

namespace core {

class frmProfiles : public ui::Form {
public:
    static constexpr char kName[] = "frmProfiles";

    // mainControls finds what a profile is loaded into in the main window the registry shows.
    frmProfiles(platform::Services& services, ui::Forms& forms, ProfileControlsOf mainControls);

    // The start-up (runs once per process). When it ends the program (No to the second-copy
    // question) the window is unloaded, so a start-up before the event loop runs can tell.
    void Form_Load() override;

    void LoadingProfiles();
    void LoadProfileIntoMain();
    void AddProfile();
    // File > Profiles List of the main window: disconnect, show this window (its list filled
    // first if it never was), hide the main window.
    void BackToList();

    void cmdOK_Click() { LoadProfileIntoMain(); }
    void cmdNoProfile_Click();
    void cmdRemove_Click();
    void cmdAddAdd_Click() { AddProfile(); }
    void cmdEditEdit_Click();
    void cmdClose_Click();
    void lstProfiles_Click();
    void lstProfiles_DblClick() { LoadProfileIntoMain(); }
    void ts1_Click(int index);
    // False discards the typed character.
    bool txtAddPName_KeyPress(QChar typed);
    void tmrCheckTabs_Timer();
    void tmrIPPORT_Timer();
    void tmrClearStatus_Timer();

    // The selected profile's name, the list's text; empty with nothing selected.
    QString selectedProfile() const;
    base::ProfileFiles& files() { return m_files; }

    QLabel* Picture1 = nullptr;  // the background picture
    QLabel* lblWelcome = nullptr;
    QLabel* lblWelcome2 = nullptr;
    QTabBar* ts1 = nullptr;

    QFrame* frameProfiles = nullptr;
    QListWidget* lstProfiles = nullptr;
    QLineEdit* txtIP = nullptr;
    QLineEdit* txtPort = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNoProfile = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* lblDelError = nullptr;

    QFrame* frameAdd = nullptr;
    QLineEdit* txtAddPName = nullptr;
    QLineEdit* txtAddIP = nullptr;
    QLineEdit* txtAddPort = nullptr;
    QLineEdit* txtAddRcon = nullptr;
    QLineEdit* txtAddName = nullptr;
    QPushButton* cmdAddAdd = nullptr;

    QFrame* frameEdit = nullptr;
    QLineEdit* txtEditPName = nullptr;
    QLineEdit* txtEditIP = nullptr;
    QLineEdit* txtEditPort = nullptr;
    QLineEdit* txtEditRcon = nullptr;
    QLineEdit* txtEditName = nullptr;
    QPushButton* cmdEditEdit = nullptr;

    QPushButton* cmdClose = nullptr;

    platform::Timer tmrCheckTabs;
    platform::Timer tmrIPPORT;
    platform::Timer tmrClearStatus;
    // The tab and paste checks serve only this window's own display.
    ui::HiddenTimers m_hiddenTimers{this, {&tmrCheckTabs, &tmrIPPORT}};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void showPage(QFrame* page);
    void selectingError(const QString& text);
    void setStatus(const QString& text);
    // The checks Add and Save make before they write: a usable name, a password that fits.
    bool passwordFits(const QString& rcon, const QString& title);
    // The profile from its file; a password that does not open, and one kept in clear that could
    // not be sealed, are reported.
    base::ServerProfile readProfile(const QString& name);
    // The admin's name goes into every say line: one that would add a command is refused.
    bool adminNameFits(const QString& name, const QString& title);
    // Add's and Save's write of the profile file: false when nothing was written, said in a box
    // titled title unless the admin's own No to the key question was why.
    bool writeProfile(const QString& name, const base::ServerProfile& profile,
                      const QString& title);
    // Says which typed character the name field refused.
    void nameKeyRefused(QChar typed);
    // Unloads this window and leaves the event loop (Services::quit when set) at once; nothing
    // is saved and the main window's close handling does not run.
    void endProgram();

    base::ProfileFiles m_files;
    bool m_listFilled = false;
    ProfileControlsOf m_mainControls;
    bool m_ending = false;
};

}  // namespace core
