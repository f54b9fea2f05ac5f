// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's dialogs that choose a file to open or a name to save as.
// Titles and filters are Windows-1252; paths are native.
#include <string>

namespace varnel {

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string filterDescription;  // "Data Files (*.DAT)"
    std::string filterPattern;      // "*.DAT"
    bool mustExist = false;         // New accepts a name that does not exist yet
    std::string suggestedName;      // Save As: the name offered in the initial folder
};

struct FileDialogResult {
    std::string path;       // full path, empty on cancel
    std::string fileTitle;  // file name without folder, empty on cancel
};

class FileChooser {
public:
    virtual ~FileChooser() = default;

    virtual FileDialogResult openFileDialog(const FileDialogRequest& request) = 0;
    // Save As: a name for a new file, offered as the initial folder and the
    // suggested name; replacing an existing file is asked there. Without its
    // own dialog a platform takes the suggestion.
    virtual FileDialogResult saveFileDialog(const FileDialogRequest& request) {
        return {request.initialFolder + "/" + request.suggestedName, request.suggestedName};
    }
};

}  // namespace varnel
