#include "classification/cla_banda.h"

#include "classification/score_lines.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/cla_banda_controls.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/edi_builder.h"
#include "support/filed_stores.h"
#include "support/recording_printer.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace volpe::test {
namespace {

using namespace volpe::classification;
namespace fs = std::filesystem;

std::vector<std::string> classifica(std::size_t n) {
    std::vector<std::string> righe = {std::string(intestazione_cla)};
    for (std::size_t k = 1; k <= n; ++k)
        righe.push_back(riga_cla("I" + std::to_string(k), 1000.0 * static_cast<double>(k)));
    return righe;
}

DatiStampa dati(Orientation o, std::string nome_contest = "BRUGHIERA") {
    return {std::move(nome_contest), "2024", "1A Stazioni Fisse 144M.cla", {2024, 5, 1}, o};
}

// The station rows of a page, without the font prefix.
std::vector<std::string> righe_stazione(const std::vector<std::string>& pagina) {
    std::vector<std::string> out;
    for (const std::string& r : pagina) {
        const std::string testo = r.substr(r.find('|') + 1);
        if (testo.size() > 5 && testo.substr(5, 1) == "I" && r.starts_with("courier New"))
            out.push_back(testo);
    }
    return out;
}

// Every page holds at most 40 rows, in both orientations, and every row is printed once in order.
TEST(BandPrintOut, PagesOfFortyRows) {
    struct Caso {
        std::size_t stazioni;
        Orientation o;
        std::vector<std::size_t> per_pagina;
    };
    const Caso casi[] = {
        {80, Orientation::Landscape, {40, 40}},
        {81, Orientation::Landscape, {40, 40, 1}},
        {100, Orientation::Portrait, {40, 40, 20}},
        {650, Orientation::Landscape, std::vector<std::size_t>(16, 40)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stazioni);
        FintaStampante s;
        const auto righe = classifica(c.stazioni);
        stampa_classifica(s, righe, dati(c.o));
        EXPECT_EQ(s.orientamento_scelto, c.o);
        EXPECT_TRUE(s.intere); // each page on one sheet
        EXPECT_TRUE(s.finito);
        auto attese = c.per_pagina;
        if (c.stazioni == 650)
            attese.push_back(10);
        const auto pagine = s.pagine();
        ASSERT_EQ(pagine.size(), attese.size());
        std::size_t k = 0;
        for (std::size_t p = 0; p < pagine.size(); ++p) {
            const auto r = righe_stazione(pagine[p]);
            ASSERT_EQ(r.size(), attese[p]) << "page " << p + 1;
            for (const std::string& riga : r) {
                ++k;
                EXPECT_EQ(riga, pad(std::to_string(k), 5) + righe[k]);
            }
        }
        EXPECT_EQ(k, c.stazioni);
    }
}

TEST(BandPrintOut, PositionsHeadingAndFoot) {
    FintaStampante s;
    stampa_classifica(s, classifica(100), dati(Orientation::Landscape));
    const auto pagine = s.pagine();
    ASSERT_EQ(pagine.size(), 3u);
    const std::vector<std::string> inizio = {
        "courier New 20|" + std::string(18, ' ') + "    Classifica contest BRUGHIERA 2024",
        "courier New 20|",
        "courier New 14|                           categoria: 1A Stazioni Fisse 144M",
        "courier New 14|" + std::string(90, '-'),
        "courier New 10|pos  Call         locat. Prov  antenna             Power qso  Scores  ODX        DX  "
        "  "
        "QRB    n\xB0"
        "err  errQRB  Finale    % unici",
        "courier New 10|",
    };
    EXPECT_EQ(std::vector<std::string>(pagine[0].begin(), pagine[0].begin() + 6), inizio);
    EXPECT_EQ(pagine[0][6].substr(0, 20), "courier New 10|1    ");
    EXPECT_EQ(pagine[0][15].substr(0, 20), "courier New 10|10   ");
    EXPECT_EQ(pagine[2][25].substr(0, 20), "courier New 10|100  ");
    EXPECT_EQ(pagine[2].back(), "courier New 8|01/05/2024   pag.  3");
    EXPECT_EQ(pagine[2][pagine[2].size() - 2], "courier New 14|" + std::string(90, '-'));

    FintaStampante v;
    stampa_classifica(v, classifica(1), dati(Orientation::Portrait));
    const auto pv = v.pagine();
    ASSERT_EQ(pv.size(), 1u);
    EXPECT_EQ(pv[0][0], "courier New 20|                Classifica contest");
    EXPECT_EQ(pv[0][1], "courier New 20|" + std::string(16, ' ') + "BRUGHIERA 2024");
    EXPECT_EQ(pv[0][3], "courier New 14|           categoria: 1A Stazioni Fisse 144M");
    EXPECT_EQ(pv[0][4], "courier New 7|" + std::string(130, '-'));
    EXPECT_EQ(pv[0].back(), "courier New 8|01/05/2024   pag.  1");
}

// A name too long to centre starts at the margin; a classification without stations prints no page.
TEST(BandPrintOut, LongNameAndNoStations) {
    FintaStampante s;
    stampa_classifica(s, classifica(1), dati(Orientation::Landscape, std::string(60, 'X')));
    EXPECT_EQ(s.documento.at(0), "courier New 20|    Classifica contest " + std::string(60, 'X') + " 2024");
    FintaStampante vuota;
    stampa_classifica(vuota, classifica(0), dati(Orientation::Landscape));
    EXPECT_TRUE(vuota.documento.empty());
    EXPECT_TRUE(vuota.finito);
}

// The widths a station's values take, each case at the position it names: a position of one to five digits,
// a percentage of three or four characters, a multiplier of one or two digits, a total of one to nine.
struct Larghezze {
    std::size_t posizione;
    double percentuale;
    std::string testo_percentuale;
    std::string moltiplicatore;
    std::string totale;
};
const Larghezze kLarghezze[] = {
    {1, 0, "0.0", "7", "5"},
    {9, 7.5, "7.5", "79", "861168"},
    {10, 12.5, "12.5", "79", "123456789"},
    {99, 100, "100", "7", "861168"},
    {100, 0, "0.0", "79", "5"},
    {999, 12.5, "12.5", "7", "123456789"},
    {1000, 100, "100", "79", "861168"},
    {9999, 7.5, "7.5", "79", "123456789"},
    {10000, 0, "0.0", "79", "861168"},
};

// A station row as the multipliers window leaves it, its values the case's widths.
std::string riga_con_larghezze(const Larghezze& l) {
    const std::string riga = RigaStazione("I" + std::to_string(l.posizione))
                                 .locatore("JN45AA")
                                 .provincia("MI")
                                 .antenna("YAGI")
                                 .parte_b(" 100 10  100    IZ1XXX     300")
                                 .dichiarati(" 5000")
                                 .errori(" 3")
                                 .km_persi(" 120")
                                 .finale(" 4880")
                                 .percentuale(l.percentuale);
    return riga_con_totale(riga, l.moltiplicatore, l.totale);
}

// The values a person reads in a station's row from the call to the multiplier, one word each.
std::vector<std::string> valori_letti(const Larghezze& l) {
    return {"I" + std::to_string(l.posizione),
            "JN45AA",
            "MI",
            "YAGI",
            "100",
            "10",
            "100",
            "IZ1XXX",
            "300",
            "5000",
            "3",
            "120",
            "4880",
            l.testo_percentuale,
            l.moltiplicatore};
}

// A classification of as many stations as the last case's position, each case's row at its position.
std::vector<std::string> classifica_con_larghezze() {
    std::vector<std::string> righe = classifica(std::end(kLarghezze)[-1].posizione);
    for (const Larghezze& l : kLarghezze)
        righe[l.posizione] = riga_con_larghezze(l);
    return righe;
}

std::vector<std::string> parole(std::string_view testo) {
    std::istringstream in{std::string(testo)};
    std::vector<std::string> out;
    for (std::string p; in >> p;)
        out.push_back(p);
    return out;
}

// Every value of a printed row stands apart from its neighbours, whatever their widths: read word by word,
// the row gives back its position, each field, the multiplier and the total.
TEST(BandPrintOut, EveryValueStandsApartWhateverItsWidth) {
    const auto righe = classifica_con_larghezze();
    for (Orientation o : {Orientation::Landscape, Orientation::Portrait}) {
        FintaStampante s;
        stampa_classifica(s, righe, dati(o));
        std::map<std::string, std::string> stampate; // by the row's first word
        for (const std::string& r : s.documento) {
            const std::string testo = r.substr(r.find('|') + 1);
            if (!testo.empty() && testo[0] >= '1' && testo[0] <= '9')
                stampate[parole(testo).front()] = testo;
        }
        for (const Larghezze& l : kLarghezze) {
            SCOPED_TRACE(l.posizione);
            std::vector<std::string> attese = valori_letti(l);
            attese.insert(attese.begin(), std::to_string(l.posizione));
            attese.push_back(l.totale);
            ASSERT_TRUE(stampate.count(std::to_string(l.posizione)));
            EXPECT_EQ(parole(stampate[std::to_string(l.posizione)]), attese);
        }
    }
    // Below five digits each row keeps the columns of the heading: the call under "Call", the percentage
    // under "% unici".
    FintaStampante s;
    stampa_classifica(s, righe, dati(Orientation::Landscape));
    const std::string intestazione(msg_banda::kIntestazioneStampa);
    for (const std::string& r : s.documento) {
        const std::string testo = r.substr(r.find('|') + 1);
        if (testo.starts_with("9999 ")) {
            EXPECT_EQ(testo.find("I9999"), intestazione.find("Call"));
            EXPECT_EQ(testo.find("7.5 "), intestazione.find("% unici") + 1);
        }
    }
}

class BandWindowEngine : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(paths.categoria("1A"));
        fs::create_directories(paths.da_inserire());
        lock_program(paths); // the deletion runs only under the folder's lock
    }
    // The stores of two stations of 1A, every one present, as filing leaves them (I2 worked I1 twice, the
    // second QSO declared a duplicate).
    void contest() {
        StazioneArchiviata i1("I1");
        i1.record = {record_qso("I2")};
        i1.libreria = {{"I2"}};
        i1.riga = classifica(2)[1];
        StazioneArchiviata i2("I2");
        i2.record = {record_qso("I1"), record_qso("I1", "0700", "100", true)};
        i2.libreria = {{"I1"}};
        i2.riga = classifica(2)[2];
        archivia(paths, {i1, i2});
        write_crlf(paths.in_field_day("1A Stazioni Fisse 144M.cla_scorta"), classifica(2));
        write_crlf(paths.in_field_day("tempi.txt"), {"1A  I1            10"});
        write_file(paths.categoria("1A") / "1A-I1.edi", "log");
    }
    fs::path cla() { return paths.in_field_day(names::kClassifica1A); }
    std::map<std::string, std::string> fotografia() {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file())
                out[e.path().string()] = slurp(e.path());
        return out;
    }
    std::string bandaesame() { return cla().string(); }

    TempDir dir;
    ContestPaths paths{dir.path()};
    RecordingScreen screen;
    ScriptedDialogs dialogs;
    ClaBanda banda{paths, screen, dialogs};
};

// No or Cancel at any of the three confirmations changes nothing; a click while disarmed or on the header
// asks nothing.
TEST_F(BandWindowEngine, ConfirmationsGuardTheDeletion) {
    contest();
    const auto prima = fotografia();
    banda.elenca(slurp(cla()), "1A Stazioni Fisse 144M");
    int log_cancellato = 0;
    EXPECT_FALSE(banda.visualizza_classifica_Click(1, false, log_cancellato, bandaesame()));
    EXPECT_FALSE(banda.visualizza_classifica_Click(0, true, log_cancellato, bandaesame()));
    // Each question names the station it deletes, after its own words.
    const std::string q1 = " ATTENZIONE sei sicuro di questa operazione ? \r Stazione : I1";
    const std::string q2 = " PROCEDO ?\r Stazione : I1";
    const std::string q3 = " Cancello il LOG ?\r Stazione : I1";
    dialogs.expect_yes_no_cancel(q1, Answer::No);
    EXPECT_FALSE(banda.visualizza_classifica_Click(1, true, log_cancellato, bandaesame()));
    dialogs.expect_yes_no_cancel(q1, Answer::Cancel);
    EXPECT_FALSE(banda.visualizza_classifica_Click(1, true, log_cancellato, bandaesame()));
    dialogs.expect_yes_no_cancel(q1, Answer::Yes).expect_yes_no(q2, Answer::No);
    EXPECT_FALSE(banda.visualizza_classifica_Click(1, true, log_cancellato, bandaesame()));
    dialogs.expect_yes_no_cancel(q1, Answer::Yes)
        .expect_yes_no(q2, Answer::Yes)
        .expect_yes_no(q3, Answer::No);
    EXPECT_FALSE(banda.visualizza_classifica_Click(1, true, log_cancellato, bandaesame()));
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(log_cancellato, 0);
    EXPECT_EQ(dialogs.shown()[0].title, msg_banda::kTitoloSeiSicuro);
    EXPECT_EQ(dialogs.shown()[5].title, msg_banda::kTitoloProcedo);
    EXPECT_EQ(dialogs.shown()[6].title, msg_banda::kTitoloCancello);

    // Yes to all three deletes and reloads the list: the second station now stands first.
    dialogs.expect_yes_no_cancel(q1, Answer::Yes)
        .expect_yes_no(q2, Answer::Yes)
        .expect_yes_no(q3, Answer::Yes);
    EXPECT_TRUE(banda.visualizza_classifica_Click(1, true, log_cancellato, bandaesame()));
    EXPECT_EQ(log_cancellato, 1);
    const auto voci = screen.items_of(ctl::cla_banda::visualizza_classifica);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[1], cut(classifica(2)[2], 122) + "   1");
    EXPECT_TRUE(fs::exists(paths.da_inserire() / "1A-I1.edi"));
}

// The list shows each station's row with its position after it, apart from the multiplier the row ends with
// (a multiplier of 79 at position 1 once read "791"), whatever their widths.
TEST_F(BandWindowEngine, ThePositionStandsApartFromTheMultiplier) {
    std::string contenuto;
    for (const std::string& r : classifica_con_larghezze())
        contenuto += r + "\r\n";
    banda.elenca(contenuto, "1A Stazioni Fisse 144M");
    const auto voci = screen.items_of(ctl::cla_banda::visualizza_classifica);
    ASSERT_EQ(voci.size(), std::end(kLarghezze)[-1].posizione + 1);
    EXPECT_EQ(voci[0], intestazione_cla);
    for (const Larghezze& l : kLarghezze) {
        SCOPED_TRACE(l.posizione);
        std::vector<std::string> attese = valori_letti(l);
        attese.push_back(std::to_string(l.posizione));
        EXPECT_EQ(parole(voci[l.posizione]), attese);
    }
}

TEST_F(BandWindowEngine, ArmingAndPrintOut) {
    bool armata = false;
    dialogs.expect_message(std::string(msg_banda::kCancellazioneAbilitata));
    banda.Cancella_log_Click(armata);
    EXPECT_TRUE(armata);

    FixedClock clock({2024, 5, 1});
    FintaStampante s;
    dialogs.expect_message(std::string(msg_banda::kNessunaClassifica));
    banda.stampa_cla_Click(false, bandaesame(), "BRUGHIERA", "240504", Orientation::Landscape, clock, s);
    EXPECT_TRUE(s.documento.empty());
    EXPECT_FALSE(s.finito);

    write_crlf(cla(), {std::string(intestazione_cla), "", riga_cla("I1", 1)});
    s.pdf = paths.in_programma("1A Stazioni Fisse 144M.pdf");
    dialogs.expect_message(std::string(msg_banda::kStampaPdf) + s.pdf->string());
    banda.stampa_cla_Click(true, bandaesame(), "BRUGHIERA", "240504", Orientation::Portrait, clock, s);
    EXPECT_EQ(s.orientamento_scelto, Orientation::Portrait);
    ASSERT_EQ(s.pagine().size(), 1u);
    EXPECT_EQ(righe_stazione(s.pagine()[0]), std::vector<std::string>{"1    " + riga_cla("I1", 1)});
    EXPECT_EQ(s.pagine()[0][1], "courier New 20|" + std::string(16, ' ') + "BRUGHIERA 2024");

    // A classification gone from the disk and a printer that fails are reported, never thrown.
    fs::remove(cla());
    dialogs.expect_message(ScriptedDialogs::kAny);
    banda.stampa_cla_Click(true, bandaesame(), "BRUGHIERA", "240504", Orientation::Portrait, clock, s);
    EXPECT_EQ(dialogs.texts().back().rfind(" errore imprevisto numero: 53", 0), 0u);
    write_crlf(cla(), classifica(1));
    s.fallisce = true;
    dialogs.expect_message(ScriptedDialogs::kAny);
    banda.stampa_cla_Click(true, bandaesame(), "BRUGHIERA", "240504", Orientation::Portrait, clock, s);
    EXPECT_EQ(dialogs.texts().back().rfind(" errore imprevisto numero: 75", 0), 0u);
}

} // namespace
} // namespace volpe::test
