// A main object that joins a given container at once; kept for start-ups that ask for one by name.
#pragma once

#include "Main.h"

class DocumentClass : public Main {
public:
    // Use make(): the object has to be shared before it can join the container.
    static std::shared_ptr<DocumentClass> make(openfl::display::DisplayObjectContainer& current);
};
