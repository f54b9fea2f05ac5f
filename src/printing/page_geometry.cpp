// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_geometry.h"

namespace varnel {

SizePt paperSize(PaperSize paper, Orientation orientation) {
    SizePt s{612.0, 792.0};
    if (paper == PaperSize::Envelope10) s = {297.0, 684.0};
    // 210 x 297 mm.
    if (paper == PaperSize::A4) s = {210.0 / 25.4 * kPointsPerInch, 297.0 / 25.4 * kPointsPerInch};
    if (orientation == Orientation::Landscape) return {s.height, s.width};
    return s;
}

SizePt printableSize(PaperSize paper, Orientation orientation) {
    SizePt s = paperSize(paper, orientation);
    return {s.width - 2 * kPrintableOffsetX, s.height - 2 * kPrintableOffsetY};
}

}  // namespace varnel
