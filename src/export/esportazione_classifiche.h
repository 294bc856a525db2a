#pragma once
// Step 7: the export window's engine. `Form_Load` prepares the window (titles, printers, the lamp);
// `crea_cla_xls_01_Click` is the whole export run: both classification files, as they stand, become the
// sheets "1A-144" and "2A-144" of one workbook and, one below the other, the sheet "Tutti"; "Tutti" is
// written as a PDF and the workbook is saved as "<contest>  20<yy>.xlsx" in the program folder.
//
// The run shows its progress, status captions and button states through `Screen` as it goes and every
// message through `Dialogs`. The PDF and the workbook are one change of the files (transazione.h): both are
// written to temporary files beside their targets and put over them together, so the older pair stays whole
// until the new one is complete, a kill leaves one pair or the other, and a refused or failed run leaves no
// file of its own (but the workbook it saves under another name when its writer failed). The run's state
// (rows, counts, validity) belongs to the window and survives between runs.

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "export/elenco_stampanti.h"
#include "export/scrittore_report.h"
#include "export/sheet_model.h"

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class Transazione;

// The spreadsheet environment as the export uses it.
class AmbienteFoglio {
public:
    virtual ~AmbienteFoglio() = default;
    // True when a spreadsheet process is running (the lamp turns red).
    virtual bool cerca_istanze_excel() = 0;
    // True when a running spreadsheet application can be attached to.
    virtual bool IsExcelRunning() = 0;
    // The major version found at start-up.
    virtual int versione_excel_rilevata() = 0;
    // Stores the defaults of the export (3 sheets, Arial 8) for later workbooks.
    virtual void imposta_predefiniti() = 0;
};

// The run state of the export window.
struct StatoEsportazione {
    int ultima_riga_classifica = 0;
    int numero_stazioni = 0;
    int classifica_non_valida = 0;
    int ultima_riga_usata = 0;
    int riga_incolla = 0;
    int categorie_mancanti = 0;
    double ora_inizio = 0;
    std::string nome_file_excel;
    int stampante_presente = 0;
    int istanza_excel_aperta = 0;
    std::string stampante_predefinita;
};

// `nome_contest_scelto` & "  20" & yy & ".xlsx", the name made safe for a file name.
std::string nome_file_excel(const ContestSettings& contest);
// "Fiel day Brughieria " & `anno_contest` & " .pdf".
std::string nome_file_pdf(const ContestSettings& contest);
// A text made fit for one file name: "/", "\" and NUL become "_"; nullopt for "", "." and "..".
std::optional<std::string> nome_file_sicuro(std::string_view nome);
// The window's title: "V O L P E  VHF - by Zefiro  versione <v>   - Contest  <name>  20<yy>".
std::string titolo_finestra_excel(std::string_view versione_programma, const ContestSettings& contest);
// The lines of `Text3`.
extern const char* const kTesto3[15];

namespace msg_excel {
extern const char* const kContestNonScelto;
extern const char* const kNessunaStampante;
extern const char* const kVersioneNonCompatibile;
extern const char* const kFileNonSalvato;
extern const char* const kAccessoNegato;
extern const char* const kIstanzeAperte9;
extern const char* const kNessunaCategoria;
extern const char* const kCategoriaMancanteE1;
std::string categorie_mancanti(int numero);
// The closing message: the folder, the workbook and, when one was written, the PDF.
std::string terminata(std::string_view cartella, std::string_view nome_file, std::string_view nome_pdf = {});
// The message of a file the writers could not save: " FILE NON SALVATO. " with the file and its cause, or,
// for a failure without a known cause, `kFileNonSalvato`.
std::string non_salvato(const std::exception& errore);
// The lines added to it when the workbook was saved under the fallback name
// "Non_salvato_<hh>_<mm>_<ss>.xlsx": the folder and the name, as the closing message gives them.
std::string salvato_come(std::string_view cartella, std::string_view nome_file);
std::string errore_form_load(int numero, int linea, std::string_view versione);
// The stations of one category whose rows lack step 6's total.
struct SenzaTotale {
    std::string categoria;
    std::vector<std::string> call;
};
// The question asked before exporting classifications that hold such rows: each category with its count
// and its first calls, what the export would lack, and whether to export all the same.
std::string senza_totale(const std::vector<SenzaTotale>& categorie);
extern const char* const kTitoloSenzaTotale;
// What the export does not do when the classifications, their error lists or the station list disagree.
extern const char* const kNonEsportata;
// The status caption after No to that question.
extern const char* const kNienteScritto;
} // namespace msg_excel

class EsportazioneClassifiche {
public:
    EsportazioneClassifiche(const ContestPaths& paths, const ContestSettings& contest,
                            std::string versione_programma, AmbienteFoglio& ambiente,
                            const ElencoStampanti& stampanti, ScrittoreReport& scrittore, const Clock& clock,
                            Screen& screen, Dialogs& dialogs);

    void Form_Load();
    void mostra_stampante_predefinita();
    void cerca_istanze_excel();
    // The export run.
    void crea_cla_xls_01_Click();

    const StatoEsportazione& stato() const { return stato_; }
    // The workbook the last run built (as far as it got).
    const CartellaLavoro& cartella() const { return cartella_; }
    // The files the last run wrote, and the pages of its PDF.
    const std::optional<std::filesystem::path>& file_excel() const { return file_excel_; }
    const std::optional<std::filesystem::path>& file_pdf() const { return file_pdf_; }
    int pagine_pdf() const { return pagine_pdf_; }

private:
    struct Categoria;
    // The two categories, 1A then 2A: file, sheet and captions.
    static const Categoria kCategorie[2];
    void esegui();
    // Before anything is written: the classifications are checked against the station list and, with
    // `con_liste_errori`, against their error lists too (coerenza_archivi.h); one that disagrees is named and
    // nothing is written. False then.
    bool archivi_coerenti(bool con_liste_errori);
    // A category's classification as the last check read it (nothing for a file not found).
    const std::optional<std::vector<std::string>>& classifica_di(const Categoria& cat) const;
    // Before anything is written: a classification holding a station row without step 6's total is named,
    // and the operator asked whether to export all the same. False when the answer is No.
    bool esporta_senza_totali();
    // No to that question: the window says that nothing was written and is ready for another run (its
    // button and explanations back, the bar at its start).
    void pronta_dopo_rinuncia();
    void prepara_cartella();
    void esporta_categoria(const Categoria& cat);
    void copia_in_tutti(const Foglio& foglio);
    // The PDF of "Tutti" written into `modifica` (nothing for a spreadsheet version without PDFs): the file
    // it will replace.
    std::optional<std::filesystem::path> esporta_pdf(Transazione& modifica);
    // The workbook written into `modifica`, to replace `destinazione`.
    void salva(Transazione& modifica, const std::filesystem::path& destinazione);
    void non_salvato(const std::exception& errore);
    void chiudi_run();

    const ContestPaths& paths_;
    const ContestSettings& contest_;
    std::string versione_programma_;
    AmbienteFoglio& ambiente_;
    const ElencoStampanti& stampanti_;
    ScrittoreReport& scrittore_;
    const Clock& clock_;
    Screen& screen_;
    Dialogs& dialogs_;

    StatoEsportazione stato_;
    CartellaLavoro cartella_;
    // The classifications of the run, 1A and 2A, as its check read them.
    std::array<std::optional<std::vector<std::string>>, 2> classifiche_;
    int linea_ = 0;
    std::optional<std::filesystem::path> file_excel_;
    std::optional<std::filesystem::path> file_pdf_;
    int pagine_pdf_ = 0;
};

} // namespace volpe
