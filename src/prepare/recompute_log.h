#pragma once
// What the log check and the recompute pass read alike from an incoming log: the station's own call from its
// PCall line, the base call derived from it, and the split of a QSO record at its first field separators.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The text from the 7th character on of the first line whose first five characters, upper-cased, read
// "PCALL"; empty when there is none.
std::string own_call_of(const std::vector<std::string_view>& lines);

// The call the station works under, for spotting its own call among the QSOs: no "/" gives the whole call, a
// "/" at character 1 gives none, at 2-4 the text after it (a prefix), at 5 or later the text before it (a
// suffix). A base call shorter than kMinBaseCall characters (the "P" of "Q2A/P") is not returned, since it
// would match records that merely contain it.
inline constexpr std::size_t kMinBaseCall = 3;
std::string base_call_of(std::string_view own_call);

// A record cut from the left at its first `count` ";": fields[k-1] is the text between the (k-1)-th and the
// k-th ";", `remainder` the record from the count-th ";" on (that ";" included). nullopt when the record
// holds fewer than `count` separators.
struct SplitRecord {
    std::vector<std::string> fields;
    std::string remainder;
};
std::optional<SplitRecord> split_record(std::string_view record, std::size_t count);

// The same cut into views of `record` (which must outlive them), for the passes that read every record:
// `fields` receives the first fields (its size is the count) and the answer is the remainder; nullopt as
// above.
inline constexpr std::size_t kRecordFields = 11; // the fields up to the points, the points included
std::optional<std::string_view> cut_record(std::string_view record, std::span<std::string_view> fields);

// A partner locator as a QSO must give it: exactly six characters that follow the locator rule (upper case).
bool is_qso_locator(std::string_view upper_locator);

// True when `s` contains `needle` (letter case as written).
inline bool contains(std::string_view s, std::string_view needle) {
    return s.find(needle) != std::string_view::npos;
}

// True when `s` contains `upper_needle` (given in upper case) whatever the case of the letters of `s`.
bool contains_upper(std::string_view s, std::string_view upper_needle);

// The messages the check and the pass share: the lines of the invalid-partner-locator box after its second
// line, and the first three lines of the box about an Italian station outside JN/JM.
extern const std::string_view kLocatoreQsoCoda;
std::string testa_locatore_fuori_italia(std::string_view own_locator);

} // namespace volpe
