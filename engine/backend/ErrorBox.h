// The message box an error that ends the process is shown in: SDL's, or the one a test puts in its place.
#pragma once

#include <functional>
#include <string>

namespace backend {

class ErrorBox {
public:
    using Shower = std::function<void(const std::string& title, const std::string& text)>;

    // Shows the box and returns once the player has closed it.
    static void show(const std::string& title, const std::string& text);
    // A test's own box; nullptr puts SDL's back.
    static void setShower(Shower shower);
};

}  // namespace backend
