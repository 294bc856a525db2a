#include "check/exchange/report_check.h"

#include "check/run/qso_per_partner.h"
#include "check/run/report_row.h"
#include "common/text.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace volpe {

std::string tracciato_err_rapporto(std::string_view numero, std::string_view call_esame,
                                   std::string_view ricevuto, std::string_view inviato,
                                   std::string_view partner, Km km) {
    // Each value is a report of 3 characters and a number of 3 (or 5) characters. Numbers of 3 characters
    // go to their columns through the report row's column function; a longer one stands whole and moves
    // the later columns.
    const std::string_view num_r = ricevuto.substr(std::min<std::size_t>(3, ricevuto.size()));
    const std::string_view num_s = inviato.substr(std::min<std::size_t>(3, inviato.size()));
    const bool colonne = num_r.size() == 3 && num_s.size() == 3;
    std::string r;
    r.reserve(48 + call_esame.size());
    r.append(numero).append(" ").append(call_esame).append(" ");
    r.append(ricevuto.substr(0, 3)).append(colonne ? std::string_view("   ") : num_r).append(" : ");
    r.append(inviato.substr(0, 3)).append(colonne ? std::string_view("   ") : num_s).append(" ");
    append_fit(r, partner, 10);
    r.append(" ").append(km.text());
    if (colonne)
        scrivi_numeri_riga_report(r, call_esame.size(), num_r, num_s);
    return r;
}

namespace {

// The two values read alike in the compared form: whole (`completo`), or their last three characters (the
// three blanks in front of both are alike). A value is never shorter than 6 characters.
bool stesso_valore(const ValoreScambio& a, const ValoreScambio& b, bool completo) {
    if (completo)
        return a.n == b.n && a.testo == b.testo;
    return std::equal(a.testo.begin() + a.n - 3, a.testo.begin() + a.n, b.testo.begin() + b.n - 3);
}

} // namespace

RisultatoRapporto controllo_rapporto(const TabellaScambi& tabella, std::string_view call_esame,
                                     const OpzioniRapporto& opzioni, AvanzamentoConfronto* avanzamento) {
    RisultatoRapporto esito;
    const auto& righe = tabella.righe();
    const bool completo = opzioni.rst_num;
    // Whether the partner's pairs with this station are named in a duplicate line, asked once per partner.
    std::vector<std::pair<std::string_view, bool>> doppi_noti;
    const auto in_doppi = [&](std::string_view partner) {
        for (const auto& [p, si] : doppi_noti)
            if (p == partner)
                return si;
        const bool si = tabella.in_doppi(partner, call_esame);
        doppi_noti.emplace_back(partner, si);
        return si;
    };
    const auto partner_di = tabella.verso_call(call_esame);
    const std::vector<std::size_t>& della_stazione = tabella.del_titolare(call_esame);
    const QsoPerPartner per_partner_stazione(della_stazione, [&](std::size_t i) { return righe[i].id_call; });
    // A partner's record matches one of the station's QSOs when it gives the same mode and what it sent reads
    // as what the station received (one apart with the +/-1 rule).
    const auto combacia = [&](const TabellaScambi::RigaDi& partner, const RigaScambio& qso) {
        if (partner.codice_modo != qso.codice_modo)
            return false;
        if (stesso_valore(partner.inviato, qso.valore_ricevuto, completo))
            return true;
        return opzioni.no_piu_meno_1 &&
               std::abs(valore_ultime_tre(partner.inviato.vista()) - valore_ultime_tre(qso.ricevuto())) == 1;
    };
    for (const std::size_t i : della_stazione) {
        const RigaScambio& esame = righe[i];
        // The compared forms keep the last three characters: their numbers are the received value's.
        const int numero_r = valore_ultime_tre(esame.ricevuto());
        // Every record of the same mode whose sent value differs counts as compared, whoever holds it; with
        // the +/-1 rule a number one apart is neither compared nor listed.
        std::size_t confrontati = tabella.n_modo(esame.codice_modo) -
                                  tabella.n_modo_inviato(esame.codice_modo, esame.valore_ricevuto, completo);
        if (opzioni.no_piu_meno_1)
            confrontati -= tabella.n_modo_numero(esame.codice_modo, numero_r + 1) +
                           tabella.n_modo_numero(esame.codice_modo, numero_r - 1);
        esito.confrontati += confrontati;
        // A record the station marks as a duplicate, or one without distance, lists nothing; its partners'
        // records are still met, for the progress shown.
        const bool elenca = !esame.doppio && esame.km != 0;
        if (!elenca && !avanzamento)
            continue;

        // The partner's record that matches this QSO is its record: the partner's other records of the same
        // mode (a repeat, another QSO) are not compared with it. Without one, a record that matches another
        // QSO of the station with this partner is that QSO's.
        const std::span<const TabellaScambi::RigaDi> del_partner = partner_di.di(esame.id_call);
        const bool confermato =
            std::any_of(del_partner.begin(), del_partner.end(),
                        [&](const TabellaScambi::RigaDi& partner) { return combacia(partner, esame); });
        const auto di_un_altro_qso = [&](const TabellaScambi::RigaDi& q) {
            return per_partner_stazione.un_altro(esame.id_call, i,
                                                 [&](std::size_t k) { return combacia(q, righe[k]); });
        };
        for (const TabellaScambi::RigaDi& partner : del_partner) {
            if (partner.codice_modo != esame.codice_modo || combacia(partner, esame))
                continue;
            if (avanzamento)
                avanzamento->partner(partner.riga);
            if (!elenca || confermato || partner.doppio || partner.senza_km || di_un_altro_qso(partner) ||
                in_doppi(righe[partner.riga].titolare))
                continue;
            RigaErrRapporto riga;
            const std::string_view ricevuto_partner = righe[partner.riga].ricevuto();
            riga.numero = std::string(ricevuto_partner.substr(ricevuto_partner.size() - 3));
            riga.ricevuto = valore_confrontato(esame.ricevuto(), completo);
            riga.inviato = valore_confrontato(partner.inviato.vista(), completo);
            riga.partner = std::string(esame.call);
            riga.km = Km(esame.km);
            riga.riga_esame = i;
            riga.riga_partner = partner.riga;
            riga.testo = tracciato_err_rapporto(riga.numero, call_esame, riga.ricevuto, riga.inviato,
                                                riga.partner, riga.km);
            esito.righe.push_back(std::move(riga));
            ++esito.elencati;
        }
        if (avanzamento)
            avanzamento->riga_fatta(i);
    }
    return esito;
}

std::optional<std::string> intestazione_err_rapporto(std::size_t lunghezza) {
    // The column titles stand over the row's columns, which move with the length of the call.
    static constexpr std::string_view kTitoli[] = {
        "            rapporto ricevuto da:   RST Num. trasmesso da:         qrb",
        "            rapporto ricevuto da:      RST Num. trasmesso da:        qrb",
        "            rapporto ricevuto da:         RST Num. trasmesso da:       qrb",
        "            rapporto ricevuto da:            RST Num. trasmesso da:      qrb",
        "            rapporto ricevuto da:               RST Num. trasmesso da:     qrb",
        "            rapporto ricevuto da:                RST Num. trasmesso da:    qrb",
    };
    if (lunghezza < 4)
        return std::nullopt;
    return std::string(kTitoli[std::min<std::size_t>(lunghezza, 9) - 4]);
}

std::string messaggio_esito(std::size_t elencati, std::size_t confrontati, std::size_t n_qso_libreria) {
    if (elencati != 0)
        return {};
    if (confrontati == 0)
        return " nessun qso \xE8 stato trovato nei log pervenuti";
    return std::to_string(std::min(confrontati, n_qso_libreria)) + " qso su " +
           std::to_string(n_qso_libreria) + " sono stati controllati risultano corretti";
}

} // namespace volpe
