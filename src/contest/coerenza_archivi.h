#pragma once
// The coherence of the stores the program writes, checked before anything is scored, counted, exported or
// written from them.
//
// Filing writes a log's QSOs into several stores at once and the deletion takes them out of all of them
// together, so the stores are copies of one another, each in its own layout, and every line of them comes
// from the station's filed log. A store that was damaged (bytes that are no text, a line of the wrong shape,
// lines cut off, dropped or changed) therefore disagrees with its copies or with the log, and the check
// names it instead of letting a step score the stations from what is left:
//
//   - every line has the shape its writer gives it, and holds no byte that is no text;
//   - a copy the filing always writes is there while the others of its family are;
//   - each station's lines in its category pool and its category library are what the intake makes of its
//     filed log (`log_archiviato.h`), found in the category's folder under the name the rename pass gives
//     its call and naming that call in its header; a station whose log is not there is compared copy with
//     copy only (each QSO of its pool in its library);
//   - the category pool (`<cat>Ita_somma_qso.qso`), the category's `somma_qso.slx` (its records that carry
//     no "ERR" and no "DELETET") and the contest pool (`Ita_somma_qso.qso`, the category's lines) hold the
//     same QSO records of each station, with the station's own locator;
//   - the declared duplicates (`Ita_qsodoppi.qso`) hold the records of each station's pools that end ";D";
//   - the category library (`<cat>Ita_Lib_banda.qso`), the Italian library (`Ita_Libreria_totale.tot`) and
//     the contest library (`libreria_ita_est.tot`) hold the same QSOs of each station (the two libraries
//     leave out a QSO with a locator of fewer than six characters, which the category library keeps);
//   - every station of a classification is in the station list (`Ita_partecipanti.ita`) with its category
//     and locator, and every station of the station list, the pools and the libraries is in the
//     classification of its category;
//   - a station's error list begins with the lines the intake wrote, then holds the entries of its check
//     numbered from 1, and ends, once the score was confirmed, with the score block; a row that says its
//     station was checked counts those entries and their km, and its final km are the claimed km less them
//     (`coerenza_lista_errori.h`).
//
// What no check can see: a station whose filed log and every copy were changed alike.
//
// The copies are walked side by side, line by line, in the order filing writes them. Where two part, the
// refusal names the file that lost or changed the line (the one that disagrees with the filed log, or, for a
// station without its log, the one that lacks the line its copy holds next) and quotes the line as the
// other holds it. When the damage lies in the lines of one station, deleting that station's log and filing
// it again mends the folder and keeps every other station's check: the refusal says so.
//
// Each step asks for the stores it reads with the copies that vouch for them, from one table
// (`ArchiviRichiesti::del_passo`). The stores a step goes on to read are read whole (the step keeps their
// lines); a copy that only vouches for them is read a piece at a time (the comparison with the filed logs
// takes a station's lines of it again from the file, by their place).

#include "common/dialogs.h"
#include "common/fs_util.h"
#include "contest/contest_paths.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

namespace coerenza {
struct Lettura;
struct ArchivioQso;
} // namespace coerenza

// What the operator can do about a store that is refused, the cheapest way first.
enum class Rimedio {
    CancellaEReinserisci, // the damage lies in the lines of one station (`call`): delete its log and file it
                          // again, which writes its lines anew and keeps every other station's check (found
                          // so by the deletion's own check, with the station left out)
    Ricontrollare,        // a station's error list and its row disagree: check the station again (step 5)
    Reinserire,           // a file lost or changed the lines of more than one station, or is gone whole: put
                          // it back from a copy of the folder, else file every log again
};

// A line of another file that holds what the refused file lost or changed: its file, its line (from 1) and
// its text.
struct RigaCitata {
    std::filesystem::path file;
    std::size_t riga = 0;
    std::string testo;
};

// A store refused: its file, the line (from 1; 0 for the file as a whole), the line's text, what is wrong
// with it or what it disagrees with, the station it concerns (empty for none) and the way out.
struct ArchivioRifiutato {
    std::filesystem::path file;
    std::size_t riga = 0;
    std::string testo;
    std::string motivo;
    std::string call;
    std::string categoria;
    Rimedio rimedio = Rimedio::Reinserire;
    // The file lost the line `citata` quotes: `riga` is the line it would stand at and `testo` is empty.
    bool riga_persa = false;
    std::optional<RigaCitata> citata;
};

namespace msg_archivi {
// What is wrong with a line of a store.
inline constexpr std::string_view kNonTesto = "contiene byte che non sono testo";
inline constexpr std::string_view kRigaQso = "non \xE8 una riga di qso come la scrive l'inserimento dei log";
inline constexpr std::string_view kRigaLibreria =
    "non \xE8 una riga di libreria come la scrive l'inserimento dei log";
// The refusal as the operator reads it: the file and the line with its first characters (a byte that is no
// plain text shown as "?"), the line another copy holds, what disagrees, the way out, and `conseguenza`, what
// the step does not do.
std::string rifiutato(const ArchivioRifiutato& r, std::string_view conseguenza);
} // namespace msg_archivi

// The steps that read the stores.
enum class Passo {
    Console,           // the check console of one category
    ConsoleClassifica, // the console, once the stores of the filing agreed and have not changed since: the
                       // category's classification against the station list
    Punteggio,         // step 6 of one category
    Esportazione,      // step 7
    Statistiche,       // the statistics, the longest QSO and the QSOs per hour
    Mappe,             // the maps of the stations
    Assenti,           // the absent stations
    Ricostruzione,     // the log of an absent station rebuilt
    Cancellazione,     // the deletion of a log of one category
};

// How a step uses a store.
enum class Uso : unsigned char {
    No,
    Confronto, // only vouches for the stores the step reads (read a piece at a time)
    Lettura,   // the step reads it: read whole, its content and lines kept for the step
    Scrittura, // the step reads it and writes it itself (so it is no identity the step's stores hang on)
};

// The stores of one check: per category (0 for "1A", 1 for "2A") and for the contest.
struct ArchiviRichiesti {
    std::array<Uso, 2> classifica{};
    std::array<Uso, 2> pool{};
    std::array<Uso, 2> slx{};
    std::array<Uso, 2> libreria{};
    std::array<Uso, 2> log{}; // the filed logs of the category's stations
    std::array<Uso, 2> liste_errori{};
    Uso partecipanti = Uso::No;
    Uso pool_contest = Uso::No;
    Uso doppi = Uso::No;
    Uso libreria_totale = Uso::No;
    Uso libreria_ita_est = Uso::No;

    // What step `passo` asks for; `categoria` is the step's own ("1A" or "2A") for the steps of one
    // category.
    static ArchiviRichiesti del_passo(Passo passo, std::string_view categoria = {});

    // The files whose identities tell that the stores a step checked are as they were: every store it asks
    // for but those it writes itself, the error lists (one per station: a step looks at a station's own) and
    // the filed logs (the stores were found to be what the logs give; a log changed since changes no store).
    std::vector<std::filesystem::path> file_sorvegliati(const ContestPaths& paths) const;
};

// The content of one store: its bytes, held by whoever read them, and whether the file was found.
struct ContenutoArchivio {
    std::shared_ptr<const std::string> byte;
    bool trovato = false;
};

class CoerenzaArchivi {
public:
    explicit CoerenzaArchivi(const ContestPaths& paths);
    ~CoerenzaArchivi();
    CoerenzaArchivi(const CoerenzaArchivi&) = delete;
    CoerenzaArchivi& operator=(const CoerenzaArchivi&) = delete;

    // A store the caller has already read, so that it is not read again (`file` as `store_paths` or
    // `percorso_classifica` names it), with its lines when the caller has split them (views into
    // `contenuto`'s bytes, which must outlive the check).
    void gia_letto(const std::filesystem::path& file, ContenutoArchivio contenuto,
                   const std::vector<std::string_view>* righe = nullptr);
    // The station whose own lines, log and error list may disagree without a refusal: the deletion takes
    // every one of them away.
    void escludi_stazione(std::string_view call, std::string_view categoria);

    // Reads what `richiesti` names and was not given, and checks it. The first refusal, or nothing when the
    // stores are coherent. Throws VolpeError (75) for a file that exists but cannot be read.
    std::optional<ArchivioRifiutato> rifiuto(const ArchiviRichiesti& richiesti);

    // After `rifiuto`: what the check read of a store (its content as given or as read), so that the step
    // need not read it again.
    std::optional<ContenutoArchivio> contenuto(const std::filesystem::path& file) const;
    // After `rifiuto` found the stores coherent: the lines of every file it read whole (views into
    // `contenuto`), a step need not split them again; none for a file it did not read whole or did not find.
    const std::vector<std::string_view>& righe(const std::filesystem::path& file) const;
    // A store the step needs no more let go: its content and lines (and the memory they hold, unless the
    // caller keeps the content).
    void lascia(const std::filesystem::path& file);

    // Before `rifiuto`: every line of the pool `file` (a category pool) given to `riga`, in order, as the
    // check reads it to compare each station's lines with its filed log, so that a step counting them need
    // not read the file again. After `rifiuto`, `osservato_intero(file)` tells whether the check gave every
    // line of it (not when it stood on an earlier check, nor when it did not compare that category's logs).
    void osserva(const std::filesystem::path& file, std::function<void(std::string_view)> riga);
    bool osservato_intero(const std::filesystem::path& file) const;

private:
    struct Stato;
    // The stages of the check, without the way out of a refusal.
    std::optional<ArchivioRifiutato> controlla(const ArchiviRichiesti& richiesti);
    // Every store `l` asks for read, whole or a piece at a time (when `gia_coerenti`, the copies that only
    // vouch are not read at all), with its lines.
    void leggi(coerenza::Lettura& l, bool gia_coerenti);
    // A store of QSOs read a piece at a time read again whole.
    coerenza::ArchivioQso leggi_intero(const coerenza::ArchivioQso& a);
    // The lines of every file of `l` read whole kept for the step.
    void tieni_righe(coerenza::Lettura& l);

    const ContestPaths& paths_;
    std::unique_ptr<Stato> stato_;
};

// `coerenza.rifiuto(richiesti)` with its refusal told through `dialogs`, followed by `conseguenza`: true when
// the stores are coherent. A file that cannot be read throws, as `rifiuto` does.
bool archivi_coerenti(CoerenzaArchivi& coerenza, const ArchiviRichiesti& richiesti, Dialogs& dialogs,
                      std::string_view conseguenza);

// The identities of `file` now, to compare with those of a later look.
std::vector<FileIdentity> identita_di(const std::vector<std::filesystem::path>& file);

} // namespace volpe
