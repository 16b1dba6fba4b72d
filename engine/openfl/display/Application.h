// The application object: its metadata, the window it opens from a window record, and its loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dynamic/Dynamic.h"
#include "lime/app/Application.h"
#include "lime/utils/Preloader.h"

namespace openfl::display {

// Text entries in the order written; an entry never written reads "null".
class ApplicationMeta {
public:
    void set(const std::string& key, const std::string& value);
    std::string operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

class Application {
public:
    // The newest application object becomes the current one.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being run, or null.
    static Application* current();

    ApplicationMeta meta;
    // Loads the libraries before the first screen.
    std::shared_ptr<lime::utils::Preloader> preloader = std::make_shared<lime::utils::Preloader>();

    // Opens the window a window record describes (a null field takes the backend's own default), or
    // headless (CORVANTA_HEADLESS) a surface of the record's size on a virtual clock, and names the save
    // folder after the metadata's "company" and "file".
    void createWindow(const haxe::Dynamic& attributes);
    bool hasWindow() const { return loop_ != nullptr; }
    // The loop of the open window.
    lime::app::Application& loop() { return *loop_; }
    // Runs the loop until the window closes; its exit code.
    int exec();

private:
    std::unique_ptr<lime::app::Application> loop_;
};

}  // namespace openfl::display
