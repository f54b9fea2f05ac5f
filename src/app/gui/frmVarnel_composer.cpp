// SPDX-License-Identifier: GPL-3.0-or-later
// The label composer's handlers on the main window.
#include "app/gui/frmVarnel.h"
#include "ports/gui/qt_text.h"
#include "printing/label_position.h"
#include "printing/label_stocks.h"

namespace varnel {

namespace {
template <typename Handler>
void run(frmVarnel& w, Handler handler) {
    ComposerModel s = w.readComposer();
    handler(s);
    w.writeComposer(s);
}
}  // namespace

void frmVarnel::optVRLabel_Click() {
    run(*this, [this](ComposerModel& s) {
        composerLabelClick(s);
        labelPositionPrompt(s, ctx_.dialogs, ctx_.settings);
    });
}
void frmVarnel::optVREnvelope_Click() { run(*this, composerEnvelopeClick); }
void frmVarnel::cboVREnvelope_Click() {
    const int index = cboVREnvelope->currentIndex();
    run(*this, [index](ComposerModel& s) { composerEnvelopeSizeClick(s, index); });
}
void frmVarnel::optVRLeftjust_Click() { run(*this, composerLeftJustClick); }
void frmVarnel::optVRCenter_Click() { run(*this, composerCenterClick); }
void frmVarnel::optPortrait_Click() { run(*this, composerPortraitClick); }
void frmVarnel::optLandscape_Click() { run(*this, composerLandscapeClick); }
void frmVarnel::chkBold_Click() { run(*this, composerEnvelopeOptionClick); }
void frmVarnel::chkLargeFont_Click() { run(*this, composerEnvelopeOptionClick); }
void frmVarnel::chkReturnAddress_Click() { run(*this, composerEnvelopeOptionClick); }
void frmVarnel::chkLblBold_Click() { run(*this, composerLabelOptionClick); }
void frmVarnel::chkLblItalic_Click() { run(*this, composerLabelOptionClick); }
void frmVarnel::cmdVRClear_Click() { run(*this, composerClear); }

void frmVarnel::cboStock_Click() {
    const auto stock =
        findStock(toCp(cboStock->currentData().toString()), userStocks(ctx_.settings));
    if (!stock) return;
    saveChosenStock(ctx_.settings, kLabelsStockKind, *stock);
    // Another sheet has other positions: the entries of the last one go.
    ctx_.resultLabelPosition.clear();
    run(*this, [this, &stock](ComposerModel& s) {
        s.stock = *stock;
        s.labelPosition.clear();
        s.previousPosition.clear();
        if (s.media == Media::Label) labelPositionPrompt(s, ctx_.dialogs, ctx_.settings);
    });
}

void frmVarnel::cboReturnStock_Click() {
    const auto stock =
        findStock(toCp(cboReturnStock->currentData().toString()), userStocks(ctx_.settings));
    if (!stock) return;
    saveChosenStock(ctx_.settings, kReturnStockKind, *stock);
    ctx_.returnLabelPosition.clear();
}

}  // namespace varnel
