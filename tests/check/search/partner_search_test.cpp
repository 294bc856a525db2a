// The partner search (`cerca_qso2_Click`): ratings with their rows and flags, the pattern pass, the
// restart on the contest pool, the fall-backs and the absent-QSO rows.
#include "check/search/search_fixture.h"

#include "check/run/console_controls.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace c = ctl::check;

struct CasoRating {
    std::string loggato;
    std::string riga_attesa_coda; // separator after the partner, then after the record text
    std::string sep;
    std::string rating;
    std::string ultimo;
    EsitiRicerca esiti;
};

TEST(PartnerSearch, RatingsGiveTheirRowsAndFlags) {
    const std::vector<CasoRating> casi = {
        {"QZ2ABD", "", "     ", " (1 err.) ", "QZ2AB_", {1, 0, 0}},
        {"QZ2BAC", "", "      ", " (2 err.) ", "QZ2__C", {0, 0, 1}},
        {"QZ2ABCD", "", "      ", " (0 err.) ", "QZ2ABC", {0, 0, 0}},
        // no rule: the pattern pass lists it with the logged call
        {"QZ2AC", "", "      ", " (1 err.) ", "QZ2AC", {1, 0, 0}},
    };
    for (const CasoRating& k : casi) {
        SearchFixture f;
        // An unrated record of the partner before: the category pool's result stands (no restart).
        f.qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
        const std::string rec = record("1401", k.loggato);
        f.qso("QZ5XYZ", rec);
        f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
        const EsitiRicerca esiti = f.ricerca->cerca_qso_partner(QsoInEsame::Presente);
        const std::string linea = tracciato_somma_qso(rec, "JN45AA", "QZ5XYZ");
        ASSERT_EQ(f.corrisp().size(), 1u) << k.loggato;
        EXPECT_EQ(f.corrisp()[0], "QZ5XYZ" + k.sep + testo_40(linea) + k.rating + k.ultimo) << k.loggato;
        EXPECT_EQ(testo_40(linea).size(), 40u);
        EXPECT_EQ(esiti, k.esiti) << k.loggato;
        EXPECT_EQ(f.screen.visible_of(c::Label_info_errati), true);
        EXPECT_EQ(f.screen.caption_of(c::Label17), "log di:QZ5XYZ   non c'\xE8 QZ2ABC");
        f.dialogs.verify();
    }
}

TEST(PartnerSearch, TwelveCharacterCallRatesTwoErrors) {
    SearchFixture f;
    f.qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
    f.qso("QZ5XYZ", record("1401", "QZ2ABCDEFGH1"));
    f.esame("QZ2ABCDEFGH1", {record("1401", "QZ5XYZ")});
    const EsitiRicerca esiti = f.ricerca->cerca_qso_partner(QsoInEsame::Presente);
    ASSERT_EQ(f.corrisp().size(), 1u);
    EXPECT_NE(f.corrisp()[0].find(" (2 err.) QZ2ABCDEFG"), std::string::npos);
    EXPECT_EQ(esiti.due_errori, 1);
}

TEST(PartnerSearch, FirstRecordRatedRestartsOnTheContestPool) {
    SearchFixture f;
    // The category pool's first record of the partner rates: the list is rebuilt from the contest pool,
    // where the same partner's line carries its category code.
    f.qso("QZ5XYZ", record("1401", "QZ2ABC"));
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    f.ricerca->cerca_qso2_Click();
    ASSERT_EQ(f.corrisp().size(), 1u);
    const std::string contest = tracciato_somma_qso_tutti(record("1401", "QZ2ABC"), "1A", "JN45AA", "QZ5XYZ");
    EXPECT_EQ(f.corrisp()[0], "QZ5XYZ      " + testo_40(contest) + " (0 err.) QZ2ABC");
    EXPECT_NE(testo_40(contest).find(";1A"), std::string::npos) << "the category code stays in the text";
}

TEST(PartnerSearch, PartnerOnlyInTheContestPool) {
    SearchFixture f;
    f.qso("QZ1OTH", record("1400", "QZ9ZZZ"));
    f.qso_contest("QZ5XYZ", record("1401", "QZ2ABD"));
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    const EsitiRicerca esiti = f.ricerca->cerca_qso_partner(QsoInEsame::Presente);
    ASSERT_EQ(f.corrisp().size(), 1u);
    EXPECT_NE(f.corrisp()[0].find(" (1 err.) QZ2AB_"), std::string::npos);
    EXPECT_EQ(esiti.un_errore, 1);
}

TEST(PartnerSearch, PortablePartnerIsSearchedWithSlash) {
    SearchFixture f;
    f.qso("QZ5XYZ/P", record("1400", "QZ9ZZZ"));
    f.qso("QZ5XYZ/P", record("1401", "QZ2ABC"));
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ_P")});
    f.ricerca->cerca_qso2_Click();
    ASSERT_EQ(f.corrisp().size(), 1u);
    EXPECT_EQ(f.corrisp()[0].substr(0, 8), "QZ5XYZ/P");
    EXPECT_EQ(f.screen.caption_of(c::Label17), "log di:QZ5XYZ_P   non c'\xE8 QZ2ABC");
}

// The log under exam without the QSO: four rows appended, nothing rated even after a search that rated a
// row, and the next search (the button) searches the partner's log again.
TEST(PartnerSearch, AbsentQsoAddsFourRowsOnlyAndRatesNothing) {
    SearchFixture f;
    f.qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
    f.qso("QZ5XYZ", record("1401", "QZ2ABD"));
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    ASSERT_EQ(f.ricerca->cerca_qso_partner(QsoInEsame::Presente).un_errore, 1);
    f.ricerca->svuota_log_corrispondente();
    f.ricerca->aggiungi_log_corrispondente("kept");
    EXPECT_EQ(f.ricerca->cerca_qso_partner(QsoInEsame::Assente), EsitiRicerca{});
    const std::vector<std::string> atteso = {"kept", "  Il qso NON esiste sul log di QZ2ABC", "",
                                             "      questo \xE8 un problema del programma.", ""};
    EXPECT_EQ(f.corrisp(), atteso);
    f.ricerca->cerca_qso2_Click();
    ASSERT_EQ(f.corrisp().size(), 1u);
    EXPECT_NE(f.corrisp()[0].find(" (1 err.) QZ2AB_"), std::string::npos);
}

TEST(PartnerSearch, MissingPoolLeavesSilently) {
    SearchFixture f;
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    f.ricerca->cerca_qso2_Click();
    EXPECT_TRUE(f.corrisp().empty());
    EXPECT_EQ(f.screen.caption_of(c::Label16), "Log del call in esame : QZ2ABC");
    f.dialogs.verify();
}

TEST(PartnerSearch, RowWithoutThreeSemicolonsGivesTheErrorMessage) {
    SearchFixture f;
    f.qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
    f.esame("QZ2ABC", {"a;b"});
    f.dialogs.expect_message(
        " errore imprevisto numero: 5 nella linea : 3  081 Contatta il fornitore del software");
    f.ricerca->cerca_qso2_Click();
    f.dialogs.verify();
}

TEST(PartnerSearch, ShortPartnerLineTakesTheErrorPath) {
    SearchFixture f;
    f.qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
    // A partner line cut short: three ";" but fewer characters than the pool's tail after its call.
    append_lines(f.pool_1a(), {"1;2;A;" + fit("QZ5XYZ", 12)});
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    f.ricerca->cerca_qso2_Click();
    f.dialogs.verify();
}

// The fall-backs, told apart by the caption each search gives `Label16`: the exact search " Log in esame
// : ", the similar-call search " Log del call in esame : ".
struct CasoFallBack {
    std::string partner;
    int flag_vista_numeri;
    int vista_errore_tempo;
    std::vector<char> ordine; // 'S' exact, 'L' similar
};

TEST(PartnerSearch, FallBackOrderUnderTheViewFlags) {
    const std::vector<CasoFallBack> casi = {
        {"XX1AA", 0, 0, {'L', 'S', 'L'}}, {"XX1AA", 1, 0, {'S'}},           {"XX1AA", 0, 1, {'L'}},
        {"XX1AA", 1, 1, {'S'}},           {"IK1AA", 0, 0, {'S', 'S', 'L'}}, {"IK1AA", 1, 0, {'L'}},
        {"IK1AA", 0, 1, {'L'}},           {"IK1AA", 1, 1, {'L'}},
    };
    for (const CasoFallBack& k : casi) {
        SearchFixture f;
        f.qso("QZ1OTH", record("1400", "QZ9ZZZ"));
        touch_file(f.banda());
        f.partecipante("QZ1OTH", "JN45AA");
        f.esame("QZ2ABC", {record("1401", k.partner)});
        f.vista_numeri(k.flag_vista_numeri != 0);
        f.driver->lista_err_orario().mostra_log_errore_tempo(k.vista_errore_tempo != 0);
        f.ricerca->cerca_qso2_Click();
        std::vector<char> ordine;
        for (const ControlChange& ch : f.screen.changes())
            if (ch.control == c::Label16 && ch.kind == ControlChange::Kind::Caption) {
                if (ch.text == " Log in esame : QZ2ABC")
                    ordine.push_back('S');
                else if (ch.text == " Log del call in esame : QZ2ABC")
                    ordine.push_back('L');
            }
        EXPECT_EQ(ordine, k.ordine) << k.partner << " " << k.flag_vista_numeri << k.vista_errore_tempo;
        const bool a = !k.flag_vista_numeri && !k.vista_errore_tempo;
        if (a) {
            EXPECT_EQ(f.screen.visible_of(c::Label_info_errati), false);
        }
        f.dialogs.verify();
    }
}

TEST(PartnerSearch, FallBackListsTheExactSearchRows) {
    SearchFixture f;
    f.qso("QZ1OTH", record("1400", "QZ9ZZZ"));
    f.partecipante("IK1AA", "JN45BB");
    // A call no rating rule and no pattern takes, holding five of the six characters.
    f.qso_contest("IK1AA", record("1401", "ZQ2BAX"));
    f.esame("QZ2ABC", {record("1401", "IK1AA")});
    f.ricerca->cerca_qso2_Click();
    // The partner's log is in the contest pool only under a call rated nowhere: the exact search lists
    // it (5 of 6 characters found).
    ASSERT_EQ(f.corrisp().size(), 1u);
    EXPECT_EQ(f.corrisp()[0].substr(0, 6), "IK1AA ");
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:IK1AA - JN45BB");
}

} // namespace
} // namespace volpe::test
