#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole `varnel list` and `varnel labels` processes over a contact file of
# 1,000,000 varied contacts (518 MB): wall time and peak resident memory as
# /usr/bin/time -v reports them. Not part of CTest: timings need a quiet
# machine.
#
# Usage: bench/list_labels_million.sh [BUILD] [RECORDS]
#   BUILD    the build folder holding varnel and bench/varnel_varied_contacts
#            (default: build)
#   RECORDS  contacts in the file (default 1000000)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
records=${2:-1000000}
maker=$build/bench/varnel_varied_contacts
for tool in "$build/varnel" "$maker"; do
    [ -x "$tool" ] || { echo "no $tool" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "GNU time is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
contacts=$work/million.DAT
"$maker" "$contacts" "$records"
export QT_QPA_PLATFORM=offscreen

# One run: its name, then the command; prints seconds and peak megabytes.
measure() {
    local name=$1
    shift
    /usr/bin/time -v -o "$work/time" "$@" >"$work/out"
    local wall rss
    wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    printf '%-34s %10s  %6d MB  %12d bytes out\n' "$name" "$wall" $((rss / 1024)) \
        "$(stat -c %s "$work/out")"
}

printf '%-34s %10s  %9s\n' "$records contacts" "wall" "peak"
measure "list" "$build/varnel" list "$contacts"
measure "list --sort last" "$build/varnel" list "$contacts" --sort last
measure "labels --search city=austin" "$build/varnel" labels "$contacts" --search city=austin \
    -o "$work/austin.pdf"
measure "labels (every contact)" "$build/varnel" labels "$contacts" -o "$work/all.pdf"
