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

// The slots' folder for the whole run, removed when the fuzzer exits.
struct SaveRoot {
    std::filesystem::path path;
    SaveRoot() {
        // In memory when the machine has it: every flush syncs, and a disk would make each run slow.
        const char* folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(folder) + "/corvanta-fuzz-save-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        setenv(flixel::util::FlxSave::kRootVariable, pattern.c_str(), 1);
        path = pattern;
    }
    ~SaveRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& saveRoot() {
    static const SaveRoot root;
    return root.path;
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
