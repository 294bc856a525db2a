#include "startup_sequence.h"

#include "app/contest_tree.h"
#include "app/leftover_temporaries.h"
#include "app/reference_stores.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "contest/cartelle_programma.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/station_list.h"
#include "contest/total_library_store.h"
#include "contest/transazione.h"

#include <fstream>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// A path or file access error, or a path not found, only skips the action that raised it.
template <class Azione> void salta_errori_di_percorso(Azione&& azione) {
    try {
        azione();
    } catch (const VolpeError& e) {
        if (e.number() != errnum::kPathFileAccess && e.number() != errnum::kPathNotFound)
            throw;
    }
}

// True when something other than a folder stands at `cartella`'s name.
bool file_al_posto_di(const fs::path& cartella) {
    std::error_code ec;
    const auto st = fs::symlink_status(cartella, ec);
    return fs::exists(st) && !fs::is_directory(st);
}

bool si_apre(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return false;
    std::ifstream in(file, std::ios::binary);
    return in.is_open();
}

} // namespace

std::optional<std::string> rifiuto_cartella_programma(std::string_view cartella_programma) {
    for (std::string_view radice :
         {"C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\", "I:\\", "J:\\", "K:\\", "/"})
        if (cartella_programma == radice)
            return std::string(msg_avvio::kRadiceDisco);
    for (std::string_view radice : {"B:\\", "A:\\"})
        if (cartella_programma == radice)
            return std::string(msg_avvio::kDriveFloppy);
    return std::nullopt;
}

StartupSequence::StartupSequence(AppState& stato, Dialogs& dialogs, const Clock& clock,
                                 SpreadsheetEnvironment& excel)
    : stato_(stato), dialogs_(dialogs), clock_(clock), excel_(excel) {}

RisultatoAvvio StartupSequence::run() {
    RisultatoAvvio r;
    const auto segnala = [&](const std::exception& e) {
        dialogs_.message(errore_imprevisto(e, r.passo, kCodaErrore));
        r.fine = StartupEnd::Stopped;
        r.finestra.menu.disabilita_tutti();
    };
    in_trap(segnala, [&] { esegui(r); });
    return r;
}

void StartupSequence::esegui(RisultatoAvvio& r) {
    const ContestPaths& paths = stato_.paths;
    MainWindowStart& finestra = r.finestra;
    auto termina = [&r](std::string messaggio) {
        r.fine = StartupEnd::EndProgram;
        r.messaggio = std::move(messaggio);
    };

    // A folder of the tree that is a link would take every write of the program to another place: it is
    // named before anything is written (the lock file included), and no step is offered.
    if (auto collegata = cartella_collegata(paths)) {
        dialogs_.message(msg_albero::cartella_collegata(*collegata), {}, Icon::Critical);
        r.fine = StartupEnd::Stopped;
        finestra.menu.disabilita_scritture();
        return;
    }

    // The lock of the program folder first: a second program on this folder ends here, before anything is
    // written. Whether Field_day was there is seen before the lock file is made inside it.
    const bool field_day_era_presente = field_day_presente(paths);
    if (!rifiuto_cartella_programma(paths.programma().string())) {
        const ProgramLock::Presa presa = ProgramLock::acquire(paths);
        if (presa.esito == ProgramLock::Esito::InUso)
            return termina(std::string(msg_blocco::kInUso));
        // A lock that cannot be made would let a second program work on the folder unseen: the program ends,
        // naming the file and the cause. A plain file where the contest folder belongs is named by the tree
        // check below, which offers no step.
        if (presa.esito == ProgramLock::Esito::Errore && !file_al_posto_di(paths.field_day()))
            return termina(msg_blocco::non_riservabile(presa.causa));
        // A plain file where a folder of the program belongs is named below, after the tree is made, and
        // no step is offered: nothing is undone or removed around it until it is put right.
        if (presa.esito == ProgramLock::Esito::Preso && !cartella_fuori_posto(paths)) {
            // A change that cannot be undone stops here: no step could write without tearing it further.
            if (!ripristina_e_avvisa(paths, dialogs_)) {
                r.fine = StartupEnd::Stopped;
                finestra.menu.disabilita_scritture();
                return;
            }
            // The temporary files of rewrites a stopped program left behind go once no change is left to
            // undo.
            rimuovi_temporanei_rimasti(paths);
        }
    }

    r.passo = 1;
    if (excel_.cerca_istanze_excel())
        excel_.chiudi_istanze_excel();
    excel_.versione_excel(dialogs_);

    r.passo = 2;
    if (auto rifiuto = rifiuto_cartella_programma(paths.programma().string()))
        return termina(*rifiuto);

    r.passo = 4;
    stato_.versione = imposta_versione();
    finestra.caption_lbl_ver = stato_.versione.caption_lbl_ver;
    finestra.titolo =
        titolo_senza_anno(stato_.versione.versione_programma, stato_.impostazioni.nome_contest_scelto);

    r.passo = 5;
    stato_.tabella_province.elenco_province_click();

    r.passo = 6;
    r.field_day_presente = field_day_era_presente;
    crea_albero(paths);
    if (auto cartella = cartella_non_valida(paths)) {
        // A plain file where a folder of the tree belongs: no step could work, and no item that writes is
        // offered (the folder's guard would refuse it).
        dialogs_.message(msg_albero::non_cartella(*cartella), {}, Icon::Critical);
        r.fine = StartupEnd::Stopped;
        finestra.menu.disabilita_scritture();
        return;
    }

    r.passo = 7;
    if (auto prima = regola_prima_esecuzione(paths, r.field_day_presente))
        return termina(*prima);
    if (!r.field_day_presente) {
        finestra.menu.restore_1KM.abilitato = false;
        finestra.menu.Rinomina_ita.abilitato = false;
    }

    r.passo = 9;
    ContestSettings& impostazioni = stato_.impostazioni;
    impostazioni.valori_iniziali(clock_.today());
    salta_errori_di_percorso([&] {
        const auto lettura = carica_datacontest(paths.in_field_day(names::kDataContest), impostazioni);
        if (lettura.avviso)
            dialogs_.message(*lettura.avviso);
    });
    salta_errori_di_percorso([&] {
        if (auto avviso = carica_call_jolly(paths.in_field_day(names::kStazioneJolly), impostazioni))
            dialogs_.message(*avviso);
    });
    finestra.combo_anno = impostazioni.anno_contest;

    r.passo = 10;
    finestra.titolo = titolo_con_anno(stato_.versione.versione_programma, impostazioni.nome_contest_scelto,
                                      impostazioni.data_inizio_contest);

    r.passo = 11;
    finestra.menu.controlla_locatori.abilitato = false;

    r.passo = 12;
    // The station list is read here to be checked and copied to `partecipanti.tot`, not kept: the checks
    // read it through their own snapshot.
    std::vector<std::string> partecipanti;
    salta_errori_di_percorso([&] { partecipanti = carica_partecipanti(paths); });
    if (const std::size_t riga = prima_riga_partecipante_non_valida(partecipanti))
        dialogs_.message(msg_partecipanti::non_valido(file_partecipanti(paths), riga));
    // The copy is written as every writer writes, under the folder's guard; a copy that cannot be made (a
    // link at its name, which is left as it is, a full disk) is told and start-up goes on.
    if (cartella_riservata(paths, dialogs_)) {
        try {
            scrivi_partecipanti_tot(paths, partecipanti);
        } catch (const ErroreTransazione& e) {
            dialogs_.message(msg_transazione::modifica_fallita(e, r.passo, kCodaErrore,
                                                               msg_transazione::kModificaAnnullata));
        }
    }

    r.passo = 13;
    // The library is read here to be counted and bounded, not kept: the check console reads it itself.
    TotalLibraryStore libreria(paths, TotalLibraryStore::Contenuto::RigheItaliane);
    salta_errori_di_percorso([&] { libreria.aggiorna(); });
    const std::size_t righe_libreria = libreria.righe_italiane().size();
    if (libreria.letta())
        finestra.all_qso = static_cast<long>(righe_libreria);

    r.passo = 14;
    if (libreria.letta() && righe_libreria > kMaxLibreriaTotale)
        throw VolpeError(errnum::kSubscript, "the total library holds more than 299000 lines",
                         libreria.file().string(), ErrorCause::TooManyLines);

    r.passo = 15;
    long righe_book = -1; // -1: the call book is missing
    bool book_letto = false;
    salta_errori_di_percorso([&] {
        righe_book = conta_righe_book(paths).value_or(-1);
        book_letto = true;
    });
    if (book_letto && righe_book < 0) {
        stato_.book.book_presente = 0;
        stato_.book.archivio_assente = 1;
    } else if (righe_book >= 0) {
        stato_.book.num_righe_book = righe_book;
        if (righe_book == 0)
            stato_.book.book_presente = 0;
    }

    r.passo = 16;
    if (si_apre(paths.in_field_day(names::kClassifica1A)))
        finestra.menu.controlla_locatori.abilitato = true;
    if (si_apre(paths.in_field_day(names::kClassifica2A)))
        finestra.menu.controlla_locatori.abilitato = true;

    r.passo = 17;
    avvisi_cartelle_scarti(paths, dialogs_);

    r.passo = 18;
    if (cartella_con_file(paths.da_inserire()))
        finestra.menu.caricaedi_visibile = true;

    r.passo = 19;
    CartellePiene piene;
    if (auto fine = imposta_stati_passi(paths, finestra.menu, piene))
        return termina(*fine);

    r.passo = 20;
    salta_errori_di_percorso([&] { crea_marcatore(paths); });
    r.fine = StartupEnd::Completed;
}

} // namespace volpe
