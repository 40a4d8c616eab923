#pragma once
// The Help menu and the sponsor item of the menu bar: the product's pages in the browser, the
// updater, and the About window.

#include "core/update/update_controls.h"

#include <QObject>
#include <QString>

#include <functional>

namespace core {

class HelpMenu : public QObject {
public:
    // Opens a web address in the browser (OpenWebPage, or a test's recorder).
    using WebPageOpener = std::function<void(const QString& address)>;

    // A child of the main window, connected to its Help items and mnuMainSponsor. The two
    // "Visit" items are captioned with the host of the configured addresses.
    HelpMenu(const UpdateControls& main, WebPageOpener openWebPage);

    void mnuHelpVisitWebsite_Click();
    void mnuHelpVisitForum_Click();
    void mnuHelpDonate_Click();
    void mnuHelpFMR_Click();
    void mnuHelpBugReport_Click();
    void mnuHelpManual_Click();
    void mnuHelpUpdater_Click();
    void mnuHelpInfo_Click();
    void mnuMainSponsor_Click();

private:
    const UpdateControls m_main;
    WebPageOpener m_openWebPage;
};

}  // namespace core
