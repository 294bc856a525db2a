#include "classification/moltiplicatori.h"

#include "classification/multipliers_controls.h"
#include "classification/score_lines.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/pool_senza_righe.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/full_disk.h"
#include "support/pool_danneggiati.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace volpe::test {
namespace {

using namespace volpe::classification;
namespace fs = std::filesystem;
using Opz = OpzioniPunteggio;

// A row already scored with `totale` in columns 123-132.
std::string riga_con_totale(std::string_view call, int totale) {
    return riga_cla(call, 100).substr(0, 120) + "1 " + fit_right(std::to_string(totale), 10);
}

class Multipliers : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(paths.categoria("1A"));
        fs::create_directories(paths.categoria("2A"));
        lock_program(paths); // every step that writes runs only under the folder's lock
    }
    fs::path cla(std::string_view nome = names::kClassifica1A) { return paths.in_field_day(nome); }
    void scrivi_cla(const std::vector<std::string>& righe, std::string_view nome = names::kClassifica1A) {
        std::vector<std::string> tutte = {std::string(intestazione_cla)};
        tutte.insert(tutte.end(), righe.begin(), righe.end());
        write_crlf(cla(nome), tutte);
    }
    void carica(std::string_view nome = names::kClassifica1A) {
        dialogs.expect_open_file(cla(nome).string(), paths.field_day().string());
        ASSERT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
    }
    // Two stations of 1A, scored in the pool; each has an error list as the intake starts it.
    void contest_di_due() {
        scrivi_cla({riga_cla("IZ1ABC", 500), riga_cla("IZ2DEF", 2000)});
        write_crlf(store_paths(paths, "1A").somma_qso,
                   {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
                    linea_pool("IZ1ABC", "IK0AAA", "RM", "100")});
        write_crlf(paths.categoria("1A") / "IZ1ABC Lista errori.err", intestazione_lista("IZ1ABC"));
        write_crlf(paths.categoria("1A") / "IZ2DEF Lista errori.err", intestazione_lista("IZ2DEF"));
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ScriptedDialogs dialogs;
    Moltiplicatori m{paths, {}, dialogs};
};

TEST_F(Multipliers, LoadMakesTheBackupBesideTheFileAndListsEveryLine) {
    scrivi_cla({riga_con_totale("IZ1ABC", 1000), "", riga_cla("IZ2DEF", 2000)}, names::kClassifica2A);
    const std::string prima = slurp(cla(names::kClassifica2A));
    carica(names::kClassifica2A);
    EXPECT_EQ(m.categoria(), "2A");
    EXPECT_EQ(m.file_classifica(), cla(names::kClassifica2A));
    EXPECT_EQ(slurp(paths.in_field_day("2A Stazioni Portatili 144M.org")), prima);
    ASSERT_EQ(m.numero_voci(), 3u);
    EXPECT_EQ(m.voce(0), intestazione_cla);
    EXPECT_EQ(m.voce(1), riga_con_totale("IZ1ABC", 1000));
    EXPECT_EQ(m.voce(1).size(), 132u);
    EXPECT_EQ(m.cambiamenti_da_salvare(), 0);
}

// A row longer than a scored row (132 characters) is no row the program writes: the load names it with its
// file and line and takes nothing in, writing nothing, not even the backup. (It was once cut to 132.)
TEST_F(Multipliers, ARowBeyond132CharactersIsRefusedAndNothingIsWritten) {
    const std::string lunga = riga_con_totale("IZ1ABC", 1000) + "XYZ-beyond-132-characters";
    scrivi_cla({lunga, riga_cla("IZ2DEF", 2000)}, names::kClassifica2A);
    const auto prima = tree_snapshot(dir.path());
    ArchivioRifiutato atteso;
    atteso.file = cla(names::kClassifica2A);
    atteso.riga = 2;
    atteso.testo = lunga;
    atteso.motivo = "non \xE8 una riga di classifica come la scrive il programma (tagliata o cambiata)";
    // The damage lies in the row of one station: its deletion and filing again mend the file.
    atteso.call = "IZ1ABC";
    atteso.categoria = "2A";
    atteso.rimedio = Rimedio::CancellaEReinserisci;
    dialogs.expect_open_file(cla(names::kClassifica2A).string(), paths.field_day().string());
    dialogs.expect_message(msg_archivi::rifiutato(atteso, msg_molt::kNonCaricata));
    EXPECT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::ArchiviRifiutati);
    dialogs.verify();
    EXPECT_EQ(m.numero_voci(), 0u);
    EXPECT_EQ(tree_snapshot(dir.path()), prima) << snapshot_differences(tree_snapshot(dir.path()), prima);
}

// Step 6 writes the backup and the classification: in a process that does not hold the folder it says so
// and writes nothing.
TEST_F(Multipliers, InAProcessThatDoesNotHoldTheFolderNothingIsWritten) {
    contest_di_due();
    const auto prima = tree_snapshot(dir.path());
    ProgramLock::release(paths);
    dialogs.expect_open_file(cla().string(), paths.field_day().string());
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::Fallito);
    dialogs.verify();
    EXPECT_EQ(tree_snapshot(dir.path()), prima) << snapshot_differences(tree_snapshot(dir.path()), prima);
}

TEST_F(Multipliers, LoadRefusals) {
    write_crlf(paths.in_field_day("altro.cla"), {std::string(intestazione_cla)});
    dialogs.expect_open_file(paths.in_field_day("altro.cla").string())
        .expect_message(std::string(msg_molt::kClassificaNonValida));
    EXPECT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::NonValida);
    EXPECT_EQ(m.numero_voci(), 0u);
    EXPECT_EQ(m.categoria(), "al");
    EXPECT_EQ(m.file_classifica(), paths.in_field_day("altro.cla"))
        << "a refused name is still the file in hand";
    EXPECT_TRUE(fs::exists(paths.in_field_day("altro.org")));

    write_crlf(cla(), {"not a header", riga_cla("IZ1ABC", 1)});
    dialogs.expect_open_file(cla().string()).expect_message(std::string(msg_molt::kFileCorrotto));
    EXPECT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::NonValida);
    EXPECT_EQ(m.numero_voci(), 0u);

    dialogs.expect_open_file(std::nullopt);
    EXPECT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::Annullato);
}

TEST_F(Multipliers, ScoringAStationRewritesTheFileFromTheList) {
    contest_di_due();
    carica();
    const auto e = m.listacall_Click(1, {});
    ASSERT_EQ(e.esito, Moltiplicatori::Esito::Calcolata);
    EXPECT_EQ(e.risultato.totale, 1000); // 500 km, MI and RM
    EXPECT_EQ(m.voce(1), e.risultato.nuova_riga);
    EXPECT_EQ(slurp(cla()), join_crlf(m.voci()));
    EXPECT_EQ(m.cambiamenti_da_salvare(), 1);
    EXPECT_EQ(m.listacall_Click(0, {}).esito, Moltiplicatori::Esito::Intestazione);
    EXPECT_EQ(m.listacall_Click(-1, {}).esito, Moltiplicatori::Esito::Nulla);
}

// The multipliers engine on a recording screen, with the two stations of `contest_di_due` loaded.
class MultipliersOnScreen : public Multipliers {
protected:
    void SetUp() override {
        Multipliers::SetUp();
        contest_di_due();
        dialogs.expect_open_file(cla().string(), paths.field_day().string());
        ASSERT_EQ(w.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
    }

    RecordingScreen screen;
    Moltiplicatori w{paths, {}, dialogs, screen};
};

namespace c = ctl::moltiplicatori;

// The engine shows its work on the window: the list as loaded, the fields at rest and the boxes ticked; a
// scored station's figures and its new entry in place; the header row's reset; the sorted list with places.
TEST_F(MultipliersOnScreen, TheWindowShowsTheLoadTheScoredStationAndTheSortedList) {
    EXPECT_EQ(screen.visible_of(c::kMessaggio), false);
    EXPECT_EQ(screen.items_of(c::kListacall), w.voci());
    EXPECT_EQ(screen.text_of(c::kText1), "2");
    EXPECT_EQ(screen.text_of(c::kTOT_MOLT), "0");
    for (const char* box : {c::kCheck_province, c::kCheck_call_FR, c::kCheck_jolly})
        EXPECT_EQ(screen.checked_of(box), true) << box;

    const auto e = w.listacall_Click(1, {});
    ASSERT_EQ(e.esito, Moltiplicatori::Esito::Calcolata);
    EXPECT_EQ(screen.text_of(c::kNome_call), e.risultato.call);
    EXPECT_EQ(screen.text_of(c::kEvidenzia), e.risultato.nuova_riga);
    EXPECT_EQ(screen.text_of(c::kExtra_totale), e.risultato.extra_totale);
    EXPECT_EQ(screen.items_of(c::kListacall), w.voci()) << "the scored entry replaces the old one in place";

    EXPECT_EQ(w.listacall_Click(0, {}).esito, Moltiplicatori::Esito::Intestazione);
    EXPECT_EQ(screen.text_of(c::kNome_call), "");
    EXPECT_EQ(screen.text_of(c::kTOT_MOLT), "0");

    ASSERT_TRUE(w.Ordina_salva_cla_Click({}));
    const auto voci = screen.items_of(c::kListacall);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_TRUE(voci[1].ends_with("  1")) << voci[1];
    EXPECT_TRUE(voci[2].ends_with("  2")) << voci[2];
}

// Unticking a box resets the fields it governs before the station is scored again without it.
TEST_F(MultipliersOnScreen, ABoxResetsItsFieldsThenScoresTheStationAgain) {
    screen.clear();
    Opz senza_province;
    senza_province.province = false;
    ASSERT_EQ(w.Check_province_Click(1, senza_province).esito, Moltiplicatori::Esito::Calcolata);
    ASSERT_GE(screen.changes().size(), 2u);
    EXPECT_EQ(screen.changes()[0].control, c::kLista_prov2);
    EXPECT_EQ(screen.changes()[1].control, c::kErrore_Province);
    EXPECT_EQ(screen.enabled_of(c::kProvince), false);
    EXPECT_EQ(screen.enabled_of(c::kLista_prov2), false);
}

// A program killed after scoring a station: the next load puts the classification back as the last load
// or save left it, so the backup it makes holds that, never the half-scored file.
TEST_F(Multipliers, AKillAfterScoringLeavesTheNextLoadsBackupWhole) {
    contest_di_due();
    const std::string originale = slurp(cla());
    ASSERT_TRUE(test::run_killed_when([](FileOperation, const fs::path&) { return false; },
                                      test::Kill::BeforeWrite,
                                      [&] {
                                          ScriptedDialogs d;
                                          Moltiplicatori altro{paths, {}, d};
                                          d.expect_open_file(cla().string(), paths.field_day().string());
                                          altro.Carica_class_Click();
                                          altro.listacall_Click(1, {});
                                          if (slurp(cla()) != originale)
                                              ::raise(SIGKILL);
                                      }));
    ASSERT_NE(slurp(cla()), originale) << "the half-scored file is on disk";
    dialogs.expect_open_file(cla().string(), paths.field_day().string());
    dialogs.expect_message(std::string(msg_transazione::kRipristinato));
    ASSERT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
    EXPECT_EQ(slurp(cla()), originale);
    EXPECT_EQ(slurp(paths.in_field_day("1A Stazioni Fisse 144M.org")), originale);
    EXPECT_EQ(m.voci().size(), 3u);
}

// The sorted save is the operator's save: the classification's new content and its folder are synced
// before the save returns (it was once replaced by a bare rename, nothing synced).
TEST_F(Multipliers, TheSortedSaveIsMadeDurableFileAndFolder) {
    contest_di_due();
    carica();
    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    std::vector<std::pair<FileOperation, fs::path>> fatte;
    const FaultInjector prima =
        set_fault_injector([&](FileOperation op, const fs::path& f, std::string_view) {
            fatte.emplace_back(op, f);
            return 0;
        });
    const bool salvata = m.Ordina_salva_cla_Click({});
    set_fault_injector(prima);
    ASSERT_TRUE(salvata);
    const auto sincronizzato = [&](const std::function<bool(const fs::path&)>& quale) {
        return std::any_of(fatte.begin(), fatte.end(),
                           [&](const auto& o) { return o.first == FileOperation::Sync && quale(o.second); });
    };
    EXPECT_TRUE(sincronizzato([&](const fs::path& f) {
        return f.parent_path() == cla().parent_path() &&
               f.filename().string().starts_with("." + cla().filename().string());
    })) << "the new content, beside the classification";
    EXPECT_TRUE(sincronizzato([&](const fs::path& f) { return f == cla().parent_path(); })) << "its folder";
    EXPECT_EQ(read_lines(cla()).size(), 3u);
    EXPECT_EQ(m.cambiamenti_da_salvare(), 0);
}

// The error list of a portable station is the file of its call with "_" for "/"; the row keeps the "/".
TEST_F(Multipliers, PortableStationReadsItsOwnErrorList) {
    scrivi_cla({riga_cla_controllata("IZ0XXX/P", 1000, 1, 10)});
    write_crlf(store_paths(paths, "1A").somma_qso, {linea_pool("IZ0XXX/P", "IK2AAA", "MI", "100"),
                                                    linea_pool("IZ0XXX/P", "IK2BBB", "RM", "100")});
    write_crlf(paths.categoria("1A") / "IZ0XXX_P Lista errori.err",
               lista_errori("IZ0XXX/P", {voce_locator("IK2AAA", "007", "JN45AB", "JN45AC", Km(10))}));
    carica();
    const auto e = m.listacall_Click(1, {});
    ASSERT_EQ(e.esito, Moltiplicatori::Esito::Calcolata);
    EXPECT_EQ(e.risultato.errore_province, " MI");
    EXPECT_EQ(e.risultato.moltiplicatore, 1);
    EXPECT_EQ(m.voce(1).substr(0, 12), "IZ0XXX/P    ");
}

// A station that worked CR twice, first IQ1VKA (booked as a call error), then IQ1VKR (valid), and 19 other
// provinces: CR counts through the valid QSO, whichever of the two comes first in the pool. It once lost CR
// when the erroneous QSO came first (multiplier 19, 239,761 instead of 252,380).
TEST_F(Multipliers, AProvinceCountsThroughItsValidQsoInEitherOrder) {
    ProvinceTable t;
    t.elenco_province_click();
    std::vector<std::string> altre;
    for (int i = 1; i <= ProvinceTable::kRows && altre.size() < 19; ++i)
        if (!t.code(i).empty() && t.code(i) != "CR" && t.code(i) != "FR")
            altre.push_back(linea_pool("IW3LWV", "IK2A" + std::to_string(i), t.code(i), "10"));
    ASSERT_EQ(altre.size(), 19u);
    const std::string sbagliato = linea_pool("IW3LWV", "IQ1VKA", "CR", "90");
    const std::string valido = linea_pool("IW3LWV", "IQ1VKR", "CR", "95");
    for (const bool sbagliato_prima : {true, false}) {
        SCOPED_TRACE(sbagliato_prima ? "erroneous QSO first" : "erroneous QSO last");
        std::vector<std::string> pool = altre;
        pool.push_back(sbagliato_prima ? sbagliato : valido);
        pool.push_back(sbagliato_prima ? valido : sbagliato);
        scrivi_cla({riga_cla_controllata("IW3LWV", 12619, 1, 90)});
        write_crlf(store_paths(paths, "1A").somma_qso, pool);
        write_crlf(paths.categoria("1A") / "IW3LWV Lista errori.err",
                   lista_errori("IW3LWV", {voce_call("IQ1VKA", "007", "IQ1VKR", Km(90))}));
        ScriptedDialogs d;
        Moltiplicatori w(paths, {}, d);
        d.expect_open_file(cla().string(), paths.field_day().string());
        ASSERT_EQ(w.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
        const auto e = w.listacall_Click(1, {});
        ASSERT_EQ(e.esito, Moltiplicatori::Esito::Calcolata);
        EXPECT_EQ(e.risultato.province, 20);
        EXPECT_EQ(e.risultato.errore_province, "");
        EXPECT_EQ(e.risultato.extra_totale, "252.380");
        EXPECT_EQ(w.voce(1).substr(120), "20    252380");
        EXPECT_EQ(read_lines(cla()).at(1), w.voce(1));
    }
}

// A failed computation keeps the entry and the file; an earlier station's change still asks at the exit.
TEST_F(Multipliers, AFailedStationChangesNothing) {
    contest_di_due();
    carica();
    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    const std::string dopo_primo = slurp(cla());
    fs::remove(paths.categoria("1A") / "IZ2DEF Lista errori.err");
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_EQ(m.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Fallita);
    EXPECT_EQ(dialogs.texts().back().rfind(" errore imprevisto numero: 53", 0), 0u);
    EXPECT_EQ(m.voce(2), riga_cla("IZ2DEF", 2000));
    EXPECT_EQ(slurp(cla()), dopo_primo);
    EXPECT_EQ(m.cambiamenti_da_salvare(), 1);
}

// The sound pool of `contest_di_due`, its lines.
std::vector<std::string> pool_di_due() {
    return {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
            linea_pool("IZ1ABC", "IK0AAA", "RM", "100")};
}

// A damaged category pool is not scored from: a load names its file and its first damaged line and takes
// nothing in, writing nothing (not even the backup); a pool damaged after the load refuses each station,
// which keeps its row, the file as it was. It once scored every station with multiplier 1 and said nothing.
TEST_F(Multipliers, ADamagedPoolIsNamedWithItsLineAndNothingIsScoredOrWritten) {
    const fs::path pool = store_paths(paths, "1A").somma_qso;
    for (const PoolDanneggiato& caso : pool_danneggiati(pool_di_due())) {
        SCOPED_TRACE(caso.nome);
        contest_di_due();
        write_file(pool, caso.byte);
        const ArchivioRifiutato atteso = rifiuto_del_pool(caso, pool);
        {
            ScriptedDialogs d;
            Moltiplicatori nuovo(paths, {}, d);
            const auto prima = tree_snapshot(dir.path());
            d.expect_open_file(cla().string(), paths.field_day().string());
            d.expect_message(msg_archivi::rifiutato(atteso, msg_molt::kNonCaricata));
            EXPECT_EQ(nuovo.Carica_class_Click(), Moltiplicatori::EsitoCarica::ArchiviRifiutati);
            d.verify();
            EXPECT_EQ(nuovo.numero_voci(), 0u);
            EXPECT_EQ(tree_snapshot(dir.path()), prima)
                << snapshot_differences(tree_snapshot(dir.path()), prima);
        }
        // Loaded while sound, damaged before the station is scored.
        write_crlf(pool, pool_di_due());
        ScriptedDialogs d;
        Moltiplicatori prima_sano(paths, {}, d);
        d.expect_open_file(cla().string(), paths.field_day().string());
        ASSERT_EQ(prima_sano.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
        write_file(pool, caso.byte);
        const std::string classifica = slurp(cla());
        d.expect_message(msg_archivi::rifiutato(atteso, msg_molt::kNonCalcolata));
        EXPECT_EQ(prima_sano.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Fallita);
        d.verify();
        EXPECT_EQ(prima_sano.voce(1), riga_cla("IZ1ABC", 500));
        EXPECT_EQ(slurp(cla()), classifica);
        EXPECT_EQ(prima_sano.cambiamenti_da_salvare(), 0);
    }
}

// A station whose lines the pool lost (a pool cut at a line) is named before it is scored and keeps its row:
// it was scored with multiplier 1 as if it had worked no province. A station the pool still holds is scored.
TEST_F(Multipliers, AStationWithQsosAndNoLineInThePoolIsNamedAndNotScored) {
    contest_di_due();
    const fs::path pool = store_paths(paths, "1A").somma_qso;
    write_crlf(pool,
               {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ1ABC", "IK0AAA", "RM", "100")});
    carica();
    dialogs.expect_message(msg_pool::stazioni_senza_righe({"IZ2DEF"}, pool, msg_molt::kNonCalcolata));
    EXPECT_EQ(m.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Fallita);
    dialogs.verify();
    EXPECT_EQ(m.voce(2), riga_cla("IZ2DEF", 2000));
    EXPECT_EQ(m.listacall_Click(1, {}).risultato.totale, 1000);
}

// A station that worked 100 provinces or more: its multiplier does not fit the two columns of its row. It
// once stopped with "errore imprevisto numero: 6" and nothing else; now the message names the station, its
// multiplier and the limit, its row and the file stay as they were, and no save sorts a classification that
// holds that station's old row beside the others' new totals, until the station is scored within the limit.
// Leaving without saving puts the classification back as it was loaded.
TEST_F(Multipliers, AMultiplierAbove99IsNamedAndNothingIsHalfSaved) {
    ProvinceTable t;
    t.elenco_province_click();
    std::vector<std::string> pool = {linea_pool("IZ2DEF", "IK2AAA", "MI", "100")};
    std::vector<std::string> sigle;
    for (int i = 1; i <= ProvinceTable::kRows && sigle.size() < 100; ++i)
        if (!t.code(i).empty())
            sigle.push_back(t.code(i));
    for (std::size_t k = 0; k < sigle.size(); ++k)
        pool.push_back(linea_pool("IZ1ABC", "IK" + std::to_string(k) + "A", sigle[k], "10"));
    scrivi_cla({riga_cla("IZ1ABC", 500), riga_cla("IZ2DEF", 2000)});
    write_crlf(store_paths(paths, "1A").somma_qso, pool);
    write_crlf(paths.categoria("1A") / "IZ2DEF Lista errori.err", intestazione_lista("IZ2DEF"));
    const fs::path errori_abc = paths.categoria("1A") / "IZ1ABC Lista errori.err";
    write_crlf(errori_abc, intestazione_lista("IZ1ABC"));
    const std::string caricata = slurp(cla());
    carica();
    ASSERT_EQ(m.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Calcolata);
    const std::string dopo_def = slurp(cla());

    const std::string nome =
        " La stazione IZ1ABC ha 100 moltiplicatori (province diverse collegate),\r ma la "
        "classifica ne pu\xF2 scrivere al massimo 99 (due colonne).\r La sua riga non \xE8 "
        "stata aggiornata.";
    dialogs.expect_message(nome);
    const auto e = m.listacall_Click(1, {});
    dialogs.verify();
    EXPECT_EQ(e.esito, Moltiplicatori::Esito::FuoriMisura);
    EXPECT_EQ(e.risultato.moltiplicatore, 100);
    EXPECT_EQ(m.voce(1), riga_cla("IZ1ABC", 500)) << "the row as it was";
    EXPECT_EQ(slurp(cla()), dopo_def) << "the file keeps the other station's score and this row as it was";

    // No save while that station's row is not scored: neither the button nor "Si" on leaving.
    const std::string rifiuto =
        std::string(msg_molt::kSalvataggioNonConsentito) +
        "\r Pi\xF9 di 99 moltiplicatori, che la classifica non pu\xF2 scrivere: IZ1ABC\r" +
        std::string(msg_molt::kClassificaFalsata);
    dialogs.expect_message(rifiuto);
    EXPECT_FALSE(m.Ordina_salva_cla_Click({}));
    dialogs.expect_yes_no_cancel(std::string(msg_molt::kVuoiSalvare), Answer::Yes);
    dialogs.expect_message(rifiuto);
    EXPECT_FALSE(m.ESCi_moltiplicatori_Click({})) << "the window stays";
    dialogs.verify();
    EXPECT_EQ(slurp(cla()), dopo_def);

    // Leaving without saving: the classification as it was loaded, the other station's score gone with the
    // rest.
    dialogs.expect_yes_no_cancel(std::string(msg_molt::kVuoiSalvare), Answer::No);
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({}));
    dialogs.verify();
    EXPECT_EQ(slurp(cla()), caricata);

    // Scored within the limit (an error against one partner takes its province away), the station is
    // written and the classification can be saved.
    write_crlf(errori_abc, lista_errori("IZ1ABC", {voce_locator("IK0A", "007", "JN45AB", "JN45AC", Km(10))}));
    carica();
    ASSERT_EQ(m.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Calcolata);
    dialogs.expect_message(nome);
    ASSERT_EQ(m.listacall_Click(1, Opz{true, true, true, false}).esito, Moltiplicatori::Esito::FuoriMisura);
    const auto dentro = m.listacall_Click(1, {});
    ASSERT_EQ(dentro.esito, Moltiplicatori::Esito::Calcolata);
    EXPECT_EQ(dentro.risultato.moltiplicatore, 99);
    EXPECT_EQ(m.voce(1).substr(120, 2), "99");
    EXPECT_TRUE(m.Ordina_salva_cla_Click({}));
    dialogs.verify();
}

// The jolly station set in the window: refused calls change nothing; an admitted one is kept in its file for
// the next start and scores every later station (it was once fixed at QZ3JOL, so the real jolly station's
// QSOs never got their bonus).
TEST_F(Multipliers, TheJollyStationIsSetKeptAndUsed) {
    scrivi_cla({riga_cla("IZ1ABC", 500)});
    write_crlf(store_paths(paths, "1A").somma_qso,
               {linea_pool("IZ1ABC", "IQ3JOL", "VR", "300"), linea_pool("IZ1ABC", "QZ3JOL", "VR", "200")});
    write_crlf(paths.categoria("1A") / "IZ1ABC Lista errori.err", intestazione_lista("IZ1ABC"));
    carica();
    EXPECT_EQ(m.listacall_Click(1, {}).risultato.qrb_jolly, 200) << "the default jolly station";

    const fs::path file = paths.in_field_day(names::kStazioneJolly);
    for (const char* rifiutato : {"", "IQ3 JOL", "IQ3JOL.", "ABCDEFGHIJKLM"}) {
        dialogs.expect_message(msg_contest::call_jolly_non_valido(rifiutato));
        EXPECT_EQ(m.cambia_call_jolly(rifiutato), std::nullopt) << rifiutato;
        EXPECT_EQ(m.call_jolly(), "QZ3JOL");
        EXPECT_FALSE(fs::exists(file));
    }

    dialogs.expect_message(std::string(msg_molt::kRicalcolaTutte));
    EXPECT_EQ(m.cambia_call_jolly(" iq3jol "), std::optional<std::string>("IQ3JOL"));
    EXPECT_EQ(slurp(file), "IQ3JOL\r\n");
    const auto e = m.listacall_Click(1, {});
    EXPECT_EQ(e.risultato.qrb_jolly, 300);
    EXPECT_EQ(e.risultato.jolly, 1);
    EXPECT_EQ(e.risultato.totale, (500 + 300) * 1); // VR twice: one province

    // The same call again, or a change with no classification loaded, asks nothing more.
    EXPECT_EQ(m.cambia_call_jolly("IQ3JOL"), std::optional<std::string>("IQ3JOL"));
    Moltiplicatori vuota{paths, {"IQ3JOL"}, dialogs};
    EXPECT_EQ(vuota.cambia_call_jolly("IQ4JOL"), std::optional<std::string>("IQ4JOL"));
    EXPECT_EQ(slurp(file), "IQ4JOL\r\n");
    EXPECT_TRUE(dialogs.all_consumed());
}

// Keys 5, 5, 7 for A, B, C give C, B, A; unscored rows go last; a second save keeps the order; the places
// are only in the list.
TEST_F(Multipliers, SortAndSave) {
    scrivi_cla({riga_cla("NOSCORE", 9999), riga_con_totale("A", 5), riga_con_totale("B", 5),
                riga_con_totale("C", 7)});
    carica();
    ASSERT_TRUE(m.Ordina_salva_cla_Click({}));
    const std::vector<std::string> attese = {std::string(intestazione_cla), riga_con_totale("C", 7),
                                             riga_con_totale("B", 5), riga_con_totale("A", 5),
                                             riga_cla("NOSCORE", 9999)};
    EXPECT_EQ(slurp(cla()), join_crlf(attese));
    EXPECT_EQ(m.voce(1), riga_con_totale("C", 7) + "  1");
    EXPECT_EQ(m.voce(4), riga_cla("NOSCORE", 9999) + "  4");
    ASSERT_TRUE(m.Ordina_salva_cla_Click({}));
    EXPECT_EQ(slurp(cla()), join_crlf(attese));
    EXPECT_EQ(m.cambiamenti_da_salvare(), 0);
    EXPECT_EQ(entries(paths.field_day()),
              (std::vector<std::string>{".volpe_work", "1A", "1A Stazioni Fisse 144M.cla",
                                        "1A Stazioni Fisse 144M.org", "2A"}));
}

TEST_F(Multipliers, SaveRefusals) {
    dialogs.expect_message(std::string(msg_molt::kCaricareClassifica));
    EXPECT_FALSE(m.Ordina_salva_cla_Click({}));

    scrivi_cla({riga_con_totale("A", 5), riga_con_totale("C", 7)});
    carica();
    const std::string prima = slurp(cla());
    const std::pair<Opz, std::string_view> casi[] = {
        {Opz{false, true, true, true}, msg_molt::kProvinceDeselezionata},
        {Opz{true, false, true, true}, msg_molt::kFrDeselezionata},
        {Opz{true, true, false, true}, msg_molt::kJollyDeselezionata},
        {Opz{true, true, true, false}, msg_molt::kErroriDeselezionata},
        {Opz{false, false, false, false}, msg_molt::kProvinceDeselezionata},
    };
    for (const auto& [o, riga] : casi) {
        dialogs.expect_message(" Salvataggio non consentito. \r" + std::string(riga) +
                               "\r La classifica risulterrebbe falsata.");
        EXPECT_FALSE(m.Ordina_salva_cla_Click(o));
        EXPECT_EQ(slurp(cla()), prima);
    }
}

// The list has no size limit: a classification of more than 1999 stations is sorted and saved, highest
// total first, rows of equal total in the exchange procedure's order.
TEST_F(Multipliers, MoreThan1999StationsAreSortedAndSaved) {
    std::vector<std::string> righe;
    for (int k = 0; k < 2500; ++k)
        righe.push_back(riga_con_totale("S" + std::to_string(k), k % 7 == 0 ? 9 : 5));
    righe.push_back(riga_con_totale("TOP", 20));
    scrivi_cla(righe);
    carica();
    ASSERT_TRUE(m.Ordina_salva_cla_Click({}));
    const std::vector<std::string> scritte = read_lines(cla());
    ASSERT_EQ(scritte.size(), 2502u);
    EXPECT_EQ(scritte[1], riga_con_totale("TOP", 20));
    for (std::size_t k = 2; k < scritte.size(); ++k)
        EXPECT_GE(val(mid(scritte[k - 1], 123, 10)), val(mid(scritte[k], 123, 10)));
}

// The file after every scored station holds exactly the list: whether the entry keeps its length (written
// over itself), grows (the entries after it move), or the file was changed behind the window (written whole).
TEST_F(Multipliers, EveryScoredStationLeavesTheFileAsTheList) {
    scrivi_cla({riga_cla("IZ1ABC", 500), riga_cla("IZ2DEF", 2000), riga_cla("IZ3GHI", 300)});
    write_crlf(store_paths(paths, "1A").somma_qso,
               {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
                linea_pool("IZ3GHI", "IK0AAA", "RM", "100"), linea_pool("IZ1ABC", "IK0AAA", "RM", "100")});
    for (std::string_view c : {"IZ1ABC", "IZ2DEF", "IZ3GHI"})
        write_crlf(paths.categoria("1A") / (std::string(c) + " Lista errori.err"), intestazione_lista(c));
    carica();
    const auto voci = [&] { return join_crlf(m.voci()); };
    ASSERT_NE(riga_cla("IZ2DEF", 2000).size(), 132u) << "the first scoring changes an entry's length";
    struct Passo {
        int indice;
        bool cambia_il_file; // the file rewritten by someone else first
    };
    for (const Passo p :
         {Passo{2, false}, Passo{1, false}, Passo{2, false}, Passo{3, true}, Passo{1, false}}) {
        if (p.cambia_il_file)
            write_crlf(cla(), {std::string(intestazione_cla), riga_cla("IZ9ZZZ", 1)});
        ASSERT_EQ(m.listacall_Click(p.indice, {}).esito, Moltiplicatori::Esito::Calcolata);
        EXPECT_EQ(slurp(cla()), voci()) << "after station " << p.indice;
    }
}

// The pool is read once for the run, and again when it changed: a station's QSOs filed after the first
// station was scored count for it.
TEST_F(Multipliers, APoolChangedSinceTheLastStationIsReadAgain) {
    contest_di_due();
    carica();
    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    const auto prima = m.listacall_Click(2, {});
    ASSERT_EQ(prima.esito, Moltiplicatori::Esito::Calcolata);
    write_crlf(store_paths(paths, "1A").somma_qso,
               {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
                linea_pool("IZ1ABC", "IK0AAA", "RM", "100"), linea_pool("IZ2DEF", "IK0AAA", "RM", "100")});
    const auto dopo = m.listacall_Click(2, {});
    ASSERT_EQ(dopo.esito, Moltiplicatori::Esito::Calcolata);
    EXPECT_EQ(prima.risultato.province, 1);
    EXPECT_EQ(dopo.risultato.province, 2);
}

// Leaving: Cancel stays; No, or Yes with a box unticked, puts the file back byte for byte as it was loaded;
// Yes with every box saves sorted.
TEST_F(Multipliers, LeavingAfterScoring) {
    contest_di_due();
    const std::string caricata = slurp(cla());
    carica();
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({})); // nothing changed: no question
    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    ASSERT_NE(slurp(cla()), caricata);

    const std::string q(msg_molt::kVuoiSalvare);
    dialogs.expect_yes_no_cancel(q, Answer::Cancel);
    EXPECT_FALSE(m.ESCi_moltiplicatori_Click({}));
    EXPECT_NE(slurp(cla()), caricata);

    dialogs.expect_yes_no_cancel(q, Answer::No);
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({}));
    EXPECT_EQ(slurp(cla()), caricata);
    EXPECT_EQ(dialogs.shown().back().title, msg_molt::kTitoloCambiamenti);

    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    dialogs.expect_yes_no_cancel(q, Answer::Yes).expect_message(std::string(msg_molt::kSenzaMoltiplicatori));
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({true, true, false, true}));
    EXPECT_EQ(slurp(cla()), caricata);

    ASSERT_EQ(m.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
    ASSERT_EQ(m.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Calcolata);
    dialogs.expect_yes_no_cancel(q, Answer::Yes);
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({}));
    const auto righe = split_lines(slurp(cla()));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(rtrim(mid(righe[1], 1, 12)), "IZ2DEF"); // 2000 x 1 before 500 x 2
    EXPECT_EQ(m.cambiamenti_da_salvare(), 0);
}

// Step 6 in a folder of its own, for tables of runs: a contest of two stations of 1A, each with an empty
// error list; `carica_e_calcola` loads the classification and scores both stations, answering every question
// with `risposta`.
struct SestoPasso {
    SestoPasso() {
        fs::create_directories(paths.categoria("1A"));
        fs::create_directories(paths.categoria("2A"));
        lock_program(paths);
        write_crlf(cla(), {std::string(intestazione_cla), riga_cla("IZ1ABC", 500), riga_cla("IZ2DEF", 2000)});
        write_crlf(store_paths(paths, "1A").somma_qso,
                   {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
                    linea_pool("IZ1ABC", "IK0AAA", "RM", "100")});
        write_crlf(paths.categoria("1A") / "IZ1ABC Lista errori.err", intestazione_lista("IZ1ABC"));
        write_crlf(paths.categoria("1A") / "IZ2DEF Lista errori.err", intestazione_lista("IZ2DEF"));
        caricata = slurp(cla());
        dialogs.keep_prompts(true);
    }
    fs::path cla() const { return paths.in_field_day(names::kClassifica1A); }
    void carica_e_calcola(Moltiplicatori& molt) {
        dialogs.queue_file(cla().string());
        ASSERT_EQ(molt.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
        ASSERT_EQ(molt.listacall_Click(1, {}).esito, Moltiplicatori::Esito::Calcolata);
        ASSERT_EQ(molt.listacall_Click(2, {}).esito, Moltiplicatori::Esito::Calcolata);
        ASSERT_NE(slurp(cla()), caricata);
    }
    // No journal of a session and no kept copy of the classification left, once the folder is opened again
    // (a session whose end failed half-way leaves them to that opening).
    void nulla_rimasto() {
        test::AutoDialogs d;
        EXPECT_TRUE(cartella_riservata(paths, d));
        EXPECT_FALSE(fs::exists(paths.work() / std::string(names::kGiornaleSessione)));
        for (const auto& e : fs::directory_iterator(paths.work()))
            EXPECT_FALSE(nome_di_copia(e.path().filename().string())) << e.path();
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
    test::AutoDialogs dialogs;
    std::string caricata;
};

// "ESCI" and "Sì" with the disk full after every station was scored: the save fails (told, naming the file
// and the cause) and the window stays, its session still open; "ESCI" and "No" then puts the file back as it
// was loaded, the disk still full. The window once ended the session anyway, the file keeping unsorted
// totals nobody saved, with no word about it.
TEST(MultipliersLeaving, AFailedSaveOnLeavingStaysThenLeavingWithoutSavingGivesTheLoad) {
    SestoPasso s;
    Moltiplicatori m{s.paths, {}, s.dialogs};
    s.carica_e_calcola(m);
    const test::FullDisk pieno(0);
    s.dialogs.default_answer(Answer::Yes);
    EXPECT_FALSE(m.Ordina_salva_cla_Click({}));
    EXPECT_FALSE(m.ESCi_moltiplicatori_Click({})) << "a failed save stays";
    EXPECT_NE(s.dialogs.last_message().find("file: " + s.cla().string() + " - disco pieno"),
              std::string::npos)
        << s.dialogs.last_message();
    EXPECT_TRUE(fs::exists(s.paths.work() / std::string(names::kGiornaleSessione))) << "the session is open";
    s.dialogs.default_answer(Answer::No);
    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({}));
    EXPECT_EQ(slurp(s.cla()), s.caricata);
    s.nulla_rimasto();
}

// A failure at any operation of the save made on leaving (the sorted file's change, the session's end): the
// window either leaves with the classification saved, or stays with the failure told; leaving then without
// saving, the disk full, gives the file as loaded. No way out keeps totals nobody saved.
TEST(MultipliersLeaving, AFailureAtAnyOperationOfTheSaveOnLeavingSavesOrStaysThenGivesTheLoad) {
    std::string salvata;
    int operazioni = 0;
    {
        SestoPasso s;
        Moltiplicatori m{s.paths, {}, s.dialogs};
        s.carica_e_calcola(m);
        s.dialogs.default_answer(Answer::Yes);
        operazioni = count_operations([&] { EXPECT_TRUE(m.ESCi_moltiplicatori_Click({})); });
        salvata = slurp(s.cla());
        ASSERT_NE(salvata, s.caricata);
    }
    ASSERT_GE(operazioni, 6);
    int rimaste = 0;
    int salvate = 0;
    for (const int errore : {ENOSPC, EIO}) {
        for (int k = 1; k <= operazioni; ++k) {
            SCOPED_TRACE("failing at operation " + std::to_string(k) + ", errno " + std::to_string(errore));
            SestoPasso s;
            std::string atteso;
            {
                Moltiplicatori m{s.paths, {}, s.dialogs};
                s.carica_e_calcola(m);
                s.dialogs.default_answer(Answer::Yes);
                bool uscita = false;
                {
                    const FailingOperation guasto(k, errore);
                    uscita = m.ESCi_moltiplicatori_Click({});
                    ASSERT_TRUE(guasto.happened());
                }
                if (uscita) {
                    ++salvate;
                    atteso = salvata;
                    EXPECT_EQ(slurp(s.cla()), salvata);
                } else {
                    ++rimaste;
                    // The classification, or its folder when that is what could not be synced.
                    const std::string& testo = s.dialogs.last_message();
                    EXPECT_TRUE(testo.find("file: " + s.cla().string() + " - ") != std::string::npos ||
                                testo.find("file: " + s.paths.field_day().string() + " - ") !=
                                    std::string::npos)
                        << testo;
                    s.dialogs.default_answer(Answer::No);
                    const test::FullDisk pieno(0);
                    EXPECT_TRUE(m.ESCi_moltiplicatori_Click({}));
                    atteso = s.caricata;
                    EXPECT_EQ(slurp(s.cla()), s.caricata);
                }
            }
            s.nulla_rimasto();
            EXPECT_EQ(slurp(s.cla()), atteso) << "as it was left, once the folder is opened again";
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(rimaste, 0);
    EXPECT_GT(salvate, 0);
}

// Killed at any operation of a step-6 run whose save fails on a full disk and that is then left without
// saving: the next opening of the folder gives the classification as it was loaded.
TEST(MultipliersLeaving, AKillAnywhereInAFailedSaveThenLeavingGivesTheLoadAfterRecovery) {
    const auto lavoro = [](SestoPasso& s) {
        Moltiplicatori m{s.paths, {}, s.dialogs};
        s.carica_e_calcola(m);
        const test::FullDisk pieno(0);
        s.dialogs.default_answer(Answer::Yes);
        m.Ordina_salva_cla_Click({});
        m.ESCi_moltiplicatori_Click({});
        s.dialogs.default_answer(Answer::No);
        m.ESCi_moltiplicatori_Click({});
    };
    int operazioni = 0;
    {
        SestoPasso s;
        operazioni = count_operations([&] { lavoro(s); });
        ASSERT_EQ(slurp(s.cla()), s.caricata);
    }
    ASSERT_GE(operazioni, 10);
    for (int k = 1; k <= operazioni; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        SestoPasso s;
        ASSERT_TRUE(test::run_killed_at(k, test::Kill::BeforeWrite, [&] { lavoro(s); }));
        test::AutoDialogs dialogs;
        ASSERT_TRUE(cartella_riservata(s.paths, dialogs));
        EXPECT_EQ(slurp(s.cla()), s.caricata);
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace volpe::test
