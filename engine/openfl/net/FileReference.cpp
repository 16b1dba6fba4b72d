/*
 * Runs one save at a time, from dialog to file to event. save() creates a Pending that the object
 * owns, while a global weak pointer and the dialog's callback merely watch it. The answer is
 * queued to the main thread, where finish() writes the file and dispatches the outcome. Destroying
 * the object drops the Pending, which frees the slot for another save and makes a late answer
 * harmless.
 */
#include "openfl/net/FileReference.h"

#include "backend/Process.h"
#include "backend/SystemSaveDialog.h"
#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"
#include "haxe/Log.h"
#include "lime/app/Application.h"
#include "lime/system/MainThread.h"
#include "openfl/events/IOErrorEvent.h"
#include "openfl/net/DocumentFile.h"
#include "openfl/net/InGameSaveDialog.h"
#include "openfl/net/SaveLocation.h"

namespace openfl::net {

// Lives as long as the save is waiting; its lifetime is what anySaving() tests.
struct FileReference::Pending {
    std::string data;
    std::unique_ptr<SaveDialog> dialog;
};

namespace {

SaveDialogProvider& testProvider() {
    static SaveDialogProvider provider;
    return provider;
}

// The one save that may wait at a time.
std::weak_ptr<void>& waitingSave() {
    static std::weak_ptr<void> save;
    return save;
}

// Without a running application, or with a headless one, there is no desktop to ask.
bool hasDesktop() {
    const auto* app = lime::app::Application::current();
    if (!app || app->headless() || flixel::FlxG::fullscreen) return false;
    return backend::desktopSessionPresent();
}

// The desktop's own dialog where there is one (not over a full-screen game, where it could open unseen),
// else the one drawn in the game.
std::unique_ptr<SaveDialog> openDialog(const SaveDialogRequest& request, SaveDialog::Done done) {
    if (testProvider()) return testProvider()(request, std::move(done));
    // The callback is copied here, not moved, because the in-game dialog still needs it when the
    // system one does not open.
    if (hasDesktop())
        if (auto dialog = backend::openSystemSaveDialog(request, done)) return dialog;
    return InGameSaveDialog::open(request, std::move(done));
}

}  // namespace

FileReference::~FileReference() = default;

void FileReference::setDialogProvider(SaveDialogProvider provider) {
    testProvider() = std::move(provider);
}

bool FileReference::anySaving() {
    return !waitingSave().expired();
}

void FileReference::save(const std::string& data, const std::string& defaultFileName) {
    if (anySaving()) {
        TRACE("a save is already waiting for its file dialog; this one is ignored");
        return;
    }
    const std::weak_ptr<FileReference> self = weak_from_this();
    // True when no shared_ptr owns this object; the callback could then never lock it.
    if (self.expired()) {
        TRACE("a FileReference that nothing shares cannot hear back from its dialog; not saved");
        return;
    }
    // The condition captures nothing, so it follows whichever save is waiting and turns false by
    // itself once that save is gone.
    flixel::system::FlxHooks::holdInputWhile("openfl.net.FileReference", [] { return anySaving(); });

    auto pending = std::make_shared<Pending>();
    pending->data = data;
    pending_ = pending;
    waitingSave() = pending;
    // Weak, since the Pending owns the dialog: a strong pointer in the dialog's callback could
    // keep both alive in a cycle.
    const std::weak_ptr<Pending> token = pending;
    auto done = [self, token](SaveDialogAnswer answer) {
        lime::system::runOnMainThread([self, token, answer = std::move(answer)] {
            const auto owner = self.lock();
            // Matches the answer to its own save. A second answer, or one for an earlier save,
            // finds pending_ empty or different and is dropped; the null test keeps an expired
            // token from matching an empty pending_.
            if (owner && owner->pending_ && owner->pending_ == token.lock()) owner->finish(answer);
        });
    };
    const SaveDialogRequest request{SaveLocation::documentsFolder(),
                                    SaveLocation::plainFileName(defaultFileName)};
    auto dialog = openDialog(request, std::move(done));
    // If this save is no longer the pending one, the dialog just opened is destroyed on return.
    if (pending_ == pending) pending->dialog = std::move(dialog);
}

void FileReference::finish(SaveDialogAnswer answer) {
    // A listener may let go of the last outside reference during the dispatch.
    const auto keepAlive = shared_from_this();
    // Both marks of a waiting save are cleared before any event goes out, so a listener can call
    // save() again from inside its handler.
    const auto pending = std::move(pending_);
    waitingSave().reset();
    // Asked before the reset below, after which the dialog's type can no longer be seen.
    const bool drawnInGame = dynamic_cast<InGameSaveDialog*>(pending->dialog.get()) != nullptr;
    pending->dialog.reset();
    switch (answer.kind) {
        case SaveDialogAnswer::Kind::Save:
            if (const auto failure = DocumentFile::write(answer.path, pending->data)) {
                TRACE("could not save " + haxe::Log::sanitize(*failure));
                dispatchEvent(events::IOErrorEvent(*failure));
            } else {
                // The drawn dialog is gone by now: a short line over the game says the file was written.
                if (drawnInGame) InGameSaveDialog::confirmSaved(answer.path);
                dispatchEvent(events::Event(events::Event::COMPLETE));
            }
            break;
        case SaveDialogAnswer::Kind::Cancel:
            dispatchEvent(events::Event(events::Event::CANCEL));
            break;
        case SaveDialogAnswer::Kind::Fail:
            TRACE("the save dialog failed: " + haxe::Log::sanitize(answer.reason));
            dispatchEvent(events::IOErrorEvent(answer.reason));
            break;
    }
}

}  // namespace openfl::net
