// The stages' layers and props, one function per stage.
#pragma once

#include <cairo.h>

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

// The limo stage's two cars where the game puts them, so that the sheets of those who ride on them can
// carry the stretch of roof they sit or stand on, lined up with the stage's own car.
enum class LimoCar { Background, Near };
// The car's first frame, drawn in world pixels.
void drawLimoCar(cairo_t* cr, LimoCar car);
// World y of the top of the car's cabin, the roof its riders are on.
double limoCabinTop(LimoCar car);

}  // namespace assetgen::visual
