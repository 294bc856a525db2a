#include "check/exchange/province_check.h"

#include "common/text.h"
#include "contest/record_qso.h"
#include "contest/store_snapshot.h"

#include <optional>

namespace volpe {

std::string tracciato_err_provincia(std::string_view numero, std::string_view call_esame,
                                    std::string_view scambio, std::string_view provincia,
                                    std::string_view partner, Km km) {
    std::string r;
    r.reserve(48);
    r.append(numero).append(" ");
    r.append(cut(std::string(call_esame) + "       ", 10));
    r.append("   ").append(scambio).append("  |  ").append(provincia).append(" ");
    append_fit(r, partner, 10);
    r.append(" ").append(km.text());
    return r;
}

RisultatoProvincia controllo_provincia(const TabellaScambi& tabella, std::string_view call_esame,
                                       const ProvinciaDi& provincia_di, AvanzamentoConfronto* avanzamento) {
    RisultatoProvincia esito;
    const auto& righe = tabella.righe();
    // The partners' records are looked at only for a QSO whose exchange differs: their index is made then.
    std::optional<TabellaScambi::VersoCall> partner_di;
    // The partner's record with which row `i` is listed, or null.
    const auto scelto_per = [&](std::size_t i, const std::string& provincia) -> const TabellaScambi::RigaDi* {
        const RigaScambio& esame = righe[i];
        if (equals(esame.scambio(), provincia))
            return nullptr;
        // A differing exchange counts every row of the table as compared.
        esito.confrontati += tabella.size();
        // A record the station marks as a duplicate, or one without distance, lists nothing; its partners'
        // records are still met, for the progress shown.
        const bool elenca = !esame.doppio && esame.km != 0;
        if (!elenca && !avanzamento)
            return nullptr;
        // The partner's log must hold the QSO too. A partner worked more than once (in another mode) holds
        // several records of the station: the QSO is listed once, with the record of its own mode when the
        // partner has one, else with the first.
        const TabellaScambi::RigaDi* scelto = nullptr;
        if (!partner_di)
            partner_di = tabella.verso_call(call_esame);
        for (const TabellaScambi::RigaDi& partner : partner_di->di(esame.id_call)) {
            if (avanzamento)
                avanzamento->partner(partner.riga);
            if (!elenca || partner.doppio || partner.senza_km ||
                tabella.in_doppi(righe[partner.riga].titolare, righe[partner.riga].call))
                continue;
            if (scelto == nullptr ||
                (scelto->codice_modo != esame.codice_modo && partner.codice_modo == esame.codice_modo))
                scelto = &partner;
        }
        return scelto;
    };
    for (const std::size_t i : tabella.del_titolare(call_esame)) {
        const RigaScambio& esame = righe[i];
        const std::string provincia = provincia_di(esame.call);
        if (const TabellaScambi::RigaDi* scelto = scelto_per(i, provincia)) {
            RigaErrProvincia riga;
            riga.numero = std::string(righe[scelto->riga].numero_ricevuto());
            riga.scambio = std::string(esame.scambio());
            riga.provincia = provincia;
            riga.partner = std::string(esame.call);
            riga.km = Km(esame.km);
            riga.riga_esame = i;
            riga.riga_partner = scelto->riga;
            riga.codice_modo = esame.codice_modo;
            riga.inviato = std::string(esame.inviato());
            riga.testo = tracciato_err_provincia(riga.numero, call_esame, riga.scambio, riga.provincia,
                                                 riga.partner, riga.km);
            esito.righe.push_back(std::move(riga));
            ++esito.elencati;
        }
        if (avanzamento)
            avanzamento->riga_fatta(i);
    }
    return esito;
}

int posizione_qso_provincia(const PoolIndicizzato& pool, std::string_view call_esame,
                            const RigaErrProvincia& riga) {
    int posizione = 0;
    for (const std::size_t k : pool.del_titolare(call_esame)) {
        if (const auto campi = campi_record_vista(pool.righe()[k]);
            campi && campi->call_lavorato() == riga.partner) {
            const ValoriScambio v = valori_scambio(*campi);
            if (v.codice_modo == riga.codice_modo && v.inviato.vista() == riga.inviato)
                return posizione;
        }
        ++posizione;
    }
    return -1;
}

} // namespace volpe
