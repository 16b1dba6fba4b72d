// A dynamic value: null, Bool, Int, Float, String, or a shared array or ordered record read by name.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace haxe {

class DynamicRecord;

// Copies share arrays and records (two holders of a chart see one chart); scalars are plain values.
class Dynamic {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Record };
    using Array = std::vector<Dynamic>;
    using Field = std::pair<std::string, Dynamic>;

    Dynamic() = default;
    Dynamic(std::nullptr_t) {}
    Dynamic(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Dynamic(T value) {
        // Whole numbers that do not fit 32 bits become Floats, as the JSON reader does.
        if (std::in_range<std::int32_t>(value))
            value_ = static_cast<std::int32_t>(value);
        else
            value_ = static_cast<double>(value);
    }
    template <std::floating_point T>
    Dynamic(T value) : value_(static_cast<double>(value)) {}
    Dynamic(const char* text) : value_(std::string(text ? text : "")) {}
    Dynamic(std::string_view text) : value_(std::string(text)) {}
    Dynamic(std::string text) : value_(std::move(text)) {}

    static Dynamic record();
    static Dynamic array();
    static Dynamic array(Array elements);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isFloat() const { return kind() == Kind::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRecord() const { return kind() == Kind::Record; }

    // The reading rules: every conversion is checked and never fails.
    bool toBool() const;
    std::int32_t toInt() const;
    double toFloat() const;
    std::string toString() const;

    // Records. Reading an absent field (or a field of something that is no record) gives null.
    Dynamic get(std::string_view name) const;
    Dynamic operator[](std::string_view name) const { return get(name); }
    bool has(std::string_view name) const;
    // Writes a field; raises when this value is no record.
    void set(std::string_view name, Dynamic value) const;
    bool remove(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
    const std::vector<Field>& fields() const;

    // Arrays. Reading past the end gives null; writing past the end extends with nulls.
    int length() const;
    Dynamic at(int index) const;
    Dynamic operator[](int index) const { return at(index); }
    // Writes an element; raises when this value is no array or the index is negative.
    void setAt(int index, Dynamic value) const;
    void push(Dynamic value) const;
    const Array& elements() const;

    // Haxe's ==: numbers by value (1 == 1.0), strings by text, arrays and records by identity.
    bool operator==(const Dynamic& other) const;

private:
    using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string,
                               std::shared_ptr<Array>, std::shared_ptr<DynamicRecord>>;
    Value value_;

    void appendText(std::string& out, int depth) const;
};

// Fields in insertion order; a repeated write keeps the field's place and replaces its value.
class DynamicRecord {
public:
    const Dynamic* find(std::string_view name) const;
    void set(std::string_view name, Dynamic value);
    bool remove(std::string_view name);
    void clear();
    const std::vector<Dynamic::Field>& fields() const { return fields_; }

private:
    std::vector<Dynamic::Field> fields_;
    // Built once a record grows past a few fields, so large maps (the score map) stay fast.
    std::unordered_map<std::string, std::size_t> index_;

    std::size_t position(std::string_view name) const;
    void reindex();
};

// The text form of a Float: shortest round trip, no ".0" for whole values, "NaN", "Infinity".
std::string floatToText(double value);

}  // namespace haxe
