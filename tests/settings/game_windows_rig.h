#pragma once
// A game's settings window on the simulated server of its own game.

#include "settings_rig.h"

#include "settings/model/tables.h"

#include <vector>

struct GameWindow {
    const char* window;
    simserver::Game game;
    const char* tag;
    const settings::WindowTable& (*table)();
};

inline const std::vector<GameWindow>& GameWindows() {
    static const std::vector<GameWindow> windows = {
        {"frmDialogCoD", simserver::Game::CoD, "cod", settings::CoDWindowTable},
        {"frmDialogCoDUO", simserver::Game::CoDUO, "coduo", settings::CoDUOWindowTable},
        {"frmDialogCoD2", simserver::Game::CoD2, "cod2", settings::CoD2WindowTable},
        {"frmDialogCoD4", simserver::Game::CoD4, "cod4", settings::CoD4WindowTable},
    };
    return windows;
}

// The windows whose weapons tab has batches.
inline std::vector<GameWindow> BatchWindows() {
    std::vector<GameWindow> windows;
    for (const GameWindow& game : GameWindows()) {
        if (!game.table().batches.empty())
            windows.push_back(game);
    }
    return windows;
}

inline const GameWindow& GameWindowNamed(const char* window) {
    for (const GameWindow& game : GameWindows()) {
        if (qstrcmp(game.window, window) == 0)
            return game;
    }
    ADD_FAILURE() << window;
    return GameWindows().front();
}

struct GameRig : SettingsRig {
    explicit GameRig(const GameWindow& game)
        : SettingsRig(game.game, QString::fromLatin1(game.tag)), game(game) {}
    explicit GameRig(const char* window) : GameRig(GameWindowNamed(window)) {}

    settings::SettingsWindow& window() {
        return show<settings::SettingsWindow>(QString::fromLatin1(game.window));
    }
    const settings::WindowTable& table() const { return game.table(); }
    // The dvar servers drop a request that comes within half a second of the last one.
    void letTheThrottlePass() { world.run(600); }

    const GameWindow& game;
};
