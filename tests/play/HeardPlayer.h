// A player who presses to the music as heard: once it knows when the instrumental's start was heard, it
// presses each player note at that moment plus the note's time (plus an offset), landing a frame on
// each press. Frames run on the virtual clock or paced to the monotonic clock (a real sound server).
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "ScriptedPlayer.h"
#include "headless/HeadlessHost.h"

namespace playtest {

class HeardPlayer {
public:
    struct Options {
        // Seconds of frame `index` (before a press shortens it).
        std::function<double(long index)> frameLength = [](long) { return 1.0 / 120; };
        // How late (ms) the player presses note i against its heard onset.
        std::function<double(std::size_t)> offsetOf = nullptr;
        // Frames wait for the monotonic clock, and each step takes the time that really passed.
        bool realTime = false;
    };

    HeardPlayer(headless::HeadlessHost& host, std::vector<PlayerNote> notes, Options options)
        : host_(host), notes_(std::move(notes)), options_(std::move(options)) {
        if (options_.realTime) now_ = monotonic();
    }

    // The player's clock (seconds): the virtual time of the frames, or the monotonic clock.
    double now() const { return now_; }

    // Frames until `done`; `heardStart` tells (once it can) the player's time at which the
    // instrumental's first sample was heard; `watch` runs after every frame with the frame's time.
    void play(const std::function<std::optional<double>()>& heardStart, const std::function<bool()>& done,
              const std::function<void(double)>& watch) {
        long index = 0;
        while (!done()) {
            if (events_.empty() && !notes_.empty())
                if (const auto start = heardStart()) schedule(*start);
            double target = now_ + options_.frameLength(index++);
            if (next_ < events_.size()) target = std::max(std::min(target, events_[next_].time), now_ + 0.0005);
            for (; next_ < events_.size() && events_[next_].time <= target + 1e-9; ++next_) {
                const int key = ScriptedPlayer::kKeys[static_cast<std::size_t>(events_[next_].lane)];
                if (events_[next_].down)
                    host_.keyDown(key);
                else
                    host_.keyUp(key);
            }
            stepTo(target);
            watch(now_);
        }
    }

    // When note i's press was made (player's clock), once scheduled.
    double pressTime(std::size_t i) const { return presses_.at(i); }
    bool scheduled() const { return !events_.empty(); }

private:
    struct Event {
        double time;
        int lane;
        bool down;
    };

    static double monotonic() {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    void schedule(double heardStart) {
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            const double pressMs = notes_[i].time + (options_.offsetOf ? options_.offsetOf(i) : 0);
            presses_.push_back(heardStart + pressMs / 1000);
            events_.push_back({presses_.back(), notes_[i].lane, true});
            const double releaseMs = std::max(pressMs + 1, notes_[i].time + notes_[i].length);
            events_.push_back({heardStart + releaseMs / 1000, notes_[i].lane, false});
        }
        std::stable_sort(events_.begin(), events_.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        while (next_ < events_.size() && events_[next_].time < now_) ++next_;  // too late to press
    }

    void stepTo(double target) {
        if (!options_.realTime) {
            host_.step(target - now_);
            now_ = target;
            return;
        }
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(target))));
        const double reached = monotonic();
        host_.step(reached - now_);
        now_ = reached;
    }

    headless::HeadlessHost& host_;
    std::vector<PlayerNote> notes_;
    Options options_;
    double now_ = 0;
    std::vector<Event> events_;
    std::vector<double> presses_;
    std::size_t next_ = 0;
};

}  // namespace playtest
