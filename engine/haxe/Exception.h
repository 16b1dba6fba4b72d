// An error the game raises: its text, and the call stack recorded where it was made.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace haxe {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);

    // One line per frame of the call stack at construction ("Called from ...").
    std::string stack() const;

    // The text of any error: its message, "null" when it carries none that can be read.
    static std::string textOf(const std::exception_ptr& error);
    // The recorded call stack of an Exception; empty for other errors.
    static std::string stackOf(const std::exception_ptr& error);

private:
    std::vector<void*> frames_;
};

}  // namespace haxe
