#include "classification/station_score.h"

#include "common/errors.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace volpe::classification {

namespace {

// Views into the station's pool line (which outlives the computation), or into a fixed text.
struct RigaQso {
    std::string_view call;      // worked call (its 12 columns), trailing blanks removed
    std::string_view modo;      // "SSB", "CW " or the mode field as the log holds it
    std::string_view provincia; // received exchange (its 6 columns), trailing blanks removed
    std::string_view km;        // the points field as text, trailing blanks removed
    bool bonus = false;
};

// One entry of the error list, as the score reads it.
struct VoceErrore {
    std::string partner; // 8-19, trailing blanks removed
    std::string numero;  // 20-22
    bool unico = false;  // 27-38 is the unique-call type
    std::string km;      // 69-72
};

const ProvinceTable& tabella() {
    static const ProvinceTable t = [] {
        ProvinceTable p;
        p.elenco_province_click();
        return p;
    }();
    return t;
}

std::string_view modo_di(std::string_view campo_modo, std::string_view rst_inviato) {
    const std::string_view m = trim_view(campo_modo);
    if (trim_view(rst_inviato).size() == 3 || m == "2")
        return "CW ";
    if (m == "1")
        return "SSB";
    return campo_modo;
}

std::vector<RigaQso> righe_qso(const std::vector<std::string_view>& pool) {
    std::vector<RigaQso> righe;
    for (std::string_view linea : pool) {
        if (linea.size() < kCodaSommaQso)
            continue;
        const auto campi = campi_record_vista(record_di_pool(linea, kCodaSommaQso));
        if (!campi)
            continue;
        if (righe.size() >= kMaxQsoStazione)
            throw VolpeError(errnum::kSubscript, "more QSOs than a station can hold");
        const auto& c = campi->campo;
        RigaQso r;
        r.call = rtrim_view(c[2].substr(0, std::min<std::size_t>(c[2].size(), 12)));
        r.modo = modo_di(c[3], c[4]);
        r.provincia = rtrim_view(c[8].substr(0, std::min<std::size_t>(c[8].size(), 6)));
        r.km = rtrim_view(c[10]);
        righe.push_back(r);
    }
    return righe;
}

// The error list, read only when a part needs it: missing, it is the error "file not found".
class ListaErrori {
public:
    explicit ListaErrori(const std::optional<std::vector<std::string>>& righe) : righe_(righe) {}

    const std::vector<VoceErrore>& voci() {
        if (!righe_)
            throw VolpeError(errnum::kFileNotFound, "the station's error list is missing");
        if (!lette_) {
            for (const std::string& l : *righe_)
                voci_.push_back({rtrim(partner_di_voce(l)), std::string(numero_qso_di_voce(l)),
                                 tipo_di_voce(l, kTipoCallUnico.size()) == kTipoCallUnico,
                                 std::string(km_di_voce(l))});
            for (const VoceErrore& v : voci_)
                if (!v.unico)
                    penalizzati_.insert(v.partner);
            lette_ = true;
        }
        return voci_;
    }
    // True when an entry other than a unique call names `call` as its partner.
    bool penalizzato(std::string_view call) {
        voci();
        return penalizzati_.contains(call);
    }

private:
    const std::optional<std::vector<std::string>>& righe_;
    std::vector<VoceErrore> voci_;
    // The partners of the entries other than a unique call (views into `voci_`, which stays as it is).
    std::unordered_set<std::string_view> penalizzati_;
    bool lette_ = false;
};

std::string voce_lista(const RigaQso& r) {
    return "[ " + std::string(r.provincia) + " " + lower_ascii(r.call) + " " + lower_ascii(r.modo) + "]  -  ";
}

void province(const std::vector<RigaQso>& qso, ListaErrori& errori, const OpzioniPunteggio& o,
              RisultatoStazione& r) {
    if (!o.province)
        return;
    bool tutte_vuote = true;
    for (const RigaQso& q : qso)
        tutte_vuote = tutte_vuote && q.provincia.empty();
    if (tutte_vuote)
        return;
    if (o.errore)
        errori.voci(); // the list is needed whenever there are QSOs to look at
    // A province counts when one of its QSOs is valid: an error entry against the partner takes away that
    // QSO, not the province. The first valid QSO of each province, in pool order, carries its multiplier; a
    // province whose every QSO the error list takes away is lost, and named once.
    std::unordered_set<std::string_view> contate;
    std::vector<std::string_view> perse;
    for (const RigaQso& q : qso) {
        if (q.provincia.empty() || tabella().find(q.provincia) == 0)
            continue;
        if (o.errore && errori.penalizzato(q.call)) {
            if (std::find(perse.begin(), perse.end(), q.provincia) == perse.end())
                perse.push_back(q.provincia);
            continue;
        }
        if (contate.insert(q.provincia).second) {
            ++r.province;
            r.lista_prov2 += std::string(q.provincia) + "-";
        }
    }
    for (std::string_view p : perse)
        if (!contate.contains(p))
            r.errore_province += " " + std::string(p);
}

void provincia_bonus(std::vector<RigaQso>& qso, ListaErrori& errori, const OpzioniPunteggio& o,
                     RisultatoStazione& r) {
    if (!o.call_fr)
        return;
    for (RigaQso& q : qso) {
        const std::size_t zero = q.call.find('0');
        q.bonus = q.provincia == kProvinciaBonus && zero != std::string::npos && zero >= 1;
        if (q.bonus && o.errore && errori.penalizzato(q.call))
            q.bonus = false;
    }
    for (const RigaQso& q : qso) {
        if (!q.bonus)
            continue;
        const auto km = valore_punti(q.km);
        if (!km)
            throw VolpeError(errnum::kTypeMismatch, "the points of a QSO are not a number");
        ++r.call_fr;
        r.lista_prov_fr += voce_lista(q);
        r.qrb_agg_fr += *km;
        r.qrb_fr += "      " + num_text(*km) + "        " + "     -     ";
    }
}

void stazione_jolly(std::vector<RigaQso>& qso, ListaErrori& errori, const OpzioniPunteggio& o,
                    const std::string& call_jolly, RisultatoStazione& r) {
    if (!o.jolly)
        return;
    for (RigaQso& q : qso) {
        q.bonus = contains(q.call, call_jolly);
        if (q.bonus)
            r.km_jolly += val(q.km);
    }
    if (o.errore) {
        for (const VoceErrore& v : errori.voci()) {
            if (v.unico || v.partner != call_jolly)
                continue;
            r.km_errore_jolly += val(v.km);
            r.lbl_jol += "qso " + v.numero + " " + call_jolly + " " + v.km + "Qrb error  -  ";
        }
    }
    // The jolly station counts once per mode.
    for (std::size_t i = 0; i < qso.size(); ++i) {
        if (qso[i].call != call_jolly)
            continue;
        for (std::size_t j = i + 1; j < qso.size(); ++j)
            if (qso[j].call == call_jolly && qso[j].modo == qso[i].modo)
                qso[j].bonus = false;
    }
    for (const RigaQso& q : qso) {
        if (!q.bonus)
            continue;
        ++r.jolly;
        r.lista_jolly += voce_lista(q);
    }
    r.qrb_jolly = r.km_jolly - r.km_errore_jolly;
}

} // namespace

MoltiplicatoreFuoriMisura::MoltiplicatoreFuoriMisura(RisultatoStazione risultato)
    : VolpeError(errnum::kOverflow, "the multiplier of " + risultato.call + " does not fit its two columns"),
      risultato_(std::move(risultato)) {}

std::string formato_migliaia(double valore) {
    const long long n = std::llround(valore);
    if (n == 0)
        return {};
    const std::string cifre = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        if (i > 0 && (cifre.size() - i) % 3 == 0)
            out += '.';
        out += cifre[i];
    }
    return n < 0 ? "-" + out : out;
}

bool riga_intestazione(std::string_view riga) {
    return contains(riga, kMarcaIntestazioneCla);
}

RisultatoStazione calcola_stazione(std::string_view riga, const std::vector<std::string_view>& pool,
                                   const std::optional<std::vector<std::string>>& lista_errori,
                                   const OpzioniPunteggio& o, const ImpostazioniPunteggio& impostazioni) {
    RisultatoStazione r;
    r.evidenzia = cut(riga, kLunghezzaRigaCla);
    r.call = call_di_riga(riga);
    r.qrb_valido = km_validi_di_riga(riga);
    r.qrb_valido_testo = formato_migliaia(r.qrb_valido);

    std::vector<RigaQso> qso = righe_qso(pool);
    ListaErrori errori(lista_errori);
    province(qso, errori, o, r);
    provincia_bonus(qso, errori, o, r);
    stazione_jolly(qso, errori, o, impostazioni.call_jolly, r);

    r.totale_aggiuntivo = r.km_jolly + r.qrb_agg_fr - r.km_errore_jolly;
    r.moltiplicatore = o.province ? r.province : 0;
    r.tot_molt = std::to_string(r.province);
    r.totale_qrb_valido = r.qrb_valido + r.totale_aggiuntivo;
    if (r.moltiplicatore == 0) {
        r.moltiplicatore = 1;
        r.tot_molt = "0 :)";
        r.messaggio = true;
    }
    if (r.moltiplicatore > kMoltiplicatoreMassimo)
        throw MoltiplicatoreFuoriMisura(std::move(r));
    r.totale = r.totale_qrb_valido * r.moltiplicatore;
    r.extra_totale = formato_migliaia(r.totale);
    r.nuova_riga = riga_con_totale(riga, std::to_string(r.moltiplicatore), num_plain(r.totale));
    return r;
}

} // namespace volpe::classification
