/*
 * Reads Sparrow XML and Packer text lists into the same ListedFrame records, in file order, and
 * raises if a file cannot be read.
 */
#include "assets/FrameLists.h"

#include <pugixml.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

// A missing number reads as 0 and a missing TextureAtlas gives an empty list, so callers must
// check sizes and counts.
std::vector<ListedFrame> readSparrowFrames(const std::filesystem::path& xml) {
    pugi::xml_document document;
    if (!document.load_file(xml.c_str())) throw std::runtime_error("unreadable " + xml.string());
    std::vector<ListedFrame> frames;
    for (auto node : document.child("TextureAtlas").children("SubTexture"))
        frames.push_back({node.attribute("name").value(), node.attribute("x").as_int(),
                          node.attribute("y").as_int(), node.attribute("width").as_int(),
                          node.attribute("height").as_int()});
    return frames;
}

std::vector<ListedFrame> readPackerFrames(const std::filesystem::path& txt) {
    std::ifstream in(txt);
    if (!in) throw std::runtime_error("unreadable " + txt.string());
    std::vector<ListedFrame> frames;
    std::string line;
    while (std::getline(in, line)) {
        // Searching from the end lets a name contain " = " itself. "run = 0 16 32 24" gives the
        // name "run", x 0, y 16, width 32 and height 24.
        auto equals = line.rfind(" = ");
        if (equals == std::string::npos) continue;
        ListedFrame frame{line.substr(0, equals), 0, 0, 0, 0};
        std::istringstream(line.substr(equals + 3)) >> frame.x >> frame.y >> frame.width >> frame.height;
        frames.push_back(frame);
    }
    return frames;
}

bool isNumberedFrameOf(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    // The cast matters because isdigit is undefined for negative char values.
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
