/*
 * Finds the uniforms an effect declares by scanning its source text, and keeps a parameter for
 * each one of a known type. Callers set values through parameter or findParameter, and
 * applyUniforms later hands them to the writer as ints or floats. The scan happens once, in the
 * constructor, and covers the effect only, not the vertex program.
 */
#include "flixel/graphics/tile/FlxGraphicsShader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace flixel::graphics::tile {

using openfl::display::ShaderParameter;

namespace {

struct UniformType {
    const char* name;
    int components;
    bool integer;
};

// Booleans are marked as integers, so applyUniforms sends them through setInts.
constexpr UniformType uniformTypes[] = {
    {"float", 1, false}, {"vec2", 2, false}, {"vec3", 3, false}, {"vec4", 4, false},
    {"int", 1, true},    {"ivec2", 2, true}, {"ivec3", 3, true}, {"ivec4", 4, true},
    {"bool", 1, true},   {"bvec2", 2, true}, {"bvec3", 3, true}, {"bvec4", 4, true},
};

const UniformType* findType(const std::string& name) {
    for (const auto& type : uniformTypes)
        if (name == type.name) return &type;
    return nullptr;
}

int toInt(double value) {
    // Converting NaN to int is undefined and clamping does not remove it, so it becomes 0, as do
    // the infinities.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// Samplers are bound by the renderer and have no parameter.
std::vector<std::unique_ptr<ShaderParameter>> declaredUniforms(const std::string& source) {
    // The groups are type, name and array length: "uniform highp vec2 size[3];" gives vec2, size
    // and 3. Static, so the pattern is built once.
    static const std::regex declaration(
        R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+)\s*(?:\[\s*(\d+)\s*\])?\s*;)");
    std::vector<std::unique_ptr<ShaderParameter>> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration);
         it != std::sregex_iterator(); ++it) {
        const UniformType* type = findType((*it)[1].str());
        if (!type) continue;
        const long declared = (*it)[3].matched ? std::strtol((*it)[3].str().c_str(), nullptr, 10) : 1;
        // Bounds the buffers applyUniforms allocates: a declared length of 0 becomes 1 and 5000
        // becomes 1024.
        const int length = static_cast<int>(std::clamp(declared, 1L, 1024L));
        found.push_back(std::make_unique<ShaderParameter>((*it)[2].str(), type->name, type->components,
                                                          type->integer, length));
    }
    return found;
}

}  // namespace

// Members are initialised in the order the class declares them, so effect_ is ready when
// parameters_ reads it. The argument itself has been moved from by then.
FlxGraphicsShader::FlxGraphicsShader(std::string effectFragment, std::string vertexProgram)
    : effect_(std::move(effectFragment)),
      vertex_(std::move(vertexProgram)),
      parameters_(declaredUniforms(effect_)) {}

std::string FlxGraphicsShader::defaultEffect() {
    return "void main() {\n    fragColor = flxTexture2D(bitmap, vTexCoord);\n}\n";
}

std::string FlxGraphicsShader::vertexSource() const {
    return vertex_.empty() ? std::string(defaultVertexSource()) : vertex_;
}

std::string FlxGraphicsShader::fragmentSource() const {
    // The header comes first because the effect uses names it does not declare itself, such as
    // fragColor.
    return std::string(fragmentHeader()) + effect_;
}

ShaderParameter* FlxGraphicsShader::findParameter(std::string_view name) {
    for (auto& parameter : parameters_)
        if (parameter->name() == name) return parameter.get();
    return nullptr;
}

ShaderParameter& FlxGraphicsShader::parameter(std::string_view name) {
    if (auto* found = findParameter(name)) return *found;
    // For callers that count on the uniform being there; findParameter gives null instead.
    throw std::out_of_range("the shader declares no uniform " + std::string(name));
}

void FlxGraphicsShader::applyUniforms(backend::UniformWriter& writer) const {
    for (const auto& parameter : parameters_) {
        const std::size_t size = static_cast<std::size_t>(parameter->components()) * parameter->arrayLength();
        const auto valueAt = [&](std::size_t i) {
            // The value list may be shorter or longer than the uniform. A vec2 array of 3 takes 6
            // numbers: with 4 set, the last two go out as 0, and anything past the sixth is
            // ignored.
            return i < parameter->value.size() ? parameter->value[i] : 0.0;
        };
        if (parameter->isInteger()) {
            std::vector<int> values(size);
            for (std::size_t i = 0; i < size; ++i) values[i] = toInt(valueAt(i));
            writer.setInts(parameter->name(), values.data(), parameter->components(),
                           parameter->arrayLength());
        } else {
            std::vector<float> values(size);
            for (std::size_t i = 0; i < size; ++i) values[i] = static_cast<float>(valueAt(i));
            writer.setFloats(parameter->name(), values.data(), parameter->components(),
                             parameter->arrayLength());
        }
    }
}

}  // namespace flixel::graphics::tile
