/*
 * Runs zenity or kdialog as a child process and turns its exit code and printed path into a single
 * call of `done`. The request becomes an argument vector, the child is spawned with its stdout on
 * a pipe, and a timer that is armed again after each look polls until the child has ended.
 * `child_` is positive while the process still has to be reaped and 0 afterwards; the destructor
 * relies on that to decide whether there is a process to end.
 */
#include "backend/posix/DesktopSaveDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "backend/SystemSaveDialog.h"
#include "haxe/Log.h"
#include "lime/app/Application.h"

extern char** environ;

namespace openfl::net {

namespace fs = std::filesystem;

namespace {

constexpr int pollMs = 50;
constexpr const char* exitOwner = "openfl.net.DesktopSaveDialog";

// A game that ends while the program still asks closes it too.
void closeAtExit(pid_t child) {
    if (auto* app = lime::app::Application::current())
        app->onExit(exitOwner, [child](int) {
            // kill with pid 0 would signal the program's own process group, so 0 stands for no
            // child and the handler then does nothing.
            if (child > 0) ::kill(child, SIGTERM);
        });
}

bool inKdeSession() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop && std::strstr(desktop, "KDE");
}

std::vector<std::string> zenityCommand(const fs::path& program, const fs::path& start) {
    // Each element reaches the program as one argument with no shell between, so spaces or quotes
    // in the path need no escaping.
    return {program.string(),      "--file-selection",  "--save",
            "--confirm-overwrite", "--title=Save file", "--filename=" + start.string()};
}

std::vector<std::string> kdialogCommand(const fs::path& program, const fs::path& start) {
    return {program.string(), "--title", "Save file", "--getsavefilename", start.string()};
}

}  // namespace

std::optional<fs::path> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty() || folder[0] != '/') continue;  // never the working folder
        const fs::path candidate = fs::path(folder) / name;
        std::error_code failed;
        // Folders can carry the execute bit too, hence the regular file test; the error_code
        // overload makes an unreadable folder a miss instead of an exception.
        if (fs::is_regular_file(candidate, failed) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> DesktopSaveDialog::commandFor(const SaveDialogRequest& request) {
    const fs::path start = request.folder / request.fileName;
    const auto zenity = findProgram("zenity");
    const auto kdialog = findProgram("kdialog");
    // With both installed, KDE gets kdialog and other desktops zenity; with only one installed,
    // that one is used whatever the desktop.
    if (kdialog && (inKdeSession() || !zenity)) return kdialogCommand(*kdialog, start);
    if (zenity) return zenityCommand(*zenity, start);
    return std::nullopt;
}

std::unique_ptr<SaveDialog> DesktopSaveDialog::open(const SaveDialogRequest& request, Done done) {
    const auto command = commandFor(request);
    if (!command) return nullptr;
    return run(*command, std::move(done));
}

std::unique_ptr<DesktopSaveDialog> DesktopSaveDialog::run(const std::vector<std::string>& command,
                                                          Done done) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of spawned programs; the dup2 below gives this child
    // its stdout, as the duplicate does not carry the flag.
    if (command.empty() || ::pipe2(pipeEnds, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    // The pointers borrow from `command`, which outlives the spawn call.
    for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] has to be a path, and it returns the error
    // number instead of setting errno.
    const int error = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (error != 0) {
        ::close(pipeEnds[0]);
        TRACE("the save dialog " + command[0] + " did not start: " + std::strerror(error));
        return nullptr;
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    return std::unique_ptr<DesktopSaveDialog>(new DesktopSaveDialog(child, pipeEnds[0], std::move(done)));
}

DesktopSaveDialog::DesktopSaveDialog(pid_t child, int output, Done done)
    : child_(child), output_(output), done_(std::move(done)) {
    closeAtExit(child_);
    timer_ = haxe::Timer::delay([this] { poll(); }, pollMs);
}

// Closing while the program still asks never calls `done`. The timer stops first because its
// callback holds `this`. The child gets SIGTERM and up to 20 waits of 10 ms, about 200 ms, before
// SIGKILL; the last waitpid reaps it so no zombie stays.
DesktopSaveDialog::~DesktopSaveDialog() {
    if (timer_) timer_->stop();
    closeAtExit(0);
    if (output_ >= 0) ::close(output_);
    if (child_ <= 0) return;
    ::kill(child_, SIGTERM);
    for (int waited = 0; waited < 20; ++waited) {
        if (::waitpid(child_, nullptr, WNOHANG) == child_) return;
        ::usleep(10000);
    }
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
}

void DesktopSaveDialog::poll() {
    // Emptying the pipe before the wait keeps a child that prints a lot from blocking on a full
    // pipe and never ending.
    readPrinted();
    int status = 0;
    const pid_t ended = ::waitpid(child_, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) {
        timer_ = haxe::Timer::delay([this] { poll(); }, pollMs);
        return;
    }
    const bool exited = ended == child_;
    // Once reaped, the pid may be given to another process, so it is forgotten before anything
    // could signal it.
    child_ = 0;
    closeAtExit(0);
    // Picks up what the child printed between the first read and its end.
    readPrinted();
    finish(exited ? status : -1);
}

void DesktopSaveDialog::readPrinted() {
    char buffer[4096];
    constexpr std::size_t longestPath = 64 * 1024;
    // The pipe is non-blocking, so the loop ends when it is empty for now as well as at its end.
    // Past the limit bytes are still read but dropped, which keeps the child from stalling.
    for (ssize_t count; (count = ::read(output_, buffer, sizeof buffer)) > 0;)
        if (printed_.size() < longestPath) printed_.append(buffer, static_cast<std::size_t>(count));
}

void DesktopSaveDialog::finish(int status) {
    timer_.reset();
    // A child ended by a signal, or one whose status could not be fetched, gets -1 and so ends up
    // as a failure.
    const int code = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    while (!printed_.empty() && (printed_.back() == '\n' || printed_.back() == '\r')) printed_.pop_back();
    // The callback is moved to a local, and no member is touched after it is called.
    auto done = std::move(done_);
    // Exit 0 with nothing printed, or with something other than an absolute path, falls through to
    // Cancel.
    if (code == 0 && !printed_.empty() && printed_[0] == '/')
        done(SaveDialogAnswer::saveTo(printed_));
    else if (code == 0 || code == 1)
        done(SaveDialogAnswer::cancel());
    else
        done(SaveDialogAnswer::fail("the save dialog ended with code " + std::to_string(code)));
}

}  // namespace openfl::net

namespace backend {

std::unique_ptr<openfl::net::SaveDialog> openSystemSaveDialog(const openfl::net::SaveDialogRequest& request,
                                                             openfl::net::SaveDialog::Done done) {
    return openfl::net::DesktopSaveDialog::open(request, std::move(done));
}

}  // namespace backend
