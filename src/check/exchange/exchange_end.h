#pragma once
// How the report and province checks end the program on a QSO table they cannot take: the message that
// names the line (the pool lines read, the first five ";" of the line, the line and its titolare).

#include "check/exchange/tabella_scambi.h"

#include <string>

namespace volpe {

// The message that names the failing line, for error `numero` at step `passo`.
std::string messaggio_tabella_non_valida(const TabellaNonValida& e, int numero, int passo);

// Throws `EndProgram` with the message that names the line that cannot be split, at step `passo`.
[[noreturn]] void termina_per_tabella(const TabellaNonValida& e, int passo);

} // namespace volpe
