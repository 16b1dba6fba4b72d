/*
 * Keeps one process-wide table of save slots, keyed by name and path, which FlxSave objects share.
 * The first bind of a slot works out its file, clears leftover temporaries and loads the JSON;
 * later binds reuse the slot in memory. flush and flushAll turn records back into text and replace
 * the files. A slot's file is fixed when the slot is created, so setApplicationNames has to run
 * before the first bind to have an effect on it.
 */
#include "flixel/util/FlxSave.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "backend/Files.h"
#include "dynamic/Json.h"
#include "haxe/Log.h"
#include "lime/utils/SafePath.h"

namespace flixel::util {

namespace fs = std::filesystem;
using haxe::Dynamic;

struct FlxSave::Slot {
    std::string name;
    std::string path;
    std::optional<fs::path> file;  // none: the slot lives in memory only
    Dynamic data = Dynamic::record();
};

namespace {

struct SlotTable {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<FlxSave::Slot>> slots;
    std::string company;
    std::string file;
};

SlotTable& table() {
    static SlotTable instance;
    return instance;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Letters, digits, "-", "_", "." (and "/" between folders when allowed), never "..", never absolute, never a
// name Windows reads otherwise.
bool isValidName(const std::string& text, bool slashesAllowed) {
    // Refused anywhere in the text, so "a..b" fails as well as "../a". Empty text passes this
    // function, because an empty path is allowed; locationOf turns down an empty name itself.
    if (text.find("..") != std::string::npos) return false;
    if (!text.empty() && (text.front() == '/' || text.back() == '/')) return false;
    if (text.find("//") != std::string::npos) return false;
    for (char c : text)
        if (!isNameCharacter(c) && !(slashesAllowed && c == '/')) return false;
    // "con" or "nul.json" would be a device on Windows, not a file; "data." another name for "data".
    return text.empty() || lime::utils::SafePath::isSafeRelative(text);
}

std::string timestamp() {
    // The text is only exact to the second, so two calls can give the same one; keepAside adds
    // numbers to get past a taken name.
    const std::tm local = backend::localTime(std::time(nullptr));
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file aside without ever replacing another file: link to a free name, then unlink.
void keepAside(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + timestamp();
    // Moved ends the search and Failed goes on to the plain rename below; any other result tries
    // the next name, with "-1", "-2" and so on up to "-999" added.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        const backend::MoveAside moved = backend::moveWithoutReplacing(file, aside);
        if (moved == backend::MoveAside::Moved) {
            TRACE("save file " + file.string() + " could not be read; kept as " + aside);
            return;
        }
        if (moved == backend::MoveAside::Failed) break;
    }
    // Folders and files on file systems without hard links: a plain rename to a name checked to be free.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string aside = base + "-r" + std::to_string(attempt);
        std::error_code failed;
        if (fs::exists(aside, failed)) continue;
        fs::rename(file, aside, failed);
        if (!failed)
            TRACE("save file " + file.string() + " could not be read; kept as " + aside);
        else
            TRACE("save file " + file.string() + " could not be read nor moved aside: " + failed.message());
        // The rename is tried once, on the first free name, whether or not it works.
        return;
    }
}

// The slot's record from its file: empty when there is none, kept aside when it is damaged.
Dynamic loadRecord(const fs::path& file) {
    std::error_code failed;
    // symlink_status does not follow links, so a link whose target is gone counts as present and
    // is moved aside instead of passing for a new slot.
    if (!fs::exists(fs::symlink_status(file, failed))) return Dynamic::record();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (in && !in.bad() && fs::is_regular_file(file, failed)) {
        try {
            Dynamic record = haxe::Json::parse(text.str());
            // Valid JSON that is not a record, such as a list, falls through and is kept aside
            // like a file that does not parse.
            if (record.isRecord()) return record;
        } catch (const haxe::JsonError& error) {
            TRACE("save file " + file.string() + ": " + haxe::Log::sanitize(error.what()));
        }
    }
    in.close();  // Windows moves no file this process still holds open
    keepAside(file);
    return Dynamic::record();
}

// flushes name their temporaries with this mark and removeStaleTemporaries looks for it, so both
// must use the same one.
constexpr std::string_view kTemporaryMark = ".tmp-";

bool isTemporaryTail(std::string_view tail) {
    // The exact length and character set keep the cleanup away from files that merely start like a
    // temporary.
    return tail.size() == backend::kTemporaryTailLength && std::all_of(tail.begin(), tail.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// A flush killed before its rename leaves its temporary behind; only ours, for this slot, are removed.
void removeStaleTemporaries(const fs::path& file) {
    // For the slot "main" this is "main.json.tmp-", so temporaries of other slots in the same
    // folder do not match.
    const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
    std::error_code failed;
    // An error while listing, such as a folder that does not exist yet, simply ends the loop.
    for (fs::directory_iterator entry(file.parent_path(), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string entryName = entry->path().filename().string();
        if (!entryName.starts_with(prefix) ||
            !isTemporaryTail(std::string_view(entryName).substr(prefix.size())))
            continue;
        std::error_code statusFailed;
        // The link itself is examined, not its target, so a symbolic link with a matching name
        // stays.
        if (!fs::is_regular_file(entry->symlink_status(statusFailed))) continue;
        std::error_code removeFailed;
        if (fs::remove(entry->path(), removeFailed))
            TRACE("removed " + entry->path().string() + " left by a flush cut short");
    }
}

// Temporary file in the slot's folder, synced, renamed over the slot's file.
bool writeAtomically(const fs::path& file, const std::string& text) {
    std::error_code failed;
    fs::create_directories(file.parent_path(), failed);
    const std::error_code written = backend::replaceFileAtomically(
        file, file.string() + std::string(kTemporaryMark), text, false);
    if (written) TRACE("save file " + file.string() + " not written: " + written.message());
    return !written;
}

bool flushSlot(const FlxSave::Slot& slot) {
    if (!slot.file) {
        TRACE("save slot " + slot.name + " is not stored anywhere; not written");
        return false;
    }
    std::string text;
    try {
        // The whole text is made before the disk is touched, so a record that cannot be turned
        // into JSON leaves the previous file as it was.
        text = haxe::Json::stringify(slot.data);
    } catch (const std::exception& error) {
        TRACE("save slot " + slot.name + " not written: " + error.what());
        return false;
    }
    return writeAtomically(*slot.file, text);
}

std::optional<fs::path> locationOf(const std::string& name, const std::string& path) {
    if (name.empty() || !isValidName(name, false) || !isValidName(path, true)) {
        TRACE("save slot \"" + haxe::Log::sanitize(name) + "\" in \"" + haxe::Log::sanitize(path) +
              "\": not a valid name or path; the slot is kept in memory only");
        return std::nullopt;
    }
    const fs::path folder = FlxSave::storageFolder();
    // With no usable storage folder the slot lives in memory only, as it does with an invalid
    // name.
    if (folder.empty()) return std::nullopt;
    // Slot "main" in path "a/b" becomes a/b/main.json under the storage folder.
    return (path.empty() ? folder : folder / path) / (name + ".json");
}

}  // namespace

fs::path FlxSave::storageFolder() {
    fs::path root;
    // A variable that is set but empty counts as not set.
    if (const char* override = std::getenv(kRootVariable); override && *override)
        root = override;
    else
        root = backend::userDataFolder();
    if (root.empty()) return {};
    for (const std::string* part : {&table().company, &table().file}) {
        // An empty name adds no folder level, so with both names empty the slots lie directly
        // under the root.
        if (part->empty()) continue;
        if (!isValidName(*part, false)) {
            TRACE("application name \"" + haxe::Log::sanitize(*part) + "\" cannot name a folder");
            // An empty result, not the bare root, makes locationOf keep slots in memory instead of
            // putting them in the wrong folder.
            return {};
        }
        root /= *part;
    }
    return root;
}

void FlxSave::setApplicationNames(const std::string& company, const std::string& file) {
    table().company = company;
    table().file = file;
}

bool FlxSave::bind(const std::string& slotName, const std::string& slotPath) {
    // For a new key, operator[] inserts a null pointer, and that null marks the first bind.
    // Invalid names get an entry too, so they are logged once and keep their record for later
    // binds.
    auto& slot = table().slots[{slotName, slotPath}];
    if (!slot) {
        slot = std::make_shared<Slot>();
        slot->name = slotName;
        slot->path = slotPath;
        slot->file = locationOf(slotName, slotPath);
        if (slot->file) {
            removeStaleTemporaries(*slot->file);
            slot->data = loadRecord(*slot->file);
        }
    }
    slot_ = slot;
    data = slot->data;
    name = slotName;
    path = slotPath;
    return slot->file.has_value();
}

bool FlxSave::flush() {
    if (!slot_) {
        TRACE("no save slot bound; nothing written");
        return false;
    }
    // data is public and may have been given a whole new record. flushSlot and flushAll read the
    // slot's own data, so the new record reaches them through this line.
    slot_->data = data;
    return flushSlot(*slot_);
}

bool FlxSave::erase() {
    if (!slot_) return false;
    for (const auto& fieldName : slot_->data.fieldNames()) slot_->data.remove(fieldName);
    // Also drops a record that was assigned to data but not flushed.
    data = slot_->data;
    if (!slot_->file) return true;
    std::error_code failed;
    // Removing a file that does not exist is no error, so erasing a slot that was never written
    // returns true.
    fs::remove(*slot_->file, failed);
    return !failed;
}

std::optional<fs::path> FlxSave::file() const {
    if (!slot_) return std::nullopt;
    return slot_->file;
}

bool FlxSave::flushAll() {
    bool allWritten = true;
    for (const auto& [key, slot] : table().slots) {
        // Slots in memory only are passed over and do not make the result false.
        if (!slot->file) continue;
        // An empty slot with no file reads back the same: nothing to write.
        std::error_code failed;
        // An empty slot whose file does exist is still written, so that the old contents do not
        // come back on the next run.
        if (slot->data.fields().empty() && !fs::exists(*slot->file, failed)) continue;
        // One failure does not stop the loop; the remaining slots still get their turn.
        if (!flushSlot(*slot)) allWritten = false;
    }
    return allWritten;
}

void FlxSave::forgetAllSlots() {
    // A bound FlxSave keeps its slot through its own pointer, but a later bind of the same name
    // makes a separate slot from the file.
    table().slots.clear();
}

}  // namespace flixel::util
