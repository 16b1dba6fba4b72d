/*
 * Picks a synth timbre from a character's name by starting from a base wave and layering changes
 * on it. Each helper takes the timbre by value and returns the altered copy, so calls nest and the
 * outermost one has the last word on a field. The order therefore matters: vibrato applied outside
 * chip would bring back the depth that chip clears.
 */
#include "audio/CharacterVoices.h"

namespace assetgen::audio {

namespace {

VoiceTimbre square(double pulseWidth, double brightnessHz, double formantHz) {
    VoiceTimbre timbre;
    timbre.wave = Wave::Square;
    timbre.pulseWidth = pulseWidth;
    timbre.brightnessHz = brightnessHz;
    timbre.formantHz = formantHz;
    return timbre;
}

VoiceTimbre withVibrato(VoiceTimbre timbre, double hz, double cents) {
    timbre.vibratoHz = hz;
    timbre.vibratoCents = cents;
    return timbre;
}

// Zero depth mutes the vibrato whatever its rate, and with zero formantMix renderTone outputs just
// the low-passed wave, so formantHz has no effect on these voices.
VoiceTimbre chip(VoiceTimbre timbre) {
    timbre.vibratoCents = 0.0;
    timbre.formantMix = 0.0;
    return timbre;
}

VoiceTimbre rough(VoiceTimbre timbre, double detuneCents, double growl) {
    timbre.detuneCents = detuneCents;
    timbre.growl = growl;
    return timbre;
}

VoiceTimbre playerVoice(bool pixel) {
    VoiceTimbre timbre;  // triangle
    timbre.brightnessHz = 3600.0;
    timbre.formantHz = 1000.0;
    timbre.formantMix = 0.3;
    if (pixel) {
        timbre.brightnessHz = 6500.0;
        // Has to come after formantMix is set to 0.3 above, because it resets it to 0.
        timbre = chip(timbre);
    }
    return timbre;
}

}  // namespace

VoiceTimbre voiceOf(const std::string& character, bool alternate) {
    // rfind from position 0 is a prefix test, so any name starting with "bf" ends here.
    if (character.rfind("bf", 0) == 0) return playerVoice(character == "bf-pixel");
    if (character == "gf") return withVibrato(square(0.35, 2400.0, 950.0), 5.0, 14.0);
    if (character == "spooky") return withVibrato(square(0.25, 3000.0, 1150.0), 7.5, 32.0);
    if (character == "monster" || character == "monster-christmas") {
        return rough(withVibrato(square(0.5, 1500.0, 520.0), 3.5, 20.0), 24.0, 0.5);
    }
    if (character == "pico") return withVibrato(square(0.3, 4200.0, 1300.0), 6.0, 10.0);
    if (character == "mom-car") return withVibrato(square(0.4, 3500.0, 1000.0), 5.2, 22.0);
    if (character == "parents-christmas") {
        return alternate ? withVibrato(square(0.3, 3800.0, 1100.0), 6.0, 24.0)
                         : withVibrato(square(0.5, 1800.0, 650.0), 4.5, 12.0);
    }
    if (character == "senpai") return chip(square(0.125, 7000.0, 1200.0));
    // With zero detune renderTone skips its second oscillator, leaving the growl alone.
    if (character == "senpai-angry") return rough(chip(square(0.25, 5000.0, 1200.0)), 0.0, 0.3);
    if (character == "spirit") return rough(withVibrato(square(0.5, 2500.0, 700.0), 3.0, 40.0), 35.0, 0.4);
    return withVibrato(square(0.5, 2000.0, 700.0), 4.5, 12.0);  // dad, and anyone not listed
}

}  // namespace assetgen::audio
