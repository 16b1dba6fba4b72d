/*
 * Checks how Font::resolve turns a family name or an asset id into a font file and when it falls
 * back to the default family. Assets and Font both keep static state, so both are reset before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "openfl/text/Font.h"
#include "openfl/utils/Assets.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

using openfl::text::Font;
using openfl::utils::Assets;

namespace {

class FontTest : public ::testing::Test {
protected:
    testsupport::TempFolder game;

    void SetUp() override {
        Assets::reset();
        Font::reset();
        // The contents are no real font, which is enough because the tests look at families and
        // paths alone. unlisted.ttf exists on disk but is neither in the manifest nor registered.
        for (const char* file : {"pixel.otf", "vcr.ttf", "nokiafc22.ttf", "unlisted.ttf"})
            game.write(std::string("assets/fonts/") + file, "font bytes");
        testsupport::registerLibrary(
            game.path(), "default",
            R"({"path":"assets/fonts/pixel.otf","type":"FONT"},{"path":"assets/fonts/vcr.ttf","type":"FONT"},)"
            R"({"path":"assets/fonts/nokiafc22.ttf","type":"FONT"})");
        Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
        Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
        Font::registerFont(Font::kDefaultFamily, "assets/fonts/nokiafc22.ttf");
    }
    void TearDown() override {
        Assets::reset();
        Font::reset();
    }
};

}  // namespace

TEST_F(FontTest, TextFindsFontsByFamilyOrByIdAndUnknownNamesFallBack) {
    struct Case {
        const char* asked;
        const char* family;
        const char* file;
    } const cases[] = {
        {"Pixel Arial 11 Bold", "Pixel Arial 11 Bold", "pixel.otf"},
        {"assets/fonts/vcr.ttf", "VCR OSD Mono", "vcr.ttf"},
        {"VCR OSD Mono", "VCR OSD Mono", "vcr.ttf"},
        {"Arial", Font::kDefaultFamily, "nokiafc22.ttf"},
        {"", Font::kDefaultFamily, "nokiafc22.ttf"},
        {"assets/fonts/unlisted.ttf", Font::kDefaultFamily, "nokiafc22.ttf"},
    };
    // An id gives back the family it was registered under: "assets/fonts/vcr.ttf" yields "VCR OSD
    // Mono". The caller can tell a fallback by the family.
    for (const auto& c : cases) {
        const auto found = Font::resolve(c.asked);
        ASSERT_TRUE(found.has_value()) << c.asked;
        EXPECT_EQ(found->family, c.family) << c.asked;
        EXPECT_EQ(found->path.filename(), c.file) << c.asked;
    }
    // Asking for "Arial" and the other unknown names must not have added families.
    EXPECT_EQ(Font::enumerateFonts(),
              (std::vector<std::string>{"Pixel Arial 11 Bold", "VCR OSD Mono", Font::kDefaultFamily}));
}

// The registrations stay while the files vanish, so resolve has to look at the disk. The default
// is tried last, and without its file the result is empty.
TEST_F(FontTest, AFontWhoseFileIsGoneFallsBackAndWithoutTheDefaultThereIsNone) {
    std::filesystem::remove(game.path() / "assets/fonts/vcr.ttf");
    EXPECT_EQ(Font::resolve("VCR OSD Mono")->family, Font::kDefaultFamily);
    std::filesystem::remove(game.path() / "assets/fonts/nokiafc22.ttf");
    EXPECT_FALSE(Font::resolve("VCR OSD Mono").has_value());
}
