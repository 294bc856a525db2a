/*
 * Builds a station's QSO row from its library line and gives back the row text, the km, the worked
 * call and the error-list number.
 */
#include "check/run/qso_della_stazione.h"

#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe {

QsoDellaStazione QsoDellaStazione::di(std::string_view riga, std::size_t numero) {
    const LineaLibBanda l{riga};
    return QsoDellaStazione{std::string(l.call()), std::string(l.call_lavorato()), std::string(l.locatore()),
                            std::string(l.punti()), numero};
}

std::string QsoDellaStazione::testo() const {
    using L = LineaLibBanda;
    // Each field is fitted to its column width before the number, so a short line still lines the
    // number up.
    return fit(titolare, L::kLarghezzaCall) + fit(call, L::kLarghezzaCall) +
           fit(locatore, L::kLarghezzaLocatore) + fit(punti, L::kLarghezzaPunti) +
           num_text(static_cast<double>(numero));
}

Km QsoDellaStazione::km() const {
    // `val` turns the points field into a number, so " 123" gives 123 km.
    return Km(val(punti));
}

std::string QsoDellaStazione::call_lavorato() const {
    return rtrim(call);
}

std::string QsoDellaStazione::numero_voce() const {
    std::string n = std::to_string(numero);
    // Zeros go in front up to three digits: 7 gives "007", and four digits or more stay as they
    // are.
    if (n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    return n;
}

} // namespace volpe
