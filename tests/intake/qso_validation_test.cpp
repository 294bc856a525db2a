/*
 * Tests valida_log, which takes normalised log lines, the DatiValidazione of the station (call,
 * locator, category, declared QSOs and points, contest name and year) and a dialog sink. It
 * returns a ValidazioneLog holding the outcome, the QSO table, km totals before and after
 * undeclared duplicates, the contest span, the comparison with the declared score and the
 * error-list lines. The accepting tests trace these numbers through a three-QSO log. The
 * parameterised refusals change one QSO of that log and check each message's text, icon and title
 * in order, then the outcome, the counter and the flags. An invalid own locator is not returned as
 * an outcome; it is thrown as EndProgram.
 */
#include "intake/validazione_log.h"

#include "common/errors.h"
#include "common/text.h"
#include "intake/normalizzazione_edi.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::EdiQso;
using test::ScriptedDialogs;

// In every case below whose outcome is Fallita, this is the last box shown.
const std::string kGeneralFailure =
    " ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. Controlla il log.";

// The scripted fake, also noting the title and icon of every message box.
class Dialoghi : public ScriptedDialogs {
public:
    // Records icon and title before delegating, so the i-th entry belongs to the i-th expected
    // message.
    Answer show(const MessageBox& box) override {
        icons.push_back(box.icon);
        titles.push_back(box.title);
        return ScriptedDialogs::show(box);
    }
    std::vector<Icon> icons;
    std::vector<std::string> titles;
};

// Own station IQ2XX in JN45OL; three QSOs of 156, 111 and 7 km from 08:00 to 14:05.
EdiBuilder valid_log() {
    // The QSOs leave the sent serial and the points empty. The messages below show that the
    // builder writes them (for example "002" and "111" for the second QSO), with points 0 when the
    // locator is invalid.
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN55OL", "", ";;;"},
              EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN46OL", "", ";;;"},
              EdiQso{"", "1405", "I4CCC", "1", "59", "", "59", "007", "BO", "JN45PL", "", ";;;"}});
    return log;
}

DatiValidazione dati_of(const EdiBuilder& log) {
    DatiValidazione d;
    // The call is padded to 12 characters; messages that quote it show these trailing blanks.
    d.call_log = fit(log.own_call(), 12);
    d.locatore_log = "JN45OL";
    d.categoria = log.own_category();
    // Declares as many QSOs as the builder log holds, so a test changes only what it means to
    // test.
    d.qso_totali_testo = std::to_string(log.qso_count());
    d.qso_non_validi_dichiarati = 0;
    d.punti_dichiarati = "300";
    d.nome_contest_scelto = "BRUGHIERA";
    d.anno_contest = "2020";
    return d;
}

ValidazioneLog validate(const EdiBuilder& log, const DatiValidazione& dati, Dialogs& dialogs) {
    return valida_log(log.lines(), dati, dialogs);
}

TEST(Validation, ValidLogGivesTableTotalsSpanAndErrorListHeader) {
    const EdiBuilder log = valid_log();
    Dialoghi dialogs;
    const auto out = validate(log, dati_of(log), dialogs);

    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(out.log_respinto);
    EXPECT_FALSE(out.validazione_fallita);
    EXPECT_FALSE(out.log_con_problemi);
    EXPECT_EQ(out.contarighe_2, 3);
    EXPECT_EQ(out.num_qso_error, 0);
    EXPECT_EQ(out.qso_ita_senza_provincia, 0);
    EXPECT_EQ(out.nome_contest_log, "BRUGHIERA");
    const auto lines = log.lines();
    // Indexes 38 to 40 are the three records, after 37 header lines and the "[QSORecords" line.
    EXPECT_EQ(out.righe_lavoro, std::vector<std::string>(lines.begin() + 38, lines.begin() + 41));

    ASSERT_EQ(out.tabella.size(), 3);
    const struct {
        const char* call;
        const char* locatore;
        const char* scambio;
        const char* punti;
        double qrb;
    } rows[] = {{"IK2AAA", "JN55OL", "MI", "156", 156},
                {"IW1BBB", "JN46OL", "TO", "111", 111},
                {"I4CCC", "JN45PL", "BO", "7", 7}};
    for (int i = 1; i <= 3; ++i) {
        const auto& r = out.tabella.riga(i);
        const auto& e = rows[i - 1];
        EXPECT_EQ(r.qso_call_tab, e.call) << i;
        EXPECT_EQ(r.qso_locatore_tab, e.locatore) << i;
        // The mode field "1" is padded to three characters.
        EXPECT_EQ(r.qso_modo_tab, "1  ") << i;
        EXPECT_EQ(r.qso_scambio_tab, e.scambio) << i;
        EXPECT_EQ(r.qso_punti_testo_tab, e.punti) << i;
        EXPECT_EQ(r.qso_qrb_tab, e.qrb) << i;
        EXPECT_EQ(r.qso_doppio_tab, "0") << i;
        EXPECT_EQ(r.qso_marca_d_tab, "") << i;
    }
    EXPECT_EQ(out.tabella.riga(4).qso_call_tab, ""); // the row after the QSOs reads empty

    // 156 + 111 + 7 = 274. Nothing is marked duplicate, so the total after duplicates is the same.
    EXPECT_EQ(out.totale_km, 274);
    EXPECT_EQ(out.totale_km_finale, 274);
    // A blank, then the total left-aligned in nine characters; " 267      " and " 0        " below
    // follow the same pattern.
    EXPECT_EQ(out.campo_qrb, " 274      ");
    EXPECT_EQ(out.qso_doppi_rilevati, 0);
    EXPECT_FALSE(out.doppio_non_dichiarato);
    // 08:00 to 14:05 is 365 minutes, written as hours and minutes without padding.
    EXPECT_EQ(out.durata_contest, 365);
    EXPECT_EQ(out.tmp_contest, "6 : 5");

    EXPECT_EQ(out.punteggio.punti_dichiarati_testo, " 300   ");
    // Declared 300 minus 274 gives +26. 26 over 274 is 9.489 %, shown as 9.48, so the figure is
    // cut rather than rounded.
    EXPECT_EQ(out.punteggio.differenza, "+26");
    EXPECT_EQ(out.punteggio.label64, "Dichiarato in pi\xF9");
    EXPECT_EQ(out.punteggio.percentuale, "9.48 %");

    // With nothing to list, the error list is just these six lines: a rule, the contest line, a
    // blank, the station line, a rule and the column heading.
    const std::vector<std::string> header = {
        std::string(77, '='),
        "                  Error list contest   BRUGHIERA    year  2020",
        "",
        " Call: IQ2XX       Loc. JN45OL     Declared: 300     Banda 144 Mhz  Cat.1A",
        std::string(77, '-'),
        "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb",
    };
    EXPECT_EQ(out.lista_errori, header);
    EXPECT_FALSE(out.riga_control_log.has_value());
}

TEST(Validation, NormalisedLogValidatesTheSame) {
    EdiBuilder log = valid_log();
    log.mutate([](std::vector<std::string>& lines) {
        // Index 38 is the first record, in lower case and with unpadded serials, followed by a
        // blank line; normalisation must repair both before validation.
        lines[38] = "200726;0800;ik2aaa;1;59;1;59;1;mi;jn55ol;156;;;;";
        lines.insert(lines.begin() + 39, "");
    });
    ScriptedDialogs dialogs;
    const auto normalised = normalizza_edi(log.lines(), log.file_name(), dialogs);
    ASSERT_EQ(normalised.esito, EsitoNormalizzazione::Normalizzato);
    // The data come from an unchanged log, so the declared counts still match.
    const auto out = valida_log(normalised.righe, dati_of(valid_log()), dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_EQ(out.totale_km, 274);
    EXPECT_EQ(out.tabella.riga(1).qso_call_tab, "IK2AAA");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(Validation, DuplicatesAreNumberedAndTheUndeclaredOneIsBooked) {
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN55OL", "", ";;;"},
              EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN46OL", "", ";;;"},
              EdiQso{"", "0830", "IK2AAA", "1", "59", "", "59", "002", "MI", "JN55OL", "", ";;;"},
              EdiQso{"", "0845", "IK2AAA", "1", "59", "", "59", "003", "MI", "JN55OL", "", ";;;D"},
              EdiQso{"", "0900", "ERROR", "", "59", "", "59", "004", "", "", "0", ";;;"}});
    Dialoghi dialogs;
    const auto out = validate(log, dati_of(log), dialogs);

    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(out.num_qso_error, 1);
    const char* numbers[] = {"1", "0", "0", "1", "0"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(out.tabella.riga(i).qso_doppio_tab, numbers[i - 1]) << i;
    EXPECT_EQ(out.tabella.riga(4).qso_marca_d_tab, ";D");
    // The fourth QSO is marked ";D", a declared duplicate. Its km stay in its row but are not
    // added to either total.
    EXPECT_EQ(out.tabella.riga(4).qso_qrb_tab, 156); // kept in the table, left out of the total
    EXPECT_EQ(out.tabella.riga(5).qso_modo_tab, "SSB");
    EXPECT_EQ(out.tabella.riga(5).qso_qrb_tab, 0);
    EXPECT_EQ(out.qso_doppi_rilevati, 2);
    // Rows 1, 2 and 3 give 423. The third QSO repeats the first without a mark, so 156 comes off
    // the final total, leaving 267.
    EXPECT_EQ(out.totale_km, 156 + 111 + 156);
    EXPECT_EQ(out.totale_km_finale, 111 + 156);
    EXPECT_EQ(out.campo_qrb, " 267      ");
    EXPECT_TRUE(out.doppio_non_dichiarato);
    ASSERT_EQ(out.lista_errori.size(), 8u);
    // The undeclared duplicate is listed as 26 blanks, the label, 4 blanks, the call padded to 12,
    // 11 blanks and the km taken off.
    EXPECT_EQ(out.lista_errori[6], std::string(26, ' ') + "douple no decl" + std::string(4, ' ') +
                                       "IK2AAA      " + std::string(11, ' ') + "- 156");
    // A blank line closes the list, giving eight lines in all: the six of the heading plus two.
    EXPECT_EQ(out.lista_errori[7], "");
    // The difference is taken against 423, not 267: 300 - 423 = -123.
    EXPECT_EQ(out.punteggio.differenza, "-123"); // declared 300 against 423 before the duplicates
}

TEST(Validation, DeclaredDuplicatesLeaveOnlyTheHeader) {
    EdiBuilder log = valid_log();
    log.add_qso(EdiQso{"", "1410", "IK2AAA", "1", "59", "", "59", "002", "MI", "JN55OL", "", ";;;"});
    DatiValidazione dati = dati_of(log);
    // The repeated QSO is declared as not valid, so no duplicate line is listed and no km come off
    // the total.
    dati.qso_non_validi_dichiarati = 1;
    ScriptedDialogs dialogs;
    const auto out = validate(log, dati, dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_EQ(out.qso_doppi_rilevati, 1);
    EXPECT_EQ(out.lista_errori.size(), 6u);
    EXPECT_EQ(out.totale_km_finale, out.totale_km);
}

TEST(Validation, ScoringRulesOfSingleQsos) {
    EdiBuilder log;
    log.qsos({// locator identical to the own one: 1 km
              EdiQso{"", "2300", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN45OL", "1", ";;;"},
              // three-digit sent report: CW whatever the mode said
              EdiQso{"", "2330", "IW1BBB", "2", "599", "", "59", "012", "TO", "JN46OL", "", ";;;"},
              // mode of blanks: SSB; foreign call: exchange "  "
              EdiQso{"", "2345", "OE1XYZ", " ", "59", "", "59", "007", "", "JN45PL", "", ";;;"},
              // Italian partner without exchange: counted
              EdiQso{"", "0010", "I4CCC", "1", "59", "", "59", "007", "", "JN55OL", "", ";;;"},
              // invalid locator on a line marked duplicate: no message, 0 km
              EdiQso{"", "0100", "I5DDD", "1", "59", "", "59", "007", "FI", "JN45OY", "", ";;;D"}});
    DatiValidazione dati = dati_of(log);
    dati.qso_non_validi_dichiarati = 1;
    Dialoghi dialogs;
    const auto out = validate(log, dati, dialogs);

    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(out.tabella.riga(1).qso_qrb_tab, 1);
    EXPECT_EQ(out.tabella.riga(2).qso_modo_tab, "CW ");
    EXPECT_EQ(out.tabella.riga(3).qso_modo_tab, "SSB");
    EXPECT_EQ(out.tabella.riga(3).qso_scambio_tab, "  ");
    EXPECT_EQ(out.tabella.riga(4).qso_scambio_tab, "");
    EXPECT_EQ(out.qso_ita_senza_provincia, 1);
    EXPECT_EQ(out.tabella.riga(5).qso_qrb_tab, 0);
    EXPECT_EQ(out.totale_km, 1 + 111 + 7 + 156);
    // Before midnight it is 60 minutes to 24:00, then 60 more, giving the 120 that span is
    // measured from the first QSO to the last.
    EXPECT_EQ(out.durata_contest, 120); // 23:00 to 01:00 across midnight
    EXPECT_EQ(out.tmp_contest, "2 : 0");
}

TEST(Validation, OwnLocatorJudgedOnItsFirstSixCharacters) {
    const EdiBuilder log = valid_log();
    DatiValidazione dati = dati_of(log);
    // Only the first six characters, upper-cased, are used for distances. The station line of the
    // error list shows all eight, upper-cased.
    dati.locatore_log = "jn45pl12";
    ScriptedDialogs dialogs;
    const auto out = validate(log, dati, dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_EQ(out.tabella.riga(3).qso_qrb_tab, 1); // JN45PL against JN45PL12: the same locator
    EXPECT_EQ(out.lista_errori[3],
              " Call: IQ2XX       Loc. JN45PL12     Declared: 300     Banda 144 Mhz  Cat.1A");
}

TEST(Validation, LinesBeyondTheDeclaredCountAreCheckedButNotScored) {
    EdiBuilder log = valid_log();
    log.add_qso(EdiQso{"", "1410", "ERROR", "1", "59", "", "59", "002", "MI", "JN55OL", "", ";;;"});
    DatiValidazione dati = dati_of(log);
    // Three QSOs are declared while four lines are present.
    dati.qso_totali_testo = "3";
    dati.qso_non_validi_dichiarati = 1;
    ScriptedDialogs dialogs;
    const auto out = validate(log, dati, dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_EQ(out.contarighe_2, 4);
    EXPECT_EQ(out.num_qso_error, 1);
    EXPECT_EQ(out.tabella.riga(4).qso_call_tab, "");
    // The fourth line is checked, so the counter reaches 4 and the ERROR is counted, but its row
    // gets no call, and its km stay out of the 274.
    EXPECT_EQ(out.tabella.riga(4).qso_doppio_tab, "1"); // a row without call takes the running number
    EXPECT_EQ(out.totale_km, 274);
}

TEST(Validation, NothingScoredGivesAPercentageOfZero) {
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN55OL", "", ";;;D"},
              EdiQso{"", "0900", "ERROR", "", "59", "", "59", "001", "", "", "", ";;;"}});
    DatiValidazione dati = dati_of(log);
    dati.qso_non_validi_dichiarati = 2;
    ScriptedDialogs dialogs;
    const auto out = validate(log, dati, dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(out.totale_km, 0);
    // No km scored gives "0 %" rather than a division by zero; the difference is the whole 300
    // declared.
    EXPECT_EQ(out.punteggio.percentuale, "0 %");
    EXPECT_EQ(out.punteggio.differenza, "+300");
    EXPECT_EQ(out.campo_qrb, " 0        ");
}

TEST(Validation, InvalidOwnLocatorEndsTheProgram) {
    const EdiBuilder log = valid_log();
    DatiValidazione dati = dati_of(log);
    dati.locatore_log = "JN45OY";
    ScriptedDialogs dialogs;
    try {
        // JN45OY is refused as the station's own locator. The program ends through the exception,
        // without any box.
        validate(log, dati, dialogs);
        FAIL() << "no EndProgram";
    } catch (const EndProgram& e) {
        EXPECT_EQ(e.message(), " LOCATORE ERRATO     programma terminato - controlla log");
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(Validation, TheLineOfNumberLimitEndsTheValidation) {
    EdiBuilder log;
    // A log with kMaxRigheQsoValidate QSOs reaches the limit and fails with the counter at that
    // limit; one QSO fewer passes.
    log.standard_qsos(kMaxRigheQsoValidate);
    ScriptedDialogs dialogs;
    dialogs.expect_message(kGeneralFailure);
    const auto out = validate(log, dati_of(log), dialogs);
    EXPECT_EQ(out.esito, EsitoValidazione::Fallita);
    EXPECT_EQ(out.contarighe_2, kMaxRigheQsoValidate);
    dialogs.verify();

    EdiBuilder shorter;
    shorter.standard_qsos(kMaxRigheQsoValidate - 1);
    ScriptedDialogs quiet;
    EXPECT_EQ(validate(shorter, dati_of(shorter), quiet).esito, EsitoValidazione::Valida);
}

// Refusals: one mutation of the valid log each, the messages in order (text, title, icon) and the outcome.
struct Msg {
    // Most messages are plain boxes, so the icon defaults to none and the title to empty.
    Msg(std::string t, Icon i = Icon::None, std::string box_title = {})
        : text(std::move(t)), icon(i), title(std::move(box_title)) {}
    std::string text;
    Icon icon;
    std::string title;
};

struct Refusal {
    const char* name;
    std::function<void(EdiBuilder&)> mutate;
    std::vector<Msg> messages;
    EsitoValidazione esito;
    int contarighe_2;
    // Runs assertions particular to the case, after the common ones.
    std::function<void(const ValidazioneLog&)> check;
};

void set_qso(EdiBuilder& log, int number, const std::function<void(EdiQso&)>& edit) {
    // Must stay the same as the QSO list of valid_log, so that only the edited QSO differs.
    std::vector<EdiQso> list = {
        EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN55OL", "", ";;;"},
        EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN46OL", "", ";;;"},
        EdiQso{"", "1405", "I4CCC", "1", "59", "", "59", "007", "BO", "JN45PL", "", ";;;"}};
    // number counts from 1.
    edit(list[static_cast<std::size_t>(number - 1)]);
    log.qsos(list);
}

std::function<void(EdiBuilder&)> qso(int number, std::function<void(EdiQso&)> edit) {
    // Captures by value, so the function stays valid for as long as the static case table holds
    // it.
    return [number, edit](EdiBuilder& log) { set_qso(log, number, edit); };
}

const std::string kQ1 = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN55OL;156;;;;";
const std::string kQ2 = "200726;0815;IW1BBB;1;59;002;59;012;TO;JN46OL;111;;;;";
const std::string kQ3 = "200726;1405;I4CCC;1;59;003;59;007;BO;JN45PL;7;;;;";

std::string locator_message(const std::string& locator, int n, const std::string& call,
                            const std::string& line) {
    return " Il locatore " + locator + " del QSO n\xB0 " + std::to_string(n) + " di " + call +
           " \xE8 SBAGLIATO.\r \r" + "  qso da verificare  " + line + "     \r" +
           " Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, verifica la "
           "lettera O "
           "con lo zero 0 \r le lettere valide sono da AA a XX, non validi Y e Z e i simboli ??.\r"
           " Inserimento interrotto. \r Il log NON verr\xE0 inserito \xE8 verr\xE0 spostato nella directory "
           "'file errati'. ";
}

Msg locator_box(const std::string& locator, int n, const std::string& call, const std::string& line) {
    // Every locator refusal has a critical icon and this title, including its leading blank.
    return {locator_message(locator, n, call, line), Icon::Critical, " LOCATORE ERRATO"};
}

const Msg kFailure{kGeneralFailure};

const Refusal kRefusals[] = {
    {"FullStopInARecord",
     qso(2, [](EdiQso& q) { q.punti = "111.5"; }),
     {{" Nel log ci sono qso con caratteri non ammessi ( . ) punto\r correggi il log.    qso n\xB0 2"}},
     EsitoValidazione::Fermata,
     2,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.flag.err_carattere);
         EXPECT_TRUE(v.log_respinto);
         // Only the one QSO holding the full stop is counted as an error.
         EXPECT_EQ(v.num_qso_error, 1);
     }},
    {"TabInARecord",
     qso(3, [](EdiQso& q) { q.scambio = "BO\t"; }),
     {{" Nel log ci sono qso con caratteri non ammessi (Tabulazione)\r correggi il log.    qso n\xB0 3"}},
     EsitoValidazione::Fermata,
     3,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.flag.err_tabulazione);
         EXPECT_TRUE(v.log_respinto);
     }},
    {"NoQsoLine",
     [](EdiBuilder& log) { log.qsos({}); },
     {{"problemi con il file edi , controlla !!!"}},
     EsitoValidazione::Fermata,
     0,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.log_respinto);
         EXPECT_TRUE(v.righe_lavoro.empty());
     }},
    {"EmptyTime",
     qso(2, [](EdiQso& q) { q.ora = ""; }),
     {{" Orario non valido. Il qso 2 non ha orario  Ora: "}},
     EsitoValidazione::OraNonValida,
     2,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.err_ora_qso);
         // The time is padded to eight characters: empty gives eight blanks, "930" gives "930
         // ".
         EXPECT_EQ(v.qso_ora, "        ");
         EXPECT_FALSE(v.log_respinto);
     }},
    {"ThreeDigitTime",
     qso(1, [](EdiQso& q) { q.ora = "930"; }),
     {{" Orario non valido controlla log. ora: 930"}},
     EsitoValidazione::OraNonValida,
     1,
     [](const ValidazioneLog& v) { EXPECT_EQ(v.qso_ora, "930     "); }},
    {"Hour24",
     qso(3, [](EdiQso& q) { q.ora = "2400"; }),
     {{" Orario non valido   ora: 2400  - correggi con '00'"}},
     EsitoValidazione::OraNonValida,
     3,
     [](const ValidazioneLog& v) { EXPECT_EQ(v.qso_ora, "2400    "); }},
    {"LetterOInTime",
     qso(2, [](EdiQso& q) { q.ora = "12O0"; }),
     {{" Ora non valida. Ci sono caratteri al posto dei numeri \r controlla log di : IQ2XX        orario = "
       "12O0\r"
       " errore comune: lettera O al posto del numero ZERO."}},
     EsitoValidazione::OraNonValida,
     2,
     [](const ValidazioneLog& v) { EXPECT_TRUE(v.err_ora_qso); }},
    {"NoClockTime",
     qso(2, [](EdiQso& q) { q.ora = "2530"; }),
     {kFailure},
     EsitoValidazione::Fallita,
     2,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.validazione_fallita);
         EXPECT_TRUE(v.log_con_problemi);
         // A well-formed time that is no clock time fails the validation with the general message
         // only, and does not set err_ora_qso as malformed times do.
         EXPECT_FALSE(v.err_ora_qso);
     }},
    {"FirstTimeNoClockTimeFailsAtLineTwo",
     qso(1, [](EdiQso& q) { q.ora = "1275"; }),
     {kFailure},
     EsitoValidazione::Fallita,
     2,
     [](const ValidazioneLog& v) { EXPECT_TRUE(v.validazione_fallita); }},
    {"RecordWithoutItsFields",
     [](EdiBuilder& log) {
         log.mutate([](std::vector<std::string>& lines) {
             // Index 39 is the second QSO, with exchange and locator joined by a blank so the
             // fields after them are missing. This fails the validation without rejecting the log.
             lines[39] = "200726;0815;IW1BBB;1;59;002;59;012;TO JN46OL";
         });
     },
     {kFailure},
     EsitoValidazione::Fallita,
     2,
     [](const ValidazioneLog& v) { EXPECT_FALSE(v.log_respinto); }},
    {"SelfQso",
     qso(2, [](EdiQso& q) { q.call = "IQ2XX"; }),
     {{"In questo log il qso con IQ2XX \xE8 uguale al proprietario del log (IQ2XX)\r    \r "
       "200726;0815;IQ2XX;1;59;002;59;012;TO;JN46OL;111;;;;\r  \r Non \xE8 possibile inserire SE STESSI nel "
       "log. "
       "Se \xE8 un qso da considerare errato, \r \xE8 nessario segnalarlo con ERROR e non inserire lo stesso "
       "call "
       "del log.\r Sostituisci IQ2XX con 'ERROR'     qso numero 2\r  "},
      kFailure},
     EsitoValidazione::Fallita,
     2,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.log_respinto);
         EXPECT_TRUE(v.validazione_fallita);
         // A QSO with the station's own call rejects the log although none of these error flags is
         // set.
         EXPECT_FALSE(v.flag.err_manca_qso || v.flag.err_locatore || v.flag.err_carattere ||
                      v.flag.err_tabulazione);
     }},
    {"NoMode",
     qso(3, [](EdiQso& q) { q.modo = ""; }),
     {{"il qso n\xB0 3 \xE8 privo del modo di emissione.  IL LOG NON E' VALIDO"}, kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.manca_modo);
         // The control line is the call padded to 12, then the reason. The failure leaves the
         // error list empty.
         EXPECT_EQ(v.riga_control_log, "IQ2XX        log privo del modo di emissione");
         EXPECT_TRUE(v.lista_errori.empty());
     }},
    {"SerialAhead",
     qso(1, [](EdiQso& q) { q.num_inviato = "002"; }),
     {{" il qso numero 1  riporta il progressivo  002  ", Icon::Exclamation}, kFailure},
     EsitoValidazione::Fallita,
     1,
     [](const ValidazioneLog& v) {
         // Only a serial ahead of its QSO number gets an exclamation icon; the serial behind in
         // the next case has none.
         EXPECT_TRUE(v.flag.err_manca_qso);
         EXPECT_TRUE(v.inserimento_fallito);
         EXPECT_TRUE(v.log_respinto);
     }},
    {"SerialBehind",
     qso(3, [](EdiQso& q) { q.num_inviato = "1"; }),
     {{" il qso numero 3  riporta il progressivo  1    "}, kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) { EXPECT_TRUE(v.flag.err_manca_qso); }},
    {"ItalianExchangeOfThreeCharacters",
     qso(2, [](EdiQso& q) { q.scambio = "MIL"; }),
     {{" Attenzione, nel log di IQ2XX        il qso numero 2\r "
       "200726;0815;IW1BBB;1;59;002;59;012;MIL;JN46OL;111;;;;"
       "\r \r Non risulta corretto.\r la sigla della provincia ha piu di 2 caratteri:  \"MIL\"\r Esci e "
       "correggi "
       "il log."}},
     EsitoValidazione::ProvinciaNonValida,
     2,
     [](const ValidazioneLog& v) {
         // A three-letter Italian exchange stops the validation with its own outcome, without
         // rejecting the log or marking it failed.
         EXPECT_FALSE(v.log_respinto);
         EXPECT_FALSE(v.validazione_fallita);
         EXPECT_FALSE(v.flag.err_manca_qso || v.flag.err_locatore || v.flag.err_carattere ||
                      v.flag.err_tabulazione);
         EXPECT_TRUE(v.lista_errori.empty());
     }},
    {"InvalidLocator",
     qso(2, [](EdiQso& q) { q.locatore = "JN45OY"; }),
     {locator_box("JN45OY", 2, "IW1BBB", "200726;0815;IW1BBB;1;59;002;59;012;TO;JN45OY;0;;;;"), kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) {
         EXPECT_TRUE(v.flag.err_locatore);
         // Holds the number of the QSO with the bad locator.
         EXPECT_EQ(v.qso_locatore_errato, 2);
         EXPECT_TRUE(v.log_respinto);
     }},
    {"EightCharacterLocator",
     qso(2, [](EdiQso& q) { q.locatore = "JN46OL12"; }),
     {locator_box("JN46OL12", 2, "IW1BBB", "200726;0815;IW1BBB;1;59;002;59;012;TO;JN46OL12;111;;;;"),
      kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) { EXPECT_TRUE(v.flag.err_locatore); }},
    {"EmptyLocator",
     qso(1, [](EdiQso& q) { q.locatore = ""; }),
     {locator_box(" non c'\xE8 il valore ", 1, "IK2AAA", "200726;0800;IK2AAA;1;59;001;59;001;MI;;0;;;;"),
      kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) { EXPECT_EQ(v.qso_locatore_errato, 1); }},
    {"TwoInvalidLocators",
     [](EdiBuilder& log) {
         // The first and third locators are invalid. Both boxes appear in QSO order, and
         // qso_locatore_errato keeps the last one, 3.
         log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JS55OL", "", ";;;"},
                   EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN46OL", "", ";;;"},
                   EdiQso{"", "1405", "I4CCC", "1", "59", "", "59", "007", "BO", "JN4APL", "", ";;;"}});
     },
     {locator_box("JS55OL", 1, "IK2AAA", "200726;0800;IK2AAA;1;59;001;59;001;MI;JS55OL;0;;;;"),
      locator_box("JN4APL", 3, "I4CCC", "200726;1405;I4CCC;1;59;003;59;007;BO;JN4APL;0;;;;"), kFailure},
     EsitoValidazione::Fallita,
     3,
     [](const ValidazioneLog& v) { EXPECT_EQ(v.qso_locatore_errato, 3); }},
    {"PointsNotANumber",
     qso(1, [](EdiQso& q) { q.punti = "15A"; }),
     {{" Il qso numero 1 ha un punteggio che non \xE8 un numero:  \"15A\"\r "
       "200726;0800;IK2AAA;1;59;001;59;001;MI;JN55OL;15A;;;;\r Esci e correggi il log."},
      kFailure},
     EsitoValidazione::Fallita,
     1,
     [](const ValidazioneLog& v) { EXPECT_TRUE(v.log_respinto); }},
};

class ValidationRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ValidationRefusal, ShowsItsMessagesInOrderAndReportsItsOutcome) {
    const Refusal& r = GetParam();
    EdiBuilder log = valid_log();
    // The change goes on a fresh valid log, while the data at the next step come from an unchanged
    // one, so declared counts stay at three QSOs even when the change removes QSOs.
    r.mutate(log);
    DatiValidazione dati = dati_of(valid_log());
    Dialoghi dialogs;
    // Messages are queued in the order they must appear.
    for (const auto& m : r.messages)
        dialogs.expect_message(m.text);

    const auto out = validate(log, dati, dialogs);

    dialogs.verify();
    // Any extra box shown would break this count.
    ASSERT_EQ(dialogs.icons.size(), r.messages.size());
    for (std::size_t i = 0; i < r.messages.size(); ++i) {
        EXPECT_EQ(dialogs.icons[i], r.messages[i].icon) << i;
        EXPECT_EQ(dialogs.titles[i], r.messages[i].title) << i;
    }
    EXPECT_EQ(out.esito, r.esito);
    EXPECT_EQ(out.contarighe_2, r.contarighe_2);
    // validazione_fallita and log_con_problemi are both set exactly when the outcome is Fallita.
    EXPECT_EQ(out.validazione_fallita, r.esito == EsitoValidazione::Fallita);
    EXPECT_EQ(out.log_con_problemi, r.esito == EsitoValidazione::Fallita);
    if (r.esito != EsitoValidazione::Valida) {
        // Any outcome other than Valida leaves the error list without even its heading.
        EXPECT_TRUE(out.lista_errori.empty());
    }
    r.check(out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidationRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace volpe
