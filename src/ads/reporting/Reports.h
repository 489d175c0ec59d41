#pragma once

#include <string>

#include "engine/data/Describe.h"

// The bodies that the reporting service reads. It expects these keys, in this order.
namespace ads {

enum class StoreType { None, Amazon, GooglePlay, AppStore };
BOOST_DESCRIBE_ENUM(StoreType, None, Amazon, GooglePlay, AppStore)

enum class AdsType {
    interstitial,
    rewarded,
    interstitial_rewarded,
    full_screen_cross_promotion,
    grid_cross_promotion,
    banner,
};

struct UserAppInfo {
    std::string userId;
    std::string packageName;
    StoreType storeType = StoreType::None;
};
BOOST_DESCRIBE_STRUCT(UserAppInfo, (), (userId, packageName, storeType))

struct Ad {
    UserAppInfo appInfo;
    AdsType adsType = AdsType::interstitial;
    std::string urlPlusPackageName;
};
BOOST_DESCRIBE_STRUCT(Ad, (), (appInfo, adsType, urlPlusPackageName))

struct ActionDetail {
    std::string actionId;
    bool isSuccessful = false;
};
BOOST_DESCRIBE_STRUCT(ActionDetail, (), (actionId, isSuccessful))

struct UserAction {
    UserAction(std::string actionType, std::string actionId, bool isSuccessful)
        : actionType(std::move(actionType)), actionParams{std::move(actionId), isSuccessful} {}

    UserAppInfo userAppInfo;  // The client fills it in.
    std::string actionType;
    ActionDetail actionParams;
};
BOOST_DESCRIBE_STRUCT(UserAction, (), (userAppInfo, actionType, actionParams))

// Asks for the offers that an app should show. Without a package name that app is this game.
struct CreativeByPackageName {
    CreativeByPackageName(StoreType store, bool isHaveFullScreen);
    CreativeByPackageName(std::string packageName, StoreType store, bool isHaveFullScreen);

    std::string PackageName;
    std::string Store;
    bool isHaveFullScreen;
};
BOOST_DESCRIBE_STRUCT(CreativeByPackageName, (), (PackageName, Store, isHaveFullScreen))

}  // namespace ads
