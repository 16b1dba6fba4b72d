// The Windows side of the backend against the real Windows API (under Wine in CI).
#include <windows.h>

#include <gtest/gtest.h>
#include <mbedtls/x509_crt.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "backend/Files.h"
#include "backend/LaunchProtocol.h"
#include "backend/LocalSocket.h"
#include "backend/Process.h"
#include "backend/TrustStore.h"
#include "presence/Frame.h"
#include "presence/PresenceClient.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Binary mode gives the bytes as stored, without turning CR LF into LF. A file that cannot be
// opened reads as an empty string, so the caller's comparison fails rather than throws.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the entries directly inside the folder, subfolders included but not entered. After a
// replace, 1 means only the slot itself is there.
int filesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

}  // namespace

TEST(WindowsProcess, TheGpuPreferenceExportsReadOneThroughGetProcAddress) {
    // A null name gives the module of the running executable, so the two variables must be linked
    // into and exported from this test program itself.
    const HMODULE self = GetModuleHandleW(nullptr);
    for (const char* name : {"NvOptimusEnablement", "AmdPowerXpressRequestHighPerformance"}) {
        // For an exported variable GetProcAddress gives its address, not its value, hence the
        // pointer cast. The ASSERT below keeps a missing export from being dereferenced.
        const auto* value = reinterpret_cast<const DWORD*>(GetProcAddress(self, name));
        ASSERT_NE(value, nullptr) << name << " is not exported";
        EXPECT_EQ(*value, 1u) << name;
    }
}

// Started from another folder (a shortcut, a shell elsewhere), the game finds its files beside itself.
TEST(WindowsProcess, TheProgramFolderIsTheFolderOfTheRunningExecutable) {
    // Compares which folder the paths lead to, not their spelling, so slashes or letter case make
    // no difference. With the error code passed, a missing folder gives false instead of an
    // exception.
    std::error_code failed;
    EXPECT_TRUE(fs::equivalent(backend::programFolder(), CORVANTA_BINARY_DIR, failed))
        << backend::programFolder().string();
}

// A slot file holding "old", opened by another program (as a reader that shares only reading would).
struct HeldSlot {
    HeldSlot() {
        // The stream is a temporary that closes at the end of this statement. Were it still open
        // for writing, the open below, which shares only reading, would be refused.
        std::ofstream(slot, std::ios::binary) << "old";
        reader = CreateFileW(slot.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    std::error_code replace() { return backend::replaceFileAtomically(slot, slot.wstring() + L".tmp-", "new", false); }
    // Must stay above slot: members are initialised in the order they are declared, and slot is
    // built from folder.path().
    testsupport::TempFolder folder;
    const fs::path slot = fs::path(folder.path()) / "slot.json";
    // The struct does not close this. Each test does so itself, at the moment its scenario needs
    // the reader gone.
    HANDLE reader;
};

TEST(WindowsFiles, AReplaceWaitsForAReaderThatSoonLetsGo) {
    HeldSlot held;
    ASSERT_NE(held.reader, INVALID_HANDLE_VALUE);
    // The handle is copied into the thread and stays open for about 200 ms while replace() runs on
    // the test's thread. To succeed, replace() has to keep trying at least that long.
    std::thread letGo([reader = held.reader] {
        std::this_thread::sleep_for(200ms);
        CloseHandle(reader);
    });
    const std::error_code written = held.replace();
    letGo.join();
    const fs::path& slot = held.slot;
    const auto& folder = held.folder;
    // An error code converts to true when it holds an error, so EXPECT_FALSE here means that the
    // write succeeded.
    EXPECT_FALSE(written) << written.message();
    EXPECT_EQ(readAll(slot), "new");
    EXPECT_EQ(filesIn(folder.path()), 1) << "no temporary left beside the slot";
}

TEST(WindowsFiles, AReplaceOverAFileHeldOpenFailsAndKeepsTheOldOneWhole) {
    HeldSlot held;
    ASSERT_NE(held.reader, INVALID_HANDLE_VALUE);
    // Nobody lets go of the file during this call, so replace() has to give up by itself. If it
    // waited for the reader without a limit, the test would hang here.
    const std::error_code written = held.replace();
    CloseHandle(held.reader);
    const fs::path& slot = held.slot;
    const auto& folder = held.folder;
    EXPECT_TRUE(written) << "the move cannot replace a file another program holds open";
    EXPECT_EQ(readAll(slot), "old");
    EXPECT_EQ(filesIn(folder.path()), 1) << "the temporary is removed";
}

TEST(WindowsFiles, NamesWithCharactersBeyondTheAnsiPageRoundTrip) {
    testsupport::TempFolder folder;
    // u8path reads the literal as UTF-8 whatever the system code page is. From there the name
    // travels as wide text, so no character is lost in a narrow conversion.
    const fs::path slot = fs::path(folder.path()) / fs::u8path("セーブ-ø.json");
    EXPECT_FALSE(backend::replaceFileAtomically(slot, slot.wstring() + L".tmp-", "{}", false));
    EXPECT_EQ(readAll(slot), "{}");
    // This move frees the slot's name and takes "aside". The file written next is therefore a new
    // one, and its own move finds the target name in use.
    EXPECT_EQ(backend::moveWithoutReplacing(slot, fs::path(folder.path()) / "aside"), backend::MoveAside::Moved);
    std::ofstream(slot) << "again";
    EXPECT_EQ(backend::moveWithoutReplacing(slot, fs::path(folder.path()) / "aside"), backend::MoveAside::NameTaken);
}

TEST(WindowsFiles, TheUserDataFolderIsTheRoamingApplicationDataFolder) {
    const fs::path folder = backend::userDataFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    // Searched as wide text, since a user name in the path may not fit the narrow code page. A
    // folder under AppData\Local would fail here.
    EXPECT_NE(folder.wstring().find(L"AppData\\Roaming"), std::wstring::npos) << folder.string();
}

TEST(WindowsTrust, TheSystemRootStoreLoadsIntoMbedTls) {
    mbedtls_x509_crt authorities;
    // Has to come before the load, which adds to this structure. It also zeroes version, so a
    // non-zero version afterwards shows that at least one certificate was parsed into the head of
    // the chain.
    mbedtls_x509_crt_init(&authorities);
    EXPECT_TRUE(backend::loadTrustedCertificates(authorities, backend::systemCertificateFile()));
    EXPECT_NE(authorities.version, 0);
    mbedtls_x509_crt_free(&authorities);
}

namespace {

// One end of a named pipe the client connects to, served by this process.
class PipePeer {
public:
    // The pipe exists as soon as the constructor returns, so a peer built before its client is
    // there to be found. One instance is allowed, which means one client at a time.
    explicit PipePeer(const std::wstring& name)
        : pipe_(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1,
                                 64 * 1024, 64 * 1024, 0, nullptr)) {}
    ~PipePeer() {
        if (pipe_ != INVALID_HANDLE_VALUE) CloseHandle(pipe_);
    }
    bool listening() const { return pipe_ != INVALID_HANDLE_VALUE; }
    // A client came: it is still there, or it already hung up (ERROR_NO_DATA) before this was called.
    bool accept() {
        if (ConnectNamedPipe(pipe_, nullptr)) return true;
        // Read at once, before another API call can replace it. ERROR_PIPE_CONNECTED is an
        // ordinary outcome here: the client is started before accept() is called and may have
        // connected already.
        const DWORD why = GetLastError();
        return why == ERROR_PIPE_CONNECTED || why == ERROR_NO_DATA;
    }

    // The next frame, or nothing when the client hung up first.
    std::optional<presence::Frame> readFrame() {
        // A pipe in byte mode keeps no message borders: a frame may take several reads, and one
        // read may bring several frames. Buffered frames are handed out before the pipe is read
        // again, which blocks while a connected client stays silent.
        for (;;) {
            if (auto frame = reader_.next()) return frame;
            char chunk[4096];
            DWORD got = 0;
            if (!ReadFile(pipe_, chunk, sizeof chunk, &got, nullptr) || got == 0) return std::nullopt;
            reader_.append(chunk, got);
        }
    }
    void send(presence::Opcode opcode, const std::string& payload) {
        const std::string bytes = presence::encodeFrame(opcode, payload);
        DWORD written = 0;
        WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

private:
    HANDLE pipe_;
    // Keeps the bytes read past the end of one frame for the next readFrame() call.
    presence::FrameReader reader_;
};

// The process id and tick count keep the name apart from pipes of other test runs on the same
// machine.
std::wstring freshPipeFolder() {
    return L"\\\\.\\pipe\\corvanta-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(GetTickCount64());
}

struct PresenceRun {
    explicit PresenceRun(const std::wstring& folder, backend::UserId trusted = backend::currentUser()) {
        presence::PresenceHandlers handlers;
        // The handler writes through this pointer, so a run must stay at the address where it was
        // built.
        handlers.ready = [this] { ready = true; };
        presence::PresenceSettings settings;
        settings.socketFolder = fs::path(folder).string();
        settings.firstRetry = 20ms;
        settings.lastRetry = 80ms;
        settings.trustedUser = std::move(trusted);
        client = std::make_unique<presence::PresenceClient>("1234567890", handlers, settings);
    }
    // Pumps the callbacks and checks the flag about every 10 ms. It gives up after five seconds,
    // so a missing READY fails the test instead of hanging it.
    bool waitReady() {
        for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
            client->runCallbacks();
            if (ready) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    // Declared before client, so it is destroyed after it and outlives the client that may set it.
    bool ready = false;
    std::unique_ptr<presence::PresenceClient> client;
};

}  // namespace

TEST(WindowsPresence, TheClientShakesHandsOverTheNamedPipeAndHearsReady) {
    const std::wstring folder = freshPipeFolder();
    PipePeer peer(folder + L"\\discord-ipc-0");
    ASSERT_TRUE(peer.listening());
    PresenceRun run(folder);
    // Neither this nor readFrame() pumps callbacks, so the client has to connect and send its
    // handshake without runCallbacks() being called.
    ASSERT_TRUE(peer.accept());
    const auto handshake = peer.readFrame();
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->opcode, presence::Opcode::Handshake);
    EXPECT_NE(handshake->payload.find("\"client_id\":\"1234567890\""), std::string::npos) << handshake->payload;
    peer.send(presence::Opcode::Frame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
    EXPECT_TRUE(run.waitReady());
}

TEST(WindowsPresence, APipeServedByAnotherUserIsRefused) {
    const std::wstring folder = freshPipeFolder();
    PipePeer peer(folder + L"\\discord-ipc-0");
    ASSERT_TRUE(peer.listening());
    // The pipe is served by this process under the current user, while the client is told to trust
    // a different account's SID.
    PresenceRun run(folder, "S-1-5-21-1-2-3-1001");
    ASSERT_TRUE(peer.accept()) << GetLastError();
    // An empty result comes only once the connection has ended, so refusing means hanging up. A
    // client that merely kept quiet would block this read.
    EXPECT_FALSE(peer.readFrame()) << "no handshake goes to a stranger";
    run.client->runCallbacks();
    EXPECT_FALSE(run.ready);
}

namespace {

std::wstring registryText(const std::wstring& path, const wchar_t* name) {
    wchar_t value[1024];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"<none>";
    return value;
}

}  // namespace

TEST(WindowsLaunchProtocol, AnApplicationIdRegistersTheGameAsItsLinksHandler) {
    const std::wstring root = L"Software\\Classes\\discord-424242";
    // Clears what an earlier, interrupted run may have left in the user's real registry, so the
    // checks see only what this registration writes. The key being absent already is fine.
    RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str());
    ASSERT_TRUE(backend::registerLaunchProtocol("424242"));
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    EXPECT_EQ(registryText(root, L"URL Protocol"), L"");
    EXPECT_EQ(registryText(root + L"\\shell\\open\\command", nullptr), L"\"" + std::wstring(self) + L"\"");
    RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str());
}

TEST(WindowsLaunchProtocol, NoIdOrOneThatIsNotDigitsWritesNothing) {
    // Backslashes separate keys in a registry path, so the second id, taken as it stands, would
    // name nested keys instead of a single one.
    for (const char* id : {"", "12\\..\\..\\Run", "abc"}) {
        EXPECT_FALSE(backend::registerLaunchProtocol(id)) << id;
        EXPECT_EQ(registryText(L"Software\\Classes\\discord-" + std::wstring(id, id + std::strlen(id)), nullptr),
                  L"<none>")
            << id;
    }
}
