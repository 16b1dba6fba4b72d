#include "flixel/addons/transition/TransitionWipe.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"

namespace flixel::addons::transition {

namespace {

struct Wipe {
    TransitionData data;
    bool isIn = false;
    double elapsed = 0;
    bool justStarted = true;
    bool ended = false;
    std::function<void()> onEnd;
};

std::optional<Wipe>& current() {
    static std::optional<Wipe> wipe;
    return wipe;
}

bool& holding() {
    static bool hold = false;
    return hold;
}

void registerHooks() {
    using system::FlxHooks;
    FlxHooks::on(system::FlxPhase::Transition, "transition",
                 [](double elapsed) { TransitionWipe::update(elapsed); });
    FlxHooks::onScreenOverlay("transition", [](backend::DrawList& screen) { TransitionWipe::draw(screen); });
    FlxHooks::holdStateWhile("transition", [] { return TransitionWipe::holdsState(); });
    FlxHooks::onSwitch("transition", [] { TransitionWipe::stop(); });
}

math::FlxRect regionOf(const TransitionData& data) {
    if (data.region.width > 0 && data.region.height > 0) return data.region;
    return math::FlxRect(0, 0, FlxG::width, FlxG::height);
}

// One stretch of the band along the motion axis, in distance from the edge the band enters by.
struct Stretch {
    double from, to;  // from < to
    double alphaFrom, alphaTo;
};

// Places a stretch on the screen: motion along +y, -y, +x or -x through the region.
void drawStretch(backend::DrawList& screen, const math::FlxRect& r, const math::FlxPoint& direction,
                 std::uint32_t rgb, Stretch s) {
    const bool vertical = std::abs(direction.y) >= std::abs(direction.x);
    const bool positive = vertical ? direction.y > 0 : direction.x > 0;
    const double length = vertical ? r.height : r.width;
    // Screen coordinate along the axis of a motion distance, and which end is nearer the screen origin.
    const double a = positive ? s.from : length - s.to;
    const double b = positive ? s.to : length - s.from;
    const double alphaA = positive ? s.alphaFrom : s.alphaTo;
    const double alphaB = positive ? s.alphaTo : s.alphaFrom;
    backend::Vertex corners[4]{};
    const float x0 = static_cast<float>(vertical ? r.x : r.x + a);
    const float x1 = static_cast<float>(vertical ? r.x + r.width : r.x + b);
    const float y0 = static_cast<float>(vertical ? r.y + a : r.y);
    const float y1 = static_cast<float>(vertical ? r.y + b : r.y + r.height);
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].u = corners[i].v = 0;
        // Corners 0, 1 sit at the low end on a vertical axis; corners 0, 3 on a horizontal one.
        const bool lowEnd = vertical ? i < 2 : (i == 0 || i == 3);
        backend::setVertexColor(corners[i], rgb, std::clamp(lowEnd ? alphaA : alphaB, 0.0, 1.0));
    }
    screen.addQuad(nullptr, backend::Blend::Normal, false, nullptr, corners);
}

void drawBand(backend::DrawList& screen, const Wipe& wipe, double t) {
    const math::FlxRect r = regionOf(wipe.data);
    const std::uint32_t rgb = wipe.data.color.value & 0xFFFFFF;
    const double colorAlpha = wipe.data.color.alphaFloat();
    if (wipe.data.direction.x == 0 && wipe.data.direction.y == 0) {
        // No direction: the region fades as a whole.
        screen.addRect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                       static_cast<float>(r.height), 0xFF000000u | rgb, colorAlpha * (wipe.isIn ? 1 - t : t));
        return;
    }
    const bool vertical = std::abs(wipe.data.direction.y) >= std::abs(wipe.data.direction.x);
    const double length = vertical ? r.height : r.width;
    // The band is two region lengths long: opaque behind, fading to nothing at its front. The out-wipe's
    // front goes from the entering edge to two lengths in, so the opaque half ends over the region. The
    // in-wipe is an out-wipe against its direction played backwards: it starts covering, and its fading
    // edge sweeps across the screen the way it moves (the gradient is seen both ways).
    const math::FlxPoint along =
        wipe.isIn ? math::FlxPoint(-wipe.data.direction.x, -wipe.data.direction.y) : wipe.data.direction;
    const double lead = length * 2 * (wipe.isIn ? 1 - t : t);
    const auto clip = [&](double from, double to, double alphaAtFrom, double alphaAtTo) {
        const double a = std::max(from, 0.0), b = std::min(to, length);
        if (b <= a) return;
        const auto alphaAt = [&](double m) {
            return alphaAtFrom + (alphaAtTo - alphaAtFrom) * (m - from) / (to - from);
        };
        drawStretch(screen, r, along, rgb, {a, b, colorAlpha * alphaAt(a), colorAlpha * alphaAt(b)});
    };
    clip(lead - 2 * length, lead - length, 1, 1);
    clip(lead - length, lead, 1, 0);
}

}  // namespace

void TransitionWipe::start(const TransitionData& data, bool isIn, std::function<void()> onEnd) {
    registerHooks();
    current() = Wipe{data, isIn, 0, true, false, std::move(onEnd)};
}

bool TransitionWipe::running() {
    return current().has_value();
}

void TransitionWipe::stop() {
    current().reset();
    holding() = false;
}

bool TransitionWipe::holdsState() {
    return current().has_value() && holding();
}

double TransitionWipe::progress() {
    if (!current()) return 0;
    const Wipe& wipe = *current();
    if (wipe.ended) return 1;
    return std::isfinite(wipe.data.duration) && wipe.data.duration > 0
               ? std::min(1.0, wipe.elapsed / wipe.data.duration)
               : 0;
}

void TransitionWipe::update(double elapsed) {
    auto& wipe = current();
    if (!wipe) return;
    holding() = true;
    if (wipe->justStarted) {
        wipe->justStarted = false;
        return;
    }
    if (wipe->ended) return;
    if (std::isfinite(elapsed) && elapsed > 0) wipe->elapsed += elapsed;
    const bool validDuration = std::isfinite(wipe->data.duration) && wipe->data.duration > 0;
    if (validDuration && wipe->elapsed < wipe->data.duration) return;
    wipe->ended = true;
    auto onEnd = std::move(wipe->onEnd);
    const bool isIn = wipe->isIn;
    if (isIn) stop();
    if (onEnd) onEnd();
}

void TransitionWipe::draw(backend::DrawList& screen) {
    const auto& wipe = current();
    if (!wipe || wipe->data.type == TransitionType::NONE) return;
    drawBand(screen, *wipe, progress());
}

}  // namespace flixel::addons::transition
