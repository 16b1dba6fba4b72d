#include "haxe/Exception.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace haxe {

namespace {

constexpr int kMaxFrames = 48;

}  // namespace

Exception::Exception(const std::string& message) : std::runtime_error(message) {
    frames_.resize(kMaxFrames);
    const int count = ::backtrace(frames_.data(), kMaxFrames);
    frames_.resize(count > 1 ? static_cast<std::size_t>(count) : 1);
    if (!frames_.empty()) frames_.erase(frames_.begin());  // this constructor itself
}

std::string Exception::stack() const {
    if (frames_.empty()) return "";
    const std::unique_ptr<char*, decltype(&std::free)> symbols(
        ::backtrace_symbols(frames_.data(), static_cast<int>(frames_.size())), &std::free);
    if (!symbols) return "";
    std::string text;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += "Called from ";
        text += symbols.get()[i];
    }
    return text;
}

std::string Exception::textOf(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? text : "null";
    } catch (...) {
        return "null";
    }
}

std::string Exception::stackOf(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& raised) {
        return raised.stack();
    } catch (...) {
        return "";
    }
}

}  // namespace haxe
