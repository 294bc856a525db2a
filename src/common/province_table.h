#pragma once
// The table of the 110 Italian provinces that the contest uses as exchange (`tabella_province`).
//
// Rows 1 to 110 follow a fixed order; row 0 is never written. Row 97 (Ogliastra) holds the empty code, so an
// empty exchange matches it. Before the first `elenco_province_click` every entry is empty; every call writes
// the same constant values again, so the table never changes after the first call. Lookups compare texts
// exactly (no case folding, no trimming).

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace volpe {

class ProvinceTable {
public:
    static constexpr int kRows = 110;

    // Writes rows 1 to 110 of the codes and of the code-and-name rows. Never fails.
    void elenco_province_click();

    // `province_sigle(row)`: the two-letter code of row 0..110 (empty for row 0, row 97 and before the first
    // call).
    const std::string& code(int row) const { return province_sigle_.at(static_cast<std::size_t>(row)); }
    // `province_nomi(row)`: the code, two blanks and the province name (Windows-1252), padded to 25
    // characters.
    const std::string& name_row(int row) const { return province_nomi_.at(static_cast<std::size_t>(row)); }

    // The first row 1..110 whose code equals `code` exactly, 0 when none.
    int find(std::string_view code) const;

private:
    // The first row of each code, for `find` (filled by `elenco_province_click`).
    std::unordered_map<std::string, int> row_of_code_;
    std::array<std::string, kRows + 1> province_sigle_{};
    std::array<std::string, kRows + 1> province_nomi_{};
};

} // namespace volpe
