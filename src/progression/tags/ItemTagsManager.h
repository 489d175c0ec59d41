#pragma once

namespace progression {

// TODO
class ItemTagsManager {};

}  // namespace progression
