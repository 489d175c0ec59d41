/*
 * Reads and writes UTF-8 one character at a time, where the first byte tells how many follow.
 */
#include "engine/render/text/Utf8.h"

#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    constexpr char32_t LAST = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones count the bytes: 0xE3 has three, so the mask below becomes 0x0F and keeps
    // its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6U | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= LAST ? character : REPLACEMENT;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For two trailing bytes the shift gives 0x3FE0, of which the cast keeps 0xE0.
    const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
    text += static_cast<char>(marker | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

}  // namespace engine
