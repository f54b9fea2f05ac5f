// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact file of varied contacts for the list benchmarks: eight first
// names in mixed case, scattered last names, short and blank cities, phones
// with and without a leading number.
#include <filesystem>
#include <fstream>
#include <string>

#include "store/contact_record.h"

namespace varnel::bench {

inline const char* const kFirst[] = {"John", "mary", "Ann", "Zoe", "Carl", "beth", "Ed", "Ivy"};
inline const char* const kCity[] = {"Springfield", "Cold Springs", "Austin", "",
                                    "Dallas",      "Boston"};

// Written a slice at a time, so that making a file of a million contacts
// does not raise the peak memory a benchmark reports.
inline void writeVariedFile(const std::filesystem::path& path, int records) {
    std::ofstream out(path, std::ios::binary);
    std::string slice;
    for (int i = 0; i < records; ++i) {
        varnel::ContactRecord r;
        r.set(varnel::Field::FirstName, kFirst[i % 8]);
        r.set(varnel::Field::MI, i % 3 == 0 ? "Q" : "");
        r.set(varnel::Field::LastName, "Name" + std::to_string((i * 7919LL) % 100000));
        r.set(varnel::Field::Street1, std::to_string(i % 900 + 1) + " Main Street");
        r.set(varnel::Field::City, kCity[i % 6]);
        r.set(varnel::Field::State, i % 2 ? "CA" : "NY");
        r.set(varnel::Field::Zip, std::to_string(10000 + i % 89999));
        r.set(varnel::Field::HomePhone, i % 4 ? "555-0100" : "(555) 555-0100");
        r.set(varnel::Field::Email, "person" + std::to_string(i) + "@example.com");
        slice.append(r.data(), varnel::ContactRecord::Size);
        if (slice.size() >= (1u << 20) || i + 1 == records) {
            out.write(slice.data(), static_cast<std::streamsize>(slice.size()));
            slice.clear();
        }
    }
}

inline std::filesystem::path makeVariedFile(const std::filesystem::path& folder, int records) {
    auto path = folder / "list.DAT";
    writeVariedFile(path, records);
    return path;
}

}  // namespace varnel::bench
