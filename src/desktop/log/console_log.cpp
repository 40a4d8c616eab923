#include "console_log.h"

#include "base/transport/line_store.h"
#include "platform/ansi.h"
#include "platform/file_replace.h"
#include "platform/file_writer.h"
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

// The snapshot's text from the absolute position from to its end as the file holds it, each LF a
// CR LF and one line end after it, written piece by piece as the console kept it: the bytes of
// WriteConsoleLog of that text. Runs on the writer's thread, on the snapshot alone.
bool writeText(const platform::PieceWriter& write, const base::LineSnapshot& text, qint64 from) {
    QByteArray piece;
    piece.reserve(kPieceBytes + kPieceBytes / 2);
    for (qint64 at = std::max(from, text.firstPosition()); at < text.endPosition();) {
        QByteArrayView rest = text.bytesFrom(at);
        rest = rest.first(std::min<qint64>(rest.size(), text.endPosition() - at));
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

ConsoleLog::ConsoleLog(platform::FileWriter& writer, Written written)
    : m_writer(writer),
      m_written(std::move(written)),
      m_self(std::make_shared<ConsoleLog*>(this)) {}

ConsoleLog::~ConsoleLog() {
    // The writer outlives every window: the snapshot still waiting is written all the same, whole,
    // since what the one being written leaves on disk is not known here.
    if (m_next)
        hand(std::move(*m_next), false);
}

void ConsoleLog::write(const QString& path, const base::LineStore& console) {
    Waiting snapshot{path, console.snapshot()};
    if (m_writing) {
        m_next = std::move(snapshot);
        return;
    }
    hand(std::move(snapshot), true);
}

void ConsoleLog::hand(Waiting snapshot, bool keepAllowed) {
    m_writing = true;
    const auto text = std::make_shared<const base::LineSnapshot>(std::move(snapshot.text));
    const Held held{snapshot.path, text->identity(), text->firstPosition(), text->firstLine(),
                    text->endPosition()};
    platform::Replacement job;
    job.path = snapshot.path;
    job.whole = [text](const platform::PieceWriter& write) {
        return writeText(write, *text, text->firstPosition());
    };
    // The old log still holds the console's text from the new snapshot's first line to the old
    // one's end: an emptied console starts its absolute positions past its old end, so that only
    // a console that kept its lines, or dropped some at its bound, meets this.
    if (keepAllowed && m_last && m_lastFile && m_last->path == held.path &&
        m_last->store == held.store && m_last->first <= held.first && held.first <= m_last->end &&
        m_last->end <= held.end && m_lastFile->size >= kLineEnd.size()) {
        // In the file every line end before the new first line is two bytes.
        const qint64 from = (held.first - m_last->first) + (held.firstLine - m_last->firstLine);
        job.keep =
            platform::Replacement::Keep{*m_lastFile, from, m_lastFile->size - kLineEnd.size()};
        const qint64 end = m_last->end;
        job.tail = [text, end](const platform::PieceWriter& write) {
            return writeText(write, *text, end);
        };
    }
    const std::weak_ptr<ConsoleLog*> self = m_self;
    m_writer.replace(std::move(job), [self, held](const platform::Replaced& result) {
        if (const std::shared_ptr<ConsoleLog*> log = self.lock())
            (*log)->done(held, result);
    });
}

void ConsoleLog::done(const Held& held, const platform::Replaced& result) {
    m_writing = false;
    if (result.written && result.file) {
        m_last = held;
        m_lastFile = result.file;
    } else {
        m_last.reset();
        m_lastFile.reset();
    }
    // The newest snapshot is written before the outcome is told, so that a box the outcome opens
    // does not hold it.
    if (m_next) {
        Waiting next = std::move(*m_next);
        m_next.reset();
        hand(std::move(next), true);
    }
    if (m_written)
        m_written(held.path, result.written);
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
