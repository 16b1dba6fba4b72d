// Which key table a player's controls were last given: one player, either half of a shared keyboard, none,
// mixed.
#pragma once

class KeyboardScheme {
public:
    enum class Case { Solo = 0, Duo = 1, None = 2, Custom = 3 };

    static KeyboardScheme Solo() { return KeyboardScheme(Case::Solo, false); }
    // true: the left-hand table, false: the right-hand one.
    static KeyboardScheme Duo(bool first) { return KeyboardScheme(Case::Duo, first); }
    static KeyboardScheme None() { return KeyboardScheme(Case::None, false); }
    static KeyboardScheme Custom() { return KeyboardScheme(Case::Custom, false); }

    Case kind() const { return kind_; }
    int index() const { return static_cast<int>(kind_); }
    // The flag of Duo (false for the other cases).
    bool duoFirst() const { return first_; }

    bool operator==(const KeyboardScheme& other) const = default;

private:
    KeyboardScheme(Case kind, bool first) : kind_(kind), first_(first) {}
    Case kind_;
    bool first_;
};
