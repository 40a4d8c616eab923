/*
 * Builds a game's gametype window from its catalogue and sends the admin's choices to the server.
 * GametypeControls first turns the catalogue into control rows; the constructor makes those
 * controls, puts the frames on pages, places everything and connects the buttons. From then on a
 * gametype button sends its command at once, while a Set button finds its controls in m_limits,
 * has typed text checked and sends the value. The handlers and m_limits keep addresses of the
 * catalogue's rows, so these must outlive the window.
 */
#include "gametype_window.h"

#include "maps/model/maps_texts.h"

#include "base/server_link.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/typed_value.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace maps {

namespace {

// An extraWidth of 600 makes the window 7935 wide, and GametypeControls moves the boxes and Set
// buttons right by the same 600.
QSize windowSize(const GametypeCatalogue& catalogue) {
    return {7335 + catalogue.extraWidth, 9015};
}

// A text row's label is named after its Set button: lblSDBombTimer beside cmdSDBombTimer.
QByteArray labelName(const LimitRow& row) {
    // mid(3) drops the first three letters whatever they are, so the button's name needs a
    // three-letter prefix.
    return QByteArray("lbl") + QByteArray(row.setButton).mid(3);
}

using K = ui::ControlKind;
using W = GametypeWindow;

// The window's controls as its catalogue gives them: a page per tab, the gametype buttons on the
// first, then each limit row on its page, a text row's box named by the label beside it.
class GametypeControls {
public:
    explicit GametypeControls(const GametypeCatalogue& catalogue);

    // The rows hold bare pointers, into the catalogue and into m_labelNames, so they can be used
    // only while this object lives.
    std::vector<ui::ControlRow<W>> rows;
    // Where each label's corner stands, in twips from its page's top: only the corner is
    // designed, and shown the label takes its caption's size.
    std::vector<std::pair<const char*, int>> labelTops;

private:
    // The rows' label names, kept while the rows point at them.
    std::vector<QByteArray> m_labelNames;
};

GametypeControls::GametypeControls(const GametypeCatalogue& catalogue) {
    for (const GametypeTab& tab : catalogue.tabs)
        rows.push_back({nullptr, tab.frame, K::Container, nullptr, nullptr, std::nullopt});
    if (!catalogue.tabs.empty()) {
        int top = 120;
        // The buttons stand at 120, 600, 1080 and so on; with six gametypes the last one is at 120
        // + 5 * 480 = 2520.
        for (const Gametype& gametype : catalogue.gametypes) {
            rows.push_back({nullptr, gametype.button, K::Button, catalogue.tabs.front().frame,
                            gametype.caption, ui::DesignPlace{120, top, 2295, 375}});
            top += 480;
        }
    }

    const int boxLeft = 3360 + catalogue.extraWidth;
    const int setLeft = 5160 + catalogue.extraWidth;
    // Room for every label up front, so that emplace_back never relocates names the rows already
    // point at.
    m_labelNames.reserve(catalogue.limits.size());
    std::map<std::string_view, int> nextTop;
    for (const LimitRow& row : catalogue.limits) {
        // As string_views the frame names are compared by their characters; comparing the plain
        // pointers would compare addresses.
        const std::string_view frame = row.frame;
        if (std::none_of(catalogue.tabs.begin(), catalogue.tabs.end(),
                         [frame](const GametypeTab& tab) { return tab.frame == frame; }))
            continue;
        // The first row of a page stands at 120; each next one its gap below the one before.
        const auto [at, first] = nextTop.try_emplace(frame, 120);
        // With gaps of 480 a page's rows stand at 120, 600 and 1080; the gap of its first row is
        // not used.
        if (!first)
            at->second += row.gap;
        const int top = at->second;
        if (row.kind == LimitKind::Text) {
            // The pointer comes from the stored name, not from the temporary that labelName
            // returns, which is gone after this line.
            const char* label = m_labelNames.emplace_back(labelName(row)).constData();
            rows.push_back({nullptr, label, K::Label, row.frame, row.caption, std::nullopt});
            labelTops.emplace_back(label, top);
            rows.push_back({nullptr, row.input, K::Edit, row.frame, row.design,
                            ui::DesignPlace{boxLeft, top, 1695, 285},
                            ui::RowOptions{.label = label}});
        } else {
            rows.push_back({nullptr, row.input, K::Check, row.frame, row.caption,
                            ui::DesignPlace{120, top, 4935 + catalogue.extraWidth, 255}});
        }
        rows.push_back({nullptr, row.setButton, K::Button, row.frame, "Set",
                        ui::DesignPlace{setLeft, top, 1575, 285}});
    }
}

}  // namespace

GametypeWindow::GametypeWindow(const GametypeCatalogue& catalogue, platform::Services& services,
                               ui::Forms& forms, base::ServerLink& link)
    : TabbedDialog(QLatin1String(catalogue.name), QLatin1String(catalogue.caption),
                   windowSize(catalogue), catalogue.placement, services, forms),
      m_catalogue(catalogue),
      m_link(link) {
    const GametypeControls controls(m_catalogue);
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, controls.rows);
    for (const GametypeTab& tab : m_catalogue.tabs)
        addPage(QLatin1String(tab.text), made.value(QLatin1String(tab.frame)));
    ui::PlaceControls<W>(made, controls.rows);
    for (const auto& [label, top] : controls.labelTops)
        made.value(QLatin1String(label))->move(ui::TwipsToPixels(120), ui::TwipsToPixels(top));

    // The handler captures the catalogue's own element by reference, which still exists when the
    // button is clicked long after this loop.
    for (const Gametype& gametype : m_catalogue.gametypes) {
        // Without tabs no gametype buttons were made, and value then gives null.
        if (QWidget* button = made.value(QLatin1String(gametype.button)))
            connect(static_cast<QPushButton*>(button), &QPushButton::clicked, this,
                    [this, &gametype] { SetGametype(gametype); });
    }
    for (const LimitRow& row : m_catalogue.limits) {
        // The box and the check are both looked up under row.input, and the cast to the wrong type
        // gives null, so at most one of them is set.
        const LimitControls held{
            .box = qobject_cast<QLineEdit*>(made.value(QLatin1String(row.input))),
            .label = qobject_cast<QLabel*>(made.value(QLatin1String(labelName(row)))),
            .check = qobject_cast<QCheckBox*>(made.value(QLatin1String(row.input)))};
        if (held.check)
            held.check->setChecked(QLatin1String(row.design) == u"1");
        // The key is the row's address, so only the catalogue's own row finds its controls, not an
        // equal copy.
        if (held.box || held.check)
            m_limits.emplace(&row, held);
        if (QWidget* set = made.value(QLatin1String(row.setButton)))
            connect(static_cast<QPushButton*>(set), &QPushButton::clicked, this,
                    [this, &row] { SetGametypeLimit(row); });
    }
}

void GametypeWindow::Form_Load() {
    ui::ApplyLanguage(*this);
    // Set after ApplyLanguage, so this title is the one that stands; with the English word it
    // reads "Call of Duty - Gametype" for that game.
    setTitle(QLatin1String(m_catalogue.gameTitle) + QLatin1String(" - ") +
             generalWord("Gametype", "Gametype"));
}

void GametypeWindow::SetGametype(const Gametype& gametype) {
    base::RconTransport& transport = m_link.transport();
    // Deathmatch, with the code dm, goes out as "g_gametype dm".
    transport.SendCommandWithMessage(
        transport.judged({.command = QLatin1String("g_gametype ") + QLatin1String(gametype.code)}),
        QLatin1String(gametype.announcement));
}

void GametypeWindow::SetGametypeLimit(const LimitRow& row) {
    const auto held = m_limits.find(&row);
    // A row of another catalogue, or of no tab, has no controls in this window.
    if (held == m_limits.end())
        return;
    const LimitControls& made = held->second;
    QString value;
    // A check box can give only 1 or 0, so only typed text needs checking. Without a check there
    // is a box, since a row enters m_limits only with one of the two.
    if (made.check) {
        value = made.check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else {
        value = made.box->text();
        if (base::CheckTypedValue(value, false) != base::TypedValueProblem::None) {
            // The label is asked first because it shows the caption as the admin sees it; "Score
            // limit:" is then named without its colon.
            QString caption =
                made.label ? made.label->text().trimmed() : QLatin1String(row.caption);
            if (caption.endsWith(u':'))
                caption.chop(1);
            base::ShowRefused(services(), base::Refusal::NotSent, texts::kLimitBreaksCommand,
                              caption);
            return;
        }
    }
    // An unticked "Show carrier on compass" is sent as "scr_re_showcarrier 0".
    m_link.transport().sendJudged(QLatin1String(row.prefix) + value);
}

}  // namespace maps
