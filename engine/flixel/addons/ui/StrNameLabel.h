// One entry of a drop-down list: the id it answers with and the label it shows.
#pragma once

#include <string>

namespace flixel::addons::ui {

struct StrNameLabel {
    std::string name;
    std::string label;
    bool operator==(const StrNameLabel&) const = default;
};

}  // namespace flixel::addons::ui
