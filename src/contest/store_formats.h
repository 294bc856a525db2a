#pragma once
// The registration stores of a contest: their file names, their line layouts (writers) and the columns and
// fields their readers take.
//
// Every subsystem that reads or rewrites a store goes through this module, so a column is defined once.
// Columns are 1-based as the readers of the stores count them. All lines are bytes (Windows-1252); the files
// hold one record per CRLF line. Writers build a line in memory and never touch the disk; the filing appends
// them all together (transazione.h).
//
// The titolare call (`call_log`) is always written as 12 characters, the own locator (`campo_locatore`) as 6.

#include "contest/contest_paths.h"
#include "contest/line_columns.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace volpe {

// ---------------------------------------------------------------------------------------------------------
// File names and paths.

namespace store_names {
inline constexpr std::string_view kSommaQsoSlx = "somma_qso.slx";  // category, prefixed
inline constexpr std::string_view kSommaQso = "Ita_somma_qso.qso"; // category (prefixed) and contest
inline constexpr std::string_view kQsoDoppi = "Ita_qsodoppi.qso";  // contest
inline constexpr std::string_view kLibBanda = "Ita_Lib_banda.qso"; // category, prefixed
inline constexpr std::string_view kLibreriaTotale = "Ita_Libreria_totale.tot"; // contest
inline constexpr std::string_view kLibreriaItaEst = "libreria_ita_est.tot";    // contest
inline constexpr std::string_view kPartecipantiIta = "Ita_partecipanti.ita";   // contest
inline constexpr std::string_view kPartecipantiTot = "partecipanti.tot";       // contest
} // namespace store_names

// The files one filing of a category writes to.
struct StorePaths {
    std::filesystem::path slx;              // 1: Field_day/<cat>/<cat>somma_qso.slx
    std::filesystem::path somma_qso;        // 2: Field_day/<cat>/<cat>Ita_somma_qso.qso
    std::filesystem::path somma_qso_tutti;  // 3: Field_day/Ita_somma_qso.qso
    std::filesystem::path qso_doppi;        // 4: Field_day/Ita_qsodoppi.qso
    std::filesystem::path lib_banda;        // 5: Field_day/<cat>/<cat>Ita_Lib_banda.qso
    std::filesystem::path libreria_totale;  // 6: Field_day/Ita_Libreria_totale.tot
    std::filesystem::path libreria_ita_est; // 6: Field_day/libreria_ita_est.tot
    std::filesystem::path partecipanti_ita; // 7: Field_day/Ita_partecipanti.ita
    std::filesystem::path partecipanti_tot; // 7: Field_day/partecipanti.tot
};

StorePaths store_paths(const ContestPaths& paths, std::string_view categoria);

// ---------------------------------------------------------------------------------------------------------
// Record filters of the QSO stores (stores 1 to 4).

// The record is dated on the contest's first or last day (its first six characters, YYMMDD).
bool record_nei_giorni_contest(std::string_view record, std::string_view data_inizio,
                               std::string_view data_fine);
// Stores 2 and 3 leave out a record whose upper-cased text holds "ERR" (which covers "ERROR" and "ERR.")
// or "DELETET", anywhere in the line.
bool record_per_pool(std::string_view record);
// Store 4 takes a record without "ERR" whose last five characters hold ";D" ("DELETET" is not tested).
bool record_doppio_dichiarato(std::string_view record);

// ---------------------------------------------------------------------------------------------------------
// Line writers.

// 1. `tracciato_slx`: call_log (1-12), ";" (13), record (from 14).
std::string tracciato_slx(std::string_view call_log, std::string_view record);
// 2. `tracciato_somma_qso`: record, campo_locatore (6), call_log (12).
std::string tracciato_somma_qso(std::string_view record, std::string_view campo_locatore,
                                std::string_view call_log);
// 3. `tracciato_somma_qso_tutti`: record, categoria (2), campo_locatore (6), call_log (12).
std::string tracciato_somma_qso_tutti(std::string_view record, std::string_view categoria,
                                      std::string_view campo_locatore, std::string_view call_log);
// 4. `tracciato_qso_doppio`: call_log (1-12), record (from 13).
std::string tracciato_qso_doppio(std::string_view call_log, std::string_view record);
// The same four lines appended to `out`, without a line end: the filing gathers all the lines of one store in
// one text instead of a string per line.
void scrivi_slx(std::string& out, std::string_view call_log, std::string_view record);
void scrivi_somma_qso(std::string& out, std::string_view record, std::string_view campo_locatore,
                      std::string_view call_log);
void scrivi_somma_qso_tutti(std::string& out, std::string_view record, std::string_view categoria,
                            std::string_view campo_locatore, std::string_view call_log);
void scrivi_qso_doppio(std::string& out, std::string_view call_log, std::string_view record);

// The points of a QSO as a number: an empty text counts as 0; nullopt when the text is not a number. A
// library writes them with their leading blank, followed by blanks and cut to 5 (123 gives " 123 ", 0 gives
// " 0   ", 12345 gives " 1234").
std::optional<double> valore_punti(std::string_view punti_testo);
// Whether a text is a number as the points field may hold it: blanks around, an optional sign, digits and at
// most one ".".
bool testo_numerico(std::string_view s);

// One QSO of the log as the libraries take it.
// The texts are views: they must outlive the value (the filing takes them from the QSO table).
struct QsoLibreria {
    std::string_view call;     // worked call (written as 12 characters)
    std::string_view locatore; // worked locator, trailing blanks removed (6 characters when valid)
    double punti = 0.0;        // the QSO's points
    std::string_view scambio;  // received exchange; "  " for a partner whose call does not begin with "I"
};

// 5. `tracciato_lib_banda`: call_log (1-12), worked call (13-24), locator (25-30), points (31-35), exchange
// (from 36). nullopt when the row fails the length test (titolare, worked call, locator and points text with
// its leading blank together shorter than 30 characters).
std::optional<std::string> tracciato_lib_banda(std::string_view call_log, const QsoLibreria& qso);
// 6. `tracciato_libreria_totale`: call_log (1-12), worked call (13-24), locator (25-30), " ", categoria
// (32-33), " ", points (35-39), exchange (from 40). nullopt when titolare, worked call and locator together
// are shorter than 30 characters (a locator of fewer than six characters).
std::optional<std::string> tracciato_libreria_totale(std::string_view call_log, std::string_view categoria,
                                                     const QsoLibreria& qso);
// The same two lines appended to `out`, without a line end; false (nothing appended) where the line above is
// nullopt.
bool scrivi_lib_banda(std::string& out, std::string_view call_log, const QsoLibreria& qso);
bool scrivi_libreria_totale(std::string& out, std::string_view call_log, std::string_view categoria,
                            const QsoLibreria& qso);
// 7. `tracciato_partecipante`: call_log (1-12), campo_locatore (13-18), " ", categoria (20-21), " ", band
// text (23-26), " ", provincia_log (from 28).
std::string tracciato_partecipante(std::string_view call_log, std::string_view campo_locatore,
                                   std::string_view categoria, std::string_view banda,
                                   std::string_view provincia_log);

// ---------------------------------------------------------------------------------------------------------
// Columns of the stores whose lines start with the titolare call (the writers above lay them out, every
// reader of a line takes its fields from here through `campo`).

namespace colonne_slx {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kRecord{14};
} // namespace colonne_slx

namespace colonne_qso_doppio {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kRecord{13};
} // namespace colonne_qso_doppio

namespace colonne_lib_banda {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kCallLavorato{13, 12};
inline constexpr Colonna kLocatore{25, 6};
inline constexpr Colonna kPunti{31, 5};
inline constexpr Colonna kScambio{36};
} // namespace colonne_lib_banda
// The QSO's distance in a category library line: the number its points field begins with, as a whole
// number (its fraction dropped); 0 when the field holds none.
long long km_di_lib_banda(std::string_view line);

// A line of a category library (store 5) with its fields named: views into the line, blanks kept, shorter
// where the line ends inside a field and empty where it ends before it. The line must outlive the value.
struct LineaLibBanda {
    static constexpr std::size_t kLarghezzaCall = colonne_lib_banda::kCall.larghezza;
    static constexpr std::size_t kLarghezzaLocatore = colonne_lib_banda::kLocatore.larghezza;
    static constexpr std::size_t kLarghezzaPunti = colonne_lib_banda::kPunti.larghezza;
    // The columns up to the points' last (1-35): what tells two QSOs of one log apart.
    static constexpr std::size_t kFinoAiPunti = colonne_lib_banda::kPunti.fine();

    std::string_view riga;

    std::string_view call() const { return campo(riga, colonne_lib_banda::kCall); } // the titolare (1-12)
    std::string_view call_lavorato() const { return campo(riga, colonne_lib_banda::kCallLavorato); } // 13-24
    std::string_view locatore() const { return campo(riga, colonne_lib_banda::kLocatore); }          // 25-30
    std::string_view punti() const { return campo(riga, colonne_lib_banda::kPunti); }                // 31-35
    std::string_view scambio() const { return campo(riga, colonne_lib_banda::kScambio); } // from 36
    // `n` columns from the worked call's first.
    std::string_view da_call_lavorato(std::size_t n) const {
        return campo(riga, colonne_lib_banda::kCallLavorato.prime(n));
    }
    // The points' columns less the first `salta`, and as many after them as make `n` (to the end of the line
    // when `n` is npos).
    std::string_view da_punti(std::size_t salta, std::size_t n) const {
        return campo(riga, Colonna{colonne_lib_banda::kPunti.inizio + salta, n});
    }
    // The columns from the first to the locator's last (1-30): titolare, worked call and locator.
    std::string_view fino_al_locatore() const {
        return campo(riga, colonne_lib_banda::kCall.fino_a(colonne_lib_banda::kLocatore));
    }
    // The columns from the first to the exchange's `n`-th.
    std::string_view fino_allo_scambio(std::size_t n) const {
        return campo(riga, colonne_lib_banda::kCall.fino_a(colonne_lib_banda::kScambio.prime(n)));
    }
};

// Also the foreign logs' library (`libreria_ita_est.tot`), written in the same layout.
namespace colonne_libreria_totale {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kCallLavorato{13, 12};
inline constexpr Colonna kLocatore{25, 6};
inline constexpr Colonna kCategoria{32, 2};
inline constexpr Colonna kPunti{35, 5};
inline constexpr Colonna kScambio{40};
} // namespace colonne_libreria_totale

// A line of the contest library `Ita_Libreria_totale.tot` (or of `libreria_ita_est.tot`, or of a foreign
// library read after it) with its fields named, as `LineaLibBanda`.
struct LineaLibreriaTotale {
    std::string_view riga;

    std::string_view call() const {
        return campo(riga, colonne_libreria_totale::kCall);
    } // the titolare (1-12)
    std::string_view call_lavorato() const { return campo(riga, colonne_libreria_totale::kCallLavorato); }
    std::string_view locatore() const { return campo(riga, colonne_libreria_totale::kLocatore); }   // 25-30
    std::string_view categoria() const { return campo(riga, colonne_libreria_totale::kCategoria); } // 32-33
    // The category and the column after it (32-34).
    std::string_view categoria_e_spazio() const {
        return campo(riga, colonne_libreria_totale::kCategoria.prime(3));
    }
    // The titolare's first `n` columns.
    std::string_view call_primi(std::size_t n) const {
        return campo(riga, colonne_libreria_totale::kCall.prime(n));
    }
    // The worked call's first `n` columns.
    std::string_view call_lavorato_primi(std::size_t n) const {
        return campo(riga, colonne_libreria_totale::kCallLavorato.prime(n));
    }
    // `n` columns from the locator's fourth (28 on): what a foreign library line shows after its calls.
    std::string_view dal_quarto_del_locatore(std::size_t n) const {
        return campo(riga, colonne_libreria_totale::kLocatore.senza_prime(3).prime(n));
    }
};

// Where the " <category> " of a line of the Italian or contest library begins, after a locator of six to
// eight columns (from column 25): the 0-based position of its first blank, nothing when the line has none
// there. `LineaLibreriaTotale` reads a six-column locator; a longer one (which filing keeps for a QSO the
// station declared a duplicate) moves the category right.
std::optional<std::size_t> posizione_categoria_libreria_totale(std::string_view line);
// The category of such a line, found after its locator whatever its length; empty when none is there.
std::string_view categoria_di_libreria_totale(std::string_view line);

namespace colonne_partecipante {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kLocatore{13, 6};
inline constexpr Colonna kCategoria{20, 2};
inline constexpr Colonna kBanda{23, 4};
inline constexpr Colonna kProvincia{28};
} // namespace colonne_partecipante

// A QSO record opens with its date (6), ";", time (4) and ";": its worked call starts at column 13, where the
// record opens a line (the pools); from column 8 it holds the time and the fields after it.
namespace colonne_record {
inline constexpr Colonna kDaOra{8};
inline constexpr Colonna kOra{8, 4};
inline constexpr Colonna kCallLavorato{13};
} // namespace colonne_record

// The fields of a line that opens with a QSO record (a pool line, a foreign band file's line): its time
// (columns 8-11) and the first `n` columns of its worked call (from 13).
inline std::string_view ora_di_record(std::string_view riga) {
    return campo(riga, colonne_record::kOra);
}
inline std::string_view call_lavorato_di_record(std::string_view riga, std::size_t n) {
    return campo(riga, colonne_record::kCallLavorato.prime(n));
}
// The titolare's call of a line that opens with it in a 12-column field (`Ita_qsodoppi.qso`, `est-doppi.qso`,
// a `somma_qso.slx` line).
inline std::string_view call_di_qso_doppio(std::string_view riga) {
    return campo(riga, colonne_qso_doppio::kCall);
}
// The record of a line laid out as store 1 (`somma_qso.slx`, "est-tutti_log.qso") from its time on (column
// 21 to the end of the line).
inline std::string_view dall_ora_di_slx(std::string_view riga) {
    return campo(riga, colonne_slx::kRecord.dentro(colonne_record::kDaOra));
}

// The pool lines (stores 2 and 3, and the foreign band files laid out as store 2) end with the titolare's
// locator (6) and call (12), the contest pool's with the category (2) before them: the record is the line
// less that tail. Their fields are counted from the end of the line.
inline constexpr std::size_t kCodaCallPool = 12;
inline constexpr std::size_t kCodaSommaQso = 18;
inline constexpr std::size_t kCodaSommaQsoTutti = 20;
// What the log views show of a pool line's QSO: the line less its tail and the record's last three
// characters.
inline constexpr std::size_t kCodaVistaPool = kCodaSommaQso + 3;
// The record of a pool line of a category (`kCodaSommaQso`) or of the contest (`kCodaSommaQsoTutti`): the
// line less its tail, empty for a line no longer than the tail.
std::string_view record_di_pool(std::string_view line, std::size_t coda);
// The titolare's call of a pool line, blanks kept: its last 12 characters (the whole line when shorter).
std::string_view call_di_pool(std::string_view line);
// The category of a contest pool line: the first two of its last 20 characters (of the whole line when
// shorter).
std::string_view categoria_di_pool_tutti(std::string_view line);
// A category pool line holds a QSO its station declared a duplicate: its record ends with ";D".
bool doppio_di_pool(std::string_view line);

// "est-tutti_log.qso" is laid out as store 1 (the titolare in columns 1-12, the record from column 14). What
// its readers take of the record: at most its first 60 characters less the last two; empty for a line shorter
// than 15 characters.
std::string_view record_est_tutti(std::string_view line);

// Field_day/tempi.txt, one line per checked station: the category (columns 1-2), two blanks, the call cut or
// padded to 12 (5-16), the QSO count in 6, "Qso  ", the hours in 3, " ore  ", the minutes in 3, " minuti".
namespace colonne_tempi {
inline constexpr Colonna kCategoria{1, 2};
inline constexpr Colonna kCall{5, 12};
} // namespace colonne_tempi
std::string tracciato_tempi(std::string_view categoria, std::string_view call, int n_qso, int ore,
                            int minuti);
// The station a tempi.txt line belongs to: its category and its call, trailing blanks removed.
std::pair<std::string_view, std::string_view> stazione_di_tempi(std::string_view riga);

} // namespace volpe
