#pragma once

namespace core {

// A set of the body parts that an item hides.
enum class HidingBodyPart {
    None = 0,
    LeftHand = 1,
    RightHand = 2,
    LeftLeg = 4,
    RightLeg = 8,
    Bra = 16,
    Panties = 256,  // Catalogues store it so, not as 32.
};

constexpr HidingBodyPart operator|(HidingBodyPart a, HidingBodyPart b) {
    return static_cast<HidingBodyPart>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Hides(HidingBodyPart set, HidingBodyPart part) {
    return (static_cast<int>(set) & static_cast<int>(part)) != 0;
}

}  // namespace core
