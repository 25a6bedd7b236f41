// The BIOS keyboard buffer, and the keys that the demo knows by name.
#pragma once

#include <deque>

#include "platform/numbers.h"

namespace dulm {

// A character key is its code. Any other key is its scan code plus this, and arrives in the
// buffer as two codes: 0, then the scan code.
constexpr int extendedKey = 0x100;

enum class Key {
    none = -1,
    extendedPrefix = 0,
    backspace = 8,
    escape = 27,
    digit1 = '1',
    digit2 = '2',
    digit3 = '3',
    up = extendedKey + 72,
    pageUp = extendedKey + 73,
    left = extendedKey + 75,
    right = extendedKey + 77,
    down = extendedKey + 80,
    pageDown = extendedKey + 81,
};

constexpr Key ExtendedKey(int scanCode) {
    return static_cast<Key>(extendedKey + scanCode);
}

struct Keyboard {
    std::deque<Byte> buffer;
    bool breakPressed = false;  // Ctrl-Break, until the next key read acts on it
};

inline void PressKey(Keyboard& keyboard, Key key) {
    const int code = static_cast<int>(key);
    if (code >= extendedKey) keyboard.buffer.push_back(0);
    keyboard.buffer.push_back(WrapByte(code));
}

// Ctrl-Break counts as a waiting key.
inline bool KeyAvailable(const Keyboard& keyboard) {
    return keyboard.breakPressed || !keyboard.buffer.empty();
}

// A Ctrl-Break is not in the buffer, and stays pending.
inline void EmptyKeyboardBuffer(Keyboard& keyboard) {
    keyboard.buffer.clear();
}

}  // namespace dulm
