/*
 * Implements a value whose type is known only at run time, the record behind its named fields, and
 * the text form of both. Scalars sit in the variant itself, while arrays and records are reached
 * through shared pointers, so a write through one copy shows in the others. Reads of the wrong
 * kind fall back to null, zero or an empty list, whereas set, setAt and push throw. Field access
 * goes from Dynamic to DynamicRecord, which looks names up by scan while small and by hash index
 * once larger.
 */
#include "dynamic/Dynamic.h"

#include "haxe/Std.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace haxe {

namespace {

// Up to 16 fields a record is scanned and index_ stays empty; the 17th field builds the index.
constexpr std::size_t kIndexThreshold = 16;
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
// Records may hold themselves; text forms stop here instead of recursing for ever.
constexpr int kTextDepthLimit = 64;

// Gives elements() something to refer to when the value is no array, as a reference to a temporary
// would dangle.
const Dynamic::Array& emptyArray() {
    static const Dynamic::Array empty;
    return empty;
}

const std::vector<Dynamic::Field>& emptyFields() {
    static const std::vector<Dynamic::Field> empty;
    return empty;
}

// ECMAScript's layout of the shortest round-trip digits: plain notation from 1e-7 up to 1e21.
std::string layOutDigits(bool negative, const std::string& digits, int pointPosition) {
    const int count = static_cast<int>(digits.size());
    std::string out = negative ? "-" : "";
    // All digits lie before the point, so zeros fill the gap: "1" with position 3 gives "100".
    if (count <= pointPosition && pointPosition <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(pointPosition - count), '0');
    } else if (0 < pointPosition && pointPosition <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(pointPosition));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(pointPosition));
    } else if (-6 < pointPosition && pointPosition <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointPosition), '0');
        out += digits;
    } else {
        // Exponent form keeps one digit before the point, hence one less than pointPosition:
        // position 22 gives "1e+21".
        const int exponent = pointPosition - 1;
        out += digits[0];
        if (count > 1) out += '.' + digits.substr(1);
        out += exponent >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(exponent));
    }
    return out;
}

}  // namespace

std::string floatToText(double value) {
    // NaN, the infinities and zero are answered first, because the code below relies on a form
    // with digits and an 'e'.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same double,
    // which fit the buffer easily.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view form(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = form.front() == '-';
    const std::size_t ePosition = form.find('e');
    // Drops sign and point: 12.5 is written "1.25e+01", which yields digits "125" and exponent 1,
    // so the point position passed on is 2.
    std::string digits;
    for (char c : form.substr(negative ? 1 : 0, ePosition - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(form.substr(ePosition + 1)).c_str());
    return layOutDigits(negative, digits, exponent + 1);
}

// ---- DynamicRecord -------------------------------------------------------------------------------

std::size_t DynamicRecord::position(std::string_view name) const {
    if (!index_.empty()) {
        const auto found = index_.find(std::string(name));
        return found == index_.end() ? kNotFound : found->second;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].first == name) return i;
    return kNotFound;
}

// Rebuilds the index from nothing, or leaves it empty when the record is small enough to scan.
void DynamicRecord::reindex() {
    index_.clear();
    if (fields_.size() <= kIndexThreshold) return;
    for (std::size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].first, i);
}

// The pointer leads into fields_, so it is good only until the record is next changed.
const Dynamic* DynamicRecord::find(std::string_view name) const {
    const std::size_t at = position(name);
    return at == kNotFound ? nullptr : &fields_[at].second;
}

void DynamicRecord::set(std::string_view name, Dynamic value) {
    const std::size_t at = position(name);
    if (at != kNotFound) {
        fields_[at].second = std::move(value);
        return;
    }
    fields_.emplace_back(std::string(name), std::move(value));
    // An existing index needs just the new last position; otherwise the record is indexed once it
    // passes the threshold.
    if (!index_.empty())
        index_.emplace(fields_.back().first, fields_.size() - 1);
    else if (fields_.size() > kIndexThreshold)
        reindex();
}

bool DynamicRecord::remove(std::string_view name) {
    const std::size_t at = position(name);
    if (at == kNotFound) return false;
    fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(at));
    // Erasing moves later fields down by one, which makes their indexed positions stale. A record
    // shrunk to 16 fields goes back to scanning.
    reindex();
    return true;
}

void DynamicRecord::clear() {
    fields_.clear();
    index_.clear();
}

// ---- Dynamic -------------------------------------------------------------------------------------

Dynamic Dynamic::record() {
    Dynamic made;
    made.value_ = std::make_shared<DynamicRecord>();
    return made;
}

Dynamic Dynamic::array() {
    return array({});
}

Dynamic Dynamic::array(Array elements) {
    Dynamic made;
    made.value_ = std::make_shared<Array>(std::move(elements));
    return made;
}

// Only null, false, zero and NaN are false; a string is true even when empty or "false".
bool Dynamic::toBool() const {
    switch (kind()) {
        case Kind::Null:
            return false;
        case Kind::Bool:
            return std::get<bool>(value_);
        case Kind::Int:
            return std::get<std::int32_t>(value_) != 0;
        case Kind::Float: {
            const double number = std::get<double>(value_);
            return number != 0 && !std::isnan(number);
        }
        default:
            return true;
    }
}

// Strings are not parsed: "12" gives 0, as do null, arrays and records.
std::int32_t Dynamic::toInt() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(value_) ? 1 : 0;
        case Kind::Int:
            return std::get<std::int32_t>(value_);
        case Kind::Float:
            return Std::toInt(std::get<double>(value_));
        default:
            return 0;
    }
}

double Dynamic::toFloat() const {
    switch (kind()) {
        case Kind::Bool:
            return std::get<bool>(value_) ? 1 : 0;
        case Kind::Int:
            return std::get<std::int32_t>(value_);
        case Kind::Float:
            return std::get<double>(value_);
        default:
            return 0;
    }
}

std::string Dynamic::toString() const {
    std::string out;
    appendText(out, 0);
    return out;
}

// Scalars are written before the depth check, so the limit cuts off only arrays and records. A
// record that holds itself prints 64 nested levels and then "...".
void Dynamic::appendText(std::string& out, int depth) const {
    switch (kind()) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += std::get<bool>(value_) ? "true" : "false";
            return;
        case Kind::Int:
            out += std::to_string(std::get<std::int32_t>(value_));
            return;
        case Kind::Float:
            out += floatToText(std::get<double>(value_));
            return;
        case Kind::String:
            out += std::get<std::string>(value_);
            return;
        default:
            break;
    }
    if (depth >= kTextDepthLimit) {
        out += "...";
        return;
    }
    if (isArray()) {
        out += '[';
        const Array& items = elements();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out += ',';
            items[i].appendText(out, depth + 1);
        }
        out += ']';
        return;
    }
    // An empty record gives "{}", one with two fields "{ a : 1, b : 2 }".
    out += '{';
    bool first = true;
    for (const auto& [name, value] : fields()) {
        out += first ? " " : ", ";
        first = false;
        out += name;
        out += " : ";
        value.appendText(out, depth + 1);
    }
    out += first ? "}" : " }";
}

// Returns a copy, but a nested array or record in it is still the shared one, so writes to it
// reach this record.
Dynamic Dynamic::get(std::string_view name) const {
    if (!isRecord()) return {};
    const Dynamic* found = std::get<std::shared_ptr<DynamicRecord>>(value_)->find(name);
    return found ? *found : Dynamic();
}

// Tells a field that holds null, which counts as present, from an absent one; get answers null for
// both.
bool Dynamic::has(std::string_view name) const {
    return isRecord() && std::get<std::shared_ptr<DynamicRecord>>(value_)->find(name) != nullptr;
}

// Const because only the shared record changes, not this handle to it.
void Dynamic::set(std::string_view name, Dynamic value) const {
    if (!isRecord())
        throw std::runtime_error("Cannot set field \"" + std::string(name) + "\" of " + toString());
    std::get<std::shared_ptr<DynamicRecord>>(value_)->set(name, std::move(value));
}

bool Dynamic::remove(std::string_view name) const {
    return isRecord() && std::get<std::shared_ptr<DynamicRecord>>(value_)->remove(name);
}

std::vector<std::string> Dynamic::fieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields()) names.push_back(field.first);
    return names;
}

const std::vector<Dynamic::Field>& Dynamic::fields() const {
    if (!isRecord()) return emptyFields();
    return std::get<std::shared_ptr<DynamicRecord>>(value_)->fields();
}

// Strings are measured in bytes, not characters, and a record has length 0.
int Dynamic::length() const {
    if (isArray()) return static_cast<int>(elements().size());
    if (isString()) return static_cast<int>(std::get<std::string>(value_).size());
    return 0;
}

Dynamic Dynamic::at(int index) const {
    const Array& items = elements();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
    return items[static_cast<std::size_t>(index)];
}

void Dynamic::setAt(int index, Dynamic value) const {
    if (!isArray())
        throw std::runtime_error("Cannot set element " + std::to_string(index) + " of " + toString());
    if (index < 0) throw std::out_of_range("Negative array index " + std::to_string(index));
    Array& items = *std::get<std::shared_ptr<Array>>(value_);
    // Writing index 5 of a two-element array grows it to six, with nulls at 2 to 4.
    if (static_cast<std::size_t>(index) >= items.size()) items.resize(static_cast<std::size_t>(index) + 1);
    items[static_cast<std::size_t>(index)] = std::move(value);
}

void Dynamic::push(Dynamic value) const {
    if (!isArray()) throw std::runtime_error("Cannot push onto " + toString());
    std::get<std::shared_ptr<Array>>(value_)->push_back(std::move(value));
}

// Refers to the shared array itself, so a push or a growing setAt through any copy can invalidate
// references and iterators taken from it.
const Dynamic::Array& Dynamic::elements() const {
    if (!isArray()) return emptyArray();
    return *std::get<std::shared_ptr<Array>>(value_);
}

// Mixed numbers are compared as doubles, which hold every 32-bit integer exactly. NaN equals
// nothing, itself included.
bool Dynamic::operator==(const Dynamic& other) const {
    if (isNumber() && other.isNumber()) {
        if (isInt() && other.isInt())
            return std::get<std::int32_t>(value_) == std::get<std::int32_t>(other.value_);
        return toFloat() == other.toFloat();
    }
    // Past the number case, kinds must match, so true does not equal 1.
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return std::get<bool>(value_) == std::get<bool>(other.value_);
        case Kind::String:
            return std::get<std::string>(value_) == std::get<std::string>(other.value_);
        case Kind::Array:
            // Compares pointers, not contents: two separately built empty arrays differ, and a
            // value that holds itself cannot cause endless recursion.
            return std::get<std::shared_ptr<Array>>(value_) == std::get<std::shared_ptr<Array>>(other.value_);
        default:
            return std::get<std::shared_ptr<DynamicRecord>>(value_) ==
                   std::get<std::shared_ptr<DynamicRecord>>(other.value_);
    }
}

}  // namespace haxe
