// The song clock every screen shares: the position in ms, the tempo with its beat and step lengths, the
// hit window and the tempo changes of the current chart.
#pragma once

#include <string>
#include <vector>

#include "dynamic/Dynamic.h"

// One tempo change of a chart: from step `stepTime`, at `songTime` ms, the song runs at `bpm`.
struct BPMChangeEntry {
    int stepTime = 0;
    double songTime = 0;
    int bpm = 0;
};

class Conductor {
public:
    static int bpm;
    static double crochet;
    static double stepCrochet;
    static double songPosition;
    static double lastSongPos;
    static double offset;
    static int safeFrames;
    static double safeZoneOffset;
    static std::vector<BPMChangeEntry> bpmChangeMap;

    // The start values: 100 beats a minute, a 10-frame hit window, no song position, no tempo map.
    static void initStatics();

    // A tempo of 0 or below would stop the clock: the previous tempo is kept, with a log line.
    static void changeBPM(int newBpm);
    // Rebuilds the tempo map from a chart's sections; the tempo itself stays as it is.
    static void mapBPMChanges(const haxe::Dynamic& song);

    // The map as the log shows it.
    static std::string mapText();
};
