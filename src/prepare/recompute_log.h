#pragma once
// What the log check and the recompute pass read alike from an incoming log: the station's own call from its
// PCall line, the base call derived from it, the partner-locator rule and the messages both show. A QSO
// record is split by `campi_record_vista` (contest/record_qso.h).

#include <optional>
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

// True when a QSO's worked call (its third field) is the station itself: the worked call, without blanks at
// either end and in upper case, is the own call or the base call. Another station whose call only holds the
// own call (IQ2XXA for IQ2XX) or shares its base call with another suffix (IW9U/P for IW9U/6) is not the
// station.
bool is_own_call_record(std::string_view worked_call, std::string_view own_call, std::string_view base_call);

// A partner locator as a QSO must give it: exactly six characters that follow the locator rule (upper case).
bool is_qso_locator(std::string_view upper_locator);

// The messages the check and the pass share: the lines of the invalid-partner-locator box after its second
// line, and the first three lines of the box about an Italian station outside JN/JM.
extern const std::string_view kLocatoreQsoCoda;
std::string testa_locatore_fuori_italia(std::string_view own_locator);

// A line of an incoming log that stops step 2: its number in the file (every line counted, empty ones too,
// from 1), the ordinal of its QSO, and what is wrong with it.
struct RigaDaCorreggere {
    int riga = 0;
    int qso = 0;
    std::string difetto;
};

// The list of the lines is cut after this many, and says how many more there are.
inline constexpr std::size_t kMaxRigheDaCorreggere = 20;

// What is wrong with a QSO line: its count of ";" when it is not 14, or its partner locator (upper-cased).
std::string difetto_separatori(long trovati);
std::string difetto_locatore(std::string_view partner);

// The list that closes a message of step 2, so that every fault of the log can be mended at once:
// "\r  \r Righe da correggere nel log <name>:", then " riga <n> (qso <q>): <difetto>" for each line (at most
// kMaxRigheDaCorreggere, then " ... e altre <k> righe"), then each of `altre` (the header lines missing) on
// a line of its own. Empty when both are empty.
std::string elenco_da_correggere(std::string_view name, const std::vector<RigaDaCorreggere>& righe,
                                 const std::vector<std::string>& altre = {});

} // namespace volpe
