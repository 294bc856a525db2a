// The check of the stores against one another: a contest as the intake files it agrees for every step; each
// store damaged each way (bytes that are no text, emptied, cut at a line boundary, cut inside a line, a line
// dropped, a line changed) is refused, naming the file; a station's error list against its row, in every form
// the check leaves it and damaged.
#include "contest/coerenza_archivi.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// A small contest filed through the intake: ERROR records, QSOs declared duplicates (";D") and undeclared
// duplicates booked into the error lists among its logs.
class ContestArchiviato {
public:
    ContestArchiviato()
        : gen(ready_plan(5, 10, 30, 0.6, {LogFault::DeclaredDuplicate, LogFault::BookedDuplicate})) {
        filing = file_generated_contest(paths, gen);
    }

    TempDir dir;
    const ContestPaths paths{dir.path()};
    const ContestGenerator gen;
    BatchIntake filing;
};

std::vector<std::string> righe(const fs::path& f) {
    return split_lines(slurp(f));
}

std::string unite(const std::vector<std::string>& r) {
    std::string out;
    for (const std::string& l : r)
        out += l + "\r\n";
    return out;
}

TEST(CoerenzaArchivi, AContestAsTheIntakeFilesItAgreesForEveryStep) {
    ContestArchiviato c;
    ASSERT_FALSE(c.filing.program_ended.has_value());
    ASSERT_GT(c.filing.filed, 6);
    // The fixture holds what the check must follow: a declared duplicate and an undeclared one booked.
    EXPECT_FALSE(slurp(store_paths(c.paths, "1A").qso_doppi).empty());
    const struct {
        const char* nome;
        ArchiviRichiesti richiesti;
    } passi[] = {
        {"passo6 1A", ArchiviRichiesti::passo6("1A")},
        {"passo6 2A", ArchiviRichiesti::passo6("2A")},
        {"console 1A", ArchiviRichiesti::console("1A")},
        {"console 2A", ArchiviRichiesti::console("2A")},
        {"esportazione", ArchiviRichiesti::esportazione()},
        {"statistiche", ArchiviRichiesti::statistiche()},
        {"assenti", ArchiviRichiesti::assenti()},
        {"ricostruzione", ArchiviRichiesti::ricostruzione()},
        {"cancellazione 1A", ArchiviRichiesti::cancellazione("1A")},
        {"cancellazione 2A", ArchiviRichiesti::cancellazione("2A")},
    };
    for (const auto& p : passi) {
        VerificaArchivi v(c.paths);
        const auto r = v.verifica(p.richiesti);
        EXPECT_FALSE(r.has_value()) << p.nome << ": " << (r ? msg_archivi::rifiutato(*r, "") : "");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Each store damaged each way.

struct Danno {
    const char* nome;
    // The damaged bytes from the lines of the store; `k` is a line inside the stations' lines.
    std::function<std::string(const std::vector<std::string>&, std::size_t k, std::size_t colonna)> fai;
};

const Danno kDanni[] = {
    {"BinaryBytes",
     [](const std::vector<std::string>&, std::size_t, std::size_t) {
         std::string b;
         for (int i = 0; i < 300; ++i) {
             const char c = static_cast<char>((i * 37 + 11) % 256);
             b += c == '\r' || c == '\n' ? '\0' : c;
         }
         return b;
     }},
    {"Emptied", [](const std::vector<std::string>&, std::size_t, std::size_t) { return std::string(); }},
    {"CutAtALineBoundary",
     [](const std::vector<std::string>& r, std::size_t k, std::size_t) {
         return unite({r.begin(), r.begin() + static_cast<std::ptrdiff_t>(k)});
     }},
    {"CutInsideALine",
     [](const std::vector<std::string>& r, std::size_t k, std::size_t) {
         std::string s = unite({r.begin(), r.begin() + static_cast<std::ptrdiff_t>(k)});
         return s + r[k].substr(0, r[k].size() / 2);
     }},
    {"ALineDropped",
     [](const std::vector<std::string>& r, std::size_t k, std::size_t) {
         std::vector<std::string> v = r;
         v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
         return unite(v);
     }},
    {"ALineChanged",
     [](const std::vector<std::string>& r, std::size_t k, std::size_t colonna) {
         std::vector<std::string> v = r;
         char& c = v[k][colonna - 1];
         c = c >= '0' && c <= '8'  ? static_cast<char>(c + 1)
             : c == '9'            ? '1'
             : c == 'Z'            ? 'A'
             : c >= 'A' && c < 'Z' ? static_cast<char>(c + 1)
                                   : '7';
         return unite(v);
     }},
};

struct Archivio {
    const char* nome;
    std::function<fs::path(const ContestPaths&)> file;
    // The column a changed line has changed: one that a copy of the store vouches for.
    std::function<std::size_t(const std::string& riga)> colonna;
};

const Archivio kArchivi[] = {
    {"Classification", [](const ContestPaths& p) { return *percorso_classifica(p, "1A"); },
     [](const std::string&) { return colonne_cla::kFinale.inizio + 3; }},
    {"StationList", [](const ContestPaths& p) { return store_paths(p, "1A").partecipanti_ita; },
     [](const std::string&) { return colonne_partecipante::kLocatore.inizio + 3; }},
    {"CategoryPool", [](const ContestPaths& p) { return store_paths(p, "1A").somma_qso; },
     [](const std::string&) { return std::size_t{10}; }},
    {"Slx", [](const ContestPaths& p) { return store_paths(p, "1A").slx; },
     [](const std::string&) { return std::size_t{23}; }},
    {"ContestPool", [](const ContestPaths& p) { return store_paths(p, "1A").somma_qso_tutti; },
     [](const std::string&) { return std::size_t{10}; }},
    {"DeclaredDuplicates", [](const ContestPaths& p) { return store_paths(p, "1A").qso_doppi; },
     [](const std::string&) { return std::size_t{22}; }},
    {"CategoryLibrary", [](const ContestPaths& p) { return store_paths(p, "1A").lib_banda; },
     [](const std::string&) { return colonne_lib_banda::kPunti.inizio + 1; }},
    {"ItalianLibrary", [](const ContestPaths& p) { return store_paths(p, "1A").libreria_totale; },
     [](const std::string&) { return colonne_libreria_totale::kCallLavorato.inizio + 1; }},
    {"ContestLibrary", [](const ContestPaths& p) { return store_paths(p, "1A").libreria_ita_est; },
     [](const std::string&) { return colonne_libreria_totale::kCallLavorato.inizio + 1; }},
};

class DamagedStore : public ::testing::TestWithParam<std::tuple<Archivio, Danno>> {};

TEST_P(DamagedStore, IsRefusedNamingTheFileOrTheCopyItDisagreesWith) {
    const auto& [archivio, danno] = GetParam();
    ContestArchiviato c;
    ASSERT_FALSE(c.filing.program_ended.has_value());
    const fs::path file = archivio.file(c.paths);
    const std::vector<std::string> r = righe(file);
    ASSERT_GE(r.size(), 3u) << file;
    // A line among the stations' lines (past the classification's header), two thirds down.
    const std::size_t k = std::max<std::size_t>(1, r.size() * 2 / 3);
    write_file(file, danno.fai(r, k, archivio.colonna(r[k])));

    VerificaArchivi v(c.paths);
    ArchiviRichiesti tutti = ArchiviRichiesti::cancellazione("1A");
    tutti.liste_errori[1] = true;
    const auto rifiuto = v.verifica(tutti);
    ASSERT_TRUE(rifiuto.has_value());
    const std::string testo = msg_archivi::rifiutato(*rifiuto, "CONSEGUENZA");
    EXPECT_TRUE(testo.ends_with("CONSEGUENZA")) << testo;
    // A classification row whose final km were changed disagrees with the station's error list: checking
    // the station again rewrites both. Any other damage is the filing's.
    if (std::string_view(archivio.nome) == "Classification" &&
        std::string_view(danno.nome) == "ALineChanged") {
        EXPECT_EQ(rifiuto->rimedio, Rimedio::Ricontrollare) << testo;
        EXPECT_NE(testo.find("Controlla di nuovo la stazione " + rifiuto->call + " (1A)"), std::string::npos)
            << testo;
        return;
    }
    EXPECT_NE(testo.find(file.string()), std::string::npos) << testo;
    EXPECT_EQ(rifiuto->rimedio, Rimedio::Reinserire) << testo;
    // A line named is a line of the file named.
    if (rifiuto->riga > 0) {
        const std::vector<std::string> nel_file = righe(rifiuto->file);
        ASSERT_LE(rifiuto->riga, nel_file.size() + 1) << testo;
    }
}

std::string nome_caso(const ::testing::TestParamInfo<std::tuple<Archivio, Danno>>& i) {
    return std::string(std::get<0>(i.param).nome) + "_" + std::get<1>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(EachWay, DamagedStore,
                         ::testing::Combine(::testing::ValuesIn(kArchivi), ::testing::ValuesIn(kDanni)),
                         nome_caso);

TEST(CoerenzaArchivi, EachStepAsksForTheStoresItReadsWithTheCopiesThatVouchForThem) {
    // A pool cut so that one station keeps only part of its lines: step 6 (its somma_qso.slx vouches), the
    // console and the statistics (the contest pool) refuse; the export, which reads no pool, does not.
    ContestArchiviato c;
    const fs::path pool = store_paths(c.paths, "1A").somma_qso;
    std::vector<std::string> r = righe(pool);
    r.pop_back();
    write_file(pool, unite(r));
    for (const ArchiviRichiesti& richiesti :
         {ArchiviRichiesti::passo6("1A"), ArchiviRichiesti::console("1A"), ArchiviRichiesti::console("2A"),
          ArchiviRichiesti::statistiche(), ArchiviRichiesti::ricostruzione()}) {
        VerificaArchivi v(c.paths);
        EXPECT_TRUE(v.verifica(richiesti).has_value());
    }
    VerificaArchivi v(c.paths);
    EXPECT_FALSE(v.verifica(ArchiviRichiesti::esportazione()).has_value());
}

TEST(CoerenzaArchivi, WhatACallerReadItselfIsCheckedAndHandedBack) {
    ContestArchiviato c;
    const fs::path cla = *percorso_classifica(c.paths, "1A");
    std::string contenuto = slurp(cla);
    // The caller's content stands for the file: a row it lacks is a station the station list has alone.
    const std::vector<std::string> r = righe(cla);
    VerificaArchivi v(c.paths);
    v.gia_letto(cla, {std::make_shared<const std::string>(unite({r.begin(), r.end() - 1})), true});
    EXPECT_TRUE(v.verifica(ArchiviRichiesti::esportazione()).has_value());

    VerificaArchivi sana(c.paths);
    ASSERT_FALSE(sana.verifica(ArchiviRichiesti::passo6("1A")).has_value());
    const auto pool = sana.contenuto(store_paths(c.paths, "1A").somma_qso);
    ASSERT_TRUE(pool.has_value());
    EXPECT_EQ(*pool->byte, slurp(store_paths(c.paths, "1A").somma_qso));
}

TEST(CoerenzaArchivi, TheDeletedStationsOwnLinesMayDisagree) {
    ContestArchiviato c;
    const fs::path pool = store_paths(c.paths, "1A").somma_qso;
    const std::vector<std::string> r = righe(pool);
    const std::string call = rtrim(call_di_pool(r.back()));
    std::vector<std::string> senza = r;
    senza.pop_back();
    write_file(pool, unite(senza));
    VerificaArchivi v(c.paths);
    v.escludi_stazione(call, "1A");
    EXPECT_FALSE(v.verifica(ArchiviRichiesti::cancellazione("1A")).has_value());
    // Another station's disagreement is still refused.
    VerificaArchivi altra(c.paths);
    altra.escludi_stazione(call, "2A");
    EXPECT_TRUE(altra.verifica(ArchiviRichiesti::cancellazione("1A")).has_value());
}

TEST(CoerenzaArchivi, AMissingStoreIsNotComparedAndAnEmptiedOneIs) {
    ContestArchiviato c;
    fs::remove(store_paths(c.paths, "1A").slx);
    VerificaArchivi v(c.paths);
    EXPECT_FALSE(v.verifica(ArchiviRichiesti::passo6("1A")).has_value());
    write_file(store_paths(c.paths, "1A").slx, "");
    VerificaArchivi vuoto(c.paths);
    EXPECT_TRUE(vuoto.verifica(ArchiviRichiesti::passo6("1A")).has_value());
}

// ---------------------------------------------------------------------------------------------------------
// A station's error list against its row.

// The intake's header of `call`'s list.
std::vector<std::string> intestazione(std::string_view call) {
    return {std::string(77, '='),
            "                  Error list contest   BRUGHIERA    year  2024",
            "",
            " Call: " + fit(call, 12) + "Loc. JN45AA     Declared: 1000  Banda 144 Mhz  Cat.1A",
            std::string(77, '-'),
            "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb"};
}

std::string voce(int n, std::string_view tipo, int km) {
    VoceErrore v;
    v.partner = "IK2XYZ";
    v.numero_qso = "005";
    v.tipo = std::string(tipo);
    v.registrato = "59005";
    v.corretto = "59004-";
    v.km = campo_km(Km(km));
    if (tipo == tipo_errore::kTime)
        v.larghezza_corretto = kLarghezzaCorrettoTime;
    return tracciato_errore(n, v);
}

std::vector<std::string> blocco(double dichiarati, double finale) {
    const std::string trattini = std::string(44, ' ') + std::string(33, '-');
    return {trattini, std::string(66, ' ') + "-" + num_text(dichiarati - finale) + " ",
            std::string(44, ' ') + "Punti qrb validi       " + num_text(dichiarati) + " ", trattini,
            std::string(44, ' ') + "FINAL SCORE            " + num_text(finale) + " "};
}

// A filed row of `call` with 1000 km claimed; `esito` the check's figures written into it (none: as filed).
std::string riga(std::string_view call, std::optional<std::pair<int, double>> esito = std::nullopt,
                 bool saltata_con = false, double persi_saltata = 0) {
    CampiRigaArchiviata d;
    d.call_log = std::string(call);
    d.campo_locatore = "JN45AA";
    d.campo_provincia = "MI";
    d.campo_antenna = "YAGI";
    d.campo_potenza = "100";
    d.campo_qso = "50";
    d.campo_asl = "100";
    d.campo_calldx = "IK2XYZ";
    d.campo_qrbdx = "300";
    d.campo_qrb = " 1000";
    std::string r = tracciato_classifica(d);
    if (esito)
        r = riga_classifica_nuova(r, esito->first, Km(esito->second), 1000 - esito->second, 50, false);
    if (saltata_con)
        r = riga_non_esaminata(
            riga_classifica_nuova(r, 1, Km(persi_saltata), 1000 - persi_saltata, 50, false));
    return r;
}

struct CasoLista {
    const char* nome;
    std::vector<std::string> lista; // empty: no file
    std::string riga;
    std::optional<Rimedio> rifiuto; // nothing: the list agrees
};

std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<CasoLista> casi_lista() {
    const std::string c = "IK1AAA";
    const std::vector<std::string> base = intestazione(c);
    const std::string doppio = std::string(26, ' ') + std::string(kMarcaDoppioNonDichiarato) +
                               "    IK4ZZZ      " + std::string(11, ' ') + "- 120";
    const std::vector<std::string> voci = {voce(1, tipo_errore::kNumRic, 300),
                                           voce(2, tipo_errore::kUnico, 0), voce(3, tipo_errore::kTime, 120)};
    return {
        {"AsFiled", base, riga(c), std::nullopt},
        {"AsFiledWithUndeclaredDuplicates", con(con(base, {doppio}), {""}), riga(c), std::nullopt},
        {"UnderCheck", con(base, {voci[0], voci[1]}), riga(c), std::nullopt},
        {"Checked", con(con(base, voci), blocco(1000, 580)), riga(c, std::pair{2, 420.0}), std::nullopt},
        {"CheckedWithoutError", con(base, blocco(1000, 1000)), riga(c, std::pair{0, 0.0}), std::nullopt},
        {"SkippedAndClosed", con(con(base, {voci[0]}), blocco(1000, 700)), riga(c, std::nullopt, true, 300),
         std::nullopt},
        {"SkippedAndSaved", con(base, {voci[0], voci[1]}), riga(c, std::nullopt, true, 300), std::nullopt},
        {"DroppedCheck", con(base, {doppio}), riga(c), std::nullopt},
        // A list that is not there is not compared (the step that needs it says so); an emptied one is.
        {"NoList", {}, riga(c), std::nullopt},
        {"EmptiedList", {""}, riga(c), Rimedio::Cancellare},
        {"HeaderOfAnotherStation", intestazione("IK9BBB"), riga(c), Rimedio::Cancellare},
        {"HeaderCut", {base.begin(), base.begin() + 3}, riga(c), Rimedio::Cancellare},
        {"AnEntryDropped", con(con(base, {voci[0], voci[2]}), blocco(1000, 580)),
         riga(c, std::pair{2, 420.0}), Rimedio::Ricontrollare},
        {"AnEntryCut", con(base, {voci[0], voci[1].substr(0, 30)}), riga(c), Rimedio::Ricontrollare},
        {"TheEntriesCountLessThanTheRow", con(con(base, {voci[0], voci[1]}), blocco(1000, 580)),
         riga(c, std::pair{2, 420.0}), Rimedio::Ricontrollare},
        {"TheRowCountsErrorsTheListLost", base, riga(c, std::pair{2, 420.0}), Rimedio::Ricontrollare},
        {"TheBlocksFinalIsNotTheRows", con(con(base, voci), blocco(1000, 600)), riga(c, std::pair{2, 420.0}),
         Rimedio::Ricontrollare},
        {"AFiledRowWithAnotherFinal", base, riga(c, std::nullopt, true, 300), Rimedio::Ricontrollare},
        {"BinaryBytesAfterTheHeader", con(base, {std::string("\x01\x02\x03", 3)}), riga(c),
         Rimedio::Ricontrollare},
    };
}

class ErrorListAgainstItsRow : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ErrorListAgainstItsRow, AgreesOrNamesTheWayOut) {
    const CasoLista& caso = GetParam();
    const fs::path file = "/contest/Field_day/1A/IK1AAA Lista errori.err";
    const std::string byte = unite(caso.lista);
    const auto r = verifica_lista_errori(
        file, caso.lista.empty() ? std::nullopt : std::optional<std::string_view>(byte), caso.riga, "1A");
    if (!caso.rifiuto) {
        EXPECT_FALSE(r.has_value()) << msg_archivi::rifiutato(*r, "");
        return;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->rimedio, *caso.rifiuto) << msg_archivi::rifiutato(*r, "");
    EXPECT_EQ(r->file, file);
    EXPECT_EQ(r->call, "IK1AAA");
    const std::string testo = msg_archivi::rifiutato(*r, "");
    EXPECT_NE(testo.find(*caso.rifiuto == Rimedio::Cancellare ? "Cancella il log di IK1AAA (1A)"
                                                              : "Controlla di nuovo la stazione IK1AAA (1A)"),
              std::string::npos)
        << testo;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ErrorListAgainstItsRow, ::testing::ValuesIn(casi_lista()),
                         [](const ::testing::TestParamInfo<CasoLista>& i) {
                             return std::string(i.param.nome);
                         });

TEST(CoerenzaArchivi, AnErrorListThatDisagreesIsRefusedByTheStepsThatScoreFromItNotByTheConsole) {
    // The console rebuilds a station's list from the intake's lines when it checks the station again: the way
    // out of a list that disagrees with its row. Step 6 and the export refuse it.
    ContestArchiviato c;
    const std::vector<std::string> cla = righe(*percorso_classifica(c.paths, "1A"));
    const std::string call = call_di_riga(cla[1]);
    const fs::path lista = percorso_lista_errori(c.paths, "1A", call);
    write_file(lista, slurp(lista) + voce(1, tipo_errore::kNumRic, 300) + "\r\n" + unite(blocco(1000, 700)));
    VerificaArchivi console(c.paths);
    EXPECT_FALSE(console.verifica(ArchiviRichiesti::console("1A")).has_value());
    for (const ArchiviRichiesti& r : {ArchiviRichiesti::passo6("1A"), ArchiviRichiesti::esportazione()}) {
        VerificaArchivi v(c.paths);
        const auto rifiuto = v.verifica(r);
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->file, lista);
        EXPECT_EQ(rifiuto->rimedio, Rimedio::Ricontrollare);
        EXPECT_NE(rifiuto->motivo.find(percorso_classifica(c.paths, "1A")->string()), std::string::npos)
            << rifiuto->motivo;
    }
}

} // namespace
} // namespace volpe::test
