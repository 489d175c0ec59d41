#pragma once

#include "core/configuration/ApplicationSettingsObject.h"

namespace core {

struct ApplicationSettings : ApplicationSettingsObject {};
BOOST_DESCRIBE_STRUCT(ApplicationSettings, (ApplicationSettingsObject), ())

// The older form of the build settings, with every store in one file. The game does not read it.
struct ApplicationSettingsList {
    std::string selectedPlatform;
    std::vector<ApplicationSettings> settings_list;
};
BOOST_DESCRIBE_STRUCT(ApplicationSettingsList, (), (selectedPlatform, settings_list))

}  // namespace core
