#pragma once

#include "engine/scene/Component.h"

namespace dressup {
class DollPlace;
}  // namespace dressup

namespace contests {

// TODO
class SendDollToContestWindow final : public engine::Component {
public:
    void Show() {}

    engine::Ref<dressup::DollPlace> DollPlace;
};

}  // namespace contests
