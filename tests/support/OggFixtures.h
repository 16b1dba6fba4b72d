// Ogg Vorbis streams made in the test with libvorbisenc, and the page surgery the damage cases need.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

namespace oggfixtures {

inline void appendPages(ogg_stream_state& stream, Bytes& out, bool flush) {
    ogg_page page;
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

}  // namespace oggfixtures

// `samples` interleaved with `channels` channels at `sampleRate`, as one logical stream numbered `serial`.
inline Bytes encodeVorbis(const std::vector<float>& samples, int channels, int sampleRate, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.4f) != 0)
        throw std::runtime_error("libvorbisenc refused the format");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    Bytes out;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    // The identification header has a page of its own, and the audio starts on a fresh one.
    ogg_stream_packetin(&stream, &headers[0]);
    oggfixtures::appendPages(stream, out, true);
    ogg_stream_packetin(&stream, &headers[1]);
    ogg_stream_packetin(&stream, &headers[2]);
    oggfixtures::appendPages(stream, out, true);

    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t at = 0;; at += 1024) {
        const int count = static_cast<int>(std::min<std::size_t>(1024, frames - std::min(at, frames)));
        float** buffer = vorbis_analysis_buffer(&dsp, 1024);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(at + static_cast<std::size_t>(i)) * channels + c];
        vorbis_analysis_wrote(&dsp, count);
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                oggfixtures::appendPages(stream, out, packet.e_o_s != 0);
            }
        }
        if (count == 0) break;
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Where each page starts in `bytes` (pages found by their capture pattern and checked as libogg does).
inline std::vector<std::size_t> pageOffsets(const Bytes& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* into = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), into);
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    ogg_page page;
    for (long step; (step = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (step > 0) offsets.push_back(at);
        at += static_cast<std::size_t>(step > 0 ? step : -step);
    }
    ogg_sync_clear(&sync);
    return offsets;
}

namespace oggfixtures {

// Writes the `count` low bytes of `value`, little-endian, at `at` in the header of the page at `offset`,
// then puts the page's checksum right.
inline void rewriteHeader(Bytes& bytes, std::size_t offset, std::size_t at, std::uint64_t value, int count) {
    std::uint8_t* header = bytes.data() + offset;
    for (int i = 0; i < count; ++i) header[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    const std::size_t headerLength = 27u + header[26];
    std::size_t bodyLength = 0;
    for (std::size_t i = 0; i < header[26]; ++i) bodyLength += header[27 + i];
    ogg_page page;
    page.header = header;
    page.header_len = static_cast<long>(headerLength);
    page.body = header + headerLength;
    page.body_len = static_cast<long>(bodyLength);
    ogg_page_checksum_set(&page);
}

}  // namespace oggfixtures

// Writes `granule` as the position of the page at `offset` and puts its checksum right again.
inline void rewriteGranule(Bytes& bytes, std::size_t offset, std::int64_t granule) {
    oggfixtures::rewriteHeader(bytes, offset, 6, static_cast<std::uint64_t>(granule), 8);
}

// Puts the checksum of the page at `offset` right after its bytes were changed.
inline void fixChecksum(Bytes& bytes, std::size_t offset) {
    oggfixtures::rewriteHeader(bytes, offset, 0, 0, 0);
}

// Gives the page at `offset` the sequence number `number` (pages in between look lost), checksum right.
inline void renumberPage(Bytes& bytes, std::size_t offset, std::uint32_t number) {
    oggfixtures::rewriteHeader(bytes, offset, 18, number, 4);
}

}  // namespace testsupport
