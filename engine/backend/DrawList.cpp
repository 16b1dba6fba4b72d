/*
 * Holds the out-of-line half of the draw list: opening a batch, and turning a plain rectangle into
 * a textureless quad with premultiplied corner colours.
 */
#include "backend/DrawList.h"

#include <algorithm>

namespace backend {

void DrawList::startBatch(std::shared_ptr<TextureSource> texture, Blend blend, bool smooth,
                          const std::shared_ptr<ShaderSource>& shader) {
    Batch batch;
    batch.texture = std::move(texture);
    batch.blend = blend;
    batch.smooth = smooth;
    batch.shader = shader;
    // Taken before the new batch's vertices are appended, so it is the index of its first quad.
    batch.firstQuad = static_cast<std::uint32_t>(quadCount());
    batches.push_back(std::move(batch));
}

void DrawList::addRect(float x, float y, float w, float h, std::uint32_t argb, double alpha) {
    // The colour's own alpha and the argument multiply: 0x80FFFFFF at 0.5 gives about 0.251,
    // stored as 64. Invisible or empty rectangles add nothing.
    const double a = alpha * ((argb >> 24) & 0xFF) / 255.0;
    if (a <= 0 || w <= 0 || h <= 0) return;
    Vertex corners[4] = {{x, y, 0.5f, 0.5f, 0, 0, 0, 0},
                         {x + w, y, 0.5f, 0.5f, 0, 0, 0, 0},
                         {x + w, y + h, 0.5f, 0.5f, 0, 0, 0, 0},
                         {x, y + h, 0.5f, 0.5f, 0, 0, 0, 0}};
    for (auto& corner : corners) setVertexColor(corner, argb, a);
    addQuad(nullptr, Blend::Normal, false, nullptr, corners);
}

void setVertexColor(Vertex& vertex, std::uint32_t rgb, double alpha) {
    // Clamping keeps the byte casts in range; adding 0.5 rounds, so 255 at half alpha becomes 128.
    const double a = std::clamp(alpha, 0.0, 1.0);
    vertex.r = static_cast<std::uint8_t>(((rgb >> 16) & 0xFF) * a + 0.5);
    vertex.g = static_cast<std::uint8_t>(((rgb >> 8) & 0xFF) * a + 0.5);
    vertex.b = static_cast<std::uint8_t>((rgb & 0xFF) * a + 0.5);
    vertex.a = static_cast<std::uint8_t>(255 * a + 0.5);
}

}  // namespace backend
