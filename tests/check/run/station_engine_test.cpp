// The station under check in memory: the snapshot of the libraries and the station list, the split into the
// station's QSOs and the other logs', the locator check, the row rebuild and the cut-back of an error list.
#include "check/run/station_libraries.h"
#include "check/run/stazione_in_esame.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace volpe::test {
namespace {

// One line of a band library; punti starts at 100, so a line scores unless a case sets it to 0, as
// ZeroPoints does.
struct Qso {
    std::string titolare;
    std::string call;
    std::string locatore;
    double punti = 100;
};

// The holder is padded to 12 columns by fit and every line gets the province "MI"; the formatter's
// result is dereferenced, so the fields passed here must be ones it accepts.
std::string linea(const Qso& q) {
    return *tracciato_lib_banda(fit(q.titolare, 12), QsoLibreria{q.call, q.locatore, q.punti, "MI"});
}

// A contest folder in a temporary directory; the constructor creates both category folders before
// any store file is written into them.
struct Contest {
    Contest() : paths(dir.path()) {
        std::filesystem::create_directories(paths.categoria("1A"));
        std::filesystem::create_directories(paths.categoria("2A"));
    }
    // Rewrites the category's whole band library, so a second call replaces the earlier lines: to
    // simulate an appended log, pass the old lines again followed by the new one.
    void libreria(std::string_view cat, const std::vector<Qso>& qso) {
        std::vector<std::string> righe;
        for (const Qso& q : qso)
            righe.push_back(linea(q));
        write_crlf(store_paths(paths, cat).lib_banda, righe);
    }
    // The station list is always written under the 1A store paths, whichever category a case
    // checks.
    void partecipanti(const std::vector<std::string>& righe) {
        write_crlf(store_paths(paths, "1A").partecipanti_ita, righe);
    }
    TempDir dir;
    ContestPaths paths;
};

// Lines of both libraries are indexed in one sequence, the 1A lines first, then the 2A lines, in
// file order.
TEST(StoreSnapshot, IndexesInFileOrderAndRereadsOnlyAChangedFile) {
    Contest c;
    c.libreria("1A",
               {{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ3CC", "QZ2BB", "JN45AC"}, {"QZ1AA", "QZ4DD", "JN55AA"}});
    c.libreria("2A", {{"QZ5EE/P", "QZ2BB", "JN45AB"}});
    StoreSnapshot s(c.paths);
    s.aggiorna();
    // Six files: the two libraries, the two pools, the declared duplicates and the station list.
    EXPECT_EQ(s.letture(), 6);
    // Three 1A lines plus one 2A line give 4.
    ASSERT_EQ(s.librerie().righe().size(), 4u);
    // QZ1AA holds the 1A lines at index 0 and 2.
    EXPECT_EQ(s.librerie().del_titolare("QZ1AA"), (std::vector<std::size_t>{0, 2}));
    // The worked call is looked up padded to 12 columns; QZ2BB appears at 0 and 1 in 1A and at 3
    // in 2A.
    EXPECT_EQ(s.librerie().con_call(fit("QZ2BB", 12)), (std::vector<std::size_t>{0, 1, 3}));
    // The holder keeps its /P suffix as written.
    EXPECT_EQ(s.librerie().righe()[3].titolare(), "QZ5EE/P");
    s.aggiorna();
    EXPECT_EQ(s.letture(), 6) << "nothing changed, nothing read";
    // A line appended to the 2A library (a log filed meanwhile): only that file is read again.
    c.libreria("2A", {{"QZ5EE/P", "QZ2BB", "JN45AB"}, {"QZ6FF", "QZ1AA", "JN45XX"}});
    s.aggiorna();
    // One read more than before: only the rewritten 2A library.
    EXPECT_EQ(s.letture(), 7);
    ASSERT_EQ(s.librerie().righe().size(), 5u);
    // The new line gets index 4, after the three 1A lines and the earlier 2A line.
    EXPECT_EQ(s.librerie().del_titolare("QZ6FF"), (std::vector<std::size_t>{4}));
    // Rewriting the station list costs one more read, bringing the count to 8; its lookup takes
    // the unpadded call.
    c.partecipanti({tracciato_partecipante(fit("QZ2BB", 12), "JN45AB", "1A", "144", "MI")});
    s.aggiorna();
    EXPECT_EQ(s.letture(), 8);
    EXPECT_EQ(s.partecipanti().con_call("QZ2BB"), (std::vector<std::size_t>{0}));
}

TEST(StoreSnapshot, AFailedReadLeavesTheSnapshotAsItWas) {
    // Removing every permission does not stop root from reading, so the failure this test needs
    // could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file can be read by root";
    Contest c;
    c.libreria("1A", {{"QZ1AA", "QZ2BB", "JN45AB"}});
    c.libreria("2A", {{"QZ5EE", "QZ2BB", "JN45AB"}});
    StoreSnapshot s(c.paths);
    s.aggiorna();
    // The 1A library changes while the 2A library can no longer be read: nothing is taken, and the lines
    // held still read as before.
    c.libreria("1A", {{"QZ7GG", "QZ8HH", "JN55CD"}, {"QZ7GG", "QZ9JJ", "JN55CD"}});
    c.libreria("2A", {{"QZ5EE", "QZ2BB", "JN45AC"}});
    const auto lib_2a = store_paths(c.paths, "2A").lib_banda;
    // With no permissions the next refresh must fail on this file.
    std::filesystem::permissions(lib_2a, std::filesystem::perms::none);
    EXPECT_THROW(s.aggiorna(), VolpeError);
    // Neither the changed 1A library nor the 2A one is taken: still one 1A line and the old 2A
    // line.
    ASSERT_EQ(s.librerie().righe().size(), 2u);
    EXPECT_EQ(s.librerie().righe()[0].titolare(), "QZ1AA");
    EXPECT_EQ(s.librerie().righe()[1].riga, linea({"QZ5EE", "QZ2BB", "JN45AB"}));
    // Readable again: both changes are taken.
    std::filesystem::permissions(lib_2a, std::filesystem::perms::owner_all);
    s.aggiorna();
    // Two new 1A lines plus one 2A line give 3, the 1A lines first.
    ASSERT_EQ(s.librerie().righe().size(), 3u);
    EXPECT_EQ(s.librerie().righe()[0].titolare(), "QZ7GG");
    EXPECT_EQ(s.librerie().righe()[2].locatore(), "JN45AC");
}

TEST(StoreSnapshot, LeavesOutUnusableLines) {
    Contest c;
    // Of these four lines only the first is kept: a short line with a four-character locator, a
    // line whose worked call is ERROR, and a full line with DELETED appended are all left out.
    write_crlf(store_paths(c.paths, "1A").lib_banda,
               {linea({"QZ1AA", "QZ2BB", "JN45AB"}), "QZ1AA       QZ2BB       JN45",
                linea({"QZ1AA", "ERROR", "JN45AB"}), linea({"QZ1AA", "QZ2BB", "JN45AB"}) + "DELETED"});
    StoreSnapshot s(c.paths);
    s.aggiorna();
    EXPECT_EQ(s.librerie().righe().size(), 1u);
}

TEST(StationLibraries, SplitsTheStationFromTheOtherLogsOfBothCategories) {
    Contest c;
    c.libreria("1A", {{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ3CC", "QZ1AA", "JN45AA"}});
    c.libreria("2A", {{"QZ1AA/P", "QZ2BB", "JN45AB"}, {"QZ1AA", "QZ7GG", "JN45AB"}});
    StoreSnapshot s(c.paths);
    s.aggiorna();
    // Only lines held by exactly QZ1AA count as the station's; QZ1AA/P counts as another log.
    StationLibraries libs(s, "QZ1AA");
    // The station's QSOs come from both categories: QZ2BB from the 1A library and QZ7GG from the
    // 2A library, in that order.
    ASSERT_EQ(libs.n_qso_esame(), 2u);
    EXPECT_EQ(libs.esame()[0]->call(), fit("QZ2BB", 12));
    EXPECT_EQ(libs.esame()[1]->call(), fit("QZ7GG", 12));
    EXPECT_EQ(libs.n_righe_libreria_temp(), 2u);
    // Only the QZ1AA/P line qualifies: the station's own line is left out, and the QZ3CC line
    // worked QZ1AA, not QZ2BB.
    const auto altre = libs.altre_con_call(fit("QZ2BB", 12));
    ASSERT_EQ(altre.size(), 1u);
    EXPECT_EQ(altre[0]->titolare(), "QZ1AA/P");
}

// The station QZ1AA (category in hand `categoria`) worked QZ2BB in JN45AB; the other logs say what `altre`
// give.
struct CasoLocatori {
    // Also used as the name of the instantiated test.
    std::string nome;
    std::string categoria;
    std::vector<Qso> lib_1a;
    std::vector<Qso> lib_2a;
    // Whole lines written to the station list; kPartecipanteBB is the only one the cases use.
    std::vector<std::string> partecipanti;
    std::vector<std::string> dubbi; // the QSO numbers listed
    std::size_t box = 0;            // " LOCATORE ERRATO" boxes
};

// Builds n lines from distinct holders, each logging QZ2BB in JN45AB and so agreeing with the
// station; k = 0 gives QZ9AA and k = 1 gives QZ9AB.
std::vector<Qso> concordi(int n) {
    std::vector<Qso> out;
    for (int k = 0; k < n; ++k)
        out.push_back({"QZ9A" + std::string(1, static_cast<char>('A' + k)), "QZ2BB", "JN45AB"});
    return out;
}

// Returns a copy of a with the lines of b appended.
std::vector<Qso> con(std::vector<Qso> a, const std::vector<Qso>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The station's own QSO; every case checks QZ1AA.
const Qso kMio{"QZ1AA", "QZ2BB", "JN45AB"};
// Another log that heard QZ2BB in JN45AC, one character from the station's locator.
const Qso kDiverso{"QZ3CC", "QZ2BB", "JN45AC"};

class LocatorCheck : public ::testing::TestWithParam<CasoLocatori> {};

TEST_P(LocatorCheck, ListsTheDoubtfulQsos) {
    const CasoLocatori& k = GetParam();
    Contest c;
    c.libreria("1A", k.lib_1a);
    c.libreria("2A", k.lib_2a);
    c.partecipanti(k.partecipanti);
    StoreSnapshot s(c.paths);
    s.aggiorna();
    // The check runs on the station's split libraries, with the category taken from the case.
    const RisultatoLocatori e = controllo_locatori(StationLibraries(s, "QZ1AA"), k.categoria);
    std::vector<std::string> numeri;
    // Every doubt must belong to the station, padded to 12 columns; its QSO numbers are compared
    // as strings.
    for (const QsoDellaStazione& d : e.dubbi) {
        EXPECT_EQ(d.titolare, fit("QZ1AA", 12));
        numeri.push_back(std::to_string(d.numero));
    }
    EXPECT_EQ(numeri, k.dubbi);
    // One " LOCATORE ERRATO" box per malformed locator.
    EXPECT_EQ(e.locatori_errati.size(), k.box);
}

// QZ2BB entered in 1A on 144 from JN45AB, the locator the station logged.
const std::string kPartecipanteBB = tracciato_partecipante(fit("QZ2BB", 12), "JN45AB", "1A", "144", "MI");

// One disagreeing log makes the QSO doubtful, and three agreeing logs do not change that, while
// four do. A locator differing only in letter case agrees. A station-list entry with the logged
// locator clears the doubt, but not when the check runs for 2A. A zero-point QSO raises none. The
// same line logged twice is listed once.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatorCheck,
    ::testing::Values(
        CasoLocatori{"NoOtherLog", "1A", {kMio}, {}, {}, {}},
        CasoLocatori{"OneDifferent", "1A", {kMio, kDiverso}, {}, {}, {"1"}},
        CasoLocatori{"DifferentCaseOnlyAgrees", "1A", {kMio, {"QZ3CC", "QZ2BB", "jn45ab"}}, {}, {}, {}},
        CasoLocatori{"ThreeAgreeing", "1A", con({kMio, kDiverso}, concordi(3)), {}, {}, {"1"}},
        CasoLocatori{"FourAgreeing", "1A", con({kMio, kDiverso}, concordi(4)), {}, {}, {}},
        CasoLocatori{"EntrantWithItsLocator", "1A", {kMio, kDiverso}, {}, {kPartecipanteBB}, {}},
        CasoLocatori{"EntrantOfTheOtherCategory", "2A", {kDiverso}, {kMio}, {kPartecipanteBB}, {"1"}},
        CasoLocatori{"ZeroPoints", "1A", {{"QZ1AA", "QZ2BB", "JN45AB", 0}, kDiverso}, {}, {}, {}},
        CasoLocatori{"SameFirst35Once", "1A", {kMio, kMio, kDiverso}, {}, {}, {"1"}},
        CasoLocatori{"SecondCategoryWith1ALogs", "2A", {kDiverso}, {kMio}, {}, {"1"}},
        CasoLocatori{"NoLineOfTheStation", "1A", {kDiverso}, {}, {}, {}},
        CasoLocatori{"BadLocatorsOneBoxEach",
                     "1A",
                     {{"QZ1AA", "QZ2BB", "JN45A"}, kMio, {"QZ1AA", "QZ4DD", "JN4YAB"}, kDiverso},
                     {},
                     {},
                     {"1", "2"},
                     2}),
    [](const auto& info) { return info.param.nome; });

TEST(LocatorCheck, BoxNamesTheQsoNumberAndWorkedCall) {
    const std::string riga = fit("QZ1AA", 12) + fit("QZ2BB", 12) + "JN45A ";
    // Only the raw line and the 5 are set; the two null pointers are left empty.
    const RigaLibreria q{riga, nullptr, nullptr, 5};
    const std::string m = messaggio_locatore_errato(q, 7);
    // Only the text before the first carriage return is compared. The worked call appears padded
    // to 12 columns and the locator as its six-column field.
    EXPECT_EQ(
        m.substr(0, m.find('\r')),
        " il locatore JN45A  del QSO n\xB0 7 di QZ2BB        \xE8 SBAGLIATO  controlla numeri e lettere");
}

// A row for QZ1AA in JN45AB whose ODX toward QZ9ZZ is marked as penalised, with the given QSO
// count and declared qrb text.
std::string riga_base(std::string_view qso, std::string_view qrb) {
    return test::RigaStazione("QZ1AA")
        .locatore("JN45AB")
        .qso(qso)
        .odx_penalizzato()
        .calldx("QZ9ZZ")
        .dichiarati(qrb);
}

struct CasoRiga {
    std::string qso;
    // The number of prenota calls made on the station.
    int errori;
    // Km charged with the first error only; later errors charge 0.
    float km;
    // The first error is booked against QZ9ZZ, the ODX partner, instead of QZ2BB.
    bool odx;
    std::string da_92; // columns 92-122
};

class RowRebuild : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(RowRebuild, ColumnsFrom92) {
    const CasoRiga& k = GetParam();
    StazioneInEsame st;
    // A declared qrb of " 1234" reads back as 1234 before any error is booked.
    st.prendi(riga_base(k.qso, " 1234"), {});
    EXPECT_EQ(st.qrb_finale(), 1234);
    // The km go with the first error, against the ODX partner when the case marks the row.
    for (int e = 0; e < k.errori; ++e)
        st.prenota(e == 0 ? Km(k.km) : Km(0), e == 0 && k.odx ? "QZ9ZZ" : "QZ2BB");
    const std::string r = st.evidenzia();
    // The rebuilt row is 122 columns wide, whatever the QSO count.
    ASSERT_EQ(r.size(), 122u);
    // The first 64 columns come back as given.
    EXPECT_EQ(r.substr(0, 64), riga_base(k.qso, " 1234").substr(0, 64));
    // Column 65 holds '*' only when an error was booked against the ODX partner.
    EXPECT_EQ(r[64], k.odx ? '*' : ' ');
    // Index 91 is column 92.
    EXPECT_EQ(r.substr(91), k.da_92);
}

// The final km are the declared 1234 minus the booked km: 1234 − 30 = 1204 and 1234 − 12 = 1222.
// The next column follows errors over QSOs in percent: 1 of 10 gives 10.0, 1 of 7 gives 14.2 and 1
// of 200 gives .5. With no errors, or an empty QSO count, it reads 0.0.
INSTANTIATE_TEST_SUITE_P(Cases, RowRebuild,
                         ::testing::Values(CasoRiga{"20", 0, 0, false, " 0    0       1234      0.0  0 "},
                                           CasoRiga{"0", 0, 0, false, " 0    0       1234      0.0  0 "},
                                           CasoRiga{"", 2, 30, false, " 2    30      1204      0.0  0 "},
                                           CasoRiga{"7", 1, 12, true, " 1    12      1222     14.2  0 "},
                                           CasoRiga{"10", 1, 0, false, " 1    0       1234     10.0  0 "},
                                           CasoRiga{"200", 1, 0, false, " 1    0       1234      .5   0 "}));

TEST(RowHelpers, HeaderAndCheckedRows) {
    EXPECT_TRUE(riga_intestazione("Call         Loc ... ErrQRB ..."));
    EXPECT_FALSE(riga_intestazione(riga_base("10", "5")));
    EXPECT_FALSE(riga_gia_controllata(riga_base("10", "5")));
    std::string r = riga_base("10", "5");
    // Putting '0' in column 101 turns an unchecked row into a checked one.
    r[100] = '0';
    EXPECT_TRUE(riga_gia_controllata(r));
}

struct CasoTaglio {
    // The number of lines, numbered from 1 as "riga n".
    int righe;
    std::vector<int> douple; // 1-based lines holding "douple no decl"
    // How many of the leading lines must survive the cut.
    int tenute;
};

class ErrorListCut : public ::testing::TestWithParam<CasoTaglio> {};

TEST_P(ErrorListCut, KeepsWhatTheIntakeWrote) {
    std::vector<std::string> righe;
    for (int i = 1; i <= GetParam().righe; ++i)
        righe.push_back("riga " + std::to_string(i));
    for (int d : GetParam().douple)
        righe[static_cast<std::size_t>(d - 1)] += " douple no decl";
    const auto tenute = lista_errori_tagliata(righe);
    ASSERT_EQ(static_cast<int>(tenute.size()), GetParam().tenute);
    // The kept lines must be the leading ones, unchanged.
    for (std::size_t i = 0; i < tenute.size(); ++i)
        EXPECT_EQ(tenute[i], righe[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorListCut,
                         ::testing::Values(CasoTaglio{6, {}, 6}, CasoTaglio{7, {7}, 7},
                                           CasoTaglio{11, {7, 8}, 8}, CasoTaglio{9, {}, 6},
                                           CasoTaglio{4, {}, 4}));

} // namespace
} // namespace volpe::test
