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

# The best wall and CPU seconds of $runs runs of a command; $work/out is
# removed before each run, as both write there.
best() {
    bestWall=999
    bestCpu=999
    n=0
    while [ "$n" -lt "$runs" ]; do
        rm -f "$work/out"
        # Bash's own timing: milliseconds, where /usr/bin/time gives hundredths.
        { time "$@" >/dev/null 2>"$work/err"; } 2>"$work/time" || {
            cat "$work/err" >&2
            exit 1
        }
        read -r wall user sys < "$work/time"
        bestWall=$(awk -v a="$wall" -v b="$bestWall" 'BEGIN { print (a < b ? a : b) }')
        bestCpu=$(awk -v a="$user" -v s="$sys" -v b="$bestCpu" 'BEGIN { c = a + s; print (c < b ? c : b) }')
        n=$((n + 1))
    done
    printf '%6.3f s  %6.3f s' "$bestWall" "$bestCpu"
}

printf '%-22s %-20s %-20s\n' "best of $runs" "varnel (wall, CPU)" "abook (wall, CPU)"
for kind in vcard csv; do
    if [ "$kind" = vcard ]; then file=$work/cards.vcf; what="10,000 vCards"; else file=$work/lines.csv; what="10,000 CSV lines"; fi
    v=$(best "$varnel" import "$file" "$work/out")
    a=$(best abook --convert --informat "$kind" --infile "$file" --outformat abook --outfile "$work/out")
    printf '%-22s %-20s %-20s\n' "$what" "$v" "$a"
done
