// The console's own controls, each registered with its handler: the chooser, the loads, the save, the band
// window, the option menus, the error list and the archive, "SALTA" and the frames' small buttons. The
// engines of the chain register theirs; the window hands every click to `ComandiConsole` by name.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"

namespace volpe {

using namespace ctl::check;

void CheckConsole::registra_gestori() {
    const std::pair<std::string_view, void (CheckConsole::*)()> propri[] = {
        // The chooser and the loads.
        {Option1, &CheckConsole::Option1_Click},
        {Option2, &CheckConsole::Option2_Click},
        {primo_carico, &CheckConsole::primo_carico_Click},
        {exit_frame_caricacla, &CheckConsole::exit_frame_caricacla_Click},
        {elenco, &CheckConsole::elenco_Click},
        {load_cla_banda, &CheckConsole::load_cla_banda_Click},
        // The save, the band window and the way out.
        {ordina, &CheckConsole::ordina_Click},
        {Solo_Classifica, &CheckConsole::Solo_Classifica_Click},
        {Visualizza_solo_classifica, &CheckConsole::Visualizza_solo_classifica_Click},
        {torna_menu, &CheckConsole::torna_menu_Click},
        {exit, &CheckConsole::exit_Click},
        {elimina_L, &CheckConsole::elimina_L_Click},
        // The option menus.
        {no_control_time, &CheckConsole::no_control_time_Click},
        {assegna_errore_qso, &CheckConsole::assegna_errore_qso_Click},
        {Check5, &CheckConsole::Check5_Click},
        {check6, &CheckConsole::check6_Click},
        {check7, &CheckConsole::check7_Click},
        {check8, &CheckConsole::check8_Click},
        {check9, &CheckConsole::check9_Click},
        {check10, &CheckConsole::check10_Click},
        {check12, &CheckConsole::check12_Click},
        {NOT_IN_LOG, &CheckConsole::NOT_IN_LOG_Click},
        {NO_piumeno1, &CheckConsole::NO_piumeno1_Click},
        {vis_mess, &CheckConsole::vis_mess_Click},
        // "SALTA" and the frames' own buttons.
        {nasondi, &CheckConsole::nasondi_Click},
        {chiudi, &CheckConsole::chiudi_Click},
        {OM_UN_ok, &CheckConsole::OM_UN_ok_Click},
        {Text3, &CheckConsole::Text3_Click},
        {kmerr, &CheckConsole::kmerr_Click},
        {Label7, &CheckConsole::Label7_Click},
    };
    comandi_.gestori_pulsanti(*this, propri);
    // The error list and the archive, the console's parts.
    comandi_.gestore_pulsante(vis_err, [this] { lista_errori_.vis_err_Click(); });
    comandi_.gestore_pulsante(vis_err2, [this] { lista_errori_.vis_err2_Click(); });
    comandi_.gestore_pulsante(Vis_archivio, [this] { archivi_.Vis_archivio_Click(); });
    comandi_.gestore_pulsante(chiudi_archivio, [this] { archivi_.chiudi_archivio_Click(); });
    comandi_.gestore_pulsante(espandi_archivio, [this] { archivi_.espandi_archivio_Click(); });
}

} // namespace volpe
