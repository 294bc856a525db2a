#include "intake_run.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/main_window_controls.h"
#include "contest/program_lock.h"
#include "intake/category_band.h"
#include "intake/error_list_start.h"
#include "intake/file_name_rule.h"
#include "intake/header_keys.h"
#include "intake/log_acceptance.h"
#include "intake/log_filing.h"
#include "intake/normalizzazione_edi.h"
#include "intake/reject_routing.h"
#include "intake/validation_screen.h"

#include <optional>
#include <tuple>

namespace volpe {

using namespace ctl::frm_log;

namespace fs = std::filesystem;

namespace msg_intake {
const char* const kCartellaVuota =
    " Attenzione, nella cartella del programma,\r (03_Log_Ita_da_inserire), NON ci sono log da inserire.";
const char* const kContestNonScelto =
    "Devi assegnare l' anno prima di inserire i log\r Da Men\xF9--> Prodedura di controllo --> assegna anno";
const char* const kDaCorreggere = " questo file deve essere corretto prima di caricarlo";
const char* const kNonEsiste = " il file \xE8 gi\xE0 stato inserito oppure non esiste ";
const char* const kControlLog = " Probabile che il call vuole essere Control log. Inserimento annullato";
const char* const kNomeSenzaNumero = " ATTENZIONE,  nel nome di questo log non c'\xE8 il numero.\r"
                                     " Esci dal programma e correggi il nome del log manualmente.\r"
                                     " Inserimento annullato.";
const char* const kRiga34 = " il log non verr\xE0 inserito e sar\xE0 messo nella directory X-log errati";
const char* const kSpostatoLogErrati = " il file \xE8 stato spostato nella directory 'X-log errati'";
const char* const kModulo003 =
    "modulo 003 -  Il LOG ha dei problemi , impossibile effettuare l' inserimento ";
const char* const kCodaErrore = "     Contatta il fornitore del software";
} // namespace msg_intake

std::vector<std::string> LogValidato::record_qso() const {
    std::vector<std::string> out;
    for (int k = struttura.prima_riga_qso; k >= 1 && k <= struttura.ultima_riga_qso; ++k)
        out.push_back(struttura.riga(k));
    return out;
}

namespace {

// The name the open dialog proposes: the log of the previous run while it is still a file of the intake
// folder, else none.
std::string proposta_di(const ContestPaths& paths, const std::string& precedente) {
    if (precedente.empty())
        return {};
    const fs::path log(precedente);
    std::error_code ec;
    if (!nella_cartella_intake(paths, log) || !fs::is_regular_file(fs::symlink_status(log, ec)))
        return {};
    return precedente;
}

// Passes every prompt on to the operator and keeps the text of each box shown.
class DialoghiRegistrati : public Dialogs {
public:
    DialoghiRegistrati(Dialogs& operatore, std::vector<std::string>& testi)
        : operatore_(operatore), testi_(testi) {}
    Answer show(const MessageBox& box) override {
        testi_.push_back(box.text);
        return operatore_.show(box);
    }
    std::optional<std::string> input(const InputBox& box) override { return operatore_.input(box); }
    std::optional<std::string> open_file(const FileOpenBox& box) override {
        return operatore_.open_file(box);
    }

private:
    Dialogs& operatore_;
    std::vector<std::string>& testi_;
};

} // namespace

// The state of one run: created at its start, gone at its end.
struct IntakeRun::Stato {
    explicit Stato(IntakeEnvironment& e)
        : paths(e.paths), screen(e.screen), imp(e.impostazioni), dialogs(e.dialogs, out.messaggi) {}
    const ContestPaths& paths;
    Screen& screen;
    ContestSettings& imp;
    RisultatoInserimento out;
    DialoghiRegistrati dialogs; // the operator's dialogs, keeping the texts shown on `out`
    int blocco = 0;
    fs::path percorso_scelto;
    fs::path cartella_log;
    std::string nome_file;     // the whole file name
    std::string nome_file_log; // as shown (35 characters)
    std::string data_inizio_file;
    std::string data_fine_file;
    std::optional<std::string> byte_letti;                 // the log as read, once
    std::optional<std::vector<std::string>> prima_lettura; // its lines
    std::vector<std::string> righe_file; // the log as it lies on disk after the normalisation
    FlagScarto flag;
    LetturaStruttura lettura;
    ValoriIntestazione valori;
    std::string categoria;
    LogValidato pronto;     // the counts first, the rest once every check passed
    int righe_caricate = 0; // lines of the category library

    RisultatoInserimento fine(FineIntake f, Motivo m, PostoLog p, fs::path dove = {}) {
        // Only a log that passed every check may be filed; after any other end the window is back at reading
        // the next log (the category correction keeps its own state).
        if (f == FineIntake::Respinto || f == FineIntake::Interrotto) {
            torna_a_riposo(paths, screen);
        } else if (f != FineIntake::ProntoPerInserimento) {
            screen.visible(kMarcafile, false);
            screen.enabled(kMarcatura, false);
        }
        out.fine = f;
        out.motivo = m;
        out.posto = p;
        out.percorso_log = dove.empty() && p != PostoLog::NessunLog ? percorso_scelto : std::move(dove);
        out.percorso_scelto = percorso_scelto;
        return std::move(out);
    }
    RisultatoInserimento interrotto(Motivo m) { return fine(FineIntake::Interrotto, m, PostoLog::NessunLog); }
    RisultatoInserimento intatto(Motivo m) { return fine(FineIntake::Respinto, m, PostoLog::Intatto); }
    RisultatoInserimento rinominato(Motivo m, fs::path dove) {
        return fine(FineIntake::Respinto, m, PostoLog::Rinominato, std::move(dove));
    }
    // `dove` is where the log lies after the move: its own path when the move failed.
    RisultatoInserimento spostato(Motivo m, fs::path dove) {
        if (dove == percorso_scelto)
            return intatto(m);
        return fine(FineIntake::Respinto, m, PostoLog::Spostato, std::move(dove));
    }

    // What the last checks read of the run.
    DatiAccettazione dati_accettazione() const {
        return DatiAccettazione{percorso_scelto,
                                nome_file,
                                categoria,
                                valori.call_log,
                                pronto.qso_totali_log,
                                valori.campo_qso,
                                pronto.qso_validi_log,
                                pronto.qso_non_validi_dichiarati};
    }
};

IntakeRun::IntakeRun(IntakeEnvironment env) : env_(env) {}

RisultatoInserimento IntakeRun::esegui() {
    Stato s(env_);
    // A run reads, rewrites and moves logs: only under the lock of the program folder.
    if (!cartella_riservata(s.paths, s.dialogs))
        return s.interrotto(Motivo::CartellaNonRiservata);
    const auto fine_programma = [&](const EndProgram& e) {
        s.out.messaggio_fine = e.message();
        s.out.icona_fine = e.message() == kProgrammaTerminato ? Icon::Information : Icon::None;
        return s.fine(FineIntake::FineProgramma, Motivo::Nessuno,
                      s.percorso_scelto.empty() ? PostoLog::NessunLog : PostoLog::Intatto);
    };
    const auto segnala = [&](const std::exception& e) {
        s.dialogs.message(msg_intake::kModulo003);
        s.dialogs.message(
            errore_imprevisto(e, s.blocco, msg_intake::kCodaErrore, s.percorso_scelto.string()));
        std::error_code ec;
        const bool presente = !s.percorso_scelto.empty() && fs::is_regular_file(s.percorso_scelto, ec);
        return s.fine(FineIntake::Respinto, Motivo::ErroreImprevisto,
                      presente ? PostoLog::Intatto : PostoLog::NessunLog);
    };
    return in_trap_with_outcome(fine_programma, segnala, [&]() -> RisultatoInserimento {
        if (auto f = guardie(s))
            return std::move(*f);
        finestra_da_capo(s);
        for (auto stadio :
             {&IntakeRun::scelta_del_log, &IntakeRun::control_log, &IntakeRun::nome_e_normalizzazione,
              &IntakeRun::struttura, &IntakeRun::valori_intestazione, &IntakeRun::categoria_e_banda,
              &IntakeRun::validazione, &IntakeRun::marcatore_ricalcolo, &IntakeRun::ultimi_controlli})
            if (auto f = (this->*stadio)(s))
                return std::move(*f);
        return pronto_per_inserimento(s);
    });
}

// A new run withdraws the filing offered for the previous log; then the intake folder, the contest and its
// days must be there.
IntakeRun::Esito IntakeRun::guardie(Stato& s) {
    Screen& screen = s.screen;
    ContestSettings& imp = s.imp;
    s.blocco = 0;
    screen.visible(kMarcafile, false);
    screen.enabled(kMarcatura, false);
    for (const char* box : {kCallusato, kNomedelfile, kCodscambiato})
        screen.background(box, Colour::window_background());
    if (!(env_.da_inserire ? env_.da_inserire->con_file() : cartella_con_file(s.paths.da_inserire()))) {
        screen.enabled(kInserireLog, false);
        screen.checked(kInserireLog, true);
        s.dialogs.message(msg_intake::kCartellaVuota);
        return s.interrotto(Motivo::CartellaVuota);
    }
    if (!imp.contest_scelto()) {
        s.dialogs.message(msg_intake::kContestNonScelto);
        return s.interrotto(Motivo::ContestNonScelto);
    }
    screen.background(kQsovalidi, Colour::button_face());
    for (const char* box : {kNomeSez, kCodSez, kSezALog})
        screen.text(box, "");
    for (const char* box : {kNomeSez, kCodSez, kClub})
        screen.background(box, Colour::window_background());
    for (const char* label : {kInserimentoFallito, kInserimentoOK, kInsautomatico})
        screen.visible(label, false);
    screen.background(kDoppiRilevati, colours::kWhite);

    // Days typed here enter the program: a contest before 2018 is refused with the reason.
    const bool chiesti = imp.date_assegnate != 1;
    if (chiesti)
        chiedi_giorni_contest(s);
    if (auto avviso = chiesti ? verifica_giorni_dati(imp.data_inizio_digitata, imp.data_fine_digitata)
                              : verifica_giorni_contest(imp.data_inizio_digitata, imp.data_fine_digitata)) {
        s.dialogs.message(*avviso);
        return s.interrotto(Motivo::GiorniNonValidi);
    }
    return std::nullopt;
}

// The contest days asked of the operator. Typed days are held, and written, only when they pass the rule of
// the contest days: the header and the QSO dates are then checked against the same days.
void IntakeRun::chiedi_giorni_contest(Stato& s) {
    ContestSettings& imp = s.imp;
    const std::string inizio = upper_ascii(cut(s.dialogs.ask(" Scrivi la data di INIZIO contest ( AAMMGG )  ",
                                                             "Data Contest", imp.data_inizio_contest),
                                               6));
    imp.data_inizio_digitata = inizio;
    if (inizio.empty())
        return;
    const std::string fine = upper_ascii(cut(
        s.dialogs.ask(" Scrivi la data di FINE contest ( AAMMGG )  ", "Data Contest", imp.data_fine_contest),
        6));
    imp.data_fine_digitata = fine;
    if (!fine.empty() && !verifica_giorni_dati(inizio, fine)) {
        scrivi_datacontest(s.paths, inizio, fine, imp.nome_contest_scelto);
        imp.data_inizio_contest = inizio;
        imp.data_fine_contest = fine;
        imp.date_assegnate = 1;
    }
}

// The window and the state of the run start afresh.
void IntakeRun::finestra_da_capo(Stato& s) {
    Screen& screen = s.screen;
    screen.visible(kFrameNomefile, false);
    screen.visible(kFrameAssegnacat, false);
    screen.background(kCategoria, colours::kWhite);
    screen.background(kFrequenza, colours::kWhite);
    screen.visible(kPunteggDecurt, false);
    screen.background(kFinale, colours::kWhite);
    screen.foreground(kFinale, colours::kDarkGreen);
    screen.background(kLabel60, Colour::button_face());
    screen.background(kCaricaedi, colours::kLightRed);
    screen.background(kMarcafile, colours::kGreen);
    screen.enabled(kAggiornaCategoria, false);
    for (const char* box : {kQRB, kLocusato, kAsl, kPotenza})
        screen.background(box, colours::kWhite);
    screen.text(kAsl, "0");
    screen.text(kDescrizione, "");
    screen.text(kBanda, "");
}

// The choice of the log in the open dialog; a name that carries "-_-" was refused before.
IntakeRun::Esito IntakeRun::scelta_del_log(Stato& s) {
    // The log of the previous run is proposed again only while it still lies in the intake folder: a log
    // filed or moved since is not offered.
    const std::string proposto = proposta_di(s.paths, env_.nuovo_nome_file);
    const auto scelto = s.dialogs.open_file(FileOpenBox{s.paths.da_inserire().string(),
                                                        "fileedi (*.edi)|*.edi|*.ed2)|*.ed2|*.ed3)|*.ed3",
                                                        proposto, s.paths.da_inserire().string()});
    if (!scelto) {
        s.screen.enabled(kPulsanteVisualizzalog, false);
        return s.interrotto(Motivo::DialogoAnnullato);
    }
    s.percorso_scelto = fs::path(*scelto);
    s.cartella_log = s.percorso_scelto.parent_path();
    env_.nuovo_nome_file = *scelto;
    s.nome_file = nome_file_di(*scelto);
    s.nome_file_log = nome_file_mostrato(s.nome_file);
    if (is_not_regular_entry(s.percorso_scelto)) {
        // Only a regular file is taken in: a link would be filed as a link (to a file elsewhere, or to
        // nothing), and a folder or a pipe is no log.
        s.dialogs.message(not_regular_message(s.percorso_scelto), {}, Icon::Exclamation);
        return s.intatto(Motivo::NonFileNormale);
    }
    if (contains(s.nome_file, "-_-")) {
        s.dialogs.message(msg_intake::kDaCorreggere);
        return s.intatto(Motivo::NomeGiaRifiutato);
    }
    return std::nullopt;
}

// The log is read once: the control-log check, the normalisation and the rewrite all use these bytes. A log
// whose header names a control log is renamed and set aside.
IntakeRun::Esito IntakeRun::control_log(Stato& s) {
    Screen& screen = s.screen;
    // The boxes of the log in hand are emptied until this log fills them: nothing of the log read before (its
    // figures, its score, the category it was filed in) stays on show beside this one's messages.
    svuota_caselle_log(screen);
    screen.text(kAsl, "0"); // as the start of the run leaves it
    for (const char* box : {kPercMem, kQrbkm})
        screen.text(box, "");
    screen.caption(kLblCat, "");
    screen.caption(kLabel64, "Differenza");
    s.byte_letti = try_read_bytes(s.percorso_scelto);
    if (s.byte_letti)
        s.prima_lettura = split_lines(without_bom(*s.byte_letti));
    if (!s.prima_lettura) {
        s.dialogs.message(msg_intake::kNonEsiste);
        return s.fine(FineIntake::Respinto, Motivo::FileNonTrovato, PostoLog::NessunLog);
    }
    if (cerca_control_log(*s.prima_lettura)) {
        const auto& righe = *s.prima_lettura;
        screen.text(kCallusato, righe.size() >= 4 ? righe[3] : std::string());
        screen.text(kCategoria, righe[8]);
        screen.text(kNomedelfile, s.percorso_scelto.string());
        s.dialogs.message(msg_intake::kControlLog);
        if (contains(s.nome_file, "controll log"))
            return s.intatto(Motivo::ControlLog);
        return s.rinominato(Motivo::ControlLog, rinomina_log(s.percorso_scelto, "-_-controll log.edi"));
    }
    return std::nullopt;
}

// The file-name rule, the contest days of this run, the normalisation. A refused name opens the panel from
// which the operator corrects it; the log is not touched.
IntakeRun::Esito IntakeRun::nome_e_normalizzazione(Stato& s) {
    Screen& screen = s.screen;
    auto pannello_nome = [&](const NomeFileRifiutato& rifiuto) {
        if (rifiuto.messaggio)
            s.dialogs.message(*rifiuto.messaggio);
        if (rifiuto.esempio_vuoto)
            screen.caption(kLabel70, " ");
        if (rifiuto.proposta)
            screen.caption(kLblCallRinomina, *rifiuto.proposta);
        screen.visible(kFrameNomefile, true);
        screen.enabled(kFrameNomefile, true);
        screen.text(kNomeFileScelto, s.nome_file_log);
        s.out.nome_file_rifiutato = s.nome_file;
        return s.intatto(Motivo::NomeFileErrato);
    };
    if (auto rifiuto = controlla_prefisso(s.nome_file))
        return pannello_nome(*rifiuto);
    s.blocco = 100;
    {
        const auto righe = read_lines(s.paths.in_field_day(names::kDataContest));
        s.data_inizio_file = s.imp.data_inizio_contest;
        s.data_fine_file = s.imp.data_fine_contest;
        if (!righe.empty())
            std::tie(s.data_inizio_file, s.data_fine_file) = giorni_di_datacontest(righe[0]);
    }
    if (auto rifiuto = controlla_resto_nome(s.nome_file))
        return pannello_nome(*rifiuto);
    s.blocco = 444;
    auto& letta = s.prima_lettura;
    s.out.percorso_log_mostra = s.percorso_scelto;
    s.blocco = 446;
    NormalizzazioneEdi norm = normalizza_edi(*letta, s.nome_file_log, s.dialogs);
    // A log the normalisation refused is renamed in place under `nome`, its content untouched.
    const auto rifiuta_intatto = [&](Motivo motivo, const std::string& nome) {
        s.blocco = 448;
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        return s.rinominato(motivo, rinomina_log(s.percorso_scelto, nome));
    };
    switch (norm.esito) {
    case EsitoNormalizzazione::Normalizzato:
        // A log already in its normalised form is left as it is: the rewrite would write the same bytes.
        if (const std::string normalizzato = join_crlf(norm.righe); normalizzato != *s.byte_letti)
            write_bytes_atomic(s.percorso_scelto, normalizzato);
        s.righe_file = std::move(norm.righe);
        break;
    case EsitoNormalizzazione::FileVuoto:
        s.righe_file = std::move(*letta);
        break;
    case EsitoNormalizzazione::MancaRigaQsoRecord:
        s.flag.err_manca_riga_qsorecord = true;
        s.righe_file = std::move(*letta);
        break;
    case EsitoNormalizzazione::RecordErrato:
        return rifiuta_intatto(Motivo::RecordQsoErrato,
                               "-_-Qso " + std::to_string(norm.contarighe_2) + " bad qso.edi");
    case EsitoNormalizzazione::QsoRecordsAnticipato:
        return rifiuta_intatto(Motivo::QsoRecordsAnticipato, "-_-riga QSORecords errata.edi");
    case EsitoNormalizzazione::ErroreImprevisto:
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        return s.intatto(Motivo::NormalizzazioneFallita);
    }
    return std::nullopt;
}

// The structure read, a digit in the name and the header keys; a bad title moves the log away.
IntakeRun::Esito IntakeRun::struttura(Stato& s) {
    Screen& screen = s.screen;
    s.blocco = kBloccoLettura;
    s.lettura = leggi_struttura(s.righe_file,
                                GiorniLettura{s.data_inizio_file, s.data_fine_file, s.imp.data_inizio_contest,
                                              s.imp.data_fine_contest},
                                s.nome_file_log, s.dialogs, &s.blocco);
    s.blocco = kBloccoTestRighe;
    bool titolo_errato = false;
    switch (s.lettura.esito) {
    case EsitoStruttura::Letta:
        break;
    case EsitoStruttura::ZeroQso:
        return s.intatto(Motivo::ZeroQsoDichiarati);
    case EsitoStruttura::DataQsoErrata: {
        const fs::path dove =
            sposta_log(s.paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                       s.nome_file + "-bad data qso " + num_text(s.lettura.qso_data_errata) + " .edi");
        return s.spostato(Motivo::DataQsoErrata, dove);
    }
    case EsitoStruttura::Intestazione:
        screen.visible(kCaricaedi, true);
        titolo_errato = true;
        break;
    }

    if (!titolo_errato) {
        screen.text(kNomedelfile, s.percorso_scelto.string());
        screen.text(kUltimoCall, s.nome_file_log);
        if (cifre_nel_nome(s.nome_file) == 0) {
            screen.background(kNomedelfile, colours::kLightRed);
            s.dialogs.message(msg_intake::kNomeSenzaNumero);
            return s.intatto(Motivo::NomeSenzaNumero);
        }
        titolo_errato = controlla_chiavi(s.lettura.log, s.dialogs);
    }
    if (titolo_errato) {
        s.blocco = 300;
        screen.visible(kMarcafile, false);
        screen.enabled(kMarcatura, false);
        // The operator is told the log was moved only once it has been.
        const fs::path dove = sposta_e_avvisa(s.paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                                              s.nome_file + "-bad_Title_.edi", s.dialogs,
                                              kMessaggioTitoloErrato, Icon::Critical, kLetturaInterrotta);
        return s.spostato(Motivo::TitoloErrato, dove);
    }
    return std::nullopt;
}

// The header values, the station's first and then those it declares.
IntakeRun::Esito IntakeRun::valori_intestazione(Stato& s) {
    const DatiContest contest{s.imp.data_inizio_contest, s.imp.data_fine_contest, s.imp.nome_contest_scelto};
    EsitoIntestazione e =
        leggi_valori_stazione(s.lettura.log, contest, env_.province, s.valori, s.screen, s.dialogs, s.blocco);
    if (e == EsitoIntestazione::Valida)
        e = leggi_valori_dichiarati(s.lettura.log, s.valori, s.screen, s.dialogs, s.blocco);
    if (e == EsitoIntestazione::Valida)
        return std::nullopt;

    s.out.esito_intestazione = e;
    switch (e) {
    case EsitoIntestazione::DataErrata:
        return s.rinominato(Motivo::Intestazione, rinomina_log(s.percorso_scelto, "-_-data errata.edi"));
    case EsitoIntestazione::ZeroQso:
        return s.rinominato(Motivo::Intestazione, rinomina_log(s.percorso_scelto, "-_-log con ZERO qso.edi"));
    case EsitoIntestazione::Riga34Incompleta: {
        s.dialogs.message(msg_intake::kRiga34);
        const fs::path dove = sposta_log(s.paths, s.percorso_scelto, CartellaScarto::LogErrati,
                                         s.nome_file + "-Bad_title_.edi");
        s.screen.visible(kCaricaedi, true);
        return s.spostato(Motivo::Intestazione, dove);
    }
    default:
        return s.intatto(Motivo::Intestazione);
    }
}

// The category against the band: moved on the operator's No, or left for the correction.
IntakeRun::Esito IntakeRun::categoria_e_banda(Stato& s) {
    s.blocco = 350;
    s.categoria = categoria_di(s.lettura.log.riga(9));
    switch (controlla_categoria(DatiCategoria{s.categoria, s.valori.frequenza, s.nome_file, s.valori.altriop},
                                s.screen, s.dialogs)) {
    case EsitoCategoria::Valida:
        return std::nullopt;
    case EsitoCategoria::DaSpostare: {
        const fs::path dove = sposta_log(s.paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                                         s.categoria + " " + s.nome_file + "-err_categ.edi");
        return s.spostato(Motivo::CategoriaSpostata, dove);
    }
    case EsitoCategoria::DaCorreggere:
        s.out.blocco_inserimento = true;
        s.out.categoria_da_assegnare = true;
        s.out.categoria = s.categoria;
        return s.fine(FineIntake::CategoriaDaCorreggere, Motivo::Nessuno, PostoLog::Intatto);
    }
    return std::nullopt;
}

// The per-QSO validation and its screen; a refusal of the validation routes the log by its reject flags.
IntakeRun::Esito IntakeRun::validazione(Stato& s) {
    Screen& screen = s.screen;
    const StrutturaLog& log = s.lettura.log;
    s.blocco = 370;
    LogValidato& pronto = s.pronto;
    pronto.qso_totali_log = to_int16(val(log.qso_totali_testo), "value out of range");
    pronto.qso_validi_log = to_int16(val(s.valori.qso_validi_testo), "value out of range");
    pronto.qso_non_validi_dichiarati = pronto.qso_totali_log - pronto.qso_validi_log;
    screen.visible(kCaricaedi, false);
    screen.enabled(kAggiorna, true);
    const DatiValidazione dati{s.valori.call_log,
                               s.valori.locatore_log,
                               s.categoria,
                               log.qso_totali_testo,
                               pronto.qso_non_validi_dichiarati,
                               s.valori.punti_dichiarati,
                               s.imp.nome_contest_scelto,
                               s.imp.anno_contest};
    // The outcome carries the validation (a log ready to file takes it along instead).
    s.out.validazione = valida_log(s.righe_file, dati, s.dialogs);
    ValidazioneLog& v = *s.out.validazione;
    mostra_validazione(v, s.valori.puntiqrb, pronto.qso_non_validi_dichiarati, screen);
    screen.text(kDoppi, num_plain(v.qso_doppi_rilevati));

    s.blocco = 380;
    if (v.esito == EsitoValidazione::ProvinciaNonValida)
        return s.intatto(Motivo::ProvinciaQsoNonValida);
    if (!v.validazione_fallita)
        return std::nullopt;
    screen.visible(kCaricaedi, true);
    if (v.manca_modo) {
        // A log without a mode of emission is noted in the category's control log and set apart.
        if (v.riga_control_log)
            scrivi_control_log(s.paths, s.categoria, *v.riga_control_log);
        const fs::path dove = sposta_e_avvisa(s.paths, s.percorso_scelto, CartellaScarto::LogErrati,
                                              s.categoria + " " + s.nome_file + "-NO modo.edi", s.dialogs,
                                              msg_intake::kSpostatoLogErrati);
        return s.spostato(Motivo::SenzaModo, dove);
    }
    return s.spostato(Motivo::RespintoDallaVerifica,
                      instrada_validazione(s.paths, s.dati_accettazione(), v, s.flag, screen, s.dialogs));
}

// The end marker of the recompute pass.
IntakeRun::Esito IntakeRun::marcatore_ricalcolo(Stato& s) {
    s.blocco = 370;
    if (ricalcolato_per_volpe(s.righe_file))
        return std::nullopt;
    s.dialogs.message(kMessaggioNonRicalcolato);
    s.screen.visible(kCaricaedi, true);
    s.screen.visible(kMarcafile, false);
    return s.intatto(Motivo::NonRicalcolato);
}

// The last checks that make the log ready to file.
IntakeRun::Esito IntakeRun::ultimi_controlli(Stato& s) {
    s.blocco = 150;
    const RisultatoAccettazione esito =
        accetta_log(s.paths, s.dati_accettazione(), *s.out.validazione, s.screen, s.dialogs, env_.librerie);
    switch (esito.esito) {
    case EsitoAccettazione::Pronto:
        s.righe_caricate = esito.righe_caricate;
        return std::nullopt;
    case EsitoAccettazione::NonInseribile:
    case EsitoAccettazione::Fermato:
        return s.intatto(Motivo::Accettazione);
    case EsitoAccettazione::Respinto: {
        if (esito.destinazione == s.percorso_scelto)
            return s.intatto(Motivo::Accettazione); // the move failed: the log is where it was
        const bool rinominato = esito.destinazione.parent_path() == s.percorso_scelto.parent_path();
        return rinominato ? s.rinominato(Motivo::Accettazione, esito.destinazione)
                          : s.spostato(Motivo::Accettazione, esito.destinazione);
    }
    }
    return std::nullopt;
}

// Everything the filing and the window need of a log that passed every check.
RisultatoInserimento IntakeRun::pronto_per_inserimento(Stato& s) {
    LogValidato& pronto = s.pronto;
    pronto.percorso_scelto = s.percorso_scelto;
    pronto.cartella_log = s.cartella_log;
    pronto.nome_file = s.nome_file;
    pronto.nome_file_log = s.nome_file_log;
    pronto.data_inizio_file = s.data_inizio_file;
    pronto.data_fine_file = s.data_fine_file;
    pronto.struttura = std::move(s.lettura.log);
    pronto.intestazione = s.valori;
    pronto.categoria = s.categoria;
    pronto.descr_categoria = descrizione_categoria(s.categoria);
    pronto.righe_caricate = s.righe_caricate;
    pronto.validazione = std::move(*s.out.validazione);
    s.out.validazione.reset();
    s.out.log = std::move(pronto);
    return s.fine(FineIntake::ProntoPerInserimento, Motivo::Nessuno, PostoLog::Intatto);
}

} // namespace volpe
