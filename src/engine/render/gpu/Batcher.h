#pragma once

#include "engine/data/Math.h"
#include "engine/render/Picture.h"

#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec2 position;  // In the target's pixels.
    Vec2 uv;
    Pixel color;  // Premultiplied.
};

// What must be the same throughout a draw call.
struct DrawState {
    unsigned texture = 0;
    float saturation = 1;
    bool opaque = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState state;
    int firstVertex = 0;
    int vertexCount = 0;
};

// Turns a frame's polygons, given back to front, into as few draw calls as give the same picture: a polygon joins an
// earlier call whenever nothing drawn in between overlaps it.
class Batcher {
public:
    void Clear();

    // Polygons that follow one another in one state are moved as a whole, until this is called.
    void Separate() { separate = true; }

    // The polygon is convex. An opaque one must fill its bounds, and does away with what it hides.
    void Add(const DrawState& state, std::span<const Vertex> polygon, const Rect& bounds);

    void Arrange();
    const std::vector<DrawCall>& Calls() const { return calls; }
    const std::vector<Vertex>& Triangles() const { return arranged; }

private:
    struct Run {
        DrawState state;
        Rect bounds;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    struct Batch {
        DrawState state;
        std::vector<const Run*> runs;
    };

    static Batch* BatchFor(const Run& run, std::vector<Batch>& batches);

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    bool separate = true;
    std::vector<Vertex> arranged;
    std::vector<DrawCall> calls;
};

}  // namespace engine
