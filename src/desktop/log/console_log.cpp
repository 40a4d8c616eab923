#include "console_log.h"

#include "base/transport/line_store.h"
#include "platform/ansi.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

#include <QDir>

#include <algorithm>

namespace desktop {

namespace {

const QString kExtension = QStringLiteral(".log");
constexpr QByteArrayView kLineEnd = "\r\n";
// What the whole write hands the file at a time: the text of a million lines is never built in
// one array, which alone cost more than the write.
constexpr qsizetype kPieceBytes = 1 << 20;

// The console's text as the file holds it, each LF a CR LF and one line end after it, written
// piece by piece as the store keeps it: the bytes of WriteConsoleLog(console.ansiText(CR LF)).
bool writeWhole(const platform::PieceWriter& write, const base::LineStore& console) {
    QByteArray piece;
    piece.reserve(kPieceBytes + kPieceBytes / 2);
    for (qint64 at = console.firstPosition(); at < console.endPosition();) {
        QByteArrayView rest = console.bytesFrom(at);
        rest = rest.first(std::min<qint64>(rest.size(), console.endPosition() - at));
        if (rest.isEmpty())
            return false;
        at += rest.size();
        for (qsizetype lf = rest.indexOf('\n'); lf >= 0; lf = rest.indexOf('\n')) {
            piece.append(rest.first(lf));
            piece.append(kLineEnd);
            rest = rest.sliced(lf + 1);
            if (piece.size() >= kPieceBytes) {
                if (!write(piece))
                    return false;
                piece.resize(0);
            }
        }
        piece.append(rest);
    }
    piece.append(kLineEnd);
    return write(piece);
}

}  // namespace

std::optional<int> ParseLogSeconds(const QString& text) {
    // Digits only: no sign, blank, fraction or exponent slips through toInt's leniency.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int seconds = text.toInt();
    if (seconds < 1 || seconds > kLogSecondsMax)
        return std::nullopt;
    return seconds;
}

bool IsPlainLogName(const QString& name) {
    if (name.isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString ConsoleLogFolder(const platform::ProgramFolder& folder) {
    return folder.path(QStringLiteral("Logs/Console"));
}

QString ConsoleLogPath(const platform::ProgramFolder& folder, const QString& name) {
    return ConsoleLogFolder(folder) + u'/' + name + kExtension;
}

bool WriteConsoleLog(const QString& path, const QString& text) {
    // The console's own line breaks may be CR LF or LF alone; the file has CR LF throughout.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return WriteConsoleLog(path, platform::toAnsi(lines));
}

bool WriteConsoleLog(const QString& path, QByteArray fileText) {
    fileText.append(kLineEnd);
    return platform::ReplaceFile(path, fileText);
}

bool ConsoleLog::appendable(const QString& path, const base::LineStore& console) const {
    // An emptied console starts its absolute positions past its old end, so the place the last
    // snapshot ended is no longer kept; a console only trimmed at its bound still keeps it.
    if (!m_last || m_last->path != path || m_last->store != console.identity() ||
        m_last->end < console.firstPosition() || m_last->end > console.endPosition())
        return false;
    // The file still ends in the line end the last snapshot put after the text.
    const std::optional<platform::FileIdentity> now = platform::IdentityOf(path);
    return now && *now == m_last->file && now->size >= kLineEnd.size();
}

bool ConsoleLog::write(const QString& path, const base::LineStore& console) {
    bool written = false;
    if (appendable(path, console)) {
        QByteArray gained = console.ansiMid(m_last->end, console.endPosition(), kLineEnd);
        gained.append(kLineEnd);
        // The file is replaced, not written in place: a kill leaves the old log or the new one,
        // never one cut inside a line. Its lines are copied by the kernel, so a snapshot still
        // costs the program only what the console gained.
        written = platform::ReplaceFileKeeping(path, m_last->file.size - kLineEnd.size(), gained);
    } else {
        written = platform::ReplaceFileInPieces(
            path,
            [&console](const platform::PieceWriter& write) { return writeWhole(write, console); });
    }
    const std::optional<platform::FileIdentity> file =
        written ? platform::IdentityOf(path) : std::nullopt;
    if (!file) {
        m_last.reset();
        return written;
    }
    m_last = Written{path, console.identity(), console.endPosition(), *file};
    return true;
}

QStringList ListConsoleLogs(const QString& folder) {
    // Case-sensitive, so every name listed opens again as <name>.log.
    const QDir dir(folder, QStringLiteral("*.log"), QDir::Name, QDir::Files | QDir::CaseSensitive);
    QStringList names;
    for (const QString& file : dir.entryList())
        names.append(file.chopped(kExtension.size()));
    return names;
}

}  // namespace desktop
