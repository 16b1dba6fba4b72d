/*
 * Creates the main object, adds it to the container, then dispatches ADDED_TO_STAGE on it
 * directly.
 */
#include "DocumentClass.h"

std::shared_ptr<DocumentClass> DocumentClass::make(openfl::display::DisplayObjectContainer& current) {
    auto document = std::make_shared<DocumentClass>();
    current.addChild(document);
    document->dispatchEvent(openfl::events::Event(openfl::events::Event::ADDED_TO_STAGE));
    return document;
}
