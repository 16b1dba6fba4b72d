/*
 * Checks the search for the folder that holds manifest/, first with explicit candidate folders and
 * then against the real working folder of the process. Only root/game gets a manifest folder, so
 * each row of the table decides by its two paths which candidate can match. A failed search must
 * throw an error that ends with the folders it tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "haxe/Exception.h"
#include "lime/system/GameFolder.h"
#include "support/TempFolder.h"

using lime::system::GameFolder;
namespace fs = std::filesystem;

TEST(GameFolder, TheWorkingFolderWinsThenTheProgramsFolderAndNeitherIsAnErrorNamingWhereItLooked) {
    const testsupport::TempFolder root;
    const fs::path game = root.path() / "game";
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directories(game / "manifest");
    fs::create_directories(elsewhere);
    fs::create_directories(root.path() / "bin");

    struct Case {
        fs::path working;
        fs::path program;
        std::optional<fs::path> found;  // none: an error
        std::string named;
    } const cases[] = {
        {game, elsewhere, game, ""},
        {elsewhere, game, game, ""},
        {game, game, game, ""},
        {elsewhere, root.path() / "bin", std::nullopt,
         elsewhere.string() + " or " + (root.path() / "bin").string()},
        {elsewhere, elsewhere, std::nullopt, "in " + elsewhere.string()},
        {elsewhere, "", std::nullopt, "in " + elsewhere.string()},
        {"", root.path() / "bin", std::nullopt, "in " + (root.path() / "bin").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working.string() + " | " + c.program.string());
        if (c.found) {
            EXPECT_EQ(GameFolder::find(c.working, c.program), *c.found);
            continue;
        }
        try {
            GameFolder::find(c.working, c.program);
            ADD_FAILURE() << "no error";
        } catch (const haxe::Exception& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("manifest/"), std::string::npos) << text;
            // Matching the end of the message also checks what is left out: for "in X", a text
            // ending in "Y or X" fails. So equal candidates must be named once and an empty one
            // not at all.
            EXPECT_TRUE(text.ends_with(c.named)) << text;
        }
    }
}

TEST(GameFolder, AStartInTheGameFolderStaysThere) {
    const testsupport::TempFolder game;
    fs::create_directories(game.path() / "manifest");
    const fs::path before = fs::current_path();
    fs::current_path(game.path());
    EXPECT_NO_THROW(GameFolder::enter());
    // equivalent compares the folders themselves, not their spelling, so a temporary path that
    // runs through a symbolic link still matches.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), game.path()));
    // The working folder belongs to the whole process, so later tests would inherit the change if
    // it were not put back.
    fs::current_path(before);
}
