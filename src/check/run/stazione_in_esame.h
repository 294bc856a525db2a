#pragma once
// The station under check as the console shows it: its call, its row as it stands now (`evidenzia`), the
// index of its row in the classification, the claimed score and the final score. This class alone changes
// them; the console and the checks read them through the const accessors.
//
// The call is held in one form, the one the stores, the pools and the station list hold: letters, digits and
// "/" (a "_" written for a file name is turned back into "/" when the station is taken). Every check,
// look-up, message and caption reads it here; only a file name writes the "/" as "_"
// (`percorso_lista_errori`).

#include "common/call_rule.h"

#include <string>
#include <utility>

namespace volpe {

class StazioneInEsame {
public:
    // The row selected in the classification list (as the list shows it) and its index.
    void scegli_riga(int indice, std::string riga) {
        indice_riga_classifica_ = indice;
        evidenzia_ = std::move(riga);
    }
    // The station taken: its call and its claimed score, the final score starting from the claimed one.
    // The only writer of the call.
    void prendi(std::string call, std::string qrb) {
        call_in_esame_ = call_from_file_name(call);
        qrb_ufficiale_finale_ = qrb;
        qrb_ufficioso_ = std::move(qrb);
    }
    // The station's row rebuilt by a check.
    void aggiorna_riga(std::string riga) { evidenzia_ = std::move(riga); }
    // The final score after a booking or a waiver.
    void aggiorna_qrb_finale(std::string qrb) { qrb_ufficiale_finale_ = std::move(qrb); }
    // The station's row found again at `indice` (the rows may have been sorted since it was taken).
    void riga_ritrovata(int indice) { indice_riga_classifica_ = indice; }
    // The call and the scores let go (a new load); the row stays until the load clears it.
    void lascia() {
        call_in_esame_.clear();
        qrb_ufficioso_.clear();
        qrb_ufficiale_finale_.clear();
    }
    void svuota_riga() { evidenzia_.clear(); }

    const std::string& call_in_esame() const { return call_in_esame_; }
    const std::string& evidenzia() const { return evidenzia_; }
    int indice_riga_classifica() const { return indice_riga_classifica_; }
    const std::string& qrb_ufficioso() const { return qrb_ufficioso_; }
    const std::string& qrb_ufficiale_finale() const { return qrb_ufficiale_finale_; }

private:
    std::string call_in_esame_;
    std::string evidenzia_;
    int indice_riga_classifica_ = 0;
    std::string qrb_ufficioso_;
    std::string qrb_ufficiale_finale_;
};

} // namespace volpe
