// Turns SDL's keyboard events into what the BIOS would put in its buffer.
//
// Characters come from SDL's text events, so they follow the user's layout. Every other key comes
// from its key-down event.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/keyboard.h"

namespace dulm {

struct KeyTranslator {
    bool keyDelivered = false;  // the text that follows the last key-down is not another key
};

// Alt+Enter belongs to the window, and the program never sees it.
bool IsFullScreenKey(const SDL_Keysym& key);

void TranslateKeyDown(KeyTranslator& translator, const SDL_Keysym& key, Keyboard& keyboard);
void TranslateText(const KeyTranslator& translator, std::string_view text, Keyboard& keyboard);

}  // namespace dulm
