/*
 * Connects the menu actions to handlers that open a web page, start the updater or show the info
 * window. Pages go through the one opener given to the constructor, which the handlers call
 * without checking that it is set. The website and forum addresses come from labels on the main
 * window; the others are looked up from the services' folder at each click.
 */
#include "help_menu.h"

#include "base/update/web_addresses.h"
#include "core/update/updater_start.h"
#include "platform/services.h"
#include "ui/form.h"
#include "ui/forms.h"

#include <QAction>
#include <QLabel>

namespace core {

namespace {

// Must equal frmInfo::kName, the name RegisterInfoWindow registers, since the window is found by
// this text alone.
constexpr char kInfoWindow[] = "frmInfo";

}  // namespace

HelpMenu::HelpMenu(const UpdateControls& main, WebPageOpener openWebPage)
    : QObject(&main.window), m_main(main), m_openWebPage(std::move(openWebPage)) {
    const std::pair<QAction*, void (HelpMenu::*)()> items[] = {
        {m_main.mnuHelpVisitWebsite, &HelpMenu::mnuHelpVisitWebsite_Click},
        {m_main.mnuHelpVisitForum, &HelpMenu::mnuHelpVisitForum_Click},
        {m_main.mnuHelpDonate, &HelpMenu::mnuHelpDonate_Click},
        {m_main.mnuHelpFMR, &HelpMenu::mnuHelpFMR_Click},
        {m_main.mnuHelpBugReport, &HelpMenu::mnuHelpBugReport_Click},
        {m_main.mnuHelpManual, &HelpMenu::mnuHelpManual_Click},
        {m_main.mnuHelpUpdater, &HelpMenu::mnuHelpUpdater_Click},
        {m_main.mnuHelpInfo, &HelpMenu::mnuHelpInfo_Click},
        {m_main.mnuMainSponsor, &HelpMenu::mnuMainSponsor_Click},
    };
    // No structured binding here: clang before 16 cannot capture one in a lambda.
    for (const auto& item : items) {
        // Copied so that the lambda holds the member pointer itself, not a reference into the
        // local table, which is gone when a click arrives.
        const auto handler = item.second;
        connect(item.first, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

void HelpMenu::mnuHelpVisitWebsite_Click() {
    m_openWebPage(m_main.lblWebsiter->text().trimmed());
}

void HelpMenu::mnuHelpVisitForum_Click() {
    m_openWebPage(m_main.lblWebsiteForumr->text().trimmed());
}

void HelpMenu::mnuHelpDonate_Click() {
    m_openWebPage(base::ReadWebAddresses(m_main.window.services().folder).donation);
}

void HelpMenu::mnuHelpFMR_Click() {
    m_openWebPage(base::ReadWebAddresses(m_main.window.services().folder).sponsor);
}

void HelpMenu::mnuMainSponsor_Click() {
    mnuHelpFMR_Click();
}

void HelpMenu::mnuHelpBugReport_Click() {
    // Bug reports go to the configured forum address; they have no address of their own.
    m_openWebPage(base::ReadWebAddresses(m_main.window.services().folder).forum);
}

void HelpMenu::mnuHelpManual_Click() {
    m_openWebPage(base::ReadWebAddresses(m_main.window.services().folder).manual);
}

void HelpMenu::mnuHelpUpdater_Click() {
    StartUpdater(m_main);
}

void HelpMenu::mnuHelpInfo_Click() {
    m_main.window.forms().show(QLatin1String(kInfoWindow), true);
}

}  // namespace core
