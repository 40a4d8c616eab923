#pragma once
// Hide Window and Show Window: the main window's hide/show state that the tray menu's item
// mnuMainWindowStatus and the shortcut keys Ctrl + PgDn and Ctrl + PgUp share. The Tag of the
// tray menu mnuTrayMain says whether the main window is shown; the item's caption says what it
// does next, in the chosen language, read afresh at every use.

#include <QString>

namespace platform {
class ProgramFolder;
}

namespace desktop {

inline constexpr char kWindowOpen[] = "WINDOWOPEN";
inline constexpr char kWindowClosed[] = "WINDOWCLOSED";

// The main window and the tray menu's state, as the hide/show steps need them.
class MainWindowSite {
public:
    virtual ~MainWindowSite() = default;

    // The Tag of mnuTrayMain: kWindowOpen or kWindowClosed.
    virtual QString trayMainTag() const = 0;
    virtual void setTrayMainTag(const QString& tag) = 0;
    // The caption of the tray item mnuMainWindowStatus.
    virtual void setMainWindowStatusCaption(const QString& caption) = 0;
    // Hidden to the tray; minimised where the desktop has none.
    virtual void hideMainWindow() = 0;
    // Shown again; a minimised window comes back in its normal state when restoreMinimised asks
    // for it, and where the desktop has no tray (there minimising was the hiding).
    virtual void showMainWindow(bool restoreMinimised) = 0;
};

// With the Tag kWindowOpen: the Tag kWindowClosed, the main window hidden and the item offering
// to show it. With any other Tag nothing happens.
void HideMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder);
// With the Tag kWindowClosed: the Tag kWindowOpen, the main window shown and the item offering
// to hide it. With any other Tag nothing happens.
void ShowMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder,
                    bool restoreMinimised);
// The tray item's click: hides a shown main window, shows a hidden one in its normal state, and
// does nothing while the Tag is neither.
void ToggleMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder);

}  // namespace desktop
