/*
 * Reads and writes whole files in binary mode and works out where a library's files live. Both
 * writers go through openForWriting, which makes the parent folders and empties any old file, and
 * copying is a full read followed by writeBinaryFile. Failures to open or write are thrown with
 * the path in the message.
 */
#include "common/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

std::ofstream openForWriting(const std::filesystem::path& file) {
    // A bare name such as "a.txt" has no parent, so there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

}  // namespace

void writeTextFile(const std::filesystem::path& file, std::string_view text) {
    auto out = openForWriting(file);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("failed writing " + file.string());
}

void writeBinaryFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    auto out = openForWriting(file);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("failed writing " + file.string());
}

void copyFileExactly(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from.string());
    // The whole source is in memory before the target is opened and truncated. The extra
    // parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    writeBinaryFile(to, bytes);
}

std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path libraryFolder(const std::filesystem::path& gameDir, std::string_view library) {
    if (library == "default") return gameDir / "assets";
    return gameDir / "assets" / std::string(library);
}

std::filesystem::path imagesFolder(const std::filesystem::path& gameDir, std::string_view library) {
    return libraryFolder(gameDir, library) / "images";
}

}  // namespace assetgen
