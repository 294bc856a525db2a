// The error list: the one-penalty rules, the re-created list, the booking as one
// transaction with the station's figures, row and ODX mark.
#include "check/console/errors_fixture.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "common/errors.h"
#include "support/full_disk.h"

#include "contest/transazione.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

// One case of the percentage field: `errori` bookings made on a station whose classification row
// holds `qso` contacts, and `campo`, the eight characters expected from column 114 of the
// highlighted row.
struct CasoPercentuale {
    int errori;
    int qso;
    std::string campo;
};

class PercentageField : public ::testing::TestWithParam<CasoPercentuale> {};

// The percentage is the bookings over the row's qso count: 1 of 3 gives "33.3", 3 of 120 gives "
// 2.5", 1 of 200 gives " .5" with no leading zero, and 3 of 3 gives "100" with no decimal.
TEST_P(PercentageField, LastEightColumnsOfTheRow) {
    const CasoPercentuale& c = GetParam();
    StazioneInEsame st;
    // The third figure stays at 1000 in every case, so only the qso count and the number of
    // bookings change the field.
    st.prendi(riga_classifica("QZ1AA", c.qso, 1000), {});
    // Each call books a zero-km error against the same partner straight on the station, so the
    // count of calls alone sets the error figure.
    for (int k = 0; k < c.errori; ++k)
        st.prenota(Km(0), "QZ2BB");
    // Comparing the tail from column 114 with an eight-character field also requires the row to be
    // exactly 122 characters long.
    EXPECT_EQ(st.evidenzia().substr(114), c.campo);
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentageField,
                         ::testing::Values(CasoPercentuale{3, 3, "100   0 "},
                                           CasoPercentuale{1, 3, "33.3  0 "},
                                           CasoPercentuale{3, 120, " 2.5  0 "},
                                           CasoPercentuale{5, 100, " 5.0  0 "},
                                           CasoPercentuale{1, 200, " .5   0 "},
                                           // Past the 327 errors a 16-bit product would hold.
                                           CasoPercentuale{400, 500, "80.0  0 "}));

// The Partner rule matches the whole call only: "QZ2B" does not match the "QZ2BB" entry, and
// NessunaPerTipo refuses nothing. PartnerETipo against a call-only entry refuses only when the
// type word is the same as that entry's, "errore call".
TEST(OnePenalty, PartnerRuleRefusesAnyEarlierEntryOfThePartner) {
    const std::vector<std::string> righe = {
        tracciato_errore(1, voce_time("QZ2BB", "012", "1200", "0001", "*719", Km(12)))};
    EXPECT_TRUE(call_gia_penalizzato(righe, RegolaPenalita::Partner, "QZ2BB"));
    EXPECT_FALSE(call_gia_penalizzato(righe, RegolaPenalita::Partner, "QZ2B"));
    EXPECT_FALSE(call_gia_penalizzato(righe, RegolaPenalita::NessunaPerTipo, "QZ2BB"));
    const std::vector<std::string> solo_call = {
        tracciato_errore(1, voce_call("QZ2BB", "012", "QZ2BC", Km(12)))};
    EXPECT_FALSE(call_gia_penalizzato(solo_call, RegolaPenalita::PartnerETipo, "QZ2BB", "errore locator"));
    EXPECT_TRUE(call_gia_penalizzato(solo_call, RegolaPenalita::PartnerETipo, "QZ2BB", "errore call"));
}

// The refusal text joins its pieces with carriage returns; the helper's first piece carries the
// partner's call.
TEST(OnePenalty, RefusalTextHasSixPieces) {
    EXPECT_EQ(
        messaggio_rifiuto(primo_pezzo_rifiuto("QZ2BB")),
        " Il call QZ2BB \xE8 gi\xE0 presente  sulla lista degli errori \r    \r Se con lo stesso call sono "
        "stati commessi pi\xF9 errori, \r non \xE8 possibile penalizzarlo pi\xF9 di una volta. \r\r Per "
        "proseguire considera valido il qso.");
    // With the second argument true the text holds an extra "\r \r" run.
    EXPECT_NE(messaggio_rifiuto("x", true).find("\r \r"), std::string::npos);
}

// For 12345 valid qrb points and a final score of 12000, the second line shows their difference,
// 12345 − 12000 = 345, at column 66; the rules of 33 dashes and the two figure lines start at
// column 44.
TEST(ScoreBlock, FiveLines) {
    const auto b = blocco_punteggio_finale(12345, 12000);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0], std::string(44, ' ') + std::string(33, '-'));
    EXPECT_EQ(b[1], std::string(66, ' ') + "- 345 ");
    EXPECT_EQ(b[2], std::string(44, ' ') + "Punti qrb validi        12345 ");
    EXPECT_EQ(b[3], b[0]);
    EXPECT_EQ(b[4], std::string(44, ' ') + "FINAL SCORE             12000 ");
    // The difference is not padded to a fixed width: equal scores give "- 0 ", two characters
    // shorter than "- 345 ".
    EXPECT_EQ(blocco_punteggio_finale(500, 500)[1], std::string(66, ' ') + "- 0 ");
}

// A booking of each kind the checks make, against `partner` for `km`.
Prenotazione prenotazione(std::string_view partner, double km,
                          RegolaPenalita regola = RegolaPenalita::Partner, std::string_view parola = {}) {
    Prenotazione p;
    p.partner = std::string(partner);
    p.regola = regola;
    p.parola_tipo = std::string(parola);
    // The refusal text is set from the partner, so the dialog a refused booking shows is the same
    // text that the tests expect.
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner));
    // A PartnerETipo booking carries a locator entry and every other rule a received-number entry,
    // so the one-penalty tests can tell the entry types apart.
    p.voce = regola == RegolaPenalita::PartnerETipo ? voce_locator(partner, "003", "JN45AB", "JN45AC", Km(km))
                                                    : voce_num_ric(partner, "003", "59003", "59004", Km(km));
    p.km = Km(km);
    p.coda_errore = "   19 Contatta il fornitore del software";
    return p;
}

// The station has 100 qso and 12345 declared, so one 345 km error must give 1 error, 345 km lost
// and 12345 − 345 = 12000 final, and 1/100 gives 1.0 percent.
TEST(Booking, AppendsTheEntryAndUpdatesFiguresAndRow) {
    ErrorsFixture f;
    f.in_esame("QZ1AA", 100, 12345);
    StationRun run = f.run();
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 345)), EsitoPrenotazione::Scritta);
    const auto righe = read_lines(f.lista("QZ1AA"));
    // The list before the booking is six header lines, so the first entry lands at index 6 with
    // ordinal 1.
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[6], tracciato_errore(1, voce_num_ric("QZ2BB", "003", "59003", "59004", Km(345))));
    const StazioneInEsame& st = f.console->in_esame();
    EXPECT_EQ(st.n_errori_lista(), 1);
    // The list count and the classification count both move by one in the same booking.
    EXPECT_EQ(st.n_errori_classifica(), 1);
    EXPECT_EQ(st.km_persi(), Km(345));
    EXPECT_EQ(f.screen.caption_of(QRB_ufficiale_finale), "12000");
    const std::string riga = f.console->in_esame().evidenzia();
    // From column 91 the row holds the error count, the km lost, the final score and the
    // percentage.
    EXPECT_EQ(riga.substr(91), " 1    345     12000     1.0  0 ");
    EXPECT_EQ(f.screen.caption_of(evidenzia), riga);
    // After a written booking the highlighted row is shown in red.
    EXPECT_EQ(f.screen.foreground_of(evidenzia), colours::kRed);
}

TEST(Booking, AWrittenBookingMarksTheClassificationToBeSaved) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    ASSERT_FALSE(f.console->classifica().da_salvare());
    // A booking that does not penalise, with zero km and a single-entry line, is still written and
    // still marks the classification to be saved.
    Prenotazione unico = prenotazione("QZ2BB", 0, RegolaPenalita::NessunaPerTipo);
    unico.voce = voce_unico("QZ2BB", "003");
    unico.penalizza = false;
    ASSERT_EQ(prenota_errore(run, unico), EsitoPrenotazione::Scritta);
    EXPECT_TRUE(f.console->classifica().da_salvare());
}

// A booking acts only on the station whose check is in progress: before a station is taken, or once its
// score block closed its list, it says so and writes nothing.
struct CasoFuoriControllo {
    const char* nome;
    // When false the station is closed with chiudi before the booking.
    bool in_corso;
    // When true the score block is confirmed before the booking.
    bool confermato;
};

class BookingOutsideACheck : public ::testing::TestWithParam<CasoFuoriControllo> {};

TEST_P(BookingOutsideACheck, IsRefusedAndChangesNothing) {
    const CasoFuoriControllo& c = GetParam();
    ErrorsFixture f;
    f.in_esame("QZ1AA", 100, 12345);
    // Both steps act on the driver's run before `run` is taken, so the booking sees the state they
    // leave.
    if (!c.in_corso)
        f.driver->run().stazione.chiudi();
    if (c.confermato)
        f.driver->run().stazione.conferma_punteggio();
    StationRun run = f.run();
    const std::string prima = slurp(f.lista("QZ1AA"));
    const std::string riga_prima = f.console->in_esame().evidenzia();
    // The expected dialog is queued before the booking and checked by verify after it, so a
    // missing or different message fails the test.
    f.dialogs.expect_message(std::string(msg_stazione::kNessunControllo));
    EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 345)), EsitoPrenotazione::Rifiutata);
    f.dialogs.verify();
    // The list file, the row, the error count, the km lost and the save mark must all match what
    // they were before.
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().evidenzia(), riga_prima);
    EXPECT_EQ(f.console->in_esame().n_errori_lista(), 0);
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(0));
    EXPECT_FALSE(f.console->classifica().da_salvare());
}

// The three cases are closed without a score block, a confirmed score block while still in course,
// and both closed and confirmed.
INSTANTIATE_TEST_SUITE_P(Cases, BookingOutsideACheck,
                         ::testing::Values(CasoFuoriControllo{"NoStationTaken", false, false},
                                           CasoFuoriControllo{"ScoreBlockWritten", true, true},
                                           CasoFuoriControllo{"SavedAfterItsScoreBlock", false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A call or locator correction to the value logged is no error: refused with its message, nothing written.
// Blanks and case do not make a value another.
struct CasoCorrezione {
    const char* nome;
    const char* parola;
    // The value logged; blanks and letter case in it do not count.
    std::string registrato;
    std::string corretto;
    // Whether the booking must be refused as a correction to the same value.
    bool rifiutata;
};

class BookingOfACorrection : public ::testing::TestWithParam<CasoCorrezione> {};

TEST_P(BookingOfACorrection, ToTheLoggedValueIsRefused) {
    const CasoCorrezione& c = GetParam();
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    // Each case books under PartnerETipo with its own type word, so only the logged and corrected
    // values decide the outcome.
    Prenotazione p = prenotazione("QZ2BB", 10, RegolaPenalita::PartnerETipo, c.parola);
    p.valore_registrato = c.registrato;
    p.valore_corretto = c.corretto;
    // A dialog is expected only for a refused case; verify then fails if an accepted case shows
    // one.
    if (c.rifiutata)
        f.dialogs.expect_message(messaggio_corretto_uguale(c.parola, c.corretto));
    EXPECT_EQ(prenota_errore(run, p),
              c.rifiutata ? EsitoPrenotazione::Rifiutata : EsitoPrenotazione::Scritta);
    f.dialogs.verify();
    // Six lines is the header alone, so a refused case wrote nothing; seven means one entry was
    // added.
    EXPECT_EQ(read_lines(f.lista("QZ1AA")).size(), c.rifiutata ? 6u : 7u);
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), c.rifiutata ? 0 : 1);
}

// "jn44fr" equals "JN44FR" and the call padded to twelve characters equals "QZ2BB", so both are
// refused; one changed letter in the locator or the call is a real error and is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookingOfACorrection,
    ::testing::Values(CasoCorrezione{"SameLocator", "errore locator", "JN44FR", "JN44FR", true},
                      CasoCorrezione{"SameLocatorOtherCase", "errore locator", "jn44fr", "JN44FR", true},
                      CasoCorrezione{"SameCallPadded", "errore call", "QZ2BB       ", "QZ2BB", true},
                      CasoCorrezione{"OtherLocator", "errore locator", "JN44FR", "JN44FS", false},
                      CasoCorrezione{"OtherCall", "errore call", "QZ2BB       ", "QZ2BC", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The type word picks the noun in the message ("locatore" for a locator error, "call" for a call
// error), and a padded call is shown without its blanks.
TEST(Booking, TheRefusalOfACorrectionNamesWhatWasCorrected) {
    EXPECT_EQ(messaggio_corretto_uguale("errore locator", "JN44FR"),
              " Il locatore corretto JN44FR \xE8 uguale a quello registrato nel log:\r non c'\xE8 nessun "
              "errore da penalizzare.\r Per proseguire considera valido il qso.");
    EXPECT_EQ(
        messaggio_corretto_uguale("errore call", "QZ2BB       "),
        " Il call corretto QZ2BB \xE8 uguale a quello registrato nel log:\r non c'\xE8 nessun errore da "
        "penalizzare.\r Per proseguire considera valido il qso.");
}

TEST(Booking, SecondErrorOfAPartnerWithATimeEntryIsRefused) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    // The first booking carries a time entry under the Partner rule, so any later booking against
    // QZ2BB must be refused.
    Prenotazione tempo = prenotazione("QZ2BB", 10);
    tempo.voce = voce_time("QZ2BB", "003", "1200", "1230", "*30", Km(10));
    ASSERT_EQ(prenota_errore(run, tempo), EsitoPrenotazione::Scritta);
    const std::string prima = slurp(f.lista("QZ1AA"));
    const std::string riga_prima = f.console->in_esame().evidenzia();
    f.dialogs.expect_message(messaggio_rifiuto(primo_pezzo_rifiuto("QZ2BB")));
    // The second booking is 50 km; the km lost stays at the first booking's 10 km, so the refused
    // one added nothing.
    EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 50)), EsitoPrenotazione::Rifiutata);
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().evidenzia(), riga_prima);
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(10));
}

// Under PartnerETipo a call entry refuses only a second call error: the first locator error is
// written, the second locator error is refused, and the list ends with six header lines plus two
// entries.
TEST(Booking, LocatorErrorOfAPartnerWithOnlyACallEntryIsAccepted) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    Prenotazione call = prenotazione("QZ2BB", 10, RegolaPenalita::PartnerETipo, "errore call");
    call.voce = voce_call("QZ2BB", "003", "QZ2BC", Km(10));
    ASSERT_EQ(prenota_errore(run, call), EsitoPrenotazione::Scritta);
    EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10, RegolaPenalita::PartnerETipo, "errore locator")),
              EsitoPrenotazione::Scritta);
    f.dialogs.expect_message(messaggio_rifiuto(primo_pezzo_rifiuto("QZ2BB")));
    EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10, RegolaPenalita::PartnerETipo, "errore locator")),
              EsitoPrenotazione::Rifiutata);
    EXPECT_EQ(read_lines(f.lista("QZ1AA")).size(), 8u);
}

// The third booking, made after the list file is deleted, rebuilds the header from the station's
// data. The ordinal goes on at 3 from the two earlier bookings rather than starting again at 1.
TEST(Booking, DeletedListIsRecreatedWithTheStationsHeaderAndTheNextOrdinal) {
    ErrorsFixture f;
    f.in_esame("QZ1AA", 100, 12345);
    StationRun run = f.run();
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Scritta);
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ3CC", 10)), EsitoPrenotazione::Scritta);
    std::filesystem::remove(f.lista("QZ1AA"));
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ4DD", 10)), EsitoPrenotazione::Scritta);
    const auto righe = read_lines(f.lista("QZ1AA"));
    ASSERT_EQ(righe.size(), 7u);
    // The rebuilt header is six lines: a rule of 77 '=', the contest title, a line saying the
    // original report was deleted, the station line, a rule of 77 '-' and the column headings.
    EXPECT_EQ(righe[0], std::string(77, '='));
    EXPECT_EQ(righe[1], "         Lista errori contest BRUGHIERA   2024");
    EXPECT_EQ(righe[2], "  ---->   il report degli errori originale \xE8 stato cancellato   <----- ");
    EXPECT_EQ(righe[3], " Call: QZ1AA       Loc. JN45AB     Declared: 12345   Banda 144M  Cat.1A");
    EXPECT_EQ(righe[4], std::string(77, '-'));
    EXPECT_EQ(righe[5], "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb");
    // The ordinal ends at column 3 and the call starts at column 7, padded to column 19.
    EXPECT_EQ(righe[6].substr(0, 19), "  3    QZ4DD       ");
}

TEST(Booking, PortableCallBooksIntoTheListNamedWithAnUnderscore) {
    ErrorsFixture f;
    f.in_esame("QZ1ABC/P");
    StationRun run = f.run();
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Scritta);
    // The '/' of a portable call becomes '_' in the list's file name inside the category 1A
    // folder, while the call under check keeps its slash.
    EXPECT_TRUE(std::filesystem::exists(f.paths.categoria("1A") / "QZ1ABC_P Lista errori.err"));
    EXPECT_EQ(read_lines(f.paths.categoria("1A") / "QZ1ABC_P Lista errori.err").size(), 7u);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ1ABC/P");
}

// Column 64 of the highlighted row holds the ODX mark; the fourth fixture argument names QZ9ZZ as
// the partner that sets it.
TEST(Booking, OdxMarkKeptByALaterBookingAbsentAfterARefusedOne) {
    ErrorsFixture f;
    f.in_esame("QZ1AA", 100, 12345, "QZ9ZZ");
    StationRun run = f.run();
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Scritta);
    f.dialogs.expect_message(messaggio_rifiuto(primo_pezzo_rifiuto("QZ2BB")));
    // A refused booking against the ODX partner marks nothing.
    Prenotazione rifiutata = prenotazione("QZ9ZZ", 10);
    // The entry still names QZ9ZZ, but the partner field is QZ2BB, already on the list, so the
    // booking is refused and must leave no mark.
    rifiutata.partner = "QZ2BB";
    rifiutata.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto("QZ2BB"));
    EXPECT_EQ(prenota_errore(run, rifiutata), EsitoPrenotazione::Rifiutata);
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ3CC", 10)), EsitoPrenotazione::Scritta);
    // A written booking against another partner leaves the column blank.
    EXPECT_EQ(f.console->in_esame().evidenzia()[64], ' ');
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ9ZZ", 10)), EsitoPrenotazione::Scritta);
    EXPECT_EQ(f.console->in_esame().evidenzia()[64], '*');
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ4DD", 10)), EsitoPrenotazione::Scritta);
    // Once set by the QZ9ZZ booking, the mark stays through later bookings against other partners.
    EXPECT_EQ(f.console->in_esame().evidenzia()[64], '*');
}

TEST(Booking, ListThatMayNotBeWrittenLeavesListFiguresAndRowUnchanged) {
    ErrorsFixture f;
    f.in_esame("QZ1AA", 100, 12345, "QZ9ZZ");
    StationRun run = f.run();
    const std::string prima = slurp(f.lista("QZ1AA"));
    const std::string riga = f.console->in_esame().evidenzia();
    // The message names the file being written (the list; not the change's journal, whose write was the first
    // refused) and the cause.
    f.dialogs.expect_message(std::string(msg_errori::kProtetto) + "\r file: " + f.lista("QZ1AA").string() +
                             " - accesso negato");
    {
        // While this object lives, writes fail with EACCES; it ends with the block, so later
        // writes go through.
        FullDisk disco(0, EACCES);
        // A write failure returns Fallita, not Rifiutata, and every check below proves the booking
        // left no trace.
        EXPECT_EQ(prenota_errore(run, prenotazione("QZ9ZZ", 10)), EsitoPrenotazione::Fallita);
    }
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().evidenzia(), riga);
    const StazioneInEsame& st = f.console->in_esame();
    EXPECT_EQ(st.n_errori_lista(), 0);
    EXPECT_EQ(st.n_errori_classifica(), 0);
    EXPECT_EQ(st.km_persi(), Km(0));
    EXPECT_EQ(st.evidenzia()[64], ' ') << "no ODX mark from the failed booking";
    // A booking after the failure is written normally, and because its partner is not QZ9ZZ the
    // mark stays blank.
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Scritta);
    EXPECT_EQ(f.console->in_esame().evidenzia()[64], ' ');
}

TEST(Booking, ListInUseGivesItsOwnMessageAndChangesNothing) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    const std::string prima = slurp(f.lista("QZ1AA"));
    // EBUSY gives a message of its own, ending with the list's path and the "file in uso" cause
    // instead of "accesso negato".
    f.dialogs.expect_message(std::string(msg_errori::kInUsoInizio) + "4" +
                             std::string(msg_errori::kInUsoFine) + "\r file: " + f.lista("QZ1AA").string() +
                             " - file in uso da un altro programma");
    {
        FullDisk disco(0, EBUSY);
        EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Fallita);
    }
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().n_errori_lista(), 0);
}

TEST(Booking, FullDiskCutsTheListBackAndShowsTheUnexpectedError) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    StationRun run = f.run();
    const std::string prima = slurp(f.lista("QZ1AA"));
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    {
        // With the disk filling part of the way through the write, the list must be cut back to
        // its exact earlier content, and any dialog is accepted.
        FullDisk disco(20);
        EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Fallita);
    }
    EXPECT_EQ(slurp(f.lista("QZ1AA")), prima);
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 0);
}

TEST(Booking, OpenErrorListViewIsRefilledWithItsLastLineSelected) {
    ErrorsFixture f;
    f.in_esame("QZ1AA");
    // The view is loaded before the booking, so the booking must refill it.
    f.console->lista_errori().carica();
    StationRun run = f.run();
    ASSERT_EQ(prenota_errore(run, prenotazione("QZ2BB", 10)), EsitoPrenotazione::Scritta);
    EXPECT_EQ(f.screen.items_of(List_errori).size(), 7u);
    // Seven items are the six header lines and the new entry; index 6 selects that last one.
    EXPECT_EQ(f.screen.selection_of(List_errori), 6);
}

} // namespace
} // namespace volpe::test
