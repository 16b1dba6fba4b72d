// Engine cost of a crowded frame: 10,000 animated sprites from one atlas drawn through two cameras
// offscreen. Prints the CPU time per frame of the update steps and of building the draw lists (GL
// excluded), and the draw calls the frame needed.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;

namespace {

// With i % 4 deciding which sprites turn, 10,000 sprites give 2,500 rotated ones and 7,500 upright
// ones.
constexpr int kSprites = 10000;
constexpr int kFrames = 300;

// A 512 x 512 atlas of 64 frames of 64 x 64, each a different colour, named dance0000...
std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> makeAtlas() {
    // The picture starts fully transparent and each cell is filled 4 pixels in from its edges, so
    // neighbouring frames are kept 8 clear pixels apart. Frame 10 sits at x = (10 % 8) * 64 = 128,
    // y = (10 / 8) * 64 = 64 and gets the colour 0xFF1E3246. The largest product, 63 * 0x030507,
    // still fits in 24 bits, so the alpha byte stays 0xFF.
    auto image = std::make_shared<openfl::display::BitmapData>(512, 512, 0x00000000);
    std::string xml = "<TextureAtlas>";
    for (int i = 0; i < 64; ++i) {
        const int x = (i % 8) * 64, y = (i / 8) * 64;
        image->fillRect(x + 4, y + 4, 56, 56, 0xFF000000u | static_cast<std::uint32_t>(i * 0x030507));
        char name[32];
        std::snprintf(name, sizeof name, "dance%04d", i);
        xml += "<SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
               std::to_string(y) + "\" width=\"64\" height=\"64\"/>";
    }
    xml += "</TextureAtlas>";
    return flixel::graphics::frames::FlxAtlasFrames::parseSparrow(
        flixel::graphics::FlxGraphic::fromBitmapData(image, "bench-atlas"), xml, "bench");
}

struct Crowd : flixel::FlxState {
    void create() override {
        const auto atlas = makeAtlas();
        auto hud = std::make_shared<flixel::FlxCamera>(0, 0, 0, 0, 1);
        hud->bgColor = 0x00000000;
        hud->zoom = 0.9;
        FlxG::cameras.add(hud, true);  // every sprite draws on both cameras
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = std::make_shared<flixel::FlxSprite>(FlxG::random.float_(-32, 1248),
                                                              FlxG::random.float_(-32, 688));
            sprite->setFrames(atlas);
            sprite->animation.addByPrefix("dance", "dance", 24, true);
            // A random start frame spreads the crowd over the animation, so the sprites do not all
            // show the same atlas cell.
            sprite->animation.play("dance", true, false, FlxG::random.int_(0, 63));
            sprite->scale.set(0.5, 0.5);
            if (i % 4 == 0) sprite->angle = FlxG::random.float_(0, 360);
            sprite->alpha = 0.9;
            add(sprite);
        }
    }
};

}  // namespace

int main() {
    headless::HostOptions options;
    // The run goes on without GL too: the report asks host.hasGL() and then says that draw calls
    // were not counted.
    options.wantGL = true;
    headless::HeadlessHost host([] { return std::make_shared<Crowd>(); }, options);
    for (int i = 0; i < 10; ++i) host.frames(1);  // warm up: textures uploaded, buffers grown

    std::vector<double> update, build;
    int drawCalls = 0;
    for (int i = 0; i < kFrames; ++i) {
        host.frames(1);
        update.push_back(FlxG::game->lastUpdateMs());
        build.push_back(FlxG::game->lastDrawListMs());
        drawCalls = std::max(drawCalls, host.drawCalls());
    }
    // Takes its vector by value, so sorting leaves the caller's frame order alone. With 300
    // samples it returns element 150, the upper of the two middle ones; an empty vector is not
    // allowed.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // The sums are made frame by frame because medians do not add up: updates 1, 2, 9 and builds
    // 9, 1, 1 have medians 2 and 1, yet the totals 10, 3, 10 have median 10.
    std::vector<double> total(update.size());
    for (std::size_t i = 0; i < total.size(); ++i) total[i] = update[i] + build[i];
    std::printf("sprites_draw: %d animated sprites, 2 cameras, %s\n", kSprites,
                host.hasGL() ? "offscreen GL" : "no GL (draw calls not counted)");
    std::printf("  update      %.3f ms/frame (median of %d)\n", median(update), kFrames);
    std::printf("  draw lists  %.3f ms/frame\n", median(build));
    std::printf("  engine CPU  %.3f ms/frame (target <= 2 ms)\n", median(total));
    std::printf("  quads %zu, batches %zu, draw calls %d\n", FlxG::game->lastQuadCount(),
                FlxG::game->lastBatchCount(), drawCalls);
    return 0;
}
