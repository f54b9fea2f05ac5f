#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Varnel need
# (clang and its libFuzzer for scripts/fuzz.sh, clang-format and clang-tidy for
# the format and tidy checks, lintian for the package check), when any of them
# is missing. With --program: only what building and running the program needs.
set -euo pipefail
# The renderer draws italic and bold-italic labels in DejaVu Sans Oblique
# (fonts-dejavu-extra); without it Qt slants the upright face and labels run wide.
packages=(build-essential cmake ccache qt6-base-dev libgl-dev libxkbcommon-dev libicu-dev
          libqt6svg6 fonts-dejavu-core fonts-dejavu-extra fonts-liberation dpkg-dev file)
if [ "${1:-}" != --program ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth poppler-utils
               desktop-file-utils appstream man-db groff-base lintian
               clang libclang-rt-14-dev clang-format clang-tidy)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
