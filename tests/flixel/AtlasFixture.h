// A default asset library in a temporary folder holding the test atlas (drawn in code) and frame lists.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/display/BitmapData.h"
#include "support/TempFolder.h"

namespace atlasfixture {

// 64 x 32: red 0..16, green 16..24, the turned cell 32..48 (blue left half, yellow right half), white 48..64;
// below, at (0, 16), a cell with a magenta left half and a cyan right half.
inline std::shared_ptr<openfl::display::BitmapData> atlasImage() {
    auto image = std::make_shared<openfl::display::BitmapData>(64, 32, 0x00000000);
    image->fillRect(0, 0, 16, 16, 0xFFFF0000);
    image->fillRect(16, 0, 8, 16, 0xFF00FF00);
    image->fillRect(32, 0, 8, 8, 0xFF0000FF);
    image->fillRect(40, 0, 8, 8, 0xFFFFFF00);
    image->fillRect(48, 0, 16, 16, 0xFFFFFFFF);
    image->fillRect(0, 16, 8, 16, 0xFFFF00FF);
    image->fillRect(8, 16, 8, 16, 0xFF00FFFF);
    return image;
}

inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(CORVANTA_FIXTURES) + "/frames/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Registers the default library: assets/images/atlas.png and every fixture list under assets/images/.
class AtlasLibrary {
public:
    AtlasLibrary() {
        const auto png = atlasImage()->encodePng();
        folder.write("assets/images/atlas.png", std::string(png.begin(), png.end()));
        std::string entries = entry("assets/images/atlas.png", "IMAGE");
        for (const char* name :
             {"good.xml", "truncated.xml", "bad-entries.xml", "garbage.xml", "packer.txt"}) {
            folder.write(std::string("assets/images/") + name, fixtureText(name));
            entries += "," + entry(std::string("assets/images/") + name, "TEXT");
        }
        entries += "," + entry("assets/images/gone.png", "IMAGE");  // listed, but no file
        folder.write("manifest/default.json",
                     R"({"name":"default","rootPath":"assets/","assets":[)" + entries + "]}\n");
        auto manifest = lime::utils::AssetManifest::fromFile(folder.path() / "manifest" / "default.json");
        lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));
    }
    ~AtlasLibrary() { lime::utils::Assets::reset(); }

    testsupport::TempFolder folder;

private:
    static std::string entry(const std::string& path, const char* type) {
        return R"({"path":")" + path + R"(","type":")" + type + R"(","size":1})";
    }
};

}  // namespace atlasfixture
