// Every catalogue against the window built from it: picture indices, names, places, and the
// windows the registry knows by name.
#include "maps_rig.h"

#include "maps/gametype_window.h"
#include "maps/maps_window.h"
#include "maps/model/catalogues.h"
#include "maps/register_windows.h"

#include <QSet>
#include <QTabBar>

namespace {

// Holds the map and gametype catalogues, which are plain tables, against the windows built from
// them. Most tests walk the catalogues, open each one's window by its catalogue name in a fresh
// MapsRig, and look the controls up by object name; the picture test needs the tables alone. Names
// are collected into one list, which must be found in the window and hold no duplicate. The layout
// tests then compare control geometry with the frame that holds it.
void expectUnique(const QStringList& names, const char* what) {
    const QSet<QString> unique(names.cbegin(), names.cend());
    EXPECT_EQ(unique.size(), names.size()) << what << ": " << names.join(", ").toStdString();
}

// findChild searches the whole widget tree and returns the first match, so a name listed twice
// would pass here; that is why the callers also run expectUnique on the same list.
void expectPresent(const QWidget& window, const QStringList& names) {
    for (const QString& name : names)
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name.toStdString();
}

// The catalogue's window, loaded while no server is connected.
maps::MapsWindow* openOffline(MapsRig& rig, const maps::MapCatalogue& catalogue) {
    // Set before show, because the window loads inside that call.
    rig.tag = QStringLiteral("noco");
    return rig.show<maps::MapsWindow>(QLatin1String(catalogue.name));
}

TEST(MapCatalogues, PicturesAreOneAPerRowAndTheUnknownOneComesLast) {
    for (const maps::MapCatalogue* catalogue : maps::MapCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        const int n = static_cast<int>(catalogue->rows.size());
        QList<int> pictures;
        for (const maps::MapRow& row : catalogue->rows)
            pictures.append(row.picture);
        // Rows may list their pictures in any order: 2, 3, 1 sorts to 1, 2, 3 and passes with 4 as
        // the unknown picture. A repeated index such as 1, 1, 3, or a gap, differs from the
        // expected run.
        std::sort(pictures.begin(), pictures.end());
        QList<int> expected;
        for (int i = 1; i <= n; ++i)
            expected.append(i);
        EXPECT_EQ(pictures, expected);
        EXPECT_EQ(catalogue->unknownPicture, n + 1);
    }
}

TEST(MapCatalogues, EveryNameAndPlaceIsThereOnce) {
    for (const maps::MapCatalogue* catalogue : maps::MapCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        MapsRig rig;
        auto* window = openOffline(rig, *catalogue);
        ASSERT_NE(window, nullptr);
        // The controls that each maps window has, whatever its catalogue. The optional ones and
        // the two buttons of each row are added below, so a row button that reuses a fixed name is
        // caught as a duplicate.
        QStringList names = {"lblWindowTitle",
                             "ts1",
                             "frameMaps",
                             "frameMapRotation",
                             "pMaps",
                             "lblMapInfo",
                             "cmdRestart",
                             "cmdNext",
                             "ckDevMap",
                             "cmdOK",
                             "cbGametype",
                             "lstMaps",
                             "cmdAdd",
                             "cmdAddAll",
                             "cmdRemove",
                             "cmdClear",
                             "lstRotation",
                             "txtRotation",
                             "cmdSetRotation",
                             "ckMapRotationManual",
                             "txtRetrieveRotation",
                             "cmdSetManualRotation",
                             "cmdRotation"};
        if (catalogue->fastRestart)
            names << "cmdFastRestart";
        // The extension brings a further frame with its own lists, and with it a third tab, which
        // the count at the end of the loop checks.
        if (catalogue->installedMapsExtension)
            names << "frameRetrieveMaps"
                  << "lstRetrieveMaps2"
                  << "cmdChangeMap"
                  << "lstRetrieveMaps";
        QStringList codes, places;
        for (const maps::MapRow& row : catalogue->rows) {
            names << row.button << row.pictureButton;
            codes << row.code;
            // Column and row joined by a comma, so column 2, row 5 becomes "2,5". Two rows in the
            // same cell give the same string and fail the uniqueness check.
            places << QStringLiteral("%1,%2").arg(row.column).arg(row.row);
            EXPECT_GE(row.column, 1);
            EXPECT_LE(row.column, 3);
        }
        expectPresent(*window, names);
        expectUnique(names, "names");
        expectUnique(codes, "codes");
        expectUnique(places, "places");
        EXPECT_EQ(window->ts1->count(), catalogue->installedMapsExtension ? 3 : 2);
        EXPECT_GT(catalogue->rotationGametypes.size(), 0u);
    }
}

TEST(MapCatalogues, EveryButtonFitsTheMapsPageAndNoneCoversAnother) {
    for (const maps::MapCatalogue* catalogue : maps::MapCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        MapsRig rig;
        auto* window = openOffline(rig, *catalogue);
        ASSERT_NE(window, nullptr);
        // Each row's two buttons, which touch by a pixel, and the page's other controls.
        struct Place {
            QString name;
            QRect rect;
        };
        std::vector<Place> places;
        for (const maps::MapRow& row : catalogue->rows) {
            const QRect map = window->findChild<QWidget*>(row.button)->geometry();
            const QRect picture = window->findChild<QWidget*>(row.pictureButton)->geometry();
            // Both buttons start at the same height, so the united rectangle below spans one line
            // of the page.
            EXPECT_EQ(picture.y(), map.y()) << row.pictureButton;
            // The pair counts as one place, since its shared pixel would otherwise be reported as
            // an overlap. A button over x 10 to 109 and a picture over 109 to 128 become one
            // rectangle over 10 to 128.
            places.push_back({row.button, map.united(picture)});
        }
        for (const char* other : {"pMaps", "cmdRestart", "cmdNext", "cmdFastRestart"}) {
            // cmdFastRestart exists only for catalogues that have it, so a control not found on
            // this frame is passed over.
            if (const QWidget* control = window->frameMaps->findChild<QWidget*>(other))
                places.push_back({other, control->geometry()});
        }
        // geometry() is relative to the parent and rect() starts at 0,0, so the two can be
        // compared for controls placed directly on this frame.
        const QRect page = window->frameMaps->rect();
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(page.contains(places[i].rect)) << places[i].name.toStdString();
            // Starting at i + 1 tests each pair once and never a place against itself: 5 places
            // make 10 checks. Rectangles that end at x 9 and start at x 10 share no pixel and
            // pass.
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(places[i].rect.intersects(places[j].rect))
                    << places[i].name.toStdString() << " and " << places[j].name.toStdString();
            }
        }
    }
}

TEST(GametypeCatalogues, EveryRowFitsItsFrame) {
    for (const maps::GametypeCatalogue* catalogue : maps::GametypeCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        MapsRig rig;
        auto* window = rig.show<maps::GametypeWindow>(QLatin1String(catalogue->name));
        ASSERT_NE(window, nullptr);
        for (const maps::LimitRow& row : catalogue->limits) {
            const QWidget* frame = window->findChild<QWidget*>(row.frame);
            for (const char* name : {row.input, row.setButton}) {
                const QWidget* control = window->findChild<QWidget*>(name);
                ASSERT_NE(control, nullptr) << name;
                // The containment check below depends on this: geometry() counts from the parent,
                // so it says nothing about this frame if the control sits elsewhere.
                EXPECT_EQ(control->parentWidget(), frame) << name;
                EXPECT_TRUE(frame->rect().contains(control->geometry())) << name;
            }
        }
    }
}

TEST(GametypeCatalogues, EveryNameIsThereOnceAndEveryRowOnAFrameOfATab) {
    for (const maps::GametypeCatalogue* catalogue : maps::GametypeCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        MapsRig rig;
        auto* window = rig.show<maps::GametypeWindow>(QLatin1String(catalogue->name));
        ASSERT_NE(window, nullptr);
        // Fatal, because the next line reads the first tab.
        ASSERT_FALSE(catalogue->tabs.empty());
        EXPECT_STREQ(catalogue->tabs[0].frame, "frameGametype");
        QStringList names = {"lblWindowTitle", "ts1", "cmdOK"};
        QStringList frames, codes;
        for (const maps::GametypeTab& tab : catalogue->tabs)
            frames << tab.frame;
        for (const maps::Gametype& gametype : catalogue->gametypes) {
            names << gametype.button;
            codes << gametype.code;
        }
        for (const maps::LimitRow& row : catalogue->limits) {
            // A row whose frame belongs to no tab would have no page to appear on.
            EXPECT_TRUE(frames.contains(row.frame)) << row.setButton;
            EXPECT_TRUE(QByteArray(row.prefix).endsWith(' ')) << row.setButton;
            names << row.input << row.setButton;
            if (row.kind == maps::LimitKind::Text) {
                // The label's name is derived from the button's by swapping the first three
                // letters: a button "cmdX" needs a label "lblX". Renaming one without the other
                // fails the presence check below.
                names << QStringLiteral("lbl") + QLatin1String(row.setButton).mid(3);
            } else {
                // Rows of the other kinds have no such label; their design value must be exactly
                // "0" or "1". QByteArray compares the characters, where two plain pointers would
                // compare addresses.
                EXPECT_TRUE(QByteArray(row.design) == "0" || QByteArray(row.design) == "1");
            }
        }
        expectPresent(*window, names + frames);
        // Frames are taken from the tabs, not from the rows, because several rows may share a
        // frame; two tabs with the same frame fail here.
        expectUnique(names + frames, "names");
        expectUnique(codes, "codes");
        EXPECT_EQ(window->ts1->count(), static_cast<int>(catalogue->tabs.size()));
    }
}

}  // namespace
