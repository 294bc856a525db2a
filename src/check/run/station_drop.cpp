// A station's check undone: dropped while in progress (`lascia_controllo_in_atto`), or started afresh over a
// list that holds entries. Its error list is cut back to what the intake wrote and its row left to be
// checked, in the rows in hand and in the classification file, as one change.
#include "check/run/station_driver.h"

#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "common/error_trap.h"
#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_file.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

namespace volpe {

using namespace ctl::check;

bool StationDriver::lascia_controllo_in_atto() {
    if (!st_.in_corso())
        return true;
    const Answer a = dialogs_.show(
        MessageBox{std::string(msg_stazione::kAbbandonaControllo1) + st_.call_in_esame() +
                       std::string(msg_stazione::kAbbandonaControllo2),
                   std::string(msg_stazione::kAbbandonaControlloTitolo), Buttons::YesNo, Icon::Question, 2});
    if (a != Answer::Yes)
        return false;
    // What the dropped check booked goes, and the station is left to be checked: its list cut back to what
    // the intake wrote and its row as filing wrote it (no result, the claimed km as final score), in the
    // rows in hand and in the classification file (the rows in their order: nothing moves in the list),
    // under the folder's guard and as one change. A row that already stood so is left whole, step 6's
    // figures included. A change that fails leaves the files, the rows and the check as they were.
    const ContestPaths& paths = console_.paths;
    if (!cartella_riservata(paths, dialogs_))
        return false;
    ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::string> lasciata =
        st_.riga_presa().empty() ? std::nullopt
                                 : std::optional<std::string>(riga_da_controllare(st_.riga_presa()));
    std::optional<std::string> passo6_superato;
    const bool lasciato = in_trap(dialogs_, 1, msg_stazione::kCodaDriver, [&] {
        Transazione modifica(paths);
        if (const auto percorso = lista_errori_in_console(paths, classifica.categoria(), st_.call_in_esame()))
            if (auto righe = try_read_lines(*percorso))
                modifica.sostituisci(*percorso, join_crlf(lista_errori_tagliata(*righe)));
        std::optional<std::size_t> k;
        if (lasciata)
            k = classifica.riga_di_call(call_di_riga(*lasciata));
        lascia_riga_ed_esegui(modifica, k, lasciata.value_or(std::string()), passo6_superato);
    });
    if (!lasciato)
        return false;
    if (lasciata)
        st_.rimetti_riga(*lasciata);
    // The station left is no longer on screen: its row shows in the list, as every station's.
    svuota_vista_stazione();
    console_.elenco.mostra_classifica();
    // The frames put back as "SALTA" puts them, without lighting the report check of a station left, and the
    // panels as the score confirmation leaves them for the next station, which a dropped check never
    // reaches.
    console_.elenco.nasondi_Click();
    errori_.pannelli_a_riposo();
    screen_.enabled(cek_rst, false);
    screen_.background(cek_rst, Colour::button_face());
    st_.lascia();
    // Its bookings gone and its row as it was, the classification in hand holds nothing left to save.
    classifica.segna_salvata();
    // The console at rest, as a save leaves it: the station list, the loads and the band view usable, no
    // light of a station in hand.
    screen_.enabled(listacall_banda, true);
    for (std::string_view c : {elenco, Solo_Classifica, Visualizza_solo_classifica, load_cla_banda})
        screen_.enabled(c, true);
    screen_.background(elenco, Colour::button_face());
    for (std::string_view c : {aggiorna_punt_class, ordina})
        screen_.enabled(c, false);
    screen_.visible(Picture_semaf, false);
    if (passo6_superato)
        dialogs_.message(msg_console::passo6_da_ripetere(classifica.categoria(), *passo6_superato));
    return true;
}

bool StationDriver::riga_da_controllare_in_mano(std::string_view call) const {
    const ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::size_t> k = classifica.riga_di_call(call);
    return !k || uguali_prima_del_passo6(classifica.righe()[*k], riga_da_controllare(classifica.righe()[*k]));
}

bool StationDriver::rimetti_da_controllare(const std::filesystem::path& percorso,
                                           const std::vector<std::string>& righe, std::string_view call,
                                           std::optional<std::string>& passo6_superato, int linea) {
    // The station is checked afresh: its list cut back to what the intake wrote and its row left to be
    // checked, in the rows in hand and in the classification file, as one change, so that no kill or failed
    // write leaves a row that counts errors its list no longer holds. A change that fails leaves the files
    // and the rows as they were.
    ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::size_t> k = classifica.riga_di_call(call);
    const bool fatto = in_trap(dialogs_, linea, msg_stazione::kCodaDriver, [&] {
        Transazione modifica(console_.paths);
        modifica.sostituisci(percorso, join_crlf(lista_errori_tagliata(righe)));
        lascia_riga_ed_esegui(modifica, k, k ? riga_da_controllare(classifica.righe()[*k]) : std::string(),
                              passo6_superato);
    });
    return fatto;
}

void StationDriver::lascia_riga_ed_esegui(Transazione& modifica, std::optional<std::size_t> k,
                                          const std::string& lasciata,
                                          std::optional<std::string>& passo6_superato) {
    ClassificaInMano& classifica = console_.classifica;
    const std::string riga_in_mano = k ? classifica.righe()[*k] : std::string();
    // A row that already stands so is left whole, step 6's figures included.
    if (k && uguali_prima_del_passo6(riga_in_mano, lasciata))
        k.reset();
    std::optional<ClassificaInMano::Salvataggio> salvataggio;
    try {
        if (k && classifica.sostituisci_riga(*k, lasciata) && !classifica.file().empty()) {
            salvataggio = classifica.salvataggio(*k, false);
            modifica.sostituisci(classifica.file(), salvataggio->byte, classifica.file_noto());
        }
        modifica.esegui();
    } catch (...) {
        if (k)
            classifica.ripristina_riga(*k, riga_in_mano);
        throw;
    }
    if (salvataggio) {
        passo6_superato = salvataggio->passo6_superato;
        classifica.salvata(std::move(*salvataggio), modifica);
    }
}

} // namespace volpe
