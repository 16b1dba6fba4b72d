// The editor's files: the autosave and loading it back, reloading a chart file, the audio reloaded, and the
// chart exported through the save dialog and read back by the game's chart loader.
#include <fstream>
#include <sstream>

#include "EditorFixture.h"
#include "Song.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxSave.h"
#include "openfl/net/FileReference.h"
#include "openfl/net/SaveDialog.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using editortest::notesOf;
using flixel::FlxG;
using openfl::net::FileReference;
using openfl::net::SaveDialog;
using openfl::net::SaveDialogAnswer;
using openfl::net::SaveDialogRequest;

class ChartingFilesTest : public EditorFixture {
protected:
    // The provider is held outside the test, and the lambdas below capture the test's locals by
    // reference. Removing it here, which also happens after a failed ASSERT, keeps a later test
    // from calling into them.
    ~ChartingFilesTest() override { FileReference::setDialogProvider(nullptr); }

    // Binary mode keeps the bytes as written, so a stray line ending would show. A missing file
    // gives an empty string.
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ChartingFilesTest, TheAutosaveHoldsTheChartAndLoadsBackAsItWas) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{.notes = {{100, 1, 0}}}, {}}));
    // Set to false so that the true seen after loading can only come from the load.
    editor._song.set("validScore", false);
    // Lane 1, row 6: a second note at 600 ms. Adding it is what writes the autosave.
    clickWorld(60, 260);
    const std::string saved = FlxG::save.data["autosave"].toString();
    EXPECT_EQ(saved, editor.chartText());
    EXPECT_TRUE(saved.starts_with("{\"song\":{")) << saved;
    // Parsed from the text, so `before` shares nothing with the live chart and the clearing below
    // does not reach it.
    const haxe::Dynamic before = haxe::Json::parse(saved)["song"];

    // The save slot on disk has it too.
    FlxG::save = flixel::util::FlxSave();
    // The save object is replaced and the slots are forgotten before binding again, so the text
    // compared next is not the one the old object held.
    flixel::util::FlxSave::forgetAllSlots();
    FlxG::save.bind("zembra", "velloquin42");
    EXPECT_EQ(FlxG::save.data["autosave"].toString(), saved);

    // Emptied in the live chart only; the two notes found at the end must come from the autosave.
    editor._song["notes"][0].set("sectionNotes", haxe::Dynamic::array());
    showTab(0);
    clickSprite(button("Song", "load autosave"));
    host->frames(1);
    // Loading opens a new editor, so from here on `editor` serves only for its address.
    ChartingState& reopened = currentEditor();
    ASSERT_NE(&reopened, &editor) << "a new editor";
    EXPECT_TRUE(reopened._song["validScore"].toBool()) << "marked valid";
    EXPECT_EQ(PlayState::SONG, reopened._song);
    const haxe::Dynamic sections = reopened._song["notes"];
    // The loop after this compares only the sections the autosave had, as the added one has no
    // partner.
    ASSERT_EQ(sections.length(), before["notes"].length() + 1) << "opening adds its section";
    for (int i = 0; i < before["notes"].length(); ++i)
        EXPECT_EQ(haxe::Json::stringify(sections[i]), haxe::Json::stringify(before["notes"][i])) << i;
    EXPECT_EQ(notesOf(sections[0]).size(), 2u);
}

TEST_F(ChartingFilesTest, AMissingOrDamagedAutosaveLeavesTheChartAsItIs) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{.notes = {{100, 1, 0}}}}));
    const std::string chart = editor.chartText();
    // The three cases are no autosave at all, JSON cut off in the middle, and whole JSON without a
    // "song" field.
    for (const haxe::Dynamic& autosave :
         {haxe::Dynamic(), haxe::Dynamic("{\"song\":{\"notes\":[{\"sectionNotes\":"),
          haxe::Dynamic("{\"notsong\":1}")}) {
        FlxG::save.data.set("autosave", autosave);
        // Captured anew for each case, so every one has to print its own message; errorTxt alone
        // could still show the text of the case before.
        testing::internal::CaptureStdout();
        clickSprite(button("Song", "load autosave"));
        host->frames(1);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(&currentEditor(), &editor) << "the same editor";
        EXPECT_EQ(editor.chartText(), chart);
        EXPECT_NE(log.find("autosave"), std::string::npos) << log;
        EXPECT_NE(editor.errorTxt->text().find("autosave"), std::string::npos);
    }
}

TEST_F(ChartingFilesTest, ReloadingTheChartFileOrShowingWhyNot) {
    ChartingState& editor = open(makeChart("No Such Song", 150, {{.notes = {{100, 1, 0}}}}));
    testing::internal::CaptureStdout();
    clickSprite(button("Song", "Reload JSON"));
    host->frames(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(&currentEditor(), &editor) << "the editor stays";
    // The message has the name in lower case, although the chart says "No Such Song".
    EXPECT_NE(editor.errorTxt->text().find("no such song"), std::string::npos) << editor.errorTxt->text();
    EXPECT_NE(log.find("no such song"), std::string::npos);

    // The song name reaches the assets only as an id inside the libraries.
    editor.typingShit->setText("../../../manifest/default");
    // The frame between setting the text and the click lets the editor take over the new name.
    host->frames(1);
    clickSprite(button("Song", "Reload JSON"));
    host->frames(1);
    // A name that climbs out of the folders finds no chart, and the open editor stays.
    EXPECT_EQ(&currentEditor(), &editor);

    editor.typingShit->setText("Razozor");
    host->frames(1);
    clickSprite(button("Song", "Reload JSON"));
    host->frames(1);
    ChartingState& reopened = currentEditor();
    ASSERT_NE(&reopened, &editor);
    EXPECT_EQ(reopened._song["song"].toString(), "Razozor");
    EXPECT_TRUE(reopened._song["validScore"].toBool());
    // makeChart() gave one section and opening added a second; the song's own file holds more.
    EXPECT_GT(reopened._song["notes"].length(), 2) << "the song's own chart";
}

TEST_F(ChartingFilesTest, ReloadingTheAudioStopsTheOldVocals) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}}));
    tap(SDLK_SPACE);
    host->step(0.5);
    // A handle of its own, so that the old sound can still be examined once the editor has let go
    // of it.
    const auto oldVocals = editor.vocals;
    ASSERT_TRUE(oldVocals->playing());
    clickSprite(button("Song", "Reload Audio"));
    EXPECT_FALSE(oldVocals->playing());
    // Stopping is not enough: the old sound must leave the list as well, or it would pile up with
    // each reload.
    EXPECT_FALSE(FlxG::sound.list.contains(oldVocals));
    EXPECT_NE(editor.vocals, oldVocals);
    EXPECT_FALSE(editor.vocals->playing());
    EXPECT_FALSE(FlxG::sound.music->playing());
    int playing = 0;
    // An entry of the list may be null, so it is checked before it is asked; each sound still
    // playing adds 1.
    for (const auto& sound : FlxG::sound.list.members) playing += sound && sound->playing();
    EXPECT_EQ(playing, 0);
}

TEST_F(ChartingFilesTest, SavingWritesTheChartFileTheGameLoadsBack) {
    // The fractions .5 and .25 are exact in binary, so the notes can be compared without a
    // tolerance after the trip through text.
    ChartingState& editor =
        open(makeChart("Razozor", 150, {{.notes = {{100, 1, 0}, {350.5, 6, 120.25}}}, {}}));
    const std::filesystem::path target = folder.path() / "exported.json";
    SaveDialogRequest asked;
    // Answers at once, inside the call, and returns no dialog object. The save therefore has to
    // cope with an answer that arrives before the provider has returned.
    FileReference::setDialogProvider([&](const SaveDialogRequest& request, SaveDialog::Done done) {
        asked = request;
        done(SaveDialogAnswer::saveTo(target));
        return std::unique_ptr<SaveDialog>();
    });
    clickSprite(button("Song", "Save"));
    // The finished save is let go within a few frames; the limit of five turns a save that never
    // ends into a failed check instead of a hang.
    for (int i = 0; i < 5 && editor._file; ++i) host->frames(1);
    EXPECT_FALSE(editor._file) << "the dialog is dropped once it answered";
    EXPECT_EQ(asked.fileName, "razozor.json");

    const std::string text = readFile(target);
    EXPECT_TRUE(text.starts_with("{\"song\":{")) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    const haxe::Dynamic loaded = Song::parseJSONshit(text);
    // Compared as text, because the loaded chart is a separate record from the editor's.
    EXPECT_EQ(haxe::Json::stringify(loaded), haxe::Json::stringify(editor._song));
    EXPECT_EQ(notesOf(loaded["notes"][0]),
              (std::vector<std::vector<double>>{{100, 1, 0}, {350.5, 6, 120.25}}));
}

// A place that cannot be written (here a folder that does not exist): the editor says so, the chart stays.
TEST_F(ChartingFilesTest, ASaveThatFailsSaysWhyOnTheScreen) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{.notes = {{100, 1, 0}}}}));
    const std::string chart = editor.chartText();
    // The parent folder is missing, so opening the file for writing fails. Its name is looked for
    // in the message below.
    const std::filesystem::path target = folder.path() / "no such folder" / "razozor.json";
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        done(SaveDialogAnswer::saveTo(target));
        return std::unique_ptr<SaveDialog>();
    });
    clickSprite(button("Song", "Save"));
    for (int i = 0; i < 5 && editor._file; ++i) host->frames(1);
    EXPECT_FALSE(editor._file);
    // The failed attempt must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(&currentEditor(), &editor);
    EXPECT_EQ(editor.chartText(), chart);
    EXPECT_NE(editor.errorTxt->text().find("could not be saved"), std::string::npos)
        << editor.errorTxt->text();
    EXPECT_NE(editor.errorTxt->text().find("no such folder"), std::string::npos) << editor.errorTxt->text();

    // Saved somewhere that can be written, the failure is no longer shown.
    std::filesystem::create_directories(target.parent_path());
    // The same provider answers with the same target; only the folder is new.
    clickSprite(button("Song", "Save"));
    for (int i = 0; i < 5 && editor._file; ++i) host->frames(1);
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(editor.errorTxt->text(), "");
}

TEST_F(ChartingFilesTest, ASecondSaveWhileOneWaitsIsRefused) {
    ChartingState& editor = open(makeChart("Razozor", 150, {{}}));
    int asked = 0;
    // Keeps the callback so that the dialog seems to stay open until the test answers it.
    SaveDialog::Done answer;
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        ++asked;
        answer = std::move(done);
        return std::unique_ptr<SaveDialog>();
    });
    // Called directly rather than through the button, so that both calls come with no frame
    // between them.
    editor.saveLevel();
    const auto first = editor._file;
    testing::internal::CaptureStdout();
    editor.saveLevel();
    const std::string log = testing::internal::GetCapturedStdout();
    // The second call is turned away before it reaches the provider, and the file object of the
    // first stays in place.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editor._file, first) << "the waiting save is kept";
    EXPECT_NE(log.find("already"), std::string::npos) << log;

    // A cancelled dialog also ends the wait; otherwise no later save could start.
    answer(SaveDialogAnswer::cancel());
    for (int i = 0; i < 5 && editor._file; ++i) host->frames(1);
    EXPECT_FALSE(editor._file);
    editor.saveLevel();
    EXPECT_EQ(asked, 2) << "a new save once the first has answered";
}

// The name is made by a static function, so no editor or fixture is needed.
TEST(ChartFileName, APlainFileNameFromAnySongName) {
    // Characters a file name cannot hold are dropped, not replaced: the slashes and leading dots
    // of "../../etc/passwd" go and "etcpasswd" is left. Inner spaces stay, a trailing one goes.
    // When nothing is left the name is "chart". In "Bad\xC3(byte\xFF" the byte C3 needs a
    // continuation byte, which "(" is not, so C3 alone goes and the bracket stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Razozor", "razozor.json"},
        {"Winter-Horrorland", "winter-horrorland.json"},
        {"../../etc/passwd", "etcpasswd.json"},
        {"..", "chart.json"},
        {"", "chart.json"},
        {"a\x01:b\\c ", "abc.json"},
        {"C:\\charts\\Fresh", "cchartsfresh.json"},
        // Letters past ASCII stay (only A to Z are lowered); what no file name can hold goes.
        {"Señor", "señor.json"},
        {"Ça Va? <Oui>", "Ça va oui.json"},
        {"夜の歌", "夜の歌.json"},
        {"Bad\xC3(byte\xFF", "bad(byte.json"},
        {"Rock & Roll!", "rock & roll!.json"},
    };
    for (const auto& [song, name] : cases) EXPECT_EQ(ChartingState::chartFileName(song), name) << song;
}

}  // namespace
