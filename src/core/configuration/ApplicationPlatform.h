#pragma once

#include <string_view>

namespace core {

enum class TargetPlatform { Android, Amazon, iOS };

// The stores' names, as the build settings spell them.
struct ApplicationPlatform {
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view AMAZON = "Amazon";
    static constexpr std::string_view IOS = "iOS";

    // An unknown name counts as Android.
    static constexpr TargetPlatform GetTargetPlatform(std::string_view name) {
        return name == AMAZON ? TargetPlatform::Amazon : name == IOS ? TargetPlatform::iOS : TargetPlatform::Android;
    }

    static constexpr std::string_view NameOf(TargetPlatform platform) {
        return platform == TargetPlatform::Amazon ? AMAZON : platform == TargetPlatform::iOS ? IOS : ANDROID;
    }
};

}  // namespace core
