#pragma once

#include <string>
#include <string_view>

namespace engine {

// Takes the first character off a text that is not empty. A byte that is no part of one gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

}  // namespace engine
