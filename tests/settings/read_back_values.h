#pragma once
// A full read-back of a game window against values that tell its steps apart: what the server
// is given, what it must have been asked and when, and what each control must then show.

#include "marked_name.h"
#include "settings_rig.h"

#include <QSlider>

#include <span>
#include <vector>

// Step k's value: on/off alternate, the others pick their last named button, a slider 5, a box
// 100 + k.
inline QString DistinctValue(const settings::ReadBackRow& row, int k) {
    using settings::ReadBackRule;
    switch (row.rule) {
        case ReadBackRule::OnOff:
            return k % 2 ? "1" : "0";
        case ReadBackRule::FourWay:
            return "3";
        case ReadBackRule::ThreeWay:
            return QString::number(row.tested[1]);
        case ReadBackRule::Slider:
            return "5";
        default:
            return QString::number(100 + k);
    }
}

inline void GiveDistinctValues(simserver::SimGameServer& server,
                               std::span<const settings::ReadBackRow> rows) {
    for (int k = 0; k < static_cast<int>(rows.size()); ++k)
        server.setCvar(name(rows[k].query), DistinctValue(rows[k], k));
}

// The queries one after the other, each at its odd step (the network takes its 20 ms), then
// "status" at the last step.
inline void ExpectQueriesThenStatus(const std::vector<simserver::SimGameServer::Request>& got,
                                    std::span<const settings::ReadBackRow> rows,
                                    std::int64_t start) {
    ASSERT_EQ(got.size(), rows.size() + 1);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        EXPECT_EQ(got[k].command, name(rows[k].query));
        EXPECT_EQ(got[k].atMs - start, 300 * (2 * k + 1) + 20) << rows[k].query;
        EXPECT_TRUE(got[k].answered) << rows[k].query;
    }
    EXPECT_EQ(got.back().command, "status");
    EXPECT_EQ(got.back().atMs - start, 300 * (2 * static_cast<int>(rows.size()) + 1) + 20);
}

inline void ExpectDistinctValuesShown(const settings::SettingsWindow& window,
                                      std::span<const settings::ReadBackRow> rows) {
    using settings::ReadBackRule;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const settings::ReadBackRow& row = rows[k];
        SCOPED_TRACE(row.query);
        const QString first = name(row.controls[0]);
        switch (row.rule) {
            case ReadBackRule::OnOff:
                EXPECT_EQ(MarkedName(window, first), name(row.controls[k % 2 ? 0 : 1]));
                break;
            case ReadBackRule::FourWay:
                EXPECT_EQ(MarkedName(window, first), name(row.controls[3]));
                break;
            case ReadBackRule::ThreeWay:
                EXPECT_EQ(MarkedName(window, first), name(row.controls[1]));
                break;
            case ReadBackRule::Slider:
                EXPECT_EQ(window.control<QSlider>(first)->value(), 5);
                break;
            default:
                EXPECT_EQ(window.control<QLineEdit>(first)->text(), QString::number(100 + k));
        }
    }
}
