// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the man page from its template, with the synopsis made from the
// command words' option tables in place of the template's marker line, so
// the page cannot drift from what the program accepts.
// Usage: varnel_man_page TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <string>

#include "app/cli/man_synopsis.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: varnel_man_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string page;
    bool placed = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".\\\" SYNOPSIS:")) {
            page += varnel::cli::manSynopsis();
            placed = true;
        } else {
            page += line + '\n';
        }
    }
    if (!placed) {
        std::cerr << argv[1] << ": no line starts with .\\\" SYNOPSIS:\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
