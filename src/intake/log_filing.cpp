#include "log_filing.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"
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

int conta_righe(IndiceLibrerie& librerie, const fs::path& file) {
    const auto libreria = librerie.leggi(file);
    return libreria ? libreria->righe() : 0;
}

} // namespace

int prepara_linee(const ContestPaths& paths, const DatiArchiviazione& d, Transazione& t) {
    const StorePaths sp = store_paths(paths, d.categoria);
    const std::string& call_log = d.riga.call_log; // 12 characters, as the header check made it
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

    t.aggiungi(sp.slx, std::move(slx));
    t.aggiungi(sp.somma_qso, std::move(somma));
    t.aggiungi(sp.somma_qso_tutti, std::move(tutti));
    t.aggiungi(sp.qso_doppi, std::move(doppi));
    t.aggiungi(sp.lib_banda, std::move(lib_banda));
    t.aggiungi(sp.libreria_totale, libreria);
    t.aggiungi(sp.libreria_ita_est, std::move(libreria));
    if (auto cla = percorso_classifica(paths, d.categoria))
        t.aggiungi(*cla, tracciato_classifica(d.riga) + "\r\n", std::string(intestazione_cla) + "\r\n");
    if (!d.lista_errori.empty())
        t.sostituisci(percorso_lista_errori(paths, d.categoria, call_log), join_crlf(d.lista_errori));
    const std::string stazione =
        tracciato_partecipante(call_log, locatore, d.categoria, d.banda, d.provincia_log) + "\r\n";
    t.aggiungi(sp.partecipanti_ita, stazione);
    t.aggiungi(sp.partecipanti_tot, stazione);
    return 0;
}

bool nella_cartella_intake(const ContestPaths& paths, const fs::path& log) {
    return same_folder(log.parent_path(), paths.da_inserire());
}

RisultatoArchiviazione archivia_log(const DatiArchiviazione& d, AmbienteArchiviazione& env) {
    RisultatoArchiviazione out;
    const ContestPaths& paths = env.paths;

    if (d.blocco_inserimento) {
        env.dialogs.message(msg_archiviazione::kDaCorreggere);
        out.esito = EsitoArchiviazione::DaCorreggere;
        return out;
    }

    // Only under the lock of the program folder, and only once a filing that did not end is undone.
    if (!cartella_riservata(paths, env.dialogs))
        return out;

    // Only a log lying directly in the intake folder is filed.
    if (!nella_cartella_intake(paths, d.percorso_log)) {
        const bool in_destinazione = is_known_category(d.categoria) &&
                                     same_folder(d.percorso_log.parent_path(), paths.categoria(d.categoria));
        env.dialogs.message(in_destinazione ? msg_archiviazione::kNellaDestinazione
                                            : msg_archiviazione::kFuoriCartella);
        return out;
    }
    // Only a regular file is filed: a link (which would be filed as a link to elsewhere), a folder or a pipe
    // is refused and stays where it is.
    if (!is_regular_no_link(d.percorso_log)) {
        env.dialogs.message(is_not_regular_entry(d.percorso_log)
                                ? not_regular_message(d.percorso_log)
                                : std::string(msg_archiviazione::kNonEsiste));
        return out;
    }

    const StorePaths sp = store_paths(paths, d.categoria);
    const std::string& call_log = d.riga.call_log; // 12 characters, as the header check made it
    IndiceLibrerie lettura_intera;
    IndiceLibrerie& librerie = env.librerie ? *env.librerie : lettura_intera;
    std::optional<IndiceLibrerie::Lettura> libreria;
    // A library that exists but cannot be read: nothing has been written yet.
    const auto segnala = [&](const std::exception& e) {
        env.dialogs.message(errore_imprevisto(e, kLineaGiaInserito, msg_archiviazione::kCodaErrore) + "\r" +
                            std::string(msg_archiviazione::kArchiviIntatti));
    };
    if (!in_trap(segnala, [&] { libreria = librerie.leggi(sp.lib_banda); })) {
        out.esito = EsitoArchiviazione::Fallito;
        return out;
    }
    if (libreria && libreria->contiene_stazione(call_log)) {
        env.dialogs.message(msg_archiviazione::kGiaInserito);
        out.esito = EsitoArchiviazione::GiaInserito;
        return out;
    }

    Transazione scritture(paths);
    if (int riga = prepara_linee(paths, d, scritture); riga != 0) {
        env.dialogs.message(std::string(msg_archiviazione::kPuntiErrati) + num_text(riga));
        return out;
    }
    // The log's move is the change's last step; its target is free now and kept free by the lock.
    const fs::path destinazione = free_name(paths.categoria(d.categoria) / d.nome_file_log);
    scritture.sposta(d.percorso_log, destinazione);
    try {
        scritture.esegui();
    } catch (const ErroreTransazione& e) {
        const bool nello_spostamento =
            e.file() == d.percorso_log.string() || e.file() == destinazione.string();
        env.dialogs.message(msg_transazione::modifica_fallita(
            e, nello_spostamento ? kLineaSpostamento : kLineaArchivi, msg_archiviazione::kCodaErrore,
            msg_archiviazione::kArchiviIntatti));
        out.esito = EsitoArchiviazione::Fallito;
        return out;
    }
    out.destinazione = destinazione;

    out.esito = EsitoArchiviazione::Archiviato;
    env.flags.log_inserito = 1;
    env.colori.leggiclass(paths);
    out.righe_caricate = conta_righe(librerie, sp.lib_banda);
    return out;
}

} // namespace volpe
