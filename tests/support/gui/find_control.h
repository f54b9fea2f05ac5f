// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window tests reach controls the way a user names them: by object name.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace varnel::testing {

// The control of type T named `name` inside `root` (menus and their items
// included). A missing one fails the test instead of crashing it.
template <typename T>
T* find(const QObject* root, const char* name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return found;
}

// A caption as it shows: the accelerator's "&" gone, "&&" one "&".
inline QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// The object names of the main window's five composer lines, by index 0-4.
inline const char* composerLineName(std::size_t index) {
    static const char* const names[] = {"txtVRLine1", "txtVRLine2", "txtVRline3", "txtVRLine4",
                                        "txtVRLine5"};
    return names[index];
}

}  // namespace varnel::testing
