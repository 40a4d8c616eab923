#pragma once
// The main window's and tray's controls that follow the connected game: option buttons, game
// name and picture, game menus, map options, War Center, PunkBuster controls and the caption.

#include "lang/lang_text.h"

namespace core {

struct ConnectControls;
struct GameRow;

// lineSubGame's left end while a game is shown, and otherwise.
inline constexpr int kSubGameLineWithGame = 10500;
inline constexpr int kSubGameLineWithoutGame = 10200;

// A known game: its menus alone enabled, its name, pictures, buttons and caption shown.
void ShowGame(const ConnectControls& main, const GameRow& game);
// Any other gamename: every game's menus enabled, no game shown, GameTag "noco".
void ShowUnknownGame(const ConnectControls& main, const lang::LangTexts& texts);

// Hides the three option buttons, the game's name and picture.
void HideGame(const ConnectControls& main);
void SetNotConnectedCaption(const ConnectControls& main, const lang::LangTexts& texts);
// cmdOptionsPB, mnuOptionsPunkbuster and the tray's Punkbuster item.
void SetPunkBusterControls(const ConnectControls& main, bool enabled);
// mnuOptionsWarCenter and the tray's War Center item.
void SetWarCenter(const ConnectControls& main, bool enabled);

}  // namespace core
