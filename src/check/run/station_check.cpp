/*
 * Sets up the station's check state from a classification row, rebuilds that row from its counts,
 * and cuts error lists.
 */
#include "check/run/station_check.h"

#include "common/text.h"
#include "contest/classification_file.h"

namespace volpe {

bool riga_intestazione(std::string_view riga) {
    return riga.find("ErrQRB") != std::string_view::npos;
}

void StationCheck::prendi_riga(std::string_view riga) {
    riga_classifica = std::string(riga);
    // The kept copy loses its ODX mark, while the fields below are read from the unchanged row.
    cancella_marca_odx(riga_classifica);
    locatore_call_in_esame = rtrim(RigaClassifica{riga}.locatore());
    call_odx = trim(RigaClassifica{riga}.calldx());
    n_qso_classifica = qso_di_riga(riga);
    qrb_ufficiale = km_dichiarati_di_riga(riga);
    km_persi = Km();
    n_errori_classifica = 0;
    odx_penalizzato = 0;
    n_errori_lista = 0;
    n_errori_locatori = 0;
    unici_terminati = 0;
    contatore_unici_call = 0;
    mostra_aggiorna = 0;
    n_valutazioni = 1;
    punteggio_confermato = false;
    riga_tempi.clear();
}

std::string StationCheck::riga_classifica_nuova() {
    if (odx_penalizzato == 1) {
        segna_marca_odx(riga_classifica);
        odx_penalizzato = 0;
    }
    // Read after any pending mark is set, so a new penalty shows in this rebuild.
    const bool marcata = marca_odx(riga_classifica);
    return volpe::riga_classifica_nuova(riga_classifica, n_errori_classifica, km_persi, qrb_ufficiale,
                                        n_qso_classifica, marcata);
}

std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe) {
    std::size_t tieni = 6;
    // Scanning backwards finds the last match; k is one past it, so a match at index 3 keeps 4
    // lines.
    for (std::size_t k = righe.size(); k > 0; --k)
        if (righe[k - 1].find("douple no decl") != std::string::npos) {
            tieni = k;
            break;
        }
    // Caps the default six: a three-line list keeps all three.
    tieni = std::min(tieni, righe.size());
    return {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(tieni)};
}

} // namespace volpe
