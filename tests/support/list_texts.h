#pragma once
// The texts a console list shows for its rows, for tests that compare a list with the lines it must show, and
// a row of the time list to show.

#include "check/run/lista_console.h"
#include "check/run/lista_err_orario.h"

#include <string>
#include <vector>

namespace volpe::test {

template <class Riga> std::vector<std::string> testi(const std::vector<Riga>& righe) {
    std::vector<std::string> out;
    out.reserve(righe.size());
    for (const Riga& r : righe)
        out.push_back(testo_riga(r));
    return out;
}

// A time pair of QZ1ABC: number 003 as QZ2XY logged it, the two times and their difference, 210 km.
inline RigaErroreOrario orario_qz1abc(std::string ora_esame, std::string ora_partner, int differenza) {
    RigaErroreOrario r;
    r.ricevuto = "003";
    r.call_esame = "QZ1ABC";
    r.ora_esame = std::move(ora_esame);
    r.ora_partner = std::move(ora_partner);
    r.partner = "QZ2XY";
    r.differenza = differenza;
    r.km = Km(210);
    return r;
}

} // namespace volpe::test
