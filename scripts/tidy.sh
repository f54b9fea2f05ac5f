#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (.clang-tidy: bug-prone patterns, needless copies) over the
# program's sources; exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" >/dev/null  # generated moc headers
mapfile -t files < <(git ls-files 'src/*.cpp')
# clang-tidy counts the compiler warnings it filtered out ("N warnings
# generated."); those are not findings, so only its real output is shown.
printf '%s\n' "${files[@]}" | xargs -P"$(nproc)" -n8 clang-tidy -p build --quiet \
    --extra-arg=-Wno-unknown-warning-option \
    2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
