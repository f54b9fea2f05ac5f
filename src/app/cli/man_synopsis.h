// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The man page's SYNOPSIS, made from the words' syntax as --help is.
#include <string>

namespace varnel::cli {

// The roff lines of the synopsis: the program alone, --help and --version,
// then each word with its arguments, parted by line breaks.
std::string manSynopsis();

}  // namespace varnel::cli
