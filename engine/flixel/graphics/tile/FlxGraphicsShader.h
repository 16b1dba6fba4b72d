// An effect drawn through the engine's default vertex program and fragment header, with its uniforms as
// parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ShaderSource.h"
#include "openfl/display/ShaderParameter.h"

namespace flixel::graphics::tile {

class FlxGraphicsShader : public backend::ShaderSource {
public:
    // effectFragment is the GLSL 3.30 that follows the engine's fragment header: its uniforms and main(),
    // which writes fragColor (flxTexture2D(bitmap, vTexCoord) samples with the sprite's tint and alpha).
    // Nothing is compiled here: the renderer compiles at first draw, so no GL context is needed.
    explicit FlxGraphicsShader(std::string effectFragment = defaultEffect(), std::string vertexProgram = "");

    static std::string defaultEffect();

    std::string vertexSource() const override;
    std::string fragmentSource() const override;
    void applyUniforms(backend::UniformWriter& writer) const override;

    // The parameter of a uniform the effect declares; throws std::out_of_range for an unknown name.
    openfl::display::ShaderParameter& parameter(std::string_view name);
    openfl::display::ShaderParameter* findParameter(std::string_view name);
    const std::vector<std::unique_ptr<openfl::display::ShaderParameter>>& parameters() const {
        return parameters_;
    }

private:
    std::string effect_;
    std::string vertex_;
    std::vector<std::unique_ptr<openfl::display::ShaderParameter>> parameters_;
};

}  // namespace flixel::graphics::tile
