#pragma once
// The searches of one QSO in the partner's log, as pure functions over the snapshot's pools and foreign
// files. Each takes the lines of one titolare from the snapshot's index, in file order, so its rows, their
// order, the row selected and the match that wins are those of reading the file from its start; no file is
// read. The search engine (qso_search.h) puts the rows in the console's lists.
//
// A line too short for the layout a search cuts it by (fewer than three ";" where the call is taken, fewer
// characters than the tail it drops) throws VolpeError 5: the search's general error, never a read past the
// line's end.

#include "check/run/log_searches.h"
#include "check/run/riga_log_esame.h"
#include "contest/store_snapshot.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// A pool line's record: the line without its tail of `n` characters (`record_di_pool`); throws VolpeError 5
// when the line is shorter than the tail.
std::string_view senza_coda(std::string_view riga, std::size_t n);

// The partner search of one QSO (`cerca_qso2_Click` without its fall-backs): the rated pass over the
// partner's lines of the category pool, the pattern pass when it listed nothing, and one restart on the
// contest pool when no unrated record of the partner was met.
struct RisultatoPartner {
    std::vector<std::string> righe;
    EsitiRicerca esiti;         // as the last line read left them (none when no pool line was read)
    bool info_errati = false;   // a partner record was rated or listed
    bool pool_mancante = false; // a pool was missing when opened: the search stops, nothing more is done
    bool contest_cercato = false;
};
// `call_corrispondente` with "/" for "_" already; `call_in_esame` as held.
RisultatoPartner ricerca_partner(const PoolIndicizzato& pool_categoria, const PoolIndicizzato& pool_contest,
                                 std::string_view call_in_esame, std::string_view call_corrispondente);

// The partner's log from the contest pool (`List_log_call_esame_Click`): the rows, the row to select (the
// later QSO holding the call under exam whole in a field; -1 none) and whether the partner's log was found.
struct LogPartner {
    std::vector<std::string> righe;
    int selezione = -1;
    bool trovato = false;
};
LogPartner log_partner(const PoolIndicizzato& pool_contest, std::string_view call_in_esame,
                       std::string_view partner);

// The exact search over the contest pool, then the band file (`cerca_senza_like_Click` from its step 6).
struct RisultatoEsatto {
    std::vector<std::string> righe;
    bool trovato_nel_pool = false; // the partner's log is in the contest pool (the band file is not read)
    bool banda_mancante = false;   // the band file was needed and is missing
    int contarighe = 0;            // the partner's lines met
};
// Throws VolpeError 9 for a call under exam of more than 12 characters, 53 for a missing contest pool.
RisultatoEsatto ricerca_esatta(const PoolIndicizzato& pool_contest, const PoolIndicizzato& file_banda,
                               std::string_view call_in_esame, std::string_view partner);

// The similar-call search over "est-tutti_log.qso" (`Cerca_con_like_Click` step 5). `con_messaggi`: the
// rating and separator rows are added (both view flags 0). A bad line of the file (shorter than 15
// characters, or a record without three ";" in its first 58 characters) stops the search there: the rows
// listed before it are in `righe` and `errore` is set.
struct RisultatoSimili {
    std::vector<std::string> righe;
    bool info_errati = false;
    bool errore = false;
};
RisultatoSimili ricerca_simili(const PoolIndicizzato& est_tutti, std::string_view call_in_esame,
                               std::string_view partner, bool con_messaggi);

// The lines of `titolare` in a pool as rows of the log under exam: `prefisso`, then the line less its last
// `coda` characters; and the first row whose line holds `cerca` (-1 none).
struct RigheTitolare {
    std::vector<RigaLogEsame> righe;
    int prima_con = -1;
};
RigheTitolare righe_del_titolare(const PoolIndicizzato& pool, std::string_view titolare,
                                 std::string_view prefisso, std::size_t coda, std::string_view cerca);

} // namespace volpe
