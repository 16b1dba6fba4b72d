/*
 * Builds a table of character rows once and applies the row whose id matches a character. Applying
 * a row loads its atlas, registers every animation, then the offsets, and last runs the row's
 * closing steps in their listed order. The small builder functions produce animation lists that
 * several rows share, so a change in one of them reaches each character built from it. A
 * character's look is therefore changed in the table, while the code that applies it treats all
 * rows alike. The table is constant once built; the only state written is the character passed in.
 */
#include "CharacterCatalogue.h"

#include <optional>

#include "Character.h"
#include "Paths.h"
#include "PlayState.h"

namespace {

struct Offset {
    double x = 0, y = 0;
};

// One animation to register. Rows made by the builders below set every field that matters to them;
// frameRate and playerPrefix keep their defaults unless a builder overwrites them afterwards.
struct AnimationRow {
    std::string name;
    std::string prefix;
    std::vector<int> indices;  // empty: every frame of the prefix
    bool looped = false;
    // An empty optional differs from a zero offset: with nullopt, run() never calls addOffset for
    // this name, while a zero offset is registered as 0, 0.
    std::optional<Offset> offset = Offset{};
    double frameRate = 24;
    std::string playerPrefix;  // pico only: the poses taken when made on the player's side
};

// The steps a row may end with. Each value needs its own case in close(), which has no default
// branch, so a value added here without a case would do nothing.
enum class Closing { PlayFirst, PixelScale, PixelScaleByZoom, ShrinkHitbox, SmoothingOff, FlipX };

// The rows are filled by position in buildCatalogue(), so the order of these fields is part of
// every initialiser there; a new field belongs at the end, with a default.
struct CatalogueRow {
    std::string id;
    std::string atlas;
    // Selects the loader for the atlas: true goes through getPackerAtlas, false through
    // getSparrowAtlas.
    bool packerList = false;
    std::vector<AnimationRow> animations;
    // Must be the name of one of this row's own animations, since both the early start and the
    // PlayFirst step play it by this name.
    std::string firstAnimation;
    // Run front to back after all offsets are registered. The order matters where one step changes
    // what another reads, as with scaling and shrinking the hitbox.
    std::vector<Closing> closing;
    // The death sheet starts its collapse before any offset is known.
    bool playFirstBeforeOffsets = false;
};

constexpr double pixelScale = 6;

// Both ends are included: range(0, 3) gives 0, 1, 2, 3. When from is greater than to the result is
// empty, which an AnimationRow takes to mean every frame of its prefix.
std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(i);
    return numbers;
}

// Frame 30 comes first, then 0 to 14, so the left sway has 16 frames. With the right sway on 15 to
// 29, the two halves together use frames 0 to 30 once each, and the left half picks up at 30 where
// the right one stopped at 29.
std::vector<int> swayLeft() {
    auto indices = range(0, 14);
    indices.insert(indices.begin(), 30);
    return indices;
}

// Also usable with an empty index list, which makes a prefix animation; that is the way to get one
// without an offset, because byPrefix always carries one.
AnimationRow byIndices(std::string name, std::string prefix, std::vector<int> indices,
                       std::optional<Offset> offset, bool looped = false) {
    AnimationRow row;
    row.name = std::move(name);
    row.prefix = std::move(prefix);
    row.indices = std::move(indices);
    row.looped = looped;
    row.offset = offset;
    return row;
}

// The empty index list is what sends this row to addByPrefix in addAnimation().
AnimationRow byPrefix(std::string name, std::string prefix, Offset offset, bool looped = false) {
    return byIndices(std::move(name), std::move(prefix), {}, offset, looped);
}

// Poses shared by bf, bf-car and bf-christmas, so all three atlases need frames under these
// prefixes. The trailing 0 in the sing prefixes matters: a plain "BF NOTE UP" is also the
// beginning of "BF NOTE UP MISS" and would draw the miss frames into the sing pose.
std::vector<AnimationRow> playerBase() {
    return {byPrefix("idle", "BF idle dance", {-5, 0}),
            byPrefix("singUP", "BF NOTE UP0", {-29, 27}),
            byPrefix("singLEFT", "BF NOTE LEFT0", {12, -6}),
            byPrefix("singRIGHT", "BF NOTE RIGHT0", {-38, -7}),
            byPrefix("singDOWN", "BF NOTE DOWN0", {-10, -50}),
            byPrefix("singUPmiss", "BF NOTE UP MISS", {-29, 27}),
            byPrefix("singLEFTmiss", "BF NOTE LEFT MISS", {12, 24}),
            byPrefix("singRIGHTmiss", "BF NOTE RIGHT MISS", {-30, 21}),
            byPrefix("singDOWNmiss", "BF NOTE DOWN MISS", {-11, -19})};
}

// Takes both lists by value, so appending leaves the caller's lists as they were. The rows of more
// follow those of rows, and a name present in both would be registered twice.
std::vector<AnimationRow> with(std::vector<AnimationRow> rows, std::vector<AnimationRow> more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Copied into the rows when the catalogue is first built, so that first build has to come after
// this file's globals are initialised and not from a static initialiser elsewhere.
const std::vector<Closing> playerClosing{Closing::PlayFirst, Closing::FlipX};
const std::vector<Closing> playFirst{Closing::PlayFirst};

// Shared by gf and gf-christmas, which differ only in their atlas. The two dances cut one prefix
// into halves by frame index, so playing them in turn gives the full sway.
std::vector<AnimationRow> companion() {
    return {byPrefix("cheer", "GF Cheer", {0, 0}),
            byPrefix("singLEFT", "GF left note", {0, -19}),
            byPrefix("singRIGHT", "GF Right Note", {0, -20}),
            byPrefix("singUP", "GF Up Note", {0, 4}),
            byPrefix("singDOWN", "GF Down Note", {0, -20}),
            byIndices("sad", "gf sad", range(0, 12), Offset{-2, -2}),
            byIndices("danceLeft", "GF Dancing Beat", swayLeft(), Offset{0, -9}),
            byIndices("danceRight", "GF Dancing Beat", range(15, 29), Offset{0, -9}),
            byIndices("hairBlow", "GF Dancing Beat Hair blowing", range(0, 3), Offset{45, -8}, true),
            byIndices("hairFall", "GF Dancing Beat Hair Landing", range(0, 11), Offset{0, -9}),
            byPrefix("scared", "GF FEAR", {-2, -17}, true)};
}

// One sheet of a swaying rider: a single frame to sing with, no offset for it.
std::vector<AnimationRow> swayingCompanion(const std::string& prefix, int singFrame) {
    // Passing nullopt leaves singUP without a registered offset, while the two dances get an
    // explicit zero.
    return {byIndices("singUP", prefix, {singFrame}, std::nullopt),
            byIndices("danceLeft", prefix, swayLeft(), Offset{0, 0}),
            byIndices("danceRight", prefix, range(15, 29), Offset{0, 0})};
}

// Shared by mom and mom-car. The left and right poses have prefixes that differ only in word
// order, "Mom Left Pose" and "Mom Pose Left", so they are easy to mix up when editing.
std::vector<AnimationRow> mother() {
    return {byPrefix("idle", "Mom Idle", {0, 0}), byPrefix("singUP", "Mom Up Pose", {14, 71}),
            byPrefix("singDOWN", "MOM DOWN POSE", {20, -160}),
            byPrefix("singLEFT", "Mom Left Pose", {250, -23}),
            byPrefix("singRIGHT", "Mom Pose Left", {10, -60})};
}

// Joins the lead to each direction, so "SENPAI" gives "SENPAI UP NOTE". The idle prefix is passed
// whole because "Senpai Idle" cannot be formed from that lead. Both users load the same atlas and
// are told apart by these prefixes alone.
std::vector<AnimationRow> schoolSinger(const std::string& lead, const std::string& idle) {
    return {byPrefix("idle", idle, {0, 0}), byPrefix("singUP", lead + " UP NOTE", {5, 37}),
            byPrefix("singLEFT", lead + " LEFT NOTE", {40, 0}),
            byPrefix("singRIGHT", lead + " RIGHT NOTE", {0, 0}),
            byPrefix("singDOWN", lead + " DOWN NOTE", {14, 0})};
}

// Holds a prefix for each side, and addAnimation() picks one. The offset belongs to the animation
// name, so it is the same whichever prefix is chosen.
AnimationRow picoPose(std::string name, std::string opponentPrefix, std::string playerPrefix, Offset offset,
                      bool looped = false) {
    AnimationRow row = byPrefix(std::move(name), std::move(opponentPrefix), offset, looped);
    row.playerPrefix = std::move(playerPrefix);
    return row;
}

std::vector<CatalogueRow> buildCatalogue() {
    using C = Closing;
    std::vector<CatalogueRow> rows;
    rows.push_back(
        {"bf", "BOYFRIEND", false,
         with(playerBase(),
              {byPrefix("hey", "BF HEY", {7, 4}), byPrefix("firstDeath", "BF dies", {37, 11}),
               byPrefix("deathLoop", "BF Dead Loop", {37, 5}, true),
               byPrefix("deathConfirm", "BF Dead confirm", {37, 69}), byPrefix("hit", "hit", {-1, 10}),
               byPrefix("scared", "BF idle shaking", {-4, 0}, true)}),
         "idle", playerClosing});
    rows.push_back({"bf-car", "bfCar", false, with(playerBase(), {byPrefix("hit", "hit", {-1, 10})}), "idle",
                    playerClosing});
    rows.push_back({"bf-christmas", "christmas/bfChristmas", false,
                    with(playerBase(), {byPrefix("hey", "BF HEY", {7, 4})}), "idle", playerClosing});
    // The sheet is scaled before the hitbox is shrunk, because scaleUp() ends in updateHitbox(),
    // which computes width and height anew and would undo an earlier shrink.
    rows.push_back(
        {"bf-pixel",
         "weeb/bfPixel",
         false,
         {byPrefix("idle", "BF IDLE", {}), byPrefix("singUP", "BF UP NOTE", {}),
          byPrefix("singLEFT", "BF LEFT NOTE", {}), byPrefix("singRIGHT", "BF RIGHT NOTE", {}),
          byPrefix("singDOWN", "BF DOWN NOTE", {}), byPrefix("singUPmiss", "BF UP MISS", {}),
          byPrefix("singLEFTmiss", "BF LEFT MISS", {}), byPrefix("singRIGHTmiss", "BF RIGHT MISS", {}),
          byPrefix("singDOWNmiss", "BF DOWN MISS", {})},
         "idle",
         {C::PixelScale, C::PlayFirst, C::ShrinkHitbox, C::SmoothingOff, C::FlipX}});
    // A named variable instead of a direct push, so that playFirstBeforeOffsets can be set before
    // the row is copied into the list. Its singUP and firstDeath use the same frames, but only
    // firstDeath has an offset.
    CatalogueRow dead{
        "bf-pixel-dead",
        "weeb/bfPixelsDEAD",
        false,
        {byIndices("singUP", "BF Dies pixel", {}, std::nullopt),
         byPrefix("firstDeath", "BF Dies pixel", {0, 0}), byPrefix("deathLoop", "Retry Loop", {-37, 0}, true),
         byPrefix("deathConfirm", "RETRY CONFIRM", {-37, 0})},
        "firstDeath",
        {C::PlayFirst, C::PixelScale, C::SmoothingOff, C::FlipX}};
    dead.playFirstBeforeOffsets = true;
    rows.push_back(dead);
    rows.push_back({"dad",
                    "DADDY_DEAREST",
                    false,
                    {byPrefix("idle", "Dad idle dance", {0, 0}, true),
                     byPrefix("singUP", "Dad Sing Note UP", {-6, 50}, true),
                     byPrefix("singRIGHT", "Dad Sing Note RIGHT", {0, 27}, true),
                     byPrefix("singDOWN", "Dad Sing Note DOWN", {0, -30}, true),
                     byPrefix("singLEFT", "Dad Sing Note LEFT", {-10, 10}, true)},
                    "idle",
                    playFirst});
    rows.push_back({"gf", "GF_assets", false, companion(), "danceRight", playFirst});
    rows.push_back({"gf-car", "gfCar", false, swayingCompanion("GF Dancing Beat Hair blowing CAR", 0),
                    "danceRight", playFirst});
    rows.push_back({"gf-christmas", "christmas/gfChristmas", false, companion(), "danceRight", playFirst});
    rows.push_back({"gf-limo", "gfLimo", false, swayingCompanion("GF Dancing Beat Hair blowing CAR", 0),
                    "danceRight", playFirst});
    // Enlarged by PlayState::daPixelZoom, read when the row is applied, rather than by the fixed
    // pixelScale of the other pixel sheets.
    rows.push_back({"gf-pixel",
                    "weeb/gfPixel",
                    false,
                    swayingCompanion("GF IDLE", 2),
                    "danceRight",
                    {C::PlayFirst, C::PixelScaleByZoom, C::SmoothingOff}});
    rows.push_back({"mom", "Mom_Assets", false, mother(), "idle", playFirst});
    rows.push_back({"mom-car", "momCar", false, mother(), "idle", playFirst});
    rows.push_back(
        {"monster",
         "Monster_Assets",
         false,
         {byPrefix("idle", "monster idle", {0, 0}), byPrefix("singUP", "monster up note", {-20, 50}),
          byPrefix("singDOWN", "monster down", {-30, -40}),
          byPrefix("singRIGHT", "Monster left note", {-51, 0}),
          byPrefix("singLEFT", "Monster Right note", {-30, 0})},
         "idle",
         playFirst});
    rows.push_back(
        {"monster-christmas",
         "christmas/monsterChristmas",
         false,
         {byPrefix("idle", "monster idle", {0, 0}), byPrefix("singUP", "monster up note", {-20, 50}),
          byPrefix("singDOWN", "monster down", {-40, -94}),
          byPrefix("singLEFT", "Monster left note", {-30, 0}),
          byPrefix("singRIGHT", "Monster Right note", {-51, 0})},
         "idle",
         playFirst});
    rows.push_back({"parents-christmas",
                    "christmas/mom_dad_christmas_assets",
                    false,
                    {byPrefix("idle", "Parent Christmas Idle", {0, 0}),
                     byPrefix("singUP", "Parent Up Note Dad", {-47, 24}),
                     byPrefix("singDOWN", "Parent Down Note Dad", {-31, -29}),
                     byPrefix("singLEFT", "Parent Left Note Dad", {-30, 16}),
                     byPrefix("singRIGHT", "Parent Right Note Dad", {-1, -23}),
                     byPrefix("singUP-alt", "Parent Up Note Mom", {-47, 24}),
                     byPrefix("singDOWN-alt", "Parent Down Note Mom", {-30, -27}),
                     byPrefix("singLEFT-alt", "Parent Left Note Mom", {-30, 15}),
                     byPrefix("singRIGHT-alt", "Parent Right Note Mom", {-1, -24})},
                    "idle",
                    playFirst});
    // The up and down poses keep one prefix for both sides; the left and right ones, with their
    // misses, swap prefixes when isPlayer is true. For singLEFT the opponent shows "Pico Note
    // Right0" and the player "Pico NOTE LEFT0".
    rows.push_back(
        {"pico",
         "Pico_QZV_assetss",
         false,
         {byPrefix("idle", "Pico Idle Dance", {0, 0}, true), byPrefix("singUP", "pico Up note0", {-29, 27}),
          byPrefix("singDOWN", "Pico Down Note0", {200, -70}),
          picoPose("singLEFT", "Pico Note Right0", "Pico NOTE LEFT0", {65, 9}),
          picoPose("singRIGHT", "Pico NOTE LEFT0", "Pico Note Right0", {-68, -7}),
          picoPose("singRIGHTmiss", "Pico NOTE LEFT miss", "Pico Note Right Miss", {-60, 41}),
          picoPose("singLEFTmiss", "Pico Note Right Miss", "Pico NOTE LEFT miss", {62, 64}),
          byPrefix("singUPmiss", "pico Up note miss", {-19, 67}, true),
          byPrefix("singDOWNmiss", "Pico Down Note MISS", {210, -28}, true)},
         "idle",
         playerClosing});
    const std::vector<Closing> schoolClosing{C::PlayFirst, C::PixelScale, C::SmoothingOff};
    rows.push_back(
        {"senpai", "weeb/senpai", false, schoolSinger("SENPAI", "Senpai Idle"), "idle", schoolClosing});
    rows.push_back({"senpai-angry", "weeb/senpai", false, schoolSinger("Angry Senpai", "Angry Senpai Idle"),
                    "idle", schoolClosing});
    // The one row that sets packerList, so its frames come from getPackerAtlas.
    rows.push_back(
        {"spirit",
         "weeb/spirit",
         true,
         {byPrefix("idle", "idle spirit_", {-220, -280}), byPrefix("singUP", "up_", {-220, -240}),
          byPrefix("singRIGHT", "right_", {-220, -280}), byPrefix("singLEFT", "left_", {-200, -280}),
          byPrefix("singDOWN", "spirit down_", {170, 110})},
         "idle",
         {C::PixelScale, C::PlayFirst, C::SmoothingOff}});
    // The dances run at 12 frames a second instead of the default 24: three indices last a quarter
    // of a second, four last a third.
    auto kidsDance = [](std::string name, std::vector<int> indices) {
        AnimationRow row = byIndices(std::move(name), "spooky dance idle", std::move(indices), Offset{0, 0});
        row.frameRate = 12;
        return row;
    };
    rows.push_back({"spooky",
                    "spooky_kids_assets",
                    false,
                    {byPrefix("singUP", "spooky UP NOTE", {-20, 26}),
                     byPrefix("singDOWN", "spooky DOWN note", {-50, -130}),
                     byPrefix("singLEFT", "note sing left", {130, -10}),
                     byPrefix("singRIGHT", "spooky sing right", {-130, -14}),
                     kidsDance("danceLeft", {0, 2, 6}), kidsDance("danceRight", {8, 10, 12, 14})},
                    "danceRight",
                    playFirst});
    return rows;
}

// Built on the first call and kept until the program ends, so references into it stay valid and
// later calls cost nothing.
const std::vector<CatalogueRow>& catalogue() {
    static const std::vector<CatalogueRow> rows = buildCatalogue();
    return rows;
}

// The player's prefix is used only when it is filled in; otherwise both sides share row.prefix.
// The registered name is the same either way, so callers play "singLEFT" without knowing the side.
void addAnimation(Character& character, const AnimationRow& row, bool isPlayer) {
    const std::string& prefix = isPlayer && !row.playerPrefix.empty() ? row.playerPrefix : row.prefix;
    if (row.indices.empty())
        character.animation.addByPrefix(row.name, prefix, row.frameRate, row.looped);
    else
        character.animation.addByIndices(row.name, prefix, row.indices, "", row.frameRate, row.looped);
}

// Pixel sheets are drawn small and enlarged without smoothing; the height follows the width.
void scaleUp(Character& character, double factor) {
    // The product is cut to a whole number: a width of 25 at factor 6 asks for 150. It starts from
    // the current width, so a second call would enlarge the sprite again.
    character.setGraphicSize(static_cast<int>(character.width * factor));
    character.updateHitbox();
}

// The row is needed only by PlayFirst, for the name to play; the other steps act on the character
// alone.
void close(Character& character, const CatalogueRow& row, Closing step) {
    switch (step) {
        case Closing::PlayFirst:
            character.playAnim(row.firstAnimation);
            break;
        case Closing::PixelScale:
            scaleUp(character, pixelScale);
            break;
        case Closing::PixelScaleByZoom:
            scaleUp(character, PlayState::daPixelZoom);
            break;
        case Closing::ShrinkHitbox:
            character.width -= 100;
            character.height -= 100;
            break;
        case Closing::SmoothingOff:
            character.antialiasing = false;
            break;
        case Closing::FlipX:
            character.flipX = true;
            break;
    }
}

// The order is fixed: the frames must be loaded before animations can look them up, and the
// animations must exist before one is played. Offsets are registered before the closing steps, so
// playAnim there runs with them in place. A row with playFirstBeforeOffsets starts its first
// animation directly here, and a PlayFirst step then plays it again through playAnim.
void run(Character& character, const CatalogueRow& row, bool isPlayer) {
    character.setFrames(row.packerList ? Paths::getPackerAtlas(row.atlas)
                                       : Paths::getSparrowAtlas(row.atlas));
    for (const auto& animation : row.animations) addAnimation(character, animation, isPlayer);
    if (row.playFirstBeforeOffsets) character.animation.play(row.firstAnimation);
    for (const auto& animation : row.animations)
        if (animation.offset) character.addOffset(animation.name, animation.offset->x, animation.offset->y);
    for (Closing step : row.closing) close(character, row, step);
}

}  // namespace

// A linear search that stops at the first match, so a second row with the same id would never be
// reached. curCrochet-style lookups are not involved: curCharacter must be set before the call.
void CharacterCatalogue::apply(Character& character, bool isPlayer) {
    for (const auto& row : catalogue())
        if (row.id == character.curCharacter) return run(character, row, isPlayer);
}

// Returns a fresh list on each call, which the caller may change freely. Its order is that of the
// push_back calls in buildCatalogue(), so moving a row there moves it here.
std::vector<std::string> CharacterCatalogue::ids() {
    std::vector<std::string> ids;
    for (const auto& row : catalogue()) ids.push_back(row.id);
    return ids;
}
