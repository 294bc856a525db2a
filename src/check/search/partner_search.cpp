#include "check/search/partner_search.h"

#include "check/search/call_rating.h"
#include "common/call_rule.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/call_match.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

namespace volpe {

namespace {

constexpr std::string_view kSei = "      ";
constexpr std::string_view kUnErrore = " (1 err.) ";
// The pools' tail: the titolare's locator (6) and call (12).
constexpr std::size_t kCoda = kCodaSommaQso;

[[noreturn]] void riga_corta(std::string_view riga) {
    constexpr std::size_t kInizioMostrato = 60; // the start of the line the error names
    throw VolpeError(5, "line too short for its layout: " + std::string(riga.substr(0, kInizioMostrato)));
}

// The split of a pool line the partner search makes: the logged call (third field, blanks around
// removed) and the record text of its rows (from the third field on, less the pool's tail, seven blanks
// after it, 40 characters).
struct RecordPartner {
    std::string call_loggato;
    std::string testo;
};

RecordPartner dividi_record(std::string_view riga) {
    const auto call = call_del_record(riga);
    if (!call)
        riga_corta(riga);
    const std::string_view resto = riga.substr(static_cast<std::size_t>(call->data() - riga.data()));
    RecordPartner r;
    r.call_loggato = trim(*call);
    r.testo = left(std::string(senza_coda(resto, kCoda)) + "       ", 40);
    return r;
}

struct Passata {
    std::vector<std::string> righe;
    bool visto = false; // an unrated record of the partner was read
    bool info = false;
};

// A quick test of a logged call before it is rated, on the copy of its first and last characters the pool
// keeps: rules a to e need at least n - 2 characters of the call under exam (n its length, at most ten
// counted) in place, and rule f the last three characters equal. A call that passes neither cannot rate and
// is passed over without counting the characters it holds.
class FiltroValutazione {
public:
    explicit FiltroValutazione(std::string_view call_in_esame)
        : n_(std::min<std::size_t>(call_in_esame.size(), 10)),
          mancanze_(static_cast<int>(n_) - (static_cast<int>(call_in_esame.size()) - 2)),
          corto_(call_in_esame.size() < 3) {
        call_in_esame.copy(testa_, n_);
        if (!corto_)
            call_in_esame.substr(call_in_esame.size() - 3).copy(coda_, 3);
    }
    bool forse(const PoolIndicizzato::CallDellaRiga& c) const {
        if (corto_ || c.lunghezza < 3)
            return true;
        if (c.coda[0] == coda_[0] && c.coda[1] == coda_[1] && c.coda[2] == coda_[2])
            return true;
        int mancano = mancanze_;
        for (std::size_t k = 0; k < n_; ++k)
            if (c.testa[k] != testa_[k] && --mancano < 0)
                return false;
        return true;
    }

private:
    std::size_t n_;
    int mancanze_; // positions that may differ before rules a to e are out of reach
    bool corto_;
    char testa_[10] = {};
    char coda_[3] = {};
};

Passata passata_valutata(const PoolIndicizzato& pool, std::string_view call_in_esame,
                         std::string_view partner, EsitiRicerca& esiti) {
    Passata p;
    // The flags start again at every line read: only the last line's rating stays.
    if (!pool.righe().empty())
        esiti = {};
    const FiltroValutazione filtro(call_in_esame);
    for (std::size_t k : pool.del_titolare(partner)) {
        const PoolIndicizzato::CallDellaRiga& c = pool.call_righe()[k];
        if (!c.valida)
            riga_corta(pool.righe()[k]);
        p.info = true;
        if (!filtro.forse(c)) {
            p.visto = true;
            continue;
        }
        const Valutazione v = valuta_call(call_in_esame, pool.call_di(k));
        if (v.regola == 0) {
            p.visto = true;
            continue;
        }
        const RecordPartner r = dividi_record(pool.righe()[k]);
        esiti = {};
        esiti.un_errore = v.esito == Esito::UnErrore ? 1 : 0;
        esiti.due_errori = v.esito == Esito::DueErrori ? 1 : 0;
        esiti.scambio = v.esito == Esito::Scambio ? 1 : 0;
        p.righe.push_back(std::string(partner) + std::string(v.separatore) + r.testo + std::string(v.testo) +
                          v.ultimo);
        break;
    }
    return p;
}

Passata passata_pattern(const PoolIndicizzato& pool, std::string_view call_in_esame, std::string_view partner,
                        EsitiRicerca& esiti) {
    Passata p;
    for (std::size_t k : pool.del_titolare(partner)) {
        const RecordPartner r = dividi_record(pool.righe()[k]);
        if (!un_carattere_diverso(call_in_esame, r.call_loggato))
            continue;
        p.righe.push_back(std::string(partner) + std::string(kSei) + r.testo + std::string(kUnErrore) +
                          r.call_loggato);
        p.info = true;
        esiti.un_errore = 1;
    }
    return p;
}

} // namespace

std::string_view senza_coda(std::string_view riga, std::size_t n) {
    if (riga.size() < n)
        riga_corta(riga);
    return record_di_pool(riga, n);
}

RisultatoPartner ricerca_partner(const PoolIndicizzato& pool_categoria, const PoolIndicizzato& pool_contest,
                                 std::string_view call_in_esame, std::string_view call_corrispondente) {
    RisultatoPartner r;
    const PoolIndicizzato* pool = &pool_categoria;
    for (;;) {
        r.righe.clear();
        if (!pool->esiste()) {
            r.pool_mancante = true;
            return r;
        }
        Passata p = passata_valutata(*pool, call_in_esame, call_corrispondente, r.esiti);
        if (p.righe.empty()) {
            Passata q = passata_pattern(*pool, call_in_esame, call_corrispondente, r.esiti);
            r.info_errati = r.info_errati || q.info;
            p.righe = std::move(q.righe);
        }
        r.info_errati = r.info_errati || p.info;
        r.righe = std::move(p.righe);
        // One restart on the contest pool, when no unrated record of the partner was read.
        if (r.contest_cercato || p.visto)
            return r;
        pool = &pool_contest;
        r.contest_cercato = true;
    }
}

LogPartner log_partner(const PoolIndicizzato& pool_contest, std::string_view call_in_esame,
                       std::string_view partner) {
    LogPartner l;
    const std::string prefisso = std::string(partner) + " ";
    for (std::size_t k : pool_contest.del_titolare(partner)) {
        const std::string_view riga = pool_contest.righe()[k];
        l.righe.push_back(prefisso + std::string(senza_coda(riga, kCodaVistaPool)));
        // The call under exam stands whole in a field: its first occurrence is followed by ";".
        const std::size_t p = riga.find(call_in_esame);
        if (p != std::string_view::npos && p + call_in_esame.size() < riga.size() &&
            riga[p + call_in_esame.size()] == ';')
            l.selezione = static_cast<int>(l.righe.size()) - 1;
        l.trovato = true;
    }
    return l;
}

RisultatoEsatto ricerca_esatta(const PoolIndicizzato& pool_contest, const PoolIndicizzato& file_banda,
                               std::string_view call_in_esame, std::string_view partner_riga) {
    RisultatoEsatto r;
    const std::string partner = call_from_file_name(partner_riga);
    const std::size_t n = call_in_esame.size();
    // The call's characters are held in twelve slots.
    if (n > 12)
        throw VolpeError(errnum::kSubscript, "call under exam longer than 12 characters");
    if (!pool_contest.esiste())
        throw VolpeError(errnum::kFileNotFound, "contest pool missing");
    const int tutti = static_cast<int>(n);
    for (std::size_t k : pool_contest.del_titolare(partner)) {
        const std::string_view riga = pool_contest.righe()[k];
        ++r.contarighe;
        r.trovato_nel_pool = true;
        const int conta = conta_esatta(call_in_esame, call_lavorato_di_record(riga, n));
        if (conta == tutti || conta == tutti - 1)
            r.righe.push_back(partner + " " + std::string(senza_coda(riga, kCoda)));
    }
    if (r.trovato_nel_pool)
        return r;
    if (!file_banda.esiste()) {
        r.banda_mancante = true;
        return r;
    }
    for (std::size_t k : file_banda.del_titolare(partner)) {
        const std::string_view riga = file_banda.righe()[k];
        ++r.contarighe;
        if (conta_esatta(call_in_esame, call_lavorato_di_record(riga, n)) == tutti)
            r.righe.push_back(partner + "     " + std::string(senza_coda(riga, kCoda)));
    }
    return r;
}

namespace {

constexpr std::string_view kCorretto = " Call Corretto ";
constexpr std::string_view kSimile =
    " Call simile. Probabile errore del corrispondente e non NOT IN LOG. Controlla con orario ";
constexpr std::string_view kIniziali =
    " Questo call ha solo le stesse iniziali e potrebbe sssere una altro OM. "
    "controlla con l' orario del qso";

} // namespace

RisultatoSimili ricerca_simili(const PoolIndicizzato& est_tutti, std::string_view call_in_esame,
                               std::string_view partner, bool con_messaggi) {
    RisultatoSimili r;
    const std::array<std::string, 6> pattern = pattern_simili(call_in_esame);
    const std::string l3 = left(call_in_esame, 3) + "*";
    const std::string separatore = " " + std::string(26, '-');
    // The file is read from its start: the partner's lines after a bad line are never reached.
    const std::size_t primo_difettoso = est_tutti.primo_difettoso();
    for (std::size_t k : est_tutti.del_titolare(partner)) {
        if (k >= primo_difettoso)
            break;
        const std::string_view riga = est_tutti.righe()[k];
        const std::string call_lavorato = trim(partner_della_riga(record_est_tutti(riga)));
        int conta = 0;
        for (const std::string& p : pattern)
            conta += corrisponde(call_lavorato, p) ? 1 : 0;
        const std::string riga_lista =
            " " + left(std::string(dall_ora_di_slx(riga)) + std::string(23, ' '), 50);
        if (conta >= 1) {
            r.righe.push_back(riga_lista);
            if (con_messaggi) {
                r.righe.push_back(" " + std::string(call_lavorato == call_in_esame ? kCorretto : kSimile));
                r.righe.push_back(separatore);
            }
            r.info_errati = true;
        }
        if (r.righe.empty() && corrisponde(call_lavorato, l3)) {
            r.righe.push_back(riga_lista);
            if (con_messaggi) {
                r.righe.push_back(" " + std::string(kIniziali));
                r.righe.push_back(separatore);
            }
            r.info_errati = true;
        }
    }
    // Every line is split before its titolare is compared, so a bad line anywhere stops the search.
    r.errore = primo_difettoso < est_tutti.righe().size();
    return r;
}

RigheTitolare righe_del_titolare(const PoolIndicizzato& pool, std::string_view titolare,
                                 std::string_view prefisso, std::size_t coda, std::string_view cerca) {
    RigheTitolare t;
    for (std::size_t k : pool.del_titolare(titolare)) {
        const std::string_view riga = pool.righe()[k];
        t.righe.push_back(RigaLogEsame::qso(std::string(prefisso), senza_coda(riga, coda)));
        if (t.prima_con < 0 && riga.find(cerca) != std::string_view::npos)
            t.prima_con = static_cast<int>(t.righe.size()) - 1;
    }
    return t;
}

} // namespace volpe
