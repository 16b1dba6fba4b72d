// The wave effect's owner: makes the wave shader, writes its settings into the shader's uniforms and
// advances its time.
#pragma once

#include <memory>

#include "WiggleEffectType.h"
#include "WiggleShader.h"

class WiggleEffect {
public:
    // Only the time has a value at first; each setting reaches the shader when first set.
    WiggleEffect();

    // Hand this to a sprite or a camera.
    std::shared_ptr<WiggleShader> shader;

    WiggleEffectType effectType() const { return effectType_; }
    double waveSpeed() const { return waveSpeed_; }
    double waveFrequency() const { return waveFrequency_; }
    double waveAmplitude() const { return waveAmplitude_; }

    // Adds elapsed to the shader's time; the time only grows.
    void update(double elapsed);

    WiggleEffectType set_effectType(WiggleEffectType value);
    double set_waveSpeed(double value);
    double set_waveFrequency(double value);
    double set_waveAmplitude(double value);

private:
    WiggleEffectType effectType_ = WiggleEffectType::DREAMY;
    double waveSpeed_ = 0;
    double waveFrequency_ = 0;
    double waveAmplitude_ = 0;
};
