// SPDX-License-Identifier: GPL-3.0-or-later
// varnel_varied_contacts FILE RECORDS: writes a contact file of varied
// contacts for the whole-process benchmarks of the command line.
#include <cstdio>
#include <cstdlib>

#include "varied_contacts.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varnel_varied_contacts FILE RECORDS\n");
        return 2;
    }
    const int records = std::atoi(argv[2]);
    if (records < 0) return 2;
    varnel::bench::writeVariedFile(argv[1], records);
    return 0;
}
