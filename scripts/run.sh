#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds Varnel (without its tests) and starts it on
# its default contact file.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display to open Varnel's window on; run it in a desktop session" >&2
    exit 1
fi
scripts/install-deps.sh --program
cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec build-release/varnel "$@"
