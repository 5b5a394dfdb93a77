#ifndef UNITTYPE_H
#define UNITTYPE_H

#include <cstdint>

// The supported unit models. 12 to 15 are the halves of the two dual units,
// each half a HID device of its own.
enum UnitType : std::int32_t {
    ZR8 = 0,
    ZR6 = 1,
    ZRK = 2,
    LUNO_XT = 3,
    LUNO_SE = 4,
    DRAVIK5Q = 5,
    DRAVIK9Q = 6,
    PLK86 = 7,
    PLK41 = 8,
    WQN3 = 9,
    WQN7 = 10,
    KOWA44 = 11,
    HAZU31_LEFT = 12,
    HAZU31_RIGHT = 13,
    HAZU58_LEFT = 14,
    HAZU58_RIGHT = 15,
    KOWA23 = 16,
};

#endif // UNITTYPE_H
