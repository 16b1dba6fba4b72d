// The process entry: hands over to the game's start-up.
#include "haxe/Log.h"

int main() {
    TRACE("Corvanta: the game is not assembled yet");
    return 0;
}
