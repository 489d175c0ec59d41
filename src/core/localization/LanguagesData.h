#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace core {

struct LanguageData {
    std::string name;  // As the player reads it, and as the system names its language.
    std::string id;
    std::string font;               // Empty keeps the font in use.
    std::vector<std::string> list;  // Key, text, key, text...
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (name, id, font, list))

// A locale document: the built-in one, or the server's.
struct LanguagesData {
    // Every text of every language.
    static constexpr engine::JsonLimits LIMITS{.bytes = 4 << 20, .entries = 20000};

    std::vector<LanguageData> languages;
};
BOOST_DESCRIBE_STRUCT(LanguagesData, (), (languages))

// One language's texts as a document of their own.
struct StringListContainer {
    // Every text of one language, each after its key.
    static constexpr engine::JsonLimits LIMITS{.bytes = 1 << 20, .entries = 10000};

    std::string name;
    std::vector<std::string> list;
};
BOOST_DESCRIBE_STRUCT(StringListContainer, (), (name, list))

struct NamesContainer {
    static constexpr engine::JsonLimits LIMITS{.bytes = 1 << 20, .entries = 10000};

    std::vector<std::string> dolls;
    std::vector<std::string> pets;
};
BOOST_DESCRIBE_STRUCT(NamesContainer, (), (dolls, pets))

struct LanguageDescription {
    std::string name;
    std::string id;
    std::string font;
};

struct LanguageDescriptions {
    std::vector<LanguageDescription> list;  // At most one for each id.
};

}  // namespace core
