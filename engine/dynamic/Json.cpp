/*
 * Reads JSON text into Dynamic values and writes them back as text. For reading, the nlohmann
 * parser sends events to DynamicBuilder, which fills a stack of open containers and notes a fault
 * instead of throwing; takeResult then throws it as a JsonError or hands over the root. Writing
 * recurses through appendValue into one output string. Both directions hold to Json::kMaxDepth,
 * and Floats are written so that they do not come back as Ints.
 */
#include "dynamic/Json.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace haxe {

namespace {

struct Position {
    int line = 1;
    int column = 1;
};

// Line and column (1-based, columns in bytes) of the byte at `offset`.
Position positionOf(std::string_view text, std::size_t offset) {
    Position at;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return at;
}

// Offset of the first bracket that opens a level deeper than the limit, outside strings.
std::size_t offsetOfTooDeepBracket(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > Json::kMaxDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return text.size();
}

// What went wrong, without the library's own prefix and position.
std::string reasonOf(const std::string& what) {
    const std::size_t column = what.find("column ");
    if (column != std::string::npos) {
        const std::size_t colon = what.find(": ", column);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    const std::size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

bool hasDecimalPoint(const std::string& written) {
    return written.find('.') != std::string::npos;
}

// Builds dynamic values straight from the parser's events.
class DynamicBuilder {
public:
    using Parser = nlohmann::json;

    explicit DynamicBuilder(std::string_view text) : text_(text) {}

    bool null() { return attach(Dynamic()); }
    bool boolean(bool value) { return attach(Dynamic(value)); }
    bool number_integer(Parser::number_integer_t value) { return attach(Dynamic(value)); }
    bool number_unsigned(Parser::number_unsigned_t value) { return attach(Dynamic(value)); }
    // Also receives integers too large for 64 bits. The way a number is written decides its kind:
    // 1e3 becomes Int 1000, while 1.0 stays a Float, and so does 1e10, which does not fit 32 bits.
    bool number_float(Parser::number_float_t value, const std::string& written) {
        const bool whole = std::isfinite(value) && value == std::trunc(value);
        if (!hasDecimalPoint(written) && whole && value >= -2147483648.0 && value <= 2147483647.0)
            return attach(Dynamic(static_cast<std::int32_t>(value)));
        return attach(Dynamic(static_cast<double>(value)));
    }
    bool string(std::string& value) { return attach(Dynamic(std::move(value))); }
    bool binary(Parser::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Dynamic::record()); }
    bool key(std::string& name) {
        // Held until the field's value arrives; each level has its own slot, so a nested record
        // does not overwrite its parent's pending name.
        keys_.back() = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Dynamic::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::size_t offset = text_.size();
        if (const auto* parseError = dynamic_cast<const nlohmann::detail::parse_error*>(&error))
            offset = parseError->byte > 0 ? parseError->byte - 1 : 0;
        fault_ = {reasonOf(error.what()), positionOf(text_, offset)};
        return false;
    }

    // The fault comes first, since root_ may hold a half-built value after a failed parse.
    Dynamic takeResult() {
        if (fault_) throw JsonError(fault_->first, fault_->second.line, fault_->second.column);
        return root_;
    }

private:
    std::string_view text_;
    Dynamic root_;
    // Containers not yet closed, innermost last. They share storage with the values already
    // attached to their parents, so filling them here fills the tree under root_.
    std::vector<Dynamic> open_;
    // Grows and shrinks in step with open_; arrays get an unused entry so that close can pop both.
    std::vector<std::string> keys_;
    std::optional<std::pair<std::string, Position>> fault_;

    // Puts a finished value or a new container where it belongs: the root, the end of the
    // innermost array, or the field last named. A repeated name overwrites, so {"a":1,"a":2} keeps
    // 2.
    bool attach(Dynamic value) {
        if (open_.empty())
            root_ = std::move(value);
        else if (open_.back().isArray())
            open_.back().push(std::move(value));
        else
            open_.back().set(keys_.back(), std::move(value));
        return true;
    }

    bool open(Dynamic container) {
        if (open_.size() >= static_cast<std::size_t>(Json::kMaxDepth)) {
            const std::string reason = "nested deeper than " + std::to_string(Json::kMaxDepth) + " levels";
            fault_ = {reason, positionOf(text_, offsetOfTooDeepBracket(text_))};
            return false;
        }
        // Must come before the pushes: attach looks at the top of both stacks, which still belongs
        // to the parent. Pushed first, the container would be attached to itself.
        attach(container);
        open_.push_back(std::move(container));
        keys_.emplace_back();
        return true;
    }

    bool close() {
        open_.pop_back();
        keys_.pop_back();
        return true;
    }
};

// ---- writing ----

void appendString(std::string& out, std::string_view text);

void appendNumber(std::string& out, double value) {
    // JSON has no NaN or infinity, so these read back as null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const std::string form = floatToText(value);
    out += form;
    // Marks a whole Float: 3 is written "3.0" and reads back as a Float. Forms such as "1e+21"
    // need no mark, because their values lie outside the Int range.
    if (form.find_first_of(".e") == std::string::npos) out += ".0";
}

// `depth` counts the arrays and records around `value`; no more levels than a read takes are written.
void appendValue(std::string& out, const Dynamic& value, int depth) {
    // The outermost container has depth 0, so exactly kMaxDepth nested levels pass. This also ends
    // the recursion for a record that holds itself.
    if ((value.isArray() || value.isRecord()) && depth >= Json::kMaxDepth)
        throw std::runtime_error("Cannot write JSON nested deeper than " + std::to_string(Json::kMaxDepth) +
                                 " levels (does a record hold itself?)");
    switch (value.kind()) {
        case Dynamic::Kind::Null:
            out += "null";
            break;
        case Dynamic::Kind::Bool:
            out += value.toBool() ? "true" : "false";
            break;
        case Dynamic::Kind::Int:
            out += std::to_string(value.toInt());
            break;
        case Dynamic::Kind::Float:
            appendNumber(out, value.toFloat());
            break;
        case Dynamic::Kind::String:
            appendString(out, value.toString());
            break;
        case Dynamic::Kind::Array: {
            out += '[';
            bool first = true;
            for (const Dynamic& item : value.elements()) {
                if (!first) out += ',';
                first = false;
                appendValue(out, item, depth + 1);
            }
            out += ']';
            break;
        }
        case Dynamic::Kind::Record: {
            out += '{';
            bool first = true;
            for (const auto& [name, item] : value.fields()) {
                if (!first) out += ',';
                first = false;
                appendString(out, name);
                out += ':';
                appendValue(out, item, depth + 1);
            }
            out += '}';
            break;
        }
    }
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Bounds for the second byte only. Certain lead bytes narrow them, to shut out overlong forms
    // (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this also guards the reads
    // below.
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// Escapes per RFC 8259. Bytes that are no UTF-8 become U+FFFD, so that what is written reads back.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters
        // below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            ++i;
        } else {
            const std::size_t length = utf8SequenceLength(text.substr(i));
            if (length == 0) {
                // Replaces one byte and retries at the next, so E2 82 followed by 'A' gives two
                // replacement characters and then 'A'.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
        }
    }
    out += '"';
}

}  // namespace

JsonError::JsonError(const std::string& reason, int line, int column)
    : std::runtime_error("JSON error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": " + reason),
      line_(line),
      column_(column) {}

Dynamic Json::parse(std::string_view text) {
    DynamicBuilder builder(text);
    // The returned flag is not needed: parse_error and open leave their fault in the builder, and
    // takeResult raises it.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    Dynamic value = builder.takeResult();
    // The parser takes a NUL byte for the end of the text; in a string one is already an error, and
    // anywhere else it is no JSON either, so nothing after it is quietly dropped.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const Position at = positionOf(text, nul);
        throw JsonError("NUL byte outside a string", at.line, at.column);
    }
    return value;
}

std::string Json::stringify(const Dynamic& value) {
    std::string out;
    // The text is built in a local string, so when appendValue throws the caller gets no partial
    // output.
    appendValue(out, value, 0);
    return out;
}

}  // namespace haxe
