/*
 * Keeps the shared tempo figures and turns a chart's sections into a list of tempo changes.
 * Resetting and changing the tempo both derive the beat length from the tempo and the step length
 * from the beat, so the three agree afterwards. Building the map runs on a local tempo and writes
 * only the map; it reads the current tempo just as a fallback when the chart gives none.
 */
#include "Conductor.h"

#include <limits>

#include "haxe/Log.h"

int Conductor::bpm = 100;
double Conductor::crochet = 600;
double Conductor::stepCrochet = 150;
double Conductor::songPosition = 0;
double Conductor::lastSongPos = 0;
double Conductor::offset = 0;
int Conductor::safeFrames = 10;
double Conductor::safeZoneOffset = 10 / 60.0 * 1000;
std::vector<BPMChangeEntry> Conductor::bpmChangeMap;

namespace {

// A step is a quarter of a beat: tempo 100 gives 60.0 / 100 * 1000 / 4 = 150 ms. Callers pass a
// tempo above 0, since it is the divisor.
double stepLengthAt(int tempo) {
    return 60.0 / tempo * 1000 / 4;
}

// A chart's step count can run past what a step number holds; it stops at the largest one.
int clampedStep(long long steps) {
    if (steps > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (steps < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(steps);
}

}  // namespace

void Conductor::initStatics() {
    bpm = 100;
    crochet = 60.0 / bpm * 1000;
    stepCrochet = crochet / 4;
    songPosition = 0;
    lastSongPos = 0;
    offset = 0;
    safeFrames = 10;
    safeZoneOffset = safeFrames / 60.0 * 1000;
    bpmChangeMap.clear();
}

void Conductor::changeBPM(int newBpm) {
    if (newBpm <= 0) {
        TRACE("tempo " + std::to_string(newBpm) + " ignored, staying at " + std::to_string(bpm));
        return;
    }
    bpm = newBpm;
    crochet = 60.0 / bpm * 1000;
    stepCrochet = crochet / 4;
}

void Conductor::mapBPMChanges(const haxe::Dynamic& song) {
    // The loop below only appends, so the previous chart's entries have to go first.
    bpmChangeMap = {};
    int tempo = song["bpm"].toInt();
    if (tempo <= 0) {
        TRACE("chart tempo " + haxe::Log::sanitize(song["bpm"].toString()) + " is no tempo, timing at " +
              std::to_string(bpm));
        tempo = bpm;
    }
    long long totalSteps = 0;
    double totalPos = 0;
    const haxe::Dynamic sections = song["notes"];
    const int count = sections.length();
    for (int i = 0; i < count; ++i) {
        const haxe::Dynamic section = sections[i];
        if (section["changeBPM"].toInt() != 0) {
            const haxe::Dynamic sectionBpm = section["bpm"];
            const int newTempo = sectionBpm.toInt();
            if (sectionBpm.isNull() || newTempo <= 0) {
                TRACE("section " + std::to_string(i) + " changes to no tempo (" +
                      haxe::Log::sanitize(sectionBpm.toString()) + "), kept at " + std::to_string(tempo));
            } else if (sectionBpm.toFloat() != tempo) {
                tempo = newTempo;
                // Stored before this section's own steps are counted, so the entry marks where the
                // section begins: after four 16-step sections at tempo 100 it holds step 64 and
                // 9600 ms.
                bpmChangeMap.push_back({clampedStep(totalSteps), totalPos, tempo});
            }
        }
        const int deltaSteps = section["lengthInSteps"].toInt();
        totalSteps += deltaSteps;
        // Comes after the tempo check because a section that changes the tempo already runs at the
        // new one.
        totalPos += stepLengthAt(tempo) * deltaSteps;
    }
    TRACE("new BPM map BUDDY " + mapText());
}

std::string Conductor::mapText() {
    std::string text = "[";
    for (std::size_t i = 0; i < bpmChangeMap.size(); ++i) {
        const auto& entry = bpmChangeMap[i];
        if (i > 0) text += ",";
        text += "{stepTime: " + std::to_string(entry.stepTime) +
                ", songTime: " + haxe::Dynamic(entry.songTime).toString() +
                ", bpm: " + std::to_string(entry.bpm) + "}";
    }
    return text + "]";
}
