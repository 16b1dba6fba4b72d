// The save slot: a dynamic record bound by name and path, kept in a JSON file that is written atomically.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dynamic/Dynamic.h"

namespace flixel::util {

class FlxSave {
public:
    // Overrides the per-user data folder ($XDG_DATA_HOME, else ~/.local/share); tests point it at a
    // temporary folder.
    static constexpr const char* kRootVariable = "CORVANTA_SAVE_ROOT";

    // The bound slot's record (null before the first bind). Writes change memory only, until a flush.
    haxe::Dynamic data;
    std::string name;
    std::string path;

    // Opens the slot `name` in the folder `path`. Every slot opened in the run stays in memory: binding
    // one again gives the same record, unflushed writes included. Loading never throws: a file that
    // cannot be read or parsed is moved aside (".damaged-<time>") and the slot starts empty. A name or
    // path that is not made of letters, digits, "-", "_", "." (and "/" in a path), or holds "..", gives
    // false with a log line; that slot then lives in memory only. Temporaries of this slot left by a
    // flush cut short ("<name>.json.tmp-XXXXXX") are removed at the first bind of the run.
    bool bind(const std::string& name, const std::string& path = "");

    // Writes the slot now: a temporary file in the same folder, synced, renamed over the slot's file.
    // False with a log line on failure; the record in memory is kept.
    bool flush();

    // Empties the record and deletes the slot's file.
    bool erase();

    bool isBound() const { return slot_ != nullptr; }
    // Where the bound slot lives, or nothing (unbound, or a slot in memory only).
    std::optional<std::filesystem::path> file() const;

    // Writes every slot bound in this run (an empty one that has no file yet needs none); called when
    // the application exits (window closed, SIGINT, SIGTERM). True when all were written.
    static bool flushAll();

    // The folder all slots live under: the data folder, then the application's company and file name.
    static std::filesystem::path storageFolder();
    static void setApplicationNames(const std::string& company, const std::string& file);

    // Forgets every slot opened in the run, without writing (tests start clean with this).
    static void forgetAllSlots();

    struct Slot;

private:
    std::shared_ptr<Slot> slot_;
};

}  // namespace flixel::util
