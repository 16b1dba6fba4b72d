// The notice that a newer version exists, with the way to the project's source-code page.
#pragma once

#include <memory>
#include <string>

#include "MusicBeatState.h"

class OutdatedSubState : public MusicBeatState {
public:
    explicit OutdatedSubState(std::shared_ptr<TransitionData> transIn = nullptr,
                              std::shared_ptr<TransitionData> transOut = nullptr);

    // Set once the player leaves the notice; the title screen then never shows it again in this run.
    static bool leftState;
    // The page accept opens.
    static std::string sourceCodePage;
    static void initStatics();

    static const char* const kNotice;

    void create() override;
    void update(double elapsed) override;
};
