// A player for headless song play: presses each of the player's notes of a chart at its time (plus an
// offset), holds the holds for their length, and steps the game so each press lands on its moment.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "Conductor.h"
#include "dynamic/Dynamic.h"
#include "headless/HeadlessHost.h"

namespace playtest {

struct PlayerNote {
    double time;
    int lane;
    double length;
};

// The player's notes of a chart, as song play assigns the sides.
inline std::vector<PlayerNote> playerNotesOf(const haxe::Dynamic& chart) {
    std::vector<PlayerNote> notes;
    const haxe::Dynamic sections = chart["notes"];
    for (int s = 0; s < sections.length(); ++s) {
        const haxe::Dynamic entries = sections[s]["sectionNotes"];
        for (int n = 0; n < entries.length(); ++n) {
            const double lane = entries[n][1].toFloat();
            if (sections[s]["mustHitSection"].toBool() != (lane > 3))
                notes.push_back(
                    {entries[n][0].toFloat(), static_cast<int>(lane) % 4, entries[n][2].toFloat()});
        }
    }
    std::sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return notes;
}

class ScriptedPlayer {
public:
    static constexpr std::array<int, 4> kKeys = {SDLK_a, SDLK_s, SDLK_w, SDLK_d};

    // offsetOf(i) is how late (ms) the player presses note i.
    ScriptedPlayer(headless::HeadlessHost& host, const std::vector<PlayerNote>& notes,
                   std::function<double(std::size_t)> offsetOf = nullptr)
        : host_(host) {
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double press = notes[i].time + (offsetOf ? offsetOf(i) : 0);
            events_.push_back({press, notes[i].lane, true});
            // A tap is let go at once; a hold once its length has passed.
            events_.push_back({std::max(press + 1, notes[i].time + notes[i].length), notes[i].lane, false});
        }
        std::stable_sort(events_.begin(), events_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // Runs frames until `done` answers true or the script and `afterLast` ms more have passed; between
    // presses a frame is at most `longestFrameMs` (the engine runs its fixed steps inside it).
    void play(const std::function<bool()>& done, double afterLast = 0, double longestFrameMs = 1000.0 / 120) {
        const double frame = longestFrameMs;
        const double end = (events_.empty() ? 0 : events_.back().time) + afterLast;
        while (!done() && (next_ < events_.size() || Conductor::songPosition < end)) {
            const double position = Conductor::songPosition;
            double step = frame;
            if (next_ < events_.size()) step = std::clamp(events_[next_].time - position, 1.0, frame);
            while (next_ < events_.size() && events_[next_].time <= position + step + 1e-9) {
                const Event& event = events_[next_++];
                if (event.down)
                    host_.keyDown(kKeys[static_cast<std::size_t>(event.lane)]);
                else
                    host_.keyUp(kKeys[static_cast<std::size_t>(event.lane)]);
            }
            host_.step(step / 1000);
            if (++frames_ > 2000000) return;
        }
    }

private:
    struct Event {
        double time;
        int lane;
        bool down;
    };
    headless::HeadlessHost& host_;
    std::vector<Event> events_;
    std::size_t next_ = 0;
    long frames_ = 0;
};

}  // namespace playtest
