#pragma once

#include <string>
#include <string_view>

#include "core/configuration/ISettableConfiguration.h"
#include "engine/input/Pointer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace progression {

struct AbstractDiaryTipInitInfo {};

struct EmptyDiaryTipInitInfo : AbstractDiaryTipInitInfo {};

struct TagDiaryTipInitInfo : AbstractDiaryTipInitInfo {
    explicit TagDiaryTipInitInfo(std::string tagId) : TagId(std::move(tagId)) {}

    std::string TagId;
};

// A speech bubble that shows how a task is done. A tap closes it. Layouts start from diary/tips/bubble, and by
// itself this class colours their "text".
class AbstractDiaryTip : public engine::Component,
                         public core::ISettableConfigurationPrefab,
                         public engine::IPointerClickHandler {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void SetPicture(std::string_view nodeName, const engine::Sprite& sprite) const;
};

template <class InitInfo>
class AbstractDiaryTipOf : public AbstractDiaryTip {
public:
    virtual void Init(const InitInfo& /*info*/) {}
};

}  // namespace progression
