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
    glDeleteShader(shader);
}

void AddLayer(std::vector<Vec2>& corners, int quadsPerSide) {
    for (int quad = 0; quad < quadsPerSide * quadsPerSide; ++quad) {
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            corners.push_back((Vec2(quad % quadsPerSide, quad / quadsPerSide) + corner) /
                              static_cast<float>(quadsPerSide));
        }
    }
}

}  // namespace

Floor::Floor(Vec2i pixels) : pixels(pixels), program(glCreateProgram()) {
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);

    std::vector<Vec2> corners;
    for (const int quadsPerSide : {1, 1, 64}) AddLayer(corners, quadsPerSide);
    vertexCount = static_cast<int>(corners.size());
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertexCount * sizeof(Vec2), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    const std::vector<uint32_t> halfClear(kTextureSide * kTextureSide, 0x80808080);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfClear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Floor::~Floor() {
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void Floor::Draw() const {
    glViewport(0, 0, pixels.x, pixels.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}
