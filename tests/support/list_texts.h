#pragma once
// The texts a console list shows for its rows, for tests that compare a list with the lines it must show.

#include "check/run/lista_console.h"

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

} // namespace volpe::test
