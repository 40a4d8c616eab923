// Every window of the program as it lies on the screen at its design size: no shown control
// lies over another of its container, on every page of its tab strips, and the buttons of one
// row share one height; and so with a language file whose captions are longer than the English
// ones, where no label cuts its caption. The main window has a test of its own at every size.
#include "program_rig.h"
#include "support/window_geometry.h"

#include "core/main/frm_main.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include <map>

namespace {

// The windows the test looks at: every one registered but the main window.
QStringList toolWindows(const ui::Forms& forms) {
    QStringList names = forms.registered();
    names.removeAll(QLatin1String(core::frmMain::kName));
    return names;
}

// Where the design lays controls on one another: the welcome banner's picture is the ground its
// headings (and the profile list's tabs) stand on; on a maps page each map's picture button is
// joined to its map button and the map's name stands at the picture's foot.
bool laidOnAnother(const QWidget* control) {
    const QString name = control->objectName();
    const QString window = control->window()->objectName();
    if (name == QLatin1String("Picture1"))
        return window == QLatin1String("frmProfiles") ||
               window == QLatin1String("frmFirstTimeStart");
    return window.endsWith(QLatin1String("Maps")) &&
           (name == QLatin1String("lblMapInfo") ||
            (name.startsWith(QLatin1String("cmd")) && name.endsWith(QLatin1String("Pic"))));
}

// What the checks find in the window, on each page of its tab strips.
std::string faults(ui::Form& form, ProgramRig& rig, bool cut) {
    std::string found;
    const auto check = [&](const QString& where) {
        const std::string o = testgeometry::Overlaps(form, laidOnAnother);
        const std::string m = testgeometry::MixedRows(form);
        const std::string c = cut ? testgeometry::CutLabels(form) : std::string();
        for (const std::string* f : {&o, &m, &c})
            if (!f->empty())
                found += where.toStdString() + ": " + f->substr(0, 700) + "\n";
    };
    check(QStringLiteral("first page"));
    for (QTabBar* tabs : form.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            // The tab strip's handler shows its page.
            emit tabs->tabBarClicked(i);
            rig.world.run(300);
            check(tabs->objectName() + u' ' + tabs->tabText(i));
        }
    }
    return found;
}

// Every caption a language file gives a window, by the window's section and the control's name.
using Captions = std::map<QString, std::map<QString, QString>>;

void collectCaptions(const ui::Form& form, Captions& captions) {
    auto& section = captions[form.formName()];
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (!testgeometry::IsControl(control))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            text = frame->title();
        if (!text.isEmpty())
            section[control->objectName()] = text;
    }
}

class EveryWindowGeometry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(rig.start(), nullptr); }

    // Each window shown, checked and unloaded again.
    void forEachWindow(const std::function<void(const QString&, ui::Form&)>& visit) {
        for (const QString& name : toolWindows(rig.forms)) {
            ui::Form* form = rig.forms.show(name);
            rig.world.run(300);
            if (!form || !rig.forms.find(name))
                continue;
            visit(name, *form);
            rig.forms.unload(name);
            rig.world.clock.flushEvents();
        }
    }

    ProgramRig rig;
};

TEST_F(EveryWindowGeometry, AtDesignSize) {
    int seen = 0;
    forEachWindow([&](const QString& name, ui::Form& form) {
        ++seen;
        EXPECT_EQ(faults(form, rig, false), "") << name.toStdString();
    });
    EXPECT_GT(seen, 20);
}

TEST_F(EveryWindowGeometry, WithLongerCaptions) {
    Captions captions;
    forEachWindow([&](const QString&, ui::Form& form) { collectCaptions(form, captions); });
    QByteArray file;
    for (const auto& [section, keys] : captions) {
        file += '[' + section.toLatin1() + "]\r\n";
        for (const auto& [key, text] : keys)
            file += key.toLatin1() + "=T_" + text.toLatin1() + "\r\n";
    }
    rig.writeLanguage(QStringLiteral("Longer"), file);
    rig.setPref("Settings", "Lang", "Longer");
    forEachWindow([&](const QString& name, ui::Form& form) {
        EXPECT_EQ(faults(form, rig, true), "") << name.toStdString();
    });
}

}  // namespace
