// Fuzzes loading a save slot from any file: binding never throws, and what it holds flushes and reloads.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dynamic/Json.h"
#include "flixel/util/FlxSave.h"

namespace {

const std::filesystem::path& saveRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = "/tmp/corvanta-fuzz-save-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        setenv(flixel::util::FlxSave::kRootVariable, pattern.c_str(), 1);
        return std::filesystem::path(pattern);
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using flixel::util::FlxSave;
    const auto& root = saveRoot();
    std::filesystem::remove_all(root / "slots");
    std::filesystem::create_directories(root / "slots");
    {
        std::ofstream out(root / "slots" / "zembra.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    FlxSave::forgetAllSlots();
    FlxSave save;
    if (!save.bind("zembra", "slots")) __builtin_trap();
    if (!save.data.isRecord()) __builtin_trap();
    std::string held;
    try {
        held = haxe::Json::stringify(save.data);
    } catch (const std::runtime_error&) {
        __builtin_trap();
    }
    if (!save.flush()) __builtin_trap();
    FlxSave::forgetAllSlots();
    FlxSave again;
    again.bind("zembra", "slots");
    if (haxe::Json::stringify(again.data) != held) __builtin_trap();
    FlxSave::forgetAllSlots();
    return 0;
}
