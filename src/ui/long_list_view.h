#pragma once
// A list box for a list of hundreds of thousands of lines (Kick Center's local bans): one column
// of rows of one height over an item model, without headers or grid, shown and worked as a list
// box is (one row selected, Home and End to the first and last row, Tab to the next control).
// Drawn by QTableView, whose rows are a header's sections: a row added or removed moves the
// sections after it, while QListView lays out every row again, tens of milliseconds at that
// length.

#include <QTableView>

namespace ui {

class LongListView : public QTableView {
public:
    explicit LongListView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;

private:
    // A row as high as a list box's row of text in the view's font.
    void fitRowHeight();
};

}  // namespace ui
