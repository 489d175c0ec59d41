#pragma once

#include "core/utility/Initializable.h"

namespace dressup {

// Anything that stands on a shelf of the cabinet. The cabinet tells it when it scrolls into view and out again.
// What the layout keeps under a node named "body" is hidden meanwhile, and so costs nothing.
class ShelfObject : public core::Initializable {
public:
    engine::Ref<engine::Node> RectTransform() const { return rectTransform; }
    virtual void SetVisibility(bool visible);

protected:
    ShelfObject() = default;
    void _init() override;

    bool cashedVisibility = true;

private:
    engine::Ref<engine::Node> rectTransform;
    engine::Ref<engine::Node> body;
};

}  // namespace dressup
