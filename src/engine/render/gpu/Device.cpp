/*
 * Compiles two shader programs, keeps one vertex buffer, and plays a batcher's arranged calls
 * through them. The constructor leaves its vertex array and buffer bound, and Draw relies on both
 * bindings. DrawPicture wraps Draw in a temporary framebuffer, reads the result back and turns
 * premultiplied pixels into straight ones. Colours are premultiplied all the way up to that last
 * step.
 */
#include "engine/render/gpu/Device.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Maps pixels to clip space without a flip, so y grows upwards: in a target 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    tint = vertexColor;
})";

constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 color;
)";

// On software GL, high precision is the faster one.
constexpr const char* PLAIN_BODY = "void main() { color = texture(page, uv) * tint; }";

// The weights add up to 1, so the grey of a premultiplied colour stays within its alpha, which is
// passed on unchanged. Saturation 0 gives pure grey, 1 the full colour.
constexpr const char* FADED_BODY = R"(
uniform float saturation;
void main() {
    vec4 full = texture(page, uv) * tint;
    color = vec4(mix(vec3(dot(full.rgb, vec3(0.299, 0.587, 0.114))), full.rgb, saturation), full.a);
})";

void AttachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so that 255 reaches the shader as 1.0, while floats pass as they are.
    // The offset counts from the start of the buffer bound at this moment, so the buffer has to be
    // bound first.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// Added light has colour without alpha, which a straight picture can only hold by covering a little.
Pixel Straight(Pixel pixel) {
    // Raising alpha to the brightest channel keeps the quotients within 255. Light of (100, 50, 0)
    // with alpha 0 becomes (255, 128, 0) with alpha 100. The division is reached only when alpha
    // is not zero.
    const int alpha = std::max(std::max(pixel.r, pixel.g), std::max(pixel.b, pixel.a));
    const auto divide = [&](int channel) { return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha); };
    return alpha == 0 ? Pixel{}
                      : Pixel{divide(pixel.r), divide(pixel.g), divide(pixel.b), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Device::Program::Program(const char* fragmentBody) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, {VERTEX_SHADER});
    AttachShader(id, GL_FRAGMENT_SHADER, {FRAGMENT_PRELUDE, fragmentBody});
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    // Compile errors are not asked for separately: a shader that failed to compile makes the link
    // fail too.
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(id);
        throw std::runtime_error(std::string("The graphics driver cannot run OpenGL ES 3 shaders. ") + reason.data());
    }
    targetSize = glGetUniformLocation(id, "targetSize");
    // This is -1 for the plain program, which has no such uniform. Draw sets it only for the faded
    // one.
    saturation = glGetUniformLocation(id, "saturation");
}

Device::Program::~Program() {
    glDeleteProgram(id);
}

Device::Device() : plain(PLAIN_BODY), faded(FADED_BODY) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Blending for premultiplied colour: the source is added whole, and alpha only says how much
    // of the target is held back. A colour with alpha 0 therefore adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glUseProgram(0);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Device::Draw(const Batcher& batcher, const PixelRect& viewport, Color clear) const {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);

    const std::span vertices = batcher.Triangles();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    const Program* current = nullptr;
    for (const DrawCall& call : batcher.Calls()) {
        const Program& program = call.state.saturation == 1 ? plain : faded;
        // Uniforms belong to a program, so the target size is set again at each switch. Starting
        // from null also sets it afresh in each Draw, where the viewport may be a new one.
        if (std::exchange(current, &program) != &program) {
            glUseProgram(program.id);
            glUniform2f(program.targetSize, static_cast<float>(viewport.width), static_cast<float>(viewport.height));
        }
        if (&program == &faded) {
            glUniform1f(program.saturation, call.state.saturation);
        }
        (call.state.opaque ? glDisable : glEnable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, call.state.texture);
        glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
    }
}

Picture Device::DrawPicture(const Batcher& batcher, int width, int height, Color clear) const {
    GLint screen = 0;
    GLuint target = 0;
    GLuint storage = 0;
    // The caller's framebuffer need not be 0, so it is remembered and bound again before anything
    // can throw.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    Picture picture;
    // An unusable framebuffer leaves the picture empty. The error is thrown only after the GL
    // objects are deleted.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(batcher, {0, 0, width, height}, clear);
        picture = Read({0, 0, width, height});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &storage);

    if (picture.IsEmpty()) {
        throw std::runtime_error("The graphics driver cannot draw a picture of that size.");
    }
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a != 255) {
            pixel = Straight(pixel);
        }
    }
    return picture;
}

Picture Device::Read(const PixelRect& area) {
    Picture picture(area.width, area.height);
    glReadPixels(area.x, area.y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

}  // namespace engine
