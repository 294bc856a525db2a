#pragma once
// A station's error list ("<call> Lista errori.err", error_list_path.h) as a whole: its lines, their writers
// and the fields their readers take. Every line of the list is written and read here and in
// error_list_entry.h; no other folder lays or cuts one.
//
// The list, top to bottom:
//   - the header, six lines (`IntestazioneListaErrori`): a rule of 77 "=", the contest line, a line of its
//     own, the station's line (" Call: " and the call in columns 8-19, its locator, its claimed score, band
//     and category), a rule of 77 "-", the column titles of the entries. The intake writes it when it files
//     the log; a booking or the score confirmation writes its own form when the list is missing.
//   - the undeclared duplicates the intake found (`tracciato_doppio_non_dichiarato`), closed by an empty line
//     (`kRigaDopoDoppi`);
//   - the entries the check books, numbered from 1 (error_list_entry.h);
//   - once the score is confirmed, the score block (`blocco_punteggio_finale`), five lines.
//
// Writers build lines in memory; the callers write them (transazione.h). Readers take the lines as they
// stand and never throw on a short or odd line: a field past the end of a line is empty.

#include "contest/error_list_entry.h"
#include "contest/line_columns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// ---------------------------------------------------------------------------------------------------------
// The header.

// The lines the header takes, and the width of its two rules.
inline constexpr std::size_t kRigheIntestazioneLista = 6;
inline constexpr std::size_t kLarghezzaRegolaLista = 77;

// The columns of the station's line (line 4) up to the call; the fields after it follow one another, each
// after its own label, so a locator of another width moves them along.
namespace colonne_intestazione_lista {
inline constexpr Colonna kEtichettaCall{1, 7}; // " Call: "
inline constexpr Colonna kCall{8, 12};
} // namespace colonne_intestazione_lista

// The labels of the station's line, and the titles of the entries' columns (line 6).
namespace testi_intestazione_lista {
inline constexpr std::string_view kCall = " Call: ";
inline constexpr std::string_view kLocatore = "Loc. ";
inline constexpr std::string_view kDichiarati = "     Declared:";
inline constexpr std::string_view kBanda = "  Banda";
inline constexpr std::string_view kCategoria = "  Cat.";
inline constexpr std::string_view kTitoliColonne =
    "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb";
// What a reader asks of the titles line: its first columns.
inline constexpr std::string_view kInizioTitoli = "  n     Call";
} // namespace testi_intestazione_lista

// The claimed score as the header's "Declared:" field: the number with its leading blank, blank-filled and
// cut to 7 (1234 " 1234  ", 1234567890 " 123456").
std::string campo_dichiarati(double dichiarati);

// The six header lines as values. Lines 2 and 3 are kept whole: the intake and the check write them in
// forms of their own (`dell_inserimento`, `ricreata`), and a reader takes whichever stands there.
struct IntestazioneListaErrori {
    std::string riga_contest; // line 2
    std::string nota;         // line 3
    // The station's line: the call as its column holds it (blank-filled and cut to 12; read back without its
    // trailing blanks), then each field after its label as it stands.
    std::string call;
    std::string locatore;
    std::string dichiarati; // the "Declared:" field, 7 columns as `campo_dichiarati` makes it
    std::string banda;      // with its leading blank (" 144 Mhz", " 144M")
    std::string categoria;

    // The header the intake writes when it files a log: the contest line with the contest's name and year,
    // an empty line, the call with every "/" written "_" (`call_in_file_name`), the band " 144 Mhz".
    // `dichiarati` is the claimed score's field as the intake computed it.
    static IntestazioneListaErrori dell_inserimento(std::string_view nome_contest, std::string_view anno,
                                                    std::string_view call_log, std::string_view locatore,
                                                    std::string_view dichiarati, std::string_view categoria);
    // The header a booking or the score confirmation writes over a list that is missing: its own contest
    // line, a line saying the original list was deleted, the call as the check holds it, the band " 144M".
    static IntestazioneListaErrori ricreata(std::string_view nome_contest, std::string_view anno,
                                            std::string_view call, std::string_view locatore,
                                            double dichiarati, std::string_view categoria);

    // The six lines.
    std::vector<std::string> righe() const;
    // The header at the head of `righe`: nullopt when the list has fewer than six lines or they are not a
    // header's (line 1 and 5 rules of 77 "=" and "-", line 4 beginning " Call: ", line 6 the column titles).
    // From a label missing in line 4 on, the fields are read as empty.
    static std::optional<IntestazioneListaErrori> leggi(const std::vector<std::string_view>& righe);

    bool operator==(const IntestazioneListaErrori&) const = default;
};

// The intake's header lines (`IntestazioneListaErrori::dell_inserimento`).
std::vector<std::string> intestazione_lista_errori(std::string_view nome_contest, std::string_view anno,
                                                   std::string_view call_log, std::string_view locatore,
                                                   std::string_view dichiarati, std::string_view categoria);

// ---------------------------------------------------------------------------------------------------------
// The undeclared duplicates the intake writes after the header.
//
// A line lays its fields over an entry's columns (error_list_entry.h): blanks up to the type, the mark in the
// type's columns, the worked call in the logged value's, "-" closing the corrected value's, then the QSO's
// distance (a number with its leading blank) from the entry's km column on.

// The text every undeclared-duplicate line holds.
inline constexpr std::string_view kMarcaDoppioNonDichiarato = "douple no decl";

namespace colonne_doppio {
inline constexpr Colonna kMarca = colonne_errore::kTipo.prime(kMarcaDoppioNonDichiarato.size()); // 27-40
inline constexpr Colonna kCall = colonne_errore::kRegistrato;                                    // 45-56
inline constexpr Colonna kChiusura{colonne_errore::kCorretto.fine(), 1};                         // "-" at 68
inline constexpr Colonna kKm = colonne_errore::kKm;                                              // 69-
} // namespace colonne_doppio

// One undeclared duplicate: the worked call and the QSO's km.
struct DoppioNonDichiarato {
    std::string call;
    double km = 0;

    bool operator==(const DoppioNonDichiarato&) const = default;
};

// One line: the call (12 characters) and the km.
std::string tracciato_doppio_non_dichiarato(std::string_view call, double km);
// A line holding the mark anywhere is an undeclared-duplicate line (the cut-back and the store check find
// them so).
bool riga_doppio_non_dichiarato(std::string_view riga);
// The fields of a line with the mark at its column (the call without its trailing blanks); nullopt for any
// other line.
std::optional<DoppioNonDichiarato> leggi_doppio_non_dichiarato(std::string_view riga);
// The line that closes the duplicates when the intake found any.
inline constexpr std::string_view kRigaDopoDoppi = "";

// ---------------------------------------------------------------------------------------------------------
// The score block that closes a list once the score is confirmed.
//
// Five lines: a rule of 33 "-" in columns 45-77; "-" at column 67 and the km lost from 68; "Punti qrb validi"
// at column 45 and the claimed score from 68; the rule again; "FINAL SCORE" at 45 and the final score
// from 68. Each number is printed with its sign blank (or "-") and one blank after.

inline constexpr std::size_t kRigheBloccoPunteggio = 5;

namespace colonne_blocco {
inline constexpr Colonna kRegola{45, 33};
inline constexpr Colonna kEtichetta{45, 23};
inline constexpr Colonna kSegnoPersi{67, 1};
inline constexpr Colonna kNumero{68};
} // namespace colonne_blocco

namespace testi_blocco {
inline constexpr std::string_view kDichiarati = "Punti qrb validi";
inline constexpr std::string_view kFinale = "FINAL SCORE";
} // namespace testi_blocco

// The three numbers of a block.
struct BloccoPunteggio {
    double persi = 0;
    double dichiarati = 0;
    double finale = 0;

    bool operator==(const BloccoPunteggio&) const = default;
};

// The five lines, the km lost being the claimed less the final score.
std::vector<std::string> blocco_punteggio_finale(double dichiarati, double finale);
// The block that begins at line `k` and closes the list: nullopt unless the list ends with its fifth line,
// line `k` begins with blanks to column 44 and five "-" of the rule, and lines `k`+2 and `k`+4 hold the
// labels at column 45. Each number is the value of its text from column 68.
std::optional<BloccoPunteggio> leggi_blocco_punteggio(const std::vector<std::string_view>& righe,
                                                      std::size_t k);

// ---------------------------------------------------------------------------------------------------------
// The list in its parts.

// Where each part of a list stands (0-based line numbers).
struct PartiListaErrori {
    IntestazioneListaErrori intestazione;
    // The undeclared duplicates are the lines from the header's end to `fine_doppi`; the entries the lines
    // from `inizio_voci` (past the empty line after the duplicates, when there is one) to `fine_voci`.
    std::size_t fine_doppi = kRigheIntestazioneLista;
    std::size_t inizio_voci = kRigheIntestazioneLista;
    std::size_t fine_voci = kRigheIntestazioneLista;
    // The score block, from `fine_voci` to the end of the list.
    std::optional<BloccoPunteggio> blocco;
};

// The parts of `righe`; nullopt when it does not begin with a header. Every line between the duplicates and
// the score block counts as an entry, whatever it holds.
std::optional<PartiListaErrori> parti_lista_errori(const std::vector<std::string_view>& righe);

// The lines of a list kept by a cut-back, what the intake wrote: up to and including the last undeclared-
// duplicate line, or the header's six lines when there is none; never more lines than the list has.
std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe);

} // namespace volpe
