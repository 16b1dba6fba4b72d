// Saving through the file dialog: the three answers, one event per save in a later frame, the plain default
// name, a refused second save, the in-game dialog writing for real, and the desktop programs' argument
// vector.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/system/FlxHooks.h"
#include "headless/HeadlessHost.h"
#include "openfl/events/IOErrorEvent.h"
#include "backend/posix/DesktopSaveDialog.h"
#include "openfl/net/FileReference.h"
#include "openfl/net/InGameSaveDialog.h"
#include "openfl/net/SaveLocation.h"
#include "support/TempFolder.h"
#include "text/GameFonts.h"

namespace {

namespace fs = std::filesystem;
using openfl::net::FileReference;
using openfl::net::SaveDialog;
using openfl::net::SaveDialogAnswer;
using openfl::net::SaveDialogRequest;
using openfl::net::SaveLocation;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, which the wait for the pid file further down relies on.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CountingState : public flixel::FlxState {
public:
    // Static because the host makes the state from its type and the tests hold no instance. The
    // count outlives a test, so a test that compares it sets it to 0 first.
    static inline int updates = 0;
    void update(double elapsed) override {
        ++updates;
        flixel::FlxState::update(elapsed);
    }
};

// Every event a FileReference raises, in order, with the frame it came in.
struct EventLog {
    std::vector<std::string> names;
    // Filled for error events alone, so it can be shorter than names and its indexes do not match.
    std::vector<std::string> errorTexts;
    // Raised by the fixture's frames(), not by the events.
    int frame = 0;
    // Runs parallel to names: entry i is the frame in which names[i] arrived.
    std::vector<int> frames;

    // The listeners keep this log's address, so the log must outlive the file. Clearing it with
    // log = {} is fine, since it empties the same object.
    void listen(FileReference& file) {
        for (const char* type : {"complete", "cancel", "ioError"})
            file.addEventListener(type, [this](const openfl::events::Event& event) {
                names.push_back(event.type);
                frames.push_back(frame);
                if (const auto* error = dynamic_cast<const openfl::events::IOErrorEvent*>(&event))
                    errorTexts.push_back(error->text);
            });
    }
};

// Gives each test its own documents folder and a headless game. A test that sets no dialog
// provider gets the in-game dialog, and one that sets a provider decides itself when and how the
// save is answered.
class FileReferenceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testfonts::registerGameFonts());
        SaveLocation::setDocumentsFolder(documents.path());
    }
    // The provider, the documents folder and the fonts belong to the whole process, so a later
    // test would inherit them. The providers also capture locals of the test body by reference,
    // and those are gone by now.
    void TearDown() override {
        FileReference::setDialogProvider(nullptr);
        SaveLocation::setDocumentsFolder(std::nullopt);
        testfonts::forgetGameFonts();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the frame runs, so an event in the first frame after a fresh log is
            // recorded as frame 1 and one raised inside save() as frame 0.
            ++log.frame;
            host.frames(1);
        }
    }
    // Frames until an event came (real time passes too, for a program to answer), at most five seconds.
    void framesUntilEvent() {
        // A steady clock is not moved by changes of the system time. Running out of time is no
        // failure here: the caller's checks on the log report it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log.names.empty() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared before the host, so the folder is removed after the game that writes into it is
    // gone.
    testsupport::TempFolder documents;
    headless::HeadlessHost host{flixel::FlxG::registerState<CountingState>()};
    EventLog log;
};

TEST_F(FileReferenceTest, EachAnswerGivesItsOneEventInALaterFrame) {
    struct Case {
        SaveDialogAnswer::Kind kind;
        const char* event;
        bool written;
    };
    for (const Case& c : {Case{SaveDialogAnswer::Kind::Save, "complete", true},
                          Case{SaveDialogAnswer::Kind::Cancel, "cancel", false},
                          Case{SaveDialogAnswer::Kind::Fail, "ioError", false}}) {
        SCOPED_TRACE(c.event);
        log = {};
        // Each case has its own file name, so a file written by an earlier case cannot pass for
        // this one's.
        const fs::path target = documents.path() / (std::string(c.event) + ".json");
        SaveDialogRequest asked;
        FileReference::setDialogProvider([&](const SaveDialogRequest& request, SaveDialog::Done done) {
            asked = request;
            // Answers while save() is still running, the earliest moment possible. The event must
            // wait for a frame even then.
            done(c.kind == SaveDialogAnswer::Kind::Save     ? SaveDialogAnswer::saveTo(target)
                 : c.kind == SaveDialogAnswer::Kind::Cancel ? SaveDialogAnswer::cancel()
                                                            : SaveDialogAnswer::fail("no dialog here"));
            // The answer has been given already, so there is no dialog to keep open and a null
            // pointer is enough.
            return std::unique_ptr<SaveDialog>();
        });
        auto file = std::make_shared<FileReference>();
        log.listen(*file);
        file->save("{\"song\":{\"song\":\"Razozor\"}}", "razozor.json");
        EXPECT_TRUE(log.names.empty()) << "never inside save";
        EXPECT_TRUE(file->saving());
        // Input is held from save() until the event has been delivered, even though the answer
        // itself is already in.
        EXPECT_TRUE(flixel::system::FlxHooks::inputHeld());
        EXPECT_EQ(asked.folder, documents.path());
        EXPECT_EQ(asked.fileName, "razozor.json");
        frames(5);
        ASSERT_EQ(log.names, std::vector<std::string>{c.event});
        // Five frames ran but the log holds a single entry, from frame 1: the event comes in the
        // first frame after the save and is not repeated.
        EXPECT_EQ(log.frames, std::vector<int>{1});
        EXPECT_FALSE(file->saving());
        EXPECT_FALSE(flixel::system::FlxHooks::inputHeld());
        EXPECT_EQ(fs::exists(target), c.written);
        if (c.written) {
            EXPECT_EQ(readFile(target), "{\"song\":{\"song\":\"Razozor\"}}");
        }
    }
}

TEST_F(FileReferenceTest, TheOfferedNameIsAPlainFileName) {
    // Slashes, backslashes and control characters are dropped, and the rest is kept byte for byte,
    // including UTF-8 letters. "../../.bashrc" loses its two slashes and becomes ".....bashrc". If
    // what remains is empty or "..", the name is replaced by "chart.json".
    const std::pair<const char*, const char*> cases[] = {
        {"razozor.json", "razozor.json"},
        {"../../.bashrc", ".....bashrc"},
        {"/etc/passwd", "etcpasswd"},
        {"a\\b.json", "ab.json"},
        {"line\nbreak\t.json", "linebreak.json"},
        {"", "chart.json"},
        {"..", "chart.json"},
        {"/", "chart.json"},
        {"\x01\x7f", "chart.json"},
        {"é ü.json", "é ü.json"},
    };
    for (const auto& [given, offered] : cases)
        EXPECT_EQ(SaveLocation::plainFileName(given), offered) << given;
}

TEST_F(FileReferenceTest, ASecondSaveWhileOneWaitsIsRefusedAndTheFirstStillAnswers) {
    int asked = 0;
    SaveDialog::Done answer;
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        ++asked;
        // Keeps the answer for later, like a player who leaves the dialog open for a while.
        answer = std::move(done);
        return std::unique_ptr<SaveDialog>();
    });
    auto first = std::make_shared<FileReference>();
    auto second = std::make_shared<FileReference>();
    log.listen(*first);
    // Both files report to the same log, so an empty log further down means that neither the
    // waiting save nor the refused ones raised an event.
    log.listen(*second);
    first->save("one", "one.json");
    // A refusal is printed and raises no event, so the output has to be captured to see it.
    testing::internal::CaptureStdout();
    second->save("two", "two.json");
    // The same object is refused as well as another one: one save may wait at a time in the whole
    // program. The text "again" must not replace the waiting "one", which the file's content
    // proves later.
    first->save("again", "again.json");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(asked, 1);
    EXPECT_NE(printed.find("already waiting"), std::string::npos) << printed;
    frames(3);
    EXPECT_TRUE(log.names.empty());
    answer(SaveDialogAnswer::saveTo(documents.path() / "one.json"));
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(documents.path() / "one.json"), "one");

    second->save("two", "two.json");  // free again once the first has answered
    EXPECT_EQ(asked, 2);
}

TEST_F(FileReferenceTest, DroppingTheFileReferenceClosesItsDialogAndNothingArrives) {
    // Reports its own destruction through a reference to a local of the test, which can still be
    // read once the dialog is gone.
    struct WatchedDialog : SaveDialog {
        explicit WatchedDialog(bool& closed) : closed(closed) {}
        ~WatchedDialog() override { closed = true; }
        bool& closed;
    };
    bool closed = false;
    SaveDialog::Done answer;
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        // Kept beyond the life of the FileReference, so it can be called when there is nothing
        // left to answer.
        answer = std::move(done);
        return std::unique_ptr<SaveDialog>(new WatchedDialog(closed));
    });
    auto file = std::make_shared<FileReference>();
    int events = 0;
    for (const char* type : {"complete", "cancel", "ioError"})
        file->addEventListener(type, [&](const openfl::events::Event&) { ++events; });
    file->save("text", "gone.json");
    // Drops the test's one reference. The dialog has to be destroyed within this call, as no frame
    // runs before the check.
    file.reset();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(FileReference::anySaving());
    // The callback must cope with its FileReference being gone: it may neither raise an event nor
    // write the file.
    answer(SaveDialogAnswer::saveTo(documents.path() / "gone.json"));  // a late answer is dropped
    frames(3);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(fs::exists(documents.path() / "gone.json"));
}

TEST_F(FileReferenceTest, AFileThatCannotBeWrittenIsAnIoErrorAndTheOldFileSurvives) {
    const fs::path locked = documents.path() / "locked";
    fs::create_directory(locked);
    // Written while the folder still accepts files; after the next line its mode is read and enter
    // only, so nothing can be created, renamed or removed in it.
    documents.write("locked/chart.json", "old chart");
    ::chmod(locked.c_str(), 0500);
    // Two failures that need no permissions: a parent folder that does not exist, and a target
    // that is itself a folder.
    std::vector<fs::path> targets = {documents.path() / "missing" / "chart.json", locked};
    if (::geteuid() != 0) targets.push_back(locked / "chart.json");  // root writes anywhere
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        log = {};
        FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
            done(SaveDialogAnswer::saveTo(target));
            return std::unique_ptr<SaveDialog>();
        });
        auto file = std::make_shared<FileReference>();
        log.listen(*file);
        testing::internal::CaptureStdout();
        file->save("new chart", "chart.json");
        frames(2);
        // The text is thrown away; capturing it just keeps the expected error message out of the
        // test's output.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.names, std::vector<std::string>{"ioError"});
        ASSERT_EQ(log.errorTexts.size(), 1u);
        // The message has to name the path, so the player can tell which file was not written.
        EXPECT_NE(log.errorTexts[0].find(target.string()), std::string::npos);
    }
    ::chmod(locked.c_str(), 0700);
    // The folder is writable again by now, which also lets the temporary folder be cleared away at
    // the end.
    EXPECT_EQ(readFile(locked / "chart.json"), "old chart");
    // Counts the folder's entries: chart.json is the one expected, and a half-written file left
    // beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1)
        << "no part file left";
}

TEST_F(FileReferenceTest, SavingOverALinkWritesTheLinkedFileWithItsPermissions) {
    // The mode set next, 0640, differs from the 0644 a new file gets under the common umask 022,
    // so a file created afresh with default permissions would be noticed.
    const fs::path real = documents.write("charts/real.json", "old");
    ::chmod(real.c_str(), 0640);
    const fs::path link = documents.path() / "link.json";
    fs::create_symlink(real, link);
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        done(SaveDialogAnswer::saveTo(link));
        return std::unique_ptr<SaveDialog>();
    });
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("new", "link.json");
    frames(2);
    EXPECT_EQ(log.names, std::vector<std::string>{"complete"});
    // Renaming a finished file onto the link's own path would turn the link into a plain file. The
    // save has to follow the link and change what it points to.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), "new");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // st_mode also holds the file type, so it is masked down to the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FileReferenceTest, TheInGameDialogWritesWhereThePlayerTypedAndAsksBeforeReplacing) {
    CountingState::updates = 0;
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    const std::string chart = "{\"song\":{\"song\":\"Razozor\",\"bpm\":150}}";
    file->save(chart, "Razozor.json");
    frames(1);
    // Taken with the dialog already open, so a later rise can be compared with it to show that the
    // state still updates beneath.
    const int updatesBefore = CountingState::updates;

    // Rename razozor.json to razozor-v2.txt: End, four Backspaces, caret left past ".", then type.
    host.keyDown(SDLK_END);
    // The Backspaces take away "json" and leave "Razozor.". Left puts the caret before the dot,
    // "-v2" makes it "Razozor-v2.", and End followed by "txt" completes the name.
    for (int i = 0; i < 4; ++i) host.keyDown(SDLK_BACKSPACE);
    host.keyDown(SDLK_LEFT);
    host.typeText("-v2");
    host.keyDown(SDLK_END);
    host.typeText("txt");
    frames(2);
    host.keyDown(SDLK_RETURN);
    frames(3);
    EXPECT_GT(CountingState::updates, updatesBefore) << "the screen keeps running under the dialog";
    ASSERT_EQ(log.names, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(documents.path() / "Razozor-v2.txt"), chart);

    // The same name again: the dialog asks; Escape goes back to the path, Enter then Enter replaces.
    log = {};
    file->save("second", "Razozor-v2.txt");
    frames(1);
    host.keyDown(SDLK_RETURN);
    frames(1);
    host.keyDown(SDLK_ESCAPE);
    frames(1);
    host.keyDown(SDLK_RETURN);
    frames(1);
    // Return raised the question, Escape went back to the path and Return raised the question
    // again. It is still open here, so the old content must be untouched until one more Return.
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(readFile(documents.path() / "Razozor-v2.txt"), chart);
    host.keyDown(SDLK_RETURN);
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(documents.path() / "Razozor-v2.txt"), "second");

    // Escape dismisses.
    log = {};
    file->save("third", "third.json");
    frames(1);
    // Pressed on the path itself, Escape cancels the save; pressed on the question above, it went
    // back one stage.
    host.keyDown(SDLK_ESCAPE);
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(fs::exists(documents.path() / "third.json"));
}

TEST_F(FileReferenceTest, TheInGameDialogSelectsAllOnControlAAndSaysWhenTheFileIsWritten) {
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("chart", "offered.json");
    frames(1);
    // Control+A and typing replace the offered path; Home, Delete and End edit the ends of the new one.
    host.keyDown(SDLK_LCTRL);
    host.keyDown(SDLK_a);
    // Both keys are let go before the typing, so the text is not taken for more Control shortcuts.
    host.keyUp(SDLK_a);
    host.keyUp(SDLK_LCTRL);
    // The path is wrong at both ends on purpose. Home and Delete remove the "Q", and End with "n"
    // turns "mine.jso" into "mine.json".
    host.typeText("Q" + (documents.path() / "mine.jso").string());
    host.keyDown(SDLK_HOME);
    host.keyDown(SDLK_DELETE);
    host.keyDown(SDLK_END);
    host.typeText("n");
    frames(1);
    EXPECT_EQ(openfl::net::InGameSaveDialog::shownConfirmation(), "") << "nothing before the save";
    host.keyDown(SDLK_RETURN);
    frames(3);
    ASSERT_EQ(log.names, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(documents.path() / "mine.json"), "chart");
    // Had Control+A not selected the whole path, the typed text would have been added to the
    // offered one.
    EXPECT_FALSE(fs::exists(documents.path() / "offered.json"));
    const std::string said = openfl::net::InGameSaveDialog::shownConfirmation();
    EXPECT_NE(said.find("Saved"), std::string::npos) << said;
    EXPECT_NE(said.find("mine.json"), std::string::npos) << said;
    // 250 frames have to be enough for the line to disappear. If it is made to stay longer, this
    // count must grow with it.
    frames(2 * 120 + 10);
    EXPECT_EQ(openfl::net::InGameSaveDialog::shownConfirmation(), "") << "the line goes after a moment";

    // A cancelled dialog says nothing.
    log = {};
    file->save("chart", "other.json");
    frames(1);
    host.keyDown(SDLK_ESCAPE);
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"cancel"});
    EXPECT_EQ(openfl::net::InGameSaveDialog::shownConfirmation(), "");
}

// Uses no fixture, because the fixture already owns a host and this test needs two games, one
// after the other. It therefore registers and forgets the fonts itself.
TEST(InGameSaveDialogLine, ANewGameStartsWithoutTheLastGamesLine) {
    ASSERT_TRUE(testfonts::registerGameFonts());
    {
        // Lives in its own block so that the first game has ended before the next one is made.
        headless::HeadlessHost host{flixel::FlxG::registerState<CountingState>()};
        // Called directly, with no save behind it, since just the line on the screen matters here.
        openfl::net::InGameSaveDialog::confirmSaved("/tmp/chart.json");
        EXPECT_NE(openfl::net::InGameSaveDialog::shownConfirmation(), "");
    }
    headless::HeadlessHost next{flixel::FlxG::registerState<CountingState>()};
    EXPECT_EQ(openfl::net::InGameSaveDialog::shownConfirmation(), "");
    testfonts::forgetGameFonts();
}

TEST_F(FileReferenceTest, WhileTheDialogIsOpenTheScreenSeesAllInputReleased) {
    using flixel::input::keyboard::FlxKey;
    host.keyDown(SDLK_w);
    frames(1);
    // Makes sure that W really counts as held before the dialog opens; otherwise the check below
    // would pass without proving anything.
    ASSERT_TRUE(flixel::FlxG::keys.pressed[FlxKey::W]);
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("text", "held.json");
    frames(1);
    host.mouseMove(10, 10);
    host.mouseDown();
    // S and the mouse button go down while the dialog is open, whereas W went down before it and
    // is never let go. Both kinds must read as released to the screen.
    host.keyDown(SDLK_s);
    frames(1);
    EXPECT_FALSE(flixel::FlxG::keys.pressed[FlxKey::W]);
    EXPECT_FALSE(flixel::FlxG::keys.justPressed[FlxKey::S]);
    EXPECT_FALSE(flixel::FlxG::mouse.pressed());
    host.keyDown(SDLK_ESCAPE);
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(flixel::FlxG::keys.justPressed[FlxKey::ESCAPE]) << "the dialog's Escape is not the screen's";
}

// The desktop program's window may lose focus to the game while it waits: the game's window still gets keys.
TEST_F(FileReferenceTest, WhileAnyDialogWaitsTheVolumeKeysLeaveTheVolumeAlone) {
    auto& sound = flixel::FlxG::sound;
    // The sound settings are shared by the whole process, so the volume is put back at the end.
    const double volumeBefore = sound.volume;
    sound.volume = 0.5;
    SaveDialog::Done answer;
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        answer = std::move(done);
        // No dialog object exists, yet the save still counts as waiting. What holds the volume
        // keys back is the missing answer, not an open window.
        return std::unique_ptr<SaveDialog>();
    });
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("text", "held.json");
    for (const int key : {SDLK_MINUS, SDLK_EQUALS, SDLK_0}) {
        host.keyDown(key);
        frames(1);
        host.keyUp(key);
    }
    EXPECT_DOUBLE_EQ(sound.volume, 0.5);
    EXPECT_FALSE(sound.muted);
    answer(SaveDialogAnswer::cancel());
    frames(3);
    ASSERT_EQ(log.names, std::vector<std::string>{"cancel"});
    // The same key as in the loop now takes the volume from 0.5 to 0.4, so it was the waiting save
    // that kept it from working.
    host.keyDown(SDLK_MINUS);
    frames(1);
    EXPECT_DOUBLE_EQ(sound.volume, 0.4) << "with the dialog gone the keys work again";
    sound.volume = volumeBefore;
}

TEST_F(FileReferenceTest, TheInGameDialogsButtonsAnswerAClickThatBeganOnThem) {
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("clicked", "clicked.json");
    frames(1);
    // Save sits at the panel's lower right, Cancel to its right: press on Save, let go on Cancel.
    const double rowY = (720 - 190) / 2.0 + 190 - 20 - 14;
    // The sums give a row at y = 421, with Cancel at x = 885 and Save at x = 763. They repeat the
    // dialog's layout, so a change there has to be made here too.
    const double cancelX = (1280 + 640) / 2.0 - 20 - 55, saveX = cancelX - 110 - 12;
    host.mouseMove(saveX, rowY);
    host.mouseDown();
    // A frame between press and release lets the dialog see the press on Save before the mouse
    // moves away.
    frames(1);
    host.mouseMove(cancelX, rowY);
    host.mouseUp();
    frames(2);
    // An empty log rules out both answers: Save did not get the release, and Cancel did not get
    // the press.
    EXPECT_TRUE(log.names.empty());
    host.mouseMove(saveX, rowY);
    host.mouseDown();
    frames(1);
    host.mouseUp();
    frames(3);
    EXPECT_EQ(log.names, std::vector<std::string>{"complete"});
    EXPECT_EQ(readFile(documents.path() / "clicked.json"), "clicked");
}

// A stand-in for the desktop program: prints its last argument as the chosen path, or exits with a code.
fs::path writeProgram(const testsupport::TempFolder& folder, const std::string& name,
                      const std::string& body) {
    const fs::path program = folder.write(name, "#!/bin/sh\n" + body + "\n");
    // The script is started as a program, so its owner needs the right to execute it.
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

TEST_F(FileReferenceTest, TheDesktopProgramGetsTheNameAsOneArgumentAndItsExitCodeIsTheAnswer) {
    testsupport::TempFolder programs;
    // The empty loop walks through the arguments and leaves the last one in $last, which is then
    // printed as the chosen path. The script ends with code 0, which stands for a save; 1 is a
    // cancel, and 3 here is a failure.
    const auto echoing = writeProgram(programs, "echoing", "for last; do :; done; printf '%s\\n' \"$last\"");
    const auto cancelling = writeProgram(programs, "cancelling", "exit 1");
    const auto failing = writeProgram(programs, "failing", "exit 3");
    struct Case {
        fs::path program;
        const char* event;
    };
    // If this name ever went through a shell, the space would split it and either substitution
    // would run, the first leaving a file called "pwned". Passed as a single argument, it stays
    // plain text.
    const std::string awkward = "a b;$(touch pwned)`id`.json";
    for (const Case& c : {Case{echoing, "complete"}, Case{cancelling, "cancel"}, Case{failing, "ioError"}}) {
        SCOPED_TRACE(c.program.filename().string());
        log = {};
        FileReference::setDialogProvider([&](const SaveDialogRequest& request, SaveDialog::Done done) {
            // The program's path and its arguments are separate strings, so nothing has to be
            // quoted.
            return std::unique_ptr<SaveDialog>(openfl::net::DesktopSaveDialog::run(
                {c.program.string(), "--save", (request.folder / request.fileName).string()},
                std::move(done)));
        });
        auto file = std::make_shared<FileReference>();
        log.listen(*file);
        testing::internal::CaptureStdout();
        file->save("desktop", awkward);
        // The answer comes from another process in real time, so a fixed number of frames would
        // not do.
        framesUntilEvent();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.names, std::vector<std::string>{c.event});
    }
    EXPECT_EQ(readFile(documents.path() / awkward), "desktop");
    EXPECT_FALSE(fs::exists(documents.path() / "pwned"));
    // A shell command would have run in the working directory, so that folder is checked as well
    // as the documents folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(FileReferenceTest, DroppingTheFileReferenceEndsTheDesktopProgram) {
    testsupport::TempFolder programs;
    const fs::path pidFile = programs.path() / "pid";
    // $$ is the shell's process id, and exec turns that same process into sleep. The id in the
    // file is therefore that of the running program and not of a parent that has already gone.
    const auto waiting =
        writeProgram(programs, "waiting", "echo $$ > '" + pidFile.string() + "'; exec sleep 30");
    FileReference::setDialogProvider([&](const SaveDialogRequest&, SaveDialog::Done done) {
        return std::unique_ptr<SaveDialog>(
            openfl::net::DesktopSaveDialog::run({waiting.string()}, std::move(done)));
    });
    auto file = std::make_shared<FileReference>();
    log.listen(*file);
    file->save("never", "never.json");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The script starts at its own pace, and its file may be missing or still empty for a while;
    // both read as an empty string.
    while (readFile(pidFile).empty() && std::chrono::steady_clock::now() < deadline) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const pid_t child = std::atoi(readFile(pidFile).c_str());
    // atoi gives 0 for an empty file, and kill() with 0 would address the test's own process
    // group, so the test stops here.
    ASSERT_GT(child, 0);
    // Signal 0 is not delivered; it just asks whether the process exists.
    EXPECT_EQ(::kill(child, 0), 0);
    file.reset();
    // A child that has ended but was not waited for still has its id, and kill() would still
    // succeed. So reset() must both end the program and collect it before it returns.
    EXPECT_NE(::kill(child, 0), 0) << "ended and reaped";
    frames(3);
    EXPECT_TRUE(log.names.empty());
}

TEST_F(FileReferenceTest, ZenityOrKdialogIsChosenFromPathAndTheSession) {
    testsupport::TempFolder bin;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* oldDesktop = std::getenv("XDG_CURRENT_DESKTOP");
    // Copied because the pointer from getenv may not survive the setenv calls below. From then on
    // oldDesktop just tells whether the variable was set at all.
    const std::string savedDesktop = oldDesktop ? oldDesktop : "";
    const SaveDialogRequest request{"/home/player/Documents", "razozor.json"};
    ::setenv("PATH", bin.path().c_str(), 1);
    // PATH now holds a single, empty folder, so neither program can be found and there is no
    // command.
    EXPECT_FALSE(openfl::net::DesktopSaveDialog::commandFor(request));

    // These scripts are never run here; they need to exist and be executable to be found.
    const auto zenity = writeProgram(bin, "zenity", "exit 1");
    ::setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    auto command = openfl::net::DesktopSaveDialog::commandFor(request);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->front(), zenity.string()) << "kdialog is not there";
    EXPECT_EQ(command->back(), "--filename=/home/player/Documents/razozor.json");

    const auto kdialog = writeProgram(bin, "kdialog", "exit 1");
    // With both programs present, the KDE session now decides for kdialog.
    command = openfl::net::DesktopSaveDialog::commandFor(request);
    ASSERT_TRUE(command);
    EXPECT_EQ(*command,
              (std::vector<std::string>{kdialog.string(), "--title", "Save file", "--getsavefilename",
                                        "/home/player/Documents/razozor.json"}));
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    command = openfl::net::DesktopSaveDialog::commandFor(request);
    ASSERT_TRUE(command);
    // Both are still present, so the session's name alone brings the choice back to zenity.
    EXPECT_EQ(command->front(), zenity.string());

    ::setenv("PATH", oldPath.c_str(), 1);
    // A variable that was not set is removed again, since an empty value is not the same as none.
    if (oldDesktop)
        ::setenv("XDG_CURRENT_DESKTOP", savedDesktop.c_str(), 1);
    else
        ::unsetenv("XDG_CURRENT_DESKTOP");
}

TEST_F(FileReferenceTest, TypedPathsResolveAgainstTheDocumentsFolder) {
    // The folder has to exist: a typed path that names a folder gets the offered name added, so
    // "charts" becomes "charts/x.json".
    fs::create_directory(documents.path() / "charts");
    const fs::path home = std::getenv("HOME") ? std::getenv("HOME") : "/";
    // A relative name is placed in the documents folder, and the offered name "x.json" plays no
    // part.
    EXPECT_EQ(SaveLocation::resolveTyped("mine.json", documents.path(), "x.json"),
              documents.path() / "mine.json");
    EXPECT_EQ(SaveLocation::resolveTyped("charts", documents.path(), "x.json"),
              documents.path() / "charts/x.json");
    // An absolute path is kept as typed, without the documents folder.
    EXPECT_EQ(SaveLocation::resolveTyped("/tmp/a.json", documents.path(), "x.json"), fs::path("/tmp/a.json"));
    // A leading "~/" stands for the HOME folder, as it does in a shell.
    EXPECT_EQ(SaveLocation::resolveTyped("~/a.json", documents.path(), "x.json"), home / "a.json");
}

}  // namespace
