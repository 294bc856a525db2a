// The not-in-log check over a contest held in memory: which partners are asked, when a reverse QSO is
// missing, how a partner's near miss is told from a missing QSO, and its failures.
#include "check/not_in_log/not_in_log.h"

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

struct Qso {
    std::string titolare;
    std::string call;
    std::string locatore;
    double km = 123;
    std::string categoria = "1A";
};

// Fixture holding one contest on disk. The members are declared in the order dir, paths, snapshot,
// so each one is built from one already constructed: paths takes dir's path and snapshot takes
// paths.
struct Contest {
    Contest() : paths(dir.path()) {
        // Both category folders are made because qso() writes both band libraries on every call,
        // even when one of the lists is empty.
        std::filesystem::create_directories(paths.categoria("1A"));
        std::filesystem::create_directories(paths.categoria("2A"));
    }
    // Files the QSOs as the intake does: each into its category library and into the contest library.
    void qso(const std::vector<Qso>& qso) {
        // Each call rewrites all three files from scratch, so a later qso() replaces the whole
        // contest rather than adding to it. Tests that refile a log pass every QSO again.
        std::vector<std::string> lib_1a, lib_2a, tot;
        for (const Qso& q : qso) {
            // The same library record serves both files. Only the distance varies across tests;
            // the region field stays "MI".
            const QsoLibreria l{q.call, q.locatore, q.km, "MI"};
            (q.categoria == "1A" ? lib_1a : lib_2a).push_back(*tracciato_lib_banda(fit(q.titolare, 12), l));
            // The contest library keeps each line's category. That tag is what keeps a 2A reverse
            // QSO from counting in a 1A check.
            tot.push_back(*tracciato_libreria_totale(fit(q.titolare, 12), q.categoria, l));
        }
        write_crlf(store_paths(paths, "1A").lib_banda, lib_1a);
        write_crlf(store_paths(paths, "2A").lib_banda, lib_2a);
        // There is a single contest library, written under 1A's store paths, that holds the lines
        // of both categories.
        write_crlf(store_paths(paths, "1A").libreria_ita_est, tot);
    }
    // Every station gets locator JN45AB, the locator controlla() checks with. A station left out
    // of this list counts as having sent no log.
    void partecipanti(const std::vector<std::pair<std::string, std::string>>& stazioni) {
        std::vector<std::string> righe;
        for (const auto& [call, cat] : stazioni)
            righe.push_back(tracciato_partecipante(fit(call, 12), "JN45AB", cat, "144M", "MI"));
        write_crlf(store_paths(paths, "1A").partecipanti_ita, righe);
    }
    // Both the snapshot and the contest library are refreshed before each check, so files
    // rewritten between two calls are seen. The defaults check QZ2ABC with the partners' errors
    // shown.
    RisultatoNotInLog controlla(std::string_view call = "QZ2ABC", bool no_errori_altrui = false) {
        snapshot.aggiorna();
        snapshot.libreria_ita_est().aggiorna();
        // Rebuilt on each call from the freshly refreshed snapshot.
        libs = StationLibraries(snapshot, call);
        return controllo_not_in_log(libs, DatiNotInLog{"JN45AB", "1A", no_errori_altrui});
    }
    TempDir dir;
    ContestPaths paths;
    StoreSnapshot snapshot{paths};
    StationLibraries libs;
};

// Tail of the note when the partner's log holds no near miss. Tests prepend "Nel log di " and the
// partner padded to seven characters plus a blank.
const std::string kNonRisulta =
    "non risulta il qso con QZ2ABC.   Confronta con l' orario.   Potrebbe aver sbagliato piu di due lettere "
    "del call.";

// Expected row text: partner padded to 12, then the four-character distance field, which the
// caller passes already padded. For example, riga_not("QZ8CC", "30  ") gives "QZ8CC       30
// NOT in log".
std::string riga_not(std::string_view partner, std::string_view km) {
    return fit(partner, 12) + std::string(km) + "  NOT in log";
}

// modello is the number of the pattern that matched and per_modello whether the pattern pass found
// the call. A match found only by comparing characters reports per_modello false and modello 0, as
// QZ2BAC for QZ2ABC does.
TEST(QuasiUguale, PatternsThenCharacters) {
    struct Caso {
        const char* scritto;
        const char* call;
        bool trovato;
        bool per_modello;
        int modello;
    };
    const Caso casi[] = {
        {"QZ2ABD", "QZ2ABC", true, true, 6},   // the last character wrong
        {"QZ2BAC", "QZ2ABC", true, false, 0},  // two characters swapped: only the character test
        {"QZ2ABCD", "QZ2ABC", true, true, 7},  // one character more: "*" matches none
        {"QZ2A", "QZ2AXYZ", true, true, 4},    // "*" matches several
        {"XZ2ABC", "QZ2ABC", true, true, 1},   // the first character
        {"QZ2XYZ", "QZ2ABC", false, false, 0}, // three characters wrong
        {"QZ2ABC/PXRS", "QZ2ABC/PQRS", true, true, 9},
        {"SRQP/CBA2ZQ", "QZ2ABC/PQRS", false, false, 0}, // 11 characters: no character test
        {"QZ2ABC/PQX", "QZ2ABC/PQR", false, false, 0},   // the tenth character is never replaced
        {"BA", "AB", false, false, 0},                   // too short to be a call
        {"", "QZ2ABC", false, false, 0},
    };
    // All three fields are checked for each case, with the written call and the real call in the
    // failure message.
    for (const Caso& c : casi) {
        const QuasiUguale q = quasi_uguale(c.scritto, c.call);
        EXPECT_EQ(q.trovato, c.trovato) << c.scritto << " for " << c.call;
        EXPECT_EQ(q.per_modello, c.per_modello) << c.scritto << " for " << c.call;
        EXPECT_EQ(q.modello, c.modello) << c.scritto << " for " << c.call;
    }
}

// What the partner QZ5XYZ logged instead of the station, and where: the row and the explanation expected.
struct CasoPartner {
    // The call QZ5XYZ logged in place of QZ2ABC.
    const char* scritto;
    const char* locatore;
    // Row text after the partner and the distance.
    const char* simili_coda;
    const char* notlog;
};

// One instance per CasoPartner in the table below.
class NotInLogPartner : public testing::TestWithParam<CasoPartner> {};

TEST_P(NotInLogPartner, RowAndExplanation) {
    const CasoPartner& c = GetParam();
    Contest k;
    // QZ2ABC logs QZ5XYZ, and QZ5XYZ logs c.scritto at c.locatore. controlla() checks with JN45AB,
    // so only lines in that locator can be near misses.
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD", 123}, {"QZ5XYZ", c.scritto, c.locatore, 123}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    EXPECT_EQ(e.stato, StatoNotInLog::Eseguito);
    ASSERT_EQ(e.righe.size(), 1u);
    // With km 123 the distance field is "123 ". For the first case the row reads "QZ5XYZ      123
    // NO errore".
    EXPECT_EQ(e.righe[0].testo(), fit("QZ5XYZ", 12) + "123 " + c.simili_coda);
    EXPECT_EQ(e.righe[0].notlog, c.notlog);
}

// The notes of the pattern matches (QZ2ABD, QZ2ABCD) start with "Ha", while the swap found only by
// the character test starts with "ha". The last two cases fall back to the missing-QSO note.
INSTANTIATE_TEST_SUITE_P(
    Table, NotInLogPartner,
    testing::Values(
        CasoPartner{"QZ2ABD", "JN45AB", "  NO errore",
                    "QZ5XYZ    Ha scritto  QZ2ABD  al posto di  QZ2ABC   L' errore \xE8 di QZ5XYZ"},
        CasoPartner{"QZ2BAC", "JN45AB", "  NO errore",
                    "QZ5XYZ    ha scritto  QZ2BAC  al posto di  QZ2ABC   L' errore \xE8 di QZ5XYZ"},
        CasoPartner{"QZ2ABCD", "JN45AB", "  NO errore",
                    "QZ5XYZ    Ha scritto  QZ2ABCD  al posto di  QZ2ABC   L' errore \xE8 di QZ5XYZ"},
        // However close the call, a QSO in another locator is no near miss.
        CasoPartner{"QZ2ABD", "JN45AC", "  NOT in log",
                    "Nel log di QZ5XYZ  non risulta il qso con QZ2ABC."
                    "   Confronta con l' orario.   Potrebbe aver sbagliato "
                    "piu di due lettere del call."},
        CasoPartner{"QZ9QQQ", "JN45AB", "  NOT in log",
                    "Nel log di QZ5XYZ  non risulta il qso con QZ2ABC."
                    "   Confronta con l' orario.   Potrebbe aver sbagliato "
                    "piu di due lettere del call."}));

// The partner's call heads its note whole and is always followed by a blank, whatever its length: once a
// call of 8 characters ran into the words after it ("Nel log di QZ5XYZ/Pnon risulta"), and one of 10 into
// "Ha scritto"; longer ones were cut.
struct CasoTesta {
    // Station that logged QZ2ABC, and whose log the check reads.
    const char* partner;
    const char* scritto; // what the partner logged for QZ2ABC, in its locator
    const char* testa;   // the note up to its explanation
};

class NotInLogNoteHead : public testing::TestWithParam<CasoTesta> {};

// The note must open with the expected head, and the next characters must be one of the two
// explanations, so no part of the call or its padding may spill past the head.
TEST_P(NotInLogNoteHead, TheWholeCallThenABlank) {
    const CasoTesta& c = GetParam();
    Contest k;
    k.qso({{"QZ2ABC", c.partner, "JN55CD", 123}, {c.partner, c.scritto, "JN45AB", 123}});
    k.partecipanti({{"QZ2ABC", "1A"}, {c.partner, "1A"}});
    const RisultatoNotInLog e = k.controlla();
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_TRUE(e.righe[0].notlog.starts_with(c.testa)) << e.righe[0].notlog;
    const std::string_view dopo =
        std::string_view(e.righe[0].notlog).substr(std::string_view(c.testa).size());
    EXPECT_TRUE(dopo.starts_with("non risulta") || dopo.starts_with("Ha scritto")) << e.righe[0].notlog;
}

// Missing-QSO heads pad the call to seven with at least one blank: QZ5XY gets 3 blanks, QZ5XYZ 2,
// QZ5XYZ/P 1. Near-miss heads pad to ten with at least one blank: QZ5XYZ/P gets 2, QZ5XYZA/P/7
// gets 1.
INSTANTIATE_TEST_SUITE_P(Table, NotInLogNoteHead,
                         testing::Values(CasoTesta{"QZ5XY", "QZ9QQQ", "Nel log di QZ5XY   "},
                                         CasoTesta{"QZ5XYZ", "QZ9QQQ", "Nel log di QZ5XYZ  "},
                                         CasoTesta{"QZ5XYZ/P", "QZ9QQQ", "Nel log di QZ5XYZ/P "},
                                         CasoTesta{"QZ5XYZ/P/7", "QZ9QQQ", "Nel log di QZ5XYZ/P/7 "},
                                         CasoTesta{"QZ5XYZ/P", "QZ2ABD", "QZ5XYZ/P  "},
                                         CasoTesta{"QZ5XYZ/P/7", "QZ2ABD", "QZ5XYZ/P/7 "},
                                         CasoTesta{"QZ5XYZA/P/7", "QZ2ABD", "QZ5XYZA/P/7 "}));

// The reverse QSO counts even in locator JN99ZZ: the locator matters only when telling a near
// miss.
TEST(NotInLog, ReverseQsoFoundWhateverItsLocator) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ2ABC", "JN99ZZ"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    EXPECT_TRUE(k.controlla().righe.empty());
}

TEST(NotInLog, OnlyPartnersWithALogInTheCategoryAreAsked) {
    Contest k;
    // QZ6AA sent a 2A log, QZ7BB none, QZ8CC a 1A log: only QZ8CC's missing QSO is listed.
    k.qso({{"QZ2ABC", "QZ6AA", "JN55CD", 10},
           {"QZ2ABC", "QZ7BB", "JN55CD", 20},
           {"QZ2ABC", "QZ8CC", "JN55CD", 30},
           {"QZ6AA", "QZ1ZZ", "JN45AB", 5, "2A"},
           {"QZ8CC", "QZ1ZZ", "JN45AB", 5}});
    // QZ7BB is absent from the participants and QZ6AA is listed in 2A, so neither log is asked.
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ6AA", "2A"}, {"QZ8CC", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].testo(), riga_not("QZ8CC", "30  "));
    // The five-character call is followed by three blanks, padding it to seven plus one.
    EXPECT_EQ(e.righe[0].notlog, "Nel log di QZ8CC   " + kNonRisulta);
}

TEST(NotInLog, ReverseQsoOfTheOtherCategoryDoesNotCount) {
    Contest k;
    // The partner's line in the contest library carries 2A: it is not the reverse QSO of a 1A check.
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ2ABC", "JN45AB", 123, "2A"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    // The 2A line is ignored, so the 1A QSO with QZ5XYZ stays unmatched.
    EXPECT_EQ(k.controlla().righe.size(), 1u);
}

// Each unmatched QSO gives its own row, even when the partner is the same. Here the rows follow
// the station's filing order, 100 then 200.
TEST(NotInLog, TwoMissingQsosWithOnePartnerGiveTwoRows) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD", 100},
           {"QZ2ABC", "QZ5XYZ", "JN55CD", 200},
           {"QZ5XYZ", "QZ1ZZ", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    ASSERT_EQ(e.righe.size(), 2u);
    EXPECT_EQ(e.righe[0].testo(), riga_not("QZ5XYZ", "100 "));
    EXPECT_EQ(e.righe[1].testo(), riga_not("QZ5XYZ", "200 "));
    EXPECT_EQ(e.righe[1].notlog, "Nel log di QZ5XYZ  " + kNonRisulta);
}

// QZ5XYZ logged QZ2ABD, a near miss. When shown, it is a row flagged errore_altrui; when hidden,
// the row goes entirely rather than turning into a NOT in log.
TEST(NotInLog, HiddenPartnerErrorsAddToNeitherList) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD", 100},
           {"QZ2ABC", "QZ8CC", "JN55CD", 300},
           {"QZ5XYZ", "QZ2ABD", "JN45AB"},
           {"QZ8CC", "QZ1ZZ", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}, {"QZ8CC", "1A"}});
    const RisultatoNotInLog shown = k.controlla("QZ2ABC", false);
    // QZ5XYZ's near miss comes first, then QZ8CC's missing QSO.
    ASSERT_EQ(shown.righe.size(), 2u);
    EXPECT_TRUE(shown.righe[0].errore_altrui);
    const RisultatoNotInLog hidden = k.controlla("QZ2ABC", true);
    ASSERT_EQ(hidden.righe.size(), 1u);
    EXPECT_EQ(hidden.righe[0].testo(), riga_not("QZ8CC", "300 "));
    EXPECT_EQ(hidden.righe[0].notlog, "Nel log di QZ8CC   " + kNonRisulta);
}

// The character-test match QZ2BAC, filed first, wins over the later pattern match QZ2ABD. File
// order decides, not the kind of match.
TEST(NotInLog, TheFirstNearMissInFileOrderExplainsTheRow) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ2BAC", "JN45AB"}, {"QZ5XYZ", "QZ2ABD", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].notlog,
              "QZ5XYZ    ha scritto  QZ2BAC  al posto di  QZ2ABC   L' errore \xE8 di QZ5XYZ");
}

// A zero distance prints as "0" padded to four, so the row keeps its width.
TEST(NotInLog, ABlankDistanceStaysFourBlanks) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD", 0}, {"QZ5XYZ", "QZ1ZZ", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].testo(), riga_not("QZ5XYZ", "0   "));
}

// Even-numbered partners hold the reverse QSO and odd-numbered ones do not, which gives 1000 rows.
// The last row is QZ1999P, with its distance of 50 shown as "50  ".
TEST(NotInLog, TwoThousandQsosAreAllChecked) {
    Contest k;
    std::vector<Qso> qso;
    std::vector<std::pair<std::string, std::string>> stazioni{{"QZ2ABC", "1A"}};
    for (int n = 0; n < 2000; ++n) {
        const std::string partner = "QZ" + std::to_string(n) + "P";
        qso.push_back({"QZ2ABC", partner, "JN55CD", 50});
        if (n % 2 == 0)
            qso.push_back({partner, "QZ2ABC", "JN45AB"});
        else
            qso.push_back({partner, "QZ1ZZ", "JN45AB"});
        stazioni.emplace_back(partner, "1A");
    }
    k.qso(qso);
    k.partecipanti(stazioni);
    const RisultatoNotInLog e = k.controlla();
    EXPECT_EQ(e.stato, StatoNotInLog::Eseguito);
    ASSERT_EQ(e.righe.size(), 1000u);
    EXPECT_EQ(e.righe.back().testo(), riga_not("QZ1999P", "50  "));
}

TEST(NotInLog, AStationWithoutQsosGivesTheEmptyFileMessage) {
    Contest k;
    // Only QZ5XYZ's QSO is filed, so the checked station QZ2ABC has no lines in its band library.
    k.qso({{"QZ5XYZ", "QZ1ZZ", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const RisultatoNotInLog e = k.controlla();
    EXPECT_EQ(e.stato, StatoNotInLog::LogVuoto);
    EXPECT_EQ(e.messaggio,
              "Il file temporaneo \xE8 vuoto. Manca un file del programma '01Ita_lib_banda.qso'");
    EXPECT_TRUE(e.righe.empty());
}

// Deleting the contest library stops the check with LibreriaMancante. Its three message lines are
// joined by carriage returns, and no rows are produced.
TEST(NotInLog, AMissingContestLibraryGivesItsThreeLines) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    std::filesystem::remove(store_paths(k.paths, "1A").libreria_ita_est);
    const RisultatoNotInLog e = k.controlla();
    EXPECT_EQ(e.stato, StatoNotInLog::LibreriaMancante);
    EXPECT_EQ(e.messaggio, " Impossibile eseguire i NOT IN LOG. Manca un file essenziale\r"
                           " il file \xE8 : libreria_ita_est.tot  \r"
                           " Il programma prosegue normalmente.");
    EXPECT_TRUE(e.righe.empty());
}

// A directory in the contest library's place makes the read fail. The result carries
// LetturaFallita, a message naming the path and no rows, and the check can still run once the file
// is back.
TEST(NotInLog, AContestLibraryThatCannotBeReadIsAFailureWithItsCause) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    const auto tot = store_paths(k.paths, "1A").libreria_ita_est;
    std::filesystem::remove(tot);
    std::filesystem::create_directory(tot);
    const RisultatoNotInLog e = k.controlla();
    EXPECT_EQ(e.stato, StatoNotInLog::LetturaFallita);
    EXPECT_EQ(e.messaggio.rfind(" errore imprevisto numero: 75 nella linea : 2", 0), 0u) << e.messaggio;
    EXPECT_NE(e.messaggio.find(tot.string()), std::string::npos) << e.messaggio;
    EXPECT_TRUE(e.righe.empty());
    // Once the file is there again, the next check reads it.
    std::filesystem::remove(tot);
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ2ABC", "JN45AB"}});
    const RisultatoNotInLog di_nuovo = k.controlla();
    EXPECT_EQ(di_nuovo.stato, StatoNotInLog::Eseguito);
    EXPECT_TRUE(di_nuovo.righe.empty());
}

// snapshot.letture() counts reads of the contest library. A second check on unchanged files leaves
// the count the same, and rewriting the file makes the next check read it again.
TEST(NotInLog, TheContestLibraryIsReadAgainOnlyWhenItChanged) {
    Contest k;
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ1ZZ", "JN45AB"}});
    k.partecipanti({{"QZ2ABC", "1A"}, {"QZ5XYZ", "1A"}});
    EXPECT_EQ(k.controlla().righe.size(), 1u);
    const int letture = k.snapshot.letture();
    EXPECT_EQ(k.controlla().righe.size(), 1u);
    EXPECT_EQ(k.snapshot.letture(), letture);
    // The partner's log filed again with the reverse QSO: the library is read again and the row goes.
    k.qso({{"QZ2ABC", "QZ5XYZ", "JN55CD"}, {"QZ5XYZ", "QZ2ABC", "JN45AB"}, {"QZ5XYZ", "QZ1ZZ", "JN45AB"}});
    EXPECT_TRUE(k.controlla().righe.empty());
}

} // namespace
} // namespace volpe::test
