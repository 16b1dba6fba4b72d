#include "backend/Memory.h"

#include <malloc.h>

namespace backend {

// The C runtime's heap hands its unused pages back to the system.
void returnFreedMemory() {
    _heapmin();
}

}  // namespace backend
