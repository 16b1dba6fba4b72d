/*
 * Compares the characters the game can make with a hand-written table, then pins details the table
 * has no column for: frame rates, loops, index lists and the frame prefix behind a pose. A table
 * row reaches its own test case through GetParam, and parse turns the row's text into the same
 * shapes a Character exposes. The table's order counts as well, because the list of ids is
 * compared with it. The zoom in PlayState is shared by all tests, so the one that changes it puts
 * it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "Character.h"
#include "CharacterCatalogue.h"
#include "GameAssets.h"
#include "PlayState.h"

namespace {

// One row of the table. The strings are borrowed pointers, so whatever they point into must live
// as long as the table.
struct ExpectedCharacter {
    const char* id;
    // Path below assets/images/ without the extension; the row test adds both.
    const char* sheet;
    // "name:x,y" per animation, "name:-" for one without an offset.
    const char* animations;
    const char* shown;  // the animation running once the character is made
    bool flipX;
    double scale;
    bool smoothed;
};

// The closing space lets more entries be appended. Without it "singDOWNmiss:-11,-19hey:7,4" would
// be read as one word: the number parser stops at the "h", and "hey" would vanish from the
// expected names.
constexpr const char* playerNine =
    "idle:-5,0 singUP:-29,27 singLEFT:12,-6 singRIGHT:-38,-7 singDOWN:-10,-50 singUPmiss:-29,27 "
    "singLEFTmiss:12,24 singRIGHTmiss:-30,21 singDOWNmiss:-11,-19 ";
constexpr const char* companion =
    "cheer:0,0 singLEFT:0,-19 singRIGHT:0,-20 singUP:0,4 singDOWN:0,-20 sad:-2,-2 danceLeft:0,-9 "
    "danceRight:0,-9 hairBlow:45,-8 hairFall:0,-9 scared:-2,-17";
// The "-" states two things at once: singUP must exist, and no offset may be recorded for it.
constexpr const char* rider = "singUP:- danceLeft:0,0 danceRight:0,0";
constexpr const char* mother = "idle:0,0 singUP:14,71 singDOWN:20,-160 singLEFT:250,-23 singRIGHT:10,-60";
constexpr const char* school = "idle:0,0 singUP:5,37 singLEFT:40,0 singRIGHT:0,0 singDOWN:14,0";

// Named strings, not temporaries, because the table keeps their c_str() pointers. They must also
// stay above the table, since objects in one file are initialised from top to bottom.
const std::string bfAnimations = std::string(playerNine) +
                                 "hey:7,4 firstDeath:37,11 deathLoop:37,5 deathConfirm:37,69 hit:-1,10 "
                                 "scared:-4,0";
const std::string carAnimations = std::string(playerNine) + "hit:-1,10";
const std::string winterAnimations = std::string(playerNine) + "hey:7,4";

// Facing is given for a character made as an opponent; the player step inverts it. Rows must stay
// in the order of CharacterCatalogue::ids(), while the animations within a row may stand in any
// order.
const ExpectedCharacter catalogue[] = {
    {"bf", "BOYFRIEND", bfAnimations.c_str(), "idle", true, 1, true},
    {"bf-car", "bfCar", carAnimations.c_str(), "idle", true, 1, true},
    {"bf-christmas", "christmas/bfChristmas", winterAnimations.c_str(), "idle", true, 1, true},
    {"bf-pixel", "weeb/bfPixel",
     "idle:0,0 singUP:0,0 singLEFT:0,0 singRIGHT:0,0 singDOWN:0,0 singUPmiss:0,0 singLEFTmiss:0,0 "
     "singRIGHTmiss:0,0 singDOWNmiss:0,0",
     "idle", true, 6, false},
    {"bf-pixel-dead", "weeb/bfPixelsDEAD", "singUP:- firstDeath:0,0 deathLoop:-37,0 deathConfirm:-37,0",
     "firstDeath", true, 6, false},
    {"dad", "DADDY_DEAREST", "idle:0,0 singUP:-6,50 singRIGHT:0,27 singDOWN:0,-30 singLEFT:-10,10", "idle",
     false, 1, true},
    {"gf", "GF_assets", companion, "danceRight", false, 1, true},
    {"gf-car", "gfCar", rider, "danceRight", false, 1, true},
    {"gf-christmas", "christmas/gfChristmas", companion, "danceRight", false, 1, true},
    {"gf-limo", "gfLimo", rider, "danceRight", false, 1, true},
    {"gf-pixel", "weeb/gfPixel", rider, "danceRight", false, 6, false},
    {"mom", "Mom_Assets", mother, "idle", false, 1, true},
    {"mom-car", "momCar", mother, "idle", false, 1, true},
    {"monster", "Monster_Assets", "idle:0,0 singUP:-20,50 singDOWN:-30,-40 singRIGHT:-51,0 singLEFT:-30,0",
     "idle", false, 1, true},
    {"monster-christmas", "christmas/monsterChristmas",
     "idle:0,0 singUP:-20,50 singDOWN:-40,-94 singLEFT:-30,0 singRIGHT:-51,0", "idle", false, 1, true},
    {"parents-christmas", "christmas/mom_dad_christmas_assets",
     "idle:0,0 singUP:-47,24 singDOWN:-31,-29 singLEFT:-30,16 singRIGHT:-1,-23 singUP-alt:-47,24 "
     "singDOWN-alt:-30,-27 singLEFT-alt:-30,15 singRIGHT-alt:-1,-24",
     "idle", false, 1, true},
    {"pico", "Pico_QZV_assetss",
     "idle:0,0 singUP:-29,27 singDOWN:200,-70 singLEFT:65,9 singRIGHT:-68,-7 singRIGHTmiss:-60,41 "
     "singLEFTmiss:62,64 singUPmiss:-19,67 singDOWNmiss:210,-28",
     "idle", true, 1, true},
    {"senpai", "weeb/senpai", school, "idle", false, 6, false},
    {"senpai-angry", "weeb/senpai", school, "idle", false, 6, false},
    {"spirit", "weeb/spirit",
     "idle:-220,-280 singUP:-220,-240 singRIGHT:-220,-280 singLEFT:-200,-280 singDOWN:170,110", "idle", false,
     6, false},
    {"spooky", "spooky_kids_assets",
     "singUP:-20,26 singDOWN:-50,-130 singLEFT:130,-10 singRIGHT:-130,-14 danceLeft:0,0 danceRight:0,0",
     "danceRight", false, 1, true},
};

// Every listed animation is in names, but only those with an offset are in offsets.
struct ParsedAnimations {
    std::vector<std::string> names;
    std::map<std::string, std::pair<double, double>> offsets;
};

// Splits at blanks, then at the first colon and comma. "singUP:-29,27" gives the name "singUP" and
// the offset {-29, 27}; "singUP:-" gives just the name.
ParsedAnimations parse(const std::string& text) {
    ParsedAnimations parsed;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto colon = word.find(':');
        const std::string name = word.substr(0, colon);
        parsed.names.push_back(name);
        const std::string offset = word.substr(colon + 1);
        // The whole remainder is compared, so a negative offset such as "-5,0" is not taken for a
        // missing one.
        if (offset == "-") continue;
        const auto comma = offset.find(',');
        parsed.offsets[name] = {std::stod(offset.substr(0, comma)), std::stod(offset.substr(comma + 1))};
    }
    // The row test sorts the character's names too, which makes the comparison independent of the
    // order in which animations were added.
    std::sort(parsed.names.begin(), parsed.names.end());
    return parsed;
}

class CharacterCatalogueTest : public spritetest::WithGameAssets {};

TEST(CharacterCatalogueIds, TheCatalogueHoldsTheTwentyOneIdsInOrder) {
    std::vector<std::string> ids;
    for (const auto& expected : catalogue) ids.push_back(expected.id);
    EXPECT_EQ(CharacterCatalogue::ids(), ids);
}

// One case per id, so each decodes only its own sheet.
class CatalogueRow : public spritetest::WithGameAssets,
                     public testing::WithParamInterface<ExpectedCharacter> {};

TEST_P(CatalogueRow, GivesItsSheetAnimationsOffsetsFacingAndSize) {
    const ExpectedCharacter& expected = GetParam();
    // A position other than zero, so that the last two checks would notice if scaling or offsets
    // moved the character.
    Character character(100, 200, expected.id);
    const auto parsed = parse(expected.animations);
    // Stops the case here, as the next check reads through this pointer.
    ASSERT_NE(character.graphic(), nullptr);
    EXPECT_EQ(character.graphic()->key(), std::string("assets/images/") + expected.sheet + ".png");
    auto names = character.animation.getNameList();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, parsed.names);
    // Whole maps are compared, so an extra offset fails just like a missing or wrong one.
    EXPECT_EQ(character.animOffsets, parsed.offsets);
    EXPECT_EQ(character.animation.name(), expected.shown);
    EXPECT_EQ(character.flipX, expected.flipX);
    EXPECT_DOUBLE_EQ(character.scale.x, expected.scale);
    EXPECT_DOUBLE_EQ(character.scale.y, expected.scale);
    EXPECT_EQ(character.antialiasing, expected.smoothed);
    // The count check keeps at() from throwing for a row whose shown animation has no offset; zero
    // is expected then.
    const auto shownOffset = parsed.offsets.count(expected.shown) ? parsed.offsets.at(expected.shown)
                                                                  : std::pair<double, double>{0, 0};
    // The death sheet has no idle: the closing dance leaves its collapse running with no offset.
    const auto drawnAt =
        std::string(expected.id) == "bf-pixel-dead" ? std::pair<double, double>{0, 0} : shownOffset;
    EXPECT_EQ(std::make_pair(character.offset.x, character.offset.y), drawnAt);
    EXPECT_EQ(character.x, 100);
    EXPECT_EQ(character.y, 200);
}

INSTANTIATE_TEST_SUITE_P(EveryId, CatalogueRow, testing::ValuesIn(catalogue),
                         [](const testing::TestParamInfo<ExpectedCharacter>& info) {
                             // GoogleTest wants letters, digits and underscores in a case name and
                             // rejects duplicates, so "bf-pixel-dead" becomes "bf_pixel_dead". Two
                             // ids that differ just in punctuation would collide.
                             std::string name;
                             for (const char* c = info.param.id; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(CharacterCatalogueTest, RatesLoopsAndIndexListsFollowTheRows) {
    // The two dance sides run at half the rate of the sing pose, and their frame counts differ.
    Character kids(0, 0, "spooky");
    EXPECT_EQ(kids.animation.getByName("danceLeft")->frameRate, 12);
    EXPECT_EQ(kids.animation.getByName("danceLeft")->numFrames(), 3);
    EXPECT_EQ(kids.animation.getByName("danceRight")->numFrames(), 4);
    EXPECT_EQ(kids.animation.getByName("singUP")->frameRate, 24);

    Character dad(0, 0, "dad");
    for (const auto& name : dad.animation.getNameList())
        EXPECT_TRUE(dad.animation.getByName(name)->looped) << name;

    Character gf(0, 0, "gf");
    EXPECT_EQ(gf.animation.getByName("danceLeft")->numFrames(), 16);
    EXPECT_EQ(gf.animation.getByName("danceRight")->numFrames(), 15);
    EXPECT_EQ(gf.animation.getByName("sad")->numFrames(), 13);
    // Looping is set per animation: the blowing hair repeats, while the fall must end, because its
    // end is what brings the dance back.
    EXPECT_TRUE(gf.animation.getByName("hairBlow")->looped);
    EXPECT_FALSE(gf.animation.getByName("hairFall")->looped);
    EXPECT_TRUE(gf.animation.getByName("scared")->looped);
    // The first sway frame is the one numbered 30, back in the middle.
    const auto& left = gf.animation.getByName("danceLeft")->frames();
    EXPECT_EQ(gf.frames()->frames[left.front()].name, "GF Dancing Beat0030");
    EXPECT_EQ(gf.frames()->frames[left[1]].name, "GF Dancing Beat0000");

    Character rider(0, 0, "gf-car");
    EXPECT_EQ(rider.animation.getByName("singUP")->numFrames(), 1);
    Character pixel(0, 0, "gf-pixel");
    // The single pose starts at the sheet frame numbered 2, which an index list must pick; a plain
    // prefix would start at 0000.
    EXPECT_EQ(pixel.frames()->frames[pixel.animation.getByName("singUP")->frames().front()].name,
              "GF IDLE0002");

    Character bf(0, 0, "bf");
    EXPECT_TRUE(bf.animation.getByName("deathLoop")->looped);
    EXPECT_TRUE(bf.animation.getByName("scared")->looped);
    EXPECT_FALSE(bf.animation.getByName("idle")->looped);
    // A player's miss falls back to idle at frame 10, which exists only if idle has at least 11
    // frames.
    EXPECT_GE(bf.animation.getByName("idle")->numFrames(), 11);

    Character pico(0, 0, "pico");
    // Loop flags differ within one group: the up and down misses repeat and the left one ends.
    EXPECT_TRUE(pico.animation.getByName("singUPmiss")->looped);
    EXPECT_TRUE(pico.animation.getByName("singDOWNmiss")->looped);
    EXPECT_FALSE(pico.animation.getByName("singLEFTmiss")->looped);
}

// The frame names behind an animation, to tell which prefix it was made from.
std::string firstFrameName(const Character& character, const std::string& animation) {
    // An unknown animation or one without frames gives an empty name, so the comparison fails with
    // a readable message and nothing is dereferenced.
    const auto found = character.animation.getByName(animation);
    if (!found || found->frames().empty()) return "";
    return character.frames()->frames[found->frames().front()].name;
}

TEST_F(CharacterCatalogueTest, LeftAndRightPrefixesPairAsEachSheetDrawsThem) {
    // The two prefixes use the same words in a different order, and the one for singRIGHT contains
    // "Left". Tidying them by their wording would swap the poses.
    Character mom(0, 0, "mom");
    EXPECT_EQ(firstFrameName(mom, "singRIGHT"), "Mom Pose Left0000");
    EXPECT_EQ(firstFrameName(mom, "singLEFT"), "Mom Left Pose0000");
    // The two monster sheets disagree: singRIGHT comes from the "left" frames here and from the
    // "Right" frames in the winter sheet.
    Character monster(0, 0, "monster");
    EXPECT_EQ(firstFrameName(monster, "singRIGHT"), "Monster left note0000");
    Character winterMonster(0, 0, "monster-christmas");
    EXPECT_EQ(firstFrameName(winterMonster, "singRIGHT"), "Monster Right note0000");

    Character opponentPico(0, 0, "pico");
    EXPECT_EQ(firstFrameName(opponentPico, "singLEFT"), "Pico Note Right00000");
    EXPECT_EQ(firstFrameName(opponentPico, "singLEFTmiss"), "Pico Note Right Miss0000");
    // Made on the player's side the row picks the other prefixes, and the player step swaps them back.
    Character playerPico(0, 0, "pico", true);
    EXPECT_EQ(firstFrameName(playerPico, "singLEFT"), "Pico Note Right00000");
    EXPECT_EQ(firstFrameName(playerPico, "singRIGHTmiss"), "Pico NOTE LEFT miss0000");
    // The row's flip is true, and being the player inverts it.
    EXPECT_FALSE(playerPico.flipX);
    // The swap exchanges frames, not offsets: singLEFT keeps the 65,9 listed for it in the table.
    EXPECT_EQ(playerPico.animOffsets.at("singLEFT"), std::make_pair(65.0, 9.0));
}

TEST_F(CharacterCatalogueTest, PixelRowsScaleTheirHitboxAndOrderTheirOffsets) {
    Character bf(0, 0, "bf-pixel");
    // The scaled width is cut to a whole number before anything is taken off it, hence the cast.
    const double scaledWidth = static_cast<int>(bf.frameWidth * 6);
    // This row trims 100 from both sides of the hitbox after scaling; the senpai row below keeps
    // the full width.
    EXPECT_DOUBLE_EQ(bf.width, scaledWidth - 100);
    EXPECT_DOUBLE_EQ(bf.height, bf.frameHeight * bf.scale.y - 100);

    Character senpai(0, 0, "senpai");
    EXPECT_DOUBLE_EQ(senpai.width, static_cast<int>(senpai.frameWidth * 6));
    // The closing dance sets the offset again after the scaling moved it.
    EXPECT_EQ(senpai.offset.x, 0);

    // The zoom is read while the character is made. It is set back to 6 before the check, so later
    // tests get the usual value whatever the check says.
    PlayState::daPixelZoom = 3;
    Character small(0, 0, "gf-pixel");
    PlayState::daPixelZoom = 6;
    EXPECT_DOUBLE_EQ(small.scale.x, 3);
}

TEST_F(CharacterCatalogueTest, IdsMatchExactlyAndUnknownOnesLoadNothing) {
    // Upper case must not match, nor may a name that merely begins like a known id.
    for (const char* id : {"BF", "Bf", "bf-old", "", "face"}) {
        SCOPED_TRACE(id);
        Character character(5, 6, id);
        EXPECT_EQ(character.numFrames(), 0);
        EXPECT_TRUE(character.animation.getNameList().empty());
        EXPECT_TRUE(character.animOffsets.empty());
        // The id is kept as given even though nothing was loaded for it.
        EXPECT_EQ(character.curCharacter, id);
        EXPECT_TRUE(character.antialiasing);
    }
}

}  // namespace
