// The pause menu over song play: resume, restart the song, open the chart editor or leave for the main
// menu, over the quiet pause music.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MusicBeatSubstate.h"
#include "flixel/group/FlxGroup.h"

class Alphabet;
namespace flixel::sound {
class FlxSound;
}

class PauseSubState : public MusicBeatSubstate {
public:
    // The player's screen position is passed by song play; the menu does not place anything by it.
    PauseSubState(double x, double y);

    // One bold row per item, in item order.
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpMenuShit;
    // The labels, in display order; the label chosen says what accept does.
    std::vector<std::string> menuItems = {"Resume", "Restart Song", "Charting Menu", "Exit to menu"};
    int curSelected = 0;
    std::shared_ptr<flixel::sound::FlxSound> pauseMusic;

    void update(double elapsed) override;
    // Moves the selection by `change`, wrapping at both ends, and dims every row but the selected one.
    void changeSelection(int change = 0);
    // The pause music stops with the menu, whichever way the menu goes.
    void destroy() override;

private:
    void startPauseMusic();
    void addBackdrop();
    void addSongLines();
    void addMenuRows();
    void choose(const std::string& label);
};
