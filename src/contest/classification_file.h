#pragma once
// The classification file of a category (`tracciato_classifica`): one header line (`intestazione_cla`, 123
// characters) and one fixed-column row per filed station.
//
// Filing writes a 122-character row; the check console later fills Err (92-96), ErrQRB (97-104), Finale
// (105-114) and the percentage (115-122); the multipliers window overwrites 121-122 and adds 123-132. The
// column constants below are the one definition every writer and reader uses.

#include "common/km.h"
#include "contest/contest_paths.h"
#include "contest/line_columns.h"

#include <array>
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
inline constexpr Colonna kColonnaMarcaIntestazioneCla{48, kMarcaIntestazioneCla.size()};

inline constexpr std::size_t kLunghezzaRigaCla = 122;
// A row of `kLunghezzaRigaCla` blanks, for a writer that lays the fields one by one (`scrivi_campo`).
inline std::string riga_cla_vuota() {
    return std::string(kLunghezzaRigaCla, ' ');
}

// Field_day/<"1A Stazioni Fisse 144M.cla" | "2A Stazioni Portatili 144M.cla">; nullopt for another code.
std::optional<std::filesystem::path> percorso_classifica(const ContestPaths& paths,
                                                         std::string_view categoria);

// The fields filing lays into a new station row (all prepared by the header stages and the validation with
// their fixed widths): values to write, not a row read back (that is `RigaClassifica`).
struct CampiRigaArchiviata {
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
std::string tracciato_classifica(const CampiRigaArchiviata& dati);

// The percentage field (8 characters) built from a value x: its text trimmed, ".0" appended when it holds no
// ".", placed at position 1 when x > 99.999999 (three characters), at 1 (four) when x > 9.999999, otherwise
// at 2 (three), then " 0" at positions 6-7. x = 0 gives " 0.0  0 ".
std::string campo_percentuale(double x);

// The checked row: columns 1-91 of `riga` (column 65 "*" when the ODX partner was penalised, else a blank),
// the error count (5), the km lost (8), the final score (10) and the percentage field (8): 122 characters.
// The percentage is errors per QSO; a QSO count of 0 (or not a number) gives the field of 0, " 0.0  0 ".
std::string riga_classifica_nuova(std::string_view riga, int n_errori, Km km_persi, double qrb_finale,
                                  double n_qso, bool odx_penalizzato);

// The row with the penalty mark of its longest QSO set ("*", the row lengthened to reach it) or cleared (a
// blank, on a row that reaches it); whether the row bears it.
void segna_marca_odx(std::string& riga);
void cancella_marca_odx(std::string& riga);
bool marca_odx(std::string_view riga);

// The scored row: columns 1-120 of `riga` (blank-filled), the multiplier over columns 121-122 and the total
// right-aligned in 123-132 (both texts as given, fitted to their widths).
std::string riga_con_totale(std::string_view riga, std::string_view moltiplicatore, std::string_view totale);

// A row marked as not examined: the claimed km past their eighth column, the errors and the km lost blanked
// (columns 90-104; the row padded to 104 when shorter).
std::string riga_non_esaminata(std::string_view riga);

// The row of a station left to be checked, as filing writes it: columns 1-91 of `riga` without the ODX mark,
// the errors and the km lost blank, the claimed km again as the final score and the percentage field of no
// error (122 characters). What a dropped check leaves, matching an error list cut back to the intake's lines.
std::string riga_da_controllare(std::string_view riga);

// Whether the check has written its result into the row: columns 92-101 (errors and km lost) hold something
// other than blanks. The one test of "checked"; the two below add the length a reader needs.
bool riga_gia_controllata(std::string_view riga);
// A station row not yet examined: a row that reaches column 101 and is not checked.
bool riga_da_esaminare(std::string_view riga);

// The columns of a row (`tracciato_classifica` writes them, every reader takes them from here).
namespace colonne_cla {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kLocatore{14, 6};
inline constexpr Colonna kProvincia{22, 5};
inline constexpr Colonna kAntenna{27, 20};
inline constexpr Colonna kPotenza{47, 5};
inline constexpr Colonna kQso{53, 5};
inline constexpr Colonna kAsl{58, 8};
inline constexpr Colonna kMarcaOdx{65, 1}; // "*" when the longest QSO was penalised, else blank
// The longest-QSO call (10) with the blank after it: a part B shifted by a short field moves the call into
// it.
inline constexpr Colonna kCalldx{66, 11};
inline constexpr Colonna kQrbdx{77, 5};
inline constexpr Colonna kQrb{82, 10};
inline constexpr Colonna kErr{92, 5};
inline constexpr Colonna kErrQrb{97, 8};
inline constexpr Colonna kFinale{105, 10};
inline constexpr Colonna kPercentuale{115, 8};
inline constexpr Colonna kMoltiplicatore{121, 2}; // written over the end of the percentage
inline constexpr Colonna kTotale{123, 10};
// The check result: errors and the first five columns of the km lost, blank until the station is checked.
inline constexpr Colonna kEsito = kErr.fino_a(kErrQrb).prime(10);
// The claimed km's last three columns and the check result after them (89-102).
inline constexpr Colonna kCodaQrbEsito = kQrb.senza_prime(7).fino_a(kErrQrb).prime(14);
// What step 6 keeps of the row it scores: every column before the multiplier.
inline constexpr Colonna kPrimaDelPasso6{1, kMoltiplicatore.inizio - 1};
} // namespace colonne_cla

// A row scored by step 6 reaches the end of its total: 132 characters.
inline constexpr std::size_t kLunghezzaRigaConTotale = colonne_cla::kTotale.fine();

// The column titles of a scored row, 132 characters: each title stands over the column of the rows it names
// (call, locator, province, antenna, power, QSOs, height, longest QSO and its distance, claimed km, errors,
// km lost, final km, percentage, multiplier, total) when both are shown in one fixed-pitch font from one left
// edge. The multipliers window shows them over its list.
std::string titoli_riga_con_totale();

// The two rows hold the same columns before step 6's (1-120, blanks past a shorter row's end): what step 6
// scored of one still stands for the other.
bool uguali_prima_del_passo6(std::string_view a, std::string_view b);

// A station row as read, with its fields named: views into the row, blanks kept, shorter where the row ends
// inside a field and empty where it ends before it. The row must outlive the value.
struct RigaClassifica {
    std::string_view riga;

    std::string_view call() const { return campo(riga, colonne_cla::kCall); }           // 1-12
    std::string_view locatore() const { return campo(riga, colonne_cla::kLocatore); }   // 14-19
    std::string_view provincia() const { return campo(riga, colonne_cla::kProvincia); } // 22-26
    std::string_view qso() const { return campo(riga, colonne_cla::kQso); }             // 53-57
    std::string_view calldx() const { return campo(riga, colonne_cla::kCalldx); }       // 66-76
    std::string_view finale() const { return campo(riga, colonne_cla::kFinale); }       // 105-114
    std::string_view totale() const { return campo(riga, colonne_cla::kTotale); }       // 123-132
    // The final score's first `n` columns, its sign column included.
    std::string_view finale_primi(std::size_t n) const { return campo(riga, colonne_cla::kFinale.prime(n)); }
    // The row reaches the total's first column.
    bool fino_al_totale() const { return riga.size() >= colonne_cla::kTotale.inizio; }
    // Step 6 wrote its total into the row: its columns hold something other than blanks.
    bool con_totale() const { return totale().find_first_not_of(' ') != std::string_view::npos; }
};

// What the workbook shows of a station row, its columns B to O: the call, the locator, the altitude's first
// four characters, the province, the antenna, the power without its first character (four), the penalty
// mark with the longest-QSO call and the column after it, the longest QSO's distance (first four), the QSO
// count (first four), the claimed km from their second character (seven), the errors without their first
// character, the km lost from their second character (six), the final km without their first character,
// and the multiplier with a column each side.
std::array<std::string_view, 14> pezzi_esportati(std::string_view riga);

// Columns 89-102 (`kCodaQrbEsito`) are all blanks, as they stand in a row until its station is checked: the
// absent stations' test of an unchecked row (a row that ends before column 102 does not pass it).
bool coda_qrb_esito_in_bianco(std::string_view riga);

// Single fields for the readers that take one field of many rows.
// The call, trailing blanks removed (how a save matches the station's row in a file another step changed).
std::string call_di_riga(std::string_view riga);
// The same, as a view into the row: for the look-ups that go through every row.
std::string_view call_di_riga_vista(std::string_view riga);
// The QSO count: the number in the first four columns of its field.
double qso_di_riga(std::string_view riga);
// The claimed km: the number in the first eight columns of their field.
double km_dichiarati_di_riga(std::string_view riga);
// The final km, the score the classification is sorted by: the number in the eight columns after the sign
// column (106-113), 0 when they hold none.
double km_finali_di_riga(std::string_view riga);
// The total the multipliers window wrote: the number in its columns (123-132).
double totale_di_riga(std::string_view riga);
// The final km as the score takes them: the number in the six columns after the sign column (106-111).
double km_validi_di_riga(std::string_view riga);

} // namespace volpe
