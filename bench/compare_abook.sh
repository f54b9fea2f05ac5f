#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole `varnel import` process beside a terminal address book's converter
# (Debian's abook, `abook --convert`) reading the same 10,000 vCards and the
# same 10,000 CSV lines: the best of 5 runs of each, wall time and CPU time
# (user + system). Not part of CTest: timings need a quiet machine.
#
# Usage: bench/compare_abook.sh [VARNEL] [RUNS]
#   VARNEL  the program to time (default: build-release/varnel; build it with
#           cmake --preset release && cmake --build --preset release)
#   RUNS    runs of each, the best counted (default 5)
set -eu
TIMEFORMAT='%3R %3U %3S'

here=$(cd "$(dirname "$0")/.." && pwd)
varnel=${1:-$here/build-release/varnel}
runs=${2:-5}
command -v abook >/dev/null || { echo "abook is not installed (apt-get install abook)" >&2; exit 1; }
[ -x "$varnel" ] || { echo "no program at $varnel" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 10,000 different people: numbered names, e-mails, streets and phones.
awk 'BEGIN {
    for (i = 0; i < 10000; i++) {
        printf "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee%d;Ann;;;\r\nFN:Ann Lee%d\r\n", i, i
        printf "EMAIL;TYPE=INTERNET:ann.lee%d@mail.net\r\nTEL;TYPE=CELL:512-555-%04d\r\n", i, i
        printf "ADR;TYPE=HOME:;;%d Oak St;Austin;TX;78701;USA\r\nNOTE:Met at the fair\r\nEND:VCARD\r\n", i % 900 + 10
    }
}' > "$work/cards.vcf"
awk 'BEGIN {
    printf "First Name,Last Name,Email,Street,City,State,Zip,Country,Phone\r\n"
    for (i = 0; i < 10000; i++)
        printf "Ann,Lee%d,ann.lee%d@mail.net,%d Oak St,Austin,TX,78701,USA,512-555-%04d\r\n", i, i, i % 900 + 10, i
}' > "$work/lines.csv"

# One timed run of a command: "wall cpu" seconds; $work/out is removed
# before, as both programs write there.
timed() {
    rm -f "$work/out"
    # Bash's own timing: milliseconds, where /usr/bin/time gives hundredths.
    { time "$@" >/dev/null 2>"$work/err"; } 2>"$work/time" || {
        cat "$work/err" >&2
        exit 1
    }
    read -r wall user sys < "$work/time"
    awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { printf "%s %.3f\n", w, u + s }'
}

# The runs of the two programs take turns, so that a machine whose speed
# drifts (a laptop's clock, a neighbour's load) slows both alike; the best
# wall and CPU seconds of each are shown.
printf '%-22s %-20s %-20s\n' "best of $runs" "varnel (wall, CPU)" "abook (wall, CPU)"
for kind in vcard csv; do
    if [ "$kind" = vcard ]; then file=$work/cards.vcf; what="10,000 vCards"; else file=$work/lines.csv; what="10,000 CSV lines"; fi
    : > "$work/v.times"
    : > "$work/a.times"
    n=0
    while [ "$n" -lt "$runs" ]; do
        timed "$varnel" import "$file" "$work/out" >> "$work/v.times"
        timed abook --convert --informat "$kind" --infile "$file" --outformat abook --outfile "$work/out" >> "$work/a.times"
        n=$((n + 1))
    done
    best() { sort -n -k1,1 "$1" | awk 'NR == 1 { w = $1 } END { printf "%6.3f s  ", w }'; sort -n -k2,2 "$1" | awk 'NR == 1 { printf "%6.3f s", $2 }'; }
    printf '%-22s %-20s %-20s\n' "$what" "$(best "$work/v.times")" "$(best "$work/a.times")"
done
