#include "backend/audio/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace backend::audio {

namespace {

// A read cursor over the encoded bytes, the data source libvorbisfile reads through.
struct MemoryCursor {
    EncodedBytes bytes;
    std::size_t offset = 0;
};

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& cursor = *static_cast<MemoryCursor*>(source);
    if (size == 0) return 0;
    const std::size_t left = cursor.bytes->size() - cursor.offset;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(into, cursor.bytes->data() + cursor.offset, items * size);
    cursor.offset += items * size;
    return items;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& cursor = *static_cast<MemoryCursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cursor.offset);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    cursor.offset = static_cast<std::size_t>(target);
    return 0;
}

long tellBytes(void* source) {
    return static_cast<long>(static_cast<MemoryCursor*>(source)->offset);
}

// Rates past this are no music but a damaged or hostile header (and would make a short sound huge).
constexpr long kHighestRate = 384000;

// A few holes in a damaged file are skipped; a run of them means the rest is garbage.
constexpr int kMaxConsecutiveHoles = 32;

}  // namespace

struct VorbisDecoder::Impl {
    MemoryCursor cursor;
    OggVorbis_File file{};
    bool opened = false;
    ~Impl() {
        if (opened) ov_clear(&file);
    }
};

VorbisDecoder::VorbisDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VorbisDecoder::~VorbisDecoder() = default;

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(EncodedBytes bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->cursor.bytes = std::move(bytes);
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&impl->cursor, &impl->file, nullptr, 0, callbacks) != 0) return nullptr;
    impl->opened = true;
    const vorbis_info* info = ov_info(&impl->file, -1);
    const ogg_int64_t total = ov_pcm_total(&impl->file, -1);
    if (!info || info->channels < 1 || info->rate < 1 || info->rate > kHighestRate || total < 0)
        return nullptr;
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(impl)));
    decoder->sampleRate_ = static_cast<int>(info->rate);
    decoder->channels_ = info->channels;
    decoder->totalFrames_ = total;
    return decoder;
}

bool VorbisDecoder::seek(std::int64_t frame) {
    return ov_pcm_seek(&impl_->file, std::clamp<std::int64_t>(frame, 0, totalFrames_)) == 0;
}

std::int64_t VorbisDecoder::read(float* out, std::int64_t frames) {
    std::int64_t done = 0;
    int holes = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int link = 0;
        const int wanted = static_cast<int>(std::min<std::int64_t>(frames - done, 4096));
        const long got = ov_read_float(&impl_->file, &pcm, wanted, &link);
        if (got == OV_HOLE && ++holes < kMaxConsecutiveHoles) continue;
        if (got <= 0) break;
        holes = 0;
        const vorbis_info* info = ov_info(&impl_->file, link);
        const int channels = info ? info->channels : 1;
        const float* left = pcm[0];
        const float* right = channels > 1 ? pcm[1] : pcm[0];
        float* to = out + done * 2;
        for (long i = 0; i < got; ++i) {
            to[2 * i] = left[i];
            to[2 * i + 1] = right[i];
        }
        done += got;
    }
    return done;
}

}  // namespace backend::audio
