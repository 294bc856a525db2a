#pragma once
// The classification row of a station for a test that takes it in hand through its check
// (`ControlloStazione::prendi`) and needs only its call, its locator and its claimed km.

#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/line_columns.h"

#include <string>
#include <string_view>

namespace volpe::test {

inline std::string riga_da_prendere(std::string_view call, std::string_view locatore,
                                    double dichiarati = 500) {
    std::string r = riga_cla_vuota();
    scrivi_campo(r, colonne_cla::kCall, call);
    scrivi_campo(r, colonne_cla::kLocatore, locatore);
    scrivi_campo(r, colonne_cla::kQrb, num_text(dichiarati));
    scrivi_campo(r, colonne_cla::kFinale, num_text(dichiarati));
    return r;
}

} // namespace volpe::test
