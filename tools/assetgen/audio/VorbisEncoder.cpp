/*
 * Turns a mono float track into an Ogg Vorbis file held in memory. encodeVorbis drives one
 * VorbisStream in a fixed order: headers, samples in chunks, end of input, then the finished bytes
 * are moved out. Inside the stream, samples enter the analysis state, come back as blocks, become
 * packets, and are gathered into Ogg pages that are appended to one byte vector.
 */
#include "audio/VorbisEncoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen::audio {

namespace {

constexpr int kChunk = 4096;

// Owns the encoder's state for one file, so every exit frees it.
class VorbisStream {
public:
    explicit VorbisStream(std::uint32_t serial) {
        vorbis_info_init(&info_);
        // A destructor doesn't run for an object whose constructor throws, so info_ is cleared by
        // hand on this path.
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kVorbisQuality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused mono at 44100 Hz");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }

    ~VorbisStream() {
        // The reverse of the setup order: dsp_ keeps a pointer to info_, so info_ has to go last.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    void writeHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a fresh page, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) appendPage(page);
    }

    void writeSamples(const float* samples, int count) {
        float** buffer = vorbis_analysis_buffer(&dsp_, count);
        // The buffer holds one array per channel; mono setup means only channel 0 exists.
        std::copy(samples, samples + count, buffer[0]);
        vorbis_analysis_wrote(&dsp_, count);
        drainBlocks();
    }

    // A count of zero tells the encoder that the input has ended, so no samples may follow.
    void finish() {
        vorbis_analysis_wrote(&dsp_, 0);
        drainBlocks();
    }

    std::vector<unsigned char> take() { return std::move(bytes_); }

private:
    void drainBlocks() {
        ogg_packet packet;
        // A chunk may complete no block at all; its samples then wait in dsp_ for a later call.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) appendPage(page);
            }
        }
        ogg_page page;
        // True once the last packet has gone in; the flush then forces out a page that isn't full.
        if (ogg_stream_eos(&stream_) != 0) {
            while (ogg_stream_flush(&stream_, &page) != 0) appendPage(page);
        }
    }

    void appendPage(const ogg_page& page) {
        // The page points into memory that stream_ reuses, so its bytes are copied at once.
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::vector<unsigned char> bytes_;
};

}  // namespace

std::vector<unsigned char> encodeVorbis(const Samples& track, std::uint32_t serial) {
    VorbisStream stream(serial);
    stream.writeHeaders();
    for (std::size_t at = 0; at < track.size(); at += kChunk) {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
        const int count = static_cast<int>(std::min<std::size_t>(kChunk, track.size() - at));
        stream.writeSamples(track.data() + at, count);
    }
    stream.finish();
    return stream.take();
}

}  // namespace assetgen::audio
