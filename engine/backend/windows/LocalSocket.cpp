/*
 * Connects to a named pipe and keeps the connection only if the serving process runs as the user
 * the caller names. open() closes any earlier pipe, opens the new one, checks its server and only
 * then sets handle_, which close() returns to kNone. The pipe is opened for overlapped transfers,
 * so each read or write uses a Transfer and is completed by finishTransfer(). wait() combines
 * looking at the pipe with waiting for a Waker, an event that stays set from signal() until
 * drain().
 */
#include "backend/LocalSocket.h"

#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <vector>

#include "backend/windows/WideText.h"

namespace backend {

namespace {

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The security id of the user a process runs as, as text ("S-1-5-21-..."); empty when it cannot be read.
UserId userOfProcess(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    // The first call only reports how many bytes the token's user record needs; the second fills a
    // buffer of that size.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    UserId user;
    LPWSTR text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        user = windows::narrow(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return user;
}

// Whether the process serving the pipe runs as the given user.
bool serverRunsAs(HANDLE pipe, const UserId& user) {
    ULONG serverId = 0;
    if (!GetNamedPipeServerProcessId(pipe, &serverId)) return false;
    // The limited query right is enough to open the process token for reading, and asks for less
    // access than the full one.
    const HANDLE server = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId);
    if (server == nullptr) return false;
    const UserId owner = userOfProcess(server);
    CloseHandle(server);
    // An owner that could not be read is an empty id, which must not match an empty `user`.
    return !owner.empty() && owner == user;
}

// One overlapped transfer waited for at most `timeoutMs`; the bytes moved, or -1.
long finishTransfer(HANDLE pipe, OVERLAPPED& pending, BOOL started, DWORD timeoutMs) {
    if (!started && GetLastError() != ERROR_IO_PENDING) return -1;
    // Cancelling only asks. The TRUE below then waits until the system has let go of the
    // OVERLAPPED and the buffer, both of which the caller is about to destroy. A transfer that
    // finished just before the cancel still reports its bytes.
    if (WaitForSingleObject(pending.hEvent, timeoutMs) != WAIT_OBJECT_0) CancelIoEx(pipe, &pending);
    DWORD moved = 0;
    if (!GetOverlappedResult(pipe, &pending, &moved, TRUE)) return -1;
    return static_cast<long>(moved);
}

// Holds the event and OVERLAPPED of one transfer. It must outlive the operation, which
// finishTransfer() ensures by not returning while a started one is pending.
struct Transfer {
    Transfer() : event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) { pending.hEvent = event; }
    ~Transfer() {
        if (event) CloseHandle(event);
    }
    HANDLE event;
    OVERLAPPED pending{};
};

// The bytes waiting in the pipe, or -1 once the server has gone.
long waiting(HANDLE pipe) {
    DWORD available = 0;
    if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return -1;
    return static_cast<long>(available);
}

}  // namespace

UserId currentUser() {
    return userOfProcess(GetCurrentProcess());
}

std::optional<std::string> fixedEndpointFolder() {
    return std::string("\\\\.\\pipe");
}

// A manual-reset event: wait() can see it without using it up, and it stays set until drain()
// resets it.
Waker::Waker() : handle_(reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr))) {}

Waker::~Waker() {
    if (handle_) CloseHandle(handleOf(handle_));
}

void Waker::signal() {
    SetEvent(handleOf(handle_));
}

bool Waker::drain() {
    // Several signals before a drain count as one. One that arrives between this check and the
    // reset is merged into the same true, so look for new work after draining, not before.
    if (WaitForSingleObject(handleOf(handle_), 0) != WAIT_OBJECT_0) return false;
    ResetEvent(handleOf(handle_));
    return true;
}

LocalSocket::Opened LocalSocket::open(const std::string& path, const UserId& trustedUser) {
    close();
    std::string name = path;
    // Callers may join folder and name with '/', while pipe names need backslashes: \\.\pipe/name
    // becomes \\.\pipe\name.
    std::replace(name.begin(), name.end(), '/', '\\');
    // SECURITY_IDENTIFICATION lets the server learn who the client is but not act as that user; it
    // takes effect only with SECURITY_SQOS_PRESENT.
    const HANDLE pipe = CreateFileW(windows::widen(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                                    nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return Opened::NoPeer;
    // Checked before handle_ is set, so no bytes can go to or come from a server run by another
    // user.
    if (!serverRunsAs(pipe, trustedUser)) {
        CloseHandle(pipe);
        return Opened::ForeignPeer;
    }
    handle_ = reinterpret_cast<std::intptr_t>(pipe);
    return Opened::Connected;
}

void LocalSocket::close() {
    if (handle_ != kNone) CloseHandle(handleOf(handle_));
    handle_ = kNone;
}

bool LocalSocket::sendAll(std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!bytes.empty() && handle_ != kNone) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        Transfer write;
        // Sent in pieces of at most 64 KiB: 150000 bytes go as 65536, 65536 and 18928. Each piece
        // gets only the time still left of the whole timeout.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 64 * 1024));
        const BOOL started = WriteFile(handleOf(handle_), bytes.data(), chunk, nullptr, &write.pending);
        const long sent = finishTransfer(handleOf(handle_), write.pending, started, static_cast<DWORD>(left.count()));
        // A piece that timed out arrives here as -1. Earlier pieces may already have been
        // delivered.
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return bytes.empty();
}

LocalSocket::Read LocalSocket::readSome(std::string& into) {
    // A peer that never stops sending must not grow our buffer without end: the caller reads again.
    constexpr size_t kReadBudget = 128 * 1024;
    char chunk[4096];
    size_t taken = 0;
    while (handle_ != kNone && taken < kReadBudget) {
        const long available = waiting(handleOf(handle_));
        if (available < 0) return Read::Closed;
        // Looking first keeps this method from waiting on an empty pipe.
        if (available == 0) return taken > 0 ? Read::Data : Read::Nothing;
        Transfer read;
        // Asks only for bytes already in the pipe, so the read need not wait for the server to
        // write more. With 10000 waiting, the reads are 4096, 4096 and 1808.
        const DWORD want = static_cast<DWORD>(std::min<long>(available, sizeof chunk));
        const BOOL started = ReadFile(handleOf(handle_), chunk, want, nullptr, &read.pending);
        const long got = finishTransfer(handleOf(handle_), read.pending, started, INFINITE);
        if (got <= 0) return Read::Closed;
        into.append(chunk, static_cast<size_t>(got));
        taken += static_cast<size_t>(got);
    }
    return handle_ != kNone ? Read::Data : Read::Closed;
}

LocalSocket::Woke LocalSocket::wait(const Waker& waker, int timeoutMs) const {
    // A pipe cannot be waited on for data without a read in flight: it is looked at every few
    // milliseconds while the waker is waited for in between.
    constexpr DWORD kLookEveryMs = 10;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Woke woke;
    for (;;) {
        // -1 counts as well as data: a server that has gone must wake the caller, whose readSome()
        // then returns Closed.
        if (handle_ != kNone && waiting(handleOf(handle_)) != 0) woke.peer = true;
        // With no pipe to look at, only the waker or the timeout can end the wait, so one long
        // wait is enough. A negative timeout sets no limit.
        DWORD slice = handle_ != kNone ? kLookEveryMs : INFINITE;
        if (timeoutMs >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Shortens the last wait: a 25 ms timeout gives slices of about 10, 10 and 5. The
            // floor of 0 matters because a negative count would turn into a huge DWORD.
            slice = std::min<DWORD>(slice, static_cast<DWORD>(std::max<long long>(0, left.count())));
        }
        // When the peer is ready the waker is still checked, without waiting, so one return can
        // report both.
        if (WaitForSingleObject(handleOf(waker.handle()), woke.peer ? 0 : slice) == WAIT_OBJECT_0) woke.waker = true;
        if (woke.peer || woke.waker) return woke;
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline) return woke;
    }
}

}  // namespace backend
