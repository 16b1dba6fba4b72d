// The step and beat numbers of the song position, as the screen bases count them from the tempo map.
#pragma once

class BeatClock {
public:
    // When the position counts as past a tempo change: from its very time on, or only after it.
    enum class Reached { AtOrAfter, After };

    // The step of Conductor.songPosition: from the last tempo change reached, at the clock's current step
    // length. A position (or length) that gives no number keeps `previousStep`.
    static int stepAt(Reached reached, int previousStep);
    // Rounded down, so the countdown's negative steps give negative beats.
    static int beatOf(int step);
};
