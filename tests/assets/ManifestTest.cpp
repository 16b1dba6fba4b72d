/*
 * Holds the generated game folder to its JSON manifests and checks the helpers that build them.
 * The first two tests read the real files below kGameDir, so the assets have to be generated
 * before they run. One compares every listed entry with the disk, another the exact text of the
 * empty manifests. The other two call the typing and collecting functions directly, the last on a
 * throwaway folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "common/Files.h"
#include "common/Manifest.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

nlohmann::json readManifest(const std::string& library) {
    return nlohmann::json::parse(assetgen::readTextFile(kGameDir / "manifest" / (library + ".json")));
}

std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> files;
    // Paths are made relative to the game folder with forward slashes, the form the manifests use,
    // so the two sets can be compared directly.
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file()) files.insert(fs::relative(item.path(), kGameDir).generic_string());
    return files;
}

}  // namespace

TEST(Manifests, ListExactlyTheFilesOnDiskWithTheirSizesAndTypes) {
    std::set<std::string> listed;
    for (const auto& library : assetgen::libraryNames()) {
        auto manifest = readManifest(library);
        EXPECT_EQ(manifest["name"], library);
        std::string root = manifest["rootPath"];
        std::string previousId;
        for (const auto& entry : manifest["assets"]) {
            std::string path = entry["path"];
            // An explicit id wins. Otherwise the default library uses the bare path and others put
            // their name in front, as in "week1:assets/week1/x.txt".
            std::string id = entry.contains("id")   ? std::string(entry["id"])
                             : library == "default" ? path
                                                    : library + ":" + path;
            // Strictly less also rules out duplicate ids, and as previousId starts empty, an empty
            // first id fails too.
            EXPECT_LT(previousId, id) << "entries sorted by id in " << library;
            previousId = id;
            EXPECT_EQ(path.rfind(root, 0), 0u) << path << " lies under " << root;
            // Fatal, because fs::file_size on the next line throws for a missing file.
            ASSERT_TRUE(fs::is_regular_file(kGameDir / path)) << path;
            EXPECT_EQ(entry["size"], fs::file_size(kGameDir / path)) << path;
            EXPECT_EQ(entry["type"], assetgen::assetTypeOfPath(path)) << path;
            // An entry with its own id is a second name for a file, so counting it here would
            // report that file as listed twice.
            if (!entry.contains("id")) {
                EXPECT_TRUE(listed.insert(path).second) << path << " listed twice";
            }
        }
    }
    EXPECT_EQ(listed, filesUnder(kGameDir / "assets"));
}

TEST(Manifests, AreOneCompactLineAndEmptyForTheWeekLibraries) {
    for (const char* library : {"tutorial", "week1", "week2", "week3", "week4", "week5", "week6"}) {
        auto text = assetgen::readTextFile(kGameDir / "manifest" / (std::string(library) + ".json"));
        EXPECT_EQ(text, "{\"name\":\"" + std::string(library) + "\",\"rootPath\":\"assets/" + library +
                            "/\",\"assets\":[]}\n");
    }
    auto text = assetgen::readTextFile(kGameDir / "manifest" / "default.json");
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST(Manifests, TypeFilesByFolderAndExtension) {
    struct Case {
        const char* path;
        const char* type;
        const char* library;
    };
    const Case cases[] = {
        {"assets/shared/images/sick.png", "IMAGE", "shared"},
        {"assets/images/alphabet.xml", "TEXT", "default"},
        {"assets/images/weeb/spirit.txt", "TEXT", "default"},
        {"assets/data/test/test.json", "TEXT", "default"},
        {"assets/sounds/scrollMenu.ogg", "SOUND", "default"},
        {"assets/music/freakyMenu.ogg", "MUSIC", "default"},
        {"assets/songs/razozor/Inst.ogg", "MUSIC", "songs"},
        {"assets/fonts/pixel.otf", "FONT", "default"},
        {"assets/week1/data/anything.txt", "TEXT", "week1"},
        {"assets/sharedish/x.png", "IMAGE", "default"},
    };
    // The ".ogg" rows show the folder deciding between SOUND and MUSIC, and "sharedish" shows that
    // a library folder must match in full, not just by its first letters.
    for (const auto& c : cases) {
        EXPECT_EQ(assetgen::assetTypeOfPath(c.path), c.type) << c.path;
        EXPECT_EQ(assetgen::libraryOfPath(c.path), c.library) << c.path;
    }
}

TEST(Manifests, AnswerTheChartFallbackWithTheTutorialCopy) {
    auto temp = fs::temp_directory_path() / ("manifest-fallback-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    assetgen::writeTextFile(temp / "assets/data/tutorial.json", "{}");
    auto entries = assetgen::collectEntries(temp, "default");
    ASSERT_EQ(entries.size(), 2u);
    // The alias with the doubled slash comes first, as '/' sorts before 't'. Its path still names
    // the real file.
    EXPECT_EQ(entries[0].id, "assets/data//tutorial.json");
    EXPECT_EQ(entries[0].path, "assets/data/tutorial.json");
    EXPECT_EQ(entries[1].id, "");
    fs::remove_all(temp);
}
