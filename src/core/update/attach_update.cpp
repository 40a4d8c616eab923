#include "attach_update.h"

#include "core/helpers/web_page.h"
#include "core/update/update_check.h"

namespace core {

void AttachUpdateAndHelp(frmMain& main, HelpMenu::WebPageOpener openWebPage) {
    if (!openWebPage) {
        // A page the browser cannot open is the helper's to handle; the menu goes on.
        openWebPage = [](const QString& address) { OpenWebPage(address); };
    }
    new UpdateCheck(main);
    new HelpMenu(main, std::move(openWebPage));
}

}  // namespace core
