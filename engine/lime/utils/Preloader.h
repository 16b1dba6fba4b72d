// Loads the libraries the game needs before its first screen, one after another, reporting progress.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lime/utils/AssetLibrary.h"

namespace lime::utils {

// Make it with std::make_shared: loads still running hold it weakly.
class Preloader : public std::enable_shared_from_this<Preloader> {
public:
    // Main thread: once per library loaded, with the libraries done and the total.
    std::function<void(int loaded, int total)> onProgress;
    // Main thread, once, after every library (a library that fails is logged and skipped).
    std::function<void()> onComplete;

    // A library already registered: it only has to be prepared.
    void addLibrary(std::shared_ptr<AssetLibrary> library);
    // A library to load from its manifest (Assets::libraryPaths).
    void addLibraryName(const std::string& name);

    // Starts loading, in the order added; libraries first, then names. Completes at once with nothing
    // to load.
    void load();

    bool complete() const { return complete_; }
    int loaded() const { return loaded_; }
    int total() const { return static_cast<int>(steps_.size()); }

private:
    struct Step {
        std::shared_ptr<AssetLibrary> library;
        std::string name;
    };
    std::vector<Step> libraries_;
    std::vector<Step> names_;
    std::vector<Step> steps_;
    int loaded_ = 0;
    bool started_ = false;
    bool complete_ = false;

    void loadNext();
    void finishStep();
};

}  // namespace lime::utils
