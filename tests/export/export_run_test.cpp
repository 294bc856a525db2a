// The export run replayed on the sheet model: the sheets, the title block, the station rows, the repeated
// titles and page breaks, the combined sheet "Tutti", the refusals and failures with their messages, and the
// files left in the program folder.
#include "app/leftover_temporaries.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "export/excel_controls.h"
#include "export/export_fixture.h"
#include "export/sheet_layout.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"

#include <gtest/gtest.h>

#include <set>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
namespace c = ctl::excel;

const std::string kTitolo = "Contest Field Day  BRUGHIERA  2024";

std::vector<std::string> nomi_fogli(const CartellaLavoro& k) {
    std::vector<std::string> v;
    for (const Foglio& f : k.fogli)
        v.push_back(f.nome());
    return v;
}

TEST(ExportRun, WritesTuttiThenBothCategorySheetsWithTitleBlockHeadingsAndPrizes) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.esporta_fino_in_fondo();
    const CartellaLavoro& k = b.cartella();
    EXPECT_EQ(nomi_fogli(k), (std::vector<std::string>{"Tutti", "1A-144", "2A-144"}));
    EXPECT_EQ(k.attivo, 0u);
    EXPECT_EQ(k.carattere_standard, (Carattere{"Arial", 8}));
    const Foglio& a = b.foglio("1A-144");
    EXPECT_EQ(a.testo(1, 1), kTitolo);
    EXPECT_EQ(a.testo(2, 1), "Banda 144 MHz");
    EXPECT_EQ(a.testo(3, 1), "Categoria 1A - Stazioni Fisse");
    EXPECT_EQ(b.foglio("2A-144").testo(3, 1), "Categoria 2A - Stazioni Portatili");
    for (int col = 1; col <= kColonne; ++col)
        EXPECT_EQ(a.testo(4, col), kColonneEsportazione[col - 1].intestazione) << col;
    EXPECT_EQ(a.testo(4, 1), "n\xB0");
    EXPECT_EQ(a.testo(4, 16), "Punteggio");
    EXPECT_EQ(a.numero(5, 1), 1.0);
    EXPECT_EQ(a.numero(7, 1), 3.0);
    EXPECT_EQ(a.testo(5, 2), "I1A1        ");
    EXPECT_EQ(a.testo(5, 17), "1\xB0 premio");
    EXPECT_EQ(a.testo(6, 17), "2\xB0 premio");
    EXPECT_TRUE(a.vuota(7, 17));
    EXPECT_FALSE(a.griglia());
    EXPECT_EQ(b.ambiente.predefiniti, 1);
    EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
    EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), "pdf");
}

TEST(ExportRun, AHeaderOnlyClassificationGivesTitleAndHeadingsWithThePrizes) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 0), classifica("I2P", 1));
    b.esporta_fino_in_fondo();
    const Foglio& a = b.foglio("1A-144");
    EXPECT_EQ(a.testo(4, 2), "Call");
    EXPECT_EQ(a.testo(5, 17), "1\xB0 premio");
    EXPECT_TRUE(a.vuota(5, 1));
}

// The rows of the category sheet "1A-144" and of "Tutti" for a number of 1A stations.
struct Ripetizione {
    int stazioni;
    std::set<int> interruzioni;    // of the sheet "1A-144"
    std::vector<int> righe_titolo; // rows holding the title in A1's place
    int riga_ultima_stazione;
};

class TitleCopies : public ::testing::TestWithParam<Ripetizione> {};

TEST_P(TitleCopies, RepeatTheTitleBlockOnPagesTwoAndThreeOnly) {
    const Ripetizione& p = GetParam();
    BancoEsportazione b;
    b.classifiche(classifica("I1A", p.stazioni), classifica("I2P", 5));
    b.esporta_fino_in_fondo();
    const Foglio& a = b.foglio("1A-144");
    EXPECT_EQ(a.interruzioni(), p.interruzioni);
    std::vector<int> titoli;
    for (int r = 1; r <= a.ultima_riga_colonna_a(); ++r)
        if (a.testo(r, 1) == kTitolo)
            titoli.push_back(r);
    EXPECT_EQ(titoli, p.righe_titolo);
    EXPECT_EQ(a.numero(p.riga_ultima_stazione, 1), static_cast<double>(p.stazioni));
    EXPECT_EQ(a.ultima_riga_colonna_a(), p.riga_ultima_stazione);
    for (int t : p.righe_titolo) {
        EXPECT_EQ(a.altezza(t), 30.0);
        EXPECT_EQ(a.altezza(t + 1), 18.0);
        EXPECT_EQ(a.altezza(t + 2), 18.0);
        EXPECT_EQ(a.testo(t + 2, 1), "Categoria 1A - Stazioni Fisse");
        EXPECT_EQ(a.frammenti(t + 2, 1).size(), 3u);
        EXPECT_EQ(a.testo(t + 3, 2), "Call");
        if (t > 1) {
            // the two empty rows above a copy: no fill, no inner lines, closed above and below
            EXPECT_TRUE(a.vuota(t - 1, 1));
            EXPECT_EQ(a.stile(t - 2, 5).bordi[kSopra], Bordo::Sottile);
            EXPECT_EQ(a.stile(t - 2, 5).bordi[kSinistro], Bordo::Nessuno);
            EXPECT_EQ(a.stile(t - 3, 5).bordi[kSotto], Bordo::Sottile);
        }
    }
    // "Tutti": a break above every repeated title block (row 42 for more than 35 stations, row 83 for more
    // than 70), and one two rows below each category block.
    const Foglio& tutti = b.foglio("Tutti");
    std::set<int> attese{p.riga_ultima_stazione + 2, p.riga_ultima_stazione + 2 + 4 + 5 + 1};
    attese.insert(p.interruzioni.begin(), p.interruzioni.end());
    EXPECT_EQ(tutti.interruzioni(), attese);
}

INSTANTIATE_TEST_SUITE_P(Stations, TitleCopies,
                         ::testing::Values(Ripetizione{35, {}, {1}, 39}, Ripetizione{36, {42}, {1, 42}, 46},
                                           Ripetizione{70, {42}, {1, 42}, 80},
                                           Ripetizione{71, {42, 83}, {1, 42, 83}, 87},
                                           Ripetizione{150, {42, 83}, {1, 42, 83}, 166}));

TEST(ExportRun, TuttiHoldsBothBlocksOneEmptyRowApartWithItsBreaksAndPrintArea) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.esporta_fino_in_fondo();
    const Foglio& t = b.foglio("Tutti");
    EXPECT_EQ(t.testo(1, 1), kTitolo);
    EXPECT_EQ(t.testo(3, 1), "Categoria 1A - Stazioni Fisse");
    EXPECT_EQ(t.testo(5, 2), "I1A1        ");
    EXPECT_EQ(t.numero(7, 1), 3.0);
    EXPECT_TRUE(t.vuota(8, 1));
    EXPECT_EQ(t.testo(9, 1), kTitolo);
    EXPECT_EQ(t.testo(11, 1), "Categoria 2A - Stazioni Portatili");
    EXPECT_EQ(t.testo(13, 17), "1\xB0 premio");
    EXPECT_EQ(t.testo(14, 2), "I2P2        ");
    EXPECT_EQ(t.altezza(9), 30.0);
    EXPECT_EQ(t.frammenti(11, 1).size(), 3u);
    EXPECT_EQ(t.interruzioni(), (std::set<int>{9, 16}));
    EXPECT_EQ(t.area_stampa(), 14);
    EXPECT_EQ(t.pagina().pie_destra, "pag. &P di &N");
    const auto& u = t.unioni();
    for (const char* r : {"A1:R1", "A2:R2", "A3:R3", "A9:R9", "A10:R10", "A11:R11"})
        EXPECT_NE(std::find(u.begin(), u.end(), area(r)), u.end()) << r;
}

TEST(ExportRun, AnIncompleteCategoryIsMarkedNotValidAndGetsNoPrizesTheOtherIsUntouched) {
    BancoEsportazione b;
    auto a2 = classifica("I2P", 3);
    a2[2].replace(91, 10, std::string(10, ' '));
    b.classifiche(classifica("I1A", 3), a2);
    b.esporta_fino_in_fondo();
    const Foglio& f = b.foglio("2A-144");
    EXPECT_EQ(f.testo(1, 1), " Classifica non valida ");
    EXPECT_EQ(f.testo(2, 1), " NON sono stati completati i controlli");
    EXPECT_TRUE(f.vuota(5, 17));
    EXPECT_EQ(f.stile(1, 1).carattere.punti, 14);
    EXPECT_EQ(f.stile(1, 1).carattere.colore, kNero);
    EXPECT_EQ(f.stile(2, 1).sfondo, kNero);
    EXPECT_EQ(f.stile(2, 1).carattere.colore, kBianco);
    EXPECT_EQ(f.stile(3, 1).sfondo, 0xFF0000u);
    const Foglio& a = b.foglio("1A-144");
    EXPECT_EQ(a.testo(1, 1), kTitolo);
    EXPECT_EQ(a.stile(1, 1).carattere.colore, kBlu);
    EXPECT_EQ(a.stile(1, 1).carattere.punti, 16);
    EXPECT_EQ(a.testo(5, 17), "1\xB0 premio");
}

TEST(ExportRun, AShortStationLineMakesTheCategoryIncompleteAndAnEmptyOneKeepsItsPosition) {
    BancoEsportazione b;
    auto a1 = classifica("I1A", 2);
    a1.insert(a1.begin() + 2, "");
    b.classifiche(a1, classifica("I2P", 1));
    b.esporta_fino_in_fondo();
    const Foglio& f = b.foglio("1A-144");
    EXPECT_EQ(f.testo(1, 1), " Classifica non valida ");
    EXPECT_EQ(f.numero(6, 1), 2.0);
    for (int col = 2; col <= 17; ++col)
        EXPECT_TRUE(f.vuota(6, col)) << col;
}

// A station row without step 6's total (changed in the console after step 6, or never scored) is named with
// its category before anything is written, and the operator asked: No exports nothing and leaves the old
// workbook and PDF; Yes exports the classifications as they stand, the row's "Punteggio" empty.
TEST(ExportRun, ARowWithoutItsStep6TotalIsNamedAndNoLeavesTheOldWorkbook) {
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(risposta == Answer::Yes ? "Yes" : "No");
        BancoEsportazione b;
        auto a1 = classifica("I1A", 3);
        a1[2].resize(kLunghezzaRigaCla);
        b.classifiche(a1, classifica("I2P", 2));
        write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
        write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
        b.motore();
        b.dialogs.expect_yes_no(
            " Classifica 1A: 1 stazione senza il totale del punto 6\r (I1A2).\r"
            " Esegui il punto 6) Moltiplicatori per la categoria e salva la classifica:\r"
            " senza, la colonna \"Punteggio\" resta vuota\r e l'ordine non \xE8 quello dei "
            "totali.\r Vuoi esportare comunque ?",
            risposta);
        if (risposta == Answer::No) {
            b.motore().crea_cla_xls_01_Click();
            b.dialogs.verify();
            EXPECT_FALSE(b.scrittore.cartella.has_value());
            EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "vecchio");
            EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), "vecchio pdf");
            continue;
        }
        b.esporta_fino_in_fondo();
        EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
        const Foglio& f = b.foglio("1A-144");
        EXPECT_EQ(f.testo(1, 1), " Classifica non valida ");
        EXPECT_EQ(f.numero(5, 16), 89990.0);
        EXPECT_TRUE(f.vuota(6, 16));
        EXPECT_EQ(f.numero(7, 16), 89970.0);
    }
}

// The question names each category with rows lacking their total: how many, and their first five calls.
TEST(ExportRun, TheQuestionNamesEveryCategoryWithTheFirstFiveCalls) {
    BancoEsportazione b;
    auto a1 = classifica("I1A", 7);
    for (std::size_t k = 1; k < a1.size(); ++k)
        a1[k].resize(kLunghezzaRigaCla);
    auto a2 = classifica("I2P", 2);
    a2[2].resize(kLunghezzaRigaCla);
    b.classifiche(a1, a2);
    b.motore();
    b.dialogs.expect_yes_no(
        " Classifica 1A: 7 stazioni senza il totale del punto 6\r (I1A1, I1A2, I1A3, I1A4, I1A5, ...).\r"
        " Classifica 2A: 1 stazione senza il totale del punto 6\r (I2P2).\r"
        " Esegui il punto 6) Moltiplicatori per la categoria e salva la classifica:\r"
        " senza, la colonna \"Punteggio\" resta vuota\r e l'ordine non \xE8 quello dei totali.\r"
        " Vuoi esportare comunque ?",
        Answer::No);
    b.motore().crea_cla_xls_01_Click();
    b.dialogs.verify();
}

TEST(ExportRun, PunteggioHoldsTheWholeTotalAsANumber) {
    BancoEsportazione b;
    b.classifiche({std::string(intestazione_cla), riga_classifica("I1BIG", 1234567)}, classifica("I2P", 1));
    b.esporta_fino_in_fondo();
    EXPECT_EQ(b.foglio("1A-144").numero(5, 16), 1234567.0);
    EXPECT_EQ(b.foglio("Tutti").numero(5, 16), 1234567.0);
}

// Refusals: the message, the window as the run's start left it, no file written and the old workbook kept.
struct Rifiuto {
    const char* nome;
    std::function<void(BancoEsportazione&)> prepara;
    std::string messaggio;
};

class Refusals : public ::testing::TestWithParam<Rifiuto> {};

TEST_P(Refusals, ShowTheirMessageWriteNothingAndKeepTheOldWorkbook) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    GetParam().prepara(b);
    b.motore();
    b.screen.clear();
    b.dialogs.expect_message(GetParam().messaggio);
    b.motore().crea_cla_xls_01_Click();
    EXPECT_FALSE(b.scrittore.cartella.has_value());
    EXPECT_EQ(b.screen.visible_of(c::kCrea_cla_xls_01), false);
    EXPECT_EQ(b.screen.visible_of(c::kCornice), false);
    EXPECT_EQ(b.screen.progress_of(c::kBar1), 1);
    EXPECT_EQ(b.screen.enabled_of(c::kCrea_cla_xls_01), std::nullopt);
    EXPECT_EQ(b.screen.background_of(c::kShape1), colours::kGreen);
    EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "vecchio");
    EXPECT_FALSE(fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        Rifiuto{
            "contest", [](BancoEsportazione& b) { b.contest.nome_contest_scelto = "scegli nome contest"; },
            " Devi caricare o offettuare i controlli di un contest,\r prima di eseguire questa procedura"},
        Rifiuto{"printer", [](BancoEsportazione& b) { b.stampanti = StampantiFisse({"Laser"}, ""); },
                " Spiacente ma non c'\xE8 una stampante installata.\r Procedura impossibile da proseguire."},
        Rifiuto{"version", [](BancoEsportazione& b) { b.ambiente.versione = 11; },
                " versione excel non compatibile"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ExportRun, FormLoadListsThePrintersAndAnEmptyDefaultLeavesNoPrinter) {
    BancoEsportazione b;
    b.motore();
    EXPECT_EQ(b.screen.items_of(c::kList1), (std::vector<std::string>{"Laser", "PDF"}));
    EXPECT_EQ(b.screen.text_of(c::kDefault_prn), "Laser");
    EXPECT_EQ(b.motore().stato().stampante_presente, 1);
    EXPECT_EQ(b.screen.caption_of(c::kLBL_titolo), "Esportazione classifiche contest 'BRUGHIERA  2024");
    EXPECT_EQ(titolo_finestra_excel("0.3.9", b.contest),
              "V O L P E  VHF - by Zefiro  versione 0.3.9   - Contest  BRUGHIERA  2024");
    BancoEsportazione vuota;
    vuota.stampanti = StampantiFisse({}, "");
    vuota.motore();
    EXPECT_EQ(vuota.motore().stato().stampante_presente, 0);
}

TEST(ExportRun, ACompleteRunShowsItsProgressCaptionsTimeAndDisablesTheButton) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.screen.watch(b.dialogs);
    b.esporta_fino_in_fondo();
    std::vector<int> barra;
    std::vector<std::string> stati;
    for (const ControlChange& ch : b.screen.changes()) {
        if (ch.control == c::kBar1 && ch.kind == ControlChange::Kind::Progress)
            barra.push_back(ch.number);
        if (ch.control == c::kLBL_stato && ch.kind == ControlChange::Kind::Caption)
            stati.push_back(ch.text);
    }
    EXPECT_EQ(barra, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(stati, (std::vector<std::string>{" inizio conversione ...... ",
                                               " 144 singolo op.  in corso .....", " 144 singolo op.  fatto",
                                               " 144 MULTI op  in corso .....", " 144 MULTI op fatto", " "}));
    EXPECT_EQ(b.screen.caption_of(c::kLBL_tempo), " Elaborazione Effettuata in  1.250  secondi");
    EXPECT_EQ(b.screen.enabled_of(c::kCrea_cla_xls_01), false);
    EXPECT_EQ(b.screen.visible_of(c::kCornice), false);
    // the final message opens over the finished window
    EXPECT_EQ(b.screen.at_prompt(0).progress_of(c::kBar1), 10);
}

// The bar is full as soon as the workbook is saved: every closing message opens over a full bar (it once
// stood at 9 of 10 under the missing-category messages, and stayed there when both were missing).
TEST(ExportRun, EveryClosingMessageOpensOverAFullBar) {
    for (int mancanti = 0; mancanti <= 2; ++mancanti) {
        BancoEsportazione b;
        if (mancanti < 2)
            write_crlf(b.paths.in_field_day(names::kClassifica2A), classifica("I2P", 2));
        if (mancanti < 1)
            write_crlf(b.paths.in_field_day(names::kClassifica1A), classifica("I1A", 2));
        b.screen.watch(b.dialogs);
        if (mancanti == 1)
            b.dialogs.expect_message(msg_excel::categorie_mancanti(1));
        if (mancanti == 2)
            b.dialogs.expect_message(msg_excel::kNessunaCategoria);
        else
            b.dialogs.expect_message(ScriptedDialogs::kAny);
        b.motore().crea_cla_xls_01_Click();
        ASSERT_TRUE(b.dialogs.all_consumed()) << mancanti;
        for (std::size_t k = 0; k < b.screen.prompts(); ++k)
            EXPECT_EQ(b.screen.at_prompt(k).progress_of(c::kBar1), 10) << mancanti << " prompt " << k;
    }
}

// The final message names the folder, the workbook and the PDF.
TEST(ExportRun, TheFinalMessageNamesWorkbookAndPdf) {
    EXPECT_EQ(
        msg_excel::terminata("/contest", "BRUGHIERA  2024.xlsx", "Fiel day Brughieria 2024 .pdf"),
        " Procedura terminata correttamente.\r File salvato in     : /contest\r Nome File excel : BRUGHIERA "
        " 2024.xlsx\r Nome File PDF   : Fiel day Brughieria 2024 .pdf");
    EXPECT_EQ(msg_excel::terminata("/contest", "B  2024.xlsx"),
              " Procedura terminata correttamente.\r File salvato in     : /contest\r Nome File excel : B  "
              "2024.xlsx");
}

TEST(ExportRun, OneMissingCategoryIsNamedOnItsSheetAndTuttiStartsWithTheOther) {
    BancoEsportazione b;
    write_crlf(b.paths.in_field_day(names::kClassifica2A), classifica("I2P", 2));
    b.dialogs.expect_message(msg_excel::categorie_mancanti(1));
    b.esporta_fino_in_fondo();
    EXPECT_EQ(msg_excel::categorie_mancanti(1), " NON \xE8 presente  1 categoria. ");
    EXPECT_EQ(b.foglio("1A-144").testo(1, 5),
              "Categoria mancante. Nessun partecipante o categoria da inserire");
    EXPECT_TRUE(b.foglio("1A-144").vuota(1, 1));
    const Foglio& t = b.foglio("Tutti");
    EXPECT_EQ(t.testo(3, 1), "Categoria 2A - Stazioni Portatili");
    EXPECT_EQ(t.interruzioni(), (std::set<int>{8}));
}

TEST(ExportRun, BothCategoriesMissingSaveAnEmptyWorkbookWithoutTheFinalMessage) {
    BancoEsportazione b;
    b.dialogs.expect_message(" non c'\xE8 nessuna categoria inserita");
    b.motore().crea_cla_xls_01_Click();
    for (const char* f : {"1A-144", "2A-144"})
        EXPECT_EQ(b.foglio(f).testo(1, 5), msg_excel::kCategoriaMancanteE1);
    EXPECT_EQ(b.foglio("Tutti").ultima_riga_colonna_a(), 1);
    EXPECT_TRUE(b.foglio("Tutti").vuota(1, 1));
    EXPECT_TRUE(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
    EXPECT_EQ(b.screen.progress_of(c::kBar1), 10);
    EXPECT_EQ(b.screen.caption_of(c::kLBL_stato), " 144 MULTI op fatto");
    EXPECT_EQ(b.screen.enabled_of(c::kCrea_cla_xls_01), false);
}

// The workbook's writer fails: the run's work is saved under the fallback name, and the old workbook stays
// with the old PDF beside it (the PDF is one change with the workbook: it once became the new one beside the
// old workbook).
TEST(ExportRun, AWriterFailureSavesTheFallbackWorkbookAndKeepsTheOldOne) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
    int chiamate = 0;
    b.scrittore.guasto = [&](const fs::path&) {
        if (++chiamate == 1)
            throw VolpeError(kErroreScrittore, "writer");
    };
    // The message says what was saved instead and where (the workbook was once saved under that name
    // without a word).
    b.dialogs.expect_message(" FILE NON SALVATO. \r Possibili cause : \r 1) il file \xE8 aperto da un alto "
                             "programma.\r 2) c'\xE8 un' altra istanza di excel aperta. Controlla nel \r"
                             "    'task manager', chiudi eventuali istanze aperte esci e ripeti.\r \r"
                             " Il lavoro \xE8 stato salvato in : " +
                             b.paths.programma().string() + "\r Nome File excel : Non_salvato_10_00_01.xlsx");
    b.motore().crea_cla_xls_01_Click();
    EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "vecchio");
    EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), "vecchio pdf");
    EXPECT_EQ(slurp(b.dir / "Non_salvato_10_00_01.xlsx"), "xlsx");
    EXPECT_EQ(b.foglio("1A-144").testo(1, 1), kTitolo);
    // nothing but the files of the contest, the old workbook, the old PDF and the fallback
    EXPECT_EQ(entries(b.dir.path()),
              (std::vector<std::string>{"BRUGHIERA  2024.xlsx", "Fiel day Brughieria 2024 .pdf", "Field_day",
                                        "Non_salvato_10_00_01.xlsx"}));
}

// Nor a PDF: the PDF and the workbook are one change, and it did not happen.
TEST(ExportRun, ADeniedAccessShowsTheAccessMessageAndLeavesNoWorkbook) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.scrittore.guasto = [](const fs::path& f) {
        throw VolpeError(errnum::kPathFileAccess, "open", f.string(), cause_of_errno(EACCES));
    };
    b.dialogs.expect_message("Accesso negato al file. (forse \xE8 aperto da altro prog.)\r file: " +
                             (b.dir / "BRUGHIERA  2024.xlsx").string() + " - accesso negato");
    b.motore().crea_cla_xls_01_Click();
    EXPECT_FALSE(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
    EXPECT_EQ(entries(b.dir.path()), (std::vector<std::string>{"Field_day"}));
}

TEST(ExportRun, The4997thStationLineStopsTheRunWithTheSubscriptMessage) {
    BancoEsportazione b;
    std::vector<std::string> righe{std::string(intestazione_cla)};
    for (int k = 1; k <= 4997; ++k)
        righe.push_back(riga_classifica("I1X" + std::to_string(k), 10));
    b.classifiche(righe, classifica("I2P", 1));
    b.dialogs.expect_message(
        " Probabilmente ci sono delle istanze aperte di excel\r controlla sul task manager "
        "e chiudile. 9");
    b.motore().crea_cla_xls_01_Click();
    EXPECT_FALSE(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
    righe.pop_back();
    b.classifiche(righe, classifica("I2P", 1));
    b.esporta_fino_in_fondo();
    const Foglio& a = b.foglio("1A-144");
    EXPECT_EQ(a.numero(a.ultima_riga_colonna_a(), 1), 4996.0);
}

class OldVersions : public ::testing::TestWithParam<int> {};

TEST_P(OldVersions, WriteTheWorkbookWithoutPdfOrMessage) {
    BancoEsportazione b;
    b.ambiente.versione = GetParam();
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.esporta_fino_in_fondo(""); // the final message names no PDF
    EXPECT_TRUE(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
    EXPECT_FALSE(fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
    EXPECT_EQ(b.foglio("Tutti").area_stampa(), std::nullopt);
    EXPECT_EQ(b.screen.progress_of(c::kBar1), 10);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldVersions, ::testing::Values(12, 13));

TEST(ExportRun, AnOldWorkbookIsReplacedWholeByTheNewOne) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 1), classifica("I2P", 1));
    write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    b.esporta_fino_in_fondo();
    EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
    EXPECT_EQ(entries(b.dir.path()).size(), 3u); // workbook, PDF, Field_day: no temporary left
}

// The folder of a run that replaces an old workbook and an old PDF, as it stands before the run and after a
// clean one, and how many operations of the mechanism the run makes.
struct RunDiRiferimento {
    std::map<std::string, std::string> prima;
    std::map<std::string, std::string> dopo;
    int operazioni = 0;
};

void con_file_vecchi(BancoEsportazione& b) {
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
    b.motore();
}

RunDiRiferimento run_di_riferimento() {
    RunDiRiferimento r;
    BancoEsportazione b;
    con_file_vecchi(b);
    r.prima = tree_snapshot(b.paths.programma());
    b.dialogs.expect_message(ScriptedDialogs::kAny);
    r.operazioni = count_operations([&] { b.motore().crea_cla_xls_01_Click(); });
    r.dopo = tree_snapshot(b.paths.programma());
    return r;
}

// A failure at any operation of the run's writes (the one change of the PDF and the workbook: every write,
// rename, link, removal and sync, the journal's too) is told naming the file and the cause, never a hidden
// name of the mechanism, nor the journal (once named when it could not be written), nor a bare number; the
// folder is as it was, the old workbook and the old PDF whole (a failure at the workbook once left the new
// PDF beside the old workbook), and no temporary is left. The window left after the failure and opened again,
// the run writes both new files. Only the removal of a copy a change kept, made once the change counted,
// fails without failing the run.
TEST(ExportRun, AFailureAtEveryWriteNamesTheFileAndItsCauseAndKeepsTheOldWorkbookAndPdf) {
    const RunDiRiferimento r = run_di_riferimento();
    ASSERT_EQ(r.dopo.at("BRUGHIERA  2024.xlsx"), "xlsx");
    ASSERT_EQ(r.dopo.at("Fiel day Brughieria 2024 .pdf"), "pdf");
    const int operazioni = r.operazioni;
    ASSERT_GE(operazioni, 10);
    for (const auto& [errore, causa] :
         {std::pair{ENOSPC, "disco pieno"}, std::pair{EIO, "errore di lettura o scrittura del disco"}}) {
        for (int k = 1; k <= operazioni; ++k) {
            SCOPED_TRACE(std::string(causa) + ", failing at operation " + std::to_string(k));
            BancoEsportazione b;
            con_file_vecchi(b);
            b.dialogs.expect_message(ScriptedDialogs::kAny);
            bool contata = false;
            {
                const FailingOperation guasto(k, errore);
                b.motore().crea_cla_xls_01_Click();
                ASSERT_TRUE(guasto.happened());
                contata = failed_after_the_change_counted(guasto);
            }
            ASSERT_EQ(b.dialogs.texts().size(), 1u);
            if (contata) {
                // A kept copy that could not be removed: the run went through, and the next start leaves
                // nothing behind.
                EXPECT_EQ(b.dialogs.texts()[0],
                          msg_excel::terminata(b.paths.programma().string(), "BRUGHIERA  2024.xlsx",
                                               "Fiel day Brughieria 2024 .pdf"));
                AutoDialogs d;
                ASSERT_TRUE(cartella_riservata(b.paths, d));
                EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
                EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), "pdf");
                EXPECT_EQ(entries(b.dir.path()).size(), 3u) << "no temporary nor copy left";
                continue;
            }
            const std::string testo = b.dialogs.texts()[0];
            const std::string inizio = "\r file: " + b.paths.programma().string();
            const std::size_t a = testo.find(inizio);
            const std::size_t z = testo.find(" - " + std::string(causa), a);
            ASSERT_NE(a, std::string::npos) << testo;
            ASSERT_NE(z, std::string::npos) << testo;
            const std::string nominato = testo.substr(a + 8, z - a - 8);
            EXPECT_EQ(nominato.find(".volpe-"), std::string::npos) << testo;
            EXPECT_EQ(nominato.find(".volpe_work"), std::string::npos) << testo;
            EXPECT_EQ(tree_snapshot(b.paths.programma()), r.prima)
                << "nothing changed: " << snapshot_differences(tree_snapshot(b.paths.programma()), r.prima);
            EXPECT_EQ(entries(b.dir.path()).size(), 3u) << "no temporary left";
            b.run.reset();
            b.esporta_fino_in_fondo();
            EXPECT_EQ(tree_snapshot(b.paths.programma()), r.dopo)
                << snapshot_differences(tree_snapshot(b.paths.programma()), r.dopo);
            if (HasFailure())
                return;
        }
    }
}

// The PDF and the workbook are one change: a run killed at any operation (cleanly before it, or half-way
// through a write), then the folder opened again, leaves the old workbook with the old PDF or the new
// workbook with the new PDF, whole, and nothing else; from the old pair the run then ends as a clean run. A
// kill between two changes once left the new PDF beside the old workbook, which after a deletion still named
// the station deleted.
TEST(ExportRun, KilledAtEveryOperationTheFolderHoldsBothOldFilesOrBothNewOnes) {
    const RunDiRiferimento r = run_di_riferimento();
    ASSERT_NE(r.prima, r.dopo);
    ASSERT_GE(r.operazioni, 10);
    for (const Kill modo : {Kill::BeforeWrite, Kill::TornWrite}) {
        for (int k = 1; k <= r.operazioni; ++k) {
            SCOPED_TRACE("killed at operation " + std::to_string(k) +
                         (modo == Kill::TornWrite ? ", half-way through a write" : ""));
            BancoEsportazione b;
            con_file_vecchi(b);
            ASSERT_TRUE(run_killed_at(k, modo, [&] { b.esporta_fino_in_fondo(); }));
            // What the next start does once it holds the folder.
            AutoDialogs avvio;
            ASSERT_TRUE(ripristina_e_avvisa(b.paths, avvio));
            rimuovi_temporanei_rimasti(b.paths);
            const auto dopo_il_riavvio = tree_snapshot(b.paths.programma());
            ASSERT_TRUE(dopo_il_riavvio == r.prima || dopo_il_riavvio == r.dopo)
                << "old pair or new pair: " << snapshot_differences(dopo_il_riavvio, r.prima);
            if (dopo_il_riavvio == r.prima)
                b.esporta_fino_in_fondo();
            EXPECT_EQ(tree_snapshot(b.paths.programma()), r.dopo)
                << snapshot_differences(tree_snapshot(b.paths.programma()), r.dopo);
            if (HasFailure())
                return;
        }
    }
}

// How the folder is next used after an export whose kept copy of the old PDF could not be removed.
enum class Dopo { Avvio, AltraEsportazione };

class CopiaPdfRimasta : public ::testing::TestWithParam<Dopo> {};

// The removal of the old PDF's kept copy fails (an input/output error at every try while the run lasts): the
// run ends as a run that succeeded, the PDF and the workbook the new ones. The copy, which the run's change
// kept and whose journal, set aside, still names it, is removed by the next start or by the next export,
// wherever it lies: no kept copy is left in the folder, and the PDF is the new one.
TEST_P(CopiaPdfRimasta, GoesAtTheNextStartOrTheNextExport) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
    const fs::path copia = b.dir / ".Fiel day Brughieria 2024 .pdf.volpe-undo";
    {
        const FailingOperation guasto(
            [&](FileOperation op, const fs::path& f) { return op == FileOperation::Removal && f == copia; });
        b.esporta_fino_in_fondo();
        ASSERT_TRUE(guasto.happened());
    }
    ASSERT_EQ(slurp(copia), "vecchio pdf") << "the old PDF is kept while its removal fails";
    if (GetParam() == Dopo::Avvio) {
        // What the next start does once it holds the folder.
        ScriptedDialogs avvio;
        ASSERT_TRUE(ripristina_e_avvisa(b.paths, avvio));
        rimuovi_temporanei_rimasti(b.paths);
        EXPECT_TRUE(avvio.texts().empty()) << "nothing to undo, nothing to tell";
    } else {
        b.run.reset();
        b.esporta_fino_in_fondo();
    }
    EXPECT_FALSE(fs::exists(copia));
    for (const auto& e : fs::recursive_directory_iterator(b.dir.path()))
        EXPECT_FALSE(nome_di_copia(e.path().filename().string())) << e.path();
    EXPECT_EQ(
        entries(b.dir.path()),
        (std::vector<std::string>{"BRUGHIERA  2024.xlsx", "Fiel day Brughieria 2024 .pdf", "Field_day"}));
    EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), "pdf");
    EXPECT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
}

INSTANTIATE_TEST_SUITE_P(Dopo, CopiaPdfRimasta, ::testing::Values(Dopo::Avvio, Dopo::AltraEsportazione),
                         [](const auto& info) {
                             return std::string(info.param == Dopo::Avvio ? "NextStart" : "NextExport");
                         });

// Killed at any operation of an export whose workbook could not be saved (the writer failed, and for the
// fallback name too), then left, opened again and run again: once the folder is opened again the workbook
// and the PDF are each the old one or the new one, whole, and no temporary is left.
TEST(ExportRun, AKillAnywhereInAFailedSaveThenLeavingAndARerunLeavesOldOrNewFilesWhole) {
    const auto prepara = [](BancoEsportazione& b) {
        b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
        write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
        write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
    };
    const auto lavoro = [](BancoEsportazione& b) {
        b.scrittore.guasto = [](const fs::path& f) {
            throw VolpeError(kErroreScrittore, "writer", f.string(), ErrorCause::DiskFull);
        };
        b.dialogs.expect_message(ScriptedDialogs::kAny);
        b.motore().crea_cla_xls_01_Click();
        b.run.reset();
        b.scrittore.guasto = nullptr;
        b.esporta_fino_in_fondo();
    };
    int operazioni = 0;
    {
        BancoEsportazione b;
        prepara(b);
        operazioni = count_operations([&] { lavoro(b); });
        ASSERT_EQ(slurp(b.dir / "BRUGHIERA  2024.xlsx"), "xlsx");
    }
    ASSERT_GE(operazioni, 10);
    for (int k = 1; k <= operazioni; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        BancoEsportazione b;
        prepara(b);
        ASSERT_TRUE(run_killed_at(k, Kill::TornWrite, [&] { lavoro(b); }));
        AutoDialogs d;
        ASSERT_TRUE(cartella_riservata(b.paths, d));
        rimuovi_temporanei_rimasti(b.paths);
        const std::string xlsx = slurp(b.dir / "BRUGHIERA  2024.xlsx");
        const std::string pdf = slurp(b.dir / "Fiel day Brughieria 2024 .pdf");
        EXPECT_TRUE(xlsx == "vecchio" || xlsx == "xlsx") << xlsx;
        EXPECT_TRUE(pdf == "vecchio pdf" || pdf == "pdf") << pdf;
        EXPECT_EQ(entries(b.dir.path()).size(), 3u) << "no temporary left";
        if (HasFailure())
            return;
    }
}

// While a change of the files is left half made and cannot be undone, or in a program that does not hold the
// folder, the run refuses after its own refusals and before its first write: the workbook's defaults are not
// stored (they once were, before the PDF was refused with a bare number), no workbook, no PDF.
TEST(ExportRun, TheRunAsksTheFolderGuardBeforeItsFirstWrite) {
    for (const bool pendente : {true, false}) {
        SCOPED_TRACE(pendente ? "a change left pending" : "the folder not held");
        BancoEsportazione b;
        b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
        const fs::path giornale = percorso_giornale(b.paths);
        if (pendente) {
            fs::create_directories(giornale.parent_path());
            write_file(giornale, "not a journal\n");
            b.dialogs.expect_message(
                msg_transazione::non_ripristinato({{giornale, "giornale non leggibile"}}));
        } else {
            ProgramLock::release(b.paths);
            b.dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
        }
        b.motore().crea_cla_xls_01_Click();
        b.dialogs.verify();
        EXPECT_EQ(b.ambiente.predefiniti, 0);
        EXPECT_TRUE(b.scrittore.scritti.empty());
        EXPECT_EQ(entries(b.dir.path()), std::vector<std::string>{"Field_day"});
    }
}

TEST(ExportRun, FileNamesKeepTheContestNameInsideTheProgramFolder) {
    ContestSettings s;
    s.nome_contest_scelto = "A/B\\C";
    s.data_inizio_contest = "240727";
    s.anno_contest = "2024";
    EXPECT_EQ(nome_file_excel(s), "A_B_C  2024.xlsx");
    EXPECT_EQ(nome_file_pdf(s), "Fiel day Brughieria 2024 .pdf");
    EXPECT_EQ(nome_file_sicuro(".."), std::nullopt);
    EXPECT_EQ(nome_file_sicuro("."), std::nullopt);
    EXPECT_EQ(nome_file_sicuro(std::string("a\0b", 3)), "a_b");
}

} // namespace
} // namespace volpe::test
