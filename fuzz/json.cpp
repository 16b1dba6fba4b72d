// Fuzzes the JSON reader: any text either reads or raises JsonError, and what it reads writes back stably.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dynamic/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    haxe::Dynamic value;
    try {
        value = haxe::Json::parse(text);
    } catch (const haxe::JsonError&) {
        return 0;
    }
    const std::string written = haxe::Json::stringify(value);
    if (haxe::Json::stringify(haxe::Json::parse(written)) != written) __builtin_trap();
    (void)value.toString();
    return 0;
}
