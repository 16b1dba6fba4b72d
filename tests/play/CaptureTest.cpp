#include <cstdlib>
#include <string>

#include "PlayFixture.h"
#include "openfl/display/BitmapData.h"

namespace {

using playtest::makeChart;

struct CaptureCase {
    const char* song;
    const char* player;
    const char* opponent;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.song;
}

class CaptureTest : public playtest::PlayFixture, public testing::WithParamInterface<CaptureCase> {};

// The first frame of the countdown on each stage, written as a PNG when CORVANTA_CAPTURE_DIR is set.
TEST_P(CaptureTest, TheFirstCountdownFrameShowsTheStageAndItsSingers) {
    const CaptureCase& c = GetParam();
    const auto screen = play(
        makeChart(c.song, 100, 1, {{true, {{3000, 0}, {3200, 5}}}}, c.player, c.opponent), {.wantGL = true});
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL here";
    host->frames(1);
    const auto picture = host->capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 1280);
    // Something is drawn beyond the cleared background.
    int lit = 0;
    for (int y = 0; y < picture->height(); y += 16)
        for (int x = 0; x < picture->width(); x += 16) lit += (picture->getPixel32(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 100) << c.song;
    const char* folder = std::getenv("CORVANTA_CAPTURE_DIR");
    if (!folder) return;
    host->capturePng(std::string(folder) + "/countdown-" + PlayState::curStage + ".png");
    // And the first picture of the countdown, the receptors coming in.
    runUntil(-5 * Conductor::crochet + 2.2 * Conductor::crochet);
    host->capturePng(std::string(folder) + "/ready-" + PlayState::curStage + ".png");
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CaptureTest,
                         testing::Values(CaptureCase{"Tutorial", "bf", "gf"},
                                         CaptureCase{"Spookeez", "bf", "spooky"},
                                         CaptureCase{"Pico", "bf", "pico"},
                                         CaptureCase{"Milf", "bf-car", "mom-car"},
                                         CaptureCase{"Cocoa", "bf-christmas", "parents-christmas"},
                                         CaptureCase{"", "bf-christmas", "monster-christmas"},
                                         CaptureCase{"Senpai", "bf-pixel", "senpai"},
                                         CaptureCase{"Thorns", "bf-pixel", "spirit"}));

}  // namespace

namespace {

// The scripted sequence on the song's clock, one picture on every beat of a range: "test" at 150 beats a
// minute in frames of 25 ms. The cameras are hidden between pictures, so only the pictures are drawn.
class ScriptedCaptureTest : public playtest::PlayFixture {
protected:
    void showCameras(const PlayState& screen, bool shown) {
        screen.camGame->visible = shown;
        screen.camHUD->visible = shown;
    }
};

TEST_F(ScriptedCaptureTest, EveryBeatFromThePlaneToTheFirstSwaps) {
    // The camera turns to each singer in turn; the opponent sings a note on each beat of its sections.
    std::vector<playtest::ChartSection> sections;
    for (int s = 0; s < 57; ++s) {
        playtest::ChartSection section{s % 2 == 0, {}};
        if (!section.mustHitSection)
            for (int k = 0; k < 4; ++k) section.notes.push_back({(s * 4 + k) * 400.0, double(k)});
        sections.push_back(section);
    }
    const auto screen = play(makeChart("Test", 150, 1, sections), {.wantGL = true});
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL here";
    const char* folder = std::getenv("CORVANTA_CAPTURE_DIR");
    std::uint32_t centreBefore = 0;
    for (int beat = 60; beat <= 100; ++beat) {
        showCameras(*screen, false);
        while (screen->curBeat < beat) host->step(0.025);
        showCameras(*screen, true);
        host->step(0.025);
        const auto picture = host->capture();
        ASSERT_TRUE(picture);
        // The singers fly up out of view at beat 63 and are back down by beat 97: the view changes.
        if (beat == 62) centreBefore = picture->getPixel32(640, 500);
        if (beat == 66) {
            EXPECT_NE(picture->getPixel32(640, 500), centreBefore);
        }
        if (folder) host->capturePng(std::string(folder) + "/script-beat-" + std::to_string(beat) + ".png");
    }
}

}  // namespace
