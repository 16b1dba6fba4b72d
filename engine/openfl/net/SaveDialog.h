// A file-save dialog the player answers: the request it shows, the answer it gives, and how one is opened.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace openfl::net {

struct SaveDialogRequest {
    std::filesystem::path folder;  // where the dialog starts
    std::string fileName;          // a plain file name, offered in that folder
};

struct SaveDialogAnswer {
    enum class Kind { Save, Cancel, Fail };
    Kind kind = Kind::Cancel;
    std::filesystem::path path;  // Save: the file the player chose
    std::string reason;          // Fail: why the dialog could not ask

    static SaveDialogAnswer saveTo(std::filesystem::path path) { return {Kind::Save, std::move(path), {}}; }
    static SaveDialogAnswer cancel() { return {Kind::Cancel, {}, {}}; }
    static SaveDialogAnswer fail(std::string reason) { return {Kind::Fail, {}, std::move(reason)}; }
};

// An open dialog. Destroying it closes it without an answer.
class SaveDialog {
public:
    using Done = std::function<void(SaveDialogAnswer)>;
    virtual ~SaveDialog() = default;
};

// Opens a dialog for the request; `done` is called once with the answer (possibly before this returns),
// unless the dialog is destroyed first. May return null when the answer was given at once.
using SaveDialogProvider =
    std::function<std::unique_ptr<SaveDialog>(const SaveDialogRequest& request, SaveDialog::Done done)>;

}  // namespace openfl::net
