// Fuzzes the manifest reader: any text gives a manifest or an error, and a manifest writes back stably.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<lime::utils::AssetManifest> manifest;
    try {
        manifest = lime::utils::AssetManifest::parse(text, "/nonexistent-game");
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = manifest->serialize();
    if (lime::utils::AssetManifest::parse(written, "/nonexistent-game")->serialize() != written)
        __builtin_trap();
    const auto library = lime::utils::AssetLibrary::fromManifest(manifest);
    for (const auto& id : library->list()) (void)library->exists(id);
    return 0;
}
