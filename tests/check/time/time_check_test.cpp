// The time check of one station: the 10-minute rule with its folds, the records met but not compared, the
// partner that sent no log or logged twice, the header by call length, the time field with a letter, the
// duration summary and its tempi.txt line.
#include "check/console/error_checks.h"
#include "check/console/errors_fixture.h"
#include "check/run/error_controls.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "check/time/time_check.h"
#include "common/errors.h"
#include "support/crash_child.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

// The time check on: the start value before the console's load.
struct TimeFixture : ErrorsFixture {
    // Runs the check on `call` with the pools written; `orari_controllati` false when it stopped the station.
    void controlla(std::string_view call = "QZ1AA", int qso = 100) {
        in_esame(call, qso);
        StationRun r = run();
        orari_controllati = controlli->control_time_Click(r);
    }
    bool orari_controllati = false;
    std::vector<std::string> tempi() const {
        auto r = try_read_lines(paths.in_field_day("tempi.txt"));
        return r ? *r : std::vector<std::string>{};
    }
};

struct CasoOrari {
    const char* nome;
    std::string ora_stazione;
    std::string ora_partner;
    bool doppi;
    std::optional<std::string> marca; // the listed row's mark, nullopt when the times agree
};

class TenMinuteRule : public ::testing::TestWithParam<CasoOrari> {};

TEST_P(TenMinuteRule, ListedOrAgreed) {
    const CasoOrari& c = GetParam();
    TimeFixture f;
    f.pool("1A",
           {{"QZ1AA", "QZ2BB", c.ora_stazione, 250, "011"}, {"QZ2BB", "QZ1AA", c.ora_partner, 250, "007"}});
    if (c.doppi)
        f.controlli->visualizza_qso_doppi_Click();
    f.controlla();
    const auto& righe = f.controlli->righe_orario();
    if (!c.marca) {
        EXPECT_TRUE(righe.empty());
        EXPECT_EQ(f.screen.text_of(Messaggio), std::string(msg_errori::kOrariInRegola));
        EXPECT_EQ(f.controlli->riepilogo_durata(), 1);
        return;
    }
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].marca(), *c.marca);
    EXPECT_EQ(righe[0].testo(), "007 " + fit("QZ1AA " + c.ora_stazione + " " + c.ora_partner +
                                                 " QZ2BB       " + *c.marca + "250",
                                             40));
    EXPECT_EQ(f.screen.items_of(Lista_err_orario), std::vector<std::string>{righe[0].testo()});
    EXPECT_EQ(f.screen.caption_of(ctl::errori::n_errori_time), "1");
    EXPECT_EQ(f.driver->lista_err_orario().orari().size(), 1u);
    EXPECT_EQ(f.screen.background_of(kmerr), colours::kRed);
    EXPECT_TRUE(f.console->in_esame().riga_tempi().empty()) << "a station with time errors gets no summary";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TenMinuteRule,
    ::testing::Values(CasoOrari{"MidnightFolds", "2355", "0003", false, std::nullopt},
                      CasoOrari{"NotFoldedUnder720", "1200", "0001", false, "*719  "},
                      CasoOrari{"TenAgrees", "1200", "1210", false, std::nullopt},
                      CasoOrari{"ElevenListed", "1200", "1211", false, "*11   "},
                      CasoOrari{"DuplicateViewFoldsOnlyOver1429", "2358", "0010", true, "*1428 "},
                      CasoOrari{"DuplicateViewFolds1432", "2355", "0003", true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TimeCheck, RecordsMetButNotComparedCountAsMet) {
    // A partner record marked ";D", one of 0 km, and a pair named in Ita_qsodoppi.qso: none is compared.
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"},
                  {"QZ1AA", "QZ3CC", "1200"},
                  {"QZ1AA", "QZ4DD", "1200"},
                  {"QZ2BB", "QZ1AA", "1300", 100, "001", true},
                  {"QZ3CC", "QZ1AA", "1300", 0},
                  {"QZ4DD", "QZ1AA", "1300"}});
    f.doppi({fit("QZ4DD", 12) + "240601;1300;QZ1AA;1;59;001;59;001;MI;JN45AB;100;;;;D"});
    f.controlla();
    EXPECT_TRUE(f.controlli->righe_orario().empty());
    EXPECT_EQ(f.screen.text_of(Messaggio), std::string(msg_errori::kOrariInRegola));
    EXPECT_EQ(f.screen.background_of(kmerr), colours::kGreen);
}

TEST(TimeCheck, NoPartnerRecordGivesItsMessageAndTheSummary) {
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ1AA", "QZ3CC", "1345"}});
    f.controlla();
    EXPECT_EQ(f.screen.text_of(Messaggio), std::string(msg_errori::kNessunQsoTrovato));
    EXPECT_EQ(f.screen.items_of(Lista_err_orario),
              (std::vector<std::string>{" il tempo intercorso fra il primo qso e",
                                        " l'ultimo qso del contest \xE8 stato di: ", " ",
                                        "      1 ore  e  45  minuti", " ", "      call = QZ1AA",
                                        "      primo  qso ore :12:00", "      ultimo qso ore :13:45"}));
    // The line waits for the score confirmation that closes the check.
    EXPECT_EQ(f.console->in_esame().riga_tempi(), "1A  QZ1AA        2    Qso   1  ore   45 minuti");
    EXPECT_TRUE(f.tempi().empty());
    EXPECT_TRUE(f.orari_controllati);
}

TEST(TimeCheck, PartnerLoggingTwiceGivesTwoRows) {
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}, {"QZ2BB", "QZ1AA", "1300"}});
    f.pool("2A", {{"QZ1AA", "QZ5EE", "1200"}});
    f.controlla();
    ASSERT_EQ(f.controlli->righe_orario().size(), 2u);
    EXPECT_EQ(f.controlli->righe_orario()[0].differenza, 30);
    EXPECT_EQ(f.controlli->righe_orario()[1].differenza, 60);
}

// Which of the partner's records a QSO is compared with. QZ1AA worked QZ2BB at 0211 in CW ("2") and, in
// some cases, again at 0539 in SSB ("1"); QZ2BB's records of QZ1AA are listed in each case.
struct CasoRecordPartner {
    const char* nome;
    std::vector<QsoPool> stazione;
    std::vector<QsoPool> partner;
    std::vector<int> differenze; // of the rows listed, in order
};

class PartnerRecords : public ::testing::TestWithParam<CasoRecordPartner> {};

TEST_P(PartnerRecords, TheExactMatchIsTheQsosRecord) {
    const CasoRecordPartner& c = GetParam();
    TimeFixture f;
    std::vector<QsoPool> righe = c.stazione;
    righe.insert(righe.end(), c.partner.begin(), c.partner.end());
    f.pool("1A", righe);
    f.controlla();
    std::vector<int> differenze;
    for (const auto& r : f.controlli->righe_orario())
        differenze.push_back(r.differenza);
    EXPECT_EQ(differenze, c.differenze);
}

QsoPool della_stazione(std::string ora, std::string modo) {
    return {"QZ1AA", "QZ2BB", std::move(ora), 250, "019", false, std::move(modo)};
}

QsoPool del_partner(std::string ora, std::string modo) {
    return {"QZ2BB", "QZ1AA", std::move(ora), 250, "019", false, std::move(modo)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerRecords,
    ::testing::Values(
        // The partner logged the SSB QSO under another call: its CW record is the CW QSO's, not a time
        // error of 208 minutes against the SSB QSO.
        CasoRecordPartner{"AnotherModesRecordMatchedByItsOwnQso",
                          {della_stazione("0211", "2"), della_stazione("0539", "1")},
                          {del_partner("0213", "2")},
                          {}},
        // Only the SSB QSO, and the partner's one record in CW: compared, as with no record of its mode.
        CasoRecordPartner{"AnotherModesRecordAloneIsCompared",
                          {della_stazione("0539", "1")},
                          {del_partner("0211", "2")},
                          {208}},
        // A repeat of the QSO in the partner's log, an hour later: the record at the QSO's time is its own.
        CasoRecordPartner{"ARepeatBesideTheExactMatch",
                          {della_stazione("1200", "1")},
                          {del_partner("1205", "1"), del_partner("1300", "1")},
                          {}},
        // Two QSOs of one mode, each with its record: neither is compared with the other's.
        CasoRecordPartner{"TwoQsosEachWithItsRecord",
                          {della_stazione("0800", "1"), della_stazione("1500", "1")},
                          {del_partner("1500", "1"), del_partner("0802", "1")},
                          {}},
        // Two QSOs, one record that matches neither: compared with both.
        CasoRecordPartner{"NoExactMatchComparesEveryRecord",
                          {della_stazione("0800", "1"), della_stazione("1500", "1")},
                          {del_partner("1100", "1")},
                          {180, 240}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The duplicate view shows every record of the partner, the exact match's repeat too.
TEST(TimeCheck, TheDuplicateViewComparesTheRepeatToo) {
    TimeFixture f;
    f.pool("1A", {della_stazione("1200", "1"), del_partner("1205", "1"), del_partner("1300", "1")});
    f.controlli->visualizza_qso_doppi_Click();
    f.controlla();
    ASSERT_EQ(f.controlli->righe_orario().size(), 1u);
    EXPECT_EQ(f.controlli->righe_orario()[0].differenza, 60);
}

TEST(TimeCheck, HeaderCaptionFollowsTheCallLength) {
    for (const std::string call :
         {"QZ1A", "QZ1AA", "QZ1AAA", "QZ1AAA/", "QZ1AAA/P", "QZ1AAA/MM", "QZ1AAA/QZ1A"}) {
        TimeFixture f;
        f.pool("1A", {{call, "QZ2BB", "1200"}});
        f.controlla(call);
        ASSERT_TRUE(intestazione_err_orario(call.size())) << call;
        EXPECT_EQ(f.screen.caption_of(Label11), intestazione_err_orario(call.size())) << call;
    }
    EXPECT_FALSE(intestazione_err_orario(3));
    EXPECT_NE(intestazione_err_orario(8)->find("QSO      Log di                TIME"), std::string::npos);
    // Past eight characters the titles after the call move one place to the right for each character.
    for (std::size_t l = 9; l <= 12; ++l)
        EXPECT_EQ(intestazione_err_orario(l)->find("TIME"),
                  intestazione_err_orario(8)->find("TIME") + (l - 8))
            << l;
}

TEST(TimeCheck, LetterInATimeFieldEndsTheProgramAfterThreeMessages) {
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ3CC", "QZ2BB", "12a5"}});
    f.in_esame("QZ1AA");
    f.dialogs.expect_message(" il qso :  12a5;QZ2BB;1;59;001;59;001;MI;JN45AB;100;;;;JN45ABQZ3CC        "
                             "contiene un carattere che NON "
                             "\xE8 un numero nel campo dell' ora  '12a5'");
    f.dialogs.expect_message(std::string(msg_errori::kSoluzioneAltri));
    try {
        StationRun r = f.run();
        f.controlli->control_time_Click(r);
        FAIL() << "the program goes on";
    } catch (const EndProgram& e) {
        EXPECT_EQ(e.message(), std::string(msg_errori::kNonPuoProseguire) + "QZ3CC       ");
    }
}

TEST(TimeCheck, SwitchedOffGivesOnlyTheSummary) {
    TimeFixture f;
    f.console->Form_Load(); // the time check off, as the console opens
    f.pool("1A", {{"QZ1AA/P", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA/P", "1300"}});
    f.controlla("QZ1AA/P");
    EXPECT_TRUE(f.controlli->righe_orario().empty());
    // No title stands over the summary (nor the titles of an earlier check).
    EXPECT_EQ(f.screen.caption_of(Label11).value_or(""), "");
    EXPECT_EQ(f.console->in_esame().riga_tempi(), "1A  QZ1AA/P      1    Qso   0  ore   0  minuti");
}

TEST(TimeCheck, StationWithoutQsoStopsTheChain) {
    TimeFixture f;
    f.pool("1A", {{"QZ2BB", "QZ3CC", "1200"}});
    f.in_esame("QZ1AA");
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    StationRun r = f.run();
    EXPECT_FALSE(f.controlli->control_time_Click(r));
    EXPECT_TRUE(f.console->in_esame().riga_tempi().empty());
}

// A run of the check, as a station is taken, starts with no time error counted: with the check switched off
// since, the rows of the earlier run do not come back. "time" pressed over the rows that wait runs nothing:
// it names them and they stay (once it ran the check afresh, and a row already booked came back).
TEST(TimeCheck, EachRunStartsWithNoTimeErrorCounted) {
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1300"}});
    f.controlla();
    ASSERT_TRUE(f.driver->lista_err_orario().righe_in_sospeso());
    f.console->no_control_time_Click(); // ticked: the check goes on
    f.console->no_control_time_Click(); // unticked: off
    ASSERT_EQ(f.console->opzioni().controllo_orario_disattivo(), 1);
    f.dialogs.expect_message(std::string(msg_stazione::kRigheInAttesa) + "1 errore di orario" +
                             std::string(msg_stazione::kGiaElencate));
    f.driver->control_time_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.driver->lista_err_orario().orari().size(), 1u);
    f.controlla();
    EXPECT_FALSE(f.driver->lista_err_orario().righe_in_sospeso());
}

TEST(TimeCheck, LongCallKeepsTheWholeKmInTheRow) {
    TimeFixture f;
    f.pool("2A", {{"QZ1ABC/P", "QZ2BB", "1200", 1234}, {"QZ2BB", "QZ1ABC/P", "1300", 1234}});
    f.controlla("QZ1ABC/P");
    ASSERT_EQ(f.controlli->righe_orario().size(), 1u);
    const std::string t = f.controlli->righe_orario()[0].testo();
    EXPECT_EQ(t.substr(t.size() - 4), "1234");
}

// The summary writes nothing: with no write possible, the check still lists the summary, with no message,
// and keeps the station's line for the confirmation (a line once written here stayed behind a check dropped
// or cut short, and a check run again added a second one).
TEST(TimeCheck, TheSummaryWritesNothing) {
    TimeFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1205"}});
    {
        const FailingOperation guasto(
            [&](FileOperation op, const std::filesystem::path& file) {
                return op == FileOperation::Write && file.parent_path() != f.paths.work();
            },
            ENOSPC);
        f.controlla();
        EXPECT_FALSE(guasto.happened());
    }
    EXPECT_TRUE(f.dialogs.texts().empty());
    EXPECT_EQ(f.controlli->riepilogo_durata(), 1);
    EXPECT_TRUE(f.orari_controllati);
    EXPECT_EQ(f.console->in_esame().riga_tempi(), "1A  QZ1AA        1    Qso   0  ore   0  minuti");
    EXPECT_TRUE(f.tempi().empty());
}

} // namespace
} // namespace volpe::test
