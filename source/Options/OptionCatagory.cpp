/*
 * Keeps shared options in the order they were added. Removal compares pointers, not labels, so an
 * option added twice stays in the list once.
 */
#include "Options/OptionCatagory.h"

#include <algorithm>
#include <utility>

OptionCatagory::OptionCatagory(std::string catName, OptionList options)
    : _options(std::move(options)), _name(std::move(catName)) {}

void OptionCatagory::addOption(std::shared_ptr<Option> opt) {
    _options.push_back(std::move(opt));
}

void OptionCatagory::removeOption(const std::shared_ptr<Option>& opt) {
    const auto found = std::find(_options.begin(), _options.end(), opt);
    if (found != _options.end()) _options.erase(found);
}
