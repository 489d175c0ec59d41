#include "engine/input/TextEntry.h"

#include "engine/data/Strings.h"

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

// Takes one character's bytes from the front; none when they are not valid UTF-8 or are a control character.
std::string_view TakeLetter(std::string_view& typed) {
    const std::string_view before = typed;
    const char32_t character = TakeUtf8(typed);
    const std::string_view bytes = before.substr(0, before.size() - typed.size());
    const bool broken = character == REPLACEMENT && bytes != REPLACEMENT_BYTES;
    return broken || IsControl(character) ? std::string_view() : bytes;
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
        const std::string_view letter = TakeLetter(typed);
        if (letter.empty()) continue;
        if (++length > limit && limit > 0) break;
        text += letter;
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

void TextEntry::Finish() {
    if (state == State::Open) state = State::Done;
}

void TextEntry::Cancel() {
    if (state == State::Open) state = State::Cancelled;
}

}  // namespace engine
