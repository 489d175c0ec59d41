#pragma once

#include <string>

#include "engine/data/Describe.h"

namespace core {

// How a document refers to a content bundle.
struct AssetBundleInfo {
    int bundleVersion = 0;
    std::string bundleURL;

    int BundleVersion() const { return bundleVersion; }
    const std::string& BundleURL() const { return bundleURL; }
};
BOOST_DESCRIBE_STRUCT(AssetBundleInfo, (), (bundleVersion, bundleURL))

}  // namespace core
