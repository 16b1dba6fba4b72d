/*
 * Sends an error either to the replacement held in one function-local static or, while that is
 * empty, to SDL's blocking message box.
 */
#include "backend/ErrorBox.h"

#include <SDL.h>

#include <utility>

namespace backend {

namespace {

ErrorBox::Shower& testShower() {
    // Built on first use, so start-up order does not matter.
    static ErrorBox::Shower shower;
    return shower;
}

}  // namespace

void ErrorBox::show(const std::string& title, const std::string& text) {
    if (const auto& shower = testShower()) {
        shower(title, text);
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void ErrorBox::setShower(Shower shower) {
    testShower() = std::move(shower);
}

}  // namespace backend
