// The few POSIX calls the portable tests make, in Windows' terms; included first in every Windows test file.
#pragma once

#include <direct.h>
#include <stdlib.h>

#include <random>

inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && getenv(name)) return 0;
    return _putenv_s(name, value);
}

inline int unsetenv(const char* name) {
    return _putenv_s(name, "");
}

// Replaces the trailing XXXXXX with letters and digits until a new folder of that name is made.
inline char* mkdtemp(char* pattern) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    size_t length = 0;
    while (pattern[length]) ++length;
    if (length < 6) return nullptr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = length - 6; i < length; ++i) pattern[i] = kAlphabet[source() % (sizeof kAlphabet - 1)];
        if (_mkdir(pattern) == 0) return pattern;
    }
    return nullptr;
}
