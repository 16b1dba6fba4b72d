/*
 * Tells whether the codebooks of an Ogg Vorbis file have complete prefix codes. setupHeader()
 * pulls the setup packet out of the pages with libogg, readCodebook() parses one book after
 * another from it, and CodeTree adds up each book's code lengths. The answer is false only when a
 * book parses and its code is not whole; a missing or broken header gives true.
 */
#include "backend/audio/VorbisCodebooks.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace backend::audio {

namespace {

constexpr std::size_t kFeedBytes = 64 * 1024;
constexpr long kCodebookSync = 0x564342;

// A Vorbis header packet opens with its type (1 identification, 5 setup) and the word "vorbis", 7
// bytes in all.
bool startsWith(const unsigned char* data, long size, unsigned char type) {
    return size >= 7 && data[0] == type && std::memcmp(data + 1, "vorbis", 6) == 0;
}

// The third packet (the setup header) of the first Vorbis stream in the bytes; empty when there is none.
std::vector<unsigned char> setupHeader(const std::vector<std::uint8_t>& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state stream;
    bool streamFound = false;
    int packets = 0;
    std::vector<unsigned char> setup;
    std::size_t fed = 0;
    while (setup.empty()) {
        ogg_page page;
        const int result = ogg_sync_pageout(&sync, &page);
        // 0 asks for more bytes; a negative result means bytes were skipped to find the next page,
        // so the loop just asks again.
        if (result == 0) {
            if (fed >= bytes.size()) break;
            const std::size_t count = std::min(kFeedBytes, bytes.size() - fed);
            std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(count)), bytes.data() + fed, count);
            ogg_sync_wrote(&sync, static_cast<long>(count));
            fed += count;
            continue;
        }
        if (result < 0) continue;
        if (!streamFound) {
            // Passes over pages until one begins a Vorbis stream, so other streams in the file are
            // ignored.
            if (!ogg_page_bos(&page) || !startsWith(page.body, page.body_len, 1)) continue;
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamFound = true;
        }
        if (ogg_stream_pagein(&stream, &page) != 0) continue;  // a page of another stream
        ogg_packet packet;
        // The setup bytes are copied, since a packet points into memory that libogg owns and frees
        // below.
        while (setup.empty() && ogg_stream_packetout(&stream, &packet) == 1)
            if (++packets == 3) setup.assign(packet.packet, packet.packet + packet.bytes);
    }
    if (streamFound) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return setup;
}

// Bits needed to write `value`: 0 for 0, 3 for 5, 4 for 8.
int bitsFor(long value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

// The greatest v with v^dim <= entries: how many values a lookup of type 1 holds.
long latticeValues(long entries, long dim) {
    // The floating-point root may land one off, so the loops below settle it with whole numbers:
    // 81 entries in 4 dimensions give 3, as 3^4 = 81. `dim` must not be 0.
    long v = std::max(1L, static_cast<long>(std::floor(std::pow(static_cast<double>(entries), 1.0 / dim))));
    const auto fits = [&](long base) {
        long power = 1;
        for (long i = 0; i < dim; ++i) {
            // Dividing first keeps the product from overflowing.
            if (power > entries / base) return false;
            power *= base;
        }
        return power <= entries;
    };
    while (v > 1 && !fits(v)) --v;
    while (fits(v + 1)) ++v;
    return v;
}

// The code tree the used entries' lengths fill: each takes 2^(32 - length) of the 2^32 leaves below the
// root. Whole when it is full, or when one entry alone is used (it needs no bits).
struct CodeTree {
    std::uint64_t filled = 0;
    long used = 0;
    void add(long length, long count = 1) {
        used += count;
        // Lengths run from 1 to 32. Lengths 1, 2, 2 add 2^31 + 2^30 + 2^30 = 2^32, a full tree; 1
        // and 2 alone leave a quarter empty.
        filled += static_cast<std::uint64_t>(count) << (32 - length);
    }
    bool whole() const { return used <= 1 || filled == (std::uint64_t{1} << 32); }
};

// Reads one codebook: whether its code is whole, or nothing when the header is broken.
std::optional<bool> readCodebook(oggpack_buffer& bits) {
    if (oggpack_read(&bits, 24) != kCodebookSync) return std::nullopt;
    const long dim = oggpack_read(&bits, 16);
    const long entries = oggpack_read(&bits, 24);
    // Also keeps entries * dim below 2^24, so the products further down cannot overflow.
    if (dim < 0 || entries < 0 || bitsFor(dim) + bitsFor(entries) > 24) return std::nullopt;
    CodeTree tree;
    if (oggpack_read(&bits, 1) == 0) {
        const long sparse = oggpack_read(&bits, 1);
        for (long entry = 0; entry < entries; ++entry) {
            if (sparse == 1) {
                const long used = oggpack_read(&bits, 1);
                if (used < 0) return std::nullopt;
                // An unused entry has no length stored and takes no part in the tree.
                if (used == 0) continue;
            }
            const long value = oggpack_read(&bits, 5);
            if (value < 0) return std::nullopt;
            tree.add(value + 1);
        }
    } else {
        // Ordered form: for each length in turn, how many of the next entries have it. The count's
        // width follows the entries left, so 10 left means 4 bits.
        long length = oggpack_read(&bits, 5) + 1;
        for (long at = 0; at < entries; ++length) {
            const long count = oggpack_read(&bits, bitsFor(entries - at));
            if (length > 32 || count < 0 || count > entries - at) return std::nullopt;
            tree.add(length, count);
            at += count;
        }
    }
    // The lookup table does not affect the result, but must be read through so that the next book
    // starts at the right bit.
    const long lookup = oggpack_read(&bits, 4);
    if (lookup == 1 || lookup == 2) {
        oggpack_read(&bits, 32);
        oggpack_read(&bits, 32);
        const long valueBits = oggpack_read(&bits, 4) + 1;
        // Once a read runs past the end, later ones fail too, so this check also covers the three
        // reads above.
        if (oggpack_read(&bits, 1) < 0 || (lookup == 1 && dim == 0)) return std::nullopt;
        const long values = lookup == 1 ? latticeValues(entries, dim) : entries * dim;
        // Turns down a table larger than the whole packet before looping over it.
        if (values * valueBits > 8 * static_cast<long>(bits.storage)) return std::nullopt;
        for (long i = 0; i < values; ++i)
            if (oggpack_read(&bits, static_cast<int>(valueBits)) < 0) return std::nullopt;
    } else if (lookup != 0) {
        return std::nullopt;
    }
    return tree.whole();
}

}  // namespace

bool codebooksAreWhole(const std::vector<std::uint8_t>& bytes) {
    std::vector<unsigned char> setup = setupHeader(bytes);
    if (!startsWith(setup.data(), static_cast<long>(setup.size()), 5)) return true;
    oggpack_buffer bits;
    oggpack_readinit(&bits, setup.data() + 7, static_cast<int>(setup.size() - 7));
    // Stored as one less than the number of books.
    const long books = oggpack_read(&bits, 8) + 1;
    for (long book = 0; book < books; ++book) {
        const auto whole = readCodebook(bits);
        // After a broken book the start of the next is unknown, so the search ends here.
        if (!whole) return true;
        if (!*whole) return false;
    }
    return true;
}

}  // namespace backend::audio
