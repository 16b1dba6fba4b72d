#include "backend/SystemSaveDialog.h"

namespace backend {

// The system's dialog is not shown yet: the in-game one asks instead.
std::unique_ptr<openfl::net::SaveDialog> openSystemSaveDialog(const openfl::net::SaveDialogRequest&,
                                                             openfl::net::SaveDialog::Done) {
    return nullptr;
}

}  // namespace backend
