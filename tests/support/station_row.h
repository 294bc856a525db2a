#pragma once
// A station row of a classification file for a test, built over the row's layout (`colonne_cla`): each field
// named is written at its column, blank-filled and cut to its width, over 122 blanks or over the row filing
// writes. A test names only the fields its case turns on.

#include "common/text.h"
#include "contest/classification_file.h"

#include <string>
#include <string_view>

namespace volpe::test {

class RigaStazione {
public:
    // 122 blanks with `call` in columns 1-12.
    explicit RigaStazione(std::string_view call) : riga_(riga_cla_vuota()) {
        metti(colonne_cla::kCall, call);
    }
    // The row filing writes from `dati` (`tracciato_classifica`).
    static RigaStazione archiviata(const CampiRigaArchiviata& dati) { return RigaStazione(dati); }

    RigaStazione& locatore(std::string_view v) { return metti(colonne_cla::kLocatore, v); }
    RigaStazione& provincia(std::string_view v) { return metti(colonne_cla::kProvincia, v); }
    RigaStazione& antenna(std::string_view v) { return metti(colonne_cla::kAntenna, v); }
    // Columns 47-81 as one text (power, QSO count, altitude, longest QSO's call and distance as filing packs
    // them, a short field shifting the next ones left).
    RigaStazione& parte_b(std::string_view v) {
        return metti(colonne_cla::kPotenza.fino_a(colonne_cla::kQrbdx), v);
    }
    // The QSO count in the four columns the readers take (53-56).
    RigaStazione& qso(std::string_view v) { return metti(colonne_cla::kQso.prime(4), v); }
    // The longest QSO's call (66-75).
    RigaStazione& calldx(std::string_view v) { return metti(colonne_cla::kCalldx.prime(10), v); }
    // The "*" of a penalised longest QSO (65).
    RigaStazione& odx_penalizzato() {
        segna_marca_odx(riga_);
        return *this;
    }
    // The claimed km (82-91).
    RigaStazione& dichiarati(std::string_view v) { return metti(colonne_cla::kQrb, v); }
    // The check's result: the errors and the km lost as one text (92-104).
    RigaStazione& esito(std::string_view v) {
        return metti(colonne_cla::kErr.fino_a(colonne_cla::kErrQrb), v);
    }
    RigaStazione& errori(std::string_view v) { return metti(colonne_cla::kErr, v); }
    RigaStazione& km_persi(std::string_view v) { return metti(colonne_cla::kErrQrb, v); }
    // The final km (105-114); `finale_dopo_segno` leaves the sign column blank and writes from 106.
    RigaStazione& finale(std::string_view v) { return metti(colonne_cla::kFinale, v); }
    RigaStazione& finale_dopo_segno(std::string_view v) {
        return metti(colonne_cla::kFinale.senza_prime(1), v);
    }
    // The percentage field of `x` (115-122).
    RigaStazione& percentuale(double x) { return metti(colonne_cla::kPercentuale, campo_percentuale(x)); }
    // The multipliers step's multiplier (121-122) and total (123-132).
    RigaStazione& moltiplicatore(std::string_view v) { return metti(colonne_cla::kMoltiplicatore, v); }
    RigaStazione& totale(std::string_view v) { return metti(colonne_cla::kTotale, v); }

    const std::string& testo() const { return riga_; }
    operator std::string() const { return riga_; }

private:
    explicit RigaStazione(const CampiRigaArchiviata& dati) : riga_(tracciato_classifica(dati)) {}
    RigaStazione& metti(Colonna c, std::string_view v) {
        scrivi_campo(riga_, c, v);
        return *this;
    }

    std::string riga_;
};

// The row of a station for a test that takes it in hand through its check (`StazioneInEsame::prendi`) and
// needs only its call, its locator and its claimed km (the final km equal to them, as filing writes it).
inline std::string riga_da_prendere(std::string_view call, std::string_view locatore,
                                    double dichiarati = 500) {
    return RigaStazione(call)
        .locatore(locatore)
        .dichiarati(num_text(dichiarati))
        .finale(num_text(dichiarati));
}

} // namespace volpe::test
