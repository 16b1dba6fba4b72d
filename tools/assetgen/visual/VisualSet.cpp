/*
 * Builds the list of all picture jobs and hands them to a thread pool. The list is made once and
 * kept for the rest of the program, so queued tasks can refer to its entries without copying them.
 */
#include "visual/VisualSet.h"

#include "visual/Alphabet.h"
#include "visual/Characters.h"
#include "visual/Dialogue.h"
#include "visual/Fonts.h"
#include "visual/Hud.h"
#include "visual/Icons.h"
#include "visual/Menus.h"
#include "visual/Notes.h"
#include "visual/Stages.h"

namespace assetgen::visual {

// The first call builds the list, and C++ makes sure that happens once even with several threads
// calling.
const std::vector<VisualJob>& visualJobs() {
    static const std::vector<VisualJob> jobs = [] {
        std::vector<VisualJob> all;
        // Each character job holds a reference to its sheet, not a copy, so the list from
        // characterSheets() must live as long as the jobs.
        for (const auto& sheet : characterSheets())
            all.push_back(
                {sheet.key, [&sheet](const std::filesystem::path& dir) { writeCharacterSheet(dir, sheet); }});
        all.push_back({"NOTE_assets", writeNoteAtlas});
        all.push_back({"arrows-pixels", writePixelArrows});
        all.push_back({"arrowEnds", writePixelHoldEnds});
        all.push_back({"iconGrid", writeIconGrid});
        all.push_back({"alphabet", writeAlphabet});
        all.push_back({"hud", writeHudPictures});
        all.push_back({"pixel hud", writePixelHudPictures});
        all.push_back({"stage", writePlainStage});
        all.push_back({"spooky", writeSpookyStage});
        all.push_back({"skies", writeScriptedSkies});
        all.push_back({"philly", writePhillyStage});
        all.push_back({"limo", writeLimoStage});
        all.push_back({"mall", writeMallStage});
        all.push_back({"mallEvil", writeEvilMallStage});
        all.push_back({"school", writeSchoolStage});
        all.push_back({"schoolEvil", writeEvilSchoolStage});
        all.push_back({"dialogue", writeDialoguePictures});
        all.push_back({"title", writeTitlePictures});
        all.push_back({"badges", writeBadges});
        all.push_back({"menu backdrops", writeMenuBackdrops});
        all.push_back({"main menu", writeMainMenuItems});
        all.push_back({"story menu", writeStoryMenuPictures});
        all.push_back({"story characters", writeStoryMenuCharacters});
        all.push_back({"joke pause", writeJokePausePictures});
        return all;
    }();
    return jobs;
}

void generateVisualSet(const std::filesystem::path& gameDir, ThreadPool& pool) {
    copyGameFonts(gameDir);
    // Returns while jobs may still be running. The tasks hold gameDir by reference, so the caller
    // must keep that path alive until the pool has finished.
    for (const auto& job : visualJobs()) pool.submit([&gameDir, &job] { job.write(gameDir); });
}

}  // namespace assetgen::visual
