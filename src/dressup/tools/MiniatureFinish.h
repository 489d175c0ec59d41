#pragma once

#include "engine/render/Picture.h"

namespace dressup {

// What turns the photograph of an item into a miniature that reads at a glance on the strip's light tiles: a mirrored
// pair is shown by one of its halves, and a pale or faint item gets an outline in its own hue.

// The part of the picture worth showing, without transparent margins. For a pair that lies apart on either side of
// the middle, such as ears or brows, that is the right one alone, since the pair would be a sliver across the tile.
engine::PixelRect ShownPart(const engine::Picture& picture);

// Whether the drawing would all but vanish on a white tile: little of it differs clearly from white.
bool IsPale(const engine::Picture& picture);

// The picture, grown by `width` on every side, over a rim of that width in a darker shade of its own colour.
engine::Picture Outlined(const engine::Picture& picture, int width);

}  // namespace dressup
