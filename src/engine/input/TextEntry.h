#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One line of text that the player is typing: what a phone's on-screen keyboard gives. Keep the pointer and look at
// Status every frame; dropping it closes the entry. While one is open, Enter finishes it and the back key cancels it
// without reaching the game. TextEntryView shows it.
class TextEntry {
public:
    enum class State { Open, Done, Cancelled };

    // Cancels the entry that was open. The limit counts characters, and 0 means none. The text starts out selected,
    // so the first key replaces it.
    static std::shared_ptr<TextEntry> Open(std::string_view text, std::string placeholder = {}, int limit = 0);
    // The open entry, or null.
    static std::shared_ptr<TextEntry> Current();

    State Status() const { return state; }
    const std::string& Text() const { return text; }
    const std::string& Placeholder() const { return placeholder; }
    bool IsSelected() const { return selected; }

    // The text without the characters at either end that leave no mark, spaces of whatever width; empty when nothing
    // of it shows.
    std::string Shown() const;
    // Whether any character of the text leaves a mark: one of spaces alone shows nothing.
    bool ShowsAnything() const;

    // These do nothing once the entry is over. Control characters, bytes that are no part of a valid UTF-8 character,
    // characters that no font of the game shows, marks that would go on another character (accents typed apart,
    // variation selectors, joiners) and what passes the limit are dropped. So the text holds only whole characters
    // that stand on their own, and the limit cannot cut one in half.
    void Type(std::string_view typed);
    void Backspace();
    void Finish();
    void Cancel();

private:
    std::string text;
    std::string placeholder;
    int limit = 0;
    bool selected = false;
    State state = State::Open;
};

}  // namespace engine
