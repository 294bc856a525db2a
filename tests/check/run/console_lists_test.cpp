// The console's lists as their engines hold them: the rows shown as their texts, the choice handed to the
// owner before the click handler runs, the owner emptied through the console, and the values each kind
// of row gives its handlers.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/lista_console.h"
#include "check/run/lista_err_orario.h"
#include "check/run/lista_simili.h"
#include "check/run/qso_della_stazione.h"
#include "check/run/riga_log_esame.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace volpe::test {
namespace {

using namespace ctl::check;

TEST(ConsoleLists, TheOwnerTakesTheChoiceBeforeTheHandlerAndEmptiesThroughTheConsole) {
    ConsoleFixture f;
    ListaConsole<std::string> righe(f.screen, Lista_dubbi);
    f.console->comandi().registra_lista(Lista_dubbi, righe);
    righe.riempi({"uno", "due", "tre"});
    EXPECT_EQ(f.screen.items_of(Lista_dubbi), (std::vector<std::string>{"uno", "due", "tre"}));
    std::vector<std::string> visti;
    f.console->comandi().gestore_lista(Lista_dubbi,
                                       [&] { visti.push_back(righe.scelta() ? *righe.scelta() : "-"); });
    f.console->comandi().click_lista(Lista_dubbi, 1);
    f.console->comandi().click_lista(Lista_dubbi, 7);
    EXPECT_EQ(visti, (std::vector<std::string>{"due", "-"})) << "a choice past the rows chooses none";

    // A row removed: the rest shown, none chosen.
    f.console->comandi().click_lista(Lista_dubbi, 1);
    righe.togli(1);
    EXPECT_EQ(f.screen.items_of(Lista_dubbi), (std::vector<std::string>{"uno", "tre"}));
    EXPECT_EQ(righe.scelta(), nullptr);

    // Emptied by another engine, through the console: the rows go with the window's items.
    f.console->comandi().svuota_lista(Lista_dubbi);
    EXPECT_TRUE(righe.empty());
    EXPECT_TRUE(f.screen.items_of(Lista_dubbi).empty());

    // One titolare per list.
    ListaConsole<std::string> altra(f.screen, Lista_dubbi);
    EXPECT_THROW(f.console->comandi().registra_lista(Lista_dubbi, altra), std::logic_error);
}

TEST(ConsoleLists, AQsoOfTheStationShowsItsLibraryLineAndGivesItsFields) {
    const std::string linea =
        *tracciato_lib_banda(fit("IQ1AAA", 12), QsoLibreria{"IQ2ABD", "JN45AB", 123, "MI"});
    for (const std::size_t numero : {7u, 12u, 123u, 1234u, 12345u}) {
        const QsoDellaStazione q = QsoDellaStazione::di(linea, numero);
        EXPECT_EQ(q.testo(), left(linea, 35) + " " + std::to_string(numero));
        EXPECT_EQ(q.call, "IQ2ABD      ");
        EXPECT_EQ(q.call_lavorato(), "IQ2ABD");
        EXPECT_EQ(q.locatore, "JN45AB");
        EXPECT_EQ(q.km(), Km(123));
    }
    // The QSO's number for an error-list entry: at least three digits, and every digit of a long one.
    EXPECT_EQ(QsoDellaStazione::di(linea, 7).numero_voce(), "007");
    EXPECT_EQ(QsoDellaStazione::di(linea, 12).numero_voce(), "012");
    EXPECT_EQ(QsoDellaStazione::di(linea, 1234).numero_voce(), "1234");
    EXPECT_EQ(QsoDellaStazione::di(linea, 12345).numero_voce(), "12345");
    // A line short of its points leaves them blank in the row.
    EXPECT_EQ(QsoDellaStazione::di("IQ1AAA      IQ2ABD      JN45AB", 1).testo(),
              "IQ1AAA      IQ2ABD      JN45AB      1");
}

TEST(ConsoleLists, ALogRowReadsItsRecordNotTheCallThatNamesTheLog) {
    // The station IQ2AB/P; its QSO with QZ5XYZ, declared a duplicate, received number 123.
    const RigaLogEsame qso =
        RigaLogEsame::qso("IQ2AB/P ", "240706;1401;QZ5XYZ;1;59;002;59;123;;JN45AA;100;;;;D");
    EXPECT_EQ(qso.testo(), "IQ2AB/P 240706;1401;QZ5XYZ;1;59;002;59;123;;JN45AA;100;;;;D");
    EXPECT_EQ(qso.partner(), "QZ5XYZ");
    EXPECT_TRUE(qso.doppio());
    EXPECT_EQ(qso.numero_ricevuto(), "123");
    EXPECT_TRUE(qso.contiene("QZ5XYZ"));
    EXPECT_FALSE(qso.contiene("IQ2AB")) << "the station's own call before the record names no partner";
    // A message holds no record.
    const RigaLogEsame messaggio = RigaLogEsame::messaggio(" il qso con IQ2AB si trova nel log di 'QZ5XYZ'");
    EXPECT_THROW(messaggio.partner(), VolpeError);
    EXPECT_FALSE(messaggio.doppio());
    EXPECT_EQ(messaggio.numero_ricevuto(), "");
    EXPECT_TRUE(messaggio.contiene("IQ2AB"));
    EXPECT_TRUE(RigaLogEsame::messaggio("").vuota());
}

TEST(ConsoleLists, TheTimeListSaysWhatItHoldsEvenWithNoRow) {
    ConsoleFixture f;
    ListaErrOrario lista(f.screen);
    EXPECT_EQ(lista.vista(), ListaErrOrario::Vista::Orari);
    const RigaErroreOrario orario = orario_qz1abc("1400", "1430", 30);
    lista.mostra_orari({orario});
    lista.scegli(0);
    ASSERT_NE(lista.orario_scelto(), nullptr);
    EXPECT_EQ(lista.rapporto_scelto(), nullptr);
    EXPECT_EQ(f.screen.items_of(Lista_err_orario), std::vector<std::string>{orario.testo()});

    // The duration summary is in view only with its lines.
    lista.mostra_riepilogo({});
    EXPECT_FALSE(lista.riepilogo_in_vista());
    lista.mostra_riepilogo({" il tempo intercorso fra il primo qso e", " 09:30"});
    EXPECT_TRUE(lista.riepilogo_in_vista());
    EXPECT_FALSE(lista.vista_numeri());

    // The report check's view, with no row at all.
    lista.mostra_rapporti({});
    EXPECT_TRUE(lista.vista_numeri());
    EXPECT_TRUE(lista.empty());
    EXPECT_TRUE(f.screen.items_of(Lista_err_orario).empty());
    RigaErrRapporto rapporto;
    rapporto.testo = "001 QZ1ABC 59 345 : 59 12345 QZ2XY/P    1234";
    rapporto.ricevuto = "59 345";
    rapporto.inviato = "59 12345";
    lista.mostra_rapporti({rapporto, rapporto});
    lista.scegli(1);
    ASSERT_NE(lista.rapporto_scelto(), nullptr);
    EXPECT_EQ(lista.rapporto_scelto()->numero_ricevuto(), "345");
    EXPECT_EQ(lista.rapporto_scelto()->numero_inviato(), "345") << "the last three characters, as compared";
    lista.togli(1);
    EXPECT_EQ(lista.indice(), -1);
    EXPECT_EQ(lista.size(), 1u);
    EXPECT_TRUE(lista.vista_numeri());

    lista.svuota();
    EXPECT_EQ(lista.vista(), ListaErrOrario::Vista::Orari);
}

TEST(ConsoleLists, TheSimilarCallsListShowsEachMissingQsosExplanationBesideIt) {
    ConsoleFixture f;
    ListaSimili lista(f.screen);
    // The unique-call stage's similar calls, the second chosen.
    ElencoScelto<RigaSimile> simili;
    simili.righe = {RigaSimile{"IQ9OA       IQ2ABC", "IQ9OA", "IQ2ABC"}, RigaSimile::separatore("-----")};
    simili.scelta = 1;
    lista.mostra_simili(simili);
    EXPECT_EQ(f.screen.items_of(Lista_simili), (std::vector<std::string>{"IQ9OA       IQ2ABC", "-----"}));
    EXPECT_EQ(f.screen.selection_of(Lista_simili), 1);
    EXPECT_EQ(lista.simili().scelta, 1);
    EXPECT_EQ(lista.not_in_log_scelta(), nullptr);
    EXPECT_TRUE(lista.simili().righe[0].nomina("ABC"));
    EXPECT_FALSE(lista.simili().righe[1].nomina("ABC"));

    // The not-in-log stage's rows, each with its explanation.
    lista.svuota();
    lista.aggiungi(RigaNotInLog{fit("QZ5XYZ", 12), "100 ", true, "QZ5XYZ    Ha scritto  QZ2ABD"});
    lista.aggiungi(RigaNotInLog{fit("QZ8CC", 12), "300 ", false, "Nel log di QZ8CC   non risulta"});
    EXPECT_EQ(f.screen.items_of(Lista_simili),
              (std::vector<std::string>{fit("QZ5XYZ", 12) + "100   NO errore",
                                        fit("QZ8CC", 12) + "300   NOT in log"}));
    EXPECT_EQ(f.screen.items_of(lista_notlog),
              (std::vector<std::string>{"QZ5XYZ    Ha scritto  QZ2ABD", "Nel log di QZ8CC   non risulta"}));
    lista.scegli(1);
    lista.mostra_spiegazione_scelta();
    EXPECT_EQ(f.screen.selection_of(lista_notlog), 1);
    ASSERT_NE(lista.not_in_log_scelta(), nullptr);
    EXPECT_FALSE(lista.not_in_log_scelta()->errore_altrui);
    lista.togli(0);
    EXPECT_EQ(f.screen.items_of(Lista_simili),
              std::vector<std::string>{fit("QZ8CC", 12) + "300   NOT in log"});
    EXPECT_EQ(f.screen.items_of(lista_notlog), std::vector<std::string>{"Nel log di QZ8CC   non risulta"});
    EXPECT_EQ(lista.indice(), -1);
}

} // namespace
} // namespace volpe::test
