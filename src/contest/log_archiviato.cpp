#include "contest/log_archiviato.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <algorithm>

namespace volpe {

CampiLibreria campi_libreria(const CampiRecordVista& maiuscolo) {
    CampiLibreria c;
    const std::string call = campo_call_qso(maiuscolo.campo[2]);
    const bool italiano = !call.empty() && call.front() == 'I';
    c.call = rtrim(call);
    const std::string_view locatore = maiuscolo.campo[9];
    c.locatore = rtrim_view(locatore.substr(0, std::min<std::size_t>(8, locatore.size())));
    c.punti = rtrim_view(maiuscolo.campo[10]);
    c.scambio = italiano ? trim_view(maiuscolo.campo[8]) : std::string_view("  ");
    return c;
}

std::string call_log_di(std::string_view valore_pcall) {
    std::string call = upper_ascii(valore_pcall.substr(0, std::min<std::size_t>(12, valore_pcall.size())));
    std::replace(call.begin(), call.end(), '-', '/');
    return call_in_colonna(call);
}

std::optional<LogArchiviato> LogArchiviato::leggi(std::string_view byte) {
    const std::vector<std::string_view> righe = split_line_views(byte);
    LogArchiviato log;

    // The rows of the read that finds the records: the lines that are not empty, each cut at a tabulation,
    // with their lines in the file.
    struct Riga {
        std::string_view testo;
        std::size_t riga;
    };
    std::vector<Riga> lette;
    lette.reserve(righe.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        if (righe[k].empty())
            continue;
        const std::string_view r = righe[k];
        lette.push_back({r.substr(0, r.find('\t')), k + 1});
    }
    constexpr std::string_view kPCall = "PCall=";
    if (lette.size() < 4 || !lette[3].testo.starts_with(kPCall))
        return std::nullopt;
    log.call_log_ = call_log_di(lette[3].testo.substr(kPCall.size()));

    // The records: after the (last) "[QSORecords" row, up to the first end row; the declared count with
    // them.
    std::optional<std::size_t> prima;
    std::string_view dichiarati;
    std::optional<std::size_t> fine;
    std::size_t ultima_fine = 0;
    for (std::size_t i = 0; i < lette.size(); ++i) {
        const std::string_view r = lette[i].testo;
        if (r.starts_with("[QSORecords")) {
            prima = i + 1;
            dichiarati = r.size() >= 13 ? r.substr(12, r.size() - 13) : std::string_view();
        }
        if (r.starts_with("[END")) {
            if (!fine)
                fine = i;
            ultima_fine = i;
        }
    }
    if (!prima || !fine || *fine < *prima)
        return std::nullopt;
    log.record_.reserve(*fine - *prima);
    for (std::size_t i = *prima; i < *fine; ++i)
        log.record_.push_back({lette[i].testo, lette[i].riga});
    // The libraries take at most one QSO per row from the first record to the row before the last end row.
    const std::size_t righe_tabella = ultima_fine - *prima;

    // The QSOs of the libraries: the lines of the section (not cut), each in upper case.
    const double totali = val(dichiarati);
    struct Sezione {
        std::string_view testo;
        std::size_t riga;
    };
    std::vector<Sezione> sezione;
    bool dentro = false;
    std::size_t byte_sezione = 0;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view r = righe[k];
        if (contains(r, "[END"))
            break;
        if (!dentro) {
            dentro = contains(r, "QSORecords");
            continue;
        }
        if (r.empty())
            continue;
        const std::size_t n = sezione.size() + 1;
        if (static_cast<double>(n) > totali || n > righe_tabella || r.size() < 6) {
            sezione.push_back({{}, 0});
            continue;
        }
        sezione.push_back({r, k + 1});
        byte_sezione += r.size();
    }
    log.maiuscolo_.reserve(byte_sezione);
    for (const Sezione& s : sezione)
        log.maiuscolo_ += s.testo;
    upper_ascii_in_place(log.maiuscolo_);
    log.qso_.reserve(sezione.size());
    std::size_t da = 0;
    for (const Sezione& s : sezione) {
        if (s.riga == 0)
            continue;
        const std::string_view maiuscolo(log.maiuscolo_.data() + da, s.testo.size());
        da += s.testo.size();
        const std::optional<CampiRecordVista> campi = campi_record_vista(maiuscolo);
        if (!campi)
            return std::nullopt;
        CampiLibreria c = campi_libreria(*campi);
        const std::optional<double> punti = valore_punti(c.punti);
        if (!punti)
            return std::nullopt;
        log.qso_.push_back({std::move(c.call), c.locatore, *punti, c.scambio, s.riga});
    }
    return log;
}

} // namespace volpe
