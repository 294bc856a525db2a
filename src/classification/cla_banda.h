#pragma once
// The band-classification window's own handlers (the check console fills its list and takes its exit): the
// print-out of the classification and the deletion of a station's log, armed from its menu and confirmed
// three times.
//
// The print-out is a document of pages of 40 rows, in portrait or landscape, each with its heading and its
// foot; every station row is printed whatever the length of the classification. The classification is read
// from the contest folder under the file name of the console's label `bandaesame`.

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/printer.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe::classification {

inline constexpr std::size_t kRighePerPagina = 40;

namespace msg_banda {
inline constexpr std::string_view kCancellazioneAbilitata =
    " Cancellazione abilitata. Seleziona il log in classifica che vuoi cancellare";
inline constexpr std::string_view kSeiSicuro = " ATTENZIONE sei sicuro di questa operazione ? ";
inline constexpr std::string_view kTitoloSeiSicuro = " Cancellazione LOG selezionato";
inline constexpr std::string_view kProcedo = " PROCEDO ?";
inline constexpr std::string_view kTitoloProcedo =
    " Il LOG sar\xE0 cancellato dalla classifica e verr\xE0 spostato nella dir di lettura log";
inline constexpr std::string_view kCancello = " Cancello il LOG ?";
inline constexpr std::string_view kTitoloCancello = " V O L P E  VHF";
inline constexpr std::string_view kNessunaClassifica = " Nessuna classifica caricata in memoria";
inline constexpr std::string_view kStampaPdf =
    " Nessuna stampante installata: la classifica \xE8 stata stampata nel file PDF : ";
inline constexpr std::string_view kCodaClick = "   15 Contatta il fornitore del software";
inline constexpr std::string_view kCodaStampa =
    " stampa classifica di banda     Contatta il fornitore del software";
inline constexpr std::string_view kIntestazioneStampa =
    "pos  Call         locat. Prov  antenna             Power qso  Scores  ODX        DX    QRB    n\xB0"
    "err  errQRB  Finale    % unici";
} // namespace msg_banda

// A question of the deletion with the station it deletes named on a line of its own after it
// (" Stazione : IW9U/P").
std::string domanda_con_stazione(std::string_view domanda, std::string_view call);

// What the heading and the foot of the print-out name.
struct DatiStampa {
    std::string nome_contest;    // `nome_contest_scelto`
    std::string anno_contest;    // "20" and the first two characters of the contest's first day
    std::string nome_cla_mostra; // the classification's file name, ".cla" included
    CalendarDate oggi;
    Orientation orientamento = Orientation::Landscape;
};

// The print-out of `righe` (row 0 the file's header, rows 1..n the stations in classification order) as a
// document on `stampante`, then ended. No station row: no page, the document only ended. Returns what `fine`
// returns.
std::optional<std::filesystem::path>
stampa_classifica(Printer& stampante, const std::vector<std::string>& righe, const DatiStampa& dati);

// The classification's file name in the path the console's label shows (the text after its last "\" or "/").
std::string nome_da_bandaesame(std::string_view bandaesame);

// The window's title, naming the year of the contest in hand (`anno_contest`, four digits).
std::string titolo_cla_banda(std::string_view anno_contest);

class ClaBanda {
public:
    ClaBanda(const ContestPaths& paths, Screen& screen, Dialogs& dialogs);

    // `Cancella_log_Click`: the deletion is armed.
    void Cancella_log_Click(bool& cancellazione_abilitata);

    // The window's list filled with the classification whose file holds `contenuto` (row 0 its header, each
    // station row followed by its position from 1, apart from the row's last value, as `voci_cla_banda`
    // writes them) and named `nome_cla_mostra` in `Text1`.
    // The rows listed are kept: a click on the list deletes the station of the row it chose, not what the
    // list shows.
    void elenca(std::string_view contenuto, std::string_view nome_cla_mostra);

    // `visualizza_classifica_Click`: with the deletion armed, a click on the station row `indice` of the list
    // asks three times, each question naming the station, and then deletes that station (log_deletion.h); a
    // completed deletion sets `log_cancellato` and lists again the classification of `bandaesame`. Returns
    // true when the station was deleted.
    bool visualizza_classifica_Click(int indice, bool cancellazione_abilitata, int& log_cancellato,
                                     std::string_view bandaesame);

    // `stampa_cla_Click`: refused while the console holds no classification; otherwise the classification
    // named by `bandaesame` is read from the contest folder and printed. A PDF written in place of a missing
    // printer is named in a message; a failure is reported with the unexpected-error message.
    void stampa_cla_Click(bool classifica_caricata, std::string_view bandaesame,
                          const std::string& nome_contest, const std::string& data_inizio_contest,
                          Orientation orientamento, const Clock& clock, Printer& stampante);

private:
    // The list filled with `contenuto`'s rows, which are kept in `righe_`.
    void riempi(std::string_view contenuto);

    const ContestPaths& paths_;
    Screen& screen_;
    Dialogs& dialogs_;
    // The classification's rows as the list holds them, in its order: [0] the header, then the stations.
    std::vector<std::string> righe_;
};

} // namespace volpe::classification
