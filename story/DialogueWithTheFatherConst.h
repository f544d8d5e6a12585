#pragma once
// The typing speed shared by every typewriter of the life story.

struct DialogueWithTheFatherConst {
    // Seconds per character (one 16-bit unit of the text).
    static constexpr float TYPING_SPEED = 0.03f;
};
