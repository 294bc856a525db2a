#pragma once
// The error trap of a handler, written once.
//
// The body runs; an `EndProgram` goes on untouched to the window layer, which shows its message and ends the
// program (or, for an engine that returns an outcome, becomes that outcome); any other exception is reported
// once and the handler goes on after the trap (usually to return).
// The usual report is `errore_imprevisto` with the handler's tail and the line the body had reached: the body
// moves its own `linea` on as it passes its stages, and the trap reads it when the failure comes.

#include "common/dialogs.h"
#include "common/errors.h"

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace volpe {

// Runs `corpo()`. An EndProgram passes through; any other std::exception is handed to `segnala(e)`. The
// report comes first, as a handler names its trap before its body.
// A body that returns nothing gives true when it ran through and false when it failed and was reported; a
// body that returns a value gives that value, or nullopt when it failed and was reported.
template <class Segnala, class Corpo> auto in_trappola(Segnala&& segnala, Corpo&& corpo) {
    using Valore = std::invoke_result_t<Corpo&>;
    using Esito = std::conditional_t<std::is_void_v<Valore>, bool, std::optional<Valore>>;
    try {
        if constexpr (std::is_void_v<Valore>) {
            corpo();
            return Esito(true);
        } else {
            return Esito(corpo());
        }
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception& e) {
        std::forward<Segnala>(segnala)(e);
        return Esito{};
    }
}

// The trap of an engine that ends with an outcome of its own: the value of `corpo()`; when the body fails,
// the value of `segnala(e)`, which reports the failure; when it ends the program, the value of `fine(e)` (the
// EndProgram does not pass: the outcome carries it).
template <class Fine, class Segnala, class Corpo>
auto in_trappola_con_esito(Fine&& fine, Segnala&& segnala, Corpo&& corpo) -> std::invoke_result_t<Corpo&> {
    try {
        return corpo();
    } catch (const EndProgram& e) {
        return std::forward<Fine>(fine)(e);
    } catch (const std::exception& e) {
        return std::forward<Segnala>(segnala)(e);
    }
}

// The usual trap: a failure shows `errore_imprevisto(e, linea, coda, file_in_mano)` through `dialogs`, with
// the value `linea` holds when the failure comes.
template <class Corpo>
auto in_trappola(Dialogs& dialogs, const int& linea, std::string_view coda, Corpo&& corpo,
                 std::string_view file_in_mano = {}) {
    return in_trappola(
        [&](const std::exception& e) { dialogs.message(errore_imprevisto(e, linea, coda, file_in_mano)); },
        std::forward<Corpo>(corpo));
}

} // namespace volpe
