#include "attach_update.h"

#include "core/helpers/web_page.h"
#include "core/update/update_check.h"
#include "core/update/update_controls.h"
#include "ui/form.h"

namespace core {

void AttachUpdateAndHelp(const UpdateControls& main, HelpMenu::WebPageOpener openWebPage) {
    if (!openWebPage) {
        // A page the browser cannot open is the helper's to say; the menu goes on.
        platform::Services* services = &main.window.services();
        openWebPage = [services](const QString& address) { OpenWebPage(*services, address); };
    }
    new UpdateCheck(main);
    new HelpMenu(main, std::move(openWebPage));
}

}  // namespace core
