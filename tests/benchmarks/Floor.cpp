/*
 * Draws a fixed load of blended, textured triangles over a whole window. The constructor builds
 * the program, vertices and texture once, and Draw only binds them and issues a single draw call.
 * Both hold a KeptState, which reads GL state when made and puts it back when it goes out of
 * scope. The context must be current throughout, for the destructor too.
 */
#include "tests/benchmarks/Floor.h"

#include <vector>

#include <GLES3/gl3.h>

namespace {

constexpr int kTextureSide = 64;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here; GL frees it once the program is deleted.
    glDeleteShader(shader);
}

void AddLayer(std::vector<Vec2>& corners, int quadsPerSide) {
    for (int quad = 0; quad < quadsPerSide * quadsPerSide; ++quad) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Quad 65 at 64 a side is column 65 % 64 = 1, row 65 / 64 = 1, so it spans 1/64 to
            // 2/64 both ways. A layer thus covers 0 to 1, which the vertex shader stretches to -1
            // to 1.
            corners.push_back((Vec2(quad % quadsPerSide, quad / quadsPerSide) + corner) /
                              static_cast<float>(quadsPerSide));
        }
    }
}

// Leaves the context as it found it, so that a floor can be drawn between the game's frames.
class KeptState {
public:
    KeptState() {
        for (const auto& [name, value] : Values()) glGetIntegerv(name, value);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    KeptState(const KeptState&) = delete;
    ~KeptState() {
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUseProgram(program);
        glBlendFunc(blendSource, blendTarget);
        // Nothing here turns the test on, so one found off needs no call.
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }

private:
    std::vector<std::pair<GLenum, GLint*>> Values() {
        return {{GL_VERTEX_ARRAY_BINDING, &vertexArray}, {GL_ARRAY_BUFFER_BINDING, &arrayBuffer},
                {GL_TEXTURE_BINDING_2D, &texture},       {GL_CURRENT_PROGRAM, &program},
                {GL_BLEND_SRC_RGB, &blendSource},        {GL_BLEND_DST_RGB, &blendTarget}};
    }

    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    GLint texture = 0;
    GLint program = 0;
    GLint blendSource = 0;
    GLint blendTarget = 0;
    GLboolean scissor = GL_FALSE;
};

}  // namespace

Floor::Floor(Vec2i pixels) : pixels(pixels), program(glCreateProgram()) {
    const KeptState kept;
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);

    std::vector<Vec2> corners;
    // At six vertices a quad this makes 6 + 6 + 64 * 64 * 6 = 24588, drawn in this order.
    for (const int quadsPerSide : {1, 1, 64}) AddLayer(corners, quadsPerSide);
    vertexCount = static_cast<int>(corners.size());
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so Draw need not bind it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    // Every byte is 0x80, so alpha is 128 / 255, about one half, whatever the byte order.
    const std::vector<uint32_t> halfClear(kTextureSide * kTextureSide, 0x80808080);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfClear.data());
    // The default filter reads mipmaps; with only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Floor::~Floor() {
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void Floor::Draw() const {
    const KeptState kept;
    // The scissor limits glClear as well as drawing, so it goes off first.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, pixels.x, pixels.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}
