/*
 * Feeds one keyboard buffer from two kinds of SDL event without counting a stroke twice.
 * TranslateKeyDown presses the keys that type no text and notes in the translator whether it
 * delivered one. TranslateText then ignores the text that follows a delivered key and otherwise
 * presses its characters. A key-down therefore has to be passed on before its text.
 */
#include "window/key_translation.h"

namespace dulm {
namespace {

constexpr int f1ScanCode = 59;

struct CursorKey {
    SDL_Keycode own;
    SDL_Keycode onKeypad;  // with Num Lock off
    Key key;
};

constexpr CursorKey cursorKeys[] = {
    {SDLK_HOME, SDLK_KP_7, ExtendedKey(71)},   {SDLK_UP, SDLK_KP_8, Key::up},
    {SDLK_PAGEUP, SDLK_KP_9, Key::pageUp},     {SDLK_LEFT, SDLK_KP_4, Key::left},
    {SDLK_RIGHT, SDLK_KP_6, Key::right},       {SDLK_END, SDLK_KP_1, ExtendedKey(79)},
    {SDLK_DOWN, SDLK_KP_2, Key::down},         {SDLK_PAGEDOWN, SDLK_KP_3, Key::pageDown},
    {SDLK_INSERT, SDLK_KP_0, ExtendedKey(82)}, {SDLK_DELETE, SDLK_KP_PERIOD, ExtendedKey(83)},
};

bool Holds(const SDL_Keysym& key, int modifiers) {
    return (key.mod & modifiers) != 0;
}

bool IsEnter(const SDL_Keysym& key) {
    return key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
}

bool IsCtrlBreak(const SDL_Keysym& key) {
    return Holds(key, KMOD_CTRL) && (key.sym == SDLK_PAUSE || key.sym == SDLK_CANCEL);
}

// Alt turns a letter into its scan code, and Ctrl into a control character.
Key TranslateLetter(const SDL_Keysym& key) {
    // The underscores stand in for scan codes without a letter, so an index plus 16 is the scan
    // code: 'a' is at 14 and gives 30. The search cannot fail, because the caller passes only a to
    // z and all 26 are here.
    constexpr std::string_view lettersByScanCode = "qwertyuiop____asdfghjkl_____zxcvbnm";
    constexpr int qScanCode = 16;
    // Only the left Alt counts. The right one is AltGr on many layouts, and alone it leaves the
    // letter to the text event.
    if (Holds(key, KMOD_LALT)) {
        return ExtendedKey(qScanCode +
                           static_cast<int>(lettersByScanCode.find(static_cast<char>(key.sym))));
    }
    // Ctrl+C gives 3, as 'c' is two after 'a'. A plain letter gives Key::none and arrives as text.
    return Holds(key, KMOD_CTRL) ? static_cast<Key>(key.sym - SDLK_a + 1) : Key::none;
}

// Key::none for modifiers and for keys that type text.
Key TranslateKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE) return Key::escape;
    if (key.sym == SDLK_BACKSPACE) return Key::backspace;
    if (key.sym == SDLK_TAB && !Holds(key, KMOD_ALT)) return static_cast<Key>('\t');
    // Alt+Enter matches nothing further down either and ends as Key::none.
    if (IsEnter(key) && !IsFullScreenKey(key)) return static_cast<Key>('\r');
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return TranslateLetter(key);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
        return ExtendedKey(f1ScanCode + key.sym - SDLK_F1);
    }
    for (const CursorKey& cursor : cursorKeys) {
        // With Num Lock on, a keypad key is not matched here, so its digit comes from the text
        // event.
        if (key.sym == cursor.own || (key.sym == cursor.onKeypad && !Holds(key, KMOD_NUM))) {
            return cursor.key;
        }
    }
    return Key::none;
}

}  // namespace

bool IsFullScreenKey(const SDL_Keysym& key) {
    return IsEnter(key) && Holds(key, KMOD_ALT);
}

void TranslateKeyDown(KeyTranslator& translator, const SDL_Keysym& key, Keyboard& keyboard) {
    if (IsCtrlBreak(key)) keyboard.breakPressed = true;
    const Key translated = TranslateKey(key);
    // Every key-down sets this afresh, so a delivered key silences only the text that comes before
    // the next key-down.
    translator.keyDelivered = translated != Key::none;
    if (translator.keyDelivered) PressKey(keyboard, translated);
}

void TranslateText(const KeyTranslator& translator, std::string_view text, Keyboard& keyboard) {
    if (translator.keyDelivered) return;
    for (const char unit : text) {
        // A character beyond ASCII is still one key: only its first UTF-8 byte is passed on.
        const bool continues = (unit & 0xC0) == 0x80;
        // In UTF-8, "é" is the bytes C3 A9. C3 is passed on, while A9 has the top bits 10 of a
        // continuation byte and is dropped.
        if (!continues) PressKey(keyboard, static_cast<Key>(WrapByte(unit)));
    }
}

}  // namespace dulm
