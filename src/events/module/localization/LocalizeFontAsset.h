#pragma once

#include <vector>

#include "engine/render/Font.h"
#include "events/module/localization/SystemLanguage.h"

namespace events {

struct Language {
    SystemLanguage LangKey = SystemLanguage::Unknown;
    engine::Font Font;
};
BOOST_DESCRIBE_STRUCT(Language, (), (LangKey, Font))

// The languages that an event's bundle supports, each with its font.
struct LocalizeFontAsset {
    std::vector<Language> Languages;
};
BOOST_DESCRIBE_STRUCT(LocalizeFontAsset, (), (Languages))

}  // namespace events
