#include <gtest/gtest.h>

#include <filesystem>

#include "AtlasFixture.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::FlxSprite;

namespace {

struct Rgb {
    int r, g, b;
};

::testing::AssertionResult near(const openfl::display::BitmapData& frame, int x, int y, Rgb want) {
    const std::uint32_t argb = frame.getPixel32(x, y);
    const Rgb got{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                  static_cast<int>(argb & 0xFF)};
    if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << "," << got.b << ", expected "
           << want.r << "," << want.g << "," << want.b;
}

// Every rule of the quad pipeline in one small frame: scale, tint and alpha, a rotated atlas frame,
// flip, clip, rotation, and a zoomed transparent second camera.
struct ProbeScene : flixel::FlxState {
    std::shared_ptr<flixel::FlxCamera> hud;

    std::shared_ptr<FlxSprite> piece(const char* frame, double x, double y) {
        auto sprite = std::make_shared<FlxSprite>(x, y);
        sprite->setFrames(flixel::graphics::frames::FlxAtlasFrames::fromSparrow("assets/images/atlas.png",
                                                                                "assets/images/good.xml"));
        sprite->animation.addByPrefix("shown", frame, 0);
        sprite->animation.play("shown");
        add(sprite);
        return sprite;
    }

    void create() override {
        auto scaled = piece("plain", 10, 10);
        scaled->scale.set(2, 2);
        scaled->updateHitbox();
        auto tinted = piece("a & b", 60, 10);
        tinted->color = 0xFF00FF00;
        tinted->alpha = 0.5;
        piece("turned", 100, 10);
        piece("halves", 10, 60)->flipX = true;
        piece("plain", 40, 60)->clipRect = flixel::math::FlxRect(0, 0, 8, 16);
        piece("halves", 70, 60)->angle = 90;
        piece("plain", 250, 60);  // under the transparent HUD camera

        hud = std::make_shared<flixel::FlxCamera>(160, 0, 160, 90, 2);
        hud->bgColor = 0x00000000;
        FlxG::cameras.add(hud, false);
        piece("a & b", 40, 20)->setCameras(flixel::CameraList{hud});
    }
};

}  // namespace

TEST(Render, OffscreenFrameShowsEveryDrawingRule) {
    atlasfixture::AtlasLibrary library;
    headless::HostOptions options;
    options.width = 320;
    options.height = 180;
    options.wantGL = true;
    headless::HeadlessHost host([] { return std::make_shared<ProbeScene>(); }, options);
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    host.frames(1);
    const auto frame = host.capture();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 320);

    EXPECT_TRUE(near(*frame, 26, 26, {255, 0, 0}));  // 16 px scaled to 32 from (10, 10)
    EXPECT_TRUE(near(*frame, 41, 41, {255, 0, 0}));
    EXPECT_TRUE(near(*frame, 44, 44, {0, 0, 0}));
    EXPECT_TRUE(near(*frame, 68, 18, {0, 128, 0}));     // white tinted green at half alpha
    EXPECT_TRUE(near(*frame, 104, 13, {255, 255, 0}));  // the turned frame: its right half shows on top
    EXPECT_TRUE(near(*frame, 104, 22, {0, 0, 255}));
    EXPECT_TRUE(near(*frame, 13, 68, {0, 255, 255}));  // flipped: cyan on the left
    EXPECT_TRUE(near(*frame, 22, 68, {255, 0, 255}));
    EXPECT_TRUE(near(*frame, 44, 68, {255, 0, 0}));  // clipped to its left half
    EXPECT_TRUE(near(*frame, 52, 68, {0, 0, 0}));
    EXPECT_TRUE(near(*frame, 78, 62, {255, 0, 255}));  // a quarter turn puts the left half on top
    EXPECT_TRUE(near(*frame, 78, 73, {0, 255, 255}));
    EXPECT_TRUE(near(*frame, 170, 10, {255, 255, 255}));  // HUD: (40, 20) zoomed 2x about its centre
    EXPECT_TRUE(near(*frame, 45, 25, {0, 0, 0}));         // ...and not on the game camera
    EXPECT_TRUE(near(*frame, 255, 65, {255, 0, 0}));      // seen through the transparent HUD
    // The game camera: background, then one batch for the atlas; the HUD: one batch.
    EXPECT_EQ(host.drawCalls(), 3);

    const auto path = library.folder.path() / "frame.png";
    ASSERT_TRUE(host.capturePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

namespace {

class Effect : public backend::ShaderSource {
public:
    explicit Effect(std::string body, std::vector<float> tint = {})
        : body_(std::move(body)), tint_(std::move(tint)) {}
    std::string fragmentSource() const override { return std::string(fragmentHeader()) + body_; }
    void applyUniforms(backend::UniformWriter& writer) const override {
        if (!tint_.empty()) writer.setFloats("uTint", tint_.data(), 4);
    }

private:
    std::string body_;
    std::vector<float> tint_;
};

struct EffectScene : flixel::FlxState {
    std::shared_ptr<FlxSprite> piece(double x, double y) {
        auto sprite = std::make_shared<FlxSprite>(x, y);
        sprite->setFrames(flixel::graphics::frames::FlxAtlasFrames::fromSparrow("assets/images/atlas.png",
                                                                                "assets/images/good.xml"));
        add(sprite);
        return sprite;
    }
    void create() override {
        piece(10, 10)->shader =
            std::make_shared<Effect>("void main() { fragColor = flxTexture2D(bitmap, vTexCoord).bgra; }\n");
        piece(40, 10)->shader = std::make_shared<Effect>("this is no program\n");
        auto hud = std::make_shared<flixel::FlxCamera>(160, 0, 160, 90, 1);
        hud->bgColor = 0x00000000;
        hud->shader = std::make_shared<Effect>(
            "uniform vec4 uTint;\nvoid main() { fragColor = uTint * flxTexture2D(bitmap, vTexCoord).a; }\n",
            std::vector<float>{0, 1, 0, 1});
        FlxG::cameras.add(hud, false);
        piece(20, 20)->setCameras(flixel::CameraList{hud});
    }
};

}  // namespace

TEST(Render, SpritesAndCamerasDrawThroughTheirEffects) {
    atlasfixture::AtlasLibrary library;
    headless::HostOptions options;
    options.width = 320;
    options.height = 180;
    options.wantGL = true;
    headless::HeadlessHost host([] { return std::make_shared<EffectScene>(); }, options);
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    host.frames(1);
    const auto frame = host.capture();
    EXPECT_TRUE(near(*frame, 15, 15, {0, 0, 255}));   // red with its channels swapped
    EXPECT_TRUE(near(*frame, 45, 15, {255, 0, 0}));   // a program that fails draws without it
    EXPECT_TRUE(near(*frame, 185, 25, {0, 255, 0}));  // the HUD's picture through its effect
    EXPECT_TRUE(near(*frame, 250, 60, {0, 0, 0}));    // its clear background stays clear
}
