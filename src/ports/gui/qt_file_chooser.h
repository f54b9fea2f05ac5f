// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/file_chooser.h"

namespace varnel {

// The platform's file dialogs, over the active window.
class QtFileChooser : public FileChooser {
public:
    FileDialogResult openFileDialog(const FileDialogRequest& request) override;
    FileDialogResult saveFileDialog(const FileDialogRequest& request) override;
};

}  // namespace varnel
