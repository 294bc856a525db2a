#include "check/not_in_log/not_in_log.h"

#include "common/errors.h"
#include "common/text.h"
#include "contest/call_match.h"
#include "contest/store_formats.h"

namespace volpe {

namespace {

// The statement label the failure message names.
constexpr int kLineaLettura = 2;

// The explanation of a row: the near miss found, or the plain missing QSO.
std::string spiegazione(std::string_view call, std::string_view partner, const RigaLibreria* colpita,
                        bool per_modello) {
    if (colpita == nullptr)
        return "non risulta il qso con " + std::string(call) +
               ".   Confronta con l' orario.   Potrebbe aver sbagliato piu di due lettere del call.";
    return std::string(per_modello ? "Ha scritto  " : "ha scritto  ") + trim(colpita->call()) +
           "  al posto di  " + std::string(call) + "   L' errore \xE8 di " + trim(partner);
}

// The partner's call whole at the head of a note, filled with blanks to `larghezza` and always followed by
// one: a call as long as the column, or longer, is neither cut nor run into the words after it.
std::string call_in_testa(std::string_view partner, std::size_t larghezza) {
    return pad(std::string(rtrim_view(partner)) + ' ', larghezza);
}

} // namespace

QuasiUguale quasi_uguale(std::string_view scritto, std::string_view call) {
    // One character of what was logged stands for any run of characters, none included.
    std::string modello;
    for (std::size_t k = 0; k < scritto.size() && k < 9; ++k) {
        modello.assign(scritto.substr(0, k));
        modello += '*';
        modello += scritto.substr(k + 1);
        if (corrisponde(call, modello, Jolly::SoloAsterisco))
            return {true, true, static_cast<int>(k + 1)};
    }
    // Every character of the call occurs somewhere in what was logged, in any order. A call shorter than
    // three characters is no call and never a near miss.
    if (call.size() < 3 || call.size() > 10)
        return {};
    for (char c : call)
        if (scritto.find(c) == std::string_view::npos)
            return {};
    return {true, false, 0};
}

RisultatoNotInLog controllo_not_in_log(const StationLibraries& libs, const DatiNotInLog& dati) {
    RisultatoNotInLog esito;
    const StoreSnapshot* snapshot = libs.snapshot();
    if (snapshot == nullptr || libs.esame().empty()) {
        esito.stato = StatoNotInLog::LogVuoto;
        esito.messaggio = msg_not_in_log::kFileVuoto;
        return esito;
    }
    switch (snapshot->libreria_ita_est().stato()) {
    case ContestLibraryStore::Stato::Letta:
        break;
    case ContestLibraryStore::Stato::Mancante:
        esito.stato = StatoNotInLog::LibreriaMancante;
        esito.messaggio = msg_not_in_log::kLibreriaMancante;
        return esito;
    case ContestLibraryStore::Stato::Illeggibile: {
        esito.stato = StatoNotInLog::LetturaFallita;
        const VolpeError errore = snapshot->libreria_ita_est().errore().value_or(
            VolpeError(errnum::kPathFileAccess, "libreria_ita_est.tot"));
        esito.messaggio = errore_imprevisto(errore, kLineaLettura, msg_not_in_log::kCodaLettura);
        return esito;
    }
    }

    const std::string& call = libs.call_in_esame();
    const auto& righe = snapshot->librerie().righe();
    // The partners (12 characters, blanks kept), and for each whether its reverse QSO is missing: only a
    // partner that sent a log in this category is asked for it.
    std::vector<std::string_view> partner_di(libs.esame().size());
    for (std::size_t i = 0; i < partner_di.size(); ++i)
        partner_di[i] = libs.esame()[i]->call();
    const std::vector<char> mancanti = snapshot->qso_inversi_mancanti(partner_di, dati.categoria, call);
    for (std::size_t i = 0; i < partner_di.size(); ++i) {
        if (!mancanti[i])
            continue;
        const RigaLibreria* qso = libs.esame()[i];
        const std::string_view partner = partner_di[i];
        // The partner's QSOs in the station's locator, in file order: the first near miss explains the row.
        const RigaLibreria* colpita = nullptr;
        bool per_modello = false;
        const std::string_view titolare = rtrim_view(partner);
        if (titolare != call)
            for (std::size_t k :
                 snapshot->librerie().del_titolare_nel_locatore(titolare, dati.locatore_call_in_esame)) {
                const QuasiUguale q = quasi_uguale(trim_view(righe[k].call()), call);
                if (q.trovato) {
                    colpita = &righe[k];
                    per_modello = q.per_modello;
                    break;
                }
            }
        if (colpita != nullptr && dati.no_errori_altrui)
            continue;
        const std::string distanza =
            cut(std::string(qso->linea().da_punti(1, LineaLibBanda::kLarghezzaPunti - 1)) + "    ", 4);
        RigaNotInLog riga;
        riga.partner = std::string(partner);
        riga.distanza = distanza;
        riga.errore_altrui = colpita != nullptr;
        riga.notlog =
            (riga.errore_altrui ? call_in_testa(partner, 10) : "Nel log di " + call_in_testa(partner, 8)) +
            spiegazione(call, partner, colpita, per_modello);
        esito.righe.push_back(std::move(riga));
    }
    return esito;
}

} // namespace volpe
