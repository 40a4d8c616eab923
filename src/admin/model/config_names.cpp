#include "config_names.h"

#include "admin/model/player_checks.h"

#include <QList>
#include <QSet>

namespace admin {

namespace {

// The config files the games ship in their main folder and archives, and their development ones;
// "dev" and "devgui_map" are listed without an ending.
const char* const kStockConfigs[] = {
    "_sp.cfg",
    "ac130.cfg",
    "antfarmcodmw1.cfg",
    "antfarmcodmw2.cfg",
    "atvi_scr.cfg",
    "autoexec_dev.cfg",
    "autoexec_dev_mp.cfg",
    "buttons_default_alt.cfg",
    "buttons_experimental_alt.cfg",
    "buttons_lefty_alt.cfg",
    "cobra_controls1.cfg",
    "cobra_controls2.cfg",
    "configure.cfg",
    "configure_mp.cfg",
    "createfx.cfg",
    "createpaths.cfg",
    "default.cfg",
    "default_480p.cfg",
    "default_720p.cfg",
    "default_filter.cfg",
    "default_mp.cfg",
    "default_mp_controls.cfg",
    "default_mp_gamesettings.cfg",
    "default_splitscreen.cfg",
    "default_systemlink.cfg",
    "default_xboxlive.cfg",
    "demo.cfg",
    "depth.cfg",
    "depth_off.cfg",
    "dev",
    "developer.cfg",
    "developer_mp.cfg",
    "devgui_aimassist.cfg",
    "devgui_main.cfg",
    "devgui_map",
    "devgui_map.cfg",
    "devgui_maps_mp.cfg",
    "devgui_maps_sp.cfg",
    "devgui_modelpreviewer.cfg",
    "devgui_renderer.cfg",
    "devgui_scriptart.cfg",
    "devgui_visibility.cfg",
    "devgui_xenon.cfg",
    "dvar_defaults.cfg",
    "enable_art.cfg",
    "filesyscheck.cfg",
    "hardcore_disable.cfg",
    "hardcore_settings.cfg",
    "language.cfg",
    "minimap.cfg",
    "mouselistener.cfg",
    "oldschool_disable.cfg",
    "oldschool_settings.cfg",
    "options_graphics.cfg",
    "options_graphics_set.cfg",
    "ps3.cfg",
    "ragdoll.cfg",
    "replay.cfg",
    "safemode.cfg",
    "safemode_mp.cfg",
    "safemode_mp_server.cfg",
    "scripter.cfg",
    "server_bas.cfg",
    "server_bel.cfg",
    "server_ctf.cfg",
    "server_dm.cfg",
    "server_dom.cfg",
    "server_hq.cfg",
    "server_map.cfg",
    "server_re.cfg",
    "server_sab.cfg",
    "server_sd.cfg",
    "server_tdm.cfg",
    "slowmo.cfg",
    "test.cfg",
    "thumbstick_default.cfg",
    "thumbstick_legacy.cfg",
    "thumbstick_legacysouthpaw.cfg",
    "thumbstick_southpaw.cfg",
    "ui_maps_mp.cfg",
    "uoconfig_mp.cfg",
    "viewsensitivity_high.cfg",
    "viewsensitivity_low.cfg",
    "viewsensitivity_med.cfg",
    "viewsensitivity_ultra.cfg",
};

const QSet<QString>& excludedNames() {
    static const QSet<QString> names = [] {
        QSet<QString> set{QString()};
        for (const char* name : kStockConfigs)
            set.insert(QLatin1String(name));
        return set;
    }();
    return names;
}

// A line that can follow a break between two of the reply's datagrams: the engine lists the
// files whose name ends in the extension asked for, and a few stock names without one. The
// replies of other commands open with a line of words.
bool continuesListing(QStringView line) {
    if (line.contains(u' '))
        return false;
    return line.endsWith(QLatin1String("cfg"), Qt::CaseInsensitive) || IsExcludedConfigName(line);
}

}  // namespace

bool IsExcludedConfigName(QStringView name) {
    return excludedNames().contains(name.toString());
}

qsizetype ExcludedConfigNameCount() {
    return excludedNames().size();
}

QStringList ListedConfigNames(QStringView replyText) {
    QList<QStringView> lines = replyText.split(u'\n');
    for (QStringView& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("Directory of ")))
            header = i;
    }
    QStringList names;
    if (header < 0)
        return names;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        // Each datagram is appended after a line break: an empty line ends one. Where the next
        // line is no file of the listing, another reply begins.
        if (line.isEmpty()) {
            if (i + 1 < lines.size() && !continuesListing(lines[i + 1]))
                break;
            continue;
        }
        if (line == QLatin1String(kDirRule) || IsExcludedConfigName(line))
            continue;
        names.append(line.toString());
    }
    return names;
}

std::optional<QString> ExecConfigCommand(const QString& name) {
    if (!FitsInCommand(name))
        return std::nullopt;
    if (name.contains(u' '))
        return QStringLiteral("exec \"%1\"").arg(name);
    return QLatin1String("exec ") + name;
}

}  // namespace admin
