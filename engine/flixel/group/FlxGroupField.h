// A field of a positioned group whose writes pass to its members (x, y, alpha, visible...).
#pragma once

namespace flixel::group {

template <class V>
class FlxGroupField {
public:
    using Getter = V (*)(const void* owner);
    using Setter = void (*)(void* owner, V value);

    FlxGroupField(void* owner, Getter getter, Setter setter) : owner_(owner), get_(getter), set_(setter) {}
    // Bound to its group: read the value into a V instead of copying the field.
    FlxGroupField(const FlxGroupField&) = delete;

    operator V() const { return get_(owner_); }
    V value() const { return get_(owner_); }
    FlxGroupField& operator=(V value) {
        set_(owner_, value);
        return *this;
    }
    FlxGroupField& operator=(const FlxGroupField& other) { return *this = other.value(); }
    FlxGroupField& operator+=(V delta) { return *this = value() + delta; }
    FlxGroupField& operator-=(V delta) { return *this = value() - delta; }
    FlxGroupField& operator*=(V factor) { return *this = value() * factor; }
    FlxGroupField& operator/=(V factor) { return *this = value() / factor; }

private:
    void* owner_;
    Getter get_;
    Setter set_;
};

}  // namespace flixel::group
