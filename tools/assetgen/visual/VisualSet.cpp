#include "visual/VisualSet.h"

#include "visual/Fonts.h"

namespace assetgen::visual {

void generateVisualSet(const std::filesystem::path& gameDir, ThreadPool& pool) {
    copyGameFonts(gameDir);
    (void)pool;
}

}  // namespace assetgen::visual
