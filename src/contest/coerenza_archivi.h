#pragma once
// What the program guarantees about the stores it writes, checked before anything is scored, counted,
// exported or written from them.
//
// Filing writes a log's QSOs into several stores at once and the deletion takes them out of all of them
// together, so the stores are copies of one another, each in its own layout. A store that was damaged
// (bytes that are no text, a line of the wrong shape, lines cut off, dropped or changed) therefore disagrees
// with its copies, and the check names it instead of letting a step score the stations from what is left:
//
//   - every line has the shape its writer gives it, and holds no byte that is no text;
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
//   - a station's error list begins with the lines the intake wrote (its header, its undeclared
//     duplicates), then holds the entries of its check numbered from 1, and ends, once the score was
//     confirmed, with the score block; a row that says its station was checked counts those entries (a
//     "call unico" entry costs nothing) and their km, and its final km are the claimed km less them.
//
// The copies are walked side by side, line by line, in the order filing writes them, so the first line where
// two of them part is the one named. The stores a step goes on to read are read whole (the step keeps their
// lines); a copy that only vouches for them is read a piece at a time. A step asks for the stores it reads
// (`ArchiviRichiesti`), with the copies that vouch for them.
//
// A file that does not exist is not compared: the step that needs it says so, as it always did.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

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

// What the operator can do about a store that is refused.
enum class Rimedio {
    Reinserire,    // a store of the filing damaged: put back a copy, or file the logs again
    Ricontrollare, // a station's error list and its row disagree: check the station again (step 5)
    Cancellare,    // a station's error list is damaged where a new check cannot mend it: delete its log and
                   // file it again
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
};

namespace msg_archivi {
// What is wrong with a line of a store.
inline constexpr std::string_view kNonTesto = "contiene byte che non sono testo";
inline constexpr std::string_view kRigaQso = "non \xE8 una riga di qso come la scrive l'inserimento dei log";
inline constexpr std::string_view kRigaLibreria =
    "non \xE8 una riga di libreria come la scrive l'inserimento dei log";
// The refusal as the operator reads it: the file and the line with its first characters (a byte that is no
// plain text shown as "?"), what disagrees, the way out, and `conseguenza`, what the step does not do.
std::string rifiutato(const ArchivioRifiutato& r, std::string_view conseguenza);
} // namespace msg_archivi

// The stores of one check.
struct ArchiviRichiesti {
    // Per category, 0 for "1A" and 1 for "2A".
    bool classifica[2] = {false, false};
    bool pool[2] = {false, false};
    bool slx[2] = {false, false};
    bool libreria[2] = {false, false};
    bool liste_errori[2] = {false, false};
    bool pool_contest = false;
    bool doppi = false;
    bool libreria_totale = false;
    bool libreria_ita_est = false;
    bool partecipanti = false;
    // The contest pool, the categories' `somma_qso.slx` and the two contest libraries are read a piece at a
    // time and not kept (`contenuto` and `righe` have nothing of them): the step reads none of them, or keeps
    // what it needs of them in its own form.
    bool copie_solo_confronto = false;

    // Step 6 of one category: its classification, its pool with its `somma_qso.slx`, its error lists and
    // the station list.
    static ArchiviRichiesti passo6(std::string_view categoria);
    // The check console of one category: every store of the filing and the category's classification. (Not
    // the error lists: the console rebuilds a station's list from the intake's lines when it checks the
    // station, which is the way out for a list that disagrees with its row.)
    static ArchiviRichiesti console(std::string_view categoria);
    // One category's classification against the station list alone: for the console when the stores of the
    // filing were found in agreement and have not changed since (the stations of the stores are in the
    // station list, so a classification that agrees with the list agrees with them).
    static ArchiviRichiesti classifica_e_partecipanti(std::string_view categoria);
    // The export: both classifications, their error lists and the station list.
    static ArchiviRichiesti esportazione();
    // The statistics: both classifications, both libraries and pools, with the copies that vouch for them,
    // and the station list. (Not the error lists: they vouch for a row's errors and final km, which the
    // statistics do not read; its QSOs are the intake's.)
    static ArchiviRichiesti statistiche();
    // The absent stations: the station list and both libraries, with the classifications and the Italian
    // library that vouch for them.
    static ArchiviRichiesti assenti();
    // The log of an absent station rebuilt: both pools, with the contest pool that vouches for them, the 1A
    // classification and the station list.
    static ArchiviRichiesti ricostruzione();
    // The deletion of a log of one category: every store, and the error lists of the category.
    static ArchiviRichiesti cancellazione(std::string_view categoria);
};

// The content of one store: its bytes, held by whoever read them, and whether the file was found.
struct ContenutoArchivio {
    std::shared_ptr<const std::string> byte;
    bool trovato = false;
};

class VerificaArchivi {
public:
    explicit VerificaArchivi(const ContestPaths& paths);

    // A store the caller has already read, so that it is not read again (`file` as `store_paths` or
    // `percorso_classifica` names it), with its lines when the caller has split them (views into
    // `contenuto`'s bytes, which must outlive the check).
    void gia_letto(const std::filesystem::path& file, ContenutoArchivio contenuto,
                   const std::vector<std::string_view>* righe = nullptr);
    // The station whose own lines and error list may disagree without a refusal: the deletion takes every
    // one of them away.
    void escludi_stazione(std::string_view call, std::string_view categoria);

    // Reads what `richiesti` names and was not given, and checks it. The first refusal, or nothing when
    // every store agrees. Throws VolpeError (75) for a file that exists but cannot be read.
    std::optional<ArchivioRifiutato> verifica(const ArchiviRichiesti& richiesti);

    // After `verifica`: what the check read of a store (its content as given or as read), so that the step
    // need not read it again.
    std::optional<ContenutoArchivio> contenuto(const std::filesystem::path& file) const;
    // After `verifica`: the lines of a store of QSOs it read (views into `contenuto`), nothing for another
    // file.
    const std::vector<std::string_view>* righe(const std::filesystem::path& file) const;

private:
    const ContestPaths& paths_;
    std::map<std::filesystem::path, ContenutoArchivio> letti_;
    std::map<std::filesystem::path, std::vector<std::string_view>> righe_;
    std::map<std::filesystem::path, const std::vector<std::string_view>*> date_righe_;
    std::string escluso_call_;
    std::string escluso_categoria_;
};

// `verifica.verifica(richiesti)` with its refusal told through `dialogs`, followed by `conseguenza`: true
// when the stores agree. A file that cannot be read throws, as `verifica` does.
bool archivi_concordi(VerificaArchivi& verifica, const ArchiviRichiesti& richiesti, Dialogs& dialogs,
                      std::string_view conseguenza);

// One station's error list against its classification row: nothing when they agree, else what disagrees.
// `byte` is the list's content (nullopt when the file does not exist). The list's file names the refusal, and
// `classifica`, when given, the row's.
std::optional<ArchivioRifiutato> verifica_lista_errori(const std::filesystem::path& file,
                                                       const std::optional<std::string_view>& byte,
                                                       std::string_view riga_classifica,
                                                       std::string_view categoria,
                                                       const std::filesystem::path& classifica = {});

} // namespace volpe
