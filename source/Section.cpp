/*
 * Construction of a section from its length, and the static's reset.
 */
#include "Section.h"

int Section::COPYCAT = 0;

Section::Section(int lengthInSteps) : lengthInSteps(lengthInSteps) {}

void Section::initStatics() {
    COPYCAT = 0;
}
