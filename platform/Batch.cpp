/*
 * Draws textured, tinted polygons through one shader program and one vertex buffer. The
 * constructor sets up the GL state once, and the later calls rely on that state staying current.
 * `add` cuts polygons into triangles and holds them back until the texture or the blending
 * changes, at which point `flush` sends them as a single draw call. Whoever draws must end with a
 * `flush`, or the last triangles stay in memory.
 */
#include "platform/Batch.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The picture is drawn upside down, because GL reads back from the bottom row and the host wants the top row first.
constexpr const char* VERTEX_SHADER = R"(
    uniform vec2 visible;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4((position / visible * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
        place = texel;
        tint = color;
    })";

// GLES 2 gives fragment shaders no default float precision and leaves high precision optional,
// hence the choice.
constexpr const char* FRAGMENT_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, place) * tint;
    })";

// Compile errors are not asked for here: a shader that did not compile makes the link fail, which
// `linkProgram` checks.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("the shaders do not link: ") + reason);
    }
    return program;
}

// The vertex buffer must be bound already, because GL ties the attribute to whichever buffer is
// bound at the time.
void describeAttribute(GLuint program, const char* name, int parts, GLenum type, std::size_t offset) {
    const GLint location = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0. The
    // offset counts from the start of the buffer.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

GLenum glFactor(BlendFactor factor) {
    // In the order of `BlendFactor`'s enumerators, whose values are the indexes.
    constexpr GLenum FACTORS[] = {GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<int>(factor)];
}

/// A flat triangle shows nothing, and can make Mesa's software renderer lose the rectangle drawn before it.
bool hasArea(Point a, Point b, Point c) {
    const Point ab = b - a, ac = c - a;
    // The cross product is twice the area: corners (0,0), (2,0) and (4,0) give 2 * 0 - 0 * 4 = 0.
    return std::abs(ab.x * ac.y - ab.y * ac.x) > 0;
}

} // namespace

Batch::Batch(Size visible) {
    const GLuint program = linkProgram();
    glUseProgram(program);
    // Uniforms go to the program in use, so `glUseProgram` has to come first.
    glUniform2f(glGetUniformLocation(program, "visible"), visible.width, visible.height);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(program, "position", 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(program, "texel", 2, GL_FLOAT, offsetof(Vertex, texel));
    describeAttribute(program, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Batch::add(std::span<const Vertex> corners, unsigned texture, BlendFunc blend) {
    // Must precede the two assignments, since `flush` draws with the stored texture and blending.
    if (texture != _texture || blend != _blend)
        flush();
    _texture = texture;
    _blend = blend;
    // A fan around the first corner: four corners give 0-1-2 and 0-2-3, and fewer than three give
    // nothing. It fits convex shapes only.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        if (hasArea(corners[0].position, corners[i - 1].position, corners[i].position))
            _triangles.insert(_triangles.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Batch::flush() {
    if (_triangles.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The surface keeps the alpha it was cleared to, so every frame is opaque.
    glBlendFuncSeparate(glFactor(_blend.source), glFactor(_blend.destination), GL_ZERO, GL_ONE);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_triangles.size() * sizeof(Vertex)), _triangles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_triangles.size()));
    // Keeps the vector's capacity, so later batches seldom need to allocate.
    _triangles.clear();
    ++_drawCalls;
}

} // namespace platform
