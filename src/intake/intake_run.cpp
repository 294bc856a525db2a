#include "intake_run.h"

#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "intake/category_band.h"
#include "intake/error_list_start.h"
#include "intake/file_name_rule.h"
#include "intake/header_keys.h"
#include "intake/log_acceptance.h"
#include "intake/qso_normalisation.h"
#include "intake/reject_routing.h"
#include "intake/validation_screen.h"

#include <climits>
#include <optional>

namespace volpe {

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

// The state of one run: created at its start, gone at its end.
struct IntakeRun::Stato {
    explicit Stato(const ContestPaths& p) : paths(&p) {}
    const ContestPaths* paths;
    IntakeOutcome out;
    int blocco = 0;
    fs::path percorso_scelto;
    fs::path cartella_log;
    std::string nome_file;     // the whole file name
    std::string nome_file_log; // as shown (35 characters)
    std::string data_inizio_file;
    std::string data_fine_file;
    std::vector<std::string> righe_file; // the log as it lies on disk after the normalisation
    FlagScarto flag;
    LetturaStruttura lettura;
    ValoriIntestazione valori;
    std::string categoria;

    IntakeScreen& screen() { return out.screen; }

    IntakeOutcome fine(FineIntake f, Motivo m, PostoLog p, fs::path dove = {}) {
        // Only a log that passed every check may be filed; after any other end the window is back at reading
        // the next log (the category correction keeps its own state).
        if (f == FineIntake::Respinto || f == FineIntake::Interrotto) {
            torna_a_riposo(*paths, out.screen);
        } else if (f != FineIntake::ProntoPerInserimento) {
            out.screen.visible("Marcafile", false);
            out.screen.enabled("Marcatura", false);
        }
        out.fine = f;
        out.motivo = m;
        out.posto = p;
        out.percorso_log = dove.empty() && p != PostoLog::NessunLog ? percorso_scelto : std::move(dove);
        out.percorso_scelto = percorso_scelto;
        return std::move(out);
    }
    IntakeOutcome interrotto(Motivo m) { return fine(FineIntake::Interrotto, m, PostoLog::NessunLog); }
    IntakeOutcome intatto(Motivo m) { return fine(FineIntake::Respinto, m, PostoLog::Intatto); }
    IntakeOutcome rinominato(Motivo m, fs::path dove) {
        return fine(FineIntake::Respinto, m, PostoLog::Rinominato, std::move(dove));
    }
    IntakeOutcome spostato(Motivo m, fs::path dove) {
        return fine(FineIntake::Respinto, m, PostoLog::Spostato, std::move(dove));
    }
};

namespace {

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

int intero_16(double v) {
    if (v > SHRT_MAX || v < SHRT_MIN)
        throw VolpeError(errnum::kOverflow, "value out of range");
    return static_cast<int>(v);
}

bool contiene(std::string_view testo, std::string_view parte) {
    return testo.find(parte) != std::string_view::npos;
}

} // namespace

IntakeRun::IntakeRun(IntakeEnvironment env) : env_(env) {}

IntakeOutcome IntakeRun::esegui() {
    Stato s(env_.paths);
    DialoghiRegistrati dialogs(env_.dialogs, s.out.messaggi);
    IntakeScreen& screen = s.screen();
    const ContestPaths& paths = env_.paths;
    ContestSettings& imp = env_.impostazioni;

    try {
        // A. Guards and contest days. A new run withdraws the filing offered for the previous log.
        s.blocco = 0;
        screen.visible("Marcafile", false);
        screen.enabled("Marcatura", false);
        for (const char* box : {"Callusato", "Nomedelfile", "codscambiato"})
            screen.background(box, Colour::window_background());
        if (!(env_.da_inserire ? env_.da_inserire->con_file() : cartella_con_file(paths.da_inserire()))) {
            screen.enabled("Inserire_log", false);
            screen.checked("Inserire_log", true);
            dialogs.message(msg_intake::kCartellaVuota);
            return s.interrotto(Motivo::CartellaVuota);
        }
        s.out.azzera_unici_call = true;
        if (!imp.contest_scelto()) {
            dialogs.message(msg_intake::kContestNonScelto);
            return s.interrotto(Motivo::ContestNonScelto);
        }
        screen.background("qsovalidi", Colour::button_face());
        for (const char* box : {"nome_sez", "cod_sez", "sez_a_log"})
            screen.text(box, "");
        for (const char* box : {"nome_sez", "cod_sez", "club"})
            screen.background(box, Colour::window_background());
        for (const char* label : {"inserimento_fallito", "Inserimento_OK", "insautomatico"})
            screen.visible(label, false);
        screen.background("doppi_rilevati", colours::kWhite);

        if (imp.date_assegnate != 1) {
            const std::string inizio =
                upper_ascii(cut(dialogs.ask(" Scrivi la data di INIZIO contest ( AAMMGG )  ", "Data Contest",
                                            imp.data_inizio_contest),
                                6));
            imp.data_inizio_digitata = inizio;
            if (!inizio.empty()) {
                const std::string fine =
                    upper_ascii(cut(dialogs.ask(" Scrivi la data di FINE contest ( AAMMGG )  ",
                                                "Data Contest", imp.data_fine_contest),
                                    6));
                imp.data_fine_digitata = fine;
                // Typed days are held, and written, only when they pass the rule of the contest days: the
                // header and the QSO dates are then checked against the same days.
                if (!fine.empty() && !verifica_giorni_contest(inizio, fine)) {
                    scrivi_datacontest(paths.in_field_day(names::kDataContest), inizio, fine,
                                       imp.nome_contest_scelto);
                    imp.data_inizio_contest = inizio;
                    imp.data_fine_contest = fine;
                    imp.date_assegnate = 1;
                }
            }
        }
        if (auto avviso = verifica_giorni_contest(imp.data_inizio_digitata, imp.data_fine_digitata)) {
            dialogs.message(*avviso);
            return s.interrotto(Motivo::GiorniNonValidi);
        }

        // B. The window and the state of the run start afresh.
        screen.visible("Frame_nomefile", false);
        screen.visible("Frame_assegnacat", false);
        screen.background("categoria", colours::kWhite);
        screen.background("frequenza", colours::kWhite);
        screen.visible("puntegg_decurt", false);
        screen.background("finale", colours::kWhite);
        screen.foreground("finale", colours::kDarkGreen);
        screen.background("Label60", Colour::button_face());
        screen.background("caricaedi", colours::kLightRed);
        screen.background("Marcafile", colours::kGreen);
        screen.enabled("aggiorna_categoria", false);
        for (const char* box : {"QRB", "locusato", "asl", "potenza"})
            screen.background(box, colours::kWhite);
        screen.text("asl", "0");
        screen.text("descrizione", "");
        screen.text("Banda", "");

        // C. The choice of the log.
        const auto scelto = dialogs.open_file(
            FileOpenBox{paths.da_inserire().string(), "fileedi (*.edi)|*.edi|*.ed2)|*.ed2|*.ed3)|*.ed3",
                        env_.nuovo_nome_file, paths.da_inserire().string()});
        if (!scelto) {
            screen.enabled("pulsante_Visualizzalog", false);
            return s.interrotto(Motivo::DialogoAnnullato);
        }
        s.percorso_scelto = fs::path(*scelto);
        s.cartella_log = s.percorso_scelto.parent_path();
        env_.nuovo_nome_file = *scelto;
        s.nome_file = nome_file_di(*scelto);
        s.nome_file_log = nome_file_mostrato(s.nome_file);
        if (contiene(s.nome_file, "-_-")) {
            dialogs.message(msg_intake::kDaCorreggere);
            return s.intatto(Motivo::NomeGiaRifiutato);
        }

        // D. Control logs.
        screen.text("Callusato", " Call");
        screen.text("categoria", "cat");
        screen.text("Nomedelfile", "");
        // The log is read once: the control-log check, the normalisation and the rewrite all use these bytes.
        const auto byte_letti = try_read_bytes(s.percorso_scelto);
        std::optional<std::vector<std::string>> prima_lettura;
        if (byte_letti)
            prima_lettura = split_lines(*byte_letti);
        if (!prima_lettura) {
            dialogs.message(msg_intake::kNonEsiste);
            return s.fine(FineIntake::Respinto, Motivo::FileNonTrovato, PostoLog::NessunLog);
        }
        if (cerca_control_log(*prima_lettura)) {
            const auto& righe = *prima_lettura;
            screen.text("Callusato", righe.size() >= 4 ? righe[3] : std::string());
            screen.text("categoria", righe[8]);
            screen.text("Nomedelfile", s.percorso_scelto.string());
            dialogs.message(msg_intake::kControlLog);
            if (contiene(s.nome_file, "controll log"))
                return s.intatto(Motivo::ControlLog);
            return s.rinominato(Motivo::ControlLog, rinomina_log(s.percorso_scelto, "-_-controll log.edi"));
        }

        // E. The file-name rule, the contest days of this run, the normalisation. A refused name opens the
        // panel from which the operator corrects it; the log is not touched.
        auto pannello_nome = [&](const NomeFileRifiutato& rifiuto) {
            if (rifiuto.messaggio)
                dialogs.message(*rifiuto.messaggio);
            if (rifiuto.esempio_vuoto)
                screen.caption("Label70", " ");
            if (rifiuto.proposta)
                screen.caption("lbl_call_rinomina", *rifiuto.proposta);
            screen.visible("Frame_nomefile", true);
            screen.enabled("Frame_nomefile", true);
            screen.text("nome_file_scelto", s.nome_file_log);
            s.out.nome_file_rifiutato = s.nome_file;
            return s.intatto(Motivo::NomeFileErrato);
        };
        if (auto rifiuto = controlla_prefisso(s.nome_file))
            return pannello_nome(*rifiuto);
        s.blocco = 100;
        {
            const auto righe = read_lines(paths.in_field_day(names::kDataContest));
            s.data_inizio_file = imp.data_inizio_contest;
            s.data_fine_file = imp.data_fine_contest;
            if (!righe.empty()) {
                s.data_inizio_file = left(righe[0], 6);
                s.data_fine_file = right(righe[0], 6);
            }
        }
        if (auto rifiuto = controlla_resto_nome(s.nome_file))
            return pannello_nome(*rifiuto);
        s.blocco = 444;
        auto& letta = prima_lettura;
        s.out.percorso_log_mostra = s.percorso_scelto;
        s.blocco = 446;
        NormalizzazioneEdi norm = normalizza_edi(*letta, s.nome_file_log, dialogs);
        switch (norm.esito) {
        case EsitoNormalizzazione::Normalizzato:
            // A log already in its normalised form is left as it is: the rewrite would write the same bytes.
            if (const std::string normalizzato = join_crlf(norm.righe); normalizzato != *byte_letti)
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
        case EsitoNormalizzazione::RecordErrato: {
            s.blocco = 448;
            screen.visible("Marcafile", false);
            screen.visible("caricaedi", true);
            const fs::path nuovo = rinomina_log(
                s.percorso_scelto, "-_-Qso " + std::to_string(norm.contarighe_2) + " bad qso.edi");
            return s.rinominato(Motivo::RecordQsoErrato, nuovo);
        }
        case EsitoNormalizzazione::ErroreImprevisto:
            screen.visible("Marcafile", false);
            screen.visible("caricaedi", true);
            return s.intatto(Motivo::NormalizzazioneFallita);
        }

        // F. The structure read.
        s.blocco = kBloccoLettura;
        s.lettura = leggi_struttura(s.righe_file,
                                    GiorniLettura{s.data_inizio_file, s.data_fine_file,
                                                  imp.data_inizio_contest, imp.data_fine_contest},
                                    s.nome_file_log, dialogs, &s.blocco);
        s.blocco = kBloccoTestRighe;
        StrutturaLog& log = s.lettura.log;
        bool titolo_errato = false;
        switch (s.lettura.esito) {
        case EsitoStruttura::Letta:
            break;
        case EsitoStruttura::ZeroQso:
            return s.intatto(Motivo::ZeroQsoDichiarati);
        case EsitoStruttura::DataQsoErrata: {
            const fs::path dove =
                sposta_log(paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                           s.nome_file + "-bad data qso " + num_text(s.lettura.qso_data_errata) + " .edi");
            return s.spostato(Motivo::DataQsoErrata, dove);
        }
        case EsitoStruttura::Intestazione:
            screen.visible("caricaedi", true);
            titolo_errato = true;
            break;
        }

        if (!titolo_errato) {
            // G. The end of the read, a digit in the name, the header keys.
            screen.text("Nomedelfile", s.percorso_scelto.string());
            screen.text("ultimo_call", s.nome_file_log);
            if (cifre_nel_nome(s.nome_file) == 0) {
                screen.background("Nomedelfile", colours::kLightRed);
                dialogs.message(msg_intake::kNomeSenzaNumero);
                return s.intatto(Motivo::NomeSenzaNumero);
            }
            titolo_errato = controlla_chiavi(log, dialogs);
        }
        if (titolo_errato) {
            s.blocco = 300;
            dialogs.message(kMessaggioTitoloErrato, {}, Icon::Critical);
            screen.visible("Marcafile", false);
            screen.enabled("Marcatura", false);
            const fs::path dove = sposta_log(paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                                             s.nome_file + "-bad_Title_.edi");
            return s.spostato(Motivo::TitoloErrato, dove);
        }

        // H. The header values.
        auto rifiuto_intestazione = [&](EsitoIntestazione e) -> IntakeOutcome {
            s.out.esito_intestazione = e;
            switch (e) {
            case EsitoIntestazione::DataErrata:
                return s.rinominato(Motivo::Intestazione,
                                    rinomina_log(s.percorso_scelto, "-_-data errata.edi"));
            case EsitoIntestazione::ZeroQso:
                return s.rinominato(Motivo::Intestazione,
                                    rinomina_log(s.percorso_scelto, "-_-log con ZERO qso.edi"));
            case EsitoIntestazione::Riga34Incompleta: {
                dialogs.message(msg_intake::kRiga34);
                const fs::path dove = sposta_log(paths, s.percorso_scelto, CartellaScarto::LogErrati,
                                                 s.nome_file + "-Bad_title_.edi");
                screen.visible("caricaedi", true);
                return s.spostato(Motivo::Intestazione, dove);
            }
            default:
                return s.intatto(Motivo::Intestazione);
            }
        };
        const DatiContest contest{imp.data_inizio_contest, imp.data_fine_contest, imp.nome_contest_scelto};
        EsitoIntestazione e =
            leggi_valori_stazione(log, contest, env_.province, s.valori, screen, dialogs, s.blocco);
        if (e != EsitoIntestazione::Valida)
            return rifiuto_intestazione(e);
        e = leggi_valori_dichiarati(log, s.valori, screen, dialogs, s.blocco);
        if (e != EsitoIntestazione::Valida)
            return rifiuto_intestazione(e);

        // I. Category and band.
        s.blocco = 350;
        s.categoria = categoria_di(log.riga(9));
        switch (controlla_categoria(
            DatiCategoria{s.categoria, s.valori.frequenza, s.nome_file, s.valori.altriop}, screen, dialogs)) {
        case EsitoCategoria::Valida:
            break;
        case EsitoCategoria::DaSpostare: {
            const fs::path dove = sposta_log(paths, s.percorso_scelto, CartellaScarto::DaRicontrollare,
                                             s.categoria + " " + s.nome_file + "-err_categ.edi");
            return s.spostato(Motivo::CategoriaSpostata, dove);
        }
        case EsitoCategoria::DaCorreggere:
            s.out.blocco_inserimento = true;
            s.out.categoria_da_assegnare = true;
            s.out.categoria = s.categoria;
            return s.fine(FineIntake::CategoriaDaCorreggere, Motivo::Nessuno, PostoLog::Intatto);
        }

        // J. The per-QSO validation, the end marker, and the last checks that make the log ready to file.
        s.blocco = 370;
        LogValidato pronto;
        pronto.qso_totali_log = intero_16(val(log.qso_totali_testo));
        pronto.qso_validi_log = intero_16(val(s.valori.qso_validi_testo));
        pronto.qso_non_validi_dichiarati = pronto.qso_totali_log - pronto.qso_validi_log;
        screen.visible("caricaedi", false);
        screen.enabled("Aggiorna", true);
        const DatiValidazione dati{s.valori.call_log,
                                   s.valori.locatore_log,
                                   s.categoria,
                                   log.qso_totali_testo,
                                   pronto.qso_non_validi_dichiarati,
                                   s.valori.punti_dichiarati,
                                   imp.nome_contest_scelto,
                                   imp.anno_contest};
        // The outcome carries the validation (a log ready to file takes it along instead).
        s.out.validazione = valida_log(s.righe_file, dati, dialogs);
        ValidazioneLog& v = *s.out.validazione;
        mostra_validazione(v, s.valori.puntiqrb, pronto.qso_non_validi_dichiarati, screen);
        screen.text("doppi", num_plain(v.qso_doppi_rilevati));

        const DatiAccettazione accettazione{s.percorso_scelto,     s.nome_file,
                                            s.categoria,           s.valori.call_log,
                                            pronto.qso_totali_log, s.valori.campo_qso,
                                            pronto.qso_validi_log, pronto.qso_non_validi_dichiarati};
        s.blocco = 380;
        if (v.esito == EsitoValidazione::ProvinciaNonValida)
            return s.intatto(Motivo::ProvinciaQsoNonValida);
        if (v.validazione_fallita) {
            screen.visible("caricaedi", true);
            if (v.manca_modo) {
                // A log without a mode of emission is noted in the category's control log and set apart.
                if (v.riga_control_log)
                    scrivi_control_log(paths, s.categoria, *v.riga_control_log);
                const fs::path dove = sposta_log(paths, s.percorso_scelto, CartellaScarto::LogErrati,
                                                 s.categoria + " " + s.nome_file + "-NO modo.edi");
                dialogs.message(msg_intake::kSpostatoLogErrati, {}, Icon::Exclamation);
                return s.spostato(Motivo::SenzaModo, dove);
            }
            return s.spostato(Motivo::RespintoDallaVerifica,
                              instrada_validazione(paths, accettazione, v, s.flag, screen, dialogs));
        }

        s.blocco = 370;
        if (!ricalcolato_per_volpe(s.righe_file)) {
            dialogs.message(kMessaggioNonRicalcolato);
            screen.visible("caricaedi", true);
            screen.visible("Marcafile", false);
            return s.intatto(Motivo::NonRicalcolato);
        }

        s.blocco = 150;
        const RisultatoAccettazione esito =
            accetta_log(paths, accettazione, v, screen, dialogs, env_.librerie);
        switch (esito.esito) {
        case EsitoAccettazione::Pronto:
            break;
        case EsitoAccettazione::NonInseribile:
            return s.intatto(Motivo::Accettazione);
        case EsitoAccettazione::Fermato:
            return s.intatto(Motivo::Accettazione);
        case EsitoAccettazione::Respinto: {
            const bool rinominato = esito.destinazione.parent_path() == s.percorso_scelto.parent_path();
            return rinominato ? s.rinominato(Motivo::Accettazione, esito.destinazione)
                              : s.spostato(Motivo::Accettazione, esito.destinazione);
        }
        }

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
        pronto.righe_caricate = esito.righe_caricate;
        pronto.validazione = std::move(v);
        s.out.validazione.reset();
        s.out.log = std::move(pronto);
        return s.fine(FineIntake::ProntoPerInserimento, Motivo::Nessuno, PostoLog::Intatto);
    } catch (const EndProgram& e) {
        s.out.messaggio_fine = e.message();
        s.out.icona_fine = e.message() == kProgrammaTerminato ? Icon::Information : Icon::None;
        return s.fine(FineIntake::FineProgramma, Motivo::Nessuno,
                      s.percorso_scelto.empty() ? PostoLog::NessunLog : PostoLog::Intatto);
    } catch (const std::exception& e) {
        dialogs.message(msg_intake::kModulo003);
        dialogs.message(errore_imprevisto(error_number_of(e), s.blocco, msg_intake::kCodaErrore));
        std::error_code ec;
        const bool presente = !s.percorso_scelto.empty() && fs::is_regular_file(s.percorso_scelto, ec);
        return s.fine(FineIntake::Respinto, Motivo::ErroreImprevisto,
                      presente ? PostoLog::Intatto : PostoLog::NessunLog);
    }
}

} // namespace volpe
