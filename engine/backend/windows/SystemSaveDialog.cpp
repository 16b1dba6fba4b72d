#include "backend/SystemSaveDialog.h"

#include <windows.h>
#include <shobjidl.h>

#include <mutex>
#include <optional>
#include <thread>

#include "backend/windows/WideText.h"
#include "haxe/Timer.h"

namespace backend {

namespace {

using openfl::net::SaveDialog;
using openfl::net::SaveDialogAnswer;
using openfl::net::SaveDialogRequest;

constexpr int kPollMs = 50;

// What the dialog's own thread hands back to the game's.
struct Outcome {
    std::mutex lock;
    std::optional<SaveDialogAnswer> answer;
};

// Runs the system's dialog to its end on the calling thread (a COM apartment of its own).
SaveDialogAnswer askOnThisThread(const SaveDialogRequest& request) {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SaveDialogAnswer answer = SaveDialogAnswer::fail("the system's save dialog could not be opened");
    IFileSaveDialog* dialog = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
        FILEOPENDIALOGOPTIONS options = 0;
        dialog->GetOptions(&options);
        dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR);
        dialog->SetTitle(L"Save file");
        dialog->SetFileName(windows::widen(request.fileName).c_str());
        IShellItem* folder = nullptr;
        if (SUCCEEDED(SHCreateItemFromParsingName(request.folder.wstring().c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
            dialog->SetFolder(folder);
            folder->Release();
        }
        const HRESULT shown = dialog->Show(nullptr);
        IShellItem* chosen = nullptr;
        PWSTR path = nullptr;
        if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) {
            answer = SaveDialogAnswer::cancel();
        } else if (SUCCEEDED(shown) && SUCCEEDED(dialog->GetResult(&chosen)) &&
                   SUCCEEDED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            answer = SaveDialogAnswer::saveTo(std::filesystem::path(path));
        }
        if (path) CoTaskMemFree(path);
        if (chosen) chosen->Release();
        dialog->Release();
    }
    if (SUCCEEDED(started)) CoUninitialize();
    return answer;
}

// The system's dialog, asked on a thread of its own so the game keeps drawing, and watched each frame.
// Closing it early only forgets its answer: the window goes when the player closes it.
class WindowsSaveDialog : public SaveDialog {
public:
    WindowsSaveDialog(const SaveDialogRequest& request, Done done)
        : outcome_(std::make_shared<Outcome>()), done_(std::move(done)) {
        std::thread([request, outcome = outcome_] {
            SaveDialogAnswer answer = askOnThisThread(request);
            const std::lock_guard<std::mutex> hold(outcome->lock);
            outcome->answer = std::move(answer);
        }).detach();
        timer_ = haxe::Timer::delay([this] { poll(); }, kPollMs);
    }
    ~WindowsSaveDialog() override {
        if (timer_) timer_->stop();
    }

private:
    void poll() {
        std::optional<SaveDialogAnswer> answer;
        {
            const std::lock_guard<std::mutex> hold(outcome_->lock);
            answer = std::move(outcome_->answer);
        }
        if (!answer) {
            timer_ = haxe::Timer::delay([this] { poll(); }, kPollMs);
            return;
        }
        timer_.reset();
        auto done = std::move(done_);
        done(std::move(*answer));
    }

    std::shared_ptr<Outcome> outcome_;
    Done done_;
    std::shared_ptr<haxe::Timer> timer_;
};

// Whether this Windows has the dialog at all (a server core, or Wine without its shell, may not).
bool systemDialogExists() {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    IFileSaveDialog* dialog = nullptr;
    const bool exists =
        SUCCEEDED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)));
    if (dialog) dialog->Release();
    if (SUCCEEDED(started)) CoUninitialize();
    return exists;
}

}  // namespace

std::unique_ptr<SaveDialog> openSystemSaveDialog(const SaveDialogRequest& request, SaveDialog::Done done) {
    if (!systemDialogExists()) return nullptr;
    return std::make_unique<WindowsSaveDialog>(request, std::move(done));
}

}  // namespace backend
