// SPDX-License-Identifier: GPL-3.0-or-later
// Contact commands of the main window.
#include <algorithm>

#include "app/gui/frmVarnel.h"
#include "contacts/label_lines.h"
#include "text/run_error.h"

namespace varnel {

void frmVarnel::cmdAddContact_Click() {
    try {
        const LabelLineResult parsed = contactFromLabelLines(readComposer().lines);
        if (parsed.refused) {
            ctx_.dialogs.beep();
            ctx_.dialogs.messageBox(kLineOneNoSpaceTitle, kLineOneNoSpaceText, Icon::None,
                                    Buttons::Ok);
            return;
        }
        host_->openNewContact(parsed.contact);
    } catch (const RunError& e) {
        commonError(e);
    }
}

void frmVarnel::cmdFindContact_Click() { host_->openWindow(WindowKind::ContactFind); }

void frmVarnel::mnuAdd_Click() { cmdAddContact_Click(); }
void frmVarnel::mnuEdit_Click() { host_->openWindow(WindowKind::ContactBrowser); }
void frmVarnel::mnuFind_Click() { host_->openWindow(WindowKind::ContactBrowser); }
void frmVarnel::mnuDelete_Click() { host_->openWindow(WindowKind::ContactBrowser); }
void frmVarnel::mnuViewOne_Click() { host_->openWindow(WindowKind::ContactBrowser); }

void frmVarnel::mnuUndoDelete_Click() {
    // Only into the file it came from.
    if (!ctx_.lastDeleted || ctx_.lastDeleted->file != ctx_.contactPath ||
        !ctx_.contactFile.isOpen() || ctx_.contactFile.readOnly()) {
        ctx_.dialogs.beep();
        return;
    }
    try {
        // Its old place, or the end when the file has grown shorter since.
        const std::int32_t count = ctx_.contactFile.recordCount();
        ctx_.contactFile.insertRecord(std::min(ctx_.lastDeleted->record, count + 1),
                                      ctx_.lastDeleted->contact);
        ctx_.lastDeleted.reset();
        showFileStatus();
        ctx_.dialogs.messageBox("Deletion undone.", "Contact restored!", Icon::None, Buttons::Ok);
    } catch (const RunError& e) {
        commonError(e);
    }
}

}  // namespace varnel
