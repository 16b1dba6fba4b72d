/*
 * Records stack addresses when an error is made and describes them as text only on request. The
 * text or stack of an exception_ptr of unknown type is found by rethrowing it and seeing which
 * handler catches it.
 */
#include "haxe/Exception.h"

#include "backend/StackTrace.h"

namespace haxe {

namespace {

constexpr int kMaxFrames = 48;

}  // namespace

Exception::Exception(const std::string& message)
    : std::runtime_error(message), frames_(backend::captureStack(kMaxFrames)) {}

std::string Exception::stack() const {
    std::string text;
    for (const std::string& frame : backend::describeFrames(frames_)) {
        // The newline goes before every frame but the first, so the text does not end with one.
        if (!text.empty()) text += '\n';
        text += "Called from ";
        text += frame;
    }
    return text;
}

std::string Exception::textOf(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so that case is answered before the try.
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
