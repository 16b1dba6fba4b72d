/*
 * Checks how uniforms declared in GLSL text become parameters that code can set and a draw can
 * write out, with no GL context. A test builds a shader from source, assigns lists of doubles by
 * name, then gives applyUniforms a recorder in the place of the GL writer. The recorder keeps the
 * numbers and whether they came as floats or ints, so padding and conversion can be compared as
 * plain vectors. Values have to be set before applyUniforms, because the recorder sees what that
 * call writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "flixel/graphics/tile/FlxGraphicsShader.h"

using flixel::graphics::tile::FlxGraphicsShader;

namespace {

// Keeps what a draw would hand to GL.
struct RecordedUniforms : backend::UniformWriter {
    std::map<std::string, std::vector<double>> values;
    std::map<std::string, bool> integer;
    void setFloats(std::string_view name, const float* v, int components, int count) override {
        // The source array is flat, so its length is components times count: a vec2 array of 2
        // gives 2 * 2 = 4 numbers.
        values[std::string(name)].assign(v, v + components * count);
        integer[std::string(name)] = false;
    }
    void setInts(std::string_view name, const int* v, int components, int count) override {
        values[std::string(name)].assign(v, v + components * count);
        integer[std::string(name)] = true;
    }
};

const char* waveEffect = R"(
uniform float uTime;
uniform int effectType;
uniform float uSpeed;
uniform vec2 uOffsets[2];
uniform sampler2D uNoise;
void main() {
    fragColor = texture(bitmap, vTexCoord + uOffsets[0] * sin(uTime * uSpeed + float(effectType)));
}
)";

}  // namespace

TEST(ShaderParameters, EveryUniformHasAValueListAndUnsetValuesReadZero) {
    // Made with no GL context at all: nothing is compiled until the first draw.
    FlxGraphicsShader shader(waveEffect);
    EXPECT_EQ(shader.parameters().size(), 4u);  // the sampler has none
    EXPECT_EQ(shader.parameter("effectType").type(), "int");
    EXPECT_EQ(shader.parameter("uOffsets").arrayLength(), 2);
    EXPECT_THROW(shader.parameter("uNoise"), std::out_of_range);
    EXPECT_EQ(shader.program, nullptr);

    // uSpeed stays unset, 3.9 has to lose its fraction for an int uniform, and uOffsets gets three
    // of its four numbers, so a zero must fill the last place.
    shader.parameter("uTime").value = {6000};
    shader.parameter("effectType").value = {3.9};
    shader.parameter("uOffsets").value = {1, 2, 3};
    RecordedUniforms written;
    shader.applyUniforms(written);
    EXPECT_EQ(written.values["uTime"], std::vector<double>{6000});
    EXPECT_EQ(written.values["uSpeed"], std::vector<double>{0});
    EXPECT_EQ(written.values["effectType"], std::vector<double>{3});
    EXPECT_TRUE(written.integer["effectType"]);
    EXPECT_EQ(written.values["uOffsets"], (std::vector<double>{1, 2, 3, 0}));
}

TEST(ShaderParameters, TheProgramsAreTheEnginesHeaderFollowedByTheEffect) {
    FlxGraphicsShader plain;
    EXPECT_EQ(plain.vertexSource(), backend::ShaderSource::defaultVertexSource());
    EXPECT_EQ(plain.fragmentSource().rfind(backend::ShaderSource::fragmentHeader(), 0), 0u);
    EXPECT_NE(plain.fragmentSource().find("flxTexture2D(bitmap, vTexCoord)"), std::string::npos);
    // A value no int can hold reaches the program as 0 or the nearest int, never as undefined behaviour.
    FlxGraphicsShader ints("uniform ivec2 uX;");
    // NaN has to become 0, and 1e30 has to stop at 2147483647, the largest 32-bit int.
    ints.parameter("uX").value = {std::nan(""), 1e30};
    RecordedUniforms written;
    ints.applyUniforms(written);
    EXPECT_EQ(written.values["uX"], (std::vector<double>{0, 2147483647}));
}
