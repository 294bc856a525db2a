// The unique-calls check of one station: absent calls, calls with too few presences, the option tests, the
// foreign list and the forced call.
#include "check/run/check_options.h"
#include "check/unique/unique_calls_check.h"
#include "check/unique/unique_fixture.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

std::vector<std::string> testi(const RisultatoUnici& e) {
    std::vector<std::string> out;
    for (const VoceUnico& v : e.voci)
        out.push_back(v.testo());
    return out;
}

// The station IQ1AAA's own lines come first; the others follow.
struct Caso : UniqueContest {
    void proprio(std::string call, std::string loc = "JN45AB", double punti = 100) {
        lib1a.push_back({"IQ1AAA", std::move(call), std::move(loc), punti});
    }
    void altri(std::string call, int volte, std::string loc = "JN45AB") {
        for (int i = 0; i < volte; ++i)
            lib1a.push_back({"IQ9O" + std::to_string(i), call, loc});
    }
};

struct CasoLimite {
    std::vector<int> click; // presence items clicked in order: 0 check7 to 3 check10
    int limite;
};

class PresenceLimit : public ::testing::TestWithParam<CasoLimite> {};

// The limit is the last presence flag set (check7's flag is always set, so never less than 1). A click on
// check7, ZERO presences, makes limit 1 the one in effect, as its tick then shows (once it left limit 3).
TEST_P(PresenceLimit, LastFlagSetWins) {
    CheckOptions o;
    for (int c : GetParam().click)
        o.scegli_presenze(c);
    EXPECT_EQ(o.limite_presenze(), GetParam().limite);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PresenceLimit,
                         ::testing::Values(CasoLimite{{}, 3}, CasoLimite{{0}, 1}, CasoLimite{{1}, 2},
                                           CasoLimite{{2}, 1}, CasoLimite{{3}, 4}, CasoLimite{{3, 3}, 1},
                                           CasoLimite{{2, 1, 0}, 1}));

TEST(UniqueCalls, TwoPresencesListedUnderLimitThreeAndThreeNot) {
    Caso c;
    c.proprio("IQ2BBB");
    c.proprio("IQ3CCC");
    c.altri("IQ2BBB", 2);
    c.altri("IQ3CCC", 3);
    c.altri("IQ2BBB", 5, "JN45XX"); // the same call in another locator is no presence
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    ASSERT_EQ(e.voci.size(), 1u);
    EXPECT_EQ(e.voci[0].testo(),
              left(linea_lib(c.lib1a[0]), 35) + " 1" + "   < 3 questo call ha meno di tre presenze");
    EXPECT_EQ(e.voci[0].qso.numero, 1u);
    // Limit 1: nothing is listed for its presences.
    EXPECT_TRUE(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 1, 0, ""}).voci.empty());
    // Limit 4: three presences are too few as well.
    EXPECT_EQ(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 4, 0, ""}).voci.size(), 2u);
}

TEST(UniqueCalls, AbsentCallListedWithItsNumberAndReason) {
    Caso c;
    c.proprio("IQ2BBB");
    c.proprio("IQ4NONE");
    c.altri("IQ2BBB", 5);
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    ASSERT_EQ(testi(e).size(), 1u);
    const std::string atteso = "IQ1AAA      IQ4NONE     JN45AB 100  2    < Non \xE8 in libreria o log esteri";
    EXPECT_EQ(e.voci[0].testo(), atteso);
    EXPECT_EQ(e.n_qso_esame, 2u);
}

TEST(UniqueCalls, PortableVariantBeforeAnyExactMatchIsNoConfirmation) {
    Caso first_variant;
    first_variant.proprio("IQ2BBB");
    first_variant.altri("IQ2BBB/P", 1);
    first_variant.altri("IQ2BBB", 5);
    EXPECT_EQ(first_variant.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""}).voci.size(), 1u)
        << "a portable variant met first leaves the QSO absent";
    Caso first_exact;
    first_exact.proprio("IQ2BBB");
    first_exact.altri("IQ2BBB", 5);
    first_exact.altri("IQ2BBB/P", 1);
    EXPECT_TRUE(first_exact.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""}).voci.empty());
    // The station's own portable line comes before the others' exact lines and takes no part.
    Caso own_variant;
    own_variant.proprio("IQ2BBB");
    own_variant.proprio("IQ2BBB/P");
    own_variant.altri("IQ2BBB", 5);
    const RisultatoUnici e = own_variant.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    ASSERT_EQ(e.voci.size(), 1u);
    EXPECT_EQ(e.voci[0].qso.numero, 2u) << "only IQ2BBB/P is absent";
}

TEST(UniqueCalls, ZeroKmAbsentQsoNeverListedButCountedForPresences) {
    Caso c;
    c.proprio("IQ4NONE", "JN45AB", 0);
    c.proprio("IQ2BBB", "JN45AB", 0);
    c.altri("IQ2BBB", 1);
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    ASSERT_EQ(e.voci.size(), 1u);
    EXPECT_EQ(e.voci[0].qso.numero, 2u);
    EXPECT_EQ(e.voci[0].motivo, kMotivoPresenze);
}

struct CasoOpzione {
    const char* nome;
    int database, con_log, esteri;
    bool elencato;
};

class AbsentOptions : public ::testing::TestWithParam<CasoOpzione> {};

// IQ4NONE in JN45AB: in the call book with its locator, inside a foreign entry ("Q4NON" occurs inside the
// call), and in the station list with its locator. Each option on silences the QSO alone.
TEST_P(AbsentOptions, EachOptionTestSilencesTheQso) {
    const CasoOpzione& p = GetParam();
    Caso c;
    c.proprio("IQ4NONE");
    if (p.database)
        c.archivi.archivio_call = {book("IQ4NONE", "JN45AB")};
    if (p.esteri)
        c.estere = {estera("Q4NON"), estera("F1LAST")};
    if (p.con_log)
        c.partecipanti = {partecipante("IQ4NONE", "JN45AB")};
    const RisultatoUnici acceso =
        c.controlla("IQ1AAA", OpzioniUnici{p.database, p.con_log, p.esteri, 3, 0, ""});
    EXPECT_EQ(acceso.voci.empty(), !p.elencato) << p.nome;
    const RisultatoUnici spento = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    EXPECT_EQ(spento.voci.size(), 1u) << p.nome << ": with its option off the QSO is listed";
}

INSTANTIATE_TEST_SUITE_P(Options, AbsentOptions,
                         ::testing::Values(CasoOpzione{"book", 1, 0, 0, false},
                                           CasoOpzione{"station list", 0, 1, 0, false},
                                           CasoOpzione{"foreign", 0, 0, 1, false}));

TEST(UniqueCalls, OptionTestsCompareTheLocatorWhereTheyMust) {
    Caso c;
    c.proprio("IQ4NONE");
    c.archivi.archivio_call = {book("IQ4NONE", "JN45XX")};
    c.partecipanti = {partecipante("IQ4NONE", "JN45XX")};
    EXPECT_EQ(c.controlla("IQ1AAA", OpzioniUnici{1, 1, 0, 3, 0, ""}).voci.size(), 1u)
        << "book and station list with another locator confirm nothing";
}

TEST(UniqueCalls, ForeignListUsesEveryLineAndSkipsBlankEntries) {
    Caso c;
    c.proprio("IQ4NONE");
    c.proprio("IQ5LAST");
    c.estere = {estera("F1AAA"), std::string(30, ' '), estera("F2BBB"), estera("IQ5LAST")};
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 1, 3, 0, ""});
    ASSERT_EQ(e.voci.size(), 1u) << "a blank line silences nothing; the last line counts";
    EXPECT_EQ(e.voci[0].qso.numero, 1u);
    EXPECT_EQ(voci_estere(ElencoLibreriaTotale({linea_totale({"IQ1AAA", "IQ5LAST"})}, c.estere)),
              (std::vector<std::string>{"F1AAA", "F2BBB", "IQ5LAST"}))
        << "the Italian lines are not foreign entries";
}

TEST(UniqueCalls, ForeignPatternConfirmsAPresenceCall) {
    Caso c;
    c.proprio("IQ2BBB");
    c.altri("IQ2BBB", 1);
    c.estere = {estera("IQ#BB?")};
    EXPECT_TRUE(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 1, 3, 0, ""}).voci.empty());
    EXPECT_EQ(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""}).voci.size(), 1u);
}

TEST(UniqueCalls, PresenceCallOfAnEntrantIsConfirmedWhateverItsLocator) {
    Caso c;
    c.proprio("IQ2BBB");
    c.altri("IQ2BBB", 1);
    c.partecipanti = {partecipante("IQ2BBB", "JN99ZZ")};
    EXPECT_TRUE(c.controlla("IQ1AAA", OpzioniUnici{0, 1, 0, 3, 0, ""}).voci.empty());
}

TEST(UniqueCalls, PresenceStepListsACallsFirstQsoAndSkipsTheSameTenCharacters) {
    Caso c;
    c.proprio("IQ2ABCDEFG1");
    c.proprio("IQ2ABCDEFG1");
    c.proprio("IQ2ABCDEFG2");
    c.altri("IQ2ABCDEFG1", 1);
    c.altri("IQ2ABCDEFG2", 1);
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""});
    ASSERT_EQ(e.voci.size(), 1u);
    EXPECT_EQ(e.voci[0].qso.numero, 1u);
}

TEST(UniqueCalls, AbsentCallWorkedTwiceGivesTwoEntries) {
    Caso c;
    c.proprio("IQ4NONE");
    c.proprio("IQ4NONE");
    EXPECT_EQ(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""}).voci.size(), 2u);
}

TEST(UniqueCalls, ForcedCallListedAgainWithoutReason) {
    Caso c;
    c.proprio("IQ2BBB");
    c.proprio("IQ4NONE");
    c.altri("IQ2BBB", 5);
    const RisultatoUnici e = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 1, "IQ4NONE"});
    ASSERT_EQ(e.voci.size(), 2u);
    EXPECT_TRUE(e.forzato_elencato);
    EXPECT_EQ(e.voci[1].testo(), left(linea_lib(c.lib1a[1]), 35) + " 2");
    const RisultatoUnici nessuno = c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 1, "IQ7ZZZ"});
    EXPECT_FALSE(nessuno.forzato_elencato);
    EXPECT_EQ(nessuno.voci.size(), 1u);
}

TEST(UniqueCalls, StationWithoutQsoListsNothing) {
    Caso c;
    c.altri("IQ2BBB", 1);
    const RisultatoUnici e = c.controlla("IQ1AAA");
    EXPECT_TRUE(e.voci.empty());
    EXPECT_EQ(e.n_qso_esame, 1u);
}

TEST(UniqueCalls, BothCategoriesCount) {
    Caso c;
    c.proprio("IQ2BBB");
    c.altri("IQ2BBB", 1);
    for (int i = 0; i < 2; ++i)
        c.lib2a.push_back({"IQ8P" + std::to_string(i) + "/P", "IQ2BBB", "JN45AB"});
    EXPECT_TRUE(c.controlla("IQ1AAA", OpzioniUnici{0, 0, 0, 3, 0, ""}).voci.empty())
        << "three presences over the two categories";
}

// The other logs' lines are every usable line of another titolare, in file order, whatever the station's own
// lines look like: interleaved with the others, in both libraries, first or last in a file, or none at all.
TEST(UniqueCalls, OtherLinesAreEveryLineOfAnotherTitolareInFileOrder) {
    for (const std::string esame : {"IQ1AA", "IQ2BB", "IQ9ZZ", "IQ1A"}) {
        UniqueContest c;
        c.lib1a = {{"IQ1AA", "IK1X"}, {"IQ2BB", "IK1X"}, {"IQ1AA", "IK2Y"}, {"IQ1AA", "IK3Z"},
                   {"IQ3CC", "IK1X"}, {"IQ2BB", "IK2Y"}, {"IQ1AA", "IK4W"}};
        c.lib2a = {{"IQ1AA", "IK5V"}, {"IQ4DD", "IK1X"}, {"IQ1AA", "IK6U"}};
        c.prepara(esame);
        std::vector<const RigaLibreria*> attese;
        for (const RigaLibreria& r : c.snapshot->librerie().righe())
            if (r.titolare() != esame)
                attese.push_back(&r);
        std::vector<const RigaLibreria*> date;
        for (const RigaLibreria* r : c.altre)
            date.push_back(r);
        EXPECT_EQ(date, attese) << esame;
        EXPECT_EQ(c.altre.size(), attese.size()) << esame;
    }
}

} // namespace
} // namespace volpe::test
