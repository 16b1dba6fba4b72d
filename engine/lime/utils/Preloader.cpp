/*
 * Runs a queue of library loads strictly one at a time. Each step's outcome, good or bad, leads
 * through finishStep back to loadNext, which starts the next step or reports completion.
 */
#include "lime/utils/Preloader.h"

#include "haxe/Log.h"
#include "lime/utils/Assets.h"

namespace lime::utils {

void Preloader::addLibrary(std::shared_ptr<AssetLibrary> library) {
    if (library) libraries_.push_back({std::move(library), ""});
}

void Preloader::addLibraryName(const std::string& name) {
    names_.push_back({nullptr, name});
}

void Preloader::load() {
    if (started_) return;
    started_ = true;
    // The queue is fixed here, so libraries added after this point are not loaded and total()
    // stays constant.
    steps_ = libraries_;
    steps_.insert(steps_.end(), names_.begin(), names_.end());
    loadNext();
}

void Preloader::loadNext() {
    if (loaded_ >= total()) {
        // Set before the callback, so that complete() is already true inside it.
        complete_ = true;
        if (onComplete) onComplete();
        return;
    }
    const Step& step = steps_[static_cast<std::size_t>(loaded_)];
    auto future = step.library ? step.library->load() : Assets::loadLibrary(step.name);
    const std::weak_ptr<Preloader> self = weak_from_this();
    const std::string name = step.library ? step.library->name() : step.name;
    future
        .onComplete([self](const std::shared_ptr<AssetLibrary>&) {
            if (auto preloader = self.lock()) preloader->finishStep();
        })
        .onError([self, name](const std::string& message) {
            TRACE("library " + name + " not loaded: " + message);
            if (auto preloader = self.lock()) preloader->finishStep();
        });
}

void Preloader::finishStep() {
    // A failed step counts as well; otherwise the queue would stop there.
    ++loaded_;
    if (onProgress) onProgress(loaded_, total());
    loadNext();
}

}  // namespace lime::utils
