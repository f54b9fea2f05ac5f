// SPDX-License-Identifier: GPL-3.0-or-later
// The place lines of 3,000 labels, mixed domestic and foreign, and country
// look-ups of the names exports write, with the country table already built.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "listing/result_labels.h"
#include "places/address_formats.h"
#include "places/country_names.h"

namespace {

constexpr std::array<varnel::PlaceFields, 6> kPlaces = {{
    {"New York", "NY", "10118", ""},
    {"Ottawa", "ON", "K1A 0A9", "Canada"},
    {"London", "", "SW1A 2AA", "United Kingdom"},
    {"Berlin", "", "10117", "Deutschland"},
    {"North Sydney", "", "NSW 2060", "AUSTRALIA"},
    {"Springfield", "IL", "62701", "USA"},
}};

void PlaceLinesOf3000Labels(benchmark::State& state) {
    varnel::countryCodeOf("warm");
    for (auto _ : state) {
        std::size_t lines = 0;
        for (int i = 0; i < 3000; ++i) {
            lines += varnel::placeLines(kPlaces[static_cast<std::size_t>(i) % kPlaces.size()], "US")
                         .size();
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(PlaceLinesOf3000Labels)->Unit(benchmark::kMicrosecond);

void CountryTableBuiltAndFirstLookUp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(varnel::countryCodeOf("Allemagne"));
}
BENCHMARK(CountryTableBuiltAndFirstLookUp)->Unit(benchmark::kNanosecond);

// The labels of 3,000 listed records, two thirds of them abroad.
void ResultLabelsOf3000Records(benchmark::State& state) {
    std::vector<varnel::ContactRecord> records;
    for (int i = 0; i < 3000; ++i) {
        const varnel::PlaceFields& p = kPlaces[static_cast<std::size_t>(i) % kPlaces.size()];
        varnel::ContactRecord r;
        r.set(varnel::Field::FirstName, "Person" + std::to_string(i));
        r.set(varnel::Field::LastName, "Sample");
        r.set(varnel::Field::Street1, "12 Oak St");
        r.set(varnel::Field::City, std::string(p.city));
        r.set(varnel::Field::State, std::string(p.state));
        r.set(varnel::Field::Zip, std::string(p.zip));
        r.set(varnel::Field::Country, std::string(p.country));
        records.push_back(r);
    }
    varnel::countryCodeOf("warm");
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const varnel::ContactRecord& r : records) {
            lines += varnel::resultLabelOf(r).more.size();
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(ResultLabelsOf3000Records)->Unit(benchmark::kMicrosecond);

}  // namespace
