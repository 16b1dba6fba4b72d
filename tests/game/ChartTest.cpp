/*
 * Checks the chart loader: which file a song name and folder lead to, how the text is trimmed and
 * parsed, and which charts are refused with what message. Most tests write a chart into a
 * temporary library and load it by name through Song::loadFromJson; those that need no file hand
 * the text to Song::parseJSONshit. Refusals arrive as exceptions, which errorOf turns into text to
 * compare. The fixture resets the libraries and the current level between tests.
 */
#include <gtest/gtest.h>

#include "Conductor.h"
#include "GameFixture.h"
#include "Paths.h"
#include "Song.h"

namespace {

using ChartTest = GameFixture;

// The validScore of false is there to be overridden by the loader, while "custom" and "stage" are
// there to show that members the loader has no use for survive.
const char* const kChart =
    R"({"song":{"song":"Test","notes":[{"sectionNotes":[[0,1,0],[150.5,5,300]],"lengthInSteps":16,)"
    R"("mustHitSection":false,"custom":"kept"}],"bpm":150,"needsVoices":true,"speed":1.3,)"
    R"("player1":"bf","player2":"dad","validScore":false,"stage":"mine"}})";

// Gives the message of the exception that `load` raises, or an empty string when it returns
// normally. An exception with an empty message would look like success, and one not derived from
// std::exception passes through to the test runner.
std::string errorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST_F(ChartTest, AChartLoadsAsItsSongRecordMarkedValidWithEveryMemberKept) {
    // The loader lower-cases both arguments and puts the folder first, so "Test-hard" in "Test" is
    // looked for at data/test/test-hard.json.
    library("default", {{"data/test/test-hard.json", kChart}});
    const haxe::Dynamic song = Song::loadFromJson("Test-hard", "Test");
    ASSERT_TRUE(song.isRecord());
    EXPECT_EQ(song["song"].toString(), "Test");
    EXPECT_TRUE(song["validScore"].toBool()) << "valid whatever the file says";
    EXPECT_EQ(song["stage"].toString(), "mine") << "unknown members stay";
    const haxe::Dynamic section = song["notes"][0];
    EXPECT_EQ(section["custom"].toString(), "kept");
    EXPECT_FALSE(section["changeBPM"].toBool()) << "absent reads false";
    EXPECT_DOUBLE_EQ(section["sectionNotes"][1][0].toFloat(), 150.5);
    EXPECT_EQ(section["sectionNotes"][0][7].toInt(), 0) << "an element past the end reads 0";

    EXPECT_TRUE(Song::parseJSONshit(R"({"song":{"notes":[]},"extra":1})")["validScore"].toBool())
        << "a file without the member gains it";
}

TEST_F(ChartTest, WhiteSpaceAndAnythingAfterTheLastBraceAreIgnored) {
    // None of the endings may contain a closing brace, because the text is cut after the last one;
    // a brace in the tail would move the cut and leave broken JSON. The last ending needs its
    // explicit length of 8, since a string built from the bare literal would stop at the leading
    // zero byte and be empty.
    const std::string endings[] = {"\n\t  \r\n", "x", ";", "\nsecond line without braces\n",
                                   std::string("\0garbage", 8)};
    for (const auto& ending : endings) {
        library("default", {{"data/test/test.json", "\n  " + std::string(kChart) + ending}});
        EXPECT_EQ(Song::loadFromJson("test", "test")["bpm"].toInt(), 150) << ending;
    }
}

TEST_F(ChartTest, TheFolderAndNameAreLowerCasedAndNoFolderLeavesTwoSlashes) {
    // An absent folder counts as an empty one, and the slash after it stays: data/ + "" + / +
    // tutorial.json.
    library("default", {{"data//tutorial.json", R"({"song":{"song":"Tutorial","notes":[]}})"}});
    EXPECT_EQ(Song::loadFromJson("TUTORIAL")["song"].toString(), "Tutorial");

    // Charts follow the same search as other assets: the level's library wins over shared, and a
    // level without a library, week7 below, falls back to shared.
    library("week1", {{"data/bopeebo/bopeebo-easy.json", R"({"song":{"song":"Level","notes":[]}})"}});
    library("shared", {{"data/bopeebo/bopeebo-easy.json", R"({"song":{"song":"Shared","notes":[]}})"}});
    Paths::setCurrentLevel("week1");
    EXPECT_EQ(Song::loadFromJson("Bopeebo-easy", "Bopeebo")["song"].toString(), "Level");
    Paths::setCurrentLevel("week7");
    EXPECT_EQ(Song::loadFromJson("Bopeebo-easy", "Bopeebo")["song"].toString(), "Shared");
}

TEST_F(ChartTest, ABadChartRaisesAnErrorThatNamesItsFile) {
    struct Case {
        const char* what;
        const char* text;
        // Text the message must contain besides the path of the file.
        const char* says;
    };
    // Sections are counted from zero in the messages: in a chart whose first section is good and
    // whose second is empty, the second is reported as section 1. Where `says` is only the path,
    // the wording of the parse error is left open.
    const Case cases[] = {
        {"no closing brace at all", "{\"song\": [", "data/bad/bad.json"},
        {"not JSON", "{song: 1}", "data/bad/bad.json"},
        {"no song record", R"({"notes":[]})", "chart has no song record"},
        {"a song that is no record", R"({"song":"Bad"})", "chart has no song record"},
        {"sections that are no list", R"({"song":{"notes":{"0":{}}}})", "notes are not a list"},
        {"no sections", R"({"song":{"song":"Bad"}})", "notes are not a list"},
        {"a section without a note list", R"({"song":{"notes":[{"sectionNotes":[]},{}]}})",
         "section 1 of the chart has no list of notes"},
        {"a section that is no record", R"({"song":{"notes":[3]}})", "section 0"},
        // Tempos and speeds the chart editor cannot set, which no song could be played at.
        {"a tempo past any song", R"({"song":{"notes":[],"bpm":1e308}})", "the chart's tempo 1e+308"},
        {"no tempo at all", R"({"song":{"notes":[],"bpm":0}})", "tempo 0 is outside 1 to 5000"},
        {"a tempo that is no number", R"({"song":{"notes":[],"bpm":"fast"}})", "the chart's tempo fast"},
        {"a speed past any song", R"({"song":{"notes":[],"speed":1e308}})", "the chart's speed"},
        {"a speed below zero", R"({"song":{"notes":[],"speed":-1}})", "speed -1 is outside 0.1 to 10"},
        {"a section's tempo change past any song",
         R"({"song":{"notes":[{"sectionNotes":[]},{"sectionNotes":[],"changeBPM":true,"bpm":1e9}]}})",
         "the tempo of section 1"},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same file and registers the library again, so the loader meets
        // the new text under an unchanged id.
        library("default", {{"data/bad/bad.json", c.text}});
        const std::string error = errorOf([] { Song::loadFromJson("bad", "bad"); });
        EXPECT_NE(error.find("data/bad/bad.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
    // A chart found nowhere is reported under the default library's path, which is where the
    // lookup ends.
    const std::string missing = errorOf([] { Song::loadFromJson("nothing", "nothing"); });
    EXPECT_NE(missing.find("assets/data/nothing/nothing.json"), std::string::npos) << missing;
}

// Every tempo and speed the chart editor's steppers can set reads; a section keeps any tempo it does not
// switch to.
TEST_F(ChartTest, TheEditorsWholeRangeOfTemposAndSpeedsReads) {
    // The first two charts sit exactly on the limits, 1 and 5000 for the tempo and 0.1 and 10 for
    // the speed, so both ends count as allowed. The last one has no song tempo at all and still
    // reads: only a tempo that is present gets checked.
    for (const char* text : {
             R"({"song":{"notes":[],"bpm":1,"speed":0.1}})",
             R"({"song":{"notes":[],"bpm":5000,"speed":10}})",
             R"({"song":{"notes":[{"sectionNotes":[],"changeBPM":false,"bpm":0}],"bpm":150.5}})",
             R"({"song":{"notes":[{"sectionNotes":[],"changeBPM":true,"bpm":999}]}})",
         })
        EXPECT_EQ(errorOf([&] { Song::parseJSONshit(text); }), "") << text;
}

// The half beat is lost in toInt, before the value reaches the conductor, whose tempo is a whole
// number.
TEST_F(ChartTest, AFractionalTempoRunsAsItsWholePart) {
    const haxe::Dynamic song = Song::parseJSONshit(R"({"song":{"notes":[],"bpm":150.5}})");
    Conductor::changeBPM(song["bpm"].toInt());
    EXPECT_EQ(Conductor::bpm, 150);
}

}  // namespace
