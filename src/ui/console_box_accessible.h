#pragma once
// What assistive technology reads of the console box: a read-only, multi-line text (the role
// Qt's own read-only text boxes have) over the box's line store, with its selection and caret.
// Each call reads the lines it needs, never the whole store: an answer holds at most
// kAnswerLimit characters from the offset asked, so a reader that asks for the whole text of a
// million lines gets its first share at once (and the whole character count) instead of holding
// the UI thread for seconds; it reads on from where the answer ended.

#include <QAccessibleWidget>

#include <functional>

namespace base {
class LineStore;
}

namespace ui {

class ConsoleBox;

class ConsoleBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The most characters one text request answers.
    static constexpr qint64 kAnswerLimit = 64 * 1024;

    explicit ConsoleBoxAccessible(ConsoleBox* box);

    // Makes every console box answer through this interface; called once, by the first box.
    static void installFactory();
    // Whether assistive technology listens, so that the boxes tell it of changes, and the
    // telling. A test's platform has no bridge: a listener of the test's own hears instead.
    static bool listening();
    static void tell(QAccessibleEvent* event);
    // Tells of a box's selection and caret (offsets from the text's start) when anyone listens.
    static void tellSelection(QObject* box, qint64 start, qint64 end, qint64 cursor);
    static void setListenerForTests(std::function<void(QAccessibleEvent*)> listener);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    struct Span {
        qint64 start = -1;
        qint64 end = -1;
    };

    ConsoleBox* box() const;
    // The piece of the given kind that holds offset (-1: the one before it, 1: the one after).
    Span spanAt(qint64 offset, QAccessible::TextBoundaryType type, int step) const;
    Span lineSpan(qint64 offset) const;
    Span wordSpan(qint64 offset) const;
    QString answer(Span span, int* startOffset, int* endOffset) const;
};

// What assistive technology was last told of a console box's text, and the telling of what it
// gained and lost since, once a show.
class ConsoleTextReport {
public:
    // The largest change spelt out (the event carries the text, or as many blanks as went); a
    // reader learns of a larger one when it next asks for the text.
    static constexpr qint64 kLargestAnnouncedChange = 1 << 20;

    // The text was emptied or replaced: all that was told of went.
    void reset() { m_resetSinceReport = true; }
    void tell(QObject* box, const base::LineStore* store);

private:
    // Absolute positions.
    qint64 m_reportedFirst = 0;
    qint64 m_reportedEnd = 0;
    bool m_resetSinceReport = false;
};

}  // namespace ui
