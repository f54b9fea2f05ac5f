// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ordering Windows-1252 text without regard to case, fast enough for a
// million keys: each byte folds through one table, and a sort compares
// folded 24-byte prefixes as integers before it reads any text.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace varnel {

// The list folds to lower case, the browser's drop-down to upper case; the
// two differ for the marks between 'Z' and 'a'.
enum class CaseFold { Lower, Upper };

using FoldTable = std::array<unsigned char, 256>;
const FoldTable& foldTable(CaseFold fold);

inline unsigned char folded(const FoldTable& table, char c) {
    return table[static_cast<unsigned char>(c)];
}

// Below zero, zero or above zero as `a` sorts before, with or after `b`.
int compareFolded(const FoldTable& table, std::string_view a, std::string_view b);

// Positions of `keys` in ascending folded order (descending when asked);
// equal keys keep their order.
std::vector<std::uint32_t> orderFolded(const std::vector<std::string_view>& keys, CaseFold fold,
                                       bool descending = false);

// The same order for texts that are never held together, such as the lines
// of a million contacts: each text is given once as it is made, and only 32
// bytes of it are kept. Texts that agree in their first 24 bytes are asked
// for again, and again while they agree in 24 more.
class FoldedOrder {
public:
    // visit(n, text) for the n-th position of `wanted`, in the order given.
    using Visit = std::function<void(std::size_t, std::string_view)>;
    // Gives the text of every position of `wanted` (ascending) to `visit`.
    using Again = std::function<void(const std::vector<std::uint32_t>& wanted, const Visit& visit)>;

    explicit FoldedOrder(CaseFold fold, bool descending = false);

    // The text of the next position, counting from 0.
    void add(std::string_view text);
    std::size_t size() const { return keys_.size(); }
    // Every position in order; equal texts keep their order.
    std::vector<std::uint32_t> finish(const Again& again);

private:
    struct Key {
        std::array<std::uint64_t, 3> words;  // folded bytes [from, from + 24)
        std::uint32_t length;                // clamped to from + 25: longer still
        std::uint32_t index;
    };
    Key keyOf(std::string_view text, std::size_t from, std::uint32_t index) const;
    void sortRun(std::size_t begin, std::size_t end);
    // Runs of two or more keys whose texts agree so far and go on past `from` + 24.
    void tiedRuns(std::size_t begin, std::size_t end, std::size_t from,
                  std::vector<std::pair<std::size_t, std::size_t>>& runs) const;

    const FoldTable& table_;
    bool descending_;
    std::vector<Key> keys_;
};

}  // namespace varnel
