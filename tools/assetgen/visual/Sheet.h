// A sprite sheet being built: drawn cells, the frame names pointing at them, and its PNG and frame list.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Png.h"

namespace assetgen::visual {

enum class FrameListFormat { Sparrow, Packer };

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Sheet {
public:
    // A sheet whose cells all have one size.
    Sheet(int cellWidth, int cellHeight);
    // A sheet whose cells may differ in size (the glyph atlas, the note sheet).
    static Sheet freeform();

    int addCell(Image cell);
    void addFrame(const std::string& name, int cell);
    // Frames prefix0000 .. prefix(count-1), drawing `poses` distinct cells spread evenly over them.
    void addAnimation(const std::string& prefix, int frameCount, int poses,
                      const std::function<Image(int pose, int poses)>& drawPose);

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    const std::vector<std::pair<std::string, int>>& frames() const { return frames_; }

    // Writes <folder>/<name>.png and its frame list (.xml or .txt).
    void write(const std::filesystem::path& folder, const std::string& name, FrameListFormat format) const;

private:
    Sheet() = default;
    std::vector<FrameRect> layOut(int& width, int& height) const;

    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::vector<Image> cells_;
    std::vector<std::pair<std::string, int>> frames_;
};

std::string frameName(const std::string& prefix, int index);

}  // namespace assetgen::visual
