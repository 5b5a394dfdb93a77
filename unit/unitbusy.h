#ifndef UNITBUSY_H
#define UNITBUSY_H

#include <atomic>

// Who is using the connected unit's HID handles. The firmware transfer and
// the log download share the handles and run on the same unit thread, each
// as a chain of events; a chain claims the unit before its first report and
// gives it back after its last, so the two never interleave on the handles.
// Safe from any thread.
class UnitBusy
{
public:
    enum User { Nobody, Transfer, LogDownload };

    // True when the unit is now (or was already) the user's.
    bool claim(User user)
    {
        int expected = Nobody;
        return current.compare_exchange_strong(expected, user) || expected == user;
    }

    // Gives the unit back, if the user holds it.
    void release(User user)
    {
        int expected = user;
        current.compare_exchange_strong(expected, Nobody);
    }

    User user() const { return User(current.load()); }

private:
    std::atomic<int> current{Nobody};
};

#endif // UNITBUSY_H
