/*
 * Pins down how save slots behave in memory and on disk. Binding ties a FlxSave to a slot chosen
 * by name and path, writes change the slot's record, and flush puts that record into a JSON file.
 * Open slots are shared by the whole process, so a second object sees unflushed writes, and a test
 * calls forgetAllSlots to act as a new run that must read the file. The fixture points the save
 * root at a temporary folder and clears the shared slots before and after each test. Damaged
 * files, bad names, failed writes and leftover temporaries each have their own test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dynamic/Json.h"
#include "flixel/FlxState.h"
#include "flixel/util/FlxSave.h"
#include "headless/HeadlessHost.h"
#include "support/TempFolder.h"

using flixel::util::FlxSave;
using haxe::Dynamic;

namespace {

// Binary mode keeps the bytes as they are, which the damaged files need. A file that cannot be
// opened reads as an empty string, so existence has to be checked separately.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists folders and links as well as files. The names are sorted because a directory is walked in
// no fixed order, and the comparisons below need one.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FlxSaveTest : public ::testing::Test {
protected:
    testsupport::TempFolder root;
    std::filesystem::path slotFolder;

    // The root variable and the names decide where a slot's file lies, so both are set before any
    // bind. Slots left in memory by an earlier test are dropped, or a bind could return their
    // records.
    void SetUp() override {
        setenv(FlxSave::kRootVariable, root.path().string().c_str(), 1);
        FlxSave::setApplicationNames("brevik", "Corvanta");
        FlxSave::forgetAllSlots();
        slotFolder = root.path() / "brevik" / "Corvanta" / "velloquin42";
    }
    // Runs while the temporary folder still exists, since root is destroyed later with the fixture
    // object. The open slots must not outlive the folder they belong to.
    void TearDown() override {
        FlxSave::forgetAllSlots();
        unsetenv(FlxSave::kRootVariable);
    }
};

}  // namespace

TEST_F(FlxSaveTest, FlushWritesTheRecordInFieldOrderUnderCompanyFileAndPath) {
    FlxSave save;
    ASSERT_TRUE(save.bind("zembra", "velloquin42"));
    EXPECT_EQ(*save.file(), slotFolder / "zembra.json");
    EXPECT_TRUE(save.data["fps"].isNull());
    save.data.set("fps", true);
    Dynamic scores = Dynamic::record();
    scores.set("Tutorial-hard", 1200);
    save.data.set("songScores", scores);
    save.data.set("volume", 1.0);
    EXPECT_FALSE(std::filesystem::exists(slotFolder / "zembra.json"));  // writes change memory only
    ASSERT_TRUE(save.flush());
    // Fields come out in the order they were set, and 1.0 keeps its decimal point. That point lets
    // the value come back as a float and not an int, as checked after the new bind.
    EXPECT_EQ(readFile(slotFolder / "zembra.json"),
              R"({"fps":true,"songScores":{"Tutorial-hard":1200},"volume":1.0})");
    // Also shows that a successful flush leaves no temporary file beside the slot.
    EXPECT_EQ(filesIn(slotFolder), (std::vector<std::string>{"zembra.json"}));

    FlxSave::forgetAllSlots();  // as a new run
    FlxSave again;
    ASSERT_TRUE(again.bind("zembra", "velloquin42"));
    EXPECT_TRUE(again.data["volume"].isFloat());
    EXPECT_EQ(again.data["songScores"]["Tutorial-hard"].toInt(), 1200);
}

TEST_F(FlxSaveTest, BindingAnOpenSlotAgainGivesTheSameRecordWithUnflushedWrites) {
    FlxSave save;
    // Without a path the slot's file lies directly in the application's folder.
    save.bind("flixel");
    save.data.set("volume", 0.5);
    // Binding elsewhere neither writes nor drops the first slot: its volume stays in memory, which
    // the bind back to "flixel" below relies on.
    save.bind("zembra", "velloquin42");
    save.data.set("fps", true);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "brevik/Corvanta/flixel.json"));
    save.bind("flixel");
    EXPECT_EQ(save.data["volume"].toFloat(), 0.5);
    EXPECT_FALSE(save.data.has("fps"));
    FlxSave other;
    other.bind("zembra", "velloquin42");
    EXPECT_TRUE(other.data["fps"].toBool());
    EXPECT_TRUE(FlxSave::flushAll());
    EXPECT_EQ(readFile(root.path() / "brevik/Corvanta/flixel.json"), R"({"volume":0.5})");
    EXPECT_EQ(readFile(slotFolder / "zembra.json"), R"({"fps":true})");
}

TEST_F(FlxSaveTest, ADamagedFileIsKeptAsideAndTheSlotStartsEmpty) {
    using namespace std::string_literals;
    // In turn: JSON cut short, valid JSON that is not a record, an empty file, bytes that are not
    // UTF-8, and a good record followed by a zero byte and more text. The s suffix matters for the
    // last one, because a plain C string would end at the zero byte and look undamaged.
    for (const std::string& damaged :
         {"{\"fps\":tru"s, "[1,2]"s, ""s, "\xff\xfe"s, "{\"fps\":true}\0garbage"s}) {
        SCOPED_TRACE(damaged);
        // Clears what the previous case left, so the file counts below start from nothing.
        std::filesystem::remove_all(slotFolder);
        root.write("brevik/Corvanta/velloquin42/zembra.json", damaged);
        FlxSave::forgetAllSlots();
        FlxSave save;
        EXPECT_TRUE(save.bind("zembra", "velloquin42"));
        EXPECT_TRUE(save.data.isRecord());
        EXPECT_TRUE(save.data.fields().empty());
        const auto names = filesIn(slotFolder);
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 tests for a prefix. The rest of the name varies from run to run
        // and is not compared.
        EXPECT_EQ(names[0].rfind("zembra.json.damaged-", 0), 0u) << names[0];
        EXPECT_EQ(readFile(slotFolder / names[0]), damaged);
        save.data.set("fps", false);
        EXPECT_TRUE(save.flush());
        // The new slot file now stands beside the damaged one, so saving again did not cost the
        // kept copy.
        EXPECT_EQ(filesIn(slotFolder).size(), 2u);
    }
}

TEST_F(FlxSaveTest, SecondDamageInTheSameSecondNeverOverwritesTheFirst) {
    for (int round = 0; round < 2; ++round) {
        root.write("brevik/Corvanta/velloquin42/zembra.json", "bad " + std::to_string(round));
        FlxSave::forgetAllSlots();
        // The object is a temporary; binding alone is enough to have the bad file moved aside.
        FlxSave().bind("zembra", "velloquin42");
    }
    const auto names = filesIn(slotFolder);
    ASSERT_EQ(names.size(), 2u);
    // The two rounds wrote "bad 0" and "bad 1", so different contents prove that both survived,
    // whatever names they were given.
    EXPECT_NE(readFile(slotFolder / names[0]), readFile(slotFolder / names[1]));
}

TEST_F(FlxSaveTest, BadNamesAndPathsKeepTheSlotInMemoryOnly) {
    struct Case {
        const char* name;
        const char* path;
        bool valid;
    } const cases[] = {
        {"zembra", "velloquin42", true},
        {"flixel", "", true},
        {"a-b_c.d", "x/y.z", true},
        {"", "p", false},
        {"..", "", false},
        {"a", "../up", false},
        {"a", "/abs", false},
        {"a/b", "", false},
        {"a b", "", false},
        {"a", "x\\y", false},
        {"a", "x//y", false},
        {"a", "x/", false},
        {"con", "", false},     // a device on Windows, not a file
        {"a", "NUL/x", false},
        {"a", "com1.d", false},
        {"a", "x./y", false},   // Windows drops the dot: another name for x
    };
    // A refused slot still works as a record for the rest of the run: bind and flush return false,
    // yet a second object bound to the same name and path finds the value.
    for (const auto& c : cases) {
        FlxSave save;
        EXPECT_EQ(save.bind(c.name, c.path), c.valid) << c.name << " in " << c.path;
        save.data.set("kept", 1);
        EXPECT_EQ(save.flush(), c.valid) << c.name << " in " << c.path;
        FlxSave again;
        again.bind(c.name, c.path);
        EXPECT_EQ(again.data["kept"].toInt(), 1);
    }
    // The three valid cases account for these entries, so a file written here for a refused name
    // would raise the count.
    EXPECT_EQ(filesIn(root.path() / "brevik/Corvanta").size(), 3u);  // flixel.json, velloquin42/, x/
}

TEST_F(FlxSaveTest, AFailedFlushKeepsTheRecordAndLeavesNoTemporaryFile) {
    FlxSave save;
    save.bind("zembra", "velloquin42");
    save.data.set("fps", true);
    ASSERT_TRUE(save.flush());
    // A folder where the slot's file should be: the rename cannot replace it.
    std::filesystem::remove(slotFolder / "zembra.json");
    // Writing a file inside turns zembra.json into a folder, which is why the slot's real file had
    // to be removed first.
    root.write("brevik/Corvanta/velloquin42/zembra.json/inside", "x");
    save.data.set("fps", false);
    EXPECT_FALSE(save.flush());
    // The failed flush must not roll the record back: the new false stays in memory and could be
    // flushed later.
    EXPECT_FALSE(save.data["fps"].toBool());
    // The one entry is the folder made above; a temporary from the failed attempt would show up as
    // a second.
    EXPECT_EQ(filesIn(slotFolder), (std::vector<std::string>{"zembra.json"}));
    FlxSave unbound;
    EXPECT_FALSE(unbound.flush());
}

TEST_F(FlxSaveTest, ARecordTooDeepToReadBackIsNotWrittenOverTheSlot) {
    FlxSave save;
    save.bind("zembra", "velloquin42");
    save.data.set("fps", true);
    ASSERT_TRUE(save.flush());
    Dynamic deep = Dynamic::array();
    // Starting from one array, the loop adds kMaxDepth - 1 more around it, which makes kMaxDepth
    // arrays in all. If the limit were 3, there would be three arrays, and the slot's record
    // around them would be the fourth level.
    for (int level = 1; level < haxe::Json::kMaxDepth; ++level) deep = Dynamic::array({deep});
    save.data.set("deep", deep);  // with the slot's own record, one level more than a read takes
    EXPECT_FALSE(save.flush());
    // The refused flush must leave the earlier file byte for byte, since replacing it would lose
    // data that could still be read.
    EXPECT_EQ(readFile(slotFolder / "zembra.json"), R"({"fps":true})");
    FlxSave::forgetAllSlots();
    FlxSave again;
    again.bind("zembra", "velloquin42");
    EXPECT_TRUE(again.data["fps"].toBool()) << "the slot read back whole";
}

TEST_F(FlxSaveTest, BindingRemovesOnlyThisSlotsTemporariesLeftByAFlushCutShort) {
    root.write("brevik/Corvanta/velloquin42/zembra.json", "{\"fps\":true}");
    // These two have the full form of a temporary of this slot: its file name, ".tmp-" and six
    // letters or digits. They are expected to disappear.
    for (const char* name : {"zembra.json.tmp-Ab12Cd", "zembra.json.tmp-zzzzzz"})
        root.write(std::string("brevik/Corvanta/velloquin42/") + name, "{\"fps\":fa");
    // Each of these misses in one way: another slot's file, a damaged copy, five or seven
    // characters at the end, an underscore, a folder, a link, or no ".json". "Folder" and "Linked"
    // are six letters long, so by name they would match and only their kind protects them.
    const std::vector<std::string> kept = {"other.json.tmp-Ab12Cd",  "zembra.json.damaged-20240101-120000",
                                           "zembra.json.tmp-Ab12C",  "zembra.json.tmp-Ab12Cde",
                                           "zembra.json.tmp-Ab_2Cd", "zembra.json.tmp-Folder",
                                           "zembra.json.tmp-Linked", "zembra.tmp-Ab12Cd"};
    // The folder and the link are left out here because a plain file of that name would stand in
    // the way when they are created below.
    for (const auto& name : kept)
        if (name != "zembra.json.tmp-Folder" && name != "zembra.json.tmp-Linked")
            root.write("brevik/Corvanta/velloquin42/" + name, "not ours");
    std::filesystem::create_directory(slotFolder / "zembra.json.tmp-Folder");
    std::filesystem::create_symlink(slotFolder / "other.json.tmp-Ab12Cd",
                                    slotFolder / "zembra.json.tmp-Linked");

    FlxSave save;
    ASSERT_TRUE(save.bind("zembra", "velloquin42"));
    EXPECT_TRUE(save.data["fps"].toBool());
    std::vector<std::string> expected = kept;
    expected.push_back("zembra.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(slotFolder), expected);
    // Reading through the link shows that both the link and the file it points to are still there.
    EXPECT_EQ(readFile(slotFolder / "zembra.json.tmp-Linked"), "not ours");
}

TEST_F(FlxSaveTest, EraseEmptiesTheRecordAndDeletesTheFile) {
    FlxSave save;
    save.bind("zembra", "velloquin42");
    save.data.set("autosave", "{}");
    save.flush();
    // The copy refers to the same record as the slot, so finding it empty afterwards shows that
    // erase clears the record in place and does not just swap in a new one.
    const Dynamic held = save.data;
    EXPECT_TRUE(save.erase());
    EXPECT_TRUE(held.fields().empty());
    EXPECT_FALSE(std::filesystem::exists(slotFolder / "zembra.json"));
}

// Does not use the fixture, because the save root variable has to be unset for the ordinary lookup
// to be seen.
TEST(FlxSaveLocation, DataFolderComesFromXdgDataHomeElseHome) {
    unsetenv(FlxSave::kRootVariable);
    FlxSave::setApplicationNames("brevik", "Corvanta");
    // Copies are taken before the first setenv, which may invalidate pointers from getenv.
    const std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(FlxSave::storageFolder(), "/data/home/brevik/Corvanta");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules require, so the folder falls back to
    // .local/share under HOME, just as when the variable is unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(FlxSave::storageFolder(), "/home/player/.local/share/brevik/Corvanta");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FlxSave::storageFolder(), "/home/player/.local/share/brevik/Corvanta");
    if (!oldXdg.empty()) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(FlxSaveTest, TheGameBindsTheEngineSlotAndEverySlotIsWrittenWhenTheApplicationEnds) {
    {
        // The block ends the host's life before the files are read, because the slots are written
        // when the application ends. No flush is called here.
        headless::HeadlessHost host(flixel::FlxG::registerState<flixel::FlxState>());
        EXPECT_EQ(flixel::FlxG::save.name, "flixel");
        flixel::FlxG::save.data.set("volume", 0.5);
        FlxSave game;
        game.bind("zembra", "velloquin42");
        game.data.set("fps", true);
        // Moves the object away from "zembra", so that slot has to be written at the end although
        // no FlxSave is bound to it any more.
        game.bind("empty", "velloquin42");  // nothing in it: no file made for it
        host.frames(1);
    }
    EXPECT_EQ(readFile(root.path() / "brevik/Corvanta/flixel.json"), R"({"volume":0.5})");
    EXPECT_EQ(readFile(slotFolder / "zembra.json"), R"({"fps":true})");
    EXPECT_FALSE(std::filesystem::exists(slotFolder / "empty.json"));
}
