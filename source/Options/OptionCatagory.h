// A named list of options, one category of the options menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Options/Option.h"

class OptionCatagory {
public:
    using OptionList = std::vector<std::shared_ptr<Option>>;

    OptionCatagory(std::string catName, OptionList options);

    // The list itself: changes made through it are the category's.
    OptionList& getOptions() { return _options; }
    const std::string& getName() const { return _name; }
    void addOption(std::shared_ptr<Option> opt);
    // Removes the first entry that is this very option; one not in the list changes nothing.
    void removeOption(const std::shared_ptr<Option>& opt);

private:
    OptionList _options;
    std::string _name = "New Catagory";
};
