// A shader effect as the renderer sees it: GLSL sources and the uniform values to apply per draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace backend {

class GpuProgram;

// Receives uniform values by name while a batch drawn through a shader is set up.
class UniformWriter {
public:
    virtual ~UniformWriter() = default;
    // count elements of `components` floats each (1 for a float, 2 for a vec2...).
    virtual void setFloats(std::string_view name, const float* values, int components, int count = 1) = 0;
    virtual void setInts(std::string_view name, const int* values, int components, int count = 1) = 0;
};

class ShaderSource {
public:
    ShaderSource();
    virtual ~ShaderSource() = default;

    // The engine's vertex program: attributes aPosition (location 0), aTexCoord (1) and aColor (2,
    // premultiplied tint and alpha); uniform uProjection; outputs vTexCoord and vColor.
    static const char* defaultVertexSource();
    // The start of every effect's fragment program: vTexCoord, vColor, sampler `bitmap`, the output
    // fragColor and flxTexture2D(bitmap, coord), which samples and applies the tint and alpha.
    static const char* fragmentHeader();

    virtual std::string vertexSource() const { return defaultVertexSource(); }
    // The whole fragment program (usually fragmentHeader() followed by the effect).
    virtual std::string fragmentSource() const = 0;
    // Called before each batch drawn through this shader.
    virtual void applyUniforms(UniformWriter& writer) const;

    std::uint64_t serial() const { return serial_; }
    // The compiled program, made at first draw; a failed compile is logged once and the sprite is
    // then drawn without the effect.
    std::shared_ptr<GpuProgram> program;
    bool compileFailed = false;

private:
    std::uint64_t serial_;
};

}  // namespace backend
