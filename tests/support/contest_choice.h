#pragma once
// The contest a test works on, set as the program holds it once a contest is chosen: its name, its two days
// and its year ("20" and the first two digits of the first day).

#include "contest/contest_settings.h"
#include "support/contest_generator.h"

#include <string>
#include <string_view>

namespace volpe::test {

inline void choose_contest(ContestSettings& impostazioni, std::string_view nome = "BRUGHIERA",
                           std::string_view primo_giorno = "240601",
                           std::string_view ultimo_giorno = "240602") {
    impostazioni.nome_contest_scelto = std::string(nome);
    impostazioni.anno_contest = "20" + std::string(primo_giorno.substr(0, 2));
    impostazioni.data_inizio_contest = std::string(primo_giorno);
    impostazioni.data_fine_contest = std::string(ultimo_giorno);
}

// The contest a generator wrote: its name and days.
inline void choose_contest(ContestSettings& impostazioni, const ContestPlan& plan) {
    choose_contest(impostazioni, plan.contest_name, plan.first_day, plan.last_day);
}

} // namespace volpe::test
