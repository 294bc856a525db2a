/*
 * Tests the 16-bit conversion of log counts and the text of an unexpected-error report: its first
 * line and the "\r" line naming the file and cause. They also check how system errno values map to
 * causes and that every cause has wording.
 */
#include "common/errors.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <optional>

namespace volpe {
namespace {

// A count read from a log fits a 16-bit integer or the step stops with error 6 (overflow): a larger count
// must never wrap round into a small or negative one.
TEST(Intero16, WholePartOrOverflow) {
    struct Case {
        double value;
        std::optional<int> whole; // nullopt: overflow
    };
    // Values are cut toward zero (12.9 to 12, -12.9 to -12); 32767.5 overflows even though its
    // whole part fits, so the bound is checked on the value itself.
    const Case cases[] = {
        {0, 0},
        {12.9, 12},
        {-12.9, -12},
        {32767, 32767},
        {-32768, -32768},
        {32767.5, std::nullopt},
        {32768, std::nullopt},
        {-32769, std::nullopt},
        {1e9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.whole) {
            EXPECT_EQ(to_int16(c.value, "count"), *c.whole);
            continue;
        }
        try {
            to_int16(c.value, "count");
            ADD_FAILURE() << "no overflow";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kOverflow);
            // The message given as the second argument becomes what().
            EXPECT_STREQ(e.what(), "count");
        }
    }
}

TEST(FailureCause, EachCauseHasItsTextUnderTheTrapMessage) {
    struct Case {
        ErrorCause causa;
        const char* testo;
    };
    for (const Case& c :
         {Case{ErrorCause::DiskFull, "disco pieno"}, Case{ErrorCause::AccessDenied, "accesso negato"},
          Case{ErrorCause::TooManyLines, "troppe righe"}, Case{ErrorCause::Unreadable, "file non leggibile"},
          Case{ErrorCause::NotRegularFile, "non \xE8 un file normale"}}) {
        const VolpeError e(errnum::kPathFileAccess, "x", "/campo/Field_day/somma_qso.slx", c.causa);
        // Report layout: prefix, error number, " nella linea : ", the line, the tail, then "\r
        // file: ", the path, " - " and the cause text.
        EXPECT_EQ(errore_imprevisto(e, 6, " Modulo 004"),
                  std::string(" errore imprevisto numero: 75 nella linea : 6 Modulo 004\r file: "
                              "/campo/Field_day/somma_qso.slx - ") +
                      c.testo);
        // Without a file of its own the error is told with the file the procedure was working on, and with
        // neither, the cause alone.
        const VolpeError senza_file(errnum::kSubscript, "x", {}, c.causa);
        EXPECT_EQ(cause_line(senza_file, "1A-IQ2XX.edi"), std::string("\r file: 1A-IQ2XX.edi - ") + c.testo);
        EXPECT_EQ(cause_line(senza_file), std::string("\r ") + c.testo);
    }
}

TEST(FailureCause, AnErrorWithoutCauseKeepsTheMessageAsItIs) {
    const VolpeError e(errnum::kPathFileAccess, "x");
    // With no cause there is no second line; an exception outside VolpeError is numbered 5.
    EXPECT_EQ(errore_imprevisto(e, 12, " coda"), " errore imprevisto numero: 75 nella linea : 12 coda");
    EXPECT_EQ(errore_imprevisto(std::runtime_error("x"), 3, ""),
              " errore imprevisto numero: 5 nella linea : 3");
}

TEST(FailureCause, FromTheSystemErrorNumber) {
    struct Case {
        int err;
        ErrorCause causa;
    };
    for (const Case& c :
         {Case{ENOSPC, ErrorCause::DiskFull}, Case{EDQUOT, ErrorCause::DiskFull},
          Case{EFBIG, ErrorCause::DiskFull}, Case{EACCES, ErrorCause::AccessDenied},
          Case{EPERM, ErrorCause::AccessDenied}, Case{EROFS, ErrorCause::AccessDenied},
          Case{ELOOP, ErrorCause::NotRegularFile}, Case{EISDIR, ErrorCause::NotRegularFile},
          Case{ENXIO, ErrorCause::NotRegularFile}, Case{EIO, system_cause(EIO)}, Case{0, ErrorCause::None}})
        EXPECT_EQ(cause_of_errno(c.err), c.causa) << c.err;
    // The second argument applies only where the errno has no specific cause: EIO takes it, ENOSPC
    // stays DiskFull.
    EXPECT_EQ(cause_of_errno(EIO, ErrorCause::Unreadable), ErrorCause::Unreadable);
    EXPECT_EQ(cause_of_errno(ENOSPC, ErrorCause::Unreadable), ErrorCause::DiskFull);
}

// A failed system call is never told without its cause: every errno has a text under the trap's message.
TEST(FailureCause, EveryErrnoHasACauseText) {
    // Every errno from 1 to 133 must give non-empty wording after the file prefix.
    for (int err = 1; err < 134; ++err) {
        const VolpeError e(errnum::kPathFileAccess, "x", "/campo/Field_day/somma_qso.slx",
                           cause_of_errno(err));
        const std::string riga = cause_line(e);
        EXPECT_TRUE(riga.starts_with("\r file: /campo/Field_day/somma_qso.slx - ")) << err;
        EXPECT_GT(riga.size(), std::string("\r file: /campo/Field_day/somma_qso.slx - ").size()) << err;
    }
    struct Case {
        int err;
        const char* testo;
    };
    for (const Case& c :
         {Case{EIO, "errore di lettura o scrittura del disco"}, Case{ENOENT, "file o cartella inesistente"},
          Case{ENAMETOOLONG, "nome del file troppo lungo"}, Case{EMFILE, "troppi file aperti"},
          Case{ESTALE, "disco di rete non raggiungibile"}, Case{EBADMSG, "errore di sistema 74 (EBADMSG)"}})
        EXPECT_EQ(cause_text(cause_of_errno(c.err)), c.testo) << c.err;
    EXPECT_EQ(cause_text(ErrorCause::Incomplete), "file scritto solo in parte");
}

} // namespace
} // namespace volpe
