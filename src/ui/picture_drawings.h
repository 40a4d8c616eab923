#pragma once
// The drawings behind Picture(): each paints one picture in its own coordinates (its natural
// size in pixels), whatever size it is finally rendered at.

class QPainter;

namespace ui::drawings {

// Server and connection state.
void serverNotConnected(QPainter& p);
void statusNotConnected(QPainter& p);
void serverPublic(QPainter& p);
void statusPublic(QPainter& p);
void serverPrivate(QPainter& p);
void statusPrivate(QPainter& p);
// quarters: 1 to 4 of the ring filled.
void connecting(QPainter& p, int quarters);

// The four games' emblems.
void gameCoD(QPainter& p);
void gameCoDUO(QPainter& p);
void gameCoD2(QPainter& p);
void gameCoD4(QPainter& p);

// Menu items.
void menuConnect(QPainter& p);
void menuDisconnect(QPainter& p);
void menuExit(QPainter& p);
void menuPreferences(QPainter& p);
void menuUpdate(QPainter& p);
void menuAbout(QPainter& p);

// The program's own marks.
void donate(QPainter& p);
void sponsor(QPainter& p);
void logo(QPainter& p);
void welcome(QPainter& p);
void infoBanner(QPainter& p);
void program(QPainter& p);

}  // namespace ui::drawings
