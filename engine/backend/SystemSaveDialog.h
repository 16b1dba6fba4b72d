// The OS's own file-save dialog, when the desktop has one to show.
#pragma once

#include <memory>

#include "openfl/net/SaveDialog.h"

namespace backend {

// Opens the system's dialog for the request; null (and `done` never called) when there is none to open.
std::unique_ptr<openfl::net::SaveDialog> openSystemSaveDialog(const openfl::net::SaveDialogRequest& request,
                                                             openfl::net::SaveDialog::Done done);

}  // namespace backend
