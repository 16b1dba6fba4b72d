// What the process asks of the C library's allocator.
#pragma once

namespace backend {

// Gives the pages the allocator holds freed back to the system (after a screen switch has let go of
// a screen's pictures and the new one's decoding buffers).
void returnFreedMemory();

}  // namespace backend
