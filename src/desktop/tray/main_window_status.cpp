/*
 * Moves the main window between shown and hidden through one shared step: it checks the Tag on the
 * tray menu, flips it, hides or shows the window, and last gives the menu item its new caption.
 */
#include "main_window_status.h"

#include "desktop/desktop_texts.h"

namespace desktop {

namespace {

enum class Step { Hide, Show };

void step(MainWindowSite& site, const platform::ProgramFolder& folder, Step which,
          bool restoreMinimised) {
    const bool hide = which == Step::Hide;
    if (site.trayMainTag() != QLatin1String(hide ? kWindowOpen : kWindowClosed))
        return;
    // What the item offers next: to show the window once it is hidden, to hide it once shown.
    const QString caption = lang::Tr(
        folder, hide ? texts::frmTray::mnuMainWindowStatus2 : texts::frmTray::mnuMainWindowStatus1);
    // The Tag changes before the window does, so whatever reads it during the hide or show sees
    // the new state.
    site.setTrayMainTag(QLatin1String(hide ? kWindowClosed : kWindowOpen));
    if (hide)
        site.hideMainWindow();
    else
        site.showMainWindow(restoreMinimised);
    site.setMainWindowStatusCaption(caption);
}

}  // namespace

void HideMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder) {
    step(site, folder, Step::Hide, false);
}

void ShowMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder,
                    bool restoreMinimised) {
    step(site, folder, Step::Show, restoreMinimised);
}

void ToggleMainWindow(MainWindowSite& site, const platform::ProgramFolder& folder) {
    // A Tag that is neither value goes to the else branch, where the check in step drops it.
    if (site.trayMainTag() == QLatin1String(kWindowOpen))
        HideMainWindow(site, folder);
    else
        ShowMainWindow(site, folder, true);
}

}  // namespace desktop
