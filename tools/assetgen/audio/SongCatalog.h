// The songs the game ships: names, folders, tempos, singers, and the key and sound each one is written in.
#pragma once

#include <string>
#include <vector>

namespace assetgen::audio {

// The band a song is played by.
enum class Kit {
    Band,    // drum kit, saw bass, saw pads
    Spooky,  // dark minor band, organ-like stabs
    Chip,    // 8-bit square and triangle channels, crushed noise drums
    Evil,    // the 8-bit band detuned and low
};

struct SongInfo {
    std::string name;    // the chart's `song` field, as the menus show it
    std::string folder;  // lower-cased name: data/<folder>/ and songs/<folder>/
    int bpm = 100;
    int sections = 0;
    bool needsVoices = true;
    std::string player1;
    std::string player2;
    int tempoChangeSection = -1;  // the section whose `changeBPM` sets `tempoChangeBpm`
    int tempoChangeBpm = 0;
    int keyRoot = 60;  // MIDI note of the player's lowest lane on the key's first chord
    bool minor = false;
    int progression = 0;  // which chord loop of the key's list
    Kit kit = Kit::Band;
    double density = 0.5;               // 0 sparse .. 1 busy, for the hard chart
    std::vector<int> fullBeatSections;  // sections that must have a note on every beat
    bool singleChart = false;           // only the chart without suffix (the offset test)
    bool clicksAndNotesOnly = false;    // the instrumental is a click track with the sung notes
};

const std::vector<SongInfo>& songCatalog();
const SongInfo& songNamed(const std::string& name);

}  // namespace assetgen::audio
