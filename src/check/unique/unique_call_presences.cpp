#include "check/unique/unique_call_presences.h"

#include "common/text.h"

#include <algorithm>

namespace volpe {

namespace {

std::vector<std::string> runs(const std::vector<std::string>& lista, bool righe_estere) {
    std::vector<std::string> out;
    int conta = 1;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string call = mid(lista[i], 11, 12);
        const std::string dopo = i + 1 < lista.size() ? mid(lista[i + 1], 11, 12) : std::string();
        if (call == dopo) {
            ++conta;
            continue;
        }
        if (righe_estere && lista[i].find(" log est.") != std::string::npos)
            out.push_back(left(lista[i], 32));
        else
            out.push_back(pad(left(lista[i], 22), 22) + "presenze " + std::to_string(conta));
        conta = 1;
    }
    return out;
}

} // namespace

std::vector<std::string> righe_presenze(const std::vector<std::string>& lista_call_unici) {
    return runs(lista_call_unici, true);
}

int presenze_di(const std::string& riga) {
    return static_cast<int>(val(mid(riga, 32)));
}

std::vector<std::string> ordina_unici_per_presenze(const std::vector<std::string>& lista_call_unici) {
    std::vector<std::string> out = runs(lista_call_unici, false);
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return presenze_di(a) > presenze_di(b);
    });
    return out;
}

} // namespace volpe
