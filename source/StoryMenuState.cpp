#include "StoryMenuState.h"

#include <algorithm>

std::vector<bool> StoryMenuState::weekUnlocked;

void StoryMenuState::initStatics() {
    weekUnlocked.assign(7, true);
}

void StoryMenuState::unlockWeekAfter(int playedWeek) {
    if (weekUnlocked.empty()) return;
    const long long last = static_cast<long long>(weekUnlocked.size()) - 1;
    const long long next = std::clamp(static_cast<long long>(playedWeek) + 1, 0LL, last);
    weekUnlocked[static_cast<std::size_t>(next)] = true;
}
