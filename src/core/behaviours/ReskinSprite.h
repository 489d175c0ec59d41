/*
 * Names the pictures that can be swapped and ties one of those names to a node. The layout's
 * "spriteName" sets the role, and SetSprite then puts the new picture on the node; choosing the
 * sprite for a role is left to the caller.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace core {

enum class ReskinSpriteName {
    Coin,
    Coin_big,
    Coin_sad,
    Diamond,
    Diamond_big,
    Diamond_sad,
    Daily_gift,
    Daily_gift_icon,
    Plus_button,
    Yes,
    No,
    // Skips 11, as No is 10. The values after it count on from 12, so a name put in before the
    // next fixed number shifts those behind it.
    RewardVideo = 12,
    Cup,
    Mail,
    NoFood,
    Food,
    Food2,
    Done,
    // Skips 19, since Done is 18.
    Permit_active = 20,
    Permit_passive,
    Question_button,
    Side_arrow,
    Contest_button,
    Pimbo_pers,
    Heart_big,
    Heart_small,
    Heart_broken,
    Cloud
};
BOOST_DESCRIBE_ENUM(ReskinSpriteName, Coin, Coin_big, Coin_sad, Diamond, Diamond_big, Diamond_sad, Daily_gift,
                    Daily_gift_icon, Plus_button, Yes, No, RewardVideo, Cup, Mail, NoFood, Food, Food2, Done,
                    Permit_active, Permit_passive, Question_button, Side_arrow, Contest_button, Pimbo_pers, Heart_big,
                    Heart_small, Heart_broken, Cloud)

// Marks the role that its node's picture plays, for giving the game another look.
//
// Layout: "spriteName".
class ReskinSprite final : public engine::Component {
public:
    // Each text repeats the spelling of an enumerator, so renaming one means changing the other.
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view COIN_BIG = "Coin_big";
    static constexpr std::string_view COIN_SAD = "Coin_sad";
    static constexpr std::string_view DIAMOND = "Diamond";
    static constexpr std::string_view DIAMOND_BIG = "Diamond_big";
    static constexpr std::string_view DIAMOND_SAD = "Diamond_sad";
    static constexpr std::string_view DAILY_GIFT = "Daily_gift";
    static constexpr std::string_view DAILY_GIFT_icon = "Daily_gift_icon";

    void SetSprite(const engine::Sprite& sprite);

    ReskinSpriteName spriteName = ReskinSpriteName::Coin;

private:
    void Configure(engine::Settings& settings) override;
};

}  // namespace core
