// The not-in-log stage in the console: the check filling both lists, the row click, the waiver and the end
// of the stage that starts the report check.
#include "check/console/catena_controlli.h"
#include "check/not_in_log/not_in_log_checks.h"
#include "check/run/console_controls.h"
#include "check/run/station_driver.h"
#include "check/search/search_fixture.h"
#include "check/unique/unique_checks_fixture.h"
#include "common/text.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/list_texts.h"
#include "support/run_dato.h"
#include "support/station_row.h"
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace c = ctl::check;

struct Qso {
    // Owner of the log the QSO is written in.
    std::string titolare;
    std::string call;
    std::string locatore;
    // Distance written to the libraries, and shown in Lista_simili as the row's number.
    double km = 123;
};

// The driver's later checks, built before the search fixture that hands them to the driver.
struct ConContatore {
    // Listed as the first base, so conta is built before SearchFixture takes its address: base
    // classes are built in declaration order.
    ChecksCounting conta;
};

// The driver's later checks count the starts of the report check.
struct NotInLogFixture : ConContatore, SearchFixture {
    NotInLogFixture() : SearchFixture(&conta) {
        // The check is built here because it needs the console parts, driver and search that
        // SearchFixture made.
        check = std::make_unique<NotInLogChecks>(parti_notlog(*console), *driver, *ricerca, screen, dialogs);
        console->classifica().scegli(percorso_classifica(paths, "1A")->string());
        // Its check in progress, as the driver's start leaves it.
        driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AB"), {});
        // The partners' errors shown (the option hides them at start-up).
        console->check12_Click();
    }
    // Rewrites the band library, the total library and the participant list of category 1A; every
    // participant is placed in JN45AB.
    void contest(const std::vector<Qso>& qso, const std::vector<std::string>& stazioni) {
        std::vector<std::string> lib, tot, part;
        for (const Qso& q : qso) {
            const QsoLibreria l{q.call, q.locatore, q.km, "MI"};
            lib.push_back(*tracciato_lib_banda(fit(q.titolare, 12), l));
            tot.push_back(*tracciato_libreria_totale(fit(q.titolare, 12), "1A", l));
        }
        for (const std::string& s : stazioni)
            part.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
        write_crlf(store_paths(paths, "1A").lib_banda, lib);
        write_crlf(store_paths(paths, "1A").libreria_ita_est, tot);
        write_crlf(store_paths(paths, "1A").partecipanti_ita, part);
    }
    // The stage as the unique-call step opens it once its own calls are all decided: `Lista_simili` emptied,
    // then the check.
    bool avvia() {
        // The snapshot is refreshed after contest() has rewritten the files; without it the check
        // would read the old contents.
        snapshot.aggiorna();
        snapshot.libreria_ita_est().aggiorna();
        libs = StationLibraries(snapshot, "QZ2ABC");
        // The run bound to this station's libraries is passed by value to not_Click.
        StationRun run = con_librerie(driver->run(), libs, snapshot);
        run.stazione.termina_unici();
        driver->lista_simili().svuota_simili();
        return check->not_Click(run);
    }
    // The rows of `Lista_simili` and the explanations of the missing QSOs among them, as shown.
    std::vector<std::string> simili() const { return testi(driver->lista_simili().righe()); }
    // Only RigaNotInLog rows carry an explanation; any other row kind is skipped, so the result
    // can be shorter than simili().
    std::vector<std::string> spiegazioni() const {
        std::vector<std::string> out;
        for (const ListaSimili::Riga& r : driver->lista_simili().righe())
            if (const auto* n = std::get_if<RigaNotInLog>(&r))
                out.push_back(n->notlog);
        return out;
    }
    // Two missing QSOs: QZ5XYZ miswrote the call (a "NO errore" row), QZ8CC has no trace ("NOT in log").
    void due_righe() {
        // QZ2ABC worked QZ5XYZ at 100 km and QZ8CC at 300 km. QZ5XYZ logged QZ2ABD, a near miss,
        // while QZ8CC logged only QZ1ZZ.
        contest({{"QZ2ABC", "QZ5XYZ", "JN55CD", 100},
                 {"QZ2ABC", "QZ8CC", "JN55CD", 300},
                 {"QZ5XYZ", "QZ2ABD", "JN45AB"},
                 {"QZ8CC", "QZ1ZZ", "JN45AB"}},
                {"QZ2ABC", "QZ5XYZ", "QZ8CC"});
        // A failed ASSERT here returns only from this helper, so the calling test keeps running.
        ASSERT_TRUE(avvia());
    }
    std::unique_ptr<NotInLogChecks> check;
    // Built from paths, which SearchFixture provides before the members are built.
    StoreSnapshot snapshot{paths};
    StationLibraries libs;
};

// Rows read call in 12 columns, then km, then the verdict. Both lists hold two rows in the same
// order, and the first row's verdict sets the button colours.
TEST(NotInLogChecks, FillsBothListsInStepAndProposesTheFirstVerdict) {
    NotInLogFixture f;
    f.due_righe();
    const auto simili = f.screen.items_of(c::Lista_simili);
    ASSERT_EQ(simili.size(), 2u);
    EXPECT_EQ(simili[0], fit("QZ5XYZ", 12) + "100   NO errore");
    EXPECT_EQ(simili[1], fit("QZ8CC", 12) + "300   NOT in log");
    EXPECT_EQ(f.screen.items_of(c::lista_notlog).size(), 2u);
    EXPECT_EQ(f.simili(), simili);
    EXPECT_EQ(f.check->n_unici_da_esaminare(), 2u);
    // The first row is selected and its "NO errore" colours the waiver light green.
    EXPECT_EQ(f.screen.selection_of(c::Lista_simili), 0);
    EXPECT_EQ(f.screen.selection_of(c::lista_notlog), 0);
    EXPECT_EQ(f.screen.background_of(c::no_errore), colours::kLightGreen);
    EXPECT_EQ(f.screen.background_of(c::NO_in_log), Colour::button_face());
    EXPECT_EQ(f.screen.visible_of(c::Frame_unici), true);
    EXPECT_EQ(f.screen.visible_of(c::vedi_log2), true);
    EXPECT_EQ(f.screen.enabled_of(c::unici), false);
    EXPECT_EQ(f.screen.caption_of(c::Label22), " NOT in LOG");
}

// Selecting row 1 in Lista_simili moves lista_notlog to row 1. The colours follow that row's NOT
// in log verdict.
TEST(NotInLogChecks, RowKOfTheListSelectsRowKOfTheExplanations) {
    NotInLogFixture f;
    f.due_righe();
    f.console->comandi().click_lista(c::Lista_simili, 1);
    EXPECT_EQ(f.screen.selection_of(c::lista_notlog), 1);
    EXPECT_EQ(f.screen.background_of(c::NO_in_log), colours::kLightRed);
    EXPECT_EQ(f.screen.background_of(c::no_errore), Colour::button_face());
}

// The stage is switched off before the run. avvia empties Lista_simili, but the old explanation
// stays in lista_notlog, and the unique-call controls are disabled and hidden.
TEST(NotInLogChecks, SwitchedOffLeavesTheListsAndDisablesUnici) {
    NotInLogFixture f;
    f.console->NOT_IN_LOG_Click();
    f.contest({{"QZ2ABC", "QZ8CC", "JN55CD"}, {"QZ8CC", "QZ1ZZ", "JN45AB"}}, {"QZ2ABC", "QZ8CC"});
    f.driver->lista_simili().aggiungi(RigaNotInLog{fit("QZ7ZZ", 12), "1   ", false, "una riga di prima"});
    EXPECT_TRUE(f.avvia());
    EXPECT_TRUE(f.simili().empty());
    EXPECT_EQ(f.screen.items_of(c::lista_notlog), std::vector<std::string>{"una riga di prima"});
    EXPECT_EQ(f.screen.items_of(c::Lista_simili).size(), 0u);
    EXPECT_EQ(f.screen.enabled_of(c::unici), false);
    EXPECT_EQ(f.screen.background_of(c::unici), Colour::button_face());
    EXPECT_EQ(f.screen.visible_of(c::Frame_unici), false);
}

// A missing total library gives kLibreriaMancante and false. unici is never touched, so the
// recording screen has no value for it, and the report check does not start.
TEST(NotInLogChecks, AFailureGivesItsMessageAndStopsTheChain) {
    NotInLogFixture f;
    f.contest({{"QZ2ABC", "QZ8CC", "JN55CD"}}, {"QZ2ABC", "QZ8CC"});
    std::filesystem::remove(store_paths(f.paths, "1A").libreria_ita_est);
    f.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    EXPECT_FALSE(f.avvia());
    // The check ended before its last step: `unici` and the frame are left as they were.
    EXPECT_EQ(f.screen.enabled_of(c::unici), std::nullopt);
    EXPECT_EQ(f.conta.controlli_rst, 0);

    const auto tot = store_paths(f.paths, "1A").libreria_ita_est;
    // A directory where the library file should be makes the read fail in another way; the message
    // carries the error number asserted below.
    std::filesystem::create_directory(tot);
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_FALSE(f.avvia());
    EXPECT_NE(f.check->ultimo_messaggio().find(" errore imprevisto numero: 75"), std::string::npos);
}

// Waiving row 1 removes QZ8CC from both lists and the counters drop to 1. No error list file is
// created.
TEST(NotInLogChecks, TheWaiverRemovesTheRowFromBothListsAndWritesNothing) {
    NotInLogFixture f;
    f.due_righe();
    const auto lista = percorso_lista_errori(f.paths, "1A", "QZ2ABC");
    f.console->comandi().click_lista(c::Lista_simili, 1);
    f.check->no_errore_Click();
    EXPECT_EQ(f.simili(), std::vector<std::string>{fit("QZ5XYZ", 12) + "100   NO errore"});
    ASSERT_EQ(f.spiegazioni().size(), 1u);
    EXPECT_EQ(f.spiegazioni()[0].rfind("QZ5XYZ    Ha scritto  QZ2ABD", 0), 0u);
    EXPECT_EQ(f.screen.items_of(c::lista_notlog), f.spiegazioni());
    EXPECT_EQ(f.check->n_unici_da_esaminare(), 1u);
    EXPECT_EQ(f.screen.text_of(c::num_unici), "1");
    EXPECT_EQ(f.screen.selection_of(c::Lista_simili), 0) << "the first row left is selected";
    EXPECT_FALSE(std::filesystem::exists(lista));
    EXPECT_EQ(f.conta.controlli_rst, 0);
}

// With no selection the waiver changes neither list nor the counter.
TEST(NotInLogChecks, WithNoRowSelectedTheWaiverChangesNoList) {
    NotInLogFixture f;
    f.due_righe();
    f.driver->lista_simili().scegli(-1);
    f.check->no_errore_Click();
    EXPECT_EQ(f.simili().size(), 2u);
    EXPECT_EQ(f.check->n_unici_da_esaminare(), 2u);
    EXPECT_EQ(f.conta.controlli_rst, 0);
}

// Each waiver takes the selected row 0, so two waivers clear both lists. Only the second starts
// the report check, and it hides the verdict buttons.
TEST(NotInLogChecks, AfterTheLastVerdictBothListsAreEmptyAndTheReportCheckRunsOnce) {
    NotInLogFixture f;
    f.due_righe();
    f.check->no_errore_Click();
    EXPECT_EQ(f.conta.controlli_rst, 0);
    f.check->no_errore_Click();
    EXPECT_TRUE(f.simili().empty());
    EXPECT_TRUE(f.screen.items_of(c::Lista_simili).empty());
    EXPECT_TRUE(f.screen.items_of(c::lista_notlog).empty());
    EXPECT_EQ(f.conta.controlli_rst, 1);
    EXPECT_EQ(f.screen.visible_of(c::NO_in_log), false);
    EXPECT_EQ(f.screen.visible_of(c::no_errore), false);
    EXPECT_EQ(f.screen.background_of(c::check_N_ric), colours::kLightGreen);
}

// A waiver stops the line blinking: counter to 0, timer off, and the caption back to "NO error".
TEST(NotInLogChecks, TheWaiverStopsTheBlinking) {
    NotInLogFixture f;
    f.due_righe();
    f.console->lampeggio().lampeggia_linee();
    f.check->no_errore_Click();
    EXPECT_EQ(f.console->lampeggio().lampeggio_linee(), 0);
    EXPECT_EQ(f.host.timer_, false);
    EXPECT_EQ(f.screen.caption_of(c::no_errore), "NO error");
}

// The stage with one row for the partner QZ5XYZ, who logged `loggato` where the station's QSO is; the
// station under check is `call`.
struct VistaFixture : NotInLogFixture {
    // The station's 1401 QSO with QZ5XYZ matches QZ5XYZ's 1401 QSO, logged as `loggato`. One
    // selected RigaNotInLog row points the view at QZ5XYZ.
    void riga(std::string_view call, std::string_view loggato) {
        driver->run().stazione.prendi(riga_da_prendere(call, "JN45AB"), {});
        qso(call, record("1359", "QZ1OTH"));
        qso(call, record("1401", "QZ5XYZ"));
        qso("QZ5XYZ", record("1400", "QZ9ZZZ"));
        qso("QZ5XYZ", record("1401", loggato));
        partecipante(call, "JN45AB");
        partecipante("QZ5XYZ", "JN45AA");
        driver->lista_simili().aggiungi(
            RigaNotInLog{fit("QZ5XYZ", 12), "123 ", false, "Nel log di QZ5XYZ  non risulta"});
        driver->lista_simili().scegli(0);
    }
    // The last n lines of corrisp; n is clamped to its size so the iterator stays in range.
    std::vector<std::string> coda(std::size_t n) const {
        const auto& v = corrisp();
        return std::vector<std::string>(v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())),
                                        v.end());
    }
};

TEST(NotInLogView, BothLogsWithTheStationsQsoWithThePartnerSelected) {
    VistaFixture f;
    f.riga("QZ2ABC", "QZ9QQQ");
    f.check->vedi_log2_Click();
    const auto esame = testi(f.ricerca->log_call_esame().righe());
    ASSERT_EQ(esame.size(), 2u);
    const std::string linea = tracciato_somma_qso(record("1401", "QZ5XYZ"), "JN45AA", "QZ2ABC");
    // The shown line is the summed QSO record without its last 21 characters, prefixed by the
    // station's call and a space.
    EXPECT_EQ(esame[1], "QZ2ABC " + linea.substr(0, linea.size() - 21));
    EXPECT_EQ(f.screen.selection_of(c::List_log_call_esame), 1);
    EXPECT_EQ(f.screen.visible_of(c::Frame_Log_errori_tempo), true);
    EXPECT_EQ(f.screen.visible_of(c::Frame_Classifica_gene_banda), false);
    EXPECT_EQ(f.screen.caption_of(c::cerca_qso2), "Cerca il qso di QZ2ABC nel log di QZ5XYZ");
}

// A one-letter miss blames the partner; swapped letters warn of a possibly valid call. An exact
// 12-character match marks a probable NOT IN LOG and starts one blinking. A fresh fixture per case
// keeps state from leaking between cases.
TEST(NotInLogView, EachRatingAddsItsLines) {
    struct Caso {
        const char* call;
        const char* loggato;
        std::vector<std::string> righe;
        const char* didascalia_no_errore;
        bool lampeggia;
    };
    const std::vector<Caso> casi = {
        {"QZ2ABC",
         "QZ2ABD",
         {" ", "Probabile errore del corrispondente. NO QUESTO LOG"},
         "NO ERROR di QZ2ABC",
         false},
        {"QZ2ABC",
         "QZ2BAC",
         {" ", "Attenzione, il call qui elencato potrebbe essere un call valido,",
          "se non sono state invertire le lettere del call. ",
          "Verifica con l' orario se potrebbe essere lo stesso qso."},
         "NO ERROR di QZ2ABC",
         false},
        {"QZ2ABCDEFGH1",
         "QZ2ABCDEFGH1",
         {" ", "Attenzione, il call qui elencato potrebbe essere un call valido.", " ",
          "Il call QZ5XYZ sopra evidenziato \xE8 un probabile NOT IN LOG."},
         nullptr,
         true},
    };
    for (const Caso& k : casi) {
        VistaFixture f;
        f.riga(k.call, k.loggato);
        f.check->vedi_log2_Click();
        EXPECT_EQ(f.coda(k.righe.size()), k.righe) << k.loggato;
        // Only the cases that name a caption check it.
        if (k.didascalia_no_errore) {
            EXPECT_EQ(f.screen.caption_of(c::no_errore), k.didascalia_no_errore) << k.loggato;
        }
        EXPECT_EQ(f.console->lampeggio().lampeggio_linee(), k.lampeggia ? 1 : 0) << k.loggato;
        EXPECT_EQ(f.host.timer_.value_or(false), k.lampeggia) << k.loggato;
        // The first tick hides Line8 and Line1 and the second shows Line9, so each tick toggles
        // the lines; the waiver then switches the timer off.
        if (k.lampeggia) {
            // Each tick of the timer shows or hides the three lines; the waiver stops it.
            EXPECT_EQ(f.screen.visible_of(c::Line8), true);
            f.console->lampeggio().Timer1_Timer();
            EXPECT_EQ(f.screen.visible_of(c::Line8), false);
            EXPECT_EQ(f.screen.visible_of(c::Line1), false);
            f.console->lampeggio().Timer1_Timer();
            EXPECT_EQ(f.screen.visible_of(c::Line9), true);
            f.check->no_errore_Click();
            EXPECT_EQ(f.host.timer_, false);
            EXPECT_EQ(f.console->lampeggio().lampeggio_linee(), 0);
        }
    }
}

// With no row selected the view warns, then searches an empty partner. The caption ends with no
// name, no QSO is listed, and corrisp starts with the not-exists line.
TEST(NotInLogView, WithNoRowSelectedItSaysSoAndSearchesAnEmptyPartner) {
    VistaFixture f;
    f.riga("QZ2ABC", "QZ9QQQ");
    f.driver->lista_simili().scegli(-1);
    f.dialogs.expect_message(" Seleziona un qso ");
    f.check->vedi_log2_Click();
    EXPECT_EQ(f.screen.visible_of(c::Frame_Log_errori_tempo), true);
    EXPECT_EQ(f.screen.caption_of(c::cerca_qso2), "Cerca il qso di QZ2ABC nel log di ");
    EXPECT_TRUE(f.ricerca->log_call_esame().empty());
    EXPECT_EQ(f.corrisp().front(), "  Il qso NON esiste sul log di QZ2ABC");
}

// The rating of an earlier partner search (the button, pressed in another stage or for another station)
// is not this view's: a view whose station holds no QSO with the partner rates nothing and adds no verdict.
TEST(NotInLogView, AViewWithoutTheQsoShowsNoVerdictOfAnEarlierSearch) {
    // The earlier cerca_qso2_Click leaves a rated row behind. The later view with no selection
    // must list exactly four lines and no "NO ERROR" caption, so it shows none of that rating.
    VistaFixture f;
    f.riga("QZ2ABC", "QZ2ABD");
    f.esame("QZ2ABC", {record("1401", "QZ5XYZ")});
    f.ricerca->cerca_qso2_Click();
    ASSERT_NE(f.corrisp().front().find(" (1 err.) "), std::string::npos) << "the earlier search rated a row";
    f.driver->lista_simili().scegli(-1);
    f.dialogs.expect_message(" Seleziona un qso ");
    f.check->vedi_log2_Click();
    f.dialogs.verify();
    const std::vector<std::string> atteso = {"  Il qso NON esiste sul log di QZ2ABC", "",
                                             "      questo \xE8 un problema del programma.", ""};
    EXPECT_EQ(f.corrisp(), atteso) << "no verdict line after the four rows";
    EXPECT_NE(f.screen.caption_of(c::no_errore), "NO ERROR di QZ2ABC");
}

// With no row added the list is empty; the screen is cleared first, so only this click's changes
// are recorded. The click opens the report-check frame and never touches the time-error frame.
TEST(NotInLogView, AnEmptyListOpensTheReportCheckFrame) {
    VistaFixture f;
    f.screen.clear();
    f.check->vedi_log2_Click();
    EXPECT_EQ(f.screen.visible_of(c::Frame_chk_rst), true);
    EXPECT_EQ(f.screen.focused(), std::string(c::check_N_ric));
    EXPECT_EQ(f.screen.enabled_of(c::cek_rst), true);
    EXPECT_EQ(f.screen.visible_of(c::Frame_Log_errori_tempo), std::nullopt);
}

} // namespace
} // namespace volpe::test

namespace volpe::test {
namespace {

// The station's error list as the intake starts it: six header lines.
std::vector<std::string> intestazione() {
    // Six lines, so the first booking becomes the seventh.
    return {std::string(77, '='), "         Lista errori contest BRUGHIERA   2024",
            " intestazione",      " Call: QZ2ABC      Loc. JN45AB",
            std::string(77, '-'), " colonne"};
}

// Fields of 7 + 12 + 7 + 10 + 20 + 11 + 1 = 68 characters before km. A four-character km such as
// "300 " gives the 72 the first booking test checks.
std::string voce_attesa(int n, std::string_view partner, std::string_view km) {
    return fit(" " + cut(" " + std::to_string(n), 3), 7) + fit(partner, 12) + "000    " + "NOT in LOG" +
           std::string(20, ' ') + std::string(11, ' ') + "-" + std::string(km);
}

struct BookingFixture : NotInLogFixture {
    BookingFixture() {
        // The error list starts with only the header, so every booking test can count lines from
        // 6.
        lista = percorso_lista_errori(paths, "1A", "QZ2ABC");
        write_crlf(lista, intestazione());
        // The station's row claims 5000 km, as the console shows it.
        driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AB", 5000), {});
        due_righe();
    }
    std::vector<std::string> righe_lista() const { return read_lines(lista); }
    std::filesystem::path lista;
};

// Booking QZ8CC appends entry 1 with its 300 km. The final QRB goes from 5000 to 5000 - 300 =
// 4700, and the row leaves both lists.
TEST(NotInLogBooking, TheEntryByteForByteAndTheScore) {
    BookingFixture f;
    f.console->comandi().click_lista(c::Lista_simili, 1);
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    const auto righe = f.righe_lista();
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe.back(), voce_attesa(1, "QZ8CC", "300 "));
    EXPECT_EQ(righe.back().size(), 72u);
    EXPECT_EQ(f.console->in_esame().n_errori_lista(), 1);
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(300));
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
    EXPECT_EQ(f.console->in_esame().qrb_finale(), 4700);
    EXPECT_EQ(f.screen.caption_of(c::QRB_ufficiale_finale), "4700");
    // The row leaves both lists; the first row left is selected.
    EXPECT_EQ(f.simili(), std::vector<std::string>{fit("QZ5XYZ", 12) + "100   NO errore"});
    EXPECT_EQ(f.spiegazioni().size(), 1u);
    EXPECT_EQ(f.screen.items_of(c::lista_notlog).size(), 1u);
    EXPECT_EQ(f.check->n_unici_da_esaminare(), 1u);
    EXPECT_EQ(f.screen.selection_of(c::Lista_simili), 0);
    EXPECT_EQ(f.conta.controlli_rst, 0);
}

// A row whose verdict was "NO errore" is still booked as NOT in LOG with its 100 km.
TEST(NotInLogBooking, ANoErroreRowIsBookedAllTheSame) {
    BookingFixture f;
    f.console->comandi().click_lista(c::Lista_simili, 0);
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.righe_lista().back(), voce_attesa(1, "QZ5XYZ", "100 "));
}

// A NOT in LOG entry already in the list for QZ8CC refuses a second one: the message appears,
// nothing is written, the row stays and no km are lost. An "errore call" entry does not refuse it,
// and the new entry is numbered 2.
TEST(NotInLogBooking, ASecondOneForThePartnerIsRefusedAnotherErrorTypeIsNot) {
    {
        BookingFixture f;
        append_lines(f.lista, {voce_attesa(1, "QZ8CC", "300 ")});
        f.driver->run().stazione.prenota(std::nullopt, ""); // one entry in the list
        f.console->comandi().click_lista(c::Lista_simili, 1);
        f.dialogs.expect_message(" Il call QZ8CC        \xE8 gi\xE0 presente  sulla lista degli errori \r"
                                 "    \r"
                                 " Se con lo stesso call sono stati commessi pi\xF9 errori, \r"
                                 " non \xE8 possibile penalizzarlo pi\xF9 di una volta. \r"
                                 " \r"
                                 " Per proseguire considera valido il qso.");
        f.check->NO_in_log_Click(test::dato(f.driver->run()));
        EXPECT_EQ(f.righe_lista().size(), 7u);
        EXPECT_EQ(f.simili().size(), 2u) << "the row stays for a waiver";
        EXPECT_EQ(f.check->n_unici_da_esaminare(), 2u);
        EXPECT_EQ(f.console->in_esame().km_persi(), Km(0));
    }
    {
        BookingFixture f;
        const std::string errore_call = fit("  1", 7) + fit("QZ8CC", 12) + fit("12", 7) +
                                        fit("errore call", 18) + fit("QZ8CC", 12) + fit("QZ8CD", 11) + "-" +
                                        "300 ";
        append_lines(f.lista, {errore_call});
        f.driver->run().stazione.prenota(std::nullopt, ""); // one entry in the list
        f.console->comandi().click_lista(c::Lista_simili, 1);
        f.check->NO_in_log_Click(test::dato(f.driver->run()));
        EXPECT_EQ(f.righe_lista().back(), voce_attesa(2, "QZ8CC", "300 "));
    }
}

// The row is replaced with a blank four-space distance. The entry ends in those spaces, counts as
// a classification error and loses 0 km.
TEST(NotInLogBooking, ABlankDistanceBooksNothingLost) {
    BookingFixture f;
    // The second row again, with a blank distance.
    f.driver->lista_simili().togli(1);
    f.driver->lista_simili().aggiungi(RigaNotInLog{fit("QZ8CC", 12), "    ", false, "senza distanza"});
    f.console->comandi().click_lista(c::Lista_simili, 1);
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.righe_lista().back(), voce_attesa(1, "QZ8CC", "    "));
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(0));
}

// No selection gives two beeps and leaves the file at its six header lines.
TEST(NotInLogBooking, WithNoRowSelectedItBeepsTwiceAndBooksNothing) {
    BookingFixture f;
    f.driver->lista_simili().scegli(-1);
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.beeper.beeps, 2);
    EXPECT_EQ(f.righe_lista().size(), 6u);
    EXPECT_EQ(f.simili().size(), 2u);
    EXPECT_EQ(f.conta.controlli_rst, 0);
}

// Each booking takes row 0: QZ5XYZ first, which also stops the blinking, then QZ8CC. Two entries
// make 8 lines and 100 + 300 = 400 km lost, and the report check starts once.
TEST(NotInLogBooking, AfterTheLastBookingTheReportCheckRunsOnce) {
    BookingFixture f;
    f.console->lampeggio().lampeggia_linee();
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.host.timer_, false) << "a verdict stops the blinking";
    EXPECT_EQ(f.console->lampeggio().lampeggio_linee(), 0);
    f.check->NO_in_log_Click(test::dato(f.driver->run()));
    EXPECT_TRUE(f.simili().empty());
    EXPECT_TRUE(f.screen.items_of(c::lista_notlog).empty());
    EXPECT_EQ(f.conta.controlli_rst, 1);
    EXPECT_EQ(f.righe_lista().size(), 8u);
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(400));
}

} // namespace
} // namespace volpe::test
