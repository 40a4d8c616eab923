#pragma once
// A list box whose list the admin can make as long as he likes (word lists, messages, local
// bans): it lays its rows out a batch at a time on the event loop, so a long list never holds
// the window while every row is measured.

class QListView;

namespace ui {

void MakeLongList(QListView* list);

}  // namespace ui
