// Saves a text to a file the player picks, answering each save with one "complete", "cancel" or "ioError".
#pragma once

#include <memory>
#include <string>

#include "openfl/events/Event.h"
#include "openfl/net/SaveDialog.h"

namespace openfl::net {

// Make it with std::make_shared: the answer reaches the object only while something still holds it.
class FileReference : public events::EventDispatcher, public std::enable_shared_from_this<FileReference> {
public:
    FileReference() = default;
    // A save still waiting is cancelled without an event.
    ~FileReference() override;
    FileReference(const FileReference&) = delete;
    FileReference& operator=(const FileReference&) = delete;

    // Asks where to save, then writes `data` as given. Returns at once; the event arrives through the
    // main-thread queue in a later frame. While a save is waiting anywhere a second one is refused (logged,
    // no event). While the dialog is open the screen keeps running but sees all input released.
    void save(const std::string& data, const std::string& defaultFileName = "");
    bool saving() const { return static_cast<bool>(pending_); }

    // Tests answer the dialog themselves; none restores the desktop's dialog or the in-game one.
    static void setDialogProvider(SaveDialogProvider provider);
    // Whether any save is waiting for its dialog or its event.
    static bool anySaving();

private:
    struct Pending;
    void finish(SaveDialogAnswer answer);

    std::shared_ptr<Pending> pending_;
};

}  // namespace openfl::net
