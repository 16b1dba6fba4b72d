// The process entry: the locale and output set up, the game folder found, every static given its start value,
// then the game.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "ApplicationMain.h"
#include "GameStatics.h"
#include "lime/system/EntryPoint.h"
#include "lime/system/GameFolder.h"
#include "lime/system/System.h"

int main(int argc, char** argv) {
    // Numbers are always written and read with a decimal point, whatever the user's locale.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    lime::system::System::setArguments(std::vector<std::string>(argv + 1, argv + argc));
    return lime::system::EntryPoint::run([] {
        lime::system::GameFolder::enter();
        GameStatics::initialise();
        ApplicationMain::main();
        return 0;
    });
}
