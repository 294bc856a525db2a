#pragma once
// The order in which the exchange procedure sorts a classification's station rows by their keys, highest
// first. The procedure, on positions 1..n: for i from 1 to n - 1, for j from i + 1 to n, exchange positions i
// and j when the key at i is less than the key at j. It is not stable: rows of equal key keep or change
// places through their exchanges with rows of higher keys. Its order is worked out here without the
// exchanges, in O(n log n), exactly as the procedure gives it.

#include <cstddef>
#include <optional>
#include <vector>

namespace volpe {

// The positions of `chiave` (0-based) in the order the procedure gives them.
std::vector<std::size_t> ordine_per_scambi(const std::vector<double>& chiave);

// The same order when every key but the one at `p` stands in descending order (the rows were saved sorted and
// one changed since), by a binary search and a move; nothing when the others are not in descending order.
std::optional<std::vector<std::size_t>> ordine_con_una_cambiata(const std::vector<double>& chiave,
                                                                std::size_t p);

} // namespace volpe
