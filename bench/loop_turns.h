#pragma once
// What a window costs the UI thread, a turn of the loop at a time, on a rig of the tests'
// simulated world: each turn runs what is due on the window's clock in the next millisecond, then
// the events Qt has waiting (layouts, paints), timed on the wall clock.

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

struct Waits {
    double worst = 0;
    double total = 0;
    int turns = 0;
    void add(double ms) {
        worst = std::max(worst, ms);
        total += ms;
        ++turns;
    }
};

inline double timed(const std::function<void()>& step) {
    QElapsedTimer wall;
    wall.start();
    step();
    return double(wall.nsecsElapsed()) / 1e6;
}

template <typename Rig>
double turn(Rig& rig) {
    return timed([&rig] {
        rig.world.run(1);
        QApplication::processEvents();
    });
}
