/*
 * Implements the option set: the start values, the presence limit read from the group `check7` to
 * `check10`, and the writes that change an option's tick and flag together. Each write sets both
 * from a single rule, so the flag the checks read stays in step with the menu's tick, except where
 * the rule keeps them apart on purpose.
 */
#include "check_options.h"

#include <array>
#include <cstddef>

namespace volpe {

CheckOptions::CheckOptions()
    : Check5_{false, 0}, check6_{true, 1}, check7_{false, 1}, check8_{false, 0}, check9_{true, 1},
      check10_{false, 0}, Call_logestero_{true, 1}, check12_{true, 1}, NO_piumeno1_{true, 1},
      NOT_IN_LOG_{true, 1}, no_control_time_{false, 0} {}

int CheckOptions::limite_presenze() const {
    int limite = 1;
    const CheckOption* presenze[] = {&check7_, &check8_, &check9_, &check10_};
    // With the start values, the flags of `check7` and `check9` are 1, so the last one at 1 gives
    // a limit of 3.
    for (int i = 0; i < 4; ++i)
        if (presenze[i]->valore == 1)
            limite = i + 1;
    return limite;
}

void CheckOptions::al_caricamento() {
    assegna_errore_qso_ = false;
    // The flag at 1 stops the time check while its tick stays clear.
    no_control_time_ = {false, 1};
    NO_piumeno1_.valore = 1;
}

bool CheckOptions::inverti(Interruttore voce) {
    // Any value other than the first three falls to `NO_piumeno1_`.
    CheckOption& o = voce == Interruttore::check6       ? check6_
                     : voce == Interruttore::check12    ? check12_
                     : voce == Interruttore::NOT_IN_LOG ? NOT_IN_LOG_
                                                        : NO_piumeno1_;
    o.spuntato = !o.spuntato;
    o.valore = o.spuntato ? 1 : 0;
    return o.spuntato;
}

void CheckOptions::imposta_Check5(bool on) {
    Check5_ = {on, on ? 1 : 0};
}

void CheckOptions::scegli_presenze(int cliccato) {
    const std::array<CheckOption*, 4> gruppo{&check7_, &check8_, &check9_, &check10_};
    // The limit the click chooses: the item's own when it ticks it; unticking the item in effect goes back to
    // the one that is always in force, ZERO presences.
    const bool spunta = !gruppo[static_cast<std::size_t>(cliccato)]->spuntato;
    // `cliccato` must be 0 to 3, as `gruppo` is indexed unchecked.
    const std::size_t scelto = spunta ? static_cast<std::size_t>(cliccato) : 0;
    for (std::size_t i = 0; i < gruppo.size(); ++i) {
        gruppo[i]->spuntato = i == scelto;
        // Example: clicking 2 on an unticked `check9` sets the flags to 1,0,1,0, so the limit is
        // 3. Clicking it again makes `scelto` 0, giving flags 1,0,0,0 and limit 1.
        gruppo[i]->valore = i == 0 || i == scelto ? 1 : 0;
    }
}

bool CheckOptions::inverti_assegna_errore_qso() {
    assegna_errore_qso_ = !assegna_errore_qso_;
    return assegna_errore_qso_;
}

bool CheckOptions::inverti_controllo_orario() {
    const bool spuntato = !no_control_time_.spuntato;
    // The flag is the opposite of the tick: ticked gives 0, so the check runs.
    no_control_time_ = {spuntato, spuntato ? 0 : 1};
    return spuntato;
}

} // namespace volpe
