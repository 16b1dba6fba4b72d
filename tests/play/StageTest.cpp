/*
 * Builds a play screen per case through PlayFixture and compares it with expected numbers: the
 * current stage, the camera zoom, the placement of the characters and the order of the scenery.
 * The table of StageCase rows feeds one parameterised test, and the plain tests after it look at
 * details a row has no field for. Order is read as an index in the screen's members list, so a
 * prop added to a stage shifts each number after it. PlayState also keeps static fields, which
 * outlast a single screen.
 */
#include <algorithm>
#include <string>

#include "BackgroundGirls.h"
#include "Boyfriend.h"
#include "Character.h"
#include "PlayFixture.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/effects/FlxTrail.h"

namespace {

using playtest::makeChart;

struct Position {
    double x, y;
};

struct StageCase {
    const char* song;
    const char* opponent;
    const char* stage;
    double zoom;
    const char* companion;
    // The companion's index in members, so it counts everything added earlier: 4 for Milf means
    // that members 0 to 3 lie behind her.
    int propsBeforeCompanion;
    Position firstProp, gf, dad, bf;
    double gfScroll;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside StageCase. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.song;
}

// The parameter interface is mixed in separately because PlayFixture already brings the test base
// class.
class StageTest : public playtest::PlayFixture, public testing::WithParamInterface<StageCase> {};

TEST_P(StageTest, TheSongsStageBuildsItsLayersAndPlacesTheCharacters) {
    const StageCase& c = GetParam();
    const auto screen = play(makeChart(c.song, 100, 1, {{true, {}}}, "bf", c.opponent));
    EXPECT_EQ(PlayState::curStage, c.stage);
    EXPECT_DOUBLE_EQ(screen->defaultCamZoom, c.zoom);
    EXPECT_EQ(screen->gf->curCharacter, c.companion);

    const auto& members = screen->members;
    // Looks the object up by pointer identity. An object that is not listed gives members.size(),
    // which shows up as a wrong index in the failure text.
    const auto indexOf = [&](const auto& object) {
        const auto found = std::find(members.begin(), members.end(), object);
        return static_cast<int>(found - members.begin());
    };
    EXPECT_EQ(indexOf(screen->gf), c.propsBeforeCompanion);
    // The cast gives null when the first member is no FlxObject, and the fatal check stops the
    // test before x and y are read.
    const auto first = std::dynamic_pointer_cast<flixel::FlxObject>(members[0]);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->x, c.firstProp.x);
    EXPECT_DOUBLE_EQ(first->y, c.firstProp.y);

    // The label tells which character failed, since all three share these two lines.
    const auto at = [](const auto& object, Position p, const char* who) {
        EXPECT_DOUBLE_EQ(object->x, p.x) << who;
        EXPECT_DOUBLE_EQ(object->y, p.y) << who;
    };
    at(screen->gf, c.gf, "companion");
    at(screen->dad, c.dad, "opponent");
    at(screen->boyfriend, c.bf, "player");
    EXPECT_DOUBLE_EQ(screen->gf->scrollFactor.x, c.gfScroll);

    // The characters come in this order, the near limo in front of the companion.
    const bool limo = std::string(c.stage) == "limo";
    // For Milf the companion is at 4, the limo at 5, the opponent at 6 and the player at 7. For
    // Tutorial they follow directly: 3, 4, 5.
    EXPECT_EQ(indexOf(screen->dad), indexOf(screen->gf) + (limo ? 2 : 1));
    EXPECT_EQ(indexOf(screen->boyfriend), indexOf(screen->dad) + 1);
    if (limo) {
        EXPECT_EQ(indexOf(screen->limo), indexOf(screen->gf) + 1);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryStage, StageTest, testing::Values(
    StageCase{"Tutorial", "gf", "stage", 1.05, "gf", 3, {-600, -200}, {400, 130}, {400, 130}, {770, 450}, 0.95},
    StageCase{"Spookeez", "spooky", "spooky", 1.05, "gf", 1, {-200, -100}, {400, 130}, {100, 300}, {770, 450}, 0.95},
    StageCase{"Philly", "pico", "philly", 1.05, "gf", 6, {-100, 0}, {400, 130}, {100, 400}, {770, 450}, 0.95},
    StageCase{"Milf", "mom-car", "limo", 0.9, "gf-limo", 4, {-120, -50}, {480, 210}, {100, 100}, {1030, 230}, 0.4},
    StageCase{"Eggnog", "parents-christmas", "mall", 0.8, "gf-christmas", 7, {-1000, -500}, {400, 130}, {-400, 100},
              {970, 450}, 0.95},
    StageCase{"", "monster-christmas", "mallEvil", 1.05, "gf-christmas", 3, {-400, -500}, {400, 130}, {100, 150},
              {1090, 450}, 0.95},
    StageCase{"Senpai", "senpai", "school", 1.05, "gf-pixel", 7, {0, 0}, {580, 430}, {250, 460}, {970, 670}, 0.95},
    StageCase{"THORNS", "spirit", "schoolEvil", 1.05, "gf-pixel", 2, {400, 200}, {580, 430}, {-50, 200}, {970, 670},
              0.95},
    StageCase{"Winter-Horrorland", "dad", "stage", 1.05, "gf", 3, {-600, -200}, {400, 130}, {100, 100}, {770, 450},
              0.95}));
// clang-format on

using StageDetailTest = playtest::PlayFixture;

// The Tutorial row puts both characters at 400, 130, so two visible ones would cover each other.
TEST_F(StageDetailTest, TheOpponentGfTakesTheCompanionsPlaceAndHidesIt) {
    const auto screen = play(makeChart("Tutorial", 100, 1, {{true, {}}}, "bf", "gf"));
    EXPECT_FALSE(screen->gf->visible);
    EXPECT_TRUE(screen->dad->visible);
}

TEST_F(StageDetailTest, TheSchoolScalesItsSceneryFromTheSkyAndThePhillyLightsLiveInTheirGroup) {
    const auto school = play(makeChart("Roses", 100, 1, {{true, {}}}, "bf-pixel", "senpai-angry"));
    const auto sky = std::dynamic_pointer_cast<flixel::FlxSprite>(school->members[0]);
    // The width is cut to whole pixels here and again for each layer. A frame width of 301 would
    // give 1806, and a factor of 0.8 then 1444.8, expected as 1444.
    const int skyWidth = static_cast<int>(sky->frameWidth * 6);
    // Each row is a member index and that layer's share of the sky width. The index is held as a
    // double and cast back for the lookup.
    const double rows[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 0.8}, {4, 1.4}, {5, 1}};
    for (const auto& row : rows) {
        const auto layer =
            std::dynamic_pointer_cast<flixel::FlxSprite>(school->members[static_cast<int>(row[0])]);
        EXPECT_DOUBLE_EQ(layer->width, static_cast<int>(skyWidth * row[1])) << row[0];
    }
    ASSERT_TRUE(school->bgGirls);
    // Index 6 is the last one before the companion, in line with the 7 in the Senpai row.
    EXPECT_EQ(school->members[6].get(), static_cast<flixel::FlxBasic*>(school->bgGirls.get()));
}

TEST_F(StageDetailTest, PhillyKeepsItsFiveDarkLightsInTheirGroupAndLimoParksTheCar) {
    const auto philly = play(makeChart("Pico", 100, 1, {{true, {}}}, "bf", "pico"));
    ASSERT_EQ(philly->phillyCityLights->length(), 5);
    for (const auto& light : philly->phillyCityLights->members) {
        EXPECT_FALSE(light->visible);
        // The lights may be reached through their group alone; listed on the screen too, they
        // would be updated and drawn twice.
        EXPECT_FALSE(philly->contains(light));
    }
    // The whole group takes one slot in members, so its five lights add one to the count of props,
    // not five.
    EXPECT_EQ(philly->members[2].get(), static_cast<flixel::FlxBasic*>(philly->phillyCityLights.get()));
    EXPECT_DOUBLE_EQ(philly->phillyTrain->x, 2000);
    host.reset();

    // The flag is static, so a value left by an earlier test would carry over. It has to be set
    // before play builds the stage.
    PlayState::carGf = false;
    const auto limo = play(makeChart("High", 100, 1, {{true, {}}}, "bf", "mom-car"));
    EXPECT_EQ(limo->gf->curCharacter, "gf-car");
    EXPECT_DOUBLE_EQ(limo->gf->x, 400);
    EXPECT_DOUBLE_EQ(limo->gf->scrollFactor.x, 0.95);
    EXPECT_DOUBLE_EQ(limo->fastCar->x, -12600);
    EXPECT_TRUE(limo->fastCarCanDrive);
    // The car is the last member before the companion, which fits the 4 in the Milf row.
    EXPECT_EQ(limo->members[3].get(), static_cast<flixel::FlxBasic*>(limo->fastCar.get()));
}

}  // namespace
