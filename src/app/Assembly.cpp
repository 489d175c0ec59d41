#include "app/Assembly.h"

#include "engine/scene/Template.h"

namespace app {

void AssembleScene(const std::string& /*serverBaseUrl*/) {
    engine::Template::Load("scene").Instantiate();
}

}  // namespace app
