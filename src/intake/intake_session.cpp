#include "intake_session.h"

#include "common/text.h"
#include "contest/main_window_controls.h"
#include "intake/batch_memory.h"
#include "intake/log_acceptance.h"
#include "intake/validation_screen.h"

namespace volpe {

using namespace ctl::frm_log;

namespace {

constexpr std::string_view kMenuRiabilitati[] = {
    kControllaLocatori, kStatistiche,     kControllo, kConfigExcel,
    kMenuNomeContest,   kListaErroriEnti, kCheckVers, kInfo};

constexpr Colour kArancio = Colour::rgb(255, 128, 0);

// The open dialog of the intake takes only a log lying directly in the intake folder: a file chosen anywhere
// else is refused with a message, before the run reads or writes anything, as if the dialog were cancelled.
class DialogoCartellaIntake : public Dialogs {
public:
    DialogoCartellaIntake(const ContestPaths& paths, Dialogs& dialogs) : paths_(paths), dialogs_(dialogs) {}
    Answer show(const MessageBox& box) override { return dialogs_.show(box); }
    std::optional<std::string> input(const InputBox& box) override { return dialogs_.input(box); }
    std::optional<std::string> open_file(const FileOpenBox& box) override {
        auto scelto = dialogs_.open_file(box);
        if (scelto && !nella_cartella_intake(paths_, std::filesystem::path(*scelto))) {
            dialogs_.message(msg_archiviazione::kFuoriCartella);
            return std::nullopt;
        }
        return scelto;
    }

private:
    const ContestPaths& paths_;
    Dialogs& dialogs_;
};

// The closing steps of the filing: after a filing (`inserito`) and after the already-inserted refusal.
void chiusura(Screen& screen, bool ins_auto, bool inserito) {
    screen.enabled(kPulsanteVisualizzalog, false);
    for (auto menu : kMenuRiabilitati)
        screen.enabled(menu, true);
    // Automatic filing keeps the values of the log filed on show until the next log is taken.
    if (!ins_auto) {
        svuota_caselle_log(screen);
        sfondo_caselle_log(screen);
    }
    if (inserito) {
        screen.visible(kInserimentoOK, true);
        if (ins_auto)
            screen.visible(kInsautomatico, true);
    }
    screen.enabled(kUtility, true);
    screen.focus(kCaricaedi);
    for (auto menu : {kApri, kMenuNomeContest, kInfo})
        screen.enabled(menu, true);
}

} // namespace

DatiArchiviazione dati_archiviazione(const LogValidato& log) {
    const ValoriIntestazione& h = log.intestazione;
    DatiArchiviazione d;
    d.percorso_log = log.percorso_scelto;
    d.nome_file_log = log.nome_file;
    d.categoria = log.categoria;
    d.banda = log.banda;
    d.provincia_log = h.provincia_log;
    d.data_inizio_file = log.data_inizio_file;
    d.data_fine_file = log.data_fine_file;
    d.riga.call_log = h.call_log;
    d.riga.campo_locatore = h.campo_locatore;
    d.riga.campo_provincia = h.campo_provincia;
    d.riga.campo_antenna = h.campo_antenna;
    d.riga.campo_potenza = h.campo_potenza;
    d.riga.campo_qso = h.campo_qso;
    d.riga.campo_asl = h.campo_asl;
    d.riga.campo_calldx = h.campo_calldx;
    d.riga.campo_qrbdx = h.campo_qrbdx;
    d.riga.campo_qrb = log.validazione.campo_qrb;
    d.record_qso = log.record_qso();
    d.tabella = log.validazione.tabella;
    d.num_righe_qso = log.struttura.num_righe_qso;
    d.lista_errori = log.validazione.lista_errori;
    return d;
}

IntakeSession::IntakeSession(const ContestPaths& paths, Dialogs& dialogs, Screen& screen,
                             ContestSettings& impostazioni, const ProvinceTable& province,
                             CategoryColours& colori, ReloadFlags& flags)
    : paths_(paths), dialogs_(dialogs), screen_(screen), impostazioni_(impostazioni), province_(province),
      colori_(colori), flags_(flags) {
    mantieni_memoria_liberata();
}

RisultatoClick IntakeSession::caricaedi_Click(const OpzioniInserimento& opzioni) {
    RisultatoClick out;
    CartellaDaInserire da_inserire(paths_.da_inserire()); // listed once for every run of this click
    for (;;) {
        // The window shows the previous log of a turbo loop, and takes its events, before the next is read.
        if (out.letti > 0)
            screen_.refresh();
        pronto_.reset();
        blocco_inserimento_ = false;
        DialogoCartellaIntake dialogo(paths_, dialogs_);
        IntakeRun run(IntakeEnvironment{paths_, dialogo, screen_, impostazioni_, province_, nuovo_nome_file_,
                                        &librerie_, &da_inserire});
        RisultatoInserimento o = run.esegui();
        ++out.letti;
        if (!o.percorso_log_mostra.empty()) {
            mostra_.percorso_log_mostra = o.percorso_log_mostra;
            mostra_.tabella_qso = o.log           ? o.log->validazione.tabella
                                  : o.validazione ? o.validazione->tabella
                                                  : TabellaQso{};
        }
        if (o.motivo == Motivo::NomeFileErrato)
            log_nome_rifiutato_ = o.percorso_scelto;

        switch (o.fine) {
        case FineIntake::FineProgramma:
            out.fine_programma = o.messaggio_fine;
            out.icona_fine = o.icona_fine;
            return out;
        case FineIntake::CategoriaDaCorreggere:
            blocco_inserimento_ = o.blocco_inserimento;
            return out;
        case FineIntake::ProntoPerInserimento:
            // A log ready to file is offered for filing (the acceptance showed `Marcafile`): automatic filing
            // files it at once.
            pronto_ = std::move(o.log);
            if (opzioni.ins_auto) {
                if (!inserisci(opzioni))
                    return out;
                ++out.inseriti;
            }
            if (!opzioni.turbo)
                return out;
            break;
        case FineIntake::Respinto:
        case FineIntake::Interrotto: {
            torna_a_riposo(paths_, screen_);
            // A log left unfiled by the warning on its declared counts does not stop the turbo loop.
            const bool non_inseribile = o.motivo == Motivo::Accettazione && o.posto == PostoLog::Intatto;
            if (!(opzioni.turbo && non_inseribile))
                return out;
            break;
        }
        }
    }
}

RisultatoClick IntakeSession::Marcafile_Click(const OpzioniInserimento& opzioni) {
    RisultatoClick out;
    if (inserisci(opzioni))
        ++out.inseriti;
    return out;
}

RisultatoClick IntakeSession::apri_Click() {
    RisultatoClick out;
    pronto_.reset();
    screen_.enabled(kPulsanteVisualizzalog, false);
    torna_a_riposo(paths_, screen_);
    return out;
}

bool IntakeSession::inserisci(const OpzioniInserimento& opzioni) {
    Screen& screen = screen_;
    screen.visible(kLabel34, false);
    nuovo_nome_file_.clear();
    if (!blocco_inserimento_ && !pronto_)
        return false; // no log in hand: nothing to file

    DatiArchiviazione dati = pronto_ ? dati_archiviazione(*pronto_) : DatiArchiviazione{};
    dati.blocco_inserimento = blocco_inserimento_;
    AmbienteArchiviazione env{paths_, dialogs_, colori_, flags_, &librerie_};
    const RisultatoArchiviazione r = archivia_log(dati, env);

    switch (r.esito) {
    case EsitoArchiviazione::DaCorreggere:
        return false;
    case EsitoArchiviazione::Fallito:
        // Every store is as it was: the log stays ready and the operator may file it again.
        return false;
    case EsitoArchiviazione::Rifiutato:
        pronto_.reset();
        torna_a_riposo(paths_, screen);
        return false;
    case EsitoArchiviazione::GiaInserito:
        pronto_.reset();
        screen.visible(kMarcafile, false);
        screen.enabled(kMarcatura, false);
        screen.visible(kCaricaedi, true);
        screen.enabled(kAggiorna, false);
        chiusura(screen, opzioni.ins_auto, false);
        return false;
    case EsitoArchiviazione::Archiviato:
        break;
    }

    screen.background(kMarcafile, colours::kGreen);
    screen.visible(kMarcafile, false);
    screen.enabled(kMarcatura, false);
    screen.background(kAggiorna, kArancio);
    screen.enabled(kAggiorna, false);
    screen.enabled(kAggiornaCategoria, false);
    screen.visible(kCaricaedi, true);
    screen.enabled(kApri, true);
    chiusura(screen, opzioni.ins_auto, true);
    screen.text(kPercMem, num_text(r.righe_caricate));
    screen.caption(kLblCat, dati.categoria);
    totale_qso_inseriti_ += pronto_->qso_validi_log;
    screen.text(kAllQso, num_plain(totale_qso_inseriti_));
    pronto_.reset();
    return true;
}

} // namespace volpe
