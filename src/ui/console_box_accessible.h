#pragma once
// What assistive technology reads of the console box: a read-only, multi-line text (the role
// Qt's own read-only text boxes have) over the box's line store, with its selection and caret.
// Each call reads the lines it needs, never the whole store: an answer holds at most
// kAnswerLimit characters from the offset asked, so a reader that asks for the whole text of a
// million lines gets its first share at once (and the whole character count) instead of holding
// the UI thread for seconds; it reads on from where the answer ended.

#include <QAccessibleWidget>

#include <functional>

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

}  // namespace ui
