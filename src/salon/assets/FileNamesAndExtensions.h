/*
 * Pairs each asset name with the file name of its bundle. Atlas and particle bundles are named in
 * lower case while their assets keep their capitals, so the two names aren't interchangeable.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Strings.h"

namespace salon {

// The salon's bundles, which lie in content/bundles/shipped, and the asset that each one holds.
struct FileNamesAndExtensions {
    static constexpr std::string_view DOLL_ATLAS_ASSET_BUNDLE_NAME = "BeautyCareAtlas";
    static constexpr std::string_view SHINE_PARTICLE_NAME = "shineSkinningCareDoll";
    static constexpr std::string_view BG_PARTICLE_NAME = "BgParticle";
    static constexpr std::string_view EXTENSION = ".bundle";

    static std::string DollAtlasAssetBundle() { return BundleOf(DOLL_ATLAS_ASSET_BUNDLE_NAME); }
    static std::string DollAtlasAssetName() { return std::string(DOLL_ATLAS_ASSET_BUNDLE_NAME); }
    static std::string ShineParticleAssetBundle() { return BundleOf(SHINE_PARTICLE_NAME); }
    static std::string ShineParticleAssetName() { return std::string(SHINE_PARTICLE_NAME); }
    static std::string BgParticleAssetBundle() { return BundleOf(BG_PARTICLE_NAME); }
    static std::string BgParticleAssetName() { return std::string(BG_PARTICLE_NAME); }
    // Appends to the name as it stands, without lowering it: "brush" gives "brush.bundle". A
    // clip's name must therefore match its bundle's in case too.
    static std::string AudioClipBundleName(std::string audioClip) { return audioClip.append(EXTENSION); }

private:
    // "BeautyCareAtlas" becomes "beautycareatlas.bundle".
    static std::string BundleOf(std::string_view assetName) { return engine::ToLower(assetName).append(EXTENSION); }
};

}  // namespace salon
