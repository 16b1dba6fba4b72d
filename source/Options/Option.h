// One entry of the options menu: a label, a description, and what pressing it does.
#pragma once

#include <memory>
#include <string>
#include <utility>

class Option {
public:
    Option() = default;
    virtual ~Option() = default;

    // Builds an option of type T and gives it its first label. Options are made only this way: the label
    // comes from the type's own updateDisplay, which a constructor could not reach. A plain Option
    // raises "stub!" here.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto option = std::make_shared<T>(std::forward<Args>(args)...);
        option->display = option->updateDisplay();
        return option;
    }

    std::string description;
    std::string display;

    const std::string& getDisplay() const { return display; }
    const std::string& getDescription() const { return description; }

    // Does what the option is for; true from the options that switch a setting.
    virtual bool press();
    // The label for the settings as they are now.
    virtual std::string updateDisplay();

protected:
    // A setting of the save slot; never written reads false.
    static bool saveFlag(const std::string& field);
    // Writes the setting's opposite (not flushed) and gives it back.
    static bool toggleSaveFlag(const std::string& field);
    static std::string onOff(bool value) { return value ? "on" : "off"; }
};
