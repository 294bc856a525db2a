#pragma once
// The classification file of a category (`tracciato_classifica`): one header line (`intestazione_cla`, 123
// characters) and one fixed-column row per filed station.
//
// Filing writes a 122-character row; the check console later fills Err (92-96), ErrQRB (97-104), Finale
// (105-114) and the percentage (115-122); the multipliers window overwrites 121-122 and adds 123-132. The
// column constants below are the one definition every writer and reader uses.

#include "contest/contest_paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The header line, exactly 123 characters.
extern const std::string_view intestazione_cla;
// Readers recognise a classification file by this text in line 1 (the check console at column 48).
inline constexpr std::string_view kMarcaIntestazioneCla = "Pwr  Qso  Aslm ";
inline constexpr std::size_t kColonnaMarcaIntestazioneCla = 48;

inline constexpr std::size_t kLunghezzaRigaCla = 122;

// Field_day/<"1A Stazioni Fisse 144M.cla" | "2A Stazioni Portatili 144M.cla">; nullopt for another code.
std::optional<std::filesystem::path> percorso_classifica(const ContestPaths& paths,
                                                         std::string_view categoria);

// The values of the station that filing writes into its row (all prepared by the header stages and the
// validation with their fixed widths).
struct DatiRigaClassifica {
    std::string call_log;        // 12
    std::string campo_locatore;  // 6: the first six characters of the own locator
    std::string campo_provincia; // 5
    std::string campo_antenna;   // 20
    std::string campo_potenza;   // 5
    std::string campo_qso;       // at most 5 (a value of 0 is written as "1")
    std::string campo_asl;       // 8
    std::string campo_calldx;    // 10
    std::string campo_qrbdx;     // at most 5
    std::string campo_qrb;       // 10
};

// The row as filing writes it, 122 characters: part A (1-46), part B (47-81, always 35 characters: a field
// shorter than its width shifts the following ones left within it), claimed distance (82-91), 13 blanks
// (92-104), claimed distance again as Finale (105-114), the percentage field of x = 0 (115-122).
std::string tracciato_classifica(const DatiRigaClassifica& dati);

// The percentage field (8 characters) built from a value x: its text trimmed, ".0" appended when it holds no
// ".", placed at position 1 when x > 99.999999 (three characters), at 1 (four) when x > 9.999999, otherwise
// at 2 (three), then " 0" at positions 6-7. x = 0 gives " 0.0  0 ".
std::string campo_percentuale(double x);

// A station row not yet examined: a row of at least 101 characters whose columns 92-101 are ten blanks.
bool riga_da_esaminare(std::string_view riga);

// The band-classification list's item of station row k (k >= 1): the first 122 characters immediately
// followed by k.
std::string voce_cla_banda(std::string_view riga, int k);
// The band-classification list of a classification file's bytes: empty lines skipped, the first line whole,
// every later line as `voce_cla_banda` numbered from 1.
std::vector<std::string> voci_cla_banda(std::string_view contenuto);

// Columns of a row, as the later readers take them.
struct RigaClassifica {
    std::string call;           // 1-12, trailing blanks removed
    std::string locatore;       // 14-19
    std::string provincia;      // 22-26
    std::string antenna;        // 27-46
    std::string potenza;        // 47-51
    std::string qso;            // 53-57
    std::string asl;            // 58-65
    std::string calldx;         // 66-75
    std::string qrbdx;          // 77-81
    std::string qrb;            // 82-91
    std::string err;            // 92-96
    std::string err_qrb;        // 97-104
    std::string finale;         // 105-114
    std::string percentuale;    // 115-122
    std::string moltiplicatore; // 121-122
    std::string totale;         // 123-132
};
RigaClassifica leggi_riga_classifica(std::string_view riga);

} // namespace volpe
