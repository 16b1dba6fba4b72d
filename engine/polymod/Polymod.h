// Lays mod folders over the asset libraries: their files replace or add assets, same layout as assets/.
#pragma once

#include <string>
#include <vector>

namespace polymod {

struct PolymodParams {
    std::string modRoot;            // the folder that holds the mod folders, e.g. "mods"
    std::vector<std::string> dirs;  // mod folder names in order; later ones win
};

class Polymod {
public:
    // The mod file `<dir>/<path>` serves the asset whose file is `assets/<path>` ("images/x.png" for
    // "assets/images/x.png", "shared/images/x.png" for "shared:assets/shared/images/x.png"); a file no
    // manifest lists is added to the library whose folder holds it. `<dir>/meta.json` describes the mod
    // and is no asset. Each call rebuilds the overlay from scratch and empties the asset caches. Mod files
    // only supply data, and never reach outside their mod folder.
    static void init(const PolymodParams& params);

    static constexpr const char* kMetadataFile = "meta.json";
};

}  // namespace polymod
