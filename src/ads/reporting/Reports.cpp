/*
 * Fills in the body that asks for offers, taking the package name from the build settings when the
 * caller gives none.
 */
#include "ads/reporting/Reports.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/configuration/ApplicationSettingsObject.h"

namespace ads {

CreativeByPackageName::CreativeByPackageName(StoreType store, bool isHaveFullScreen)
    : CreativeByPackageName(core::BuildSettings().packageName, store, isHaveFullScreen) {}

// The store travels by name, as "GooglePlay"; a value outside the enum becomes "None".
CreativeByPackageName::CreativeByPackageName(std::string packageName, StoreType store, bool isHaveFullScreen)
    : PackageName(std::move(packageName)),
      Store(boost::describe::enum_to_string(store, "None")),
      isHaveFullScreen(isHaveFullScreen) {}

}  // namespace ads
