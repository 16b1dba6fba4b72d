/*
 * Supplies the GLSL of the wave: main samples the bitmap at the coordinate that sineWave returns.
 * The phase is uTime times uSpeed, so a speed of 0 freezes the wave, while an amplitude of 0 or an
 * effectType outside 0 to 4 leaves the coordinate unmoved. Type 4 computes both shifts from the
 * original pt.
 */
#include "WiggleShader.h"

namespace {

// The sample ignores the sprite's alpha and tint on purpose: the wave shows the raw picture.
constexpr const char* waveEffect = R"(uniform float uTime;
uniform int effectType;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

vec2 sineWave(vec2 pt) {
    float t = uTime * uSpeed;
    vec2 moved = pt;
    if (effectType == 0) {
        moved.x += sin(pt.y * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == 1) {
        moved.y += sin(pt.x * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == 2) {
        moved.x += sin(pt.x * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == 3) {
        moved.y += sin(pt.y * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == 4) {
        moved.x += sin(pt.x * uFrequency + 5.0 * pt.y + t) * uWaveAmplitude;
        moved.y += sin(pt.y * uFrequency + 10.0 * pt.x + t) * uWaveAmplitude;
    }
    return moved;
}

void main() {
    fragColor = texture(bitmap, sineWave(vTexCoord));
}
)";

}  // namespace

WiggleShader::WiggleShader() : flixel::graphics::tile::FlxGraphicsShader(waveEffect) {}
