// The font registry: family names and asset ids of the fonts text can ask for, and their files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace openfl::text {

class Font {
public:
    static constexpr const char* kDefaultFamily = "Nokia Cellphone FC Small";

    // A registered font: what the text asked for resolved to a family, an asset id and its file.
    struct Resolved {
        std::string family;
        std::string id;
        std::filesystem::path path;
    };

    // Lets text name the font file `id` (an asset id such as "assets/fonts/vcr.ttf") by `family`
    // as well as by its id. Registering a family again points it at the new id.
    static void registerFont(const std::string& family, const std::string& id);

    // `name` is a registered family, a registered id or the id of a FONT asset. Anything else, or a
    // font whose file is missing, falls back to the default family (logged once per name). Nothing
    // when even the default font's file is missing.
    static std::optional<Resolved> resolve(std::string_view name);

    // The registered families in registration order.
    static std::vector<std::string> enumerateFonts();

    // Forgets every registration (tests start clean with this).
    static void reset();
};

}  // namespace openfl::text
