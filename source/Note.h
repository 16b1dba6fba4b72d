// One arrow of a chart on the play screen: a tap, the head of a hold, or one piece of a hold's tail.
#pragma once

#include <optional>
#include <string>

#include "flixel/addons/display/FlxSkewedSprite.h"

class Note : public flixel::addons::display::FlxSkewedSprite {
public:
    // Without a previous note the note refers to itself. The previous note is not owned: whoever builds
    // the notes keeps them all alive (a destroyed note stays readable).
    Note(double strumTime, int noteData, Note* prevNote = nullptr, bool sustainNote = false);

    // Song time in ms at which the note reaches its receptor.
    double strumTime = 0;
    // The player's note, or the opponent's.
    bool mustPress = false;
    // Lane 0 to 3: left, down, up, right.
    int noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    // The note built just before this one, whatever its lane.
    Note* prevNote = nullptr;
    // Hold length in ms, on the head only.
    double sustainLength = 0;
    bool isSustainNote = false;
    double noteScore = 1;
    // A fade loop runs on the note.
    bool isFading = false;

    // The lane width in pixels.
    static constexpr double swagWidth = 160 * 0.7;
    static constexpr int PURP_NOTE = 0;
    static constexpr int GREEN_NOTE = 2;
    static constexpr int BLUE_NOTE = 1;
    static constexpr int RED_NOTE = 3;

    // Lanes 0 to 3; a chart may hold any other number, which no lane shows.
    static bool isLane(int lane);
    // The lane's colour as the animation names spell it; empty outside lanes 0 to 3.
    static const char* colorOf(int lane);
    // The lane's direction as the singing animations spell it ("LEFT"...); empty outside lanes 0 to 3.
    static const char* directionOf(int lane);

    // Dresses a receptor of a lane (0 to 3) in the note atlas: the colour poses, "static", "pressed"
    // and "confirm", at 70 % size, smoothed. The atlas comes from `library` when one is named.
    static void loadReceptorGraphics(flixel::FlxSprite& receptor, int lane,
                                     const std::optional<std::string>& library = std::nullopt);

    // The judgement flags against the song clock.
    void update(double elapsed) override;

private:
    void loadPixelGraphics();
    void loadAtlasGraphics();
    // Centres a hold piece on its lane and stretches the piece before it into a body.
    void becomeHoldPiece();
};
