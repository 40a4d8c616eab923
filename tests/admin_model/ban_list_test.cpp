// Kick Center's local ban list: read a bounded share at a time, cut anywhere, and saved through
// the file writer apart from the event loop, in order, while the next window reads what the last
// one handed over; and its rows as a view shows them.
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include "ban_file.h"

#include "admin/model/ban_list.h"
#include "admin/model/ban_rows.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

const QStringList kNames = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"),
                            QStringLiteral("Dan")};

// A change made while the list is still being read acts on the whole list: the file keeps
// the names not read yet, and the new name comes last.
TEST(BanListRead, AChangeWhileReadingActsOnTheWholeList) {
    const struct Change {
        const char* name;
        std::function<void(admin::BanList&)> change;
        QStringList after;
    } changes[] = {
        {"a ban added", [](admin::BanList& b) { ASSERT_TRUE(b.add(QStringLiteral("Eve"))); },
         kNames + QStringList{QStringLiteral("Eve")}},
        {"the first name removed", [](admin::BanList& b) { b.removeAt(0); }, kNames.mid(1)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        BanFile file;
        file.write(base::ListFileBytes(kNames));
        admin::BanList bans(file.saves);
        bans.startLoad();
        bans.loadSome(1);
        ASSERT_EQ(bans.names(), QStringList());
        bans.loadSome(4);
        ASSERT_EQ(bans.names(), kNames.mid(0, 1));
        change.change(bans);
        EXPECT_FALSE(bans.loading());
        EXPECT_EQ(bans.names(), change.after);
        file.run(1);
        EXPECT_EQ(file.read(), change.after);
    }
}

// A share of the file is bounded in bytes, line feed or none: a line longer than a share (a
// damaged or hostile file) is read across shares, and its name comes whole once its end is read.
TEST(BanListRead, AShareIsBoundedInBytesAndALongLineIsReadAcrossSharesWhole) {
    constexpr qsizetype kShare = 4096;
    const QByteArray longName(10 * kShare + 7, 'x');
    const QByteArray commas = QByteArray("a,").repeated(3 * kShare);
    const struct Case {
        const char* name;
        QByteArray file;
        QStringList names;
    } cases[] = {
        {"a long line between short ones",
         "Ann\r\n" + longName + "\r\nBob\r\n",
         {QStringLiteral("Ann"), QString::fromLatin1(longName), QStringLiteral("Bob")}},
        {"one long line without a line end", longName, {QString::fromLatin1(longName)}},
        {"a long quoted line, its commas kept",
         '"' + commas + "\"\r\n",
         {QString::fromLatin1(commas)}},
        {"a long line of commas, each one a field", commas + "\r\n",
         QStringList(3 * kShare, QStringLiteral("a")) + QStringList{QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BanFile file;
        file.write(c.file);
        admin::BanList bans(file.saves);
        bans.startLoad();
        qsizetype shares = 0;
        while (bans.loading()) {
            bans.loadSome(kShare);
            ++shares;
            // What has been read is always whole names, the first ones of the list.
            ASSERT_LE(bans.names().size(), c.names.size());
            ASSERT_EQ(bans.names(), c.names.mid(0, bans.names().size()));
        }
        EXPECT_EQ(shares, (c.file.size() + kShare - 1) / kShare);
        EXPECT_EQ(bans.names(), c.names);
    }
}

// Each save is handed to the writer, which takes 100 ms a write here: the file changes only
// when it has written, one list at a time in the order saved, the newest list waiting while
// one is written and an older one still waiting passed over. A Kick Center opened meanwhile
// (the last one closed) reads the list on its way, not the file it is about to replace, and
// what either does is kept.
TEST(BanListSaves, GoToTheWriterInOrderAndAReadMeanwhileSeesThem) {
    constexpr std::int64_t kWriteMs = 100;
    const QString eve = QStringLiteral("Eve");
    const QString fay = QStringLiteral("Fay");
    const struct Case {
        const char* name;
        std::function<void(BanFile&, admin::BanList&)> act;
        // What the file holds once the writer is done (also what a Kick Center opened before
        // that reads), and the writes it took.
        QStringList after;
        std::size_t writes;
    } cases[] = {
        {"one unban", [](BanFile&, admin::BanList& b) { b.removeAt(0); }, kNames.mid(1), 1},
        {"a ban while the unban is written",
         [&](BanFile& f, admin::BanList& b) {
             b.removeAt(0);
             f.run(kWriteMs / 2);
             ASSERT_TRUE(b.add(eve));
         },
         kNames.mid(1) + QStringList{eve}, 2},
        {"three changes at once: the first written, the last after it",
         [&](BanFile&, admin::BanList& b) {
             ASSERT_TRUE(b.add(eve));
             b.removeAt(0);
             ASSERT_TRUE(b.add(fay));
         },
         kNames.mid(1) + QStringList{eve, fay}, 2},
        {"a ban from the window opened again while the unban is written",
         [&](BanFile& f, admin::BanList& b) {
             b.removeAt(0);
             admin::BanList again(f.saves);
             again.load();
             ASSERT_EQ(again.names(), kNames.mid(1));
             ASSERT_TRUE(again.add(eve));
         },
         kNames.mid(1) + QStringList{eve}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BanFile file;
        file.writer.setWriteMs(kWriteMs);
        file.write(base::ListFileBytes(kNames));
        {
            admin::BanList bans(file.saves);
            bans.load();
            c.act(file, bans);
        }
        // Nothing is written yet, and the next window reads what the writer is about to write.
        EXPECT_EQ(file.read(), kNames);
        admin::BanList opened(file.saves);
        opened.load();
        EXPECT_EQ(opened.names(), c.after);

        file.run(10 * kWriteMs);
        EXPECT_EQ(file.read(), c.after);
        EXPECT_EQ(file.writer.written().size(), c.writes);
        EXPECT_EQ(file.saves.onItsWay(), nullptr);
        // Written, the file is read again: what another program put there counts.
        file.write("Zed\r\n");
        opened.load();
        EXPECT_EQ(opened.names(), QStringList{QStringLiteral("Zed")});
    }
}

// The program's end takes the saves with it: the list still waiting is handed to the writer,
// which writes it before the program is gone.
TEST(BanListSaves, GoingHandOverTheListStillWaiting) {
    BanFile file;
    file.writer.setWriteMs(100);
    auto saves = std::make_unique<base::ListFileSaves>(file.writer, file.path);
    saves->save({QStringLiteral("Ann")});
    saves->save({QStringLiteral("Ann"), QStringLiteral("Bob")});
    saves.reset();
    file.run(1000);
    EXPECT_EQ(file.read(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    EXPECT_EQ(file.writer.written().size(), 2u);
}

// What a view of the rows is told: rows come a share at a time, and a name removed takes its
// row alone, so the view never lays out the list again.
TEST(BanRows, ShowTheNamesAShareAtATimeAndARemovalTakesOneRow) {
    BanFile file;
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names.append(QStringLiteral("^%1P%1").arg(i));
    file.write(base::ListFileBytes(names));
    admin::BanList bans(file.saves);
    admin::BanRows rows(bans);

    std::vector<std::pair<int, int>> inserted;
    std::vector<std::pair<int, int>> removed;
    int resets = 0;
    int layouts = 0;
    QObject::connect(
        &rows, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
    QObject::connect(
        &rows, &QAbstractItemModel::rowsRemoved,
        [&](const QModelIndex&, int first, int last) { removed.emplace_back(first, last); });
    QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&rows, &QAbstractItemModel::layoutChanged, [&] { ++layouts; });

    rows.startLoad();
    EXPECT_EQ(resets, 1);
    // Each name is 6 bytes with its line end: 4 names a share of 24 bytes, at most 3 shown.
    EXPECT_TRUE(rows.showMore(24, 3));
    EXPECT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.index(2).data().toString(), QStringLiteral("P2"));
    while (rows.showMore(24, 3)) {
    }
    EXPECT_EQ(rows.rowCount(), 10);
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 2}, {3, 5}, {6, 8}, {9, 9}}));

    rows.removeAt(4);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_EQ(rows.rowCount(), 9);
    EXPECT_EQ(rows.index(4).data().toString(), QStringLiteral("P5"));
    EXPECT_EQ(bans.names().at(4), QStringLiteral("^5P5"));
    ASSERT_TRUE(rows.add(QStringLiteral("^1Eve")));
    EXPECT_EQ(rows.rowCount(), 9);
    EXPECT_FALSE(rows.showMore(24, 3));
    EXPECT_EQ(rows.index(9).data().toString(), QStringLiteral("Eve"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(layouts, 0);
    file.run(1);
    EXPECT_EQ(file.read(), bans.names());
}

}  // namespace
