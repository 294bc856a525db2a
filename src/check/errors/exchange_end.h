#pragma once
// How the report and province checks end the program on a QSO table they cannot take: the message that
// names the line (the pool lines read, the first five ";" of the line, the line and its owner), and for a
// table past its size the second message that says so.

#include "check/errors/exchange_table.h"
#include "common/dialogs.h"

#include <string>

namespace volpe {

// The check whose table failed: it names the module in the second message of the province check.
enum class ControlloScambi { Rapporto, Provincia };

// The message that names the failing line, for error `numero` at step `passo`.
std::string messaggio_tabella_non_valida(const TabellaNonValida& e, int numero, int passo);

// Shows what the failure needs and throws `EndProgram` with the last message: a line that cannot be split
// ends with the line's message, a table past its size shows it and ends with the size message.
[[noreturn]] void termina_per_tabella(Dialogs& dialogs, const TabellaNonValida& e, ControlloScambi controllo,
                                      int passo);

} // namespace volpe
