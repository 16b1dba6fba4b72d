/*
 * Has glibc return free heap pages to the system, without padding.
 */
#include "backend/Memory.h"

#include <malloc.h>

namespace backend {

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace backend
