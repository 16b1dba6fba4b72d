// Quads in draw order, grouped into batches that share texture, blend, filtering and shader.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/ShaderSource.h"
#include "backend/TextureSource.h"

namespace backend {

enum class Blend { Normal, Add, Multiply, Screen };

struct Vertex {
    float x, y;               // logical (or window) pixels
    float u, v;               // texture coordinates, 0..1
    std::uint8_t r, g, b, a;  // premultiplied tint and alpha
};

struct Batch {
    std::shared_ptr<TextureSource> texture;  // null: the white texel (solid blocks)
    Blend blend = Blend::Normal;
    bool smooth = false;
    std::shared_ptr<ShaderSource> shader;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

class DrawList {
public:
    void clear() {
        vertices.clear();
        batches.clear();
    }
    // Four corners in order top-left, top-right, bottom-right, bottom-left of the source picture. The
    // texture's shared pointer is copied only when a new batch starts.
    template <class Texture>
    void addQuad(const std::shared_ptr<Texture>& texture, Blend blend, bool smooth,
                 const std::shared_ptr<ShaderSource>& shader, const Vertex (&corners)[4]) {
        const TextureSource* raw = texture.get();
        if (batches.empty() || !sameBatch(batches.back(), raw, blend, smooth, shader.get()))
            startBatch(texture, blend, smooth, shader);
        vertices.insert(vertices.end(), corners, corners + 4);
        ++batches.back().quadCount;
    }
    void addQuad(std::nullptr_t, Blend blend, bool smooth, const std::shared_ptr<ShaderSource>& shader,
                 const Vertex (&corners)[4]) {
        addQuad(std::shared_ptr<TextureSource>(), blend, smooth, shader, corners);
    }
    // An axis-aligned rectangle of one ARGB colour times alpha.
    void addRect(float x, float y, float w, float h, std::uint32_t argb, double alpha = 1);
    std::size_t quadCount() const { return vertices.size() / 4; }

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

private:
    static bool sameBatch(const Batch& batch, const TextureSource* texture, Blend blend, bool smooth,
                          const ShaderSource* shader) {
        return batch.texture.get() == texture && batch.blend == blend && batch.smooth == smooth &&
               batch.shader.get() == shader;
    }
    void startBatch(std::shared_ptr<TextureSource> texture, Blend blend, bool smooth,
                    const std::shared_ptr<ShaderSource>& shader);
};

// Premultiplied vertex colour of an RGB tint and an alpha in [0, 1].
void setVertexColor(Vertex& vertex, std::uint32_t rgb, double alpha);

}  // namespace backend
