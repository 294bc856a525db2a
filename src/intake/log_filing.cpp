#include "log_filing.h"

#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/store_formats.h"
#include "intake/error_list_start.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// Statement numbers of the filing that the unexpected-error message names.
constexpr int kLineaGiaInserito = 4;
constexpr int kLineaArchivi = 6;
constexpr int kLineaSpostamento = 14;

fs::path cartella_reale(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(folder, ec);
    return ec ? folder.lexically_normal() : p;
}

void segnala_errore(Dialogs& dialogs, int numero, int linea, const std::vector<fs::path>& non_ripristinati) {
    std::string text = errore_imprevisto(numero, linea, msg_archiviazione::kCodaErrore);
    if (non_ripristinati.empty()) {
        text += "\r";
        text += msg_archiviazione::kArchiviIntatti;
    } else {
        text += "\r";
        text += msg_archiviazione::kArchiviNonRipristinati;
        for (const auto& p : non_ripristinati)
            text += "\r " + p.string();
    }
    dialogs.message(text);
}

int conta_righe(IndiceLibrerie& librerie, const fs::path& file) {
    const auto libreria = librerie.leggi(file);
    return libreria ? libreria->righe() : 0;
}

} // namespace

int prepara_linee(const ContestPaths& paths, const DatiArchiviazione& d, StoreTransaction& t) {
    const StorePaths sp = store_paths(paths, d.categoria);
    const std::string call_log = fit(d.riga.call_log, 12);
    const std::string& locatore = d.riga.campo_locatore;

    // Each store's lines are gathered in one text (CRLF after each line): one buffer per store, not a string
    // per line.
    std::string slx, somma, tutti, doppi;
    std::size_t byte_record = 0;
    for (const auto& record : d.record_qso)
        byte_record += record.size() + 2;
    slx.reserve(byte_record + 13 * d.record_qso.size());
    somma.reserve(byte_record + 18 * d.record_qso.size());
    tutti.reserve(byte_record + 20 * d.record_qso.size());
    auto fine_riga = [](std::string& testo) { testo += "\r\n"; };
    for (const auto& record : d.record_qso) {
        if (!record_nei_giorni_contest(record, d.data_inizio_file, d.data_fine_file))
            continue;
        scrivi_slx(slx, call_log, record);
        fine_riga(slx);
        if (record_per_pool(record)) {
            scrivi_somma_qso(somma, record, locatore, call_log);
            fine_riga(somma);
            scrivi_somma_qso_tutti(tutti, record, d.categoria, locatore, call_log);
            fine_riga(tutti);
        }
        if (record_doppio_dichiarato(record)) {
            scrivi_qso_doppio(doppi, call_log, record);
            fine_riga(doppi);
        }
    }

    std::string lib_banda, libreria;
    const auto righe_tabella = static_cast<std::size_t>(std::max(0, d.num_righe_qso + 1));
    lib_banda.reserve(48 * righe_tabella);
    libreria.reserve(52 * righe_tabella);
    for (int i = 1; i <= d.num_righe_qso + 1; ++i) {
        const RigaQsoTab& r = d.tabella.riga(i);
        const auto punti = valore_punti(r.qso_punti_testo_tab);
        if (!punti)
            return i;
        const QsoLibreria qso{r.qso_call_tab, r.qso_locatore_tab, *punti, r.qso_scambio_tab};
        if (scrivi_lib_banda(lib_banda, call_log, qso))
            fine_riga(lib_banda);
        if (scrivi_libreria_totale(libreria, call_log, d.categoria, qso))
            fine_riga(libreria);
    }

    t.append_text(sp.slx, std::move(slx));
    t.append_text(sp.somma_qso, std::move(somma));
    t.append_text(sp.somma_qso_tutti, std::move(tutti));
    t.append_text(sp.qso_doppi, std::move(doppi));
    t.append_text(sp.lib_banda, std::move(lib_banda));
    t.append_text(sp.libreria_totale, libreria);
    t.append_text(sp.libreria_ita_est, std::move(libreria));
    if (auto cla = percorso_classifica(paths, d.categoria))
        t.append_with_header(*cla, std::string(intestazione_cla), {tracciato_classifica(d.riga)});
    if (!d.lista_errori.empty())
        t.write_whole(percorso_lista_errori(paths, d.categoria, call_log), d.lista_errori);
    const std::string stazione =
        tracciato_partecipante(call_log, locatore, d.categoria, d.banda, d.provincia_log);
    t.append(sp.partecipanti_ita, {stazione});
    t.append(sp.partecipanti_tot, {stazione});
    return 0;
}

bool nella_cartella_intake(const ContestPaths& paths, const fs::path& log) {
    // The same folder spelt the same way resolves to the same place: only another spelling is resolved.
    const fs::path cartella = log.parent_path();
    const fs::path intake = paths.da_inserire();
    if (cartella == intake)
        return true;
    return cartella_reale(cartella) == cartella_reale(intake);
}

RisultatoArchiviazione archivia_log(const DatiArchiviazione& d, AmbienteArchiviazione& env) {
    RisultatoArchiviazione out;
    const ContestPaths& paths = env.paths;

    if (d.blocco_inserimento) {
        env.dialogs.message(msg_archiviazione::kDaCorreggere);
        out.esito = EsitoArchiviazione::DaCorreggere;
        return out;
    }

    // Only a log lying directly in the intake folder is filed.
    if (!nella_cartella_intake(paths, d.percorso_log)) {
        const bool in_destinazione =
            is_known_category(d.categoria) &&
            cartella_reale(d.percorso_log.parent_path()) == cartella_reale(paths.categoria(d.categoria));
        env.dialogs.message(in_destinazione ? msg_archiviazione::kNellaDestinazione
                                            : msg_archiviazione::kFuoriCartella);
        return out;
    }
    std::error_code ec;
    if (!fs::is_regular_file(d.percorso_log, ec)) {
        env.dialogs.message(msg_archiviazione::kNonEsiste);
        return out;
    }

    const StorePaths sp = store_paths(paths, d.categoria);
    const std::string call_log = fit(d.riga.call_log, 12);
    IndiceLibrerie lettura_intera;
    IndiceLibrerie& librerie = env.librerie ? *env.librerie : lettura_intera;
    std::optional<IndiceLibrerie::Lettura> libreria;
    try {
        libreria = librerie.leggi(sp.lib_banda);
    } catch (const std::exception& e) {
        // A library that exists but cannot be read: nothing has been written yet.
        segnala_errore(env.dialogs, error_number_of(e), kLineaGiaInserito, {});
        out.esito = EsitoArchiviazione::Fallito;
        return out;
    }
    if (libreria && libreria->contiene_stazione(call_log)) {
        env.dialogs.message(msg_archiviazione::kGiaInserito);
        out.esito = EsitoArchiviazione::GiaInserito;
        return out;
    }

    StoreTransaction scritture(env.appender);
    if (int riga = prepara_linee(paths, d, scritture); riga != 0) {
        env.dialogs.message(std::string(msg_archiviazione::kPuntiErrati) + num_text(riga));
        return out;
    }

    try {
        scritture.apply();
    } catch (const StoreFilingError& e) {
        segnala_errore(env.dialogs, e.number(), kLineaArchivi,
                       e.restored() ? std::vector<fs::path>{} : scritture.targets());
        out.esito = EsitoArchiviazione::Fallito;
        return out;
    }

    try {
        out.destinazione = move_file(d.percorso_log, paths.categoria(d.categoria) / d.nome_file_log);
    } catch (const std::exception& e) {
        std::vector<fs::path> non_ripristinati;
        try {
            scritture.rollback();
        } catch (const StoreFilingError&) {
            non_ripristinati = scritture.targets();
        }
        segnala_errore(env.dialogs, error_number_of(e), kLineaSpostamento, non_ripristinati);
        out.esito = EsitoArchiviazione::Fallito;
        return out;
    }

    out.esito = EsitoArchiviazione::Archiviato;
    env.flags.log_inserito = 1;
    env.colori.leggiclass(paths);
    out.righe_caricate = conta_righe(librerie, sp.lib_banda);
    return out;
}

} // namespace volpe
