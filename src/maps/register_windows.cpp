/*
 * Registers a factory for each catalogue under the catalogue's name; a window is constructed only
 * when its factory is called.
 */
#include "register_windows.h"

#include "maps/gametype_window.h"
#include "maps/maps_window.h"
#include "maps/model/catalogues.h"

#include "base/server_link.h"
#include "ui/forms.h"

namespace maps {

void RegisterWindows(ui::Forms& forms, base::ServerLink& link) {
    for (const MapCatalogue* catalogue : MapCatalogues()) {
        // The lambda copies the catalogue pointer, because the loop variable is gone by the time
        // it runs, but keeps link by reference.
        forms.registerForm(QLatin1String(catalogue->name),
                           [catalogue, &link](platform::Services& services, ui::Forms& registry) {
                               return new MapsWindow(*catalogue, services, registry, link);
                           });
    }
    for (const GametypeCatalogue* catalogue : GametypeCatalogues()) {
        forms.registerForm(QLatin1String(catalogue->name),
                           [catalogue, &link](platform::Services& services, ui::Forms& registry) {
                               return new GametypeWindow(*catalogue, services, registry, link);
                           });
    }
}

}  // namespace maps
