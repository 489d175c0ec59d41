#pragma once

#include <exception>
#include <optional>
#include <string>

namespace engine {

// What the system lends the game and may run short of: open files, memory and threads. A failure for want of one
// says which, since "cannot be read" or a driver's complaint would send the player looking in the wrong place.

// Raises the soft limit of open files where it leaves too few, and throws std::runtime_error, worded for the player,
// when the hard limit leaves too few as well.
void ClaimOpenFiles();

// The sentence for a failure for want of memory, threads or open files; nothing for any other failure.
std::optional<std::string> ShortageIn(const std::exception& error);

// What to tell the player of a failure that ends the game: its shortage, or else its own words.
std::string SentenceFor(const std::exception& error);

}  // namespace engine
