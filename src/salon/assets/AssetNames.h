/*
 * Lists the salon's sounds and pictures as enumerators, whose spelling NameOf turns into the text
 * used for lookups. Renaming an enumerator therefore changes which asset is asked for.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string_view>
#include <type_traits>

namespace salon {

// Each member is spelt as its asset is named.

enum class SoundName {
    brush = 0,
    cotton = 2,
    cream = 3,
    patch = 4,
    shine = 6,
    shower = 7,
    tweezers = 9,
    doll_voice_1 = 10,
    voice_on_all_tool_screens_completed = 11,
};
// A new sound must be listed here as well, or neither NameOf nor the loading of clips will know
// it.
BOOST_DESCRIBE_ENUM(SoundName, brush, cotton, cream, patch, shine, shower, tweezers, doll_voice_1,
                    voice_on_all_tool_screens_completed)

BOOST_DEFINE_ENUM_CLASS(DollSerializationNamesInTools, cotton, cotton_active, cream, cream_active, cream_drop,
                        cream_lid, miska_maska, cucumber, cucumber_active, patch, patch_active, tweazers,
                        tweazer_active, shower)

BOOST_DEFINE_ENUM_CLASS(DollsSerializationNamesOnFace, eyes, eyes_closed)

template <class Name>
    requires std::is_enum_v<Name>
std::string_view NameOf(Name name) {
    // A value without an enumerator, such as 1 in SoundName, gives the second argument.
    return boost::describe::enum_to_string(name, "");
}

}  // namespace salon
