// The console's line store: lines split as a text box splits them, the exact text kept, the
// mapping between positions and lines, and the bound that drops the oldest lines.
#include "base/transport/line_store.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

// Every kept line's text, by its absolute number.
QStringList linesOf(const base::LineStore& store) {
    QStringList lines;
    for (qint64 line = store.firstLine(); line <= store.lastLine(); ++line)
        lines << store.lineText(line);
    return lines;
}

TEST(LineStore, SplitsAsATextBoxAndKeepsTheExactText) {
    struct Case {
        const char* name;
        QStringList pieces;
        QStringList lines;
        QString plain;
    } cases[] = {
        {"empty", {}, {""}, ""},
        {"one line", {"abc"}, {"abc"}, "abc"},
        {"every line end is one break", {"a\r\nb\nc\rd"}, {"a", "b", "c", "d"}, "a\nb\nc\nd"},
        {"a trailing break opens an empty line", {"a\r\n"}, {"a", ""}, "a\n"},
        {"CR CR LF is two breaks", {"a\r\r\nb"}, {"a", "", "b"}, "a\n\nb"},
        {"pieces join in the open line", {"ab", "c\r\nd", "e"}, {"abc", "de"}, "abc\nde"},
        {"a CR ending one piece and a LF starting the next",
         {"a\r", "\nb"},
         {"a", "", "b"},
         "a\n\nb"},
        {"the code page's upper half",
         {"caf\u00e9 \u20ac\u00ff"},
         {"caf\u00e9 \u20ac\u00ff"},
         "caf\u00e9 \u20ac\u00ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::LineStore store;
        for (const QString& piece : c.pieces)
            store.append(piece);
        EXPECT_EQ(linesOf(store), c.lines);
        EXPECT_EQ(store.plainText(), c.plain);
        EXPECT_EQ(store.length(), c.plain.size());
        EXPECT_EQ(store.text(), c.pieces.join(QString()));
        EXPECT_EQ(store.ansiText("\r\n"),
                  platform::toAnsi(QString(c.plain).replace(u'\n', QStringLiteral("\r\n"))));
    }
}

TEST(LineStore, PositionsAndLinesAcrossChunks) {
    base::LineStore store;
    // Enough lines of differing length for several chunks.
    QString all;
    for (int i = 0; i < 5000; ++i)
        all += QString(i % 37, QChar(u'a' + i % 26)) + QStringLiteral("\r\n");
    store.append(all);
    const QString plain = QString(all).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ASSERT_EQ(store.plainText(), plain);
    EXPECT_EQ(store.text(), all);
    EXPECT_EQ(store.lineCount(), 5001);

    qint64 start = 0;
    for (qint64 line = 0; line < store.lineCount(); ++line) {
        ASSERT_EQ(store.lineStart(line), start) << line;
        const qint64 length = store.lineBytes(line).size();
        // The first character, the line end and nothing past it belong to the line.
        EXPECT_EQ(store.lineAt(start), line);
        EXPECT_EQ(store.lineAt(start + length), line);
        start += length + 1;
    }
    EXPECT_EQ(store.plainMid(60000, 60100), plain.mid(60000, 100));
    EXPECT_EQ(store.plainMid(-5, 3), plain.left(3));
    EXPECT_EQ(store.plainMid(plain.size() - 2, plain.size() + 50), plain.right(2));
}

TEST(LineStore, TheBoundDropsTheOldestLines) {
    struct Case {
        const char* name;
        qint64 lineLimit;
        qint64 charLimit;
        int lines;  // "line N\r\n" appended one by one
        QStringList kept;
    } cases[] = {
        {"under the line bound", 5, 0, 3, {"line 0", "line 1", "line 2", ""}},
        {"at the line bound the open line counts", 3, 0, 4, {"line 2", "line 3", ""}},
        {"characters: whole lines go", 0, 16, 4, {"line 2", "line 3", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::LineStore store(c.lineLimit, c.charLimit);
        for (int i = 0; i < c.lines; ++i)
            store.append(QStringLiteral("line %1\r\n").arg(i));
        EXPECT_EQ(linesOf(store), c.kept);
        EXPECT_EQ(store.droppedLines(), c.lines + 1 - c.kept.size());
        // Absolute numbers go on: the oldest kept line keeps the number it had.
        EXPECT_EQ(store.firstLine(), store.droppedLines());
        EXPECT_EQ(store.lineStart(store.firstLine()), store.firstPosition());
        EXPECT_EQ(store.plainText(), c.kept.join(u'\n'));
        EXPECT_EQ(store.text(), c.kept.join(QStringLiteral("\r\n")));
        EXPECT_EQ(store.ansiText("|"), c.kept.join(u'|').toLatin1());
    }
}

TEST(LineStore, BoundedOverManyChunks) {
    base::LineStore store(1000);
    for (int i = 0; i < 100000; ++i)
        store.append(QStringLiteral("%1 %2\r\n").arg(i).arg(QString(60, u'x')));
    EXPECT_EQ(store.lineCount(), 1000);
    EXPECT_EQ(store.lineText(store.firstLine()), QStringLiteral("99001 ") + QString(60, u'x'));
    EXPECT_EQ(store.lineAt(store.firstPosition()), store.firstLine());
    EXPECT_EQ(store.lineAt(store.endPosition()), store.lastLine());
    EXPECT_EQ(store.plainText().count(u'\n'), 999);
}

TEST(LineStore, ClearingStartsAfreshWithNewNumbers) {
    base::LineStore store(2);
    store.append(QStringLiteral("a\nb\nc"));
    const qint64 last = store.lastLine();
    store.clear();
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.lineCount(), 1);
    EXPECT_EQ(store.droppedLines(), 0);
    EXPECT_GT(store.firstLine(), last);
    store.append(QStringLiteral("x\ny"));
    EXPECT_EQ(store.plainText(), "x\ny");
    EXPECT_EQ(store.lineText(store.firstLine()), "x");
}

// The text of a snapshot, read piece by piece as a writer reads it.
QByteArray snapshotBytes(const base::LineSnapshot& shot) {
    QByteArray bytes;
    for (qint64 at = shot.firstPosition(); at < shot.endPosition();) {
        QByteArrayView piece = shot.bytesFrom(at);
        piece = piece.first(std::min<qint64>(piece.size(), shot.endPosition() - at));
        if (piece.isEmpty())
            break;
        bytes.append(piece);
        at += piece.size();
    }
    return bytes;
}

// A snapshot shares the store's memory and is still the text as it stood when the store goes on
// to append into the chunk it shares, to fill new chunks, to drop the shared ones at its bound
// (their memory kept for the next chunk) and to be emptied.
TEST(LineStore, ASnapshotSharesTheTextAndKeepsItAsItStood) {
    base::LineStore store(3000);
    for (int i = 0; i < 2500; ++i)
        store.append(QStringLiteral("%1 %2\r\n").arg(i).arg(QString(50, u'x')));
    store.append(u"open line");
    const base::LineSnapshot shot = store.snapshot();
    const QByteArray then = store.ansiText("\n");
    EXPECT_EQ(shot.firstPosition(), store.firstPosition());
    EXPECT_EQ(shot.endPosition(), store.endPosition());
    EXPECT_EQ(shot.firstLine(), store.firstLine());
    EXPECT_EQ(shot.identity(), store.identity());
    // Shared, not copied.
    EXPECT_EQ(shot.bytesFrom(shot.firstPosition()).data(),
              store.bytesFrom(store.firstPosition()).data());
    EXPECT_EQ(shot.bytesFrom(shot.endPosition() - 4).data(),
              store.bytesFrom(store.endPosition() - 4).data());

    const struct {
        const char* name;
        std::function<void(base::LineStore&)> change;
    } steps[] = {{"the open line grows", [](auto& s) { s.append(u" goes on"); }},
                 {"new chunks, the bound dropping every line the snapshot holds",
                  [](auto& s) {
                      for (int i = 0; i < 4000; ++i)
                          s.append(QStringLiteral("\r\nnew %1 %2").arg(i).arg(QString(50, u'y')));
                  }},
                 {"emptied and written to", [](auto& s) {
                      s.clear();
                      s.append(u"after");
                  }}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(store);
        EXPECT_EQ(snapshotBytes(shot), then);
        EXPECT_EQ(shot.bytesFrom(shot.endPosition()).size(), 0);
    }
    EXPECT_EQ(store.plainText(), "after");
}

}  // namespace
