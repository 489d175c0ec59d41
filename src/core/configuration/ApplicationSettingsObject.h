/*
 * Holds the values that change from one store's build to the next in one plain struct, whose
 * description lets code fill it by field name. BuildSettings hands it out as a const reference, so
 * callers read the shared object and do not change it. ApplicationSettings derives from it without
 * adding a field.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace ads {
// Declared only: a shared_ptr member can do with an incomplete type. Code that creates or reads
// the keys needs the full definition.
struct AdProviderKeysConfig;
}  // namespace ads

namespace core {

// A file that is moved into the package when it is built.
struct MovingFile {
    std::string source;
    std::string destinationFolder;
};
// Described separately, because the description of ApplicationSettingsObject names the movingFiles
// list but not the fields of its elements.
BOOST_DESCRIBE_STRUCT(MovingFile, (), (source, destinationFolder))

// What differs between the builds for each store: settings/build.json.
struct ApplicationSettingsObject {
    std::shared_ptr<ads::AdProviderKeysConfig> adKeys;
    // Kept as text. ApplicationPlatform::GetTargetPlatform turns such a name into the enum and
    // takes whatever is neither "Amazon" nor "iOS" for Android.
    std::string targetPlatform;
    std::string productName;
    std::string packageName;
    std::string packageNameCrossPlatform;
    std::string version;
    int bundleversion = 0;
    std::string icon;

    std::string gameEventConfigUrl;
    std::string adsMediationConfigURL;
    std::string assetBundlesFolderURL;
    std::string localeFolderURL;
    std::string contentUpdateURL;
    std::string contentTagsConfigUrl;
    std::string dollEffectsURL;
    std::string externalSettingsURL;
    std::string itemsTagsConfigURL;
    std::string dairyConfigURL;
    std::string crossConfigURL;
    std::string applicationVersionsUrl;
    std::string privacyPolicyLink;
    std::string termsOfUseLink;
    std::string applicationLink;
    std::string contestServerURL;
    std::string contestSalt;
    std::string reportingServerURL;

    bool adjustEnabled = false;
    // Starts as true while adjustEnabled starts as false, so the two flags have to be set
    // separately.
    bool adjustSandbox = true;
    std::string adjustAppToken;
    std::string adjustNewPetEventToken;
    std::string adjustPetDiedEventToken;
    std::string appsFlyerDevKey;

    std::vector<MovingFile> movingFiles;
    std::string scriptingDefineSymbols;
};
// A field added above has to be named here too, or code that walks the description does not see
// it.
BOOST_DESCRIBE_STRUCT(ApplicationSettingsObject, (),
                      (adKeys, targetPlatform, productName, packageName, packageNameCrossPlatform, version,
                       bundleversion, icon, gameEventConfigUrl, adsMediationConfigURL, assetBundlesFolderURL,
                       localeFolderURL, contentUpdateURL, contentTagsConfigUrl, dollEffectsURL, externalSettingsURL,
                       itemsTagsConfigURL, dairyConfigURL, crossConfigURL, applicationVersionsUrl, privacyPolicyLink,
                       termsOfUseLink, applicationLink, contestServerURL, contestSalt, reportingServerURL,
                       adjustEnabled, adjustSandbox, adjustAppToken, adjustNewPetEventToken, adjustPetDiedEventToken,
                       appsFlyerDevKey, movingFiles, scriptingDefineSymbols))

// Those of the scene's PackageBuilder. They are there from the first OnBind on; throws for a build that has none.
const ApplicationSettingsObject& BuildSettings();

}  // namespace core
