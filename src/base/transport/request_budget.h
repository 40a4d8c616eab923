#pragma once
// How closely the program may send requests to one server. Every request keeps the gap the
// retail servers need (they drop a request that comes within 500 ms of the one before, from
// anyone). Once the server has shown that it drops requests, requests also keep within a
// Quake-3-style limit: a burst of ten, then one a second, modelled as the server's own bucket that
// leaks one request a period. That bucket counts only this program's requests, so it is kept from
// the first request on: a drop it explains (the bucket was full) shows the limit at once; one it
// cannot explain was the gap's (another client's request came just before) or the network's, and
// shows the limit only when another such drop follows within a bucket's leak.
//
// Whatever explained a drop, the server's bucket may have been full then (another sender at the
// same address fills it as well as this program does): its first free place comes within one
// period, the next one a period later. So the two requests after a drop, its second try and what
// follows it, each keep a period after the request before them; the rest keeps the gap.
//
// Only a request without any datagram back is a drop: a reply that comes after the request was
// taken for dropped, before its second try went, shows it arrived, and undoes the drop. A limit
// is a guess from the drops, so it is let go again once requests are answered in a row: kBurst of
// them after one drop, twice as many for each further drop that showed it, so a server that keeps
// dropping keeps it longer each time it comes back.

#include <cstdint>
#include <optional>

namespace base {

class RequestBudget {
public:
    // Above the servers' 500 ms, with room for the datagrams' own travel. It is also the largest
    // gap that keeps the settings windows' read-back rhythm: a query at every other 300 ms tick.
    // A wider one makes every query wait a tick for its turn, so the read-backs run slower than
    // their steps and the windows' timings break.
    static constexpr std::int64_t kGapMs = 600;
    // The Quake-3 limit, a period a little longer than the server's second for the same reason.
    static constexpr int kBurst = 10;
    static constexpr std::int64_t kPeriodMs = 1100;
    // A limit is let go after at most this many times kBurst answers in a row.
    static constexpr int kLongestHoldShift = 6;

    // The earliest time at or after now at which a request may go.
    std::int64_t earliest(std::int64_t now);
    // A request went out at now.
    void sent(std::int64_t now);
    // The request sent last, at sentAt, got no reply: the next two go a period apart from it and
    // from each other.
    void dropped(std::int64_t sentAt);
    // The request sent last got its datagram back in time.
    void answered();
    // The request last taken for dropped got its datagram back after all, before its second try
    // went: the drop is undone, and it counts as answered.
    void answeredLate();
    // A new connection: nothing known of the server.
    void reset();
    // The drops seen were the server's silence, not its limit.
    void forgetLimit();

    bool limited() const { return m_shown.limited; }
    std::int64_t lastSent() const { return m_lastSent; }

private:
    // What the drops have shown; a late reply restores what the last drop found.
    struct Shown {
        bool limited = false;
        int level = 0;
        std::int64_t leakFrom = 0;
        // The bucket's level the last request found.
        int levelFound = 0;
        // When a drop the bucket did not explain was last seen.
        std::optional<std::int64_t> unexplainedAt;
        // How many of the next requests keep a period after the one before (the drop's aftermath).
        int spaced = 0;
        // The drops taken for the limit, and the answers in a row since it was last shown.
        int dropsShown = 0;
        int answeredInRow = 0;
    };

    void leak(std::int64_t now);
    // The limit holds until this many requests are answered in a row.
    int releaseAfter() const;

    std::int64_t m_lastSent = 0;
    bool m_anySent = false;
    Shown m_shown;
    std::optional<Shown> m_beforeDrop;
};

}  // namespace base
