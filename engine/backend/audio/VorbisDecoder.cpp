#include "backend/audio/VorbisDecoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "backend/audio/CutShort.h"
#include "backend/audio/VorbisCodebooks.h"
#include "haxe/Log.h"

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

// Frames decoded per call of the Vorbis library.
constexpr int kChunkFrames = 4096;

// After a hole the frames that follow wait for a page that says where they are; pages are far shorter than
// this, so a hole that shows no jump by then cost no frames.
constexpr std::int64_t kMostHeldAfterHole = 1 << 17;

// The largest page is 65307 bytes: the last page of the file starts within this many bytes of its end.
constexpr std::size_t kTailBytes = 65536 + 4096;

// What the last whole pages in the bytes say.
struct Tail {
    bool closes = false;                 // the last page ends its stream, as the last page of every file does
    std::int64_t lastPosition = -1;      // the position (granule) of the last page
    std::int64_t previousPosition = -1;  // of the page just before it, -1 when that one is not in the tail
    int lastPackets = 0;                 // packets that end on the last page
    long lastPageNumber = -1;
};

Tail readTail(const std::vector<std::uint8_t>& bytes) {
    const std::size_t from = bytes.size() > kTailBytes ? bytes.size() - kTailBytes : 0;
    const std::size_t count = bytes.size() - from;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* into = ogg_sync_buffer(&sync, static_cast<long>(count));
    std::memcpy(into, bytes.data() + from, count);
    ogg_sync_wrote(&sync, static_cast<long>(count));
    Tail tail;
    ogg_page page;
    for (int result; (result = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (result < 0) continue;
        tail.closes = ogg_page_eos(&page) != 0;
        const long number = ogg_page_pageno(&page);
        const bool follows = tail.lastPageNumber >= 0 && number == tail.lastPageNumber + 1;
        tail.lastPageNumber = number;
        tail.previousPosition = follows ? tail.lastPosition : -1;
        tail.lastPosition = ogg_page_granulepos(&page);
        tail.lastPackets = ogg_page_packets(&page);
    }
    ogg_sync_clear(&sync);
    return tail;
}

// True when the last page claims more frames than its packets can hold (each gives at most half a long
// block): its position is no end of the stream but damage or a lie, and the real end must be counted.
bool overclaims(const Tail& tail, const vorbis_info& info) {
    if (!tail.closes || tail.previousPosition < 0 || tail.lastPosition < tail.previousPosition) return false;
    const std::int64_t most =
        std::int64_t{tail.lastPackets} * vorbis_info_blocksize(const_cast<vorbis_info*>(&info), 1) / 2;
    return tail.lastPosition - tail.previousPosition > most;
}

}  // namespace

struct VorbisDecoder::Impl {
    MemoryCursor cursor;
    OggVorbis_File file{};
    bool opened = false;
    // Decoded stereo frames not yet handed out, from `heldFrom` on.
    std::vector<float> held;
    std::size_t heldFrom = 0;
    // Silent frames owed before the held ones: the time a hole took.
    std::int64_t silence = 0;
    // Between a hole and the first page after it that carries a position, the library counts on from before
    // the hole, so the frames after it cannot be placed yet.
    bool placing = false;
    std::int64_t holeAt = 0;   // the frame the hole starts at
    std::int64_t counted = 0;  // where the library's count puts the next chunk
    bool reportedHole = false;
    ~Impl() {
        if (opened) ov_clear(&file);
    }

    std::int64_t heldFrames() const { return static_cast<std::int64_t>((held.size() - heldFrom) / 2); }
    void dropHeld() {
        held.clear();
        heldFrom = 0;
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
    // Chained files (one stream after another) are refused: their links may differ in rate, and the Vorbis
    // library's seeks across links are where damaged ones crash it.
    if (ov_streams(&impl->file) != 1) {
        TRACE("A sound chains several Ogg streams; such files are not played");
        return nullptr;
    }
    if (!codebooksAreWhole(*impl->cursor.bytes)) {
        TRACE("A sound's Vorbis codebooks are damaged; it is not played");
        return nullptr;
    }
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(impl)));
    decoder->sampleRate_ = static_cast<int>(info->rate);
    decoder->channels_ = info->channels;
    decoder->totalFrames_ = total;
    const Tail tail = readTail(*decoder->impl_->cursor.bytes);
    decoder->lastPageMissing_ = !tail.closes;
    if (overclaims(tail, *info))
        decoder->countTheRealEnd(total - (tail.lastPosition - tail.previousPosition));
    return decoder;
}

// Decodes the last page, from `lastPageStart` on, to find where the frames really end.
void VorbisDecoder::countTheRealEnd(std::int64_t lastPageStart) {
    statedFrames_ = totalFrames_;
    const bool reported = impl_->reportedHole;
    impl_->reportedHole = true;  // a hole met while counting is said when it is played
    if (lastPageStart >= 0 && seek(lastPageStart)) {
        std::vector<float> scratch(static_cast<std::size_t>(kChunkFrames) * 2);
        std::int64_t end = lastPageStart;
        for (std::int64_t got; (got = read(scratch.data(), kChunkFrames)) > 0;) end += got;
        totalFrames_ = std::min(totalFrames_, end);
    }
    impl_->reportedHole = reported;
    seek(0);
}

bool VorbisDecoder::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, totalFrames_);
    impl_->dropHeld();
    impl_->silence = 0;
    impl_->placing = false;
    position_ = frame;
    return ov_pcm_seek(&impl_->file, frame) == 0;
}

std::int64_t VorbisDecoder::read(float* out, std::int64_t frames) {
    Impl& d = *impl_;
    std::int64_t done = 0;
    int holes = 0;
    while (done < frames) {
        if (d.silence > 0) {
            const std::int64_t n = std::min(d.silence, frames - done);
            std::fill_n(out + done * 2, n * 2, 0.0f);
            d.silence -= n;
            done += n;
            continue;
        }
        if (!d.placing && d.heldFrames() > 0) {
            const std::int64_t n = std::min(d.heldFrames(), frames - done);
            std::copy_n(d.held.begin() + static_cast<std::ptrdiff_t>(d.heldFrom), n * 2, out + done * 2);
            d.heldFrom += static_cast<std::size_t>(n * 2);
            done += n;
            continue;
        }
        if (!d.placing) d.dropHeld();
        const int got =
            decodeChunk(d.placing ? kChunkFrames : std::min<std::int64_t>(frames - done, kChunkFrames));
        if (got == OV_HOLE) {
            if (++holes >= kMaxConsecutiveHoles) break;
            metHole(done);
            continue;
        }
        if (got <= 0) {
            if (!d.placing) break;
            placeHeldAtTheEnd();
            continue;
        }
        holes = 0;
        if (d.placing) placeAfterHole(got);
    }
    position_ += done;
    return done;
}

// Decodes the next packets into `held` as stereo; the library's result (frames, a hole, the end).
int VorbisDecoder::decodeChunk(std::int64_t frames) {
    Impl& d = *impl_;
    float** pcm = nullptr;
    int link = 0;
    const long got = ov_read_float(&d.file, &pcm, static_cast<int>(frames), &link);
    if (got <= 0) return static_cast<int>(got);
    const vorbis_info* info = ov_info(&d.file, link);
    const int channels = info ? info->channels : 1;
    const float* left = pcm[0];
    const float* right = channels > 1 ? pcm[1] : pcm[0];
    const std::size_t at = d.held.size();
    d.held.resize(at + static_cast<std::size_t>(got) * 2);
    float* to = d.held.data() + at;
    for (long i = 0; i < got; ++i) {
        to[2 * i] = left[i];
        to[2 * i + 1] = right[i];
    }
    return static_cast<int>(got);
}

// A damaged page: what the frames after it were is lost, where they go is not.
void VorbisDecoder::metHole(std::int64_t handedOut) {
    Impl& d = *impl_;
    if (!d.placing) d.holeAt = position_ + handedOut;
    d.dropHeld();  // frames after an earlier hole not yet placed cannot be placed any more
    d.placing = true;
    d.counted = ov_pcm_tell(&d.file);
}

// The chunk of `got` frames just decoded after a hole: once the library's count jumps, it has read a
// position from a page, and the held frames lie just before this chunk.
void VorbisDecoder::placeAfterHole(int got) {
    Impl& d = *impl_;
    const std::int64_t start = ov_pcm_tell(&d.file) - got;
    if (start == d.counted) {
        d.counted += got;
        if (d.heldFrames() > kMostHeldAfterHole) d.placing = false;
        return;
    }
    placeHeldAt(start - (d.heldFrames() - got));
}

// The data ended after a hole with no page placing what followed it (the last page's position is the
// end of the stream, not of its frames): the held frames are the last ones, unless that leaves a gap
// longer than any hole a page can make.
void VorbisDecoder::placeHeldAtTheEnd() {
    Impl& d = *impl_;
    const std::int64_t firstHeld = totalFrames_ - d.heldFrames();
    if (firstHeld - d.holeAt <= kMostHeldAfterHole) {
        placeHeldAt(firstHeld);
    } else {
        d.placing = false;
    }
}

// The held frames start at `firstHeld`: silence from the hole to there, or what overlaps the frames before
// the hole dropped.
void VorbisDecoder::placeHeldAt(std::int64_t firstHeld) {
    Impl& d = *impl_;
    d.placing = false;
    const std::int64_t gap = firstHeld - d.holeAt;
    if (gap >= 0) {
        d.silence = gap;
    } else {
        d.heldFrom += static_cast<std::size_t>(std::min(-gap, d.heldFrames())) * 2;
    }
    if (d.reportedHole) return;
    d.reportedHole = true;
    TRACE(holeLine(d.holeAt, std::max<std::int64_t>(gap, 0), sampleRate_));
}

}  // namespace backend::audio
