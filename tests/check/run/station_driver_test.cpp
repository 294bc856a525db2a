// The per-station chain in the console: the station row's click with its start question, the cut-back of
// the error list, the rebuilt row, the drop of a check in progress, the web addresses and the stand-in that
// ends a station as not checked when the later checks have not run.
#include "check/locator/locator_checks.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "check/run/driver_fixture.h"
#include "check/run/error_list.h"
#include "check/run/station_driver.h"
#include "check/run/station_messages.h"
#include "check/run/web_pages.h"
#include "classification/station_score.h"
#include "common/call_rule.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/edi_builder.h"
#include "support/list_texts.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace volpe::test {
namespace {

using namespace ctl::check;

TEST(StationDriver, HeaderRowClickStopsAfterTheQuestion) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 9);
    const std::string prima = slurp(f.lista("QZ1AA"));
    f.dialogs.expect_yes_no_cancel(inizio(""), Answer::Yes);
    f.click(0);
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "");
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
}

// The texts that named the partners of the station checked before (a check dropped half way leaves them on
// the frames) are emptied as the next station is taken, and the traffic light turns red.
TEST(StationDriver, TakingAStationEmptiesThePreviousStationsTexts) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ3CC", "QZ2BB", "JN45AC"}});
    f.screen.background(Picture_semaf, colours::kGreen);
    f.screen.text(Messaggio, " corrispondente=QZ9OLD");
    f.screen.text(unici_call, "3");
    for (std::string_view c : {Label16, Label17, cerca_qso2, cerca_senza_like, cerca_qso_rst,
                               Prob_call_corretto, call_scorretto, messaggio_unici, log_calldacercare})
        f.screen.caption(c, "QZ9OLD");
    f.screen.enabled(log_calldacercare, true);
    f.screen.visible(Line2, true);
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ1AA");
    EXPECT_EQ(f.screen.background_of(Picture_semaf), colours::kRed);
    EXPECT_EQ(f.screen.text_of(Messaggio), "");
    EXPECT_EQ(f.screen.text_of(unici_call), "0") << "the unique calls marked are counted for each station";
    for (std::string_view c : {Label16, Label17, cerca_qso2, cerca_senza_like, cerca_qso_rst,
                               Prob_call_corretto, call_scorretto, messaggio_unici, log_calldacercare})
        EXPECT_EQ(f.screen.caption_of(c), "") << c;
    EXPECT_EQ(f.screen.enabled_of(log_calldacercare), false);
    EXPECT_EQ(f.screen.visible_of(Line2), false);
}

TEST(StationDriver, NoToTheStartQuestionStartsNothing) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 9);
    const std::string prima = slurp(f.lista("QZ1AA"));
    for (Answer a : {Answer::No, Answer::Cancel}) {
        f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), a);
        f.click(1);
        EXPECT_EQ(f.screen.visible_of(Picture_semaf), false);
    }
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "");
}

TEST(StationDriver, StartQuestionAtEachClickNotAfterFirstEmptyOrNext) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10), riga("QZ2BB", 10)});
    f.lista_errori("QZ1AA", 6);
    f.lista_errori("QZ2BB", 6);
    for (int k : {1, 2}) {
        f.dialogs.expect_yes_no_cancel(inizio(k == 1 ? "QZ1AA" : "QZ2BB"), Answer::Yes);
        attendi_fine_stazione(f.dialogs);
        f.click(k);
        EXPECT_TRUE(f.dialogs.all_consumed());
    }
    DriverFixture g;
    g.classifica({riga("QZ1AA", 10), riga("QZ2BB", 10)});
    g.lista_errori("QZ1AA", 6);
    g.lista_errori("QZ2BB", 6);
    attendi_fine_stazione(g.dialogs);
    g.driver->primo_dacontrollare_Click();
    EXPECT_EQ(g.console->in_esame().call_in_esame(), "QZ1AA");
    attendi_fine_stazione(g.dialogs);
    g.driver->prossimo_Click();
    // The stand-in saved QZ1AA as not checked: "prossimo" takes it again, with no question.
    EXPECT_EQ(g.console->in_esame().call_in_esame(), "QZ1AA");
    attendi_fine_stazione(g.dialogs);
    g.click(2);
    EXPECT_TRUE(g.dialogs.all_consumed());
}

// A station row shorter than 122 characters is a row cut or changed: the load names it with its file and line
// and the take is refused with the same message, so the list's ordinal after the row is never read as part
// of it (it would stand where the check's figures go and mark the station checked). Nothing is written.
TEST(StationDriver, AShortRowIsRefusedAtTheTakeAndNothingIsWritten) {
    DriverFixture f;
    const std::string corta = riga("QZ1AA", 10).substr(0, 95);
    const std::filesystem::path cla = *percorso_classifica(f.paths, "1A");
    // The load tells that the row is cut short and lists it, and the stores' check refuses it.
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    f.dialogs.expect_message(rifiuto_riga_classifica(cla, 2, corta, msg_console::kNessunaControllabile));
    f.classifica({corta});
    f.lista_errori("QZ1AA", 6);
    const std::string classifica_prima = slurp(cla);
    const std::string lista_prima = slurp(f.lista("QZ1AA"));
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.dialogs.expect_message(rifiuto_riga_classifica(cla, 2, corta, msg_console::kNonControllabile));
    f.click(1);
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "");
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
    EXPECT_EQ(slurp(cla), classifica_prima);
    EXPECT_EQ(slurp(f.lista("QZ1AA")), lista_prima);
}

TEST(StationDriver, StandInSavesTheStationAsNotChecked) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    attendi_fine_stazione(f.dialogs);
    f.driver->primo_dacontrollare_Click();
    const auto righe = read_lines(*percorso_classifica(f.paths, "1A"));
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_FALSE(riga_gia_controllata(righe[1]));
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
}

TEST(StationDriver, FirstEmptyWithNoRowsOrAllChecked) {
    DriverFixture f;
    f.dialogs.expect_message(std::string(msg_stazione::kDevicaricare));
    f.driver->primo_dacontrollare_Click();
    f.classifica({riga("QZ1AA", 10, true)});
    f.dialogs.expect_message(std::string(msg_stazione::kCategoriaCompletata));
    f.driver->primo_dacontrollare_Click();
    EXPECT_EQ(f.screen.visible_of(Label_info010), true);
    EXPECT_EQ(f.screen.visible_of(Controllo_terminato), false);
    EXPECT_TRUE(f.dialogs.all_consumed());
}

struct CasoTaglio {
    std::string nome;
    int righe;
    std::vector<int> douple;
    bool controllata;
    Answer risposta; // to the already-checked question
    int tenute;
};

class CutBack : public ::testing::TestWithParam<CasoTaglio> {};

TEST_P(CutBack, ErrorListKeepsWhatTheIntakeWrote) {
    const CasoTaglio& k = GetParam();
    DriverFixture f;
    f.classifica({riga("QZ9AB/P", 10, k.controllata)});
    f.lista_errori("QZ9AB/P", k.righe, k.douple);
    const auto prima = read_lines(f.lista("QZ9AB/P"));
    f.dialogs.expect_yes_no_cancel(inizio("QZ9AB/P"), Answer::Yes);
    if (k.controllata)
        f.dialogs.expect_yes_no(std::string(msg_stazione::kGiaControllato), k.risposta);
    if (k.controllata && k.risposta == Answer::Yes)
        f.dialogs.expect_message(std::string(msg_stazione::kReportCancellato));
    if (!k.controllata || k.risposta == Answer::Yes)
        attendi_fine_stazione(f.dialogs);
    f.click(1);
    EXPECT_TRUE(f.dialogs.all_consumed());
    const auto dopo = read_lines(f.lista("QZ9AB/P"));
    ASSERT_EQ(static_cast<int>(dopo.size()), k.tenute);
    for (std::size_t i = 0; i < dopo.size(); ++i)
        EXPECT_EQ(dopo[i], prima[i]);
    if (k.controllata && k.risposta == Answer::No) {
        EXPECT_EQ(f.screen.enabled_of(QSO_ok), false);
        EXPECT_EQ(f.screen.visible_of(Picture_semaf), false);
    } else {
        EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ9AB/P");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CutBack,
                         ::testing::Values(CasoTaglio{"SixLines", 6, {}, false, Answer::Yes, 6},
                                           CasoTaglio{"SevenWithDouple", 7, {7}, false, Answer::Yes, 7},
                                           CasoTaglio{"ElevenToEight", 11, {7, 8}, false, Answer::Yes, 8},
                                           CasoTaglio{"CheckedAnsweredNo", 11, {7}, true, Answer::No, 11},
                                           CasoTaglio{"CheckedAnsweredYes", 11, {7}, true, Answer::Yes, 7}),
                         [](const auto& info) { return info.param.nome; });

TEST(StationDriver, MissingErrorListIsReportedAndNothingStarts) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.dialogs.expect_message(std::string(msg_stazione::kListaErroriAssente));
    f.click(1);
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
}

TEST(StationDriver, ZeroErrorRowAndZeroQsoRowFromColumn92) {
    for (int qso : {10, 0}) {
        DriverFixture f;
        f.classifica({riga("QZ1AA", qso)});
        f.lista_errori("QZ1AA", 6);
        // The doubt keeps the station in hand, so the rebuilt row can be read before any save.
        f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ3CC", "QZ2BB", "JN45AC"}});
        f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
        f.click(1);
        const std::string atteso = " 0    0       500       0.0  0 ";
        ASSERT_EQ(f.console->in_esame().evidenzia().size(), 122u);
        EXPECT_EQ(f.console->in_esame().evidenzia().substr(91), atteso) << qso;
        EXPECT_EQ(f.screen.caption_of(evidenzia), f.console->in_esame().evidenzia());
        EXPECT_EQ(f.console->in_esame().in_corso(), 1);
    }
}

// A check dropped for another station leaves no changed row behind: QZ1AA's row in hand was changed (as a
// confirmation that could not write its files leaves it) and QZ1AA holds its rebuilt row; after the drop
// both are the row as the file holds it, and the next save (QZ2BB's, saved as not checked) writes QZ1AA
// unchecked.
TEST(StationDriver, DroppedCheckPutsTheStationRowBack) {
    DriverFixture f;
    const std::string originale = riga("QZ1AA", 10);
    f.classifica({originale, riga("QZ2BB", 10)});
    f.lista_errori("QZ1AA", 6);
    f.lista_errori("QZ2BB", 6);
    // One locator doubt: QZ1AA's check waits for the operator.
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ8DA", "QZ2BB", "JN45AC"}});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    ASSERT_EQ(f.console->in_esame().in_corso(), true);
    ASSERT_TRUE(riga_gia_controllata(f.console->in_esame().evidenzia()));
    ASSERT_TRUE(
        f.console->classifica().sostituisci_riga_stazione(cut(f.console->in_esame().evidenzia(), 122)));
    // A booking of the check marks the classification as to be saved.
    Prenotazione p;
    p.partner = "QZ2BB";
    p.voce = voce_locator("QZ2BB", "001", "JN45AB", "JN45AC", Km(10));
    p.km = Km(10);
    StationRun run = f.driver->run();
    ASSERT_EQ(prenota_errore(run, p), EsitoPrenotazione::Scritta);
    ASSERT_TRUE(f.console->classifica().da_salvare());

    f.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                std::string(msg_stazione::kAbbandonaControllo2),
                            Answer::Yes);
    f.dialogs.expect_yes_no_cancel(inizio("QZ2BB"), Answer::No);
    f.click(2);
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().in_corso(), false);
    EXPECT_EQ(f.console->classifica().righe()[1], originale);
    EXPECT_EQ(f.console->in_esame().evidenzia(), originale);
    // Its booking gone with it, nothing is left to save: the console can be left.
    EXPECT_EQ(f.console->classifica().da_salvare(), false);

    f.libreria({});
    f.dialogs.expect_yes_no_cancel(inizio("QZ2BB"), Answer::Yes);
    attendi_fine_stazione(f.dialogs);
    f.click(2);
    EXPECT_TRUE(f.dialogs.all_consumed());
    const auto righe = read_lines(*percorso_classifica(f.paths, "1A"));
    ASSERT_EQ(righe.size(), 3u);
    for (const std::string& r : righe)
        if (call_di_riga(r) == "QZ1AA") {
            EXPECT_FALSE(riga_gia_controllata(r)) << r;
        }
}

// A dropped check leaves its station to be checked, its row and its error list agreeing: the row as filing
// wrote it (no result, the claimed km as final score) in the rows in hand and in the file, the list cut back
// to the intake's lines. "1°Vuoto" then offers the station again, and step 6 scores it from that row and
// list. A re-check (its row checked, its list closed by a score block) and a first check of a row saved as
// not checked after "SALTA" (its final score already less the km its bookings took) are dropped alike.
struct CasoAbbandonata {
    const char* nome;
    std::string riga;                 // the station's row as the file holds it
    std::vector<std::string> entrate; // what the list holds after the intake's six lines
    bool gia_controllata;
};

class DroppedCheck : public ::testing::TestWithParam<CasoAbbandonata> {};

TEST_P(DroppedCheck, LeavesTheStationToCheckWithItsRowAndListAgreeing) {
    const CasoAbbandonata& c = GetParam();
    DriverFixture f;
    const std::string intatta = riga("QZ1AA", 10);
    f.classifica({c.riga});
    f.lista_errori("QZ1AA", 6);
    const std::vector<std::string> intake = read_lines(f.lista("QZ1AA"));
    append_lines(f.lista("QZ1AA"), c.entrate);
    // One locator doubt: the check waits for the operator.
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ8DA", "QZ2BB", "JN45AC"}});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    if (c.gia_controllata) {
        f.dialogs.expect_yes_no(std::string(msg_stazione::kGiaControllato), Answer::Yes);
        f.dialogs.expect_message(std::string(msg_stazione::kReportCancellato));
    }
    f.click(1);
    ASSERT_TRUE(f.dialogs.all_consumed());
    ASSERT_TRUE(f.console->in_esame().in_corso());

    // "1°Vuoto", its question answered Yes: the check is dropped and the first station left to check is
    // taken, with no question: QZ1AA again.
    f.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                std::string(msg_stazione::kAbbandonaControllo2),
                            Answer::Yes);
    f.driver->primo_dacontrollare_Click();
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ1AA");
    EXPECT_TRUE(f.console->in_esame().in_corso());

    const std::vector<std::string> file = read_lines(*percorso_classifica(f.paths, "1A"));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1], intatta);
    EXPECT_EQ(f.console->classifica().righe()[1], intatta);
    EXPECT_TRUE(riga_da_esaminare(file[1]));
    const std::vector<std::string> lista = read_lines(f.lista("QZ1AA"));
    EXPECT_EQ(lista, intake);
    // Step 6: the claimed km, nothing taken away.
    const classification::RisultatoStazione r = classification::calcola_stazione(file[1], {}, lista, {}, {});
    EXPECT_EQ(r.qrb_valido, km_dichiarati_di_riga(file[1]));
    EXPECT_EQ(r.qrb_valido, 500);
}

std::string riga_saltata() {
    return stazione("QZ1AA", 10).finale(" 470").percentuale(10);
}

std::string riga_controllata_odx() {
    return stazione("QZ1AA", 10, true).odx_penalizzato().finale(" 470").percentuale(10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedCheck,
    ::testing::Values(
        CasoAbbandonata{"FirstCheck", riga("QZ1AA", 10), {}, false},
        CasoAbbandonata{"FirstCheckAfterSalta", riga_saltata(), {"  1    QZ2BB  errore locator"}, false},
        CasoAbbandonata{
            "ReCheck", riga_controllata_odx(), {"  1    QZ2BB  errore locator", " FINAL SCORE"}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// A station taken again after step 6 scored the category: its row goes back to the row of a station to check
// as its error list is cut back (one change, at the take), without step 6's multiplier and total, and the
// console says that step 6 must be run again; the drop of that check leaves it so. Every other row keeps its
// step-6 columns byte for byte. A station that was not checked leaves its row as it was, total included: the
// file is not written and nothing is said, neither at the take nor at the drop.
TEST(StationDriver, ATakeAndDropAfterStep6KeepTheOtherRowsTotalsAndAskForStep6Again) {
    for (const bool gia_controllata : {true, false}) {
        SCOPED_TRACE(gia_controllata ? "checked" : "not checked");
        DriverFixture f;
        const std::string qz1aa = riga_con_totale(riga("QZ1AA", 10, gia_controllata), "3", "1410");
        f.classifica({qz1aa, riga_con_totale(riga("QZ2BB", 10, true), "2", "940"),
                      riga_con_totale(riga("QZ3CC", 10, true), "1", "470")});
        const std::string prima = slurp(*percorso_classifica(f.paths, "1A"));
        f.lista_errori("QZ1AA", 6);
        // One locator doubt: the check waits for the operator.
        f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ8DA", "QZ2BB", "JN45AC"}});
        f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
        if (gia_controllata) {
            f.dialogs.expect_yes_no(std::string(msg_stazione::kGiaControllato), Answer::Yes);
            f.dialogs.expect_message(std::string(msg_stazione::kReportCancellato));
            f.dialogs.expect_message(msg_console::passo6_da_ripetere("1A", "QZ1AA"));
        }
        f.click(1);
        ASSERT_TRUE(f.console->in_esame().in_corso());
        f.dialogs.verify();
        std::vector<std::string> attese = split_lines(prima);
        if (gia_controllata) {
            attese[0].resize(kLunghezzaRigaCla);
            attese[1] = riga_da_controllare(qz1aa);
            EXPECT_EQ(attese[1].size(), kLunghezzaRigaCla);
        }
        EXPECT_EQ(split_lines(slurp(*percorso_classifica(f.paths, "1A"))), attese) << "after the take";

        f.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                    std::string(msg_stazione::kAbbandonaControllo2),
                                Answer::Yes);
        ASSERT_TRUE(f.driver->lascia_controllo_in_atto());
        f.dialogs.verify();
        const std::string dopo = slurp(*percorso_classifica(f.paths, "1A"));
        if (!gia_controllata) {
            EXPECT_EQ(dopo, prima);
            continue;
        }
        EXPECT_EQ(split_lines(dopo), attese) << "after the drop";
    }
}

TEST(StationDriver, DeletionSinceTheLoadDemandsAReload) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.ricarica.log_cancellato = 1;
    f.dialogs.expect_message(std::string(msg_console::kRileggereDopoCancellazione));
    f.click(1);
    EXPECT_TRUE(f.console->classifica().righe().empty());
    EXPECT_EQ(f.ricarica.log_cancellato, 0);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "");
}

struct CasoIndirizzo {
    std::string testo;
    std::optional<std::string> call;
    std::optional<std::string> mappa;
};

class WebAddress : public ::testing::TestWithParam<CasoIndirizzo> {};

TEST_P(WebAddress, BuiltOnlyFromAValidatedEncodedText) {
    const IndirizziWeb w;
    EXPECT_EQ(indirizzo_call(w, GetParam().testo), GetParam().call);
    EXPECT_EQ(indirizzo_locatore(w, GetParam().testo), GetParam().mappa);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddress,
    ::testing::Values(CasoIndirizzo{"I2ABC/P", "https://www.qrz.com/db/I2ABC%2FP", std::nullopt},
                      CasoIndirizzo{"I2ABC", "https://www.qrz.com/db/I2ABC", std::nullopt},
                      CasoIndirizzo{"I2ABC&x=1", std::nullopt, std::nullopt},
                      CasoIndirizzo{"../etc", std::nullopt, std::nullopt},
                      CasoIndirizzo{"I2 ABC", std::nullopt, std::nullopt},
                      CasoIndirizzo{"\"; rm -rf", std::nullopt, std::nullopt},
                      CasoIndirizzo{"", std::nullopt, std::nullopt},
                      CasoIndirizzo{"JN45AB", "https://www.qrz.com/db/JN45AB",
                                    "https://k7fry.com/grid/?qth=JN45AB&t=n"},
                      CasoIndirizzo{"jn45ab", std::nullopt, "https://k7fry.com/grid/?qth=JN45AB&t=n"},
                      CasoIndirizzo{"JN45A", "https://www.qrz.com/db/JN45A", std::nullopt},
                      CasoIndirizzo{"JN45A&", std::nullopt, std::nullopt}));

TEST(WebAddress, PercentEncodesEveryReservedByte) {
    EXPECT_EQ(percent_encode("A/b c&%~\xE8"), "A%2Fb%20c%26%25~%E8");
}

struct CasoImpostazioni {
    std::string nome;
    std::optional<std::string> file; // the settings file's bytes; nullopt: no file
    std::string ricerca_call;
    std::string mappa_locatori;
};

class WebSettings : public ::testing::TestWithParam<CasoImpostazioni> {};

TEST_P(WebSettings, BaseAddressesFromTheSettingsFileOrTheDefaults) {
    TempDir dir;
    const auto file = dir / names::kMarker;
    if (GetParam().file)
        write_file(file, *GetParam().file);
    const IndirizziWeb w = leggi_indirizzi_web(file);
    EXPECT_EQ(w.indirizzo_ricerca_call, GetParam().ricerca_call);
    EXPECT_EQ(w.indirizzo_mappa_locatori, GetParam().mappa_locatori);
    // The pages are built on the addresses read.
    EXPECT_EQ(indirizzo_call(w, "I2ABC"), GetParam().ricerca_call + "/db/I2ABC");
}

const std::string kCall = "https://www.qrz.com";
const std::string kMappa = "https://k7fry.com";

INSTANTIATE_TEST_SUITE_P(
    Cases, WebSettings,
    ::testing::Values(
        CasoImpostazioni{"NoFile", std::nullopt, kCall, kMappa},
        CasoImpostazioni{"EmptyFile", "", kCall, kMappa},
        CasoImpostazioni{"BothSet",
                         "indirizzo_ricerca_call=https://call.example.org\r\n"
                         "indirizzo_mappa_locatori=http://map.example.org:8080\r\n",
                         "https://call.example.org", "http://map.example.org:8080"},
        CasoImpostazioni{"OneSetBlanksAndSlashDropped",
                         "altro=1\n  indirizzo_mappa_locatori = https://m.example/ \n", kCall,
                         "https://m.example"},
        CasoImpostazioni{
            "LastAcceptedLineWins",
            "indirizzo_ricerca_call=https://a.example\nindirizzo_ricerca_call=https://b.example\n"
            "indirizzo_ricerca_call=javascript:alert(1)\n",
            "https://b.example", kMappa},
        CasoImpostazioni{"UnsafeValuesRefused",
                         "indirizzo_ricerca_call=https://a b.example\nindirizzo_mappa_locatori=file:///etc\n"
                         "indirizzo_ricerca_call=https://\"x\".example\nindirizzo_mappa_locatori=https://\n",
                         kCall, kMappa},
        CasoImpostazioni{"NameMustMatchExactly", "INDIRIZZO_RICERCA_CALL=https://a.example\n", kCall,
                         kMappa}),
    [](const auto& info) { return info.param.nome; });

// "1°Vuoto" or a click on another station while a station's check is in progress: the operator is asked
// first. No leaves the check as it was; Yes cuts the station's error list back to what the intake wrote
// (its bookings go, its row stays unchecked) and takes the next station.
struct CasoLascia {
    const char* nome;
    bool da_primo_vuoto; // "1°Vuoto"; otherwise a click on the other station
    Answer risposta;
};

class LeaveCheckInProgress : public ::testing::TestWithParam<CasoLascia> {};

TEST_P(LeaveCheckInProgress, AsksAndOnYesCutsTheListBack) {
    const CasoLascia& c = GetParam();
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10), riga("QZ3CC", 10)});
    f.lista_errori("QZ1AA", 6);
    f.lista_errori("QZ3CC", 6);
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"}, {"QZ3CC", "QZ2BB", "JN45AC"}});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    ASSERT_EQ(f.console->in_esame().in_corso(), 1);
    ASSERT_EQ(f.console->in_esame().call_in_esame(), "QZ1AA");
    // Something booked for QZ1AA meanwhile.
    append_lines(f.lista("QZ1AA"), {"entry booked"});
    const std::string intake = "riga 1\r\nriga 2\r\nriga 3\r\nriga 4\r\nriga 5\r\nriga 6\r\n";
    const std::string prenotata = intake + "entry booked\r\n";
    ASSERT_EQ(slurp(f.lista("QZ1AA")), prenotata);

    f.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                std::string(msg_stazione::kAbbandonaControllo2),
                            c.risposta);
    if (c.risposta == Answer::Yes && !c.da_primo_vuoto)
        f.dialogs.expect_yes_no_cancel(inizio("QZ3CC"), Answer::Yes);
    if (c.da_primo_vuoto)
        f.driver->primo_dacontrollare_Click();
    else
        f.click(2);
    f.dialogs.verify();

    if (c.risposta == Answer::Yes) {
        EXPECT_EQ(slurp(f.lista("QZ1AA")), intake);
        // QZ1AA stays unchecked, so "1°Vuoto" takes it again; a click takes the station clicked.
        EXPECT_EQ(f.console->in_esame().call_in_esame(), c.da_primo_vuoto ? "QZ1AA" : "QZ3CC");
        EXPECT_FALSE(riga_gia_controllata(f.console->classifica().righe()[1]));
    } else {
        EXPECT_EQ(slurp(f.lista("QZ1AA")), prenotata);
        EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ1AA");
        EXPECT_EQ(f.console->in_esame().in_corso(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveCheckInProgress,
                         ::testing::Values(CasoLascia{"FirstEmptyYes", true, Answer::Yes},
                                           CasoLascia{"FirstEmptyNo", true, Answer::No},
                                           CasoLascia{"OtherStationYes", false, Answer::Yes},
                                           CasoLascia{"OtherStationNo", false, Answer::No}),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------------------
// The order of the stages: a stage says that its rows are done, and the driver alone opens the stage that
// follows, in its turn and once for a station.

// Counts the starts of the unique-call check and of the report check.
struct ContaStadi : ChecksStandIn {
    void unici_Click(StationRun&) override { ++unici_avviati; }
    void cek_rst_Click(StationRun&) override { ++rapporti_avviati; }
    int unici_avviati = 0;
    int rapporti_avviati = 0;
};

struct ConContaStadi {
    ContaStadi conta;
};

// The station QZ1AA in hand, its check open at its first stage.
struct OrdineFixture : ConContaStadi, DriverFixture {
    OrdineFixture() : DriverFixture(&conta) {
        driver->run().stazione.prendi(riga_da_prendere("QZ1AA", "JN45AB"), {});
    }
    StazioneInEsame& stazione() { return driver->run().stazione; }
};

struct CasoOrdine {
    const char* nome;
    // What the chain holds when the stage says its rows are done.
    std::function<void(OrdineFixture&)> prima;
    StadioCatena finito;
    int unici;    // starts of the unique-call check
    int rapporti; // starts of the report check
};

class StageOrder : public ::testing::TestWithParam<CasoOrdine> {};

TEST_P(StageOrder, TheDriverOpensTheStageThatFollowsInItsTurnAndOnce) {
    const CasoOrdine& c = GetParam();
    OrdineFixture f;
    c.prima(f);
    f.driver->righe_decise(c.finito);
    EXPECT_EQ(f.conta.unici_avviati, c.unici);
    EXPECT_EQ(f.conta.rapporti_avviati, c.rapporti);
}

const auto kNiente = [](OrdineFixture&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, StageOrder,
    ::testing::Values(
        CasoOrdine{"TimeStageDoneOpensTheUniqueCalls", kNiente, StadioCatena::locatori_e_orari, 1, 0},
        CasoOrdine{"ATimeRowWaitingOpensNothing",
                   [](OrdineFixture& f) {
                       f.driver->lista_err_orario().mostra_orari({orario_qz1abc("1415", "1403", 12)});
                   },
                   StadioCatena::locatori_e_orari, 0, 0},
        CasoOrdine{"UniqueCallsEndedAreNotOpenedAgain",
                   [](OrdineFixture& f) { f.stazione().termina_unici(); }, StadioCatena::locatori_e_orari, 0,
                   0},
        // After "SALTA" the unique-call check is still reached: its own refusal says that it was skipped.
        CasoOrdine{"AfterSaltaTheUniqueCallsSayTheyWereSkipped",
                   [](OrdineFixture& f) { f.stazione().salta(); }, StadioCatena::locatori_e_orari, 1, 0},
        CasoOrdine{"UniqueStageDoneOpensTheReportCheck",
                   [](OrdineFixture& f) { f.stazione().termina_unici(); }, StadioCatena::unici, 0, 1},
        CasoOrdine{"AUniqueCallListedHoldsTheReportCheck",
                   [](OrdineFixture& f) {
                       f.stazione().termina_unici();
                       f.conta.unici = {"QZ9ZZ"};
                   },
                   StadioCatena::unici, 0, 0},
        CasoOrdine{"UniqueCallsNotEndedHoldTheReportCheck", kNiente, StadioCatena::unici, 0, 0},
        CasoOrdine{"AReportCheckThatRanIsNotStartedAgain",
                   [](OrdineFixture& f) {
                       f.stazione().termina_unici();
                       f.stazione().controlla_rapporto();
                   },
                   StadioCatena::unici, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
