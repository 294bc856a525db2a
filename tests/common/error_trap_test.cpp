#include "common/error_trap.h"

#include "common/errors.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace volpe {
namespace {

using test::ScriptedDialogs;

constexpr std::string_view kCoda = " Modulo 007 - Contatta il fornitore del software";

// The trap reports a failure with the line the body had reached when it failed (not the one it started
// with), the classic number of the failure, and the file and cause where the failure names them; a body
// that runs through shows nothing.
TEST(ErrorTrap, ReportsTheFailureWithTheLineReached) {
    struct Case {
        const char* nome;
        std::function<void()> guasto; // empty: the body runs through
        std::string file_in_mano;
        std::optional<std::string> messaggio; // nullopt: no message
    };
    const std::string testa = " errore imprevisto numero: ";
    const Case cases[] = {
        {"runs through", {}, {}, std::nullopt},
        {"subscript",
         [] { throw VolpeError(errnum::kSubscript, "out of range"); },
         {},
         testa + "9 nella linea : 3" + std::string(kCoda)},
        {"out of memory",
         [] { throw std::bad_alloc(); },
         {},
         testa + "7 nella linea : 3" + std::string(kCoda)},
        {"any other exception",
         [] { throw std::runtime_error("x"); },
         {},
         testa + "5 nella linea : 3" + std::string(kCoda)},
        {"file and cause",
         [] { throw VolpeError(errnum::kPathFileAccess, "x", "/campo/somma_qso.slx", ErrorCause::DiskFull); },
         {},
         testa + "75 nella linea : 3" + std::string(kCoda) + "\r file: /campo/somma_qso.slx - disco pieno"},
        {"cause, file in hand",
         [] { throw VolpeError(errnum::kPathFileAccess, "x", "", ErrorCause::AccessDenied); },
         "/campo/cla.txt",
         testa + "75 nella linea : 3" + std::string(kCoda) + "\r file: /campo/cla.txt - accesso negato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dialogs;
        if (c.messaggio)
            dialogs.expect_message(*c.messaggio);
        int linea = 1;
        bool dopo_il_guasto = false;
        const bool riuscito = in_trap(
            dialogs, linea, kCoda,
            [&] {
                linea = 2;
                linea = 3;
                if (c.guasto)
                    c.guasto();
                dopo_il_guasto = true;
            },
            c.file_in_mano);
        EXPECT_EQ(riuscito, !c.messaggio.has_value());
        EXPECT_EQ(dopo_il_guasto, !c.messaggio.has_value());
        dialogs.verify();
    }
}

// Ending the program is no failure of the handler: the EndProgram reaches the window layer with its message,
// and nothing is reported on the way.
TEST(ErrorTrap, EndProgramPassesThrough) {
    ScriptedDialogs dialogs;
    int linea = 4;
    bool segnalato = false;
    try {
        in_trap(dialogs, linea, kCoda, [] { throw EndProgram("fine"); });
        ADD_FAILURE() << "EndProgram stopped by the trap";
    } catch (const EndProgram& e) {
        EXPECT_EQ(e.message(), "fine");
    }
    try {
        in_trap([&](const std::exception&) { segnalato = true; }, [] { throw EndProgram("fine"); });
        ADD_FAILURE() << "EndProgram stopped by the trap";
    } catch (const EndProgram&) {
    }
    EXPECT_FALSE(segnalato);
    EXPECT_TRUE(dialogs.texts().empty());
}

// A handler's own report receives the exception; a body that gives a value gives it through the trap, and
// nothing when it failed.
TEST(ErrorTrap, OwnReportAndValue) {
    std::string visto;
    const auto segnala = [&](const std::exception& e) { visto = e.what(); };
    EXPECT_EQ(in_trap(segnala, [] { return 42; }), std::optional<int>(42));
    EXPECT_TRUE(visto.empty());
    EXPECT_EQ(in_trap(segnala, []() -> int { throw std::runtime_error("guasto"); }), std::nullopt);
    EXPECT_EQ(visto, "guasto");
}

} // namespace
} // namespace volpe
