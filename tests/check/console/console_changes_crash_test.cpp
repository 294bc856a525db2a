// The console's own changes (the classification saved and sorted, an entry booked into a station's error
// list, a list re-created with its first entry, the score confirmation that closes a station, with the
// station's tempi.txt line too, the drop of a station whose check is in progress) killed, or failing, at each
// operation of their change (every write, rename, link, removal and sync, the journal's too): after recovery
// and the change made again, the classification, the lists and tempi.txt are byte for byte as after one
// clean change; a failure leaves every file as it was and the message names the file and the cause.

#include "check/console/errors_fixture.h"
#include "check/run/error_list.h"
#include "check/run/station_messages.h"
#include "check/time/duration.h"
#include "contest/classification_file.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"

#include "support/run_dato.h"
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// A booking of a report-number error against `partner`.
Prenotazione prenotazione(std::string_view partner, double km) {
    Prenotazione p;
    p.partner = std::string(partner);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner));
    p.voce = voce_num_ric(partner, "003", "59003", "59004", Km(km));
    p.km = Km(km);
    p.coda_errore = "   19 Contatta il fornitore del software";
    return p;
}

struct Caso {
    const char* nome;
    // Puts the folder and the console where the change starts.
    void (*prepara)(ErrorsFixture&);
    // Makes the change; true when it was made.
    bool (*cambia)(ErrorsFixture&);
    // Whether a failure is told through the dialogs (otherwise it reaches the caller).
    bool avvisa;
    // Queues the answers to the questions the change asks before it writes (none when null).
    void (*risponde)(ScriptedDialogs&) = nullptr;
};

// The change of `caso` made, its questions answered.
bool fai(const Caso& caso, ErrorsFixture& f) {
    if (caso.risponde)
        caso.risponde(f.dialogs);
    return caso.cambia(f);
}

void classifica_caricata(ErrorsFixture& f) {
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ1BB", "QZ2BB", "1210"}, {"QZ1CC", "QZ2BB", "1220"}});
    f.scrivi_classifica(f.cla("1A"), {riga_classifica("QZ1AA", 100, 500), riga_classifica("QZ1BB", 90, 400),
                                      riga_classifica("QZ1CC", 80, 300)});
    f.console->Option1_Click();
    std::string riga = f.console->classifica().righe()[3];
    scrivi_campo(riga, colonne_cla::kErr.fino_a(colonne_cla::kErrQrb), "    1      30");
    scrivi_campo(riga, colonne_cla::kFinale, " 900");
    StazioneInEsame& st = f.run().stazione;
    st.prendi(riga, riga);
    // The row as its check left it: one error of 30 km and the final score of 900.
    st.scegli_riga(3, riga);
    f.console->classifica().segna_da_salvare();
}

void stazione_in_esame(ErrorsFixture& f) {
    f.in_esame("QZ1AA", 100, 12345);
    // Another station's list beside it, and the station's own with one entry already.
    write_crlf(f.lista("QZ1BB"), intestazione_intake("QZ1BB"));
    StationRun run = f.run();
    if (prenota_errore(run, prenotazione("QZ2CC", 20)) != EsitoPrenotazione::Scritta)
        throw std::runtime_error("the first booking failed");
}

void lista_cancellata(ErrorsFixture& f) {
    f.in_esame("QZ1AA", 100, 12345);
    fs::remove(f.lista("QZ1AA"));
}

// QZ1AA in hand with one booking, its check in progress.
void controllo_in_corso(ErrorsFixture& f) {
    stazione_in_esame(f);
}

// The drop of QZ1AA's check, answered Yes: its list is cut back to what the intake wrote.
void abbandona_si(ScriptedDialogs& d) {
    d.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                        std::string(msg_stazione::kAbbandonaControllo2),
                    Answer::Yes);
}
bool lascia_il_controllo(ErrorsFixture& f) {
    return f.driver->lascia_controllo_in_atto();
}

// The station's score confirmed: the backup, the sorted classification and the score block of its list.
bool conferma_il_punteggio(ErrorsFixture& f) {
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto righe = try_read_lines(f.lista("QZ1AA"));
    return righe && !righe->empty() && righe->back().find("FINAL SCORE") != std::string::npos;
}

// QZ1AA's check in progress past its duration summary, tempi.txt holding the lines of two earlier checks (one
// of QZ1AA's): the confirmation adds the station's line with its classification row and score block.
void stazione_con_durata(ErrorsFixture& f) {
    controllo_in_corso(f);
    write_crlf(f.paths.in_field_day("tempi.txt"),
               {tracciato_tempi("1A", "QZ1BB", 50, 3, 10), tracciato_tempi("1A", "QZ1AA", 10, 1, 0)});
    f.driver->run().stazione.registra_durata(tracciato_tempi("1A", "QZ1AA", 120, 4, 15));
}

const Caso kCasi[] = {
    {"ConsoleSave", classifica_caricata,
     [](ErrorsFixture& f) {
         f.console->ordina_Click();
         return !f.console->classifica().da_salvare();
     },
     true},
    {"BookingIntoTheList", stazione_in_esame,
     [](ErrorsFixture& f) {
         StationRun run = f.run();
         return prenota_errore(run, prenotazione("QZ2BB", 345)) == EsitoPrenotazione::Scritta;
     },
     true},
    {"BookingRecreatingTheList", lista_cancellata,
     [](ErrorsFixture& f) {
         StationRun run = f.run();
         return prenota_errore(run, prenotazione("QZ2BB", 345)) == EsitoPrenotazione::Scritta;
     },
     true},
    {"ScoreConfirmation", stazione_in_esame, conferma_il_punteggio, true},
    {"StationDropped", controllo_in_corso, lascia_il_controllo, true, abbandona_si},
    {"ScoreConfirmationWithTheDurationLine", stazione_con_durata, conferma_il_punteggio, true},
};

// True when `testo` holds "file: <a file of the program folder> - <causa>", the file not one of the hidden
// names under which a change keeps an old content or writes a new one.
bool nomina_file_e_causa(const std::string& testo, const ContestPaths& paths, std::string_view causa) {
    const std::string inizio = "file: " + paths.programma().string() + "/";
    const std::size_t a = testo.find(inizio);
    const std::size_t b = testo.find(" - " + std::string(causa), a);
    if (a == std::string::npos || b == std::string::npos)
        return false;
    const std::string nome = fs::path(testo.substr(a + 6, b - a - 6)).filename().string();
    return nome.find(".volpe-undo") == std::string::npos && nome.find(".volpe-tmp") == std::string::npos;
}

struct Riferimento {
    std::map<std::string, std::string> prima;
    std::map<std::string, std::string> dopo;
    int operazioni = 0;
};

// One clean change of the case: the folder before and after, and how many operations it makes.
Riferimento riferimento(const Caso& caso) {
    Riferimento r;
    ErrorsFixture f;
    caso.prepara(f);
    r.prima = tree_snapshot(f.paths.programma());
    r.operazioni = count_operations([&] {
        if (!fai(caso, f))
            throw std::runtime_error("the clean change failed");
    });
    r.dopo = tree_snapshot(f.paths.programma());
    return r;
}

class ConsoleChange : public ::testing::TestWithParam<Caso> {};

TEST_P(ConsoleChange, KilledAtEveryOperationRecoveryAndARerunEndAsOneCleanChange) {
    const Caso& caso = GetParam();
    const Riferimento r = riferimento(caso);
    ASSERT_NE(r.prima, r.dopo);
    ASSERT_GE(r.operazioni, 6);
    for (const Kill modo : {Kill::BeforeWrite, Kill::TornWrite}) {
        for (int k = 1; k <= r.operazioni; ++k) {
            SCOPED_TRACE("killed at operation " + std::to_string(k) +
                         (modo == Kill::TornWrite ? ", half-way through a write" : ""));
            ErrorsFixture f;
            caso.prepara(f);
            ASSERT_TRUE(run_killed_at(k, modo, [&] { fai(caso, f); }));
            AutoDialogs dialogs;
            ASSERT_TRUE(ripristina_e_avvisa(f.paths, dialogs));
            const auto dopo_ripristino = tree_snapshot(f.paths.programma());
            ASSERT_TRUE(dopo_ripristino == r.prima || dopo_ripristino == r.dopo)
                << "all or nothing: " << snapshot_differences(dopo_ripristino, r.prima);
            if (dopo_ripristino == r.prima) {
                ASSERT_TRUE(fai(caso, f)) << "the change can be made again";
            }
            EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo)
                << snapshot_differences(tree_snapshot(f.paths.programma()), r.dopo);
            if (HasFailure())
                return;
        }
    }
}

TEST_P(ConsoleChange, AFailureAtEveryOperationChangesNothingNamesItsCauseAndTheRetryEndsAsOneCleanChange) {
    const Caso& caso = GetParam();
    const Riferimento r = riferimento(caso);
    for (int k = 1; k <= r.operazioni; ++k) {
        SCOPED_TRACE("failing at operation " + std::to_string(k));
        ErrorsFixture f;
        caso.prepara(f);
        f.dialogs.set_failure_handler([](const std::string&) {});
        // Only the removal of a copy the change kept fails once it counted: the change went through, and the
        // next start leaves the folder as one clean change.
        const auto esito = run_failing_at(k, ENOSPC, [&] { return fai(caso, f); });
        const bool contata = check_run_with_a_failure(esito, f.paths, r.dopo);
        if (HasFailure())
            return;
        if (contata)
            continue;
        if (caso.avvisa) {
            // One message, after the case's own question if it asks one, naming a file of the folder (never a
            // hidden name of the mechanism) and the cause.
            const auto testi = f.dialogs.texts();
            ASSERT_FALSE(testi.empty());
            EXPECT_EQ(f.dialogs.shown().back().kind, PromptKind::Message);
            EXPECT_TRUE(nomina_file_e_causa(testi.back(), f.paths, "disco pieno")) << testi.back();
        }
        EXPECT_FALSE(fs::exists(percorso_giornale(f.paths)));
        EXPECT_EQ(tree_snapshot(f.paths.programma()), r.prima)
            << snapshot_differences(tree_snapshot(f.paths.programma()), r.prima);
        EXPECT_TRUE(fai(caso, f));
        EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo)
            << snapshot_differences(tree_snapshot(f.paths.programma()), r.dopo);
        if (HasFailure())
            return;
    }
}

// The console's changes write only under the folder's guard: in a process that does not hold the folder, or
// while a change of the files is left half made and cannot be undone, they say so and write nothing; once the
// folder is held again, or the journal dealt with, the same change ends as one clean change.
TEST(ConsoleChangeUnderTheGuard, NotHeldOrWithAChangeLeftPendingNothingIsWritten) {
    for (const bool pendente : {false, true}) {
        for (const Caso& caso : kCasi) {
            SCOPED_TRACE(std::string(caso.nome) + (pendente ? ", a change left pending" : ", not held"));
            const Riferimento r = riferimento(caso);
            ErrorsFixture f;
            caso.prepara(f);
            const fs::path giornale = percorso_giornale(f.paths);
            if (pendente)
                write_file(giornale, "not a journal\n");
            else
                ProgramLock::release(f.paths);
            const auto prima = tree_snapshot(f.paths.programma());
            if (caso.risponde)
                caso.risponde(f.dialogs);
            f.dialogs.expect_message(
                pendente ? msg_transazione::non_ripristinato({{giornale, "giornale non leggibile"}})
                         : std::string(msg_blocco::kNonRiservata));
            EXPECT_FALSE(caso.cambia(f));
            f.dialogs.verify();
            EXPECT_EQ(tree_snapshot(f.paths.programma()), prima)
                << snapshot_differences(tree_snapshot(f.paths.programma()), prima);
            if (pendente)
                fs::remove(giornale);
            else
                lock_program(f.paths);
            EXPECT_TRUE(fai(caso, f));
            EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleChange, ::testing::ValuesIn(kCasi),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
