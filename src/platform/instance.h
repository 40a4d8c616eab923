#pragma once
// Whether another copy of the program is running for this user. Each copy that starts holds its
// share of the lock for the rest of its life, so the answer stays true while any copy runs.

namespace platform {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;

    // Takes this copy's share of the lock and tells whether another copy held one already.
    // A lock that cannot be had at all counts as no other copy running.
    virtual bool alreadyRunning() = 0;
};

}  // namespace platform
