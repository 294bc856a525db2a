#include "check_options.h"

namespace volpe {

void CheckOptions::imposta_valori_iniziali() {
    Check5 = {false, 0};
    check6 = {true, 1};
    check7 = {false, 1};
    check8 = {false, 0};
    check9 = {true, 1};
    check10 = {false, 0};
    Call_logestero = {true, 1};
    check12 = {true, 1};
    NO_piumeno1 = {true, 1};
    NOT_IN_LOG = {true, 1};
}

int CheckOptions::limite_presenze() const {
    int limite = 1;
    const CheckOption* presenze[] = {&check7, &check8, &check9, &check10};
    for (int i = 0; i < 4; ++i)
        if (presenze[i]->valore == 1)
            limite = i + 1;
    return limite;
}

} // namespace volpe
