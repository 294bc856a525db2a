// The report and serial-number check: what a partner logged as sent against what the station logged as
// received, its options, the records passed over, the row's text and structure, the counts and messages.
#include "check/exchange/exchange_fixture.h"
#include "check/exchange/report_check.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

constexpr std::string_view kStazione = "QZ1ABC"; // L = 6
constexpr std::string_view kPartner = "QZ2XY";

// One QSO between the station and its partner: what the partner sent, what the station received.
struct CasoRapporto {
    const char* nome;
    std::string rst_inviato, num_inviato;   // the partner's log
    std::string rst_ricevuto, num_ricevuto; // the station's log
    bool rst_num;
    bool piu_meno_1;
    std::size_t righe;
    std::string ricevuto_mostrato = {}; // at 6+L, when listed
    std::string inviato_mostrato = {};  // at 15+L, when listed
    std::string modo_partner = "1";
};

Pool coppia(const CasoRapporto& c) {
    Pool p;
    p.add(Qso{.titolare = std::string(kStazione),
              .call = std::string(kPartner),
              .rst_inviato = "59",
              .num_inviato = "034",
              .rst_ricevuto = c.rst_ricevuto,
              .num_ricevuto = c.num_ricevuto,
              .km = "250"});
    p.add(Qso{.titolare = std::string(kPartner),
              .call = std::string(kStazione),
              .modo = c.modo_partner,
              .rst_inviato = c.rst_inviato,
              .num_inviato = c.num_inviato,
              .rst_ricevuto = "59",
              .num_ricevuto = "034",
              .km = "250"});
    return p;
}

class Rapporto : public ::testing::TestWithParam<CasoRapporto> {};

TEST_P(Rapporto, ListsOnlyTheValuesThatDiffer) {
    const CasoRapporto& c = GetParam();
    const RisultatoRapporto e =
        controllo_rapporto(coppia(c).tabella(), kStazione, OpzioniRapporto{c.rst_num, c.piu_meno_1});
    ASSERT_EQ(e.righe.size(), c.righe);
    EXPECT_EQ(e.elencati, c.righe);
    if (c.righe == 0)
        return;
    const std::string& t = e.righe[0].testo;
    const std::size_t l = kStazione.size();
    EXPECT_EQ(t.substr(0, 4 + l + 1), "034 " + std::string(kStazione) + " ");
    EXPECT_EQ(mid(t, 6 + l, c.ricevuto_mostrato.size()), c.ricevuto_mostrato);
    EXPECT_EQ(mid(t, 6 + l + c.ricevuto_mostrato.size(), 3), " : ");
    EXPECT_EQ(mid(t, 9 + l + c.ricevuto_mostrato.size(), c.inviato_mostrato.size()), c.inviato_mostrato);
    EXPECT_EQ(e.righe[0].ricevuto, c.ricevuto_mostrato);
    EXPECT_EQ(e.righe[0].inviato, c.inviato_mostrato);
    EXPECT_EQ(e.righe[0].partner, kPartner);
    EXPECT_EQ(e.righe[0].km, Km(250));
    EXPECT_EQ(e.righe[0].numero, "034");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Rapporto,
    ::testing::Values(
        CasoRapporto{"ReportDiffersUnticked", "59", "012", "57", "012", false, true, 0},
        CasoRapporto{"ReportDiffersTicked", "59", "012", "57", "012", true, true, 1, "57 012", "59 012"},
        CasoRapporto{"TwoDigitsEqualThree", "59", "12", "59", "012", true, true, 0},
        CasoRapporto{"FourDigitsKeepTheirLastThree", "59", "1013", "59", "013", true, true, 0},
        CasoRapporto{"FiveDigitsTicked", "59", "12345", "59", "345", true, true, 1, "59 345", "59 12345"},
        CasoRapporto{"FiveDigitsUnticked", "59", "12345", "59", "345", false, true, 0},
        CasoRapporto{"OneApartWithTheRule", "59", "013", "59", "012", false, true, 0},
        CasoRapporto{"OneApartWithoutTheRule", "59", "013", "59", "012", false, false, 1, "   012", "   013"},
        CasoRapporto{"OneApartTheOtherWay", "55", "011", "59", "012", true, true, 0},
        CasoRapporto{"TwoApartUnticked", "59", "014", "59", "012", false, true, 1, "   012", "   014"},
        CasoRapporto{"ModesDifferNotCompared", "59", "099", "59", "012", false, false, 0, "", "", "2"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Which of the partner's records a QSO is compared with: the station's QSOs with QZ2XY (what it received)
// and QZ2XY's records of QZ1ABC (what it sent), all of one mode; the rows listed as "received : sent".
struct CasoRecordPartner {
    const char* nome;
    std::vector<std::string> ricevuti;
    std::vector<std::string> inviati;
    std::vector<std::string> righe;
};

class RecordDelPartner : public ::testing::TestWithParam<CasoRecordPartner> {};

TEST_P(RecordDelPartner, TheRecordThatAgreesIsTheQsos) {
    const CasoRecordPartner& c = GetParam();
    Pool p;
    for (const std::string& r : c.ricevuti)
        p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .num_ricevuto = r});
    for (const std::string& s : c.inviati)
        p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .num_inviato = s, .num_ricevuto = "001"});
    const RisultatoRapporto e = controllo_rapporto(p.tabella(), "QZ1ABC", {});
    std::vector<std::string> righe;
    for (const RigaErrRapporto& r : e.righe)
        righe.push_back(trim(r.ricevuto) + ":" + trim(r.inviato));
    EXPECT_EQ(righe, c.righe);
    EXPECT_EQ(e.elencati, c.righe.size());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RecordDelPartner,
    ::testing::Values(
        // The partner logged the QSO twice, the repeat with another number: its first record agrees, so the
        // repeat is no serial error of the station.
        CasoRecordPartner{"ARepeatBesideTheRecordThatAgrees", {"003"}, {"003", "031"}, {}},
        CasoRecordPartner{"TheRepeatFirst", {"003"}, {"031", "003"}, {}},
        // Neither record agrees: both are compared.
        CasoRecordPartner{"NoRecordAgrees", {"003"}, {"010", "047"}, {"003:010", "003:047"}},
        // Two QSOs: the record that agrees with the first is the first's, the second is compared with the
        // other record only.
        CasoRecordPartner{"TheRecordOfAnotherQsoIsLeftToIt", {"003", "031"}, {"003", "040"}, {"031:040"}},
        // One apart agrees with the +/-1 rule: the QSO has its record.
        CasoRecordPartner{"OneApartAgrees", {"003"}, {"004", "031"}, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Rapporto, DuplicatesAndNoDistanceAreComparedButNotListed) {
    for (const CasoEscluso& k : kCasiEsclusi) {
        Pool p;
        p.add(Qso{.titolare = "QZ1ABC",
                  .call = "QZ2XY",
                  .num_ricevuto = "012",
                  .km = k.km_esame,
                  .doppio = k.doppio_esame});
        p.add(Qso{.titolare = "QZ2XY",
                  .call = "QZ1ABC",
                  .num_inviato = "099",
                  .km = k.km_partner,
                  .doppio = k.doppio_partner});
        if (k.in_doppi)
            p.doppi.push_back("QZ2XY       240706;1403;QZ1ABC;1;59;099;59;001;MI;JN45AB;100;;;;D");
        const RisultatoRapporto e = controllo_rapporto(p.tabella(), "QZ1ABC", {});
        EXPECT_TRUE(e.righe.empty()) << k.nome;
        EXPECT_EQ(e.confrontati, 2u) << k.nome << ": both records hold another number than 012";
    }
}

TEST(Rapporto, AFiveCharacterSerialMovesTheTextButNotTheStructure) {
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY/P", .num_ricevuto = "345", .km = "1234"});
    p.add(Qso{.titolare = "QZ2XY/P", .call = "QZ1ABC", .num_inviato = "12345"});
    const RisultatoRapporto e = controllo_rapporto(p.tabella(), "QZ1ABC", {.rst_num = true});
    ASSERT_EQ(e.righe.size(), 1u);
    const RigaErrRapporto& r = e.righe[0];
    EXPECT_EQ(r.testo, "001 QZ1ABC 59 345 : 59 12345 QZ2XY/P    1234");
    // Read at the usual columns the text gives a cut call and a wrong km; the structure holds the QSO's.
    EXPECT_NE(rtrim(mid(r.testo, 22 + 6, 10)), "QZ2XY/P");
    EXPECT_EQ(r.partner, "QZ2XY/P");
    EXPECT_EQ(r.km, Km(1234));
}

TEST(Rapporto, APartnerCallIsCutToTenInTheText) {
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XYZ/QRP1", .num_ricevuto = "012"});
    p.add(Qso{.titolare = "QZ2XYZ/QRP1", .call = "QZ1ABC", .num_inviato = "020"});
    const RisultatoRapporto e = controllo_rapporto(p.tabella(), "QZ1ABC", {});
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].testo, "001 QZ1ABC    012 :    020 QZ2XYZ/QRP 100");
    EXPECT_EQ(e.righe[0].partner, "QZ2XYZ/QRP1");
}

TEST(Rapporto, TheStationOnlyLooksAtWhatItReceived) {
    // The station sent a number its partner copied wrong: that is the partner's error, found when the
    // partner is under check.
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .num_inviato = "010", .num_ricevuto = "020"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .num_inviato = "020", .num_ricevuto = "077"});
    EXPECT_TRUE(controllo_rapporto(p.tabella(), "QZ1ABC", {}).righe.empty());
    const RisultatoRapporto partner = controllo_rapporto(p.tabella(), "QZ2XY", {});
    ASSERT_EQ(partner.righe.size(), 1u);
    EXPECT_EQ(partner.righe[0].testo, "020 QZ2XY    077 :    010 QZ1ABC     100");
}

struct CasoTitolo {
    std::size_t l;
    std::optional<std::string> titolo;
};

TEST(Rapporto, TheColumnTitlesFollowTheLengthOfTheCall) {
    const std::string t = "            rapporto ricevuto da:";
    for (const CasoTitolo& c :
         {CasoTitolo{3, std::nullopt}, CasoTitolo{4, t + "   RST Num. trasmesso da:         qrb"},
          CasoTitolo{5, t + "      RST Num. trasmesso da:        qrb"},
          CasoTitolo{6, t + "         RST Num. trasmesso da:       qrb"},
          CasoTitolo{7, t + "            RST Num. trasmesso da:      qrb"},
          CasoTitolo{8, t + "               RST Num. trasmesso da:     qrb"},
          CasoTitolo{9, t + "                RST Num. trasmesso da:    qrb"},
          CasoTitolo{12, t + "                RST Num. trasmesso da:    qrb"}})
        EXPECT_EQ(intestazione_err_rapporto(c.l), c.titolo) << c.l;
}

TEST(Rapporto, TheMessageSaysWhatWasComparedCappedAtTheStationsQsos) {
    EXPECT_EQ(messaggio_esito(0, 0, 40), " nessun qso \xE8 stato trovato nei log pervenuti");
    EXPECT_EQ(messaggio_esito(0, 12, 40), "12 qso su 40 sono stati controllati risultano corretti");
    EXPECT_EQ(messaggio_esito(0, 5000, 2000), "2000 qso su 2000 sono stati controllati risultano corretti");
    EXPECT_EQ(messaggio_esito(3, 5000, 2000), "");
}

TEST(Rapporto, AStationWithoutQsosFindsNothing) {
    Pool p;
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ3ZZ"});
    const RisultatoRapporto e = controllo_rapporto(p.tabella(), "QZ1ABC", {});
    EXPECT_EQ(e.elencati, 0u);
    EXPECT_EQ(e.confrontati, 0u);
}

} // namespace
} // namespace volpe::test
