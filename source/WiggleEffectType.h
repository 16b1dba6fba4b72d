// The five wave forms of the wave effect, numbered as the shader reads them.
#pragma once

enum class WiggleEffectType {
    DREAMY = 0,
    WAVY = 1,
    HEAT_WAVE_HORIZONTAL = 2,
    HEAT_WAVE_VERTICAL = 3,
    FLAG = 4
};
