// A shader that pushes each pixel's texture coordinate along a moving sine wave before sampling.
#pragma once

#include "flixel/graphics/tile/FlxGraphicsShader.h"

class WiggleShader : public flixel::graphics::tile::FlxGraphicsShader {
public:
    // Nothing is compiled here: the renderer builds the program at its first draw.
    WiggleShader();
};
