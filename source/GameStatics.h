// Every static of the game set to its start value, in one fixed order.
#pragma once

class GameStatics {
public:
    // Runs once at process start, before the application; tests run it for a clean start.
    static void initialise();
};
