// Checks the codebooks of an Ogg Vorbis stream's setup header before the Vorbis library decodes with them.
#pragma once

#include <cstdint>
#include <vector>

namespace backend::audio {

// False when a codebook of the stream's setup header has code lengths that make no whole prefix code.
// libvorbis refuses such a book only when it starts decoding, keeps the books it had set up before it and,
// asked to decode again, uses the rest unset: a division by zero that kills the process. True when the
// books are whole, or the header is too broken to read (the library then refuses the file itself).
bool codebooksAreWhole(const std::vector<std::uint8_t>& bytes);

}  // namespace backend::audio
