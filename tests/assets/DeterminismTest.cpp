/*
 * Generates part of the asset set again in a temporary folder and compares it with the build's
 * game folder. Each test writes with dir_ as the root and then calls expectSameAsBuild, which
 * walks what was written, so build files outside that selection are not looked at.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "common/Files.h"
#include "text/TextData.h"
#include "visual/VisualSet.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

class Determinism : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("assetgen-determinism-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers under the same name would be compared as well.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Every file written into the temporary folder equals the build's copy byte for byte.
    void expectSameAsBuild() {
        int compared = 0;
        for (const auto& item : fs::recursive_directory_iterator(dir_)) {
            if (!item.is_regular_file()) continue;
            auto relative = fs::relative(item.path(), dir_);
            ASSERT_TRUE(fs::exists(kGameDir / relative)) << relative;
            EXPECT_EQ(assetgen::readTextFile(item.path()), assetgen::readTextFile(kGameDir / relative))
                << relative;
            ++compared;
        }
        // An empty folder would pass the loop unnoticed, for example if no job had one of the
        // chosen names.
        EXPECT_GT(compared, 0);
    }

    fs::path dir_;
};

}  // namespace

// The build generated the set with every worker busy; one job at a time must give the same bytes.
TEST_F(Determinism, PicturesComeOutByteIdenticalOnASecondRun) {
    for (const auto& job : assetgen::visual::visualJobs())
        if (job.name == "BOYFRIEND" || job.name == "weeb/spirit" || job.name == "alphabet" ||
            job.name == "iconGrid" || job.name == "school" || job.name == "NOTE_assets" ||
            job.name == "badges")
            job.write(dir_);
    expectSameAsBuild();
}

TEST_F(Determinism, TextDataComesOutByteIdenticalOnASecondRun) {
    assetgen::text::writeTextData(dir_);
    assetgen::text::writeIntroModText(dir_);
    expectSameAsBuild();
}
