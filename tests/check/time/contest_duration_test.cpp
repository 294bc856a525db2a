// The contest duration (duration.h): spans, the summary rows and the tempi.txt line; and the report row's
// number columns.
#include "check/run/report_row.h"
#include "check/search/search_fixture.h"
#include "check/time/duration.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/transazione.h"
#include "support/edi_builder.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace volpe::test {
namespace {

// The station's QSOs at these times (first, `n` - 2 at noon, last) in the 1A pool, and its duration.
RisultatoDurata durata_di(SearchFixture& f, const std::string& primo, int n, const std::string& ultimo) {
    for (int k = 0; k < n; ++k) {
        const std::string ora = k == 0 ? primo : k == n - 1 ? ultimo : "1200";
        f.qso("QZ2ABC", record(ora, "QZ7OTH"));
        f.qso("QZ7OTH", record(ora, "QZ2ABC"));
    }
    f.driver->snapshot().aggiorna();
    return durata_contest(f.driver->snapshot(), "1A", "QZ2ABC");
}

TEST(ContestDuration, SpansAndTheLineOfTempi) {
    struct Caso {
        std::string primo;
        int n;
        std::string ultimo;
        int ore, minuti;
        std::string riga;
    };
    const std::vector<Caso> casi = {
        {"0930", 3, "1345", 4, 15, "1A  QZ2ABC       3    Qso   4  ore   15 minuti"},
        // past midnight: 750 minutes
        {"1400", 2, "0230", 12, 30, "1A  QZ2ABC       2    Qso   12 ore   30 minuti"},
        // twelve QSOs, first and last at one time of day: a full 24-hour run
        {"1400", 12, "1400", 24, 0, "1A  QZ2ABC       12   Qso   24 ore   0  minuti"},
        // five only: nothing
        {"1400", 5, "1400", 0, 0, "1A  QZ2ABC       5    Qso   0  ore   0  minuti"},
    };
    for (const Caso& c : casi) {
        SearchFixture f;
        const RisultatoDurata r = durata_di(f, c.primo, c.n, c.ultimo);
        EXPECT_EQ(r.esito, EsitoDurata::Calcolata);
        EXPECT_EQ(r.durata.ore, c.ore);
        EXPECT_EQ(r.durata.minuti, c.minuti);
        const std::string riga =
            tracciato_tempi("1A", "QZ2ABC", r.durata.n_qso, r.durata.ore, r.durata.minuti);
        EXPECT_EQ(riga, c.riga);
        EXPECT_EQ(riga.size(), 46u);
    }
    SearchFixture f;
    f.qso("QZ7OTH", record("1000", "QZ2ABC"));
    f.driver->snapshot().aggiorna();
    EXPECT_EQ(durata_contest(f.driver->snapshot(), "1A", "QZ2ABC").esito, EsitoDurata::NessunQso);
    EXPECT_EQ(tracciato_tempi("1A", "QZ2ABC", 0, 0, 0), "1A  QZ2ABC       0    Qso   0  ore   0  minuti");
}

TEST(ContestDuration, ColumnsOfTheLineAndTheCallCut) {
    const std::string riga = tracciato_tempi("2A", "QZ2ABCDEFGHIJ", 3, 4, 15);
    EXPECT_EQ(riga.substr(0, 4), "2A  ");
    EXPECT_EQ(riga.substr(4, 12), "QZ2ABCDEFGHI") << "a 13-character call is cut to 12";
    EXPECT_EQ(riga.substr(27, 3), " 4 ");
    EXPECT_EQ(riga.substr(36, 3), " 15");
    // The station a line belongs to, read back as the one-line-per-station rewrite reads it.
    EXPECT_EQ(stazione_di_tempi(riga), std::pair(std::string_view("2A"), std::string_view("QZ2ABCDEFGHI")));
    EXPECT_EQ(stazione_di_tempi(tracciato_tempi("1A", "QZ2AB", 1, 0, 1)),
              std::pair(std::string_view("1A"), std::string_view("QZ2AB")));
    EXPECT_EQ(stazione_di_tempi("1A"), std::pair(std::string_view("1A"), std::string_view()));
}

// The station's line added to tempi.txt as a change of its own.
void aggiungi(const ContestPaths& paths, const std::string& riga) {
    Transazione t(paths);
    aggiungi_riga_tempi(t, paths, riga);
    t.esegui();
}

TEST(ContestDuration, SummaryRowsAndTheLineByteForByteTheFileUntouched) {
    SearchFixture f;
    std::vector<std::string> righe;
    f.qso("QZ2ABC", record("0930", "QZ7OTH"));
    f.qso("QZ2OTH", record("1000", "QZ2ABC"));
    f.qso("QZ2ABC", record("1345", "QZ5XYZ"));
    f.driver->snapshot().aggiorna();
    const RisultatoDurata r = calcola_durata_contest(f.driver->snapshot(), "1A", "QZ2ABC", righe);
    const std::vector<std::string> atteso = {
        " il tempo intercorso fra il primo qso e",
        " l'ultimo qso del contest \xE8 stato di: ",
        " ",
        "      4 ore  e  15  minuti",
        " ",
        "      call = QZ2ABC",
        "      primo  qso ore :09:30",
        "      ultimo qso ore :13:45",
    };
    EXPECT_EQ(righe, atteso);
    EXPECT_EQ(r.durata.n_qso, 2);
    EXPECT_EQ(r.riga_tempi, "1A  QZ2ABC       2    Qso   4  ore   15 minuti");
    // The summary writes nothing: the line goes into the file with the check it closes.
    const auto tempi = f.paths.field_day() / "tempi.txt";
    EXPECT_FALSE(std::filesystem::exists(tempi));

    aggiungi(f.paths, r.riga_tempi);
    EXPECT_EQ(read_bytes(tempi), "1A  QZ2ABC       2    Qso   4  ore   15 minuti\r\n");
    // A second check of the station adds its own line, another station's line kept (a station checked twice
    // has two lines).
    const RisultatoDurata altra = calcola_durata_contest(f.driver->snapshot(), "1A", "QZ2OTH", righe);
    aggiungi(f.paths, altra.riga_tempi);
    aggiungi(f.paths, r.riga_tempi);
    const auto linee = read_lines(tempi);
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(linee[1].substr(0, 16), "1A  QZ2OTH      ");
    EXPECT_EQ(linee[2], "1A  QZ2ABC       2    Qso   4  ore   15 minuti");
    // A file whose last line has no end (edited by hand) does not glue the next station's line to it.
    write_bytes_atomic(tempi, "2A  QZ2XYZ       1    Qso   0  ore   0  minuti");
    aggiungi(f.paths, r.riga_tempi);
    EXPECT_EQ(read_bytes(tempi), "2A  QZ2XYZ       1    Qso   0  ore   0  minuti\r\n"
                                 "1A  QZ2ABC       2    Qso   4  ore   15 minuti\r\n");
}

// The stations' lines of tempi.txt: two of one call in two categories, and each station's line again with
// other figures.
const std::string kAA = tracciato_tempi("1A", "QZ1AA", 10, 1, 0);
const std::string kAA2 = tracciato_tempi("1A", "QZ1AA", 12, 2, 5);
const std::string kAAPortatile = tracciato_tempi("2A", "QZ1AA", 7, 0, 40);
const std::string kBB = tracciato_tempi("1A", "QZ1BB", 20, 3, 0);
const std::string kBB2 = tracciato_tempi("1A", "QZ1BB", 21, 3, 1);
const std::string kCC = tracciato_tempi("2A", "QZ1CC", 30, 4, 0);
const std::string kCC2 = tracciato_tempi("2A", "QZ1CC", 31, 4, 1);
const std::string kDD = tracciato_tempi("2A", "QZ1DD", 30, 4, 0);
const std::string kDD2 = tracciato_tempi("2A", "QZ1DD", 32, 4, 2);

// One step of a case: a station's line added by `aggiungi_riga_tempi`, or tempi.txt changed by another writer
// between two lines.
struct PassoTempi {
    enum class Tipo {
        Riga,           // the line `testo` added
        RigaFallita,    // the line `testo` added, failing at its first write (a full disk): nothing changes
        RinominaSopra,  // another writer puts `testo` in place by a rename over the file (a new inode)
        ScriveSulPosto, // another writer rewrites the file itself with `testo`
        AggiungeCoda,   // another writer appends `testo` to the file itself
        Rimosso,        // the file is removed
    };
    Tipo tipo;
    std::string testo;
};

struct CasoTempi {
    const char* nome;
    std::vector<PassoTempi> passi;
    std::string atteso; // tempi.txt at the end, byte for byte
};

using T = PassoTempi::Tipo;

void PrintTo(const CasoTempi& c, std::ostream* os) {
    *os << c.nome;
}

// Runs the steps on a contest folder of its own and gives tempi.txt at the end.
std::string dopo_i_passi(const std::vector<PassoTempi>& passi) {
    namespace fs = std::filesystem;
    TempDir tmp;
    make_contest_tree(tmp.path());
    const ContestPaths paths(tmp.path());
    const fs::path tempi = paths.in_field_day("tempi.txt");
    for (const PassoTempi& p : passi)
        switch (p.tipo) {
        case T::Riga:
            aggiungi(paths, p.testo);
            break;
        case T::RigaFallita: {
            const FullDisk pieno(0);
            EXPECT_THROW(aggiungi(paths, p.testo), ErroreTransazione);
            break;
        }
        case T::RinominaSopra:
            write_bytes_atomic(tempi, p.testo);
            break;
        case T::ScriveSulPosto:
            write_file(tempi, p.testo);
            break;
        case T::AggiungeCoda: {
            std::ofstream(tempi, std::ios::binary | std::ios::app) << p.testo;
            break;
        }
        case T::Rimosso:
            fs::remove(tempi);
            break;
        }
    return read_bytes(tempi);
}

class AggiungiRigaTempi : public ::testing::TestWithParam<CasoTempi> {};

// Every line is added at the end of the file as it stands, whoever changed it in between: a station checked
// again gets a second line (the first one stays), a line without its end is not glued to the next, a line
// that could not be written leaves the file as it was.
TEST_P(AggiungiRigaTempi, AddsTheLineAtTheEndOfTheFileAsItStands) {
    const CasoTempi& c = GetParam();
    EXPECT_EQ(dopo_i_passi(c.passi), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AggiungiRigaTempi,
    ::testing::Values(
        CasoTempi{"PrimaRiga", {{T::Riga, kAA}}, join_crlf({kAA})},
        CasoTempi{"SecondaStazione", {{T::Riga, kAA}, {T::Riga, kBB}}, join_crlf({kAA, kBB})},
        CasoTempi{"StessaStazioneControllataDueVolte",
                  {{T::Riga, kAA}, {T::Riga, kBB}, {T::Riga, kAA2}, {T::Riga, kCC}, {T::Riga, kBB2}},
                  join_crlf({kAA, kBB, kAA2, kCC, kBB2})},
        CasoTempi{"StessoCallAltraCategoria",
                  {{T::Riga, kAA}, {T::Riga, kAAPortatile}},
                  join_crlf({kAA, kAAPortatile})},
        CasoTempi{
            "RinominatoSopra",
            {{T::Riga, kAA}, {T::Riga, kBB}, {T::RinominaSopra, join_crlf({kAA, kCC})}, {T::Riga, kCC2}},
            join_crlf({kAA, kCC, kCC2})},
        CasoTempi{
            "RiscrittoSulPosto",
            {{T::Riga, kAA}, {T::Riga, kBB}, {T::ScriveSulPosto, join_crlf({kDD, kBB})}, {T::Riga, kDD2}},
            join_crlf({kDD, kBB, kDD2})},
        CasoTempi{"UnaRigaAggiuntaDaAltri",
                  {{T::Riga, kAA}, {T::AggiungeCoda, join_crlf({kDD})}, {T::Riga, kDD2}, {T::Riga, kBB}},
                  join_crlf({kAA, kDD, kDD2, kBB})},
        CasoTempi{"RimossoFraDueRighe",
                  {{T::Riga, kAA}, {T::Riga, kBB}, {T::Rimosso, ""}, {T::Riga, kBB2}, {T::Riga, kAA2}},
                  join_crlf({kBB2, kAA2})},
        CasoTempi{
            "ScritturaFallita",
            {{T::Riga, kAA}, {T::RigaFallita, kBB}, {T::Riga, kCC}, {T::RigaFallita, kAA2}, {T::Riga, kAA2}},
            join_crlf({kAA, kCC, kAA2})},
        CasoTempi{"SenzaFineRiga",
                  {{T::RinominaSopra, kCC}, {T::Riga, kAA}, {T::Riga, kBB}},
                  join_crlf({kCC, kAA, kBB})},
        CasoTempi{"CodaSenzaFineRigaAggiuntaDaAltri",
                  {{T::Riga, kAA}, {T::AggiungeCoda, kDD}, {T::Riga, kBB}, {T::Riga, kCC}},
                  join_crlf({kAA, kDD, kBB, kCC})}),
    [](const ::testing::TestParamInfo<CasoTempi>& info) { return std::string(info.param.nome); });

TEST(ContestDuration, TimeFieldAndBadTime) {
    EXPECT_EQ(ora_con_due_punti("0930"), "09:30");
    EXPECT_EQ(minuti_del_giorno("09:30"), 570);
    EXPECT_FALSE(minuti_del_giorno("1x:00").has_value());
    EXPECT_FALSE(minuti_del_giorno("24:00").has_value());
    SearchFixture f;
    EXPECT_EQ(durata_di(f, "0930", 3, "1x45").esito, EsitoDurata::OraNonValida);
}

TEST(ReportRow, NumberColumnsForCallLengths) {
    for (const std::string call : {"QZ2", "QZ2ABC", "QZ2ABCDEFGH"}) {
        std::string riga = "007 " + call;
        scrivi_numeri_riga_report(riga, call.size(), "012", "034");
        EXPECT_EQ(riga.substr(call.size() + 8, 3), "012") << call;
        EXPECT_EQ(riga.substr(call.size() + 17, 3), "034") << call;
    }
    // A number longer than its column is cut, a shorter one blank-filled.
    std::string riga = "001 QZ2ABC";
    scrivi_numeri_riga_report(riga, 6, "12345", "4");
    EXPECT_EQ(riga, "001 QZ2ABC    123      4  ");
}

} // namespace
} // namespace volpe::test
