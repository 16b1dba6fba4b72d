// The shape of one section of a chart: its notes of both sides and who sings lanes 0 to 3.
#pragma once

#include "dynamic/Dynamic.h"

class Section {
public:
    haxe::Dynamic sectionNotes = haxe::Dynamic::array();
    int lengthInSteps = 16;
    int typeOfSection = 0;
    bool mustHitSection = true;

    static int COPYCAT;

    explicit Section(int lengthInSteps = 16);

    static void initStatics();
};
