#include "engine/input/TextEntry.h"

#include "engine/data/Strings.h"
#include "engine/render/Font.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::weak_ptr<TextEntry> latest;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// Decoding gives U+FFFD for each byte that is no part of a character, so only its own three bytes are that one.
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view REPLACEMENT_BYTES = "\xEF\xBF\xBD";

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

bool Within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

// What goes on the character before it rather than beside: combining marks (accents typed apart, the voicing marks of
// kana), variation selectors, joiners, skin tones and emoji tags. The game's text sets every sign beside the last, so
// an accent would stand after its letter, and a name's last letter could lose its mark to the limit.
bool IsMark(char32_t character) {
    return Within(character, 0x300, 0x36F) || Within(character, 0x483, 0x489) || Within(character, 0x1AB0, 0x1AFF) ||
           Within(character, 0x1DC0, 0x1DFF) || Within(character, 0x200C, 0x200D) ||
           Within(character, 0x20D0, 0x20FF) || Within(character, 0x3099, 0x309A) ||
           Within(character, 0xFE00, 0xFE0F) || Within(character, 0xFE20, 0xFE2F) ||
           Within(character, 0x1F3FB, 0x1F3FF) || Within(character, 0xE0020, 0xE007F) ||
           Within(character, 0xE0100, 0xE01EF);
}

// What none of the game's fonts has would show as a box.
bool CanShow(char32_t character) {
    return !IsMark(character) && Font().CanShow(character);
}

// Takes one character from the front, with its bytes; no bytes when they are not valid UTF-8 or are a control.
std::pair<char32_t, std::string_view> TakeCharacter(std::string_view& typed) {
    const std::string_view before = typed;
    const char32_t character = TakeUtf8(typed);
    const std::string_view bytes = before.substr(0, before.size() - typed.size());
    const bool broken = character == REPLACEMENT && bytes != REPLACEMENT_BYTES;
    return {character, broken || IsControl(character) ? std::string_view() : bytes};
}

}  // namespace

std::shared_ptr<TextEntry> TextEntry::Open(std::string_view text, std::string placeholder, int limit) {
    if (const auto previous = Current()) previous->Cancel();
    auto entry = std::make_shared<TextEntry>();
    entry->placeholder = std::move(placeholder);
    entry->limit = limit;
    entry->Type(text);
    entry->selected = !entry->text.empty();
    latest = entry;
    return entry;
}

std::shared_ptr<TextEntry> TextEntry::Current() {
    auto entry = latest.lock();
    return entry && entry->state == State::Open ? entry : nullptr;
}

void TextEntry::Type(std::string_view typed) {
    if (state != State::Open) return;
    if (std::exchange(selected, false)) text.clear();
    auto length = std::ranges::count_if(text, StartsCharacter);
    while (!typed.empty()) {
        const auto [character, bytes] = TakeCharacter(typed);
        if (bytes.empty() || !CanShow(character)) continue;
        if (++length > limit && limit > 0) break;
        text += bytes;
    }
}

void TextEntry::Backspace() {
    if (state != State::Open) return;
    if (std::exchange(selected, false)) text.clear();
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) break;
    }
}

std::string TextEntry::Shown() const {
    std::string_view rest = text;
    std::size_t first = std::string::npos;
    std::size_t end = 0;
    while (!rest.empty()) {
        const std::size_t at = text.size() - rest.size();
        if (!Font().Inks(TakeUtf8(rest))) continue;
        if (first == std::string::npos) first = at;
        end = text.size() - rest.size();
    }
    return first == std::string::npos ? std::string() : text.substr(first, end - first);
}

bool TextEntry::ShowsAnything() const {
    return !Shown().empty();
}

void TextEntry::Finish() {
    if (state == State::Open) state = State::Done;
}

void TextEntry::Cancel() {
    if (state == State::Open) state = State::Cancelled;
}

}  // namespace engine
