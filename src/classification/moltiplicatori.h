#pragma once
// Step 6 as the multipliers window runs it: loading one category's classification, scoring its stations one
// by one (station_score.h), sorting it by total and saving it, and leaving.
//
// The engine holds the list the window shows: entry 0 is the header line, entry k the k-th station row cut to
// 132 characters; after a save each station entry shows its place after two blanks, a place that never
// reaches the file. Every write of the classification is a temporary file in its folder renamed over it:
// after each scored station (the list as it stands, unsorted) and at the save (sorted by total). The content
// of the last load or save is kept, so leaving without saving puts the file back exactly as it was then.
//
// The stores step 6 scores from (the classification, the category pool with its somma_qso.slx, the station
// list and the stations' error lists) are checked against one another when a classification is loaded
// (coerenza_archivi.h): a store that disagrees is named and nothing is loaded, scored or written. The
// category pool is then indexed by titolare from what the check read; it is checked and read again only when
// the pool, its somma_qso.slx or the station list changed, so scoring a station costs its own QSOs. Each
// station's error list is checked against its row again when the station is scored.
//
// Every handler shows its work on the window through `Screen` (the control names of
// classification/multipliers_controls.h): the list, the result fields and their states, the jolly station's
// box. Messages and the open dialog go through `Dialogs`; an unexpected failure is reported with the
// program's unexpected-error message and the operation returns, leaving the list, the file and
// `cambiamenti_da_salvare` as they were.

#include "classification/station_score.h"
#include "common/dialogs.h"
#include "common/fs_util.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/punto_di_ripristino.h"
#include "contest/store_snapshot.h"
#include "contest/transazione.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace volpe::classification {

// The list holds the header and any number of stations.
inline constexpr std::size_t kLarghezzaVoce = 132;

namespace msg_molt {
inline constexpr std::string_view kClassificaNonValida = "Classifica corrotta o non valida, controlla";
inline constexpr std::string_view kFileCorrotto = " file clssifica corrotto o non valido ";
inline constexpr std::string_view kCaricareClassifica = " \xE8 necessario caricare una classifica";
inline constexpr std::string_view kSalvataggioNonConsentito = " Salvataggio non consentito. ";
inline constexpr std::string_view kClassificaFalsata = " La classifica risulterrebbe falsata.";
inline constexpr std::string_view kProvinceDeselezionata = " La casella delle province \xE8 deselezionata";
inline constexpr std::string_view kFrDeselezionata = " La casella 'Stazioni di Frosinone' \xE8 deselezionata";
inline constexpr std::string_view kJollyDeselezionata = " La casella della Stazioni Jolly \xE8 deselezionata";
inline constexpr std::string_view kErroriDeselezionata =
    " La casella dei conteggi errori qso \xE8 deselezionata";
inline constexpr std::string_view kVuoiSalvare = " VUOI SALVARE ? ";
inline constexpr std::string_view kTitoloCambiamenti =
    " ATTENZIONE sono stati eseguiti dei cambiamenti ma non sono stati salvati.";
inline constexpr std::string_view kSenzaMoltiplicatori =
    " la classifica \xE8 stata salvata senza moltiplicatori\r perch\xE8 manca il check ad alcuni controlli.";
inline constexpr std::string_view kCallNonAmmesso =
    " Il call della stazione contiene caratteri non ammessi:\r la sua lista errori non pu\xF2 essere letta.";
inline constexpr std::string_view kCoda = "     Contatta il fornitore del software";
// After the jolly station changed with a classification in the list: the stations already scored keep their
// totals until they are scored again.
inline constexpr std::string_view kRicalcolaTutte =
    " Stazione jolly cambiata.\r Le stazioni gi\xE0 calcolate tengono il totale di prima:\r"
    " clicca sulla prima stazione e scorri con la freccia gi\xF9 fino all'ultima, poi salva.";
// A station whose multiplier does not fit the two columns of its row: named with its multiplier when it is
// scored, and again when the classification is to be saved.
std::string moltiplicatore_fuori_misura(std::string_view call, int moltiplicatore);
std::string salvataggio_fuori_misura(const std::vector<std::string>& call);
// What step 6 does not do with a store that disagrees with the others, or for a station the pool has no line
// of.
inline constexpr std::string_view kNonCaricata =
    "La classifica non \xE8 stata caricata: il punto 6 non ha calcolato n\xE9 scritto nulla.";
inline constexpr std::string_view kNonCalcolata =
    "La stazione non \xE8 stata calcolata: la sua riga \xE8 rimasta com'era.";
inline constexpr std::string_view kFiltro = "file_cla (*.cla)|*.cla";
inline constexpr std::string_view kTitoloDialogo = "Carica Classifica";
} // namespace msg_molt

class Moltiplicatori {
public:
    // A run without a window (a batch, a benchmark) leaves `screen` to its default, which shows nothing.
    Moltiplicatori(const ContestPaths& paths, ImpostazioniPunteggio impostazioni, Dialogs& dialogs,
                   Screen& screen = NoWindow::screen());

    enum class EsitoCarica {
        Annullato,        // the dialog was cancelled: nothing changed
        NonValida,        // a name or header that is not a classification's: the list stays empty
        ArchiviRifiutati, // a store disagrees with the others (told, naming its file and line): nothing
                          // written, the list stays empty
        Caricata,         // the list holds the file
        Fallito,          // the file could not be copied or read: the list stays empty
    };
    // `Carica_class_Click`: the open dialog in the contest folder, the category pool looked at (a damaged one
    // refuses the load), the backup beside the chosen file (its name with the extension "org"), then the
    // list. Every step that writes runs only under the lock of the program folder (program_lock.h). The
    // message strip is hidden first; unless cancelled, the list then shows what was loaded, and a loaded
    // classification resets the result fields and ticks the three multiplier boxes.
    EsitoCarica Carica_class_Click();

    enum class Esito {
        Nulla,        // no station selected: nothing computed
        Intestazione, // the header row: the window resets its result fields
        Calcolata,    // `risultato` holds the figures; the entry and the file hold the new row
        Fallita,      // reported; nothing changed
        FuoriMisura,  // the multiplier does not fit the row: the figures are shown (no total), reported, and
                      // the entry and the file keep the row as it was; the save is refused until the station
                      // is scored again within the limit, or the classification is loaded again
    };
    struct RisultatoCalcolo {
        Esito esito = Esito::Nulla;
        RisultatoStazione risultato;
    };
    // `listacall_Click`: the station computation for the entry `indice` (-1 none). The header row empties the
    // result fields; a computed station shows its figures and its new entry in the list.
    RisultatoCalcolo listacall_Click(int indice, const OpzioniPunteggio& opzioni);
    // The four boxes: each resets the fields it governs, then scores the entry `indice` again with `opzioni`
    // (the boxes as they now stand).
    RisultatoCalcolo Check_province_Click(int indice, const OpzioniPunteggio& opzioni);
    RisultatoCalcolo Check_call_FR_Click(int indice, const OpzioniPunteggio& opzioni);
    RisultatoCalcolo Check_jolly_Click(int indice, const OpzioniPunteggio& opzioni);
    RisultatoCalcolo Check_errore_Click(int indice, const OpzioniPunteggio& opzioni);

    // `Ordina_salva_cla_Click`: refused while the list is empty, a box is unticked or a station's multiplier
    // did not fit its row (so no classification is saved with that station's old row); otherwise the
    // classification is sorted by total, highest first, and written, and the list shows it with the places.
    // True when it was saved.
    bool Ordina_salva_cla_Click(const OpzioniPunteggio& opzioni);

    // `ESCi_moltiplicatori_Click`: asks whether to save when something changed since the last load or save.
    // False when the operator chose to stay.
    bool ESCi_moltiplicatori_Click(const OpzioniPunteggio& opzioni);

    // The jolly station's call typed beside the jolly fields. An admitted call (call_jolly_ammesso) is
    // written to `stazione_jolly.dat`, so that it stays for the contest, and scores every later station; it
    // is returned. A refused call, or one the file could not take, is reported and nullopt returned: the
    // call in use stays. Either way the jolly station's box shows the call in use.
    std::optional<std::string> cambia_call_jolly(std::string_view digitato);
    const std::string& call_jolly() const { return impostazioni_.call_jolly; }

    // The list as the window shows it (the header as `voce_intestazione` shows it).
    std::vector<std::string> voci() const;
    std::string voce(std::size_t indice) const;
    std::size_t numero_voci() const { return righe_.size(); }
    const std::string& categoria() const { return categoria_; }
    const std::filesystem::path& file_classifica() const { return file_classifica_; }
    int cambiamenti_da_salvare() const { return cambiamenti_da_salvare_; }

private:
    // The handlers' work; the public handlers add what the window shows.
    EsitoCarica carica();
    RisultatoCalcolo calcola(int indice, const OpzioniPunteggio& opzioni);
    bool ordina_e_salva(const OpzioniPunteggio& opzioni);
    std::optional<std::string> prendi_call_jolly(std::string_view digitato);
    // What the window shows: the list as the engine holds it, the result fields at rest, one station's
    // figures.
    void mostra_lista();
    void azzera_risultati();
    void mostra_risultato(const RisultatoStazione& r, const OpzioniPunteggio& o);

    // The list's lines as the file takes them: every entry without its place, cut to 132 characters.
    std::string contenuto_lista() const;
    void segnala(const std::exception& e, int linea);
    // The coherence of the stores step 6 asks for (`classifica`: its content as just read, when it was), and
    // the category pool indexed from what the check read; nothing is checked again while those stores, and
    // the error list of `call` (the station about to be scored, when there is one), stay as they were
    // checked (`lista`: that list's identity as it was just read, none when not read). False after a refusal
    // was told, with `conseguenza`.
    bool coerenza_in_ordine(std::string_view conseguenza, const std::string* classifica = nullptr,
                            std::string_view call = {}, const FileIdentity* lista = nullptr);
    // Ends the session of the last load (its journal goes).
    void chiudi_sessione();
    // Writes the classification file from the list after entry `indice` changed: that entry alone, over its
    // own bytes, when the file is still the one this window last wrote and the entry keeps its length; the
    // whole file otherwise.
    void scrivi_voce(std::size_t indice);
    // The whole file from the list; its layout and status recorded for `scrivi_voce`.
    void scrivi_tutto();
    // Records `contenuto`, just written whole to (or read from) the file, for `scrivi_voce`: only when it is
    // what the list writes, and the file still has its size.
    void registra_scritto(const std::string& contenuto);

    const ContestPaths& paths_;
    ImpostazioniPunteggio impostazioni_;
    Dialogs& dialogs_;
    Screen& screen_;
    std::vector<std::string> righe_; // entries without their place
    std::vector<int> posti_;         // the place shown after an entry, 0 for none
    std::string categoria_;
    std::filesystem::path file_classifica_;
    std::optional<std::string> contenuto_noto_; // the file at the last load or save
    // From a load to the save or the exit: the classification comes back to `contenuto_noto_` when the
    // program is killed meanwhile (transazione.h), so the next load's backup is never a half-scored file.
    std::unique_ptr<PuntoDiRipristino> sessione_;
    int cambiamenti_da_salvare_ = 0;
    // The entries whose last computation gave a multiplier that does not fit their row.
    std::set<std::size_t> fuori_misura_;
    // The category pool as last checked: the status of the stores its check read, its bytes, its QSO lines
    // by titolare (the last 12 characters, trailing blanks removed; views into the bytes).
    struct PoolLetto {
        std::string categoria;
        std::vector<FileIdentity> identita; // every store step 6 asks for but those it writes
        // Each station's error list as the check found it coherent with its row.
        std::unordered_map<std::string, FileIdentity> liste;
        std::shared_ptr<const std::string> byte;
        std::unordered_map<std::string_view, std::vector<std::string_view>> per_titolare;
        // The station's lines, in pool order.
        const std::vector<std::string_view>& della_stazione(std::string_view call) const;
    };
    std::unique_ptr<PoolLetto> pool_; // held apart, so the views stay where the bytes are
    // The files whose identities `pool_` hangs on, for the category they were named for.
    std::pair<std::string, std::vector<std::filesystem::path>> sorvegliati_;
    // The classification file as this window last wrote it whole or in part: where each entry starts and how
    // long it is, and the file's status after that write (empty `inizi_`: not known).
    std::vector<std::size_t> inizi_;
    std::vector<std::size_t> lunghezze_;
    FileIdentity scritto_;
};

} // namespace volpe::classification
