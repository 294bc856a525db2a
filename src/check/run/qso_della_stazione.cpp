#include "check/run/qso_della_stazione.h"

#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe {

QsoDellaStazione QsoDellaStazione::di(std::string_view riga, std::size_t numero) {
    namespace k = colonne_lib_banda;
    return QsoDellaStazione{std::string(campo(riga, k::kCall)), std::string(campo(riga, k::kCallLavorato)),
                            std::string(campo(riga, k::kLocatore)), std::string(campo(riga, k::kPunti)),
                            numero};
}

std::string QsoDellaStazione::testo() const {
    namespace k = colonne_lib_banda;
    return fit(titolare, k::kCall.larghezza) + fit(call, k::kCallLavorato.larghezza) +
           fit(locatore, k::kLocatore.larghezza) + fit(punti, k::kPunti.larghezza) +
           num_text(static_cast<double>(numero));
}

double QsoDellaStazione::km() const {
    return val(punti);
}

std::string QsoDellaStazione::call_lavorato() const {
    return rtrim(call);
}

std::string QsoDellaStazione::numero_voce() const {
    std::string n = std::to_string(numero);
    if (n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    return n;
}

} // namespace volpe
