// The exact and similar-call searches, the locator search, the search by exchanged numbers and the
// narrowed log.
#include "check/search/search_fixture.h"

#include "check/run/console_controls.h"
#include "support/station_row.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace c = ctl::check;

// Runs once with the partner's QSO in the pool and once in the band file; "QZ2ABX" shares five of
// the six characters of "QZ2ABC", which is enough for a match in the pool and not enough in the
// band file.
TEST(ExactSearch, FiveOfSixInThePoolNotInTheBandFile) {
    for (bool nel_pool : {true, false}) {
        SearchFixture f;
        f.partecipante("XX1AA", "JN45BB");
        // The pool file is created in both runs, so the band-file run sees an existing but empty
        // pool rather than a missing one.
        touch_file(f.pool_contest());
        const std::string rec = record("1401", "QZ2ABX");
        if (nel_pool)
            f.qso_contest("XX1AA", rec);
        else
            f.qso_estero("XX1AA", rec);
        // The station under exam logged XX1AA at 1401, and XX1AA's own QSO at that time names the
        // near-miss call, so that QSO is the candidate match.
        f.esame("QZ2ABC", {record("1401", "XX1AA")});
        f.ricerca->cerca_senza_like_Click();
        if (nel_pool) {
            ASSERT_EQ(f.corrisp().size(), 1u);
            const std::string linea = tracciato_somma_qso_tutti(rec, "2A", "JN45AA", "XX1AA");
            // A pool row is the partner call, one blank and the traced line with its last 18
            // characters dropped.
            EXPECT_EQ(f.corrisp()[0], "XX1AA " + linea.substr(0, linea.size() - 18));
        } else {
            EXPECT_TRUE(f.corrisp().empty()) << "the band file takes only all six characters";
            // In the band-file run the band label is still set, so the band file was read even
            // though no row was listed.
            EXPECT_EQ(f.screen.caption_of(c::Label_banda), "Banda 144");
        }
        f.dialogs.verify();
    }
}

// Each case puts one QSO only in the band file; `listato` says whether the exact search must list
// it.
TEST(ExactSearch, BandFileRowsAndLongCalls) {
    struct Caso {
        std::string esame, lavorato;
        bool listato;
    };
    const std::vector<Caso> casi = {
        {"QZ2ABC", "QZ2ABC", true},
        {"QZ2ABCDEFGH", "QZ2ABCDEFGX", false},   // 11: the first ten must all be found...
        {"QZ2ABCDEFGH", "QZ2ABCDEFGH", false},   // ... and never count 11 in the band file
        {"QZ2ABCDEFGH1", "QZ2ABCDEFGH1", false}, // 12: never listed
    };
    for (const Caso& k : casi) {
        SearchFixture f;
        f.partecipante("XX1AA", "JN45BB");
        touch_file(f.pool_contest());
        const std::string rec = record("1401", k.lavorato);
        f.qso_estero("XX1AA", rec);
        f.esame(k.esame, {record("1401", "XX1AA")});
        f.ricerca->cerca_senza_like_Click();
        EXPECT_EQ(f.corrisp().size(), k.listato ? 1u : 0u) << k.esame;
        if (k.listato) {
            const std::string linea = tracciato_somma_qso(rec, "JO00AA", "XX1AA");
            EXPECT_EQ(f.corrisp()[0], "XX1AA     " + linea.substr(0, linea.size() - 18));
        }
    }
}

// In the pool the same 11-character pair is listed: ten of eleven characters agree, while the
// band-file case with these calls lists nothing.
TEST(ExactSearch, ElevenCharactersInThePoolWithTheFirstTenFound) {
    SearchFixture f;
    f.partecipante("XX1AA", "JN45BB");
    f.qso_contest("XX1AA", record("1401", "QZ2ABCDEFGX"));
    f.esame("QZ2ABCDEFGH", {record("1401", "XX1AA")});
    f.ricerca->cerca_senza_like_Click();
    EXPECT_EQ(f.corrisp().size(), 1u) << "10 = 11 - 1";
}

// XX1AA appears twice in Est-partecipanti.qso and once in the default list; the foreign list is
// read first and its later line gives the locator. YY1BB is only in the default list, and ZZ1CC is
// in neither.
TEST(ExactSearch, LocatorFromForeignEntrantsFirst) {
    SearchFixture f;
    touch_file(f.pool_contest());
    touch_file(f.banda());
    f.partecipante("XX1AA", "JO11AA", "Est-partecipanti.qso");
    f.partecipante("XX1AA", "JO22BB", "Est-partecipanti.qso");
    f.partecipante("XX1AA", "JN45AA");
    f.partecipante("YY1BB", "JN45CC");
    f.esame("QZ2ABC", {record("1401", "XX1AA"), record("1402", "YY1BB"), record("1403", "ZZ1CC")});
    f.ricerca->cerca_senza_like_Click();
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:XX1AA - JO22BB") << "the later line wins";
    // Selecting exam-log row 1, then row 2, moves the search to the partner of that row.
    f.ricerca->mostra_scelta_log_call_esame(1);
    f.ricerca->cerca_senza_like_Click();
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:YY1BB - JN45CC");
    f.ricerca->mostra_scelta_log_call_esame(2);
    f.ricerca->cerca_senza_like_Click();
    // A partner found in no list still gets the caption, with nothing after the dash.
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:ZZ1CC - ");
    f.dialogs.verify();
}

TEST(ExactSearch, MissingBandFileAndMissingStationList) {
    SearchFixture f;
    f.partecipante("QZ1OTH", "JN45AA");
    touch_file(f.pool_contest());
    // The partner is written with "_P" and the message shows it as "/P"; the only listed entrant
    // is another call.
    f.esame("QZ2ABC", {record("1401", "XX1AA_P")});
    f.dialogs.expect_message(" il log di XX1AA/P non \xE8 pervenuto \r oppure manca file di banda");
    f.ricerca->cerca_senza_like_Click();
    f.dialogs.verify();

    // With no entrant written at all, the search ends the program instead of showing a message.
    SearchFixture g;
    touch_file(g.pool_contest());
    g.esame("QZ2ABC", {record("1401", "XX1AA")});
    EXPECT_THROW(g.ricerca->cerca_senza_like_Click(), EndProgram);
}

// The similar search runs over the partner's QSOs in est-tutti_log.qso; a separator is a blank
// followed by 26 dashes.
TEST(SimilarSearch, PatternsFirstThreeAndRatingRows) {
    struct Caso {
        int flag_vista_numeri, vista_errore_tempo;
        std::vector<std::string> lavorati; // the partner's QSOs in est-tutti_log.qso
        std::vector<std::string> attese;   // the rows, as call of the row + "|" for a row of a QSO
    };
    const std::string sep = " " + std::string(26, '-');
    const std::string corretto = "  Call Corretto ";
    const std::string simile =
        "  Call simile. Probabile errore del corrispondente e non NOT IN LOG. Controlla con orario ";
    const std::string iniziali = "  Questo call ha solo le stesse iniziali e potrebbe sssere una altro OM. "
                                 "controlla con l' orario del qso";
    // The second and third cases show that either view flag drops the comment and separator rows.
    // The fourth and fifth show that a first-three match ("IK2") is listed only when nothing was
    // listed before it. The last case shows that a call with no likeness lists nothing.
    const std::vector<Caso> casi = {
        {0, 0, {"IK2ABC", "IZ2XYC"}, {"IK2ABC|", corretto, sep, "IZ2XYC|", simile, sep}},
        {1, 0, {"IK2ABC", "IZ2XYC"}, {"IK2ABC|", "IZ2XYC|"}},
        {0, 1, {"IK2ABC"}, {"IK2ABC|"}},
        // same first three only while nothing is listed
        {0, 0, {"IK2QQQ", "IK2QQR"}, {"IK2QQQ|", iniziali, sep}},
        {0, 0, {"IK2ABC", "IK2QQQ"}, {"IK2ABC|", corretto, sep}},
        {0, 0, {"XX9QQQ"}, {}},
    };
    for (const Caso& k : casi) {
        SearchFixture f;
        std::vector<std::string> righe_attese;
        for (std::size_t i = 0; i < k.lavorati.size(); ++i)
            f.tutti_log("XX1AA", record("140" + std::to_string(i), k.lavorati[i]));
        // A QSO of another station with the same call, which must never show among XX1AA's rows.
        f.tutti_log("YY1BB", record("1409", "IK2ABC"));
        // Entries ending in "|" stand for a QSO row and are replaced by its expected text; all
        // other entries are kept as written.
        for (const std::string& a : k.attese) {
            if (a.back() != '|') {
                righe_attese.push_back(a);
                continue;
            }
            const std::string call = a.substr(0, a.size() - 1);
            std::size_t i = 0;
            while (k.lavorati[i] != call)
                ++i;
            const std::string linea = tracciato_slx("XX1AA", record("140" + std::to_string(i), call));
            // A QSO row is a blank followed by the traced line from column 20, padded with 23
            // blanks and cut to 50 characters.
            righe_attese.push_back(" " + (linea.substr(20) + std::string(23, ' ')).substr(0, 50));
        }
        f.esame("IK2ABC", {record("1401", "XX1AA")});
        f.vista_numeri(k.flag_vista_numeri != 0);
        f.driver->lista_err_orario().mostra_log_errore_tempo(k.vista_errore_tempo != 0);
        f.ricerca->Cerca_con_like_Click();
        EXPECT_EQ(f.corrisp(), righe_attese);
        // The last scroll extent set belongs to the partner's list.
        EXPECT_EQ(f.host.estensioni.back(), c::List_log_corrispondente);
    }
}

TEST(SimilarSearch, RowsAlreadyListedOnlySetTheScrollExtent) {
    SearchFixture f;
    f.tutti_log("XX1AA", record("1400", "IK2ABC"));
    f.esame("IK2ABC", {record("1401", "XX1AA")});
    // With a row already in the list, the search adds nothing and sets only the scroll extent,
    // once.
    f.ricerca->aggiungi_log_corrispondente("kept");
    f.ricerca->Cerca_con_like_Click();
    EXPECT_EQ(f.corrisp(), std::vector<std::string>{"kept"});
    EXPECT_EQ(f.host.estensioni.size(), 1u);
}

TEST(SimilarSearch, BadLineStopsWithTheErrorMessage) {
    SearchFixture f;
    f.tutti_log("XX1AA", record("1400", "IK2ABC"));
    // A malformed line between two good records stops the scan when it is reached.
    append_lines(f.paths.field_day() / "est-tutti_log.qso", {"short"});
    f.tutti_log("XX1AA", record("1401", "IK2ABD"));
    f.esame("IK2ABC", {record("1401", "XX1AA")});
    f.dialogs.expect_message(
        " errore imprevisto numero: 5 nella linea : 5  090 Contatta il fornitore del software");
    f.ricerca->Cerca_con_like_Click();
    // The three rows kept are the first QSO row, its comment and its separator. No scroll extent
    // is set after the error.
    EXPECT_EQ(f.corrisp().size(), 3u) << "the rows before the bad line stay";
    EXPECT_TRUE(f.host.estensioni.empty());
    f.dialogs.verify();
}

TEST(LocatorSearch, RowsOfThePoolAndTheBandFile) {
    SearchFixture f;
    // Taking QZ2ABC at JN45AA gives the locator that the search matches records against.
    f.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AA"), {});
    f.qso("QZ2ABC", record("1400", "QZ5XYZ")); // the station's own QSO with the partner
    f.qso_contest("QZ5XYZ",
                  record("1401", "QZ2ABD", "001", "001")); // the partner's, at the station's locator
    f.qso_contest("QZ5XYZ", record("1402", "QZ7OTH", "002", "002", "JN99ZZ"));
    f.qso_estero("XX1AA", record("1403", "QZ5XYZ", "001", "001", "JN45AA"));
    f.ricerca->imposta_call_da_cercare("QZ5XYZ");
    f.ricerca->cerca_qso3_Click();
    const auto righe = f.corrisp();
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0].substr(0, 7), "QZ2ABC ");
    EXPECT_EQ(righe[1].substr(0, 7), "QZ5XYZ ");
    EXPECT_EQ(righe[2].substr(0, 7), "QZ5XYZ ") << "the titolare's own locator and call count too";
    // A single-blank row divides the pool rows from the band-file rows.
    EXPECT_EQ(righe[3], " ");
    const std::string banda =
        tracciato_somma_qso(record("1403", "QZ5XYZ", "001", "001", "JN45AA"), "JO00AA", "XX1AA");
    // In the locator search the band-file row has one blank after the call, not the padding used
    // by the exact search.
    EXPECT_EQ(righe[4], "XX1AA " + banda.substr(0, banda.size() - 18));
    EXPECT_EQ(f.screen.caption_of(c::Label_banda), "Banda 144");
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:QZ5XYZ");
}

TEST(LocatorSearch, MissingBandFileAfterThePoolRows) {
    SearchFixture f;
    f.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AA"), {});
    f.qso_contest("QZ5XYZ", record("1401", "QZ2ABD"));
    f.ricerca->imposta_call_da_cercare("QZ5XYZ");
    // The message about the missing band file follows the pool row and the dividing row, so both
    // stay listed.
    f.dialogs.expect_message(" il log di QZ5XYZ non \xE8 pervenuto \r oppure manca file di banda");
    f.ricerca->cerca_qso3_Click();
    EXPECT_EQ(f.corrisp().size(), 2u);
    EXPECT_EQ(f.corrisp().back(), " ");
    f.dialogs.verify();
}

TEST(NumbersSearch, LogUnderExamSelectedQsoAndNumbers) {
    struct Caso {
        std::string call;
        std::string ricevuto, trasmesso;
    };
    for (const Caso& k :
         std::vector<Caso>{{"QZ2ABC", "012", "034"}, {"QZ2", "012", "034"}, {"QZ2ABCDEFGH", "", ""}}) {
        SearchFixture f;
        f.qso(k.call, record("1400", "QZ7OTH", "001", "005"));
        f.qso(k.call, record("1401", "QZ5XYZ", "002", "123"));
        f.qso(k.call, record("1402", "QZ5XYZ", "003", "124"));
        f.qso("QZ5XYZ", record("1401", k.call));
        f.driver->run().stazione.prendi(riga_da_prendere(k.call, "JN45AB"), {});
        f.ricerca->imposta_call_da_cercare("QZ5XYZ");
        // The report row is built by hand; its text starts with the number and the call, as the
        // rows of the time list do.
        RigaErrRapporto riga;
        riga.testo = "034 " + k.call;
        riga.numero = "034";
        riga.ricevuto = "59 012";
        riga.inviato = "59 034";
        riga.partner = "QZ5XYZ";
        f.driver->lista_err_orario().mostra_rapporti({riga});
        f.driver->lista_err_orario().scegli(0);
        f.ricerca->cerca_qso_rst_Click();
        ASSERT_EQ(f.ricerca->log_call_esame().size(), 3u);
        EXPECT_EQ(f.ricerca->log_call_esame()[0].testa, k.call + " ");
        // Row 1 of the exam log, the 1401 QSO, is the first one with the partner, so it is the one
        // selected.
        EXPECT_EQ(f.screen.selection_of(c::List_log_call_esame), 1);
        EXPECT_EQ(f.screen.caption_of(c::ha_ricevuto), k.ricevuto) << k.call;
        EXPECT_EQ(f.screen.caption_of(c::ha_trasmesso), k.trasmesso) << k.call;
        // The caption shows "123", taken from the selected 1401 record.
        EXPECT_EQ(f.screen.caption_of(c::ric_visualiz), "123");
        EXPECT_EQ(f.screen.enabled_of(c::Nonelui), true);
        EXPECT_EQ(f.screen.enabled_of(c::cerca_qso3), true);
    }
}

TEST(NumbersSearch, NoQsoWithThePartnerSelectsNothing) {
    SearchFixture f;
    f.qso("QZ2ABC", record("1400", "QZ7OTH"));
    f.partecipante("QZ2ABC", "JN45AA");
    touch_file(f.banda());
    f.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AB"), {});
    f.ricerca->imposta_call_da_cercare("QZ5XYZ");
    f.ricerca->cerca_qso_rst_Click();
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 1u);
    // With no QSO with the partner, the enabled state of Nonelui is never set.
    EXPECT_FALSE(f.screen.enabled_of(c::Nonelui).has_value());
    EXPECT_EQ(f.screen.caption_of(c::ha_ricevuto), "");
    // A partner call inside the call under exam is found through the titolare call at the line's end.
    f.ricerca->imposta_call_da_cercare("QZ2AB");
    f.ricerca->cerca_qso_rst_Click();
    EXPECT_EQ(f.screen.selection_of(c::List_log_call_esame), 0);
}

TEST(NumbersSearch, PortableCallUnderExamIsKeptWithSlash) {
    SearchFixture f;
    f.qso("QZ2ABC/P", record("1400", "QZ7OTH"));
    // The taken row writes the call with "_P", yet the call under exam keeps "/P".
    f.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC_P", "JN45AB"), {});
    f.ricerca->imposta_call_da_cercare("QZ9NOT");
    f.ricerca->cerca_qso_rst_Click();
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ2ABC/P");
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 1u);
}

TEST(NarrowedLog, RowsWithThePartnerAndTheEmptyCase) {
    SearchFixture f;
    f.esame("QZ2ABC", {record("1400", "QZ7OTH"), record("1401", "QZ5XYZ"), record("1402", "QZ5XYZ")});
    // 2500 extra rows with the partner are added to show that narrowing has no row limit.
    for (int k = 0; k < 2500; ++k)
        f.ricerca->aggiungi_log_call_esame(RigaLogEsame::qso("QZ2ABC ", record("1500", "QZ5XYZ")));
    f.ricerca->imposta_call_da_cercare("QZ5XYZ");
    f.ricerca->cerca_primo_qso_Click();
    // The QZ7OTH row goes away; the two exam rows with the partner and the 2500 added rows stay.
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 2502u) << "no row limit";
    // A lower-case call is shown upper-cased in the message, and the list is emptied when nothing
    // matches.
    f.ricerca->imposta_call_da_cercare("qz9nnn");
    f.dialogs.expect_message(" NON risultano altri qso in log con QZ9NNN");
    f.ricerca->cerca_primo_qso_Click();
    EXPECT_TRUE(f.ricerca->log_call_esame().empty());
    f.dialogs.verify();
}

} // namespace
} // namespace volpe::test
