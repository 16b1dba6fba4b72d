/*
 * Counts steps from the last tempo change the position has passed, and beats as groups of four
 * steps.
 */
#include "BeatClock.h"

#include <cmath>
#include <limits>

#include "Conductor.h"

int BeatClock::stepAt(Reached reached, int previousStep) {
    const double position = Conductor::songPosition;
    BPMChangeEntry last;
    for (const auto& change : Conductor::bpmChangeMap) {
        const bool passed =
            reached == Reached::AtOrAfter ? position >= change.songTime : position > change.songTime;
        // The last match wins, so the map must be in time order.
        if (passed) last = change;
    }
    const double step = last.stepTime + std::floor((position - last.songTime) / Conductor::stepCrochet);
    if (!std::isfinite(step)) return previousStep;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Converting a double outside int's range is undefined, so the ends are clamped first.
    if (step <= lowest) return std::numeric_limits<int>::min();
    if (step >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(step);
}

int BeatClock::beatOf(int step) {
    // Step -1 gives beat -1, where integer division would give 0.
    return static_cast<int>(std::floor(step / 4.0));
}
