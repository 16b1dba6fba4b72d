#include "visual/Fonts.h"

#include <stdexcept>

#include "common/Files.h"

namespace assetgen::visual {

namespace {

const std::filesystem::path kFontRoot = "/usr/share/fonts/truetype";

std::filesystem::path installedFont(const std::string& relative) {
    auto path = kFontRoot / relative;
    if (!std::filesystem::exists(path))
        throw std::runtime_error("missing font " + path.string() + " (scripts/setup installs it)");
    return path;
}

}  // namespace

std::filesystem::path fontSource(FontFace face) {
    switch (face) {
        case FontFace::Bold:
            return installedFont("dejavu/DejaVuSans-Bold.ttf");
        case FontFace::BoldMono:
            return installedFont("dejavu/DejaVuSansMono-Bold.ttf");
        case FontFace::Regular:
            return installedFont("dejavu/DejaVuSans.ttf");
        case FontFace::Pixel:
            return installedFont("dotgothic16/DotGothic16-Regular.ttf");
    }
    throw std::logic_error("unknown font face");
}

void copyGameFonts(const std::filesystem::path& gameDir) {
    auto fonts = libraryFolder(gameDir, "default") / "fonts";
    copyFileExactly(fontSource(FontFace::Pixel), fonts / "pixel.otf");
    copyFileExactly(fontSource(FontFace::BoldMono), fonts / "vcr.ttf");
    copyFileExactly(fontSource(FontFace::Regular), fonts / "nokiafc22.ttf");
    copyFileExactly(fontSource(FontFace::Regular), fonts / "monsterrat.ttf");
}

}  // namespace assetgen::visual
