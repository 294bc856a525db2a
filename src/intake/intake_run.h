#pragma once
// One intake run (`caricaedi_Click`, engine side): read one log chosen by the operator, check its name,
// structure, header and QSOs, and say what happened.
//
// A run starts from nothing but the program-wide settings: every flag of the log in hand (its reject flags,
// the bad-time flag, the refusal state, the validation's outcome, the ready-to-file state) belongs to this
// run's outcome and dies with it. The run ends in one of these ways:
// - ready to file: every check passed; the outcome carries every value the filing and the window need;
// - refused: the reason, the messages already shown, and where the log now lies (left untouched, renamed
//   in its folder with the reason, or moved into a reject folder);
// - category to correct: the correction state of the main window (the filing is blocked);
// - stopped: no log was judged (no log to read, no contest, bad contest days, the dialog cancelled);
// - program ended: the message to show before the program ends (nothing else is done).
// Messages and the open dialog go through `Dialogs` as the run reaches them, and what the window shows goes
// through `Screen` at the moment the run decides it, so every box opens over the values of the log in hand.
// An unexpected error is reported with the run's error-location number and refuses the log, which stays where
// it was.
//
// The run keeps no work files on disk: the log is normalised and validated in memory and rewritten in place
// through a temporary file and a rename; the station's error list is not written here (the filing writes it).

#include "common/dialogs.h"
#include "common/province_table.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/indice_librerie.h"
#include "intake/cartella_da_inserire.h"
#include "intake/header_values.h"
#include "intake/struttura_log.h"
#include "intake/validazione_log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

enum class FineIntake {
    ProntoPerInserimento,  // ready to file
    Respinto,              // refused
    CategoriaDaCorreggere, // stopped at the category: the operator corrects it and reads the log again
    Interrotto,            // stopped before a log was judged
    FineProgramma,         // the program ends after `messaggio_fine`
};

enum class Motivo {
    Nessuno,                // ready to file
    CartellaNonRiservata,   // this process does not hold the lock of the program folder: nothing done
    CartellaVuota,          // no log in 03_Log_Ita_da_inserire
    ContestNonScelto,       // no contest chosen in step 1
    GiorniNonValidi,        // contest days missing or not valid
    DialogoAnnullato,       // the open dialog was cancelled
    NonFileNormale,         // the chosen name is a link, a folder or a pipe: refused, left where it is
    NomeGiaRifiutato,       // the name carries "-_-"
    FileNonTrovato,         // the chosen file is gone
    ControlLog,             // header line 9 names a control log
    NomeFileErrato,         // the file-name rule (the name panel is shown)
    RecordQsoErrato,        // a QSO record without the fields it needs
    QsoRecordsAnticipato,   // a header line holding "QSORecords" before the "[QSORecords" line
    NormalizzazioneFallita, // an unexpected error while normalising
    ZeroQsoDichiarati,      // "[QSORecords;0]"
    DataQsoErrata,          // a QSO dated on neither contest day
    TitoloErrato,           // first line, line breaks or header keys: the bad-title exit
    NomeSenzaNumero,        // no digit in the call part of the file name
    Intestazione,           // a header value refused the log (see `esito_intestazione`)
    CategoriaSpostata,      // category not matching the band, moved on the operator's No
    NonRicalcolato,         // no end marker of the recompute pass
    ProvinciaQsoNonValida,  // an Italian partner's exchange of more than two characters
    SenzaModo,              // a QSO without mode
    RespintoDallaVerifica,  // the validation refused the log: routed by its reject flags
    Accettazione,           // the last checks: no province codes, a bad time, already inserted, the counts,
                            // the category in the file name
    ErroreImprevisto,       // an unexpected error (its message shown)
};

enum class PostoLog {
    NessunLog,  // no log in hand (or it is gone)
    Intatto,    // left where it was under its own name
    Rinominato, // new name in its own folder
    Spostato,   // moved into a reject folder
};

// Everything a log that passed every check hands to the filing and to the window.
struct LogValidato {
    std::filesystem::path percorso_scelto; // the log (normalised in place)
    std::filesystem::path cartella_log;    // its folder
    std::string nome_file;                 // its whole file name
    std::string nome_file_log;             // the same as the window shows it (at most 35 characters)
    std::string data_inizio_file;          // the contest days of datacontest.dat at this run
    std::string data_fine_file;
    StrutturaLog struttura; // `righe_log` and the QSO section
    ValoriIntestazione intestazione;
    std::string categoria; // "1A" or "2A"
    std::string descr_categoria;
    std::string banda = "144M"; // the band box
    int qso_totali_log = 0;     // N of "[QSORecords;N]"
    int qso_validi_log = 0;     // declared valid QSOs
    int qso_non_validi_dichiarati = 0;
    ValidazioneLog validazione; // QSO table, totals, error-list lines, counts
    int righe_caricate = 0;     // lines of the category library (0 before the first filing)
    // `righe_log` rows prima_riga_qso..ultima_riga_qso: the QSO records.
    std::vector<std::string> record_qso() const;
};

struct RisultatoInserimento {
    FineIntake fine = FineIntake::Interrotto;
    Motivo motivo = Motivo::Nessuno;
    EsitoIntestazione esito_intestazione = EsitoIntestazione::Valida; // for Motivo::Intestazione
    PostoLog posto = PostoLog::NessunLog;
    std::filesystem::path percorso_log;        // where the log lies now (empty when none was chosen)
    std::filesystem::path percorso_scelto;     // the log as chosen in the dialog
    std::filesystem::path percorso_log_mostra; // the log the viewer shows ("&Visualizza log")
    std::string messaggio_fine;                // FineProgramma: the message shown before the end
    Icon icona_fine = Icon::None;
    std::vector<std::string> messaggi; // the texts of the message and question boxes shown, in order
    std::optional<LogValidato> log;    // ProntoPerInserimento

    // CategoriaDaCorreggere: the window's correction state.
    bool blocco_inserimento = false;
    bool categoria_da_assegnare = false;
    std::string categoria;
    // NomeFileErrato: the refused name kept for the correction.
    std::string nome_file_rifiutato;
    // Ended by the reject routing or the no-province refusal after the validation.
    std::optional<ValidazioneLog> validazione;
};

// What the run reads and updates beyond one log.
struct IntakeEnvironment {
    const ContestPaths& paths;
    Dialogs& dialogs;
    Screen& screen;                // the main window
    ContestSettings& impostazioni; // the intake's own date prompt writes the days here and in datacontest.dat
    const ProvinceTable& province;
    std::string& nuovo_nome_file; // the name the open dialog proposes; the run leaves the chosen path in it
    IndiceLibrerie* librerie = nullptr; // what was read of the category libraries (the session's), if kept
    CartellaDaInserire* da_inserire = nullptr; // the intake folder as the batch listed it, if kept
};

class IntakeRun {
public:
    explicit IntakeRun(IntakeEnvironment env);
    // Runs the stages once, from the guards to the verdict on one log.
    RisultatoInserimento esegui();

private:
    struct Stato;
    // A stage's end of the run, or nullopt to go on to the next stage.
    using Esito = std::optional<RisultatoInserimento>;
    Esito guardie(Stato& s);
    void chiedi_giorni_contest(Stato& s);
    void finestra_da_capo(Stato& s);
    Esito scelta_del_log(Stato& s);
    Esito control_log(Stato& s);
    Esito nome_e_normalizzazione(Stato& s);
    Esito struttura(Stato& s);
    Esito valori_intestazione(Stato& s);
    Esito categoria_e_banda(Stato& s);
    Esito validazione(Stato& s);
    Esito marcatore_ricalcolo(Stato& s);
    Esito ultimi_controlli(Stato& s);
    RisultatoInserimento pronto_per_inserimento(Stato& s);

    IntakeEnvironment env_;
};

// Texts of the run.
namespace msg_intake {
extern const char* const kCartellaVuota;
extern const char* const kContestNonScelto;
extern const char* const kDaCorreggere;
extern const char* const kNonEsiste;
extern const char* const kControlLog;
extern const char* const kNomeSenzaNumero;
extern const char* const kRiga34;
extern const char* const kSpostatoLogErrati;
extern const char* const kModulo003;
extern const char* const kCodaErrore;
} // namespace msg_intake

} // namespace volpe
