#include "check/run/riga_locatori.h"

#include "common/text.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

namespace volpe {

RigaLocatori RigaLocatori::da_libreria(const RigaLibreria& riga, bool diverso) {
    const std::string testo(campo(riga.riga, colonne_lib_banda::kCall.fino_a(colonne_lib_banda::kLocatore)));
    return RigaLocatori{testo + (diverso ? " *" : " <---"), std::string(riga.call()),
                        std::string(riga.locatore())};
}

RigaLocatori RigaLocatori::da_book(std::string_view riga) {
    return RigaLocatori{std::string(12, ' ') + std::string(riga),
                        std::string(campo(riga, colonne_book::kCall)),
                        std::string(campo(riga, colonne_book::kLocatore))};
}

RigaLocatori RigaLocatori::ricerca_in(std::string_view quadrato) {
    return RigaLocatori{"            ricerca in  " + std::string(quadrato), "", std::string(quadrato)};
}

RigaLocatori RigaLocatori::intestazione(std::string testo) {
    return RigaLocatori{std::move(testo), "", ""};
}

} // namespace volpe
