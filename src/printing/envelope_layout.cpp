// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/envelope_layout.h"

#include <algorithm>

#include "printing/font_metrics.h"
#include "printing/label_grid.h"
#include "printing/label_stock.h"
#include "printing/page_geometry.h"
#include "printing/sheet_labels.h"

namespace varnel {

namespace {

constexpr double kMm = kPointsPerInch / 25.4;

// Rows the HP family's envelope sits higher than other printers put it.
constexpr int kHpRows = 2;

// What the block's row boxes keep inside the zone: a row's box holds its ink,
// and this keeps a rounding away from the zone's edge.
constexpr double kZoneInset = 0.02 * kPointsPerInch;

// Where a post's machines read the address, from the envelope's lower edge
// and its sides, with the envelope lying as it is addressed.
struct ReadZone {
    double bottom = 0.0;  // lowest the block may reach, above the lower edge
    double top = 0.0;     // highest it may reach, above the lower edge
    double side = 0.0;    // from the left and right edges
    // The block stands at the zone's lower edge, from the envelope's middle
    // less `middleLeft`, rather than at the composer's origin.
    bool placed = false;
    double middleLeft = 0.0;
};

ReadZone readZone(int size, const RectPt& envelope) {
    if (size <= kUsEnvelopeSizes) {
        // USPS's OCR read area (Publication 25, "Designing Letter and Reply
        // Mail"): 5/8 in to 2 3/4 in above the lower edge, 1/2 in from the sides.
        return {0.625 * kPointsPerInch, 2.75 * kPointsPerInch, 0.5 * kPointsPerInch, false, 0};
    }
    // Deutsche Post's "Lesezone" (as Royal Mail's clear addressing guide):
    // the lowest 15 mm are the coding strip the sorting machines print on,
    // the top 40 mm hold the stamp and the sender, and 15 mm stay clear at
    // either side. The block stands in the lower right half.
    return {15 * kMm, envelope.height - 40 * kMm, 15 * kMm, true, 20 * kMm};
}

int envelopeSize(const ComposerModel& model) {
    return model.envelopeSize >= 1 && model.envelopeSize <= static_cast<int>(kEnvelopeSizes.size())
               ? model.envelopeSize
               : 1;
}

// Lines of the recipient block down to its last written one.
std::size_t blockLines(const ComposerModel& model) {
    std::size_t n = model.lines.size();
    while (n > 0 && model.lines[n - 1].empty()) --n;
    return n;
}

// The kept return address: 3/8 in from the envelope's top and left edges,
// in the plain 9-point face, within the left half. Its three rows end
// 0.83 in below the top edge, above every read area.
void printReturnAddress(TextPage& page, const ComposerModel& model, const RectPt& envelope) {
    constexpr double kCorner = 0.375 * kPointsPerInch;
    const FontSpec recipient = page.font();
    page.setFont(FontSpec{"Verdana", 9, false, false});
    page.resetPosition();
    page.moveDown(envelope.y + kCorner - kPrintableOffsetY);
    page.setRoom(envelope.x + kCorner - kPrintableOffsetX,
                 envelope.x + envelope.width / 2 - kPrintableOffsetX, 0);
    for (const std::string& line : model.returnLines) {
        page.tab(1);
        page.text(line);
        page.newLine();
    }
    page.clearRoom();
    page.setFont(recipient);
}

}  // namespace

Stock layOutEnvelope(TextPage& page, const ComposerModel& model, const MarginShifts& envelope,
                     std::string_view deviceName) {
    if (model.envelopeBold) page.setBold(true);
    if (model.envelopeLarge) {
        page.setFace("Trebuchet MS");
        page.setSize(14);
        page.setItalic(true);
    } else {
        page.setFace("Verdana");
        page.setItalic(false);
    }
    if (!model.envelopeBold) page.setBold(false);

    int x = originColumn(model.origin, envelope);
    int y = originRow(model.origin, envelope);
    // Larger and bolder rows would push the block down and right; these
    // corrections keep it where the plain font puts it.
    if (model.envelopeBold) y -= 1;
    if (model.envelopeLarge) {
        x -= 6;
        y -= 5;
    }
    const bool hp = takesHpPaperSize(deviceName);
    if (hp) y -= kHpRows;

    const int size = envelopeSize(model);
    const double lift = hp ? kHpRows * rowHeight(page.font()) : 0.0;
    Stock stock = envelopeStock(size, page.orientation(), lift);
    // The ENVELOPE shifts say where this printer puts the envelope.
    const RectPt placed = stock.medium.moved(envelope.left * columnWidth(page.font()),
                                             envelope.top * rowHeight(page.font()));
    const bool lying = page.orientation() == Orientation::Landscape;
    const ReadZone zone = lying ? readZone(size, placed) : readZone(1, placed);
    double left = placed.x + zone.side + kGlyphOverhang;
    const double right = placed.right() - zone.side - kGlyphOverhang;
    if (zone.placed) {
        left = std::max(left, placed.x + placed.width / 2 - zone.middleLeft);
        x = 1;
    }
    page.setRoom(left - kPrintableOffsetX, right - kPrintableOffsetX, 0);

    const bool centred = model.alignment == Alignment::Centred;
    page.setCentring(centred);
    for (int i = 0; i < y; ++i) page.newLine();
    if (lying) {
        // The block's rows kept inside the zone: a block the origin puts
        // higher moves down to its top, one lower moves up to its bottom.
        const double rows = static_cast<double>(blockLines(model)) * rowHeight(page.font());
        const double highest = placed.bottom() - zone.top + kZoneInset;
        const double lowest = placed.bottom() - zone.bottom - kZoneInset;
        const double now = page.y() + kPrintableOffsetY;
        double top = zone.placed ? lowest - rows : now;
        top = std::min(std::max(top, highest), lowest - rows);
        page.moveDown(top - now);
    }
    for (const std::string& line : model.lines) {
        if (centred && zone.placed) {
            page.tab(1);
            page.textCentred(line);
            page.newLine();
        } else if (centred) {
            page.printLine({Tab(x - 6), Spc(centringBlanks(line.size(), 18)), line});
        } else {
            page.printLine({Tab(x), line});
        }
    }
    page.clearRoom();
    page.setCentring(false);
    if (model.envelopeReturnAddress && lying) printReturnAddress(page, model, placed);
    return stock;
}

}  // namespace varnel
