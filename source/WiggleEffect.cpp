/*
 * Keeps each wave setting in the object and writes it to the shader's uniform in the same setter,
 * so the getters answer without reading the shader.
 */
#include "WiggleEffect.h"

WiggleEffect::WiggleEffect() : shader(std::make_shared<WiggleShader>()) {
    shader->parameter("uTime").value = {0};
}

void WiggleEffect::update(double elapsed) {
    auto& time = shader->parameter("uTime").value;
    if (time.empty()) time.push_back(0);
    time[0] += elapsed;
}

WiggleEffectType WiggleEffect::set_effectType(WiggleEffectType value) {
    effectType_ = value;
    // FLAG is written as 4, the number that the shader's last branch tests for.
    shader->parameter("effectType").value = {static_cast<double>(static_cast<int>(value))};
    return value;
}

double WiggleEffect::set_waveSpeed(double value) {
    waveSpeed_ = value;
    shader->parameter("uSpeed").value = {value};
    return value;
}

double WiggleEffect::set_waveFrequency(double value) {
    waveFrequency_ = value;
    shader->parameter("uFrequency").value = {value};
    return value;
}

double WiggleEffect::set_waveAmplitude(double value) {
    waveAmplitude_ = value;
    shader->parameter("uWaveAmplitude").value = {value};
    return value;
}
