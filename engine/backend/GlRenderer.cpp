/*
 * Draws quad lists with OpenGL into an offscreen frame of the window's size, then copies that
 * frame to the window or reads it back. A frame runs beginFrame, the drawLogical and drawWindow
 * calls, endFrame, then blitToWindow or readFrame; with antialiasing the last two see just what
 * endFrame resolved. Both kinds of drawing end in drawBatches, which uploads pictures and links
 * shader programs when first needed. Those GPU copies hang on their sources and hold a weak
 * reference to the renderer's GlContext, which tells them whether their GL ids still exist. The GL
 * context must be current on the calling thread.
 */
#include "backend/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/TextureTiles.h"
#include "haxe/Log.h"

namespace backend {

// Lives as long as the GL context; what the pictures' textures hold is counted here.
struct GlContext {
    std::int64_t pictureBytes = 0;
};

// A TextureSource's GPU copy: one texture, or a grid of them for a picture over the size limit.
// Deleted only while its context lives.
class GpuTexture {
public:
    struct Tile {
        GLuint id = 0;
        // The filter last set on this texture: 0 nearest, 1 linear, -1 not known, which makes
        // tileTexture set it again.
        int smooth = -1;
    };
    explicit GpuTexture(std::weak_ptr<GlContext> context) : context(std::move(context)) {}
    ~GpuTexture() { release(); }
    // When the context object has gone, the ids went with it, so only the bookkeeping here is
    // cleared. Calling it twice is harmless, because the first call leaves no tiles and zero
    // bytes.
    void release() {
        if (const auto live = context.lock()) {
            for (const Tile& tile : tiles) glDeleteTextures(1, &tile.id);
            live->pictureBytes -= bytes;
        }
        tiles.clear();
        bytes = 0;
    }
    // The tiles now hold the layout's pixels.
    void countLayout() {
        std::int64_t now = 0;
        for (const TextureTile& tile : layout) now += std::int64_t{tile.width} * tile.height * 4;
        // Adds the difference rather than the whole size, so sending the same picture again does
        // not count it twice: one 512 x 512 tile adds 1,048,576 bytes the first time and 0 the
        // next.
        if (const auto live = context.lock()) live->pictureBytes += now - bytes;
        bytes = now;
    }
    std::vector<TextureTile> layout;
    std::vector<Tile> tiles;
    // The source's version at the last upload; uploaded() sends the pixels again when it differs.
    std::uint64_t version = 0;
    int maxSize = 0;  // the limit the layout was cut for
    std::int64_t bytes = 0;
    std::weak_ptr<GlContext> context;
};

// A linked shader program of an effect.
class GpuProgram {
public:
    GpuProgram(GLuint id, std::weak_ptr<GlContext> context) : id(id), context(std::move(context)) {}
    ~GpuProgram() {
        if (context.lock()) glDeleteProgram(id);
    }
    GLuint id;
    // GL ignores a uniform set at location -1, so an effect that does not use one of these two
    // still draws.
    GLint projection = -1;
    GLint bitmap = -1;
    std::weak_ptr<GlContext> context;
};

namespace {

// Returns 0 and fills `log` on failure, having deleted the shader object, so the caller has
// nothing to free for that stage.
GLuint compileStage(GLenum kind, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        glGetShaderInfoLog(shader, sizeof buffer - 1, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// 0 with the reason in `log` when either stage or the link fails.
GLuint linkProgram(const std::string& vertex, const std::string& fragment, std::string& log) {
    const GLuint vs = compileStage(GL_VERTEX_SHADER, vertex, log);
    if (!vs) return 0;
    const GLuint fs = compileStage(GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. They match the
    // attribute indices the constructor sets up, which lets effects and the default program share
    // one vertex array.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aTexCoord");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // GL only marks an attached shader for deletion; it is freed together with the program, so
    // this is right on both the success and the failure path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[1024] = {};
        glGetProgramInfoLog(program, sizeof buffer - 1, nullptr, buffer);
        log = buffer;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The pixels of one tile, premultiplied by alpha as the blend functions expect; clear without pixels
// (a picture whose file went away before it could be decoded again).
void premultiplyTile(const std::uint8_t* pixels, int pictureWidth, const TextureTile& tile,
                     std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(tile.width) * tile.height * 4);
    if (!pixels) {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        return;
    }
    std::uint8_t* to = out.data();
    for (int row = 0; row < tile.height; ++row) {
        // Source rows are as wide as the whole picture while output rows are packed to the tile.
        // In a picture 1000 wide, a tile at x 10, y 2 starts its row 1 at byte (3 * 1000 + 10) * 4
        // = 12,040.
        const std::uint8_t* from =
            pixels + (static_cast<std::size_t>(tile.y + row) * pictureWidth + tile.x) * 4;
        for (int column = 0; column < tile.width; ++column, from += 4, to += 4) {
            const unsigned a = from[3];
            // Adding 127 rounds to nearest instead of down: 201 at alpha 128 is 100.9 and becomes
            // 101.
            to[0] = static_cast<std::uint8_t>((from[0] * a + 127) / 255);
            to[1] = static_cast<std::uint8_t>((from[1] * a + 127) / 255);
            to[2] = static_cast<std::uint8_t>((from[2] * a + 127) / 255);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
}

bool oversize(const TextureSource& source, int maxSize) {
    return source.textureWidth() > maxSize || source.textureHeight() > maxSize;
}

// The factors rely on colours already multiplied by alpha, which is why Normal takes the source at
// GL_ONE. Multiply gives d * s + d * (1 - a), so a clear pixel leaves the target as it was, and
// half-transparent white does too. Screen gives s + d * (1 - s): 0.5 over 0.5 becomes 0.75.
void applyBlend(Blend blend) {
    switch (blend) {
        case Blend::Add:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case Blend::Multiply:
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Screen:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
            break;
        default:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// Passes an effect's values to GL by uniform name. The glUniform calls act on the program in use,
// so glUseProgram must have run for this same program first, as drawBatches does.
class GlUniformWriter : public UniformWriter {
public:
    explicit GlUniformWriter(GLuint program) : program_(program) {}
    void setFloats(std::string_view name, const float* values, int components, int count) override {
        const GLint at = glGetUniformLocation(program_, std::string(name).c_str());
        // A name the linked program does not have gives -1 and is skipped. `count` is in vectors,
        // not numbers: 2 components with a count of 3 read 6 floats.
        if (at < 0 || !values || count <= 0) return;
        switch (components) {
            case 1:
                glUniform1fv(at, count, values);
                break;
            case 2:
                glUniform2fv(at, count, values);
                break;
            case 3:
                glUniform3fv(at, count, values);
                break;
            case 4:
                glUniform4fv(at, count, values);
                break;
            default:
                break;
        }
    }
    void setInts(std::string_view name, const int* values, int components, int count) override {
        const GLint at = glGetUniformLocation(program_, std::string(name).c_str());
        if (at < 0 || !values || count <= 0) return;
        switch (components) {
            case 1:
                glUniform1iv(at, count, values);
                break;
            case 2:
                glUniform2iv(at, count, values);
                break;
            case 3:
                glUniform3iv(at, count, values);
                break;
            case 4:
                glUniform4iv(at, count, values);
                break;
            default:
                break;
        }
    }

private:
    GLuint program_;
};

}  // namespace

// The GL objects and sizes that last from frame to frame. An id of 0 means the object has not been
// made yet, or has been dropped.
struct GlRenderer::State {
    std::shared_ptr<GlContext> context = std::make_shared<GlContext>();
    std::unique_ptr<GpuProgram> defaultProgram;
    GLuint vao = 0, vbo = 0, ebo = 0;
    // How many quads the index buffer covers; it grows and does not shrink.
    std::size_t indexQuads = 0;
    GLuint white = 0;
    GLuint fbo = 0, colour = 0;
    int width = 0, height = 0;
    // With antialiasing the frame is drawn into a multisampled buffer and resolved into `fbo` at its end.
    int samples = 0;
    GLuint sampledFbo = 0, sampledColour = 0;
    float background[3] = {0, 0, 0};
    // Where drawing goes: the multisampled buffer while there is one, else the frame that is read
    // and shown.
    GLuint drawTarget() const { return sampledFbo ? sampledFbo : fbo; }
    // One scratch picture shared by the cameras' effects, given new storage when the size asked
    // for changes.
    GLuint effectFbo = 0, effectColour = 0;
    int effectWidth = 0, effectHeight = 0;
    std::vector<std::uint8_t> uploadBuffer;
    // What the GPU allows, against the limit in force below, which limitTextureSize can lower.
    int gpuMaxTextureSize = 0;
    int maxTextureSize = 0;
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    std::string log;
    // The default program is a plain textured, tinted draw. Without it nothing can be drawn, so a
    // failed build throws, whereas a failed effect is just left out.
    const GLuint program = linkProgram(ShaderSource::defaultVertexSource(),
                                       std::string(ShaderSource::fragmentHeader()) +
                                           "void main() { fragColor = flxTexture2D(bitmap, vTexCoord); }\n",
                                       log);
    if (!program) throw std::runtime_error("the drawing program could not be built: " + log);
    state_->defaultProgram = std::make_unique<GpuProgram>(program, state_->context);
    state_->defaultProgram->projection = glGetUniformLocation(program, "uProjection");
    state_->defaultProgram->bitmap = glGetUniformLocation(program, "bitmap");

    glGenVertexArrays(1, &state_->vao);
    glBindVertexArray(state_->vao);
    glGenBuffers(1, &state_->vbo);
    glGenBuffers(1, &state_->ebo);
    glBindBuffer(GL_ARRAY_BUFFER, state_->vbo);
    // The vertex array records the index buffer binding and the attribute layout, so drawBatches
    // gets both back from binding it alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state_->ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    // A Vertex is 20 bytes: position at 0, texture coordinates at 8, four colour bytes at 16.
    // GL_TRUE maps 255 to 1.0. Changing the struct's layout means changing these offsets.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));

    // Solid blocks sample this one white pixel, so their vertex colour comes through unchanged and
    // they need no program of their own.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &state_->white);
    glBindTexture(GL_TEXTURE_2D, state_->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // GL's default minifying filter expects mipmaps; with a single level the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The floor of 64 also keeps the upper bound in limitTextureSize above its lower one, as
    // std::clamp requires.
    state_->gpuMaxTextureSize = state_->maxTextureSize = std::max<GLint>(maxSize, 64);

    glDisable(GL_DEPTH_TEST);
    // Culling must stay off: drawLogical flips y and the effect pass does not, so the same quad
    // winds one way in the first and the other way in the second.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

GlRenderer::~GlRenderer() {
    state_->context.reset();  // textures and programs left in graphics no longer delete anything
    glDeleteTextures(1, &state_->white);
    if (state_->fbo) glDeleteFramebuffers(1, &state_->fbo);
    if (state_->sampledFbo) glDeleteFramebuffers(1, &state_->sampledFbo);
    if (state_->sampledColour) glDeleteRenderbuffers(1, &state_->sampledColour);
    if (state_->colour) glDeleteTextures(1, &state_->colour);
    if (state_->effectFbo) glDeleteFramebuffers(1, &state_->effectFbo);
    if (state_->effectColour) glDeleteTextures(1, &state_->effectColour);
    glDeleteBuffers(1, &state_->vbo);
    glDeleteBuffers(1, &state_->ebo);
    glDeleteVertexArrays(1, &state_->vao);
    // Deleted by hand, because the context reference dropped above stops GpuProgram's own
    // destructor from doing it.
    glDeleteProgram(state_->defaultProgram->id);
}

// Makes or resizes the frame the window is drawn from. A size of 0 becomes 1, so the attachment
// has storage. An unchanged size returns at once, which makes it cheap to call at the start of
// each frame.
void GlRenderer::ensureTarget(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (state_->fbo && state_->width == width && state_->height == height) return;
    if (!state_->fbo) glGenFramebuffers(1, &state_->fbo);
    if (!state_->colour) glGenTextures(1, &state_->colour);
    glBindTexture(GL_TEXTURE_2D, state_->colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, state_->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state_->colour, 0);
    state_->width = width;
    state_->height = height;
    // The multisampled buffer has to follow, since resolving it needs rectangles of equal size.
    ensureSampledTarget();
}

// Brings the multisampled buffer in line with `samples` and the frame size. Up to 1 sample it is
// deleted, and drawTarget() falls back to the plain frame.
void GlRenderer::ensureSampledTarget() {
    State& s = *state_;
    if (s.samples <= 1) {
        if (s.sampledFbo) glDeleteFramebuffers(1, &s.sampledFbo);
        if (s.sampledColour) glDeleteRenderbuffers(1, &s.sampledColour);
        s.sampledFbo = s.sampledColour = 0;
        return;
    }
    // Samples may be chosen before the first frame has a size; ensureTarget calls this again once
    // it has one.
    if (!s.width || !s.height) return;
    if (!s.sampledFbo) glGenFramebuffers(1, &s.sampledFbo);
    if (!s.sampledColour) glGenRenderbuffers(1, &s.sampledColour);
    glBindRenderbuffer(GL_RENDERBUFFER, s.sampledColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s.samples, GL_RGBA8, s.width, s.height);
    glBindFramebuffer(GL_FRAMEBUFFER, s.sampledFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.sampledColour);
}

void GlRenderer::setSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Compared after clamping, so asking for 16 again on a GPU that stops at 8 changes nothing and
    // reallocates nothing.
    const int wanted = std::clamp(samples, 0, std::max<GLint>(most, 0));
    if (wanted == state_->samples) return;
    state_->samples = wanted;
    ensureSampledTarget();
}

int GlRenderer::samples() const {
    return state_->samples;
}

// The shifts are 16, 8 and 0, so 0x336699 becomes 0.2, 0.4, 0.6; a byte above the red one is
// ignored.
void GlRenderer::setBackground(std::uint32_t rgb) {
    for (int channel = 0; channel < 3; ++channel)
        state_->background[channel] = static_cast<float>((rgb >> (16 - 8 * channel)) & 0xFF) / 255.0f;
}

void GlRenderer::beginFrame(int windowWidth, int windowHeight) {
    ensureTarget(windowWidth, windowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, state_->drawTarget());
    glViewport(0, 0, state_->width, state_->height);
    // glClear obeys the scissor, and one left on would keep the rest of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(state_->background[0], state_->background[1], state_->background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawCallsThisFrame_ = 0;
}

void GlRenderer::drawLogical(const DrawList& list, const Viewport& viewport, float clipX, float clipY,
                             float clipW, float clipH, const std::shared_ptr<ShaderSource>& effect) {
    if (list.batches.empty()) return;
    const double W = state_->width, H = state_->height;
    // The clip is turned into window pixels and cut to the game's area. With offsetX 100 and scale
    // 2, a clip from -10 to 40 covers 80 to 180 and is trimmed to 100 to 180. Nothing is drawn if
    // no area remains.
    const double left = std::max(viewport.offsetX + clipX * viewport.scale, viewport.offsetX);
    const double top = std::max(viewport.offsetY + clipY * viewport.scale, viewport.offsetY);
    const double right = std::min(viewport.offsetX + (clipX + clipW) * viewport.scale,
                                  viewport.offsetX + viewport.gameWidth * viewport.scale);
    const double bottom = std::min(viewport.offsetY + (clipY + clipH) * viewport.scale,
                                   viewport.offsetY + viewport.gameHeight * viewport.scale);
    if (right <= left || bottom <= top) return;
    // The two edges are rounded the same way, rather than a position and a width, so cameras that
    // meet at 100.5 both use 101 and leave no gap or overlap.
    const int sx = static_cast<int>(std::floor(left + 0.5)), sy = static_cast<int>(std::floor(top + 0.5));
    const int ex = static_cast<int>(std::floor(right + 0.5)), ey = static_cast<int>(std::floor(bottom + 0.5));
    // programOf returns null for an effect that failed to build, and the camera is then drawn
    // directly, without it.
    if (effect && programOf(effect)) {
        drawThroughEffect(list, viewport, clipX, clipY, clipW, clipH, effect, sx, sy, ex, ey);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom: in a frame 720 high, rows 100 to 300 from the top
    // start at 720 - 300 = 420.
    glScissor(sx, static_cast<int>(H) - ey, std::max(0, ex - sx), std::max(0, ey - sy));
    // Column by column, this maps logical pixels to GL's -1 to 1 in one step: scale, add the
    // offset, flip y. With W 1280, scale 2 and no offset, x 320 lands on 0, the middle, and y 0
    // lands on 1, the top.
    const float projection[16] = {static_cast<float>(2 * viewport.scale / W),
                                  0,
                                  0,
                                  0,
                                  0,
                                  static_cast<float>(-2 * viewport.scale / H),
                                  0,
                                  0,
                                  0,
                                  0,
                                  1,
                                  0,
                                  static_cast<float>(2 * viewport.offsetX / W - 1),
                                  static_cast<float>(1 - 2 * viewport.offsetY / H),
                                  0,
                                  1};
    drawList(list, projection);
    glDisable(GL_SCISSOR_TEST);
}

// Draws in two passes: the camera's quads into the scratch picture, then that picture as one quad
// on the frame with the effect as its shader. Shaders set on single batches still run in the first
// pass.
void GlRenderer::drawThroughEffect(const DrawList& list, const Viewport& viewport, float clipX, float clipY,
                                   float clipW, float clipH, const std::shared_ptr<ShaderSource>& effect,
                                   int sx, int sy, int ex, int ey) {
    State& s = *state_;
    const int w = std::max(1, ex - sx), h = std::max(1, ey - sy);
    if (!s.effectFbo) glGenFramebuffers(1, &s.effectFbo);
    if (!s.effectColour) glGenTextures(1, &s.effectColour);
    glBindTexture(GL_TEXTURE_2D, s.effectColour);
    if (s.effectWidth != w || s.effectHeight != h) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        s.effectWidth = w;
        s.effectHeight = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, s.effectFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.effectColour, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    // Cleared to transparent, so places the camera leaves empty let the frame beneath show through
    // in the second pass.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The camera's rectangle fills the picture; rows run bottom-up as GL keeps them.
    const float inner[16] = {static_cast<float>(2 / clipW),
                             0,
                             0,
                             0,
                             0,
                             static_cast<float>(2 / clipH),
                             0,
                             0,
                             0,
                             0,
                             1,
                             0,
                             static_cast<float>(-1 - 2 * clipX / clipW),
                             static_cast<float>(-1 - 2 * clipY / clipH),
                             0,
                             1};
    drawList(list, inner);

    // Target and viewport go back to the frame before the picture is drawn; otherwise it would be
    // drawn into the very texture it is read from.
    glBindFramebuffer(GL_FRAMEBUFFER, s.drawTarget());
    glViewport(0, 0, s.width, s.height);
    DrawList picture;
    // The first pass puts the camera's top edge in row 0, so v is 0 at the top corners here. Full
    // white leaves the picture's colours untinted.
    Vertex corners[4] = {{static_cast<float>(sx), static_cast<float>(sy), 0, 0, 255, 255, 255, 255},
                         {static_cast<float>(ex), static_cast<float>(sy), 1, 0, 255, 255, 255, 255},
                         {static_cast<float>(ex), static_cast<float>(ey), 1, 1, 255, 255, 255, 255},
                         {static_cast<float>(sx), static_cast<float>(ey), 0, 1, 255, 255, 255, 255}};
    picture.addQuad(nullptr, Blend::Normal, false, effect, corners);
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const float window[16] = {2 / W, 0, 0, 0, 0, -2 / H, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    (void)viewport;
    // The scratch picture is a bare GL texture with no TextureSource, so its id is passed as the
    // override, which also skips the tile cutting.
    drawList(picture, window, s.effectColour);
}

void GlRenderer::drawWindow(const DrawList& list) {
    if (list.batches.empty()) return;
    const float W = static_cast<float>(state_->width), H = static_cast<float>(state_->height);
    // List positions are window pixels from the top left: x 0 maps to -1, x W to 1, y 0 to 1 and y
    // H to -1.
    const float projection[16] = {2 / W, 0, 0, 0, 0, -2 / H, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    drawList(list, projection);
}

// Links an effect's program at first use and keeps it on the ShaderSource. A failure is remembered
// in compileFailed, so a broken shader is built and reported once rather than on each frame.
GpuProgram* GlRenderer::programOf(const std::shared_ptr<ShaderSource>& shader) {
    if (!shader || shader->compileFailed) return nullptr;
    if (!shader->program) {
        std::string log;
        const GLuint id = linkProgram(shader->vertexSource(), shader->fragmentSource(), log);
        if (!id) {
            shader->compileFailed = true;
            // Line breaks become spaces to keep the driver's message on a single log line.
            for (char& c : log)
                if (c == '\n' || c == '\r') c = ' ';
            TRACE("shader failed to build, drawn without it: " + log);
            return nullptr;
        }
        shader->program = std::make_shared<GpuProgram>(id, state_->context);
        shader->program->projection = glGetUniformLocation(id, "uProjection");
        shader->program->bitmap = glGetUniformLocation(id, "bitmap");
    }
    return shader->program.get();
}

// Counts 4 bytes a pixel for pictures, the frame and the scratch picture, and that times the
// samples for the multisampled buffer. A 1280 x 720 frame is 3,686,400 bytes, and 4 samples add
// 14,745,600. Vertex and index buffers and the white pixel are not included.
std::int64_t GlRenderer::textureBytes() const {
    const State& s = *state_;
    const std::int64_t target = std::int64_t{s.width} * s.height * 4;
    const std::int64_t effect = std::int64_t{s.effectWidth} * s.effectHeight * 4;
    const std::int64_t sampled = s.sampledColour ? target * s.samples : 0;
    return s.context->pictureBytes + target + effect + sampled;
}

// Lets a picture be sent ahead of its first draw, so that draw does not have to wait for the
// upload.
void GlRenderer::upload(TextureSource& source) {
    if (source.hasTexturePixels()) uploaded(source);
}

std::size_t GlRenderer::uploadBufferBytes() const {
    return state_->uploadBuffer.capacity();
}

int GlRenderer::maxTextureSize() const {
    return state_->maxTextureSize;
}

void GlRenderer::limitTextureSize(int size) {
    // Pictures already uploaded are not touched here; uploaded() sees the different limit at their
    // next use and cuts them again.
    state_->maxTextureSize = std::clamp(size, 3, state_->gpuMaxTextureSize);
}

// Returns the source's GPU copy, sending pixels only if there is none yet, the source's version
// has changed, or the tile limit has. The reference stays good as long as the source keeps that
// copy.
GpuTexture& GlRenderer::uploaded(TextureSource& source) {
    State& s = *state_;
    auto& gpu = source.gpuTexture;
    // A copy made under a renderer that has since been destroyed holds dead ids, so it is replaced
    // rather than reused.
    if (!gpu || gpu->context.expired()) gpu = std::make_shared<GpuTexture>(s.context);
    if (!gpu->tiles.empty() && gpu->version == source.textureVersion() && gpu->maxSize == s.maxTextureSize)
        return *gpu;
    const int width = source.textureWidth();
    std::vector<TextureTile> layout = tileLayout(width, source.textureHeight(), s.maxTextureSize);
    // With an unchanged tile count the old ids are kept and glTexImage2D gives them new storage;
    // otherwise they are deleted and made afresh.
    if (layout.size() != gpu->tiles.size()) {
        gpu->release();
        gpu->tiles.resize(layout.size());
        for (GpuTexture::Tile& tile : gpu->tiles) glGenTextures(1, &tile.id);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // May be null, in which case premultiplyTile fills the tiles with transparent pixels.
    const std::uint8_t* pixels = source.texturePixels();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const TextureTile& tile = layout[i];
        glBindTexture(GL_TEXTURE_2D, gpu->tiles[i].id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tile.width, tile.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Sent in bands of rows, so what is kept for premultiplying stays small whatever the picture.
        const int bandRows = std::max(1, static_cast<int>(kUploadBandBytes / (std::size_t{4} * tile.width)));
        // Each band reuses uploadBuffer. If a band held 65,536 bytes, a tile 1024 wide would go 16
        // rows at a time; the minimum of one row keeps the loop moving when a single row is larger
        // than a band.
        for (int row = 0; row < tile.height; row += bandRows) {
            TextureTile band = tile;
            band.y += row;
            band.height = std::min(bandRows, tile.height - row);
            premultiplyTile(pixels, width, band, s.uploadBuffer);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            s.uploadBuffer.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Forces tileTexture to set the filters before the tile is drawn; a new texture still has
        // GL's mipmapped default.
        gpu->tiles[i].smooth = -1;
    }
    // Stored before countLayout, which adds up the sizes from it.
    gpu->layout = std::move(layout);
    gpu->countLayout();
    gpu->version = source.textureVersion();
    gpu->maxSize = s.maxTextureSize;
    // Called after the last band has been sent, since `pixels` is read until then.
    source.textureUploaded();
    return *gpu;
}

// Binds the tile and changes its filters only when the smoothing differs from last time. The
// upload, if one is due, happens inside uploaded(), before the bind.
GLuint GlRenderer::tileTexture(TextureSource& source, int tile, bool smooth) {
    GpuTexture::Tile& texture = uploaded(source).tiles[static_cast<std::size_t>(tile)];
    glBindTexture(GL_TEXTURE_2D, texture.id);
    if (texture.smooth != static_cast<int>(smooth)) {
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        texture.smooth = smooth;
    }
    return texture.id;
}

// A cheap test that spares ordinary lists the copy cutIntoTiles makes.
bool GlRenderer::needsTiles(const DrawList& list) const {
    for (const Batch& batch : list.batches)
        if (batch.texture && batch.texture->hasTexturePixels() &&
            oversize(*batch.texture, state_->maxTextureSize))
            return true;
    return false;
}

// Copies the list with the quads of oversized pictures split along tile borders. tileOfBatch gets
// one entry for each batch pushed, so the two stay in step and drawBatches can look up the tile by
// batch index.
DrawList GlRenderer::cutIntoTiles(const DrawList& list, std::vector<int>& tileOfBatch) {
    DrawList pieces;
    std::vector<QuadPiece> cut;
    for (const Batch& batch : list.batches) {
        const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad) * 4;
        Batch part = batch;
        // Counted in the new list, because earlier cuts may have added or removed quads and moved
        // what follows.
        part.firstQuad = static_cast<std::uint32_t>(pieces.quadCount());
        part.quadCount = 0;
        if (!batch.texture || !batch.texture->hasTexturePixels() ||
            !oversize(*batch.texture, state_->maxTextureSize)) {
            pieces.vertices.insert(pieces.vertices.end(), first, first + batch.quadCount * 4);
            part.quadCount = batch.quadCount;
            pieces.batches.push_back(part);
            tileOfBatch.push_back(0);
            continue;
        }
        // Pieces keep the quads' order; a run of pieces from one tile is one batch.
        const std::size_t runsStart = pieces.batches.size();
        const std::vector<TextureTile>& layout = uploaded(*batch.texture).layout;
        for (std::uint32_t q = 0; q < batch.quadCount; ++q) {
            Vertex quad[4];
            std::copy_n(first + static_cast<std::ptrdiff_t>(q) * 4, 4, quad);
            cut.clear();
            cutQuad(quad, batch.texture->textureWidth(), batch.texture->textureHeight(), layout, cut);
            for (const QuadPiece& piece : cut) {
                // Quads cut into tiles 0, 1 and then 1, 2 give three batches with 1, 2 and 1
                // quads. The runsStart test opens a batch for the first piece, so it cannot join
                // the previous picture's batch when the tile number happens to match.
                if (pieces.batches.size() == runsStart || tileOfBatch.back() != piece.tile) {
                    part.firstQuad = static_cast<std::uint32_t>(pieces.quadCount());
                    pieces.batches.push_back(part);
                    tileOfBatch.push_back(piece.tile);
                }
                pieces.vertices.insert(pieces.vertices.end(), piece.corners, piece.corners + 4);
                ++pieces.batches.back().quadCount;
            }
        }
    }
    return pieces;
}

void GlRenderer::drawList(const DrawList& list, const float (&projection)[16], unsigned overrideTexture) {
    // An override is a plain GL texture that needs no cutting. The pieces and their tile numbers
    // live until drawBatches returns.
    if (!overrideTexture && needsTiles(list)) {
        std::vector<int> tileOfBatch;
        const DrawList pieces = cutIntoTiles(list, tileOfBatch);
        drawBatches(pieces, projection, 0, tileOfBatch.data());
        return;
    }
    drawBatches(list, projection, overrideTexture, nullptr);
}

void GlRenderer::drawBatches(const DrawList& list, const float (&projection)[16], unsigned overrideTexture,
                             const int* tileOfBatch) {
    State& s = *state_;
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    // The whole list goes up in one call, and the batches then pick their ranges through the index
    // buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    const std::size_t quads = list.quadCount();
    // The index pattern depends only on a quad's number, so it is rebuilt just when a list is
    // longer than any before it. Quad 2 uses vertices 8, 9, 10 and 10, 11, 8, its two triangles.
    if (quads > s.indexQuads) {
        std::vector<std::uint32_t> indices(quads * 6);
        for (std::uint32_t q = 0; q < quads; ++q) {
            const std::uint32_t base = q * 4;
            const std::uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
            std::copy(quad, quad + 6, indices.begin() + q * 6);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        s.indexQuads = quads;
    }
    // Uploads and binds below act on the active unit, and `bitmap` is set to read unit 0.
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const Batch& batch = list.batches[b];
        if (batch.quadCount == 0) continue;
        GpuProgram* program = s.defaultProgram.get();
        if (batch.shader && !batch.shader->compileFailed) {
            if (!batch.shader->program) {
                std::string log;
                const GLuint id =
                    linkProgram(batch.shader->vertexSource(), batch.shader->fragmentSource(), log);
                if (!id) {
                    batch.shader->compileFailed = true;
                    for (char& c : log)
                        if (c == '\n' || c == '\r') c = ' ';
                    TRACE("shader failed to build, drawn without it: " + log);
                } else {
                    batch.shader->program = std::make_shared<GpuProgram>(id, s.context);
                    batch.shader->program->projection = glGetUniformLocation(id, "uProjection");
                    batch.shader->program->bitmap = glGetUniformLocation(id, "bitmap");
                }
            }
            if (batch.shader->program) program = batch.shader->program.get();
        }
        glUseProgram(program->id);
        // Uniforms belong to the program, and one program may be used with several projections in
        // a frame, so the matrix is set again for each batch drawn.
        glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection);
        glUniform1i(program->bitmap, 0);
        if (program != s.defaultProgram.get()) {
            GlUniformWriter writer(program->id);
            batch.shader->applyUniforms(writer);
        }
        applyBlend(batch.blend);

        // White stands in for a batch with no texture and for a picture that has no pixels.
        GLuint texture = overrideTexture ? overrideTexture : s.white;
        if (!overrideTexture && batch.texture && batch.texture->hasTexturePixels())
            texture = tileTexture(*batch.texture, tileOfBatch ? tileOfBatch[b] : 0, batch.smooth);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The last argument is a byte offset into the index buffer: a batch starting at quad 10
        // begins at 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstQuad) * 6 * 4));
        ++drawCallsThisFrame_;
    }
}

// Publishes the draw count and, with antialiasing, averages the samples into the plain frame that
// blitToWindow and readFrame use. The scissor is switched off because it would limit the copy as
// well.
void GlRenderer::endFrame() {
    lastDrawCalls_ = drawCallsThisFrame_;
    const State& s = *state_;
    if (!s.sampledFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.sampledFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.fbo);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, s.drawTarget());
}

// A drawable size of 0 or less means the frame's own size; any other size stretches the frame with
// nearest sampling. The draw target is bound again afterwards.
void GlRenderer::blitToWindow(int drawableWidth, int drawableHeight) {
    const int toWidth = drawableWidth > 0 ? drawableWidth : state_->width;
    const int toHeight = drawableHeight > 0 ? drawableHeight : state_->height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, state_->width, state_->height, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, state_->drawTarget());
}

// Reads the resolved frame and turns it over, as GL returns the bottom row first: in a frame 720
// high, output row 0 comes from row 719. It waits for the GPU to finish drawing.
FramePixels GlRenderer::readFrame() {
    FramePixels frame;
    frame.width = state_->width;
    frame.height = state_->height;
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    std::vector<std::uint8_t> upsideDown(frame.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(upsideDown.begin() + static_cast<std::ptrdiff_t>((frame.height - 1 - y) * row), row,
                    frame.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    return frame;
}

}  // namespace backend
