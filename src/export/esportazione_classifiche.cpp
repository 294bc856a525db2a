/*
 * Runs the export window that turns the saved classifications into a workbook and, where the
 * detected version allows, a PDF. `Form_Load` fills the printer list and the indicator of running
 * instances. The button runs `esegui` under a trap that turns each kind of failure into its own
 * message. `esegui` checks the archives twice, with the question on rows without step 6's total in
 * between, takes the folder's guard, and builds the workbook in memory: a "Tutti" sheet and one
 * sheet per category, each category sheet copied into "Tutti". Both files are then written through
 * one `Transazione`; `stato_`, `cartella_`, `classifiche_` and `linea_` carry the run's state
 * between these steps.
 */
#include "esportazione_classifiche.h"

#include "common/cp1252.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"
#include "export/excel_controls.h"
#include "export/export_rows.h"
#include "export/sheet_layout.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;
namespace c = ctl::excel;

// The help text of the procedure, one string per line with empty strings among them; the bound of
// 15 matches the strings given.
const char* const kTesto3[15] = {
    "Questa procedura permette di esportare le singole classifiche dal formato testo in altrettanti fogli di "
    "excel.",
    "",
    "Verr\xE0 creato un file di excel contenente un foglio per ogni categoria e un foglio chiamato \"tutti\" "
    "che "
    "contiene tutte le classifiche.",
    "Resta a carico del manager ottimizzare e formattare in maniera personale i fogli creati. ",
    "",
    "Alla fine un messaggio di avviso avverte del termine della procedura.",
    "Il nome del file creato \xE8  identico al nome del contest. ",
    "",
    "Sebbene non ci siano limiti, questa procedura andrebbe eseguita dopo aver terminato tutti i controlli "
    "per "
    "avere un corretto risultato finale.",
    "In questa fase NON si effettuano calcoli o controlli ma si riporta semplicemente le classifiche dal "
    "formato testo in formato di excel ",
    "cosi come sono allo stato attuale del lancio della procedura.",
    "Se nessun log \xE8 stato inserito per una data categoria, verr\xE0 creato un foglio excel vuoto per "
    "quella "
    "categoria.",
    "Se il file esiste, perch\xE8 precedentemente creato, verr\xE0 sovrascritto con la nuova esecuzione "
    "effettuata.",
    "",
    "Il file di excel e il PDF sono scritti dal programma stesso: non serve alcun programma di fogli di "
    "calcolo installato. ",
};

namespace msg_excel {
const char* const kContestNonScelto =
    " Devi caricare o offettuare i controlli di un contest,\r prima di eseguire questa procedura";
const char* const kNessunaStampante =
    " Spiacente ma non c'\xE8 una stampante installata.\r Procedura impossibile da proseguire.";
const char* const kVersioneNonCompatibile = " versione excel non compatibile";
const char* const kFileNonSalvato =
    " FILE NON SALVATO. \r Possibili cause : \r 1) il file \xE8 aperto da un alto "
    "programma.\r 2) c'\xE8 un' altra istanza di excel aperta. Controlla nel \r"
    "    'task manager', chiudi eventuali istanze aperte esci e ripeti.\r ";
const char* const kAccessoNegato = "Accesso negato al file. (forse \xE8 aperto da altro prog.)";
const char* const kIstanzeAperte9 =
    " Probabilmente ci sono delle istanze aperte di excel\r controlla sul task manager e chiudile. 9";
const char* const kNessunaCategoria = " non c'\xE8 nessuna categoria inserita";
const char* const kCategoriaMancanteE1 = "Categoria mancante. Nessun partecipante o categoria da inserire";

// `numero` is written in decimal between the fixed words; `esegui` calls this only when exactly
// one category had no classification.
std::string categorie_mancanti(int numero) {
    return " NON \xE8 presente  " + std::to_string(numero) + " categoria. ";
}

// The PDF line is added only for a non-empty `nome_pdf`; `esegui` passes an empty one when no PDF
// was written.
std::string terminata(std::string_view cartella, std::string_view nome_file, std::string_view nome_pdf) {
    std::string m = " Procedura terminata correttamente.\r File salvato in     : " + std::string(cartella) +
                    "\r Nome File excel : " + std::string(nome_file);
    if (!nome_pdf.empty())
        m += "\r Nome File PDF   : " + std::string(nome_pdf);
    return m;
}

// Used by the trap for writer failures, before a fallback copy is attempted.
std::string non_salvato(const std::exception& errore) {
    // A writer that knows why the file was not written says so, naming the file; only a failure without a
    // known cause is told with the possible causes.
    const std::string causa = cause_line(errore);
    // With a cause line the message names the file and its cause; only without one are the listed
    // possible causes shown.
    return causa.empty() ? std::string(kFileNonSalvato) : " FILE NON SALVATO. " + causa;
}

// Appended to the `non_salvato` text only when the fallback workbook was written.
std::string salvato_come(std::string_view cartella, std::string_view nome_file) {
    return "\r Il lavoro \xE8 stato salvato in : " + std::string(cartella) +
           "\r Nome File excel : " + std::string(nome_file);
}

const char* const kTitoloSenzaTotale = " ATTENZIONE manca il punto 6";
const char* const kNonEsportata = "La classifica non \xE8 stata esportata: nessun file \xE8 stato scritto.";
const char* const kNienteScritto = " Esportazione annullata: nessun file \xE8 stato scritto.";

// For a category with 7 calls the line reads "7 stazioni ..." and lists the first five calls
// followed by ", ..."; with 1 call the singular wording is used. The text ends with the question
// that `esporta_senza_totali` asks.
std::string senza_totale(const std::vector<SenzaTotale>& categorie) {
    // A few calls name the rows; the count says how many there are. The calls stand on a line of their own,
    // which the box shows whole, instead of being broken off the end of the category's line.
    constexpr std::size_t kCallNominati = 5;
    std::string m;
    for (const SenzaTotale& c : categorie) {
        const std::size_t n = c.call.size();
        m += " Classifica " + c.categoria + ": " + std::to_string(n) +
             (n == 1 ? " stazione senza il totale" : " stazioni senza il totale") + " del punto 6\r (";
        for (std::size_t k = 0; k < n && k < kCallNominati; ++k)
            m += (k == 0 ? "" : ", ") + c.call[k];
        m += n > kCallNominati ? ", ...).\r" : ").\r";
    }
    return m + " Esegui il punto 6) Moltiplicatori per la categoria e salva la classifica:\r"
               " senza, la colonna \"Punteggio\" resta vuota\r e l'ordine non \xE8 quello dei totali.\r"
               " Vuoi esportare comunque ?";
}

// `linea` is the last step `Form_Load` reached, so the message says where the load stopped.
std::string errore_form_load(int numero, int linea, std::string_view versione) {
    return " Errore numero: " + std::to_string(numero) + " nella linea : " + std::to_string(linea) +
           " Form_load cla di banda. " + std::string(versione);
}
} // namespace msg_excel

namespace {

// The summary sheet: created first (index 0), made active before saving, and the sheet every
// category is pasted into.
constexpr const char* kTutti = "Tutti";
const char* const kCaptionInizio = " inizio conversione ...... ";
// The rows of the window's staging table: the header line is row 4, so 4996 station lines fit.
constexpr int kRigheTabella = 5000;

// The bytes of a path, for a message.
std::string testo_percorso(const fs::path& p) {
    // Messages are built in CP1252, so a path's UTF-8 bytes are converted before being joined to
    // them.
    return utf8_to_cp1252(p.string());
}

// Zero-padded to two digits for the fallback file name: 7 gives "07", 23 gives "23".
std::string due_cifre(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

// Separators and NUL become '_', so "a/b" gives "a_b"; a name that would be empty, "." or ".."
// gives nothing.
std::optional<std::string> nome_file_sicuro(std::string_view nome) {
    std::string s(nome);
    for (char& ch : s)
        if (ch == '/' || ch == '\\' || ch == '\0')
            ch = '_';
    if (s.empty() || s == "." || s == "..")
        return std::nullopt;
    return s;
}

std::string nome_file_excel(const ContestSettings& contest) {
    // The dereference holds because the appended ".xlsx" means the name is never empty, "." or
    // "..". With a contest named "X" and a start date whose first two characters are "24", this
    // gives "X  2024.xlsx".
    return *nome_file_sicuro(contest.nome_contest_scelto + "  20" + left(contest.data_inizio_contest, 2) +
                             ".xlsx");
}

std::string nome_file_pdf(const ContestSettings& contest) {
    // The fixed text and " .pdf" around `anno_contest` keep the optional filled, as in
    // `nome_file_excel`.
    return *nome_file_sicuro("Fiel day Brughieria " + contest.anno_contest + " .pdf");
}

// The contest part matches the workbook's name: the same contest name, "  20" and the first two
// characters of the start date.
std::string titolo_finestra_excel(std::string_view versione_programma, const ContestSettings& contest) {
    return "V O L P E  VHF - by Zefiro  versione " + std::string(versione_programma) + "   - Contest  " +
           contest.nome_contest_scelto + "  20" + left(contest.data_inizio_contest, 2);
}

// One exported category: `codice` decides the first-category handling, `file` is read from the
// field-day folder, `foglio` names its sheet, `testo_a3` fills cell A3, and the last two are the
// status captions during and after.
struct EsportazioneClassifiche::Categoria {
    const char* codice;
    std::string_view file;
    const char* foglio;
    const char* testo_a3;
    const char* in_corso;
    const char* fatto;
};

// The order matters: index i here is index i of `classifiche_` (see `classifica_di`), and only the
// "1A" entry counts stations and repeats page headings.
const EsportazioneClassifiche::Categoria EsportazioneClassifiche::kCategorie[2] = {
    {"1A", names::kClassifica1A, "1A-144", "Categoria 1A - Stazioni Fisse",
     " 144 singolo op.  in corso .....", " 144 singolo op.  fatto"},
    {"2A", names::kClassifica2A, "2A-144", "Categoria 2A - Stazioni Portatili",
     " 144 MULTI op  in corso .....", " 144 MULTI op fatto"},
};

// Only references are kept (apart from the version string), so every collaborator must outlive the
// window object.
EsportazioneClassifiche::EsportazioneClassifiche(const ContestPaths& paths, const ContestSettings& contest,
                                                 std::string versione_programma, AmbienteFoglio& ambiente,
                                                 const ElencoStampanti& stampanti, ScrittoreReport& scrittore,
                                                 const Clock& clock, Screen& screen, Dialogs& dialogs)
    : paths_(paths), contest_(contest), versione_programma_(std::move(versione_programma)),
      ambiente_(ambiente), stampanti_(stampanti), scrittore_(scrittore), clock_(clock), screen_(screen),
      dialogs_(dialogs) {}

void EsportazioneClassifiche::Form_Load() {
    // Each step sets `linea` before it runs, so a failure reports the number of the step it
    // happened in.
    int linea = 1;
    const auto segnala = [&](const std::exception& e) {
        dialogs_.message(msg_excel::errore_form_load(error_number_of(e), linea, versione_programma_));
    };
    in_trap(segnala, [&] {
        screen_.caption(c::kLBL_titolo, "Esportazione classifiche contest '" + contest_.nome_contest_scelto +
                                            "  20" + left(contest_.data_inizio_contest, 2));
        linea = 3;
        // Cleared before the printer lookup sets it again, so a lookup that throws leaves the
        // export refused.
        stato_.stampante_presente = 0;
        linea = 4;
        mostra_stampante_predefinita();
        linea = 5;
        screen_.visible(c::kCrea_cla_xls_01, true);
        screen_.visible(c::kCornice, true);
        linea = 6;
        cerca_istanze_excel();
        linea = 7;
        // Red when a running instance was found, green otherwise.
        screen_.background(c::kShape1, stato_.istanza_excel_aperta == 1 ? colours::kRed : colours::kGreen);
    });
}

void EsportazioneClassifiche::mostra_stampante_predefinita() {
    stato_.stampante_predefinita = stampanti_.predefinita();
    for (const std::string& nome : stampanti_.installate())
        screen_.list_add(c::kList1, nome);
    screen_.text(c::kDefault_prn, stato_.stampante_predefinita);
    // A printer counts as present only by a non-empty default name, whatever the installed list
    // holds.
    stato_.stampante_presente = stato_.stampante_predefinita.empty() ? 0 : 1;
}

void EsportazioneClassifiche::cerca_istanze_excel() {
    stato_.istanza_excel_aperta = ambiente_.cerca_istanze_excel() ? 1 : 0;
}

void EsportazioneClassifiche::crea_cla_xls_01_Click() {
    // The results of an earlier run are cleared first, so after a failure or refusal they name
    // nothing from that run.
    file_excel_.reset();
    file_pdf_.reset();
    pagine_pdf_ = 0;
    linea_ = 1;
    const auto segnala = [&](const std::exception& e) {
        const auto* v = dynamic_cast<const VolpeError*>(&e);
        // A writer failure gets a fallback save (`non_salvato`), access denied names its cause,
        // and a subscript error (thrown when a category exceeds the staging table) gets the
        // open-instances message. Anything else is reported with `linea_`, the step reached.
        if (v && v->number() == kErroreScrittore) {
            non_salvato(e);
        } else if (v && v->cause() == ErrorCause::AccessDenied) {
            dialogs_.message(msg_excel::kAccessoNegato + cause_line(e));
        } else if (v && v->number() == errnum::kSubscript) {
            dialogs_.message(msg_excel::kIstanzeAperte9);
        } else {
            dialogs_.message(errore_imprevisto(error_number_of(e), linea_,
                                               " 101 excel  Contatta il fornitore del software") +
                             cause_line(e));
        }
    };
    in_trap(segnala, [&] { esegui(); });
}

void EsportazioneClassifiche::non_salvato(const std::exception& errore) {
    const TimeOfDay t = clock_.time_of_day();
    // Named from the time of the failure: 9:05:03 gives "Non_salvato_09_05_03.xlsx" in the program
    // folder.
    const std::string nome =
        "Non_salvato_" + due_cifre(t.hour) + "_" + due_cifre(t.minute) + "_" + due_cifre(t.second) + ".xlsx";
    std::string testo = msg_excel::non_salvato(errore);
    try {
        // A change of its own, holding only the workbook as `cartella_` stood when the failure
        // happened; no PDF is attempted.
        Transazione fallback(paths_);
        salva(fallback, paths_.in_programma(nome));
        fallback.esegui();
        // What was saved instead, and where, so the work of the run is found.
        testo += msg_excel::salvato_come(testo_percorso(paths_.programma()), nome);
    } catch (const std::exception&) {
        // The fallback could not be written either: the message says only that the file was not saved.
    }
    dialogs_.message(testo);
}

void EsportazioneClassifiche::esegui() {
    // 1. The old workbook stays until the new one replaces it.
    stato_.nome_file_excel = nome_file_excel(contest_);

    // 2. The window at the start. The time of an earlier run goes: the window tells only of this one, which
    // may still be refused or given up.
    linea_ = 2;
    screen_.caption(c::kLBL_tempo, "");
    screen_.visible(c::kLBL_stato, true);
    screen_.visible(c::kBar1, true);
    // The instance check is repeated so the indicator reflects the moment of this run, not of the
    // window's load.
    cerca_istanze_excel();
    screen_.background(c::kShape1, stato_.istanza_excel_aperta == 1 ? colours::kRed : colours::kGreen);
    screen_.visible(c::kCrea_cla_xls_01, false);
    screen_.visible(c::kCornice, false);
    // Seconds since midnight, paired with the wrap at the end of the run.
    stato_.ora_inizio = clock_.time_of_day().seconds();
    screen_.progress_maximum(c::kBar1, 10);
    screen_.progress(c::kBar1, 1);
    // Reset here because `esporta_categoria` increments it once per category without a
    // classification.
    stato_.categorie_mancanti = 0;

    // 3. Refusals.
    if (!contest_.contest_scelto()) {
        dialogs_.message(msg_excel::kContestNonScelto);
        return;
    }
    if (stato_.stampante_presente == 0) {
        dialogs_.message(msg_excel::kNessunaStampante);
        return;
    }
    // The detected version gates the whole export; a version of at least 12 but below 14 still
    // exports, without the PDF (`esporta_pdf`).
    if (ambiente_.versione_excel_rilevata() < 12) {
        dialogs_.message(msg_excel::kVersioneNonCompatibile);
        return;
    }
    linea_ = 3;
    // The question on rows without step 6's total is asked of classifications that agree with the station
    // list; the error lists, one file per station, are read only for a run that goes on.
    if (!archivi_coerenti(false) || !esporta_senza_totali() || !archivi_coerenti(true)) {
        pronta_dopo_rinuncia();
        return;
    }
    // From here the run writes (the defaults of the workbook, the PDF, the workbook): only under the folder's
    // guard.
    if (!cartella_riservata(paths_, dialogs_))
        return;

    // 4-5. The workbook.
    screen_.caption(c::kLBL_stato, kCaptionInizio);
    linea_ = 5;
    prepara_cartella();

    // 6. Each category.
    for (const Categoria& cat : kCategorie)
        esporta_categoria(cat);

    // 7. The PDF, then the workbook: one change of the files, so that the PDF never tells another
    // classification than the workbook beside it.
    linea_ = 7;
    cartella_.attivo = 0; // "Tutti", at A1
    // The PDF and the workbook are committed together: if `esegui` throws, neither file changes,
    // and `file_pdf_`/`file_excel_` stay reset.
    Transazione file_del_run(paths_);
    const std::optional<fs::path> pdf = esporta_pdf(file_del_run);
    screen_.progress(c::kBar1, 9);
    linea_ = 8;
    salva(file_del_run, paths_.in_programma(stato_.nome_file_excel));
    file_del_run.esegui();
    // Set only after the commit, so these name files that really hold this run's result.
    file_pdf_ = pdf;
    file_excel_ = paths_.in_programma(stato_.nome_file_excel);
    double trascorsi = clock_.time_of_day().seconds() - stato_.ora_inizio;
    // A run across midnight: started at 86390 and ended at 10, the difference -86380 plus 86400
    // gives 20 seconds.
    if (trascorsi < 0)
        trascorsi += 86400;
    char tempo[32];
    std::snprintf(tempo, sizeof tempo, "%.3f", trascorsi);
    screen_.caption(c::kLBL_tempo, std::string(" Elaborazione Effettuata in  ") + tempo + "  secondi");

    // The workbook is saved: the run is complete and the bar full before any closing message.
    screen_.progress(c::kBar1, 10);
    if (stato_.categorie_mancanti == 1)
        dialogs_.message(msg_excel::categorie_mancanti(1));
    // Both categories missing: the files are already written, but instead of the completion
    // message the user is told there is no category.
    if (stato_.categorie_mancanti == 2) {
        dialogs_.message(msg_excel::kNessunaCategoria);
        chiudi_run();
        return;
    }
    screen_.caption(c::kLBL_stato, " ");
    dialogs_.message(msg_excel::terminata(testo_percorso(paths_.programma()), stato_.nome_file_excel,
                                          file_pdf_ ? testo_percorso(file_pdf_->filename()) : std::string()));
    chiudi_run();
}

// Called twice per run; `classifiche_` is cleared each time, so the second check's reading
// replaces the first. A category whose file was not found or has no bytes stays empty and is
// exported as missing.
bool EsportazioneClassifiche::archivi_coerenti(bool con_liste_errori) {
    CoerenzaArchivi coerenza(paths_);
    for (auto& c : classifiche_)
        c.reset();
    ArchiviRichiesti richiesti = ArchiviRichiesti::del_passo(Passo::Esportazione);
    // The first pass leaves out the per-station error lists, which are read only when the run goes
    // on.
    if (!con_liste_errori)
        richiesti.liste_errori = {Uso::No, Uso::No};
    if (!volpe::archivi_coerenti(coerenza, richiesti, dialogs_, msg_excel::kNonEsportata))
        return false;
    // The run exports the classifications as the check read them.
    for (std::size_t i = 0; i < classifiche_.size(); ++i)
        if (const auto c = coerenza.contenuto(paths_.in_field_day(kCategorie[i].file));
            c && c->trovato && c->byte)
            classifiche_[i] = split_lines(*c->byte);
    return true;
}

// `cat` must be an element of `kCategorie`: its offset in that array is the index into
// `classifiche_`.
const std::optional<std::vector<std::string>>&
EsportazioneClassifiche::classifica_di(const Categoria& cat) const {
    return classifiche_[static_cast<std::size_t>(&cat - kCategorie)];
}

bool EsportazioneClassifiche::esporta_senza_totali() {
    std::vector<msg_excel::SenzaTotale> senza;
    for (const Categoria& cat : kCategorie) {
        const std::optional<std::vector<std::string>>& righe = classifica_di(cat);
        if (!righe)
            continue;
        msg_excel::SenzaTotale c{cat.codice, {}};
        for (std::size_t k = 1; k < righe->size(); ++k)
            if (!(*righe)[k].empty() && !RigaClassifica{(*righe)[k]}.con_totale())
                c.call.push_back(call_di_riga((*righe)[k]));
        if (!c.call.empty())
            senza.push_back(std::move(c));
    }
    if (senza.empty())
        return true;
    // Only a Yes lets the run go on; any other answer counts as giving up.
    return dialogs_.yes_no(msg_excel::senza_totale(senza), msg_excel::kTitoloSenzaTotale, Icon::Exclamation,
                           2) == Answer::Yes;
}

// After a refusal of the question or of the check, nothing was written: the status says so and the
// button is shown and enabled again.
void EsportazioneClassifiche::pronta_dopo_rinuncia() {
    screen_.caption(c::kLBL_stato, msg_excel::kNienteScritto);
    screen_.progress(c::kBar1, 0);
    screen_.visible(c::kCornice, true);
    screen_.visible(c::kCrea_cla_xls_01, true);
    screen_.enabled(c::kCrea_cla_xls_01, true);
}

// After a finished run the button stays disabled, so a new export needs the window to be set up
// again.
void EsportazioneClassifiche::chiudi_run() {
    screen_.enabled(c::kCrea_cla_xls_01, false);
    screen_.visible(c::kCornice, false);
}

void EsportazioneClassifiche::prepara_cartella() {
    ambiente_.IsExcelRunning();
    // Setting the defaults writes, which is why `prepara_cartella` runs only after the folder's
    // guard is held.
    ambiente_.imposta_predefiniti();
    // A fresh workbook each run: three sheets with "Tutti" first, so index 0 stays the summary
    // sheet.
    cartella_ = CartellaLavoro{};
    cartella_.carattere_standard = Carattere{"Arial", 8};
    for (const char* nome : {kTutti, "1A-144", "2A-144"})
        cartella_.fogli.emplace_back(nome, Stile{});
    cartella_.attivo = 0;
    Foglio& tutti = cartella_.foglio(kTutti);
    tutti.griglia(false);
    formatta_colonne(tutti);
    imposta_pagina(tutti, contest_);
}

void EsportazioneClassifiche::esporta_categoria(const Categoria& cat) {
    const bool prima = std::string_view(cat.codice) == "1A";
    // The step recorded for the trap: 61 for the first category, 62 for the second.
    linea_ = prima ? 61 : 62;
    screen_.caption(c::kLBL_stato, cat.in_corso);
    stato_.classifica_non_valida = 0;
    Foglio& foglio = cartella_.foglio(cat.foglio);
    foglio.griglia(false);
    formatta_colonne(foglio);
    foglio.scrivi(2, 1, std::string("Banda 144 MHz"));
    foglio.scrivi(3, 1, std::string(cat.testo_a3));
    imposta_caratteri(foglio);

    // A missing category still gets its sheet with titles and a note in row 1, column 5, and it
    // counts toward `categorie_mancanti`.
    if (!classifica_di(cat)) {
        foglio.scrivi(1, 5, std::string(msg_excel::kCategoriaMancanteE1));
        ++stato_.categorie_mancanti;
        if (!prima)
            screen_.caption(c::kLBL_stato, cat.fatto);
        return;
    }
    const std::vector<std::string>& righe = *classifica_di(cat);

    std::vector<std::array<Valore, 17>> tabella;
    // The counter starts at 3, so the classification's first line reaches row 4, the header row,
    // and is not tabulated. With three lines, two stations go to rows 5 and 6, numbered 1 and 2,
    // and the counter ends at 6.
    stato_.ultima_riga_classifica = 3;
    for (const std::string& riga : righe) {
        ++stato_.ultima_riga_classifica;
        // More lines than the staging table holds throw the subscript error, which the trap
        // reports with its own message.
        if (stato_.ultima_riga_classifica > kRigheTabella)
            throw VolpeError(errnum::kSubscript, "tabella_export");
        if (stato_.ultima_riga_classifica > 4) {
            // A single incomplete line marks the whole classification as not valid.
            if (riga_incompleta(riga))
                stato_.classifica_non_valida = 1;
            tabella.push_back(celle_stazione(riga, stato_.ultima_riga_classifica - 4));
        }
    }
    if (prima)
        stato_.numero_stazioni = stato_.ultima_riga_classifica - 4;
    else
        screen_.progress(c::kBar1, 5);

    scrivi_intestazione_foglio(foglio, contest_, stato_.classifica_non_valida);
    if (stato_.classifica_non_valida == 1) {
        foglio.scrivi(1, 1, std::string(" Classifica non valida "));
        foglio.scrivi(2, 1, std::string(" NON sono stati completati i controlli"));
    }
    // Stations fill 17 columns from row 5; the column headings go into row 4 afterwards.
    for (std::size_t i = 0; i < tabella.size(); ++i)
        for (int col = 1; col <= 17; ++col)
            foglio.scrivi(static_cast<int>(i) + 5, col, tabella[i][col - 1]);
    for (int col = 1; col <= kColonne; ++col)
        foglio.scrivi(4, col, std::string(kColonneEsportazione[col - 1].intestazione));
    if (!prima)
        screen_.progress(c::kBar1, 6);
    stato_.ultima_riga_usata = bordi_tabella(foglio);
    // Only the first category is split into pages with repeated headings, and only when it has
    // more stations than a page holds; the counter then takes the returned last row.
    if (prima && stato_.numero_stazioni > kStazioniPerPagina)
        stato_.ultima_riga_classifica =
            ripeti_intestazione_pagine(foglio, stato_.ultima_riga_classifica, stato_.numero_stazioni);
    if (prima)
        screen_.progress(c::kBar1, 2);
    imposta_pagina(foglio, contest_);
    // The bar advances 2, 3, 4 for the first category and 5 to 8 for the second, before `esegui`
    // sets 9 and 10.
    screen_.progress(c::kBar1, prima ? 3 : 7);
    // Prize labels are written only on a valid classification, in column 17 beside the first two
    // stations.
    if (stato_.classifica_non_valida == 0) {
        foglio.scrivi(5, 17, std::string("1\xB0 premio"));
        foglio.scrivi(6, 17, std::string("2\xB0 premio"));
    }
    copia_in_tutti(foglio);
    screen_.progress(c::kBar1, prima ? 4 : 8);
    screen_.caption(c::kLBL_stato, cat.fatto);
}

void EsportazioneClassifiche::copia_in_tutti(const Foglio& foglio) {
    stato_.ultima_riga_usata = foglio.ultima_riga_colonna_a();
    Foglio& tutti = cartella_.foglio(kTutti);
    const int ultima = tutti.ultima_riga_colonna_a();
    // A last row of 1 in column A is treated as an empty "Tutti", so pasting starts at row 1;
    // otherwise it starts two rows below the last used row.
    stato_.riga_incolla = ultima == 1 ? 1 : ultima + 2;
    const int incollata = stato_.riga_incolla;
    tutti.copia_righe(foglio, 1, stato_.ultima_riga_usata + 2, stato_.riga_incolla);
    stato_.riga_incolla = tutti.ultima_riga_colonna_a() + 2;
    // Every repeated title block starts a page of "Tutti" too: the breaks above them (rows 42 and 83 of a
    // long 1A sheet) go with the rows, so a block never falls across an automatic break.
    for (int r : foglio.interruzioni())
        if (r <= stato_.ultima_riga_usata + 2)
            tutti.interruzione(incollata + r - 1);
    stato_.ultima_riga_usata = tutti.ultima_riga_colonna_a();
    // A break two rows below the pasted block, so the next category starts a new page of "Tutti".
    tutti.interruzione(stato_.ultima_riga_usata + 2);
}

std::optional<fs::path> EsportazioneClassifiche::esporta_pdf(Transazione& modifica) {
    // A detected version below 14 gives no PDF, and the completion message omits its name.
    if (ambiente_.versione_excel_rilevata() < 14)
        return std::nullopt;
    Foglio& tutti = cartella_.foglio(kTutti);
    // The printed area of "Tutti" ends at its last row used in column A.
    tutti.area_stampa(tutti.ultima_riga_colonna_a());
    const fs::path pdf = paths_.in_programma(nome_file_pdf(contest_));
    modifica.sostituisci_scrivendo(
        pdf, [&](FileDescriptor& fd) { pagine_pdf_ = scrittore_.scrivi_pdf(cartella_, tutti, fd, pdf); });
    return pdf;
}

void EsportazioneClassifiche::salva(Transazione& modifica, const fs::path& destinazione) {
    modifica.sostituisci_scrivendo(destinazione, [&](FileDescriptor& fd) {
        // The workbook's bytes go straight into the temporary file handed over by the change; the
        // work folder is passed to the writer as well.
        scrittore_.scrivi_cartella(cartella_, fd, destinazione, paths_.work());
    });
}

} // namespace volpe
