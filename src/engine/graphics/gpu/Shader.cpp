/*
 * Builds the GLSL program of one variant and sets its uniforms for a draw. One pair of sources
 * serves every variant: the constructor puts a head of defines before them, and the preprocessor
 * keeps only the steps that the variant needs. Use then makes the program current and passes what
 * changes from draw to draw, while binding the textures is left to the caller. Colours are
 * premultiplied by alpha, which the clamps and the knit formula rely on.
 */
#include "engine/graphics/gpu/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

// Positions come in pixels of the target and are mapped to -1..1: x = 480 on a target 1920 wide
// gives 480 / 1920 * 2 - 1 = -0.5. The y axis is not turned over, so 0 is the lower edge of clip
// space.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 targetSize;
out vec2 uv;
out vec4 color;
#if MASKED
uniform mat3x2 maskFromPixels;
out vec2 maskPoint;
#endif
void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
#if MASKED
    maskPoint = maskFromPixels * vec3(position, 1.0);
#endif
})";

// Knit shades the tint by how far the texel is from white: an opaque texel of 0.6 under a tint of
// 0.8 gives 0.8 + (0.6 - 1) * 0.5 = 0.6. The mask is stretched in nine parts: along each axis,
// three spans run one after another, each from 0 to 1, so that the borders and the middle scale
// apart. The 1e-6 keeps a span of no width from dividing by zero.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform mat3 recolor;
in vec2 uv;
in vec4 color;
out vec4 result;
#if MASKED
uniform sampler2D mask;
uniform vec4 maskMiddle, maskUv, maskMiddleUv;
in vec2 maskPoint;
vec2 progress(vec2 from, vec2 to) { return clamp((maskPoint - from) / max(to - from, 1e-6), 0.0, 1.0); }
#endif
void main() {
#if !TEXTURED
    vec4 texel = vec4(1.0);
#elif SHARPENED
    vec4 texel = texture(picture, uv, SHARPER_MIPMAPS);
#else
    vec4 texel = texture(picture, uv);
#endif
#if KNIT
    result = vec4(max(color.rgb * texel.a + (texel.rgb - texel.a) * 0.5 * color.a, 0.0), texel.a * color.a);
#else
    result = texel * color;
#endif
#if RECOLOR
    result.rgb = clamp(recolor * result.rgb, 0.0, result.a);
#endif
#if MASKED
    vec2 at = maskUv.xy + (maskMiddleUv.xy - maskUv.xy) * progress(vec2(0.0), maskMiddle.xy) +
              (maskMiddleUv.zw - maskMiddleUv.xy) * progress(maskMiddle.xy, maskMiddle.zw) +
              (maskUv.zw - maskMiddleUv.zw) * progress(maskMiddle.zw, vec2(1.0));
    result *= textureLod(mask, at, 0.0).a;
#endif
})";

// Asked both for the variant and in Use, so that the matrix is set just where the source declares
// it.
bool Recolors(Material::Kind kind) {
    return kind == Material::Kind::Grey || kind == Material::Kind::Hue;
}

// Column after column.
std::array<float, 9> ColorMatrix(const Material& material) {
    // Three equal rows once read by column: pure red becomes 0.3 in each channel.
    if (material.kind == Material::Kind::Grey) return {.3f, .3f, .3f, .59f, .59f, .59f, .11f, .11f, .11f};
    // A turn about the axis of the greys.
    const float cos = std::cos(Radians(material.hueDegrees));
    // The axis (1, 1, 1) has length √3, hence the factor. At 120 degrees this gives 0.5, as is
    // `shared`, so own = 0, next = 1 and previous = 0: red turns into green. Each row sums to 1 at
    // any angle, which leaves greys as they are.
    const float sin = std::sin(Radians(material.hueDegrees)) * std::numbers::inv_sqrt3_v<float>;
    const float shared = (1 - cos) / 3;
    const float own = shared + cos;
    const float next = shared + sin;
    const float previous = shared - sin;
    return {own, next, previous, previous, own, next, next, previous, own};
}

// Does not ask whether the stage compiled: one that did not makes the link fail, which the
// constructor checks.
void Attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// A linked program no longer needs its stages, which are deleted already and are freed once they are detached.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    GLsizei count = 0;
    glGetAttachedShaders(program, shaders.size(), &count, shaders.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, shaders[i]);
}

void SetRect(int uniform, const Rect& rect) {
    glUniform4f(uniform, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace

Shader::Variant::Variant(Material::Kind kind, bool masked, bool sharpened, bool textured)
    : knit(kind == Material::Kind::Knit),
      recolors(Recolors(kind)),
      masked(masked),
      sharpened(sharpened && textured),
      textured(textured) {}

// The software renderer keeps what it compiles of each program for as long as the program lives.
Shader::Shader(const Variant& variant) : program(glCreateProgram()) {
    // The head must come first, as GLSL takes #version only at the very start. The bias is written
    // with its decimals because GLSL ES does not turn an integer into a float by itself.
    const std::string head = fmt::format(
        "#version 300 es\n#define MASKED {:d}\n#define SHARPENED {:d}\n#define SHARPER_MIPMAPS {:.2f}\n"
        "#define KNIT {:d}\n#define RECOLOR {:d}\n#define TEXTURED {:d}\n",
        variant.masked, variant.sharpened, kSharperMipmaps, variant.knit, variant.recolors, variant.textured);
    Attach(program, GL_VERTEX_SHADER, head + kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, head + kFragmentSource);
    glLinkProgram(program);
    DetachShaders(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> problem{};
        glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
        throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", problem.data()));
    }
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use(Vec2i targetSize, const Material& material, const DrawList::Stencil* stencil) const {
    glUseProgram(program);
    glUniform2f(Uniform("targetSize"), targetSize.x, targetSize.y);
    if (Recolors(material.kind)) glUniformMatrix3fv(Uniform("recolor"), 1, GL_FALSE, ColorMatrix(material).data());
    if (!stencil) return;

    const auto& [x, y, origin] = stencil->fromPixels;
    // Three columns of two, with the origin last, where the 1 of vec3(position, 1.0) picks it up.
    const float matrix[] = {x.x, x.y, y.x, y.y, origin.x, origin.y};
    glUniformMatrix3x2fv(Uniform("maskFromPixels"), 1, GL_FALSE, matrix);
    glUniform1i(Uniform("mask"), 1);
    SetRect(Uniform("maskMiddle"), stencil->middle);
    SetRect(Uniform("maskUv"), stencil->uv);
    SetRect(Uniform("maskMiddleUv"), stencil->middleUv);
}

// Gives -1 for a name that the linked program does not use, and OpenGL ignores a value set there.
// `picture` is never set, since a sampler starts out at unit 0.
int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}
