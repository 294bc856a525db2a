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
            EXPECT_EQ(intero_16(c.value, "count"), *c.whole);
            continue;
        }
        try {
            intero_16(c.value, "count");
            ADD_FAILURE() << "no overflow";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kOverflow);
            EXPECT_STREQ(e.what(), "count");
        }
    }
}

TEST(FailureCause, EachCauseHasItsTextUnderTheTrapMessage) {
    struct Case {
        CausaErrore causa;
        const char* testo;
    };
    for (const Case& c :
         {Case{CausaErrore::DiscoPieno, "disco pieno"}, Case{CausaErrore::AccessoNegato, "accesso negato"},
          Case{CausaErrore::TroppeRighe, "troppe righe"},
          Case{CausaErrore::FileNonLeggibile, "file non leggibile"},
          Case{CausaErrore::NonFileNormale, "non \xE8 un file normale"}}) {
        const VolpeError e(errnum::kPathFileAccess, "x", "/campo/Field_day/somma_qso.slx", c.causa);
        EXPECT_EQ(errore_imprevisto(e, 6, " Modulo 004"),
                  std::string(" errore imprevisto numero: 75 nella linea : 6 Modulo 004\r file: "
                              "/campo/Field_day/somma_qso.slx - ") +
                      c.testo);
        // Without a file of its own the error is told with the file the procedure was working on, and with
        // neither, the cause alone.
        const VolpeError senza_file(errnum::kSubscript, "x", {}, c.causa);
        EXPECT_EQ(riga_causa(senza_file, "1A-IQ2XX.edi"), std::string("\r file: 1A-IQ2XX.edi - ") + c.testo);
        EXPECT_EQ(riga_causa(senza_file), std::string("\r ") + c.testo);
    }
}

TEST(FailureCause, AnErrorWithoutCauseKeepsTheMessageAsItIs) {
    const VolpeError e(errnum::kPathFileAccess, "x");
    EXPECT_EQ(errore_imprevisto(e, 12, " coda"), " errore imprevisto numero: 75 nella linea : 12 coda");
    EXPECT_EQ(errore_imprevisto(std::runtime_error("x"), 3, ""),
              " errore imprevisto numero: 5 nella linea : 3");
}

TEST(FailureCause, FromTheSystemErrorNumber) {
    struct Case {
        int err;
        CausaErrore causa;
    };
    for (const Case& c : {Case{ENOSPC, CausaErrore::DiscoPieno}, Case{EDQUOT, CausaErrore::DiscoPieno},
                          Case{EFBIG, CausaErrore::DiscoPieno}, Case{EACCES, CausaErrore::AccessoNegato},
                          Case{EPERM, CausaErrore::AccessoNegato}, Case{EROFS, CausaErrore::AccessoNegato},
                          Case{ELOOP, CausaErrore::NonFileNormale}, Case{EISDIR, CausaErrore::NonFileNormale},
                          Case{ENXIO, CausaErrore::NonFileNormale}, Case{EIO, causa_di_sistema(EIO)},
                          Case{0, CausaErrore::Nessuna}})
        EXPECT_EQ(causa_di_errno(c.err), c.causa) << c.err;
    EXPECT_EQ(causa_di_errno(EIO, CausaErrore::FileNonLeggibile), CausaErrore::FileNonLeggibile);
    EXPECT_EQ(causa_di_errno(ENOSPC, CausaErrore::FileNonLeggibile), CausaErrore::DiscoPieno);
}

// A failed system call is never told without its cause: every errno has a text under the trap's message.
TEST(FailureCause, EveryErrnoHasACauseText) {
    for (int err = 1; err < 134; ++err) {
        const VolpeError e(errnum::kPathFileAccess, "x", "/campo/Field_day/somma_qso.slx",
                           causa_di_errno(err));
        const std::string riga = riga_causa(e);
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
        EXPECT_EQ(testo_causa(causa_di_errno(c.err)), c.testo) << c.err;
    EXPECT_EQ(testo_causa(CausaErrore::FileIncompleto), "file scritto solo in parte");
}

} // namespace
} // namespace volpe
