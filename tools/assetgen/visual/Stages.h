// The stages' layers and props, one function per stage.
#pragma once

#include <filesystem>

namespace assetgen::visual {

void writePlainStage(const std::filesystem::path& gameDir);
void writeSpookyStage(const std::filesystem::path& gameDir);
void writeScriptedSkies(const std::filesystem::path& gameDir);
void writePhillyStage(const std::filesystem::path& gameDir);
void writeLimoStage(const std::filesystem::path& gameDir);
void writeMallStage(const std::filesystem::path& gameDir);
void writeEvilMallStage(const std::filesystem::path& gameDir);
void writeSchoolStage(const std::filesystem::path& gameDir);
void writeEvilSchoolStage(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
