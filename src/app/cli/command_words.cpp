// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "app/cli/commands.h"

namespace varnel::cli {

std::span<const Command* const> commandWords() {
    static constexpr std::array all = {
        &kImportWord,       &kExportWord, &kListWord,     &kCheckWord,
        &kDeleteWord,       &kLabelsWord, &kLabelWord,    &kEnvelopeWord,
        &kReturnLabelsWord, &kStocksWord, &kTestPageWord,
    };
    return all;
}

}  // namespace varnel::cli
