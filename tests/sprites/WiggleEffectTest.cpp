/*
 * Checks how the wiggle effect passes its settings to its shader, by reading the uniform values
 * without drawing anything. A uniform's value is a list that stays empty until something is
 * written, which separates an unset uniform from one set to zero. The setters write one uniform
 * each, while update() adds to the time already stored there.
 */
#include <gtest/gtest.h>

#include "WiggleEffect.h"

namespace {

// Returns a copy of the list, so a test that changes a uniform does so through effect.shader.
std::vector<double> valueOf(WiggleEffect& effect, const char* uniform) {
    return effect.shader->parameter(uniform).value;
}

TEST(WiggleEffectTest, OnlyTheTimeHasAValueUntilASettingIsWritten) {
    WiggleEffect effect;
    EXPECT_EQ(valueOf(effect, "uTime"), std::vector<double>{0});
    for (const char* unset : {"effectType", "uSpeed", "uFrequency", "uWaveAmplitude"})
        EXPECT_TRUE(valueOf(effect, unset).empty()) << unset;
    EXPECT_EQ(effect.effectType(), WiggleEffectType::DREAMY);
    EXPECT_EQ(effect.waveAmplitude(), 0);
    // The uniform is an integer in the shader, although its value is read here as a list of
    // doubles.
    EXPECT_TRUE(effect.shader->findParameter("effectType")->isInteger());
}

TEST(WiggleEffectTest, SettersWriteTheirUniformsAndReturnTheirValue) {
    WiggleEffect effect;
    const WiggleEffectType forms[] = {WiggleEffectType::DREAMY, WiggleEffectType::WAVY,
                                      WiggleEffectType::HEAT_WAVE_HORIZONTAL,
                                      WiggleEffectType::HEAT_WAVE_VERTICAL, WiggleEffectType::FLAG};
    // The shader gets the form as its position in this list, from 0 for DREAMY to 4 for FLAG.
    for (int number = 0; number < 5; ++number) {
        EXPECT_EQ(effect.set_effectType(forms[number]), forms[number]);
        EXPECT_EQ(valueOf(effect, "effectType"), std::vector<double>{static_cast<double>(number)});
        EXPECT_EQ(effect.effectType(), forms[number]);
    }
    EXPECT_EQ(effect.set_waveSpeed(2), 2);
    EXPECT_EQ(effect.set_waveFrequency(5), 5);
    EXPECT_EQ(effect.set_waveAmplitude(0.1), 0.1);
    EXPECT_EQ(valueOf(effect, "uSpeed"), std::vector<double>{2});
    EXPECT_EQ(valueOf(effect, "uFrequency"), std::vector<double>{5});
    EXPECT_EQ(valueOf(effect, "uWaveAmplitude"), std::vector<double>{0.1});
    EXPECT_EQ(effect.waveFrequency(), 5);
}

TEST(WiggleEffectTest, TimeGrowsByEveryBeatAndNeverWraps) {
    WiggleEffect effect;
    for (int beat = 0; beat < 10; ++beat) effect.update(600);
    EXPECT_EQ(valueOf(effect, "uTime"), std::vector<double>{6000});
    // With the list emptied, the next update counts from zero: 1.5, not 6001.5.
    effect.shader->parameter("uTime").value.clear();
    effect.update(1.5);
    EXPECT_EQ(valueOf(effect, "uTime"), std::vector<double>{1.5});
}

TEST(WiggleEffectTest, TheShaderDeclaresItsFiveUniformsAndSamplesWithoutTheSpritesTint) {
    WiggleShader shader;
    std::vector<std::string> names;
    for (const auto& parameter : shader.parameters()) names.push_back(parameter->name());
    // The comparison covers the order of declaration as well as the names.
    EXPECT_EQ(names,
              (std::vector<std::string>{"uTime", "effectType", "uSpeed", "uFrequency", "uWaveAmplitude"}));
    const std::string fragment = shader.fragmentSource();
    EXPECT_NE(fragment.find("fragColor = texture(bitmap"), std::string::npos);
}

}  // namespace
