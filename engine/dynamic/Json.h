// JSON text to dynamic values and back: records in file order, Int and Float kept apart.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "dynamic/Dynamic.h"

namespace haxe {

// A JSON text that could not be read, with the 1-based line and column of the fault.
class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& reason, int line, int column);
    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_;
    int column_;
};

class Json {
public:
    static constexpr int kMaxDepth = 256;

    // RFC 8259. A number with a decimal point is a Float; one without is an Int when it is whole and
    // fits 32 bits, else a Float. A repeated name keeps its first place and its last value.
    // Raises JsonError.
    static Dynamic parse(std::string_view text);

    // Compact, fields in record order, whole Floats with ".0", NaN and infinities as null.
    // Raises std::runtime_error for values nested deeper than kMaxDepth (a record holding itself).
    static std::string stringify(const Dynamic& value);
};

}  // namespace haxe
