#include "audio/Composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "common/Rng.h"

namespace assetgen::audio {

namespace {

// ---- harmony --------------------------------------------------------------------------------------------

struct Degree {
    int interval;
    bool minor;
};

constexpr std::array<std::array<Degree, 4>, 4> kMajorLoops{{
    {{{0, false}, {7, false}, {9, true}, {5, false}}},  // I V vi IV
    {{{0, false}, {9, true}, {5, false}, {7, false}}},  // I vi IV V
    {{{9, true}, {5, false}, {0, false}, {7, false}}},  // vi IV I V
    {{{0, false}, {5, false}, {2, true}, {7, false}}},  // I IV ii V
}};

constexpr std::array<std::array<Degree, 4>, 4> kMinorLoops{{
    {{{0, true}, {8, false}, {3, false}, {10, false}}},  // i VI III VII
    {{{0, true}, {5, true}, {8, false}, {7, false}}},    // i iv VI V
    {{{0, true}, {10, false}, {8, false}, {7, true}}},   // i VII VI v
    {{{0, true}, {3, false}, {5, true}, {7, true}}},     // i III iv v
}};

std::array<Chord, 4> chordLoopFor(const SongInfo& song) {
    const auto& loops = song.minor ? kMinorLoops : kMajorLoops;
    const auto& loop = loops[static_cast<std::size_t>(song.progression) % loops.size()];
    std::array<Chord, 4> chords;
    for (std::size_t i = 0; i < 4; ++i) {
        int root = song.keyRoot + loop[i].interval;
        if (root > song.keyRoot + 6) root -= 12;  // stay near the key's root so the lanes keep a register
        chords[i] = Chord{root, loop[i].minor};
    }
    return chords;
}

// ---- sections -------------------------------------------------------------------------------------------

// Who sings a section, and which opponent section a player section answers.
struct SectionPlan {
    bool sung = false;
    Side singer = Side::Opponent;
    int answers = -1;
};

// Count-in and outro are silent. Between them the singers trade exchanges of four sections (two opponent
// sections, two answers); what does not fill a four becomes exchanges of two or three at the start, so
// neither singer ever has more than two sections in a row.
std::vector<int> exchangeSizes(int sungSections) {
    std::vector<int> sizes;
    int rest = sungSections;
    const int leftover = rest % 4;
    if (leftover == 1 && rest >= 5) sizes = {2, 3};
    if (leftover == 2) sizes = {2};
    if (leftover == 3) sizes = {3};
    if (leftover == 1 && rest < 5) sizes = {1};
    for (int size : sizes) rest -= size;
    for (; rest >= 4; rest -= 4) sizes.push_back(4);
    return sizes;
}

std::vector<SectionPlan> planSections(int sectionCount) {
    std::vector<SectionPlan> plans(static_cast<std::size_t>(sectionCount));
    auto plan = [&](int section, Side singer, int answers) {
        plans[static_cast<std::size_t>(section)] = SectionPlan{true, singer, answers};
    };
    int section = 1;
    for (int size : exchangeSizes(std::max(0, sectionCount - 2))) {
        const int opponents = size == 4 ? 2 : std::max(1, size - 1);
        for (int i = 0; i < opponents; ++i) plan(section + i, Side::Opponent, -1);
        for (int i = opponents; i < size; ++i) {
            // Answers echo the opponent sections in order; a lone answer echoes the last one.
            const int echoed = size == 4 ? section + i - 2 : section + opponents - 1;
            plan(section + i, Side::Player, echoed);
        }
        section += size;
    }
    return plans;
}

int tempoOfSection(const SongInfo& song, int section) {
    const bool changed = song.tempoChangeSection >= 0 && section >= song.tempoChangeSection;
    return changed ? song.tempoChangeBpm : song.bpm;
}

// The mother of a two-singer opponent takes every other pair of opponent sections.
bool mothersTurn(const SongInfo& song, const std::vector<SectionPlan>& plans, int section) {
    if (song.player2 != "parents-christmas") return false;
    int opponentSectionsBefore = 0;
    for (int s = 0; s < section; ++s) {
        const SectionPlan& plan = plans[static_cast<std::size_t>(s)];
        if (plan.sung && plan.singer == Side::Opponent) ++opponentSectionsBefore;
    }
    return (opponentSectionsBefore / 2) % 2 == 1;
}

std::vector<ScoreSection> sectionRecords(const SongInfo& song, const std::vector<SectionPlan>& plans) {
    std::vector<ScoreSection> sections;
    for (int s = 0; s < song.sections; ++s) {
        const SectionPlan& plan = plans[static_cast<std::size_t>(s)];
        ScoreSection record;
        record.mustHit = plan.sung && plan.singer == Side::Player;
        record.bpm = tempoOfSection(song, s);
        record.changeBpm = s == song.tempoChangeSection;
        record.altAnim = plan.sung && plan.singer == Side::Opponent && mothersTurn(song, plans, s);
        sections.push_back(record);
    }
    return sections;
}

// ---- rhythm ---------------------------------------------------------------------------------------------

struct PhraseNote {
    int step;  // inside the section
    int direction;
    int hold;
};
using Phrase = std::vector<PhraseNote>;

// One beat's rhythm: the sixteenths that start notes; `held` makes the first note a hold.
struct BeatCell {
    std::vector<int> offsets;
    bool held;
    bool onBeat;
    double sparseWeight;
    double busyWeight;
};

const std::vector<BeatCell>& beatCells() {
    static const std::vector<BeatCell> cells{
        {{}, false, false, 0.9, 0.1},           // rest
        {{0}, false, true, 3.0, 0.4},           // quarter
        {{0}, true, true, 1.2, 0.6},            // held quarter
        {{0, 2}, false, true, 1.8, 1.2},        // eighths
        {{2}, false, false, 0.5, 0.3},          // off-beat eighth
        {{0, 1, 2}, false, true, 0.05, 1.4},    // sixteenth pickup
        {{0, 2, 3}, false, true, 0.05, 1.4},    // gallop
        {{0, 1, 2, 3}, false, true, 0.0, 0.9},  // run of sixteenths
        {{0, 3}, false, true, 0.1, 0.9},        // syncopation
    };
    return cells;
}

// The song's own taste for each cell, then weights by how busy the phrase is meant to be.
class RhythmChooser {
public:
    RhythmChooser(Rng& rng, double density) : rng_(rng) {
        for (const BeatCell& cell : beatCells()) {
            const double taste = rng.range(0.4, 1.6);
            weights_.push_back(taste * (cell.sparseWeight * (1.0 - density) + cell.busyWeight * density));
        }
    }

    const BeatCell& pick(bool onBeatOnly) {
        const auto& cells = beatCells();
        double total = 0.0;
        for (std::size_t i = 0; i < cells.size(); ++i)
            total += allowed(cells[i], onBeatOnly) ? weights_[i] : 0.0;
        double roll = rng_.range(0.0, total);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!allowed(cells[i], onBeatOnly)) continue;
            if (roll < weights_[i]) return cells[i];
            roll -= weights_[i];
        }
        return cells[1];
    }

private:
    static bool allowed(const BeatCell& cell, bool onBeatOnly) { return !onBeatOnly || cell.onBeat; }

    Rng& rng_;
    std::vector<double> weights_;
};

// Onsets of one section: step and hold, before lanes are chosen.
struct Onset {
    int step;
    int hold;
};

std::vector<Onset> sectionRhythm(RhythmChooser& chooser, Rng& rng, bool everyBeat) {
    std::vector<Onset> onsets;
    int beat = 0;
    while (beat < 4) {
        const BeatCell& cell = chooser.pick(everyBeat);
        const int start = beat * kStepsPerBeat;
        if (cell.held) {
            // Holds stay inside the section, and the next beat starts where the hold lets go.
            const int longest = std::min(8, kStepsPerSection - 1 - start);
            const int hold = rng.intRange(2, std::max(2, longest));
            onsets.push_back({start, hold});
            beat += everyBeat ? 1 : std::max(1, (hold + 3) / kStepsPerBeat);
            continue;
        }
        for (int offset : cell.offsets) onsets.push_back({start + offset, 0});
        ++beat;
    }
    return onsets;
}

// ---- melody ---------------------------------------------------------------------------------------------

// Moves between lanes in small steps, never onto a lane whose last note is not a step behind.
class LaneWalk {
public:
    explicit LaneWalk(Rng& rng) : rng_(rng), lane_(rng.intRange(0, 3)) {}

    int next(int step, const std::array<int, 4>& busyUntil) {
        static constexpr int kMoves[] = {-1, 1, -1, 1, 0, -2, 2, -1, 1, 3, -3};
        for (int attempt = 0; attempt < 12; ++attempt) {
            const int move = kMoves[rng_.intRange(0, static_cast<int>(std::size(kMoves)) - 1)];
            int candidate = lane_ + move;
            if (candidate < 0 || candidate > 3) candidate = lane_ - move;
            if (candidate >= 0 && candidate <= 3 && busyUntil[static_cast<std::size_t>(candidate)] < step) {
                return lane_ = candidate;
            }
        }
        for (int candidate = 0; candidate < 4; ++candidate) {
            if (busyUntil[static_cast<std::size_t>(candidate)] < step) return lane_ = candidate;
        }
        return -1;
    }

private:
    Rng& rng_;
    int lane_;
};

Phrase phraseFromRhythm(const std::vector<Onset>& onsets, Rng& rng) {
    LaneWalk walk(rng);
    std::array<int, 4> busyUntil{-1, -1, -1, -1};
    Phrase phrase;
    for (const Onset& onset : onsets) {
        const int direction = walk.next(onset.step, busyUntil);
        if (direction < 0) continue;
        busyUntil[static_cast<std::size_t>(direction)] = onset.step + onset.hold;
        phrase.push_back({onset.step, direction, onset.hold});
    }
    return phrase;
}

// Re-sings a phrase's rhythm on new lanes.
Phrase relaned(const Phrase& phrase, Rng& rng) {
    std::vector<Onset> onsets;
    for (const PhraseNote& note : phrase) onsets.push_back({note.step, note.hold});
    return phraseFromRhythm(onsets, rng);
}

Difficulty levelOfStep(int step) {
    if (step % kStepsPerBeat == 0) return Difficulty::Easy;
    if (step % 2 == 0) return Difficulty::Normal;
    return Difficulty::Hard;
}

// ---- the whole song -------------------------------------------------------------------------------------

class SongWriter {
public:
    explicit SongWriter(const SongInfo& song)
        : song_(song),
          rng_("songs:" + song.folder),
          plans_(planSections(song.sections)),
          calmRhythm_(rng_, song.density),
          busyRhythm_(rng_, std::min(1.0, song.density + 0.25)) {}

    Score write() {
        Score score;
        score.song = song_;
        score.chordLoop = chordLoopFor(song_);
        score.sections = sectionRecords(song_, plans_);
        writeOpponentSections();
        writePlayerAnswers();
        addDuets();
        score.notes = std::move(notes_);
        std::sort(score.notes.begin(), score.notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
            return std::tuple(a.step, a.side, a.direction) < std::tuple(b.step, b.side, b.direction);
        });
        return score;
    }

private:
    bool mustFillEveryBeat(int section) const {
        auto forced = [this](int s) {
            const auto& list = song_.fullBeatSections;
            return std::find(list.begin(), list.end(), s) != list.end();
        };
        if (forced(section)) return true;
        for (int s = 0; s < song_.sections; ++s) {
            if (plans_[static_cast<std::size_t>(s)].answers == section && forced(s)) return true;
        }
        return false;
    }

    // The motifs come back in a verse-like order; the second half of the song uses the busier ones.
    const Phrase& motifFor(int opponentIndex, int opponentCount) {
        const bool late = opponentIndex * 2 >= opponentCount;
        std::vector<Phrase>& bank = late ? busyMotifs_ : calmMotifs_;
        RhythmChooser& chooser = late ? busyRhythm_ : calmRhythm_;
        static constexpr int kForm[] = {0, 1, 0, 2, 0, 1, 3, 2};
        const std::size_t slot = static_cast<std::size_t>(kForm[opponentIndex % 8]);
        while (bank.size() <= slot)
            bank.push_back(phraseFromRhythm(sectionRhythm(chooser, rng_, false), rng_));
        return bank[slot];
    }

    void writeOpponentSections() {
        int opponentCount = 0;
        for (const SectionPlan& plan : plans_) opponentCount += plan.sung && plan.singer == Side::Opponent;
        int index = 0;
        for (int s = 0; s < song_.sections; ++s) {
            const SectionPlan& plan = plans_[static_cast<std::size_t>(s)];
            if (!plan.sung || plan.singer != Side::Opponent) continue;
            Phrase phrase;
            if (mustFillEveryBeat(s)) {
                phrase = phraseFromRhythm(sectionRhythm(busyRhythm_, rng_, true), rng_);
            } else {
                phrase = motifFor(index, opponentCount);
                if (rng_.chance(0.4)) phrase = relaned(phrase, rng_);
            }
            ++index;
            phrases_[s] = phrase;
            emit(s, phrase, Side::Opponent);
        }
    }

    // The player echoes the phrase just sung at them; on hard some notes become two-lane chords.
    void writePlayerAnswers() {
        for (int s = 0; s < song_.sections; ++s) {
            const SectionPlan& plan = plans_[static_cast<std::size_t>(s)];
            if (!plan.sung || plan.singer != Side::Player) continue;
            const Phrase& phrase = phrases_[plan.answers];
            emit(s, phrase, Side::Player);
            addChords(s, phrase);
        }
    }

    void addChords(int section, const Phrase& phrase) {
        const double chance = 0.08 + 0.18 * song_.density;
        for (const PhraseNote& note : phrase) {
            if (note.step % 2 != 0 || !rng_.chance(chance)) continue;
            const int step = section * kStepsPerSection + note.step;
            const int partner = freeDirection(step, Side::Player, note.direction);
            if (partner < 0 || notesInBeat(step) >= 4) continue;
            notes_.push_back({step, partner, Side::Player, 0, Difficulty::Hard});
        }
    }

    // Now and then the opponent joins the last note of an answer.
    void addDuets() {
        int answersSeen = 0;
        for (int s = 0; s < song_.sections; ++s) {
            const SectionPlan& plan = plans_[static_cast<std::size_t>(s)];
            if (!plan.sung || plan.singer != Side::Player) continue;
            if (answersSeen++ % 4 != 1) continue;
            const ScoreNote* last = lastNoteOf(s, Side::Player);
            if (last == nullptr || notesInBeat(last->step) >= 4) continue;
            if (!laneClear(last->step, Side::Opponent, last->direction, last->holdSteps)) continue;
            const ScoreNote duet{last->step, last->direction, Side::Opponent, last->holdSteps,
                                 Difficulty::Hard};
            notes_.push_back(duet);
        }
    }

    void emit(int section, const Phrase& phrase, Side side) {
        for (const PhraseNote& note : phrase) {
            const int step = section * kStepsPerSection + note.step;
            notes_.push_back({step, note.direction, side, note.hold, levelOfStep(note.step)});
        }
    }

    const ScoreNote* lastNoteOf(int section, Side side) const {
        const ScoreNote* last = nullptr;
        for (const ScoreNote& note : notes_) {
            if (note.side == side && note.step / kStepsPerSection == section &&
                (!last || note.step > last->step)) {
                last = &note;
            }
        }
        return last;
    }

    int notesInBeat(int step) const {
        const int beat = step / kStepsPerBeat;
        return static_cast<int>(std::count_if(notes_.begin(), notes_.end(), [beat](const ScoreNote& note) {
            return note.step / kStepsPerBeat == beat;
        }));
    }

    // No note of `side` in `direction` sounds within a step of [step, step + hold].
    bool laneClear(int step, Side side, int direction, int hold) const {
        return std::none_of(notes_.begin(), notes_.end(), [&](const ScoreNote& note) {
            return note.side == side && note.direction == direction && note.step <= step + hold + 1 &&
                   note.step + note.holdSteps >= step - 1;
        });
    }

    // A direction other than `except` that is clear at `step`; -1 when there is none.
    int freeDirection(int step, Side side, int except) const {
        for (int i = 1; i <= 4; ++i) {
            const int direction = (except + i) % 4;
            if (direction != except && laneClear(step, side, direction, 0)) return direction;
        }
        return -1;
    }

    const SongInfo& song_;
    Rng rng_;
    std::vector<SectionPlan> plans_;
    RhythmChooser calmRhythm_;
    RhythmChooser busyRhythm_;
    std::vector<Phrase> calmMotifs_;
    std::vector<Phrase> busyMotifs_;
    std::map<int, Phrase> phrases_;
    std::vector<ScoreNote> notes_;
};

// The offset test: one player note a beat through the four lanes, nothing else.
Score offsetScore(const SongInfo& song) {
    Score score;
    score.song = song;
    score.chordLoop = chordLoopFor(song);
    for (int s = 0; s < song.sections; ++s) score.sections.push_back({true, false, song.bpm, false});
    int direction = 0;
    for (int step = kStepsPerSection; step < (song.sections - 1) * kStepsPerSection; step += kStepsPerBeat) {
        score.notes.push_back({step, direction, Side::Player, 0, Difficulty::Easy});
        direction = (direction + 1) % 4;
    }
    return score;
}

}  // namespace

Score composeScore(const SongInfo& song) {
    if (song.singleChart) return offsetScore(song);
    return SongWriter(song).write();
}

}  // namespace assetgen::audio
