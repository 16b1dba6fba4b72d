/*
 * Writes the game's text files out of the string constants below. writeTextData fills the default
 * library's data folder, and writeIntroModText builds one mod folder with its own intro lines and
 * metadata. The two share no state, so they can run in either order.
 */
#include "text/TextData.h"

#include "common/Files.h"

namespace assetgen::text {

namespace {

// The bar colour of each character is picked by its line number, so the order matters.
constexpr const char* kCharacterList =
    "bf\nbf-pixel\nbf-car\nbf-christmas\ngf\ngf-christmas\ndad\nmom\nmom-car\nparents-"
    "christmas\nspooky\npico\n"
    "monster\nmonster-christmas\nsenpai\nsenpai-angry\nspirit\ngf-car\ngf-limo\ngf-pixel\nbf-pixel-dead\n";

// Read untrimmed: a final line feed would add an empty pair.
constexpr const char* kIntroText =
    "four arrows--one beat\n"
    "press the arrows--right on time\n"
    "placeholder art--built from code\n"
    "left down up right--and again\n"
    "sing it back--or lose\n"
    "no samples--only waves";

// Pairs split by "--" like the intro lines, so again no line feed follows the last one.
constexpr const char* kFunkyText =
    "its the weekend--almost\n"
    "friday beats--friday feet\n"
    "one more song--then sleep";

// One speech to a line, with the speaker's name between colons in front. All three dialogues end
// in a line feed, unlike the paired texts.
constexpr const char* kSenpaiDialogue =
    ":dad:Oh, a new singer at my school? Let's see what you have.\n"
    ":bf:Beep bop!\n"
    ":dad:Note to self: this one is loud. Sing with me, then.\n"
    ":bf:Skee-bop!\n";

constexpr const char* kRosesDialogue =
    ":dad:Not you again. I am not in the mood.\n"
    ":bf:Bop?\n"
    ":dad:Fine. One more song, and then you leave.\n";

constexpr const char* kThornsDialogue =
    ":dad:You should not have come here.\n"
    ":bf:Beep?\n"
    ":dad:This place has no way out. Sing, if you can.\n"
    ":bf:Bee-bop-bap!\n";

constexpr const char* kIntroModText =
    "intro mod--laid over the game\n"
    "this line--comes from a mod\n"
    "mods folder--intro mod";

// The name repeats the folder made in writeIntroModText.
constexpr const char* kIntroModMetadata =
    "{\"name\":\"introMod\",\"description\":\"Replaces the title screen's intro lines and badge.\","
    "\"version\":\"1.0.0\"}\n";

}  // namespace

void writeTextData(const std::filesystem::path& gameDir) {
    auto data = libraryFolder(gameDir, "default") / "data";
    writeTextFile(data / "characterList.txt", kCharacterList);
    writeTextFile(data / "freeplaySonglist.txt", "Tutorial\n");
    writeTextFile(data / "introText.txt", kIntroText);
    writeTextFile(data / "funkyText.txt", kFunkyText);
    writeTextFile(data / "senpai" / "senpaiDialogue.txt", kSenpaiDialogue);
    writeTextFile(data / "roses" / "rosesDialogue.txt", kRosesDialogue);
    writeTextFile(data / "thorns" / "thornsDialogue.txt", kThornsDialogue);
}

// The intro file keeps the relative path data/introText.txt that writeTextData uses, and that
// match ties the mod's lines to the base ones; renaming one means renaming the other.
void writeIntroModText(const std::filesystem::path& gameDir) {
    auto mod = gameDir / "mods" / "introMod";
    writeTextFile(mod / "data" / "introText.txt", kIntroModText);
    writeTextFile(mod / "meta.json", kIntroModMetadata);
}

}  // namespace assetgen::text
