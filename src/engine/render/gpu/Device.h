#pragma once

#include "engine/data/Color.h"
#include "engine/render/gpu/Batcher.h"

namespace engine {

// The shaders and the vertex buffer, and the GL calls that use them. Lives within the life of the GL context.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Clears the whole of the current target, and draws the arranged calls into the viewport.
    void Draw(const Batcher& batcher, const PixelRect& viewport, Color clear) const;

    // The same into a picture of its own.
    Picture DrawPicture(const Batcher& batcher, int width, int height, Color clear) const;

    // From the current target, premultiplied.
    static Picture Read(const PixelRect& area);

private:
    struct Program {
        explicit Program(const char* fragmentBody);
        ~Program();
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;

        unsigned id;
        int targetSize = 0;
        int saturation = 0;
    };

    Program plain;
    Program faded;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
};

}  // namespace engine
