#include "engine/input/TextEntry.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::weak_ptr<TextEntry> latest;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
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
    for (const char byte : typed) {
        if (IsControl(byte)) continue;
        if (StartsCharacter(byte) && ++length > limit && limit > 0) break;
        text += byte;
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
