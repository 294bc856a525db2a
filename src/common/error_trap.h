#pragma once
// The error trap of a handler, written once.
//
// The body runs; an `EndProgram` goes on untouched to the window layer, which shows its message and ends the
// program (or, for an engine that returns an outcome, becomes that outcome); any other exception is reported
// once and the handler goes on after the trap (usually to return).
// The usual report is `errore_imprevisto` with the handler's tail and the line the body had reached: the body
// moves its own `line` on as it passes its stages, and the trap reads it when the failure comes.

#include "common/dialogs.h"
#include "common/errors.h"

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace volpe {

// Runs `body()`. An EndProgram passes through; any other std::exception is handed to `report(e)`. The
// report comes first, as a handler names its trap before its body.
// A body that returns nothing gives true when it ran through and false when it failed and was reported; a
// body that returns a value gives that value, or nullopt when it failed and was reported.
template <class Report, class Body> auto in_trap(Report&& report, Body&& body) {
    using Value = std::invoke_result_t<Body&>;
    using Result = std::conditional_t<std::is_void_v<Value>, bool, std::optional<Value>>;
    try {
        if constexpr (std::is_void_v<Value>) {
            body();
            return Result(true);
        } else {
            return Result(body());
        }
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception& e) {
        std::forward<Report>(report)(e);
        return Result{};
    }
}

// The trap of an engine that ends with an outcome of its own: the value of `body()`; when the body fails,
// the value of `report(e)`, which reports the failure; when it ends the program, the value of `end(e)` (the
// EndProgram does not pass: the outcome carries it).
template <class End, class Report, class Body>
auto in_trap_with_outcome(End&& end, Report&& report, Body&& body) -> std::invoke_result_t<Body&> {
    try {
        return body();
    } catch (const EndProgram& e) {
        return std::forward<End>(end)(e);
    } catch (const std::exception& e) {
        return std::forward<Report>(report)(e);
    }
}

// The usual trap: a failure shows `errore_imprevisto(e, line, tail, file_in_hand)` through `dialogs`, with
// the value `line` holds when the failure comes.
template <class Body>
auto in_trap(Dialogs& dialogs, const int& line, std::string_view tail, Body&& body,
             std::string_view file_in_hand = {}) {
    return in_trap(
        [&](const std::exception& e) { dialogs.message(errore_imprevisto(e, line, tail, file_in_hand)); },
        std::forward<Body>(body));
}

} // namespace volpe
