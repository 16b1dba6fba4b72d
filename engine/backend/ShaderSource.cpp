/*
 * Supplies the stock GLSL texts and numbers shader objects as they are constructed. The vertex
 * text's outputs vTexCoord and vColor are the fragment header's inputs, so a rename or type change
 * in one must be made in the other.
 */
#include "backend/ShaderSource.h"

#include <atomic>

namespace backend {

namespace {
// The atomic increment gives threads constructing at once different numbers; the first is 1,
// leaving 0 unused.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

ShaderSource::ShaderSource() : serial_(nextSerial()) {}

const char* ShaderSource::defaultVertexSource() {
    return R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";
}

const char* ShaderSource::fragmentHeader() {
    return R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D bitmap;
out vec4 fragColor;
vec4 flxTexture2D(sampler2D image, vec2 coord) {
    return texture(image, coord) * vColor;
}
)";
}

void ShaderSource::applyUniforms(UniformWriter&) const {}

}  // namespace backend
