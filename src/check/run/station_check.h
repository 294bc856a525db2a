#pragma once
// The station under check: the values the per-station driver takes from the selected classification row
// and the counts the checks keep while it is in hand, with the one rebuild of its classification row.
//
// Also the cut-back of a station's error list to what the intake wrote.

#include "common/km.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The header row of the classification holds "ErrQRB".
bool riga_intestazione(std::string_view riga);

struct StationCheck {
    std::string riga_classifica;
    std::string locatore_call_in_esame;
    std::string call_odx;
    double n_qso_classifica = 0;
    double qrb_ufficiale = 0;
    Km km_persi;
    int n_errori_classifica = 0;
    int odx_penalizzato = 0;
    int n_errori_lista = 0;
    int n_errori_locatori = 0;
    int errore_controllo_orario = 0;
    int unici_terminati = 0;
    int contatore_unici_call = 0;
    int mostra_aggiorna = 0;
    int n_valutazioni = 1;
    int n_dubbi_locatore = 0;
    // The score confirmation closed the station's error list with its score block: the check takes no more
    // bookings, and a second confirmation would append a second block.
    bool punteggio_confermato = false;
    // The station's tempi.txt line, made by its duration summary; written with the score confirmation that
    // closes the check, so a check that does not get there leaves no line. Empty until the summary.
    std::string riga_tempi;

    // Takes the station of a classification row (a list item: the row, three blanks and its ordinal); an
    // ODX mark left by an earlier check is cleared, the check starting afresh. The station's call and the
    // row's index in the classification are held by the console's `StazioneInEsame` alone.
    void prendi_riga(std::string_view riga);
    // The row rebuilt with the counts held now. A pending ODX penalty (`odx_penalizzato` 1) puts "*" in
    // column 65 of `riga_classifica`, where it stays for the rest of the station's check, and is cleared.
    std::string riga_classifica_nuova();
};

// The lines of an error list kept by a cut-back: up to and including the last line holding "douple no
// decl", or the first six lines when none does; never more lines than the list has.
std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe);

} // namespace volpe
