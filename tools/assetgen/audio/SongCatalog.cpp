/*
 * Builds the fixed list of songs once, on first use, and hands out references into it.
 * buildCatalog makes its entries through song, which fills the common fields, and sets the rarer
 * ones by hand before adding the entry. songNamed searches that same list, so what it returns
 * stays valid until the program ends.
 */
#include "audio/SongCatalog.h"

#include <stdexcept>

namespace assetgen::audio {

namespace {

// Fields without a parameter here keep the SongInfo defaults: voices needed, no tempo change, more
// than a single chart. Neighbouring parameters share types, so swapping bpm with sections or
// player1 with player2 still compiles.
SongInfo song(std::string name, std::string folder, int bpm, int sections, std::string player1,
              std::string player2, int keyRoot, bool minor, int progression, Kit kit, double density) {
    SongInfo info;
    info.name = std::move(name);
    info.folder = std::move(folder);
    info.bpm = bpm;
    info.sections = sections;
    info.player1 = std::move(player1);
    info.player2 = std::move(player2);
    info.keyRoot = keyRoot;
    info.minor = minor;
    info.progression = progression;
    info.kit = kit;
    info.density = density;
    return info;
}

std::vector<SongInfo> buildCatalog() {
    // Names for the bare bool argument in the calls below; true means minor, as in SongInfo.
    constexpr bool kMajor = false;
    constexpr bool kMinor = true;
    std::vector<SongInfo> songs;
    SongInfo tutorial = song("Tutorial", "tutorial", 90, 14, "bf", "gf", 60, kMajor, 0, Kit::Band, 0.15);
    // push_back copies the entry, so extra fields must be set before it; a later change to the
    // local would not reach the list.
    tutorial.needsVoices = false;
    songs.push_back(tutorial);
    SongInfo razozor = song("Razozor", "razozor", 120, 36, "bf", "dad", 62, kMajor, 1, Kit::Band, 0.35);
    razozor.fullBeatSections = {32};  // beats 128-131, where the vocals are muted by script
    songs.push_back(razozor);
    songs.push_back(song("Fresh", "fresh", 140, 42, "bf", "dad", 65, kMajor, 2, Kit::Band, 0.45));
    songs.push_back(song("Dadbattle", "dadbattle", 170, 28, "bf", "dad", 64, kMinor, 0, Kit::Band, 0.55));
    songs.push_back(song("Spookeez", "spookeez", 145, 24, "bf", "spooky", 57, kMinor, 1, Kit::Spooky, 0.5));
    songs.push_back(song("South", "south", 160, 24, "bf", "spooky", 62, kMinor, 2, Kit::Spooky, 0.55));
    songs.push_back(song("Monster", "monster", 180, 80, "bf", "monster", 61, kMinor, 3, Kit::Spooky, 0.6));
    songs.push_back(song("Pico", "pico", 135, 24, "bf", "pico", 59, kMinor, 0, Kit::Band, 0.5));
    songs.push_back(song("Philly", "philly", 165, 32, "bf", "pico", 67, kMajor, 3, Kit::Band, 0.6));
    SongInfo blammed = song("Blammed", "blammed", 155, 32, "bf", "pico", 66, kMinor, 1, Kit::Band, 0.65);
    // Counted from zero, section 16 of 32 opens the second half: 16 sections of 4 beats, 64 beats
    // at 155 BPM, come before it.
    blammed.tempoChangeSection = 16;
    blammed.tempoChangeBpm = 170;
    songs.push_back(blammed);
    songs.push_back(
        song("Satin-Panties", "satin-panties", 115, 24, "bf-car", "mom-car", 57, kMajor, 2, Kit::Band, 0.5));
    songs.push_back(song("High", "high", 130, 28, "bf-car", "mom-car", 63, kMajor, 0, Kit::Band, 0.55));
    songs.push_back(song("Milf", "milf", 175, 52, "bf-car", "mom-car", 67, kMinor, 2, Kit::Band, 0.7));
    songs.push_back(
        song("Cocoa", "cocoa", 130, 47, "bf-christmas", "parents-christmas", 58, kMajor, 1, Kit::Band, 0.5));
    songs.push_back(song("Eggnog", "eggnog", 148, 28, "bf-christmas", "parents-christmas", 64, kMajor, 3,
                         Kit::Band, 0.6));
    songs.push_back(song("Winter-Horrorland", "winter-horrorland", 156, 32, "bf-christmas",
                         "monster-christmas", 58, kMinor, 3, Kit::Evil, 0.65));
    songs.push_back(song("Senpai", "senpai", 126, 24, "bf-pixel", "senpai", 68, kMajor, 2, Kit::Chip, 0.5));
    songs.push_back(
        song("Roses", "roses", 118, 24, "bf-pixel", "senpai-angry", 60, kMinor, 1, Kit::Chip, 0.55));
    songs.push_back(song("Thorns", "thorns", 185, 32, "bf-pixel", "spirit", 63, kMinor, 2, Kit::Evil, 0.7));
    songs.push_back(song("test", "test", 150, 60, "bf", "dad", 59, kMajor, 1, Kit::Band, 0.5));
    SongInfo offsetTest =
        song("offsetTest", "offsettest", 100, 8, "bf", "dad", 65, kMinor, 0, Kit::Band, 0.0);
    offsetTest.needsVoices = false;
    // Makes writeCharts write one chart in place of three.
    offsetTest.singleChart = true;
    offsetTest.clicksAndNotesOnly = true;
    songs.push_back(offsetTest);
    return songs;
}

}  // namespace

const std::vector<SongInfo>& songCatalog() {
    static const std::vector<SongInfo> catalog = buildCatalog();
    return catalog;
}

// Compares the name field exactly, capitals included, and not the folder: Fresh is found, while
// fresh throws.
const SongInfo& songNamed(const std::string& name) {
    for (const SongInfo& info : songCatalog()) {
        if (info.name == name) return info;
    }
    throw std::invalid_argument("no song named " + name);
}

}  // namespace assetgen::audio
