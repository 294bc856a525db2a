#include "check/errors/exchange_table.h"

#include "common/text.h"
#include "contest/qso_record.h"

namespace volpe {

std::string numero_normale(std::string_view campo) {
    std::string n = without_blanks(campo.substr(0, std::min<std::size_t>(5, campo.size())));
    switch (n.size()) {
    case 0:
        return "000";
    case 1:
        return "00" + n;
    case 2:
        return "0" + n;
    case 4:
        return n.substr(1);
    default:
        return n;
    }
}

int valore_ultime_tre(std::string_view valore) {
    const std::string_view tre = valore.size() > 3 ? valore.substr(valore.size() - 3) : valore;
    int n = 0;
    for (const char c : tre) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string valore_confrontato(std::string_view valore, bool completo) {
    if (completo)
        return std::string(valore);
    return "   " + std::string(valore.size() > 3 ? valore.substr(valore.size() - 3) : valore);
}

TabellaNonValida::TabellaNonValida(Motivo motivo, std::size_t righe_pool, std::string ultima_riga)
    : std::runtime_error("tabella dei qso non valida"), motivo_(motivo), righe_pool_(righe_pool),
      ultima_riga_(std::move(ultima_riga)) {
    std::size_t da = 0;
    for (int& p : pv_) {
        const std::size_t k = ultima_riga_.find(';', da);
        if (k == std::string::npos)
            break;
        p = static_cast<int>(k + 1);
        da = k + 1;
    }
}

std::string TabellaScambi::chiave(std::string_view a, std::string_view b) {
    std::string k;
    k.reserve(a.size() + b.size() + 1);
    k.append(a).push_back('\0');
    k.append(b);
    return k;
}

std::string TabellaScambi::chiave(std::string_view a, int n) {
    return chiave(a, std::to_string(n));
}

TabellaScambi::TabellaScambi(const std::vector<std::string_view>& righe,
                             const std::vector<std::string_view>& doppi) {
    if (righe.size() > kMaxRigheTabella)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppeRighe, righe.size(),
                               std::string(righe[kMaxRigheTabella]));
    if (doppi.size() > kMaxRigheDoppi)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppiDoppi, righe.size(),
                               std::string(doppi[kMaxRigheDoppi]));
    doppi_.assign(doppi.begin(), doppi.end());
    righe_.resize(righe.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view linea = righe[k];
        if (linea.size() < 12)
            continue;
        const auto campi = campi_record_vista(linea);
        if (!campi)
            throw TabellaNonValida(TabellaNonValida::Motivo::RecordNonDivisibile, righe.size(),
                                   std::string(linea));
        const auto& c = campi->campo;
        RigaScambio& r = righe_[k];
        r.qso = true;
        r.owner = rtrim(linea.substr(linea.size() - 12));
        r.call = rtrim(campo_call_qso(c[2]));
        r.modo = std::string(c[3].substr(0, std::min<std::size_t>(1, c[3].size())));
        r.inviato = fit(c[4], 3) + numero_normale(c[5]);
        r.numero_ricevuto = numero_normale(c[7]);
        r.ricevuto = fit(c[6], 3) + r.numero_ricevuto;
        r.scambio = trim(fit(c[8], 6));
        r.km = val(rtrim(c[10]));
        r.doppio = linea.size() >= 20 && linea.substr(linea.size() - 20, 2) == ";D";

        per_coppia_[chiave(r.owner, r.call)].push_back(k);
        per_titolare_[r.owner].push_back(k);
        ++per_modo_[r.modo];
        ++per_inviato_completo_[chiave(r.modo, r.inviato)];
        ++per_inviato_numero_[chiave(r.modo, valore_confrontato(r.inviato, false))];
        ++per_valore_numero_[chiave(r.modo, valore_ultime_tre(r.inviato))];
    }
}

const std::vector<std::size_t>& TabellaScambi::coppie(std::string_view owner, std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    const auto it = per_coppia_.find(chiave(owner, call));
    return it == per_coppia_.end() ? nessuna : it->second;
}

const std::vector<std::size_t>& TabellaScambi::del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    const auto it = per_titolare_.find(owner);
    return it == per_titolare_.end() ? nessuna : it->second;
}

bool TabellaScambi::in_doppi(std::string_view a, std::string_view b) const {
    for (const std::string& d : doppi_)
        if (d.find(a) != std::string::npos && d.find(b) != std::string::npos)
            return true;
    return false;
}

std::size_t TabellaScambi::n_modo(std::string_view modo) const {
    const auto it = per_modo_.find(modo);
    return it == per_modo_.end() ? 0 : it->second;
}

std::size_t TabellaScambi::n_modo_inviato(std::string_view modo, std::string_view valore,
                                          bool completo) const {
    const auto& m = completo ? per_inviato_completo_ : per_inviato_numero_;
    const auto it = m.find(chiave(modo, valore));
    return it == m.end() ? 0 : it->second;
}

std::size_t TabellaScambi::n_modo_numero(std::string_view modo, int numero) const {
    const auto it = per_valore_numero_.find(chiave(modo, numero));
    return it == per_valore_numero_.end() ? 0 : it->second;
}

} // namespace volpe
