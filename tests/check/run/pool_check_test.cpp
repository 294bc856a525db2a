// The category pools the checks score from, as the console looks at them: a damaged pool (binary bytes, a
// line cut short, a control byte), of either category, is named with its file and its first damaged line
// when a classification is loaded, and refuses every station taken, before anything is written; a station
// whose row has QSOs and whose lines the pool lost is named at the load and refused when taken, while a
// station the pool holds is taken as ever.
#include "check/run/console_messages.h"
#include "check/run/driver_fixture.h"
#include "contest/pool_senza_righe.h"
#include "support/pool_danneggiati.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

std::string linea(std::string_view titolare, std::string_view call) {
    return tracciato_somma_qso("240601;1200;" + std::string(call) + ";1;59;001;59;001;MI;JN45AB;100;;;;",
                               "JN45AB", fit(titolare, 12));
}

struct PoolFixture : DriverFixture {
    PoolFixture() {
        write_crlf(*percorso_classifica(paths, "1A"),
                   {std::string(intestazione_cla), riga("QZ1AA", 10), riga("QZ2BB", 10)});
        lista_errori("QZ1AA", 6);
        lista_errori("QZ2BB", 6);
    }
    std::filesystem::path pool(std::string_view cat) const { return store_paths(paths, cat).somma_qso; }
    // A station row clicked, its start question answered Yes and then the message `poi`: the station taken
    // in hand.
    std::string prendi(int indice, std::string_view call, const std::string& poi) {
        dialogs.expect_yes_no_cancel(inizio(call), Answer::Yes);
        dialogs.expect_message(poi);
        click(indice);
        dialogs.verify();
        return console->in_esame().call_in_esame();
    }
};

TEST(PoolCheck, ADamagedPoolIsNamedAtTheLoadAndRefusesEveryStationWritingNothing) {
    const std::vector<std::string> sane = {linea("QZ1AA", "QZ2BB"), linea("QZ2BB", "QZ1AA"),
                                           linea("QZ1AA", "QZ3CC")};
    for (const std::string_view cat : {"1A", "2A"}) {
        for (const PoolDanneggiato& caso : pool_danneggiati(sane)) {
            SCOPED_TRACE(std::string(cat) + " " + caso.nome);
            PoolFixture f;
            if (cat == "2A")
                write_crlf(f.pool("1A"), sane);
            write_file(f.pool(cat), caso.byte);
            const ArchivioRifiutato atteso = rifiuto_del_pool(caso, f.pool(cat));
            f.dialogs.expect_message(msg_archivi::rifiutato(atteso, msg_console::kNessunaControllabile));
            f.console->Option1_Click();
            f.dialogs.verify();
            ASSERT_EQ(f.console->classifica().righe().size(), 3u);

            const std::string classifica = slurp(*percorso_classifica(f.paths, "1A"));
            const std::string lista = slurp(f.lista("QZ1AA"));
            EXPECT_EQ(f.prendi(1, "QZ1AA", msg_archivi::rifiutato(atteso, msg_console::kNonControllabile)),
                      "");
            EXPECT_EQ(slurp(*percorso_classifica(f.paths, "1A")), classifica);
            EXPECT_EQ(slurp(f.lista("QZ1AA")), lista);
        }
    }
}

// The pool cut at a line: QZ2BB's lines are gone. Its QSO count says it worked: named at the load, refused
// when taken (its list not cut back); QZ1AA, whose lines are there, is taken.
TEST(PoolCheck, AStationWhoseLinesThePoolLostIsNamedAndNotTaken) {
    PoolFixture f;
    write_crlf(f.pool("1A"), {linea("QZ1AA", "QZ2BB"), linea("QZ1AA", "QZ3CC")});
    f.dialogs.expect_message(
        msg_pool::stazioni_senza_righe({"QZ2BB"}, f.pool("1A"), msg_console::kNonControllabile));
    f.console->Option1_Click();
    f.dialogs.verify();

    append_lines(f.lista("QZ2BB"), {"  1    QZ1AA  errore locator"});
    const std::string lista = slurp(f.lista("QZ2BB"));
    EXPECT_EQ(
        f.prendi(2, "QZ2BB",
                 msg_pool::stazioni_senza_righe({"QZ2BB"}, f.pool("1A"), msg_console::kNonControllabile)),
        "");
    EXPECT_EQ(slurp(f.lista("QZ2BB")), lista);

    // The later checks' stand-in ends the station as not checked.
    EXPECT_EQ(f.prendi(1, "QZ1AA", std::string(msg_console::kPunteggioAzzerato)), "QZ1AA");
}

// Many stations lost: the load names the first ten and counts the rest.
TEST(PoolCheck, TheLoadNamesTheFirstTenStationsWithoutLinesAndCountsTheRest) {
    PoolFixture f;
    std::vector<std::string> righe{std::string(intestazione_cla)};
    std::vector<std::string> call;
    for (int i = 1; i <= 12; ++i) {
        call.push_back("QZ" + std::to_string(i) + "AA");
        righe.push_back(riga(call.back(), 10));
    }
    write_crlf(*percorso_classifica(f.paths, "1A"), righe);
    write_crlf(f.pool("1A"), {});
    f.dialogs.expect_message(" Le stazioni QZ1AA, QZ2AA, QZ3AA, QZ4AA, QZ5AA, QZ6AA, QZ7AA, QZ8AA, QZ9AA, "
                             "QZ10AA e altre 2 hanno qso in classifica ma nessuna riga nel file dei qso\r " +
                             f.pool("1A").string() + "\r Il file \xE8 incompleto (righe perse).\r " +
                             std::string(msg_console::kNonControllabili));
    f.console->Option1_Click();
    f.dialogs.verify();
}

} // namespace
} // namespace volpe::test
