#pragma once
// The one gametype window of the four games, built from a game's GametypeCatalogue: a button per
// gametype, which switches the server to it, and per gametype a page of limits set one by one.

#include "maps/model/gametype_catalogue.h"
#include "maps/tabbed_dialog.h"

#include <unordered_map>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace base {
class ServerLink;
}

namespace maps {

class GametypeWindow : public TabbedDialog {
public:
    GametypeWindow(const GametypeCatalogue& catalogue, platform::Services& services,
                   ui::Forms& forms, base::ServerLink& link);

    void Form_Load() override;

    const GametypeCatalogue& catalogue() const { return m_catalogue; }

    void SetGametype(const Gametype& gametype);
    void SetGametypeLimit(const LimitRow& row);

private:
    // What a limit row made: its box and label, or its check box.
    struct LimitControls {
        QLineEdit* box = nullptr;
        QLabel* label = nullptr;
        QCheckBox* check = nullptr;
    };

    const GametypeCatalogue& m_catalogue;
    base::ServerLink& m_link;
    // Each limit row's controls, held from their making.
    std::unordered_map<const LimitRow*, LimitControls> m_limits;
};

}  // namespace maps
