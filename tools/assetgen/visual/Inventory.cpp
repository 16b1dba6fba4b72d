/*
 * Lists the artwork the game needs as plain data: animated sheets with their animation names,
 * grids of equal cells, and single pictures. Small helpers fill in the common values, and callers
 * change the few fields that differ before adding an entry. Each of the three public functions
 * builds its list on the first call and returns the same one from then on. The names are data, odd
 * spellings and mixed capitals included, so tidying one asks for a different animation or file.
 */
#include "visual/Inventory.h"

namespace assetgen::visual {

namespace {

using P = NeededPrefix;
using I = NeededIndices;

// Both ends are included: range(0, 12) gives 13 numbers. When from is greater than to, the result
// is empty.
std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(i);
    return numbers;
}

// The 31 frame numbers 0 to 30 of a full sway, kept in one place because the sheets that use them
// must agree on its length.
std::vector<int> swayIndices() {
    auto all = range(0, 30);
    return all;
}

// Covers the usual case, a sheet in the default library. Callers that need another library, format
// or frame count set those fields on the result, before push_back copies it into the list.
InventorySheet sheet(const std::string& key, std::vector<P> prefixes, std::vector<I> indexed = {}) {
    InventorySheet s;
    s.library = "default";
    s.key = key;
    s.prefixes = std::move(prefixes);
    s.indexed = std::move(indexed);
    return s;
}

// The nine animations shared by the player's smooth sheets: the idle, four sung notes and four
// misses. The sung names end in 0, the first digit of a frame number, because "BF NOTE UP" alone
// would also be the start of "BF NOTE UP MISS".
std::vector<P> playerPrefixes(const std::string& idle) {
    return {{idle, 11},           {"BF NOTE UP0"},     {"BF NOTE LEFT0"},     {"BF NOTE RIGHT0"},
            {"BF NOTE DOWN0"},    {"BF NOTE UP MISS"}, {"BF NOTE LEFT MISS"}, {"BF NOTE RIGHT MISS"},
            {"BF NOTE DOWN MISS"}};
}

std::vector<InventorySheet> characterSheetsNeeded() {
    std::vector<InventorySheet> sheets;
    auto bf = playerPrefixes("BF idle dance");
    // The main sheet also holds the whole death sequence, the shaking idle and the hit, which
    // brings it to 15 names.
    for (P extra : {P{"BF HEY"}, P{"BF dies", 13}, P{"BF Dead Loop"}, P{"BF Dead confirm"}, P{"hit"},
                    P{"BF idle shaking"}})
        bf.push_back(extra);
    sheets.push_back(sheet("BOYFRIEND", bf));
    // The car and winter sheets each add one name to the common nine and have no death animations.
    auto car = playerPrefixes("BF idle dance");
    car.push_back({"hit"});
    sheets.push_back(sheet("bfCar", car));
    auto winter = playerPrefixes("BF idle dance");
    winter.push_back({"BF HEY"});
    sheets.push_back(sheet("christmas/bfChristmas", winter));
    // The pixel player cannot use playerPrefixes, since its names put the direction before the
    // word NOTE. No closing 0 is needed here: "BF UP MISS" does not begin with "BF UP NOTE".
    sheets.push_back(sheet("weeb/bfPixel", {{"BF IDLE", 11},
                                            {"BF UP NOTE"},
                                            {"BF LEFT NOTE"},
                                            {"BF RIGHT NOTE"},
                                            {"BF DOWN NOTE"},
                                            {"BF UP MISS"},
                                            {"BF LEFT MISS"},
                                            {"BF RIGHT MISS"},
                                            {"BF DOWN MISS"}}));
    // The pixel death has a sheet of its own, with the same 13 for the fall as "BF dies" has in
    // BOYFRIEND.
    sheets.push_back(sheet("weeb/bfPixelsDEAD", {{"BF Dies pixel", 13}, {"Retry Loop"}, {"RETRY CONFIRM"}}));
    // One idle and four sung notes, with no misses. The mother and monster sheets below follow the
    // same five-part plan.
    sheets.push_back(sheet("DADDY_DEAREST", {{"Dad idle dance"},
                                             {"Dad Sing Note UP"},
                                             {"Dad Sing Note RIGHT"},
                                             {"Dad Sing Note DOWN"},
                                             {"Dad Sing Note LEFT"}}));
    // Both outfits need the same animations, so one list serves the two sheets and a change here
    // reaches both. The second list names exact frames: 13 for the sad pose, 31 for the sway, 4
    // for the hair blowing and 12 for it landing.
    for (const char* key : {"GF_assets", "christmas/gfChristmas"})
        sheets.push_back(sheet(key,
                               {{"GF Cheer"},
                                {"GF left note"},
                                {"GF Right Note"},
                                {"GF Up Note"},
                                {"GF Down Note"},
                                {"GF FEAR"}},
                               {{"gf sad", range(0, 12)},
                                {"GF Dancing Beat", swayIndices()},
                                {"GF Dancing Beat Hair blowing", range(0, 3)},
                                {"GF Dancing Beat Hair Landing", range(0, 11)}}));
    // These sheets hold nothing but the sway, asked for by frame number, so the list of whole
    // animations stays empty.
    for (const char* key : {"gfCar", "gfLimo"})
        sheets.push_back(sheet(key, {}, {{"GF Dancing Beat Hair blowing CAR", swayIndices()}}));
    sheets.push_back(sheet("weeb/gfPixel", {}, {{"GF IDLE", swayIndices()}}));
    // "Mom Left Pose" and "Mom Pose Left" are two separate animations, not a repeated entry;
    // dropping either loses one of the four directions.
    for (const char* key : {"Mom_Assets", "momCar"})
        sheets.push_back(sheet(
            key, {{"Mom Idle"}, {"Mom Up Pose"}, {"MOM DOWN POSE"}, {"Mom Left Pose"}, {"Mom Pose Left"}}));
    for (const char* key : {"Monster_Assets", "christmas/monsterChristmas"})
        sheets.push_back(sheet(key, {{"monster idle"},
                                     {"monster up note"},
                                     {"monster down"},
                                     {"Monster left note"},
                                     {"Monster Right note"}}));
    // Two singers share one sheet and one idle, and each has four notes of their own: 1 + 4 + 4 =
    // 9 names.
    sheets.push_back(sheet("christmas/mom_dad_christmas_assets", {{"Parent Christmas Idle"},
                                                                  {"Parent Up Note Dad"},
                                                                  {"Parent Down Note Dad"},
                                                                  {"Parent Left Note Dad"},
                                                                  {"Parent Right Note Dad"},
                                                                  {"Parent Up Note Mom"},
                                                                  {"Parent Down Note Mom"},
                                                                  {"Parent Left Note Mom"},
                                                                  {"Parent Right Note Mom"}}));
    // As with the player, the closing 0 keeps a sung note apart from its miss: "pico Up note"
    // would fit both "pico Up note0" and "pico Up note miss". Capitals differ from name to name
    // and have to stay so.
    sheets.push_back(sheet("Pico_QZV_assetss", {{"Pico Idle Dance"},
                                                {"pico Up note0"},
                                                {"Pico Down Note0"},
                                                {"Pico NOTE LEFT0"},
                                                {"Pico Note Right0"},
                                                {"Pico NOTE LEFT miss"},
                                                {"Pico Note Right Miss"},
                                                {"pico Up note miss"},
                                                {"Pico Down Note MISS"}}));
    // Calm and angry versions share the sheet. "Senpai Idle" does not also pick up the angry idle,
    // because that name begins with "Angry".
    sheets.push_back(sheet("weeb/senpai", {{"Senpai Idle"},
                                           {"SENPAI UP NOTE"},
                                           {"SENPAI LEFT NOTE"},
                                           {"SENPAI RIGHT NOTE"},
                                           {"SENPAI DOWN NOTE"},
                                           {"Angry Senpai Idle"},
                                           {"Angry Senpai UP NOTE"},
                                           {"Angry Senpai LEFT NOTE"},
                                           {"Angry Senpai RIGHT NOTE"},
                                           {"Angry Senpai DOWN NOTE"}}));
    // The names end in an underscore, which separates them from the frame number. The format is
    // changed before push_back, since a later change to this local would not reach the copy in the
    // list.
    auto spirit = sheet("weeb/spirit", {{"idle spirit_"}, {"up_"}, {"right_"}, {"left_"}, {"spirit down_"}});
    spirit.format = FrameListFormat::Packer;
    sheets.push_back(spirit);
    // The idle is asked for by separate frame numbers that skip 4, so range cannot make them. They
    // run up to 14, which means the sheet needs more frames than the seven listed.
    sheets.push_back(
        sheet("spooky_kids_assets",
              {{"spooky UP NOTE"}, {"spooky DOWN note"}, {"note sing left"}, {"spooky sing right"}},
              {{"spooky dance idle", {0, 2, 6, 8, 10, 12, 14}}}));
    return sheets;
}

std::vector<InventorySheet> otherSheetsNeeded() {
    std::vector<InventorySheet> sheets;
    // The notes and the alphabet are the only sheets that switch uniform off, and the notes the
    // only one kept in the shared library.
    auto notes = sheet("NOTE_assets", {});
    notes.library = "shared";
    notes.uniform = false;
    // Four names each for the note heads, the hold pieces, the hold ends and the arrows, 16 in
    // all. "purple0" carries the digit so that it does not also take in "purple hold piece".
    for (const char* colour :
         {"purple0", "blue0", "green0", "red0", "purple hold piece", "blue hold piece", "green hold piece",
          "red hold piece", "pruple end hold", "blue hold end", "green hold end", "red hold end", "arrowLEFT",
          "arrowDOWN", "arrowUP", "arrowRIGHT"})
        notes.prefixes.push_back({colour});
    // Adds a press and a confirm for each lane, such as "left press" and "left confirm", which
    // makes 24 names with the 16 above.
    for (const char* lane : {"left", "down", "up", "right"}) {
        notes.prefixes.push_back({std::string(lane) + " press", 3});
        notes.prefixes.push_back({std::string(lane) + " confirm", 4});
    }
    sheets.push_back(notes);

    auto alphabet = sheet("alphabet", {});
    alphabet.uniform = false;
    for (char c = 'A'; c <= 'Z'; ++c) {
        alphabet.prefixes.push_back({std::string(1, c) + " bold", 2});
        alphabet.prefixes.push_back({std::string(1, c) + " capital", 2});
        // Turns a capital into its small letter by its place in the alphabet: for 'C' it is 67 -
        // 65 + 97 = 99, which is 'c'. The words after the letter tell the cases apart as well, so
        // "C capital" and "c lowercase" differ even where capitals are ignored.
        alphabet.prefixes.push_back({std::string(1, char(c - 'A' + 'a')) + " lowercase", 2});
    }
    // A digit is named by its character alone. With 26 * 3 letters, 10 digits and 4 symbols the
    // sheet comes to 92 names.
    for (char c = '0'; c <= '9'; ++c) alphabet.prefixes.push_back({std::string(1, c), 2});
    for (const char* symbol : {"period", "apostraphie", "question mark", "exclamation point"})
        alphabet.prefixes.push_back({symbol, 2});
    sheets.push_back(alphabet);

    // The 0 after "bg" keeps the still background from also taking in the lightning strike, whose
    // name starts the same way.
    sheets.push_back(sheet("halloween_bg", {{"halloweem bg0", 2}, {"halloweem bg lightning strike", 8}}));
    sheets.push_back(sheet("limo/bgLimo", {{"background limo pink", 4}}));
    // 30 frames, 0 to 29, one fewer than swayIndices gives, so the two are not interchangeable.
    // The crowd in weeb/bgFreaks uses the same 30 for both of its moods.
    sheets.push_back(sheet("limo/limoDancer", {}, {{"bg dancer sketch PINK", range(0, 29)}}));
    sheets.push_back(sheet("limo/limoDrive", {{"Limo stage", 4}}));
    sheets.push_back(sheet("christmas/upperBop", {{"Upper Crowd Bob", 6}}));
    sheets.push_back(sheet("christmas/bottomBop", {{"Bottom Level Boppers", 6}}));
    sheets.push_back(sheet("christmas/santa", {{"santa idle in fear", 6}}));
    auto trees = sheet("weeb/weebTrees", {});
    trees.format = FrameListFormat::Packer;
    // This sheet names no animations, so the number of frames is the only thing asked of it.
    trees.minFrames = 19;
    sheets.push_back(trees);
    sheets.push_back(sheet("weeb/petals", {{"PETALS ALL", 8}}));
    sheets.push_back(sheet("weeb/bgFreaks", {},
                           {{"BG girls group", range(0, 29)}, {"BG fangirls dissuaded", range(0, 29)}}));
    sheets.push_back(sheet("weeb/animatedEvilSchool", {{"background 2", 4}}));
    // The opening animation is listed whole and then once more for its last frame alone. Frames
    // count from 0, so 5 frames go with index 4, and the evil box's 12 with index 11; change the
    // two numbers together.
    sheets.push_back(
        sheet("weeb/pixelUI/dialogueBox-pixel", {{"Text Box Appear", 5}}, {{"Text Box Appear", {4}}}));
    sheets.push_back(sheet("weeb/pixelUI/dialogueBox-senpaiMad", {{"SENPAI ANGRY IMPACT SPEECH", 5}},
                           {{"SENPAI ANGRY IMPACT SPEECH", {4}}}));
    sheets.push_back(sheet("weeb/pixelUI/dialogueBox-evil", {{"Spirit Textbox spawn", 12}},
                           {{"Spirit Textbox spawn", {11}}}));
    sheets.push_back(sheet("weeb/senpaiPortrait", {{"Senpai Portrait Enter", 4}}));
    sheets.push_back(sheet("weeb/bfPortrait", {{"Boyfriend portrait enter", 4}}));
    sheets.push_back(sheet("weeb/senpaiCrazy", {{"Senpai Pre Explosion", 36}}));
    sheets.push_back(sheet("CorvantaLogoBumpin", {{"logo bumpin", 14, 14}}));
    sheets.push_back(sheet("gfDanceTitle", {}, {{"gfDance", swayIndices()}}));
    sheets.push_back(sheet("titleEnter", {{"Press Enter to Begin", 4}, {"ENTER PRESSED", 4}}));
    sheets.push_back(sheet(
        "QZV_main_menu_assets_WITH_TEST_OPTION_FIXED",
        {{"story mode basic", 3}, {"story mode white", 3}, {"options basic", 3}, {"options white", 3}}));
    // The arrows at rest and the pushed arrows stay apart because "push" comes before the
    // direction: "arrow left" is not the start of "arrow push left".
    sheets.push_back(sheet("campaign_menu_UI_assets", {{"lock"},
                                                       {"arrow left"},
                                                       {"arrow push left"},
                                                       {"arrow right"},
                                                       {"arrow push right"},
                                                       {"EASY"},
                                                       {"NORMAL"},
                                                       {"HARD"}}));
    // Some names here also occur in the character sheets, "Pico Idle Dance" among them, but this
    // sheet needs its own frames for them.
    sheets.push_back(sheet("campaign_menu_UI_characters", {{"BF idle dance white", 6},
                                                           {"BF HEY!!"},
                                                           {"GF Dancing Beat WHITE", 6},
                                                           {"Dad idle dance BLACK LINE", 6},
                                                           {"spooky dance idle BLACK LINES", 6},
                                                           {"Pico Idle Dance", 6},
                                                           {"Mom Idle BLACK LINES", 6},
                                                           {"Parent Christmas Idle", 6},
                                                           {"SENPAI idle Black Lines", 6}}));
    sheets.push_back(sheet("pauseAlt/bfLol", {{"funnyThing", 8}}));
    sheets.push_back(sheet("pauseAlt/pauseUI",
                           {{"bluereplay", 1, 1}, {"yellowreplay"}, {"bluecancel", 1, 1}, {"cancelyellow"}}));
    return sheets;
}

// The library comes last here but first in the entry, so a caller that wants another library has
// to spell out pixelArt too, as the shared pictures below do.
InventoryImage image(const std::string& key, bool pixelArt = false, const std::string& library = "default") {
    return {library, key, pixelArt};
}

}  // namespace

// The list is built by the first call and lives until the program ends, so callers may keep the
// reference. Characters come first and the other sheets follow.
const std::vector<InventorySheet>& inventorySheets() {
    static const std::vector<InventorySheet> sheets = [] {
        auto all = characterSheetsNeeded();
        // The temporary list lasts as long as the loop and is used nowhere else, so its entries
        // can be moved out instead of copied.
        for (auto& other : otherSheetsNeeded()) all.push_back(std::move(other));
        return all;
    }();
    return sheets;
}

const std::vector<InventoryGrid>& inventoryGrids() {
    static const std::vector<InventoryGrid> grids = {
        {"default", "iconGrid", 150, 150, 32},
        {"default", "weeb/pixelUI/arrows-pixels", 17, 17, 20},
        {"default", "weeb/pixelUI/arrowEnds", 7, 6, 8},
    };
    return grids;
}

const std::vector<InventoryImage>& inventoryImages() {
    static const std::vector<InventoryImage> images = [] {
        std::vector<InventoryImage> all;
        // "sick" belongs here and not with the other ratings below, because writeHudPictures
        // writes it to the shared library.
        for (const char* key : {"stageback", "stagefront", "stagecurtains", "sick"})
            all.push_back(image(key, false, "shared"));
        for (const char* key :
             {"healthBar", "good", "bad", "shit", "ready", "set", "go", "planeVashe", "sky"})
            all.push_back(image(key));
        // Each digit is needed twice, smooth and in pixel art, under the names the two HUD
        // functions write.
        for (int digit = 0; digit < 10; ++digit) {
            all.push_back(image("num" + std::to_string(digit)));
            all.push_back(image("weeb/pixelUI/num" + std::to_string(digit) + "-pixel", true));
        }
        for (const char* key :
             {"sick-pixel", "good-pixel", "bad-pixel", "shit-pixel", "ready-pixel", "set-pixel", "date-pixel",
              "ready-pixelevil", "set-pixelevil", "date-pixelevil"})
            all.push_back(image(std::string("weeb/pixelUI/") + key, true));
        // "philly/sky" is a different picture from the plain "sky" above, since the folder is part
        // of the key.
        for (const char* key :
             {"philly/sky", "philly/city", "philly/win0", "philly/win1", "philly/win2", "philly/win3",
              "philly/win4", "philly/behindTrain", "philly/train", "philly/street", "limo/limoSunset",
              "limo/fastCarLol", "christmas/bgWalls", "christmas/bgEscalator", "christmas/christmasTree",
              "christmas/fgSnow", "christmas/evilBG", "christmas/evilTree", "christmas/evilSnow"})
            all.push_back(image(key));
        // Marked as pixel art, like the pixel HUD words; the backgrounds before them and the menu
        // pictures after them are not.
        for (const char* key : {"weeb/weebSky", "weeb/weebSchool", "weeb/weebStreet", "weeb/weebTreesBack",
                                "weeb/pixelUI/hand_textbox", "weeb/spiritFaceForward"})
            all.push_back(image(key, true));
        for (const char* key : {"KRVA", "menuBG", "menuDesat", "menuBGBlue", "pauseAlt/pauseBG"})
            all.push_back(image(key));
        // Week 6 is included, so there are seven pictures, week0 to week6.
        for (int week = 0; week <= 6; ++week) all.push_back(image("storymenu/week" + std::to_string(week)));
        return all;
    }();
    return images;
}

}  // namespace assetgen::visual
