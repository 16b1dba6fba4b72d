#include "Boyfriend.h"

Boyfriend::Boyfriend(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Boyfriend::update(double elapsed) {
    if (!debugMode) {
        const std::string current = currentAnimationName();
        if (current.starts_with("sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;
        // A miss resumes idle late in its bob, so the recovery reads as one motion.
        if (current.ends_with("miss") && currentAnimationFinished()) playAnim("idle", true, false, 10);
        if (current == "firstDeath" && currentAnimationFinished()) playAnim("deathLoop");
    }
    Character::update(elapsed);
}
