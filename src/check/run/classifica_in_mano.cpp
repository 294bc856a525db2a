#include "check/run/classifica_in_mano.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/transazione.h"

#include <filesystem>

namespace volpe {

namespace {

// The station row of `call` among `righe` (row 0 the header).
std::optional<std::size_t> indice_di_call(const std::vector<std::string>& righe, std::string_view call) {
    for (std::size_t k = 1; k < righe.size(); ++k)
        if (call_di_riga_vista(righe[k]) == call)
            return k;
    return std::nullopt;
}

// Some station row of `righe` (row 0 the header) carries step 6's total.
bool con_totali(const std::vector<std::string>& righe) {
    for (std::size_t k = 1; k < righe.size(); ++k)
        if (RigaClassifica{righe[k]}.con_totale())
            return true;
    return false;
}

// The file's rows as it now is, with the station's row put in place of the row of the same call (added when
// the file no longer has it).
std::vector<std::string> righe_dal_file(std::vector<std::string> righe_file,
                                        const std::string& riga_stazione) {
    std::vector<std::string> righe;
    for (std::string& r : righe_file)
        if (!r.empty())
            righe.push_back(std::move(r));
    if (riga_stazione.empty())
        return righe;
    if (const auto k = indice_di_call(righe, call_di_riga(riga_stazione)))
        righe[*k] = riga_stazione;
    else
        righe.push_back(riga_stazione);
    return righe;
}

} // namespace

void ClassificaInMano::scegli(std::string file) {
    categoria_ = std::filesystem::path(file).filename().string().substr(0, 2);
    file_ = std::move(file);
    scorta_nota_.reset();
}

namespace {

// The file's identity; nothing when it cannot be looked at.
std::optional<FileIdentity> impronta(const std::string& file) {
    FileIdentity i = file_identity(file);
    return i.exists ? std::optional(i) : std::nullopt;
}

} // namespace

bool ClassificaInMano::come_noto() const {
    if (!contenuto_noto_ || !noto_)
        return false;
    const std::optional<FileIdentity> ora = impronta(file_);
    return ora && *ora == noto_->file && ora->size == contenuto_noto_->size();
}

std::optional<ClassificaInMano::RisultatoCarico> ClassificaInMano::carica() {
    // The stat is taken before the read: a change between the two leaves a stat that no longer matches, so
    // the next look at the file reads it in full.
    const std::optional<FileIdentity> prima = impronta(file_);
    std::optional<std::string> contenuto = try_read_bytes(file_);
    if (!contenuto)
        return std::nullopt;
    RisultatoCarico esito;
    std::vector<std::string> righe;
    std::size_t linea_file = 0;
    for (std::string& riga : split_lines(*contenuto)) {
        ++linea_file;
        if (righe.empty() && !intestazione_valida(riga)) {
            esito.intestazione_corrotta = true;
            break;
        }
        if (riga.empty())
            continue;
        if (!righe.empty() && riga.size() < kLunghezzaRigaCla && !esito.riga_tagliata)
            esito.riga_tagliata.emplace(linea_file, riga.size());
        righe.push_back(std::move(riga));
    }
    righe_ = std::move(righe);
    inizi_.clear();
    totale_sostituito_ = false;
    passo6_superato_.reset();
    passo6_nominati_.clear();
    contenuto_noto_ = righe_.empty() ? std::nullopt : std::move(contenuto);
    noto_.reset();
    if (contenuto_noto_ && prima)
        noto_ = ContenutoNoto{*prima, impronta_di(*contenuto_noto_)};
    caricata_ = true;
    return esito;
}

void ClassificaInMano::prendi(std::string file, std::vector<std::string> righe) {
    scegli(std::move(file));
    righe_ = std::move(righe);
    inizi_.clear();
    totale_sostituito_ = false;
    passo6_superato_.reset();
    passo6_nominati_.clear();
    contenuto_noto_.reset();
    noto_.reset();
}

void ClassificaInMano::svuota() {
    righe_.clear();
    inizi_.clear();
}

void ClassificaInMano::lascia() {
    righe_.clear();
    inizi_.clear();
    totale_sostituito_ = false;
    passo6_superato_.reset();
    passo6_nominati_.clear();
    contenuto_noto_.reset();
    noto_.reset();
    scorta_nota_.reset();
}

bool ClassificaInMano::sostituisci_riga(std::size_t indice, std::string riga) {
    if (riga.empty() || indice < 1 || indice >= righe_.size())
        return false;
    if (RigaClassifica{righe_[indice]}.con_totale())
        totale_sostituito_ = true;
    if (riga.size() > kLunghezzaRigaCla)
        riga.resize(kLunghezzaRigaCla);
    righe_[indice] = std::move(riga);
    segna_cambiata(indice);
    return true;
}

std::optional<std::size_t> ClassificaInMano::sostituisci_riga_stazione(std::string riga) {
    const std::optional<std::size_t> k = riga_di_call(call_di_riga(riga));
    if (k)
        sostituisci_riga(*k, std::move(riga));
    return k;
}

void ClassificaInMano::ripristina_riga(std::size_t indice, std::string riga) {
    if (indice >= righe_.size())
        return;
    righe_[indice] = std::move(riga);
    segna_cambiata(indice);
}

void ClassificaInMano::segna_cambiata(std::size_t k) {
    if (k < cambiate_.size())
        cambiate_[k] = true;
}

void ClassificaInMano::righe_salvate() {
    inizi_.resize(righe_.size() + 1);
    std::size_t posto = 0;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        inizi_[k] = posto;
        posto += riga_salvata(righe_[k], k).size() + 2;
    }
    inizi_[righe_.size()] = posto;
    cambiate_.assign(righe_.size(), false);
}

std::string ClassificaInMano::byte_in_ordine(const std::vector<std::size_t>& ordine) const {
    std::string out;
    out.reserve(ordine.size() * (kLunghezzaRigaConTotale + 2));
    const bool da_salvate =
        inizi_.size() == righe_.size() + 1 && contenuto_noto_ && inizi_.back() == contenuto_noto_->size();
    const auto salvata = [&](std::size_t k) { return da_salvate && !cambiate_[k]; };
    for (std::size_t i = 0; i < ordine.size();) {
        const std::size_t k = ordine[i];
        if (!salvata(k)) {
            out += riga_salvata(righe_[k], k);
            out += "\r\n";
            ++i;
            continue;
        }
        // The run of rows that follow one another here as they did in the saved content.
        std::size_t fine = i + 1;
        while (fine < ordine.size() && ordine[fine] == ordine[fine - 1] + 1 && salvata(ordine[fine]))
            ++fine;
        out.append(*contenuto_noto_, inizi_[k], inizi_[ordine[fine - 1] + 1] - inizi_[k]);
        i = fine;
    }
    return out;
}

ClassificaInMano::Salvataggio ClassificaInMano::salvataggio(std::optional<std::size_t> cambiata,
                                                            bool ordinata) const {
    if (cambiata && (*cambiata < 1 || *cambiata >= righe_.size()))
        cambiata.reset();
    Salvataggio s;
    // The file is read once, when its stat no longer matches the one taken when the content was noted: to
    // see whether another step changed it, and for its rows when it did (a file gone since gives its error
    // as the read of the rows does).
    if (contenuto_noto_ && !come_noto()) {
        const std::optional<std::string> ora = try_read_bytes(file_);
        if (ora != contenuto_noto_) {
            std::vector<std::string> righe_file = ora ? split_lines(*ora) : read_lines(file_);
            if (cambiata && (totale_sostituito_ || con_totali(righe_file)))
                s.passo6_superato = call_di_riga(righe_[*cambiata]);
            s.righe = righe_dal_file(std::move(righe_file), cambiata ? righe_[*cambiata] : std::string());
            if (ordinata)
                s.righe = ordina_classifica(std::move(s.righe));
            else
                for (std::size_t k = 0; k < s.righe.size(); ++k)
                    s.righe[k].resize(riga_salvata(s.righe[k], k).size());
            s.byte = join_crlf(s.righe);
            s.dal_file = true;
            return s;
        }
    }
    if (cambiata && (totale_sostituito_ || con_totali(righe_))) {
        std::string call = call_di_riga(righe_[*cambiata]);
        if (totale_sostituito_ || !passo6_nominati_.contains(call))
            s.passo6_superato = std::move(call);
    }
    // The rows in hand are written in their new order from where they stand: none is copied.
    if (ordinata) {
        s.ordine = ordine_classifica(righe_, cambiata);
    } else {
        for (std::size_t k = 0; k < righe_.size(); ++k)
            if (!righe_[k].empty())
                s.ordine.push_back(k);
    }
    s.byte = byte_in_ordine(s.ordine);
    return s;
}

void ClassificaInMano::scrivi(const ContestPaths& paths, Salvataggio s) {
    Transazione t(paths);
    t.sostituisci(file_, s.byte, file_noto());
    t.esegui();
    salvata(std::move(s), t);
}

std::string ClassificaInMano::scorta() const {
    // A backup row is the row cut to its first 122 characters (the header loses its last one, the station
    // rows the console's suffix), in list order.
    std::vector<std::size_t> tutte(righe_.size());
    for (std::size_t k = 0; k < tutte.size(); ++k)
        tutte[k] = k;
    return byte_in_ordine(tutte);
}

void ClassificaInMano::salvata(Salvataggio s, const Transazione& t) {
    // The identity the change saw when it ended; the file looked at again when the change cannot tell it.
    noto_ = t.lasciato(file_);
    if (!noto_)
        if (const std::optional<FileIdentity> ora = impronta(file_))
            noto_ = ContenutoNoto{*ora, impronta_di(s.byte)};
    scorta_nota_ = t.lasciato(file_scorta());
    if (s.dal_file) {
        righe_ = std::move(s.righe);
    } else {
        std::vector<std::string> ordinate;
        ordinate.reserve(s.ordine.size());
        for (const std::size_t k : s.ordine) {
            std::string& r = righe_[k];
            r.resize(riga_salvata(r, k).size());
            ordinate.push_back(std::move(r));
        }
        righe_ = std::move(ordinate);
    }
    contenuto_noto_ = std::move(s.byte);
    passo6_superato_ = std::move(s.passo6_superato);
    if (passo6_superato_)
        passo6_nominati_.insert(*passo6_superato_);
    totale_sostituito_ = false;
    righe_salvate();
}

std::optional<std::size_t> ClassificaInMano::riga_di_call(std::string_view call) const {
    return indice_di_call(righe_, call);
}

bool ClassificaInMano::cambiata() const {
    if (!contenuto_noto_ || come_noto())
        return false;
    return try_read_bytes(file_) != contenuto_noto_;
}

} // namespace volpe
