// Registers the built-in fonts and the ten asset libraries' manifests at start, and lists the libraries
// the start-up preloader loads.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dynamic/Dynamic.h"
#include "lime/utils/AssetLibrary.h"

class ManifestResources {
public:
    // In the order they are registered and preloaded.
    static constexpr std::array<const char*, 10> kLibraries = {
        "songs", "shared", "tutorial", "week1", "week2", "week3", "week4", "week5", "week6", "default"};

    // Libraries already registered when init ran: the preloader only prepares them.
    static std::vector<std::shared_ptr<lime::utils::AssetLibrary>> preloadLibraries;
    // Libraries the preloader loads from their manifests.
    static std::vector<std::string> preloadLibraryNames;
    // The folder that holds the "manifest/" folder: "./" unless the configuration gives "rootPath".
    static std::string rootPath;

    static void initStatics();

    // `config` is the start-up's configuration record, or null.
    static void init(const haxe::Dynamic& config);
};
