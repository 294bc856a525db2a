// The check of the stores against one another: a contest as the intake files it agrees for every step; each
// store damaged each way (bytes that are no text, emptied, cut at a line boundary, cut inside a line, a line
// dropped, a line changed) is refused, naming the file; a station's error list against its row, in every form
// the check leaves it and damaged.
#include "contest/coerenza_archivi.h"
#include "contest/coerenza_lista_errori.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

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
        {"passo6 1A", ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")},
        {"passo6 2A", ArchiviRichiesti::del_passo(Passo::Punteggio, "2A")},
        {"console 1A", ArchiviRichiesti::del_passo(Passo::Console, "1A")},
        {"console 2A", ArchiviRichiesti::del_passo(Passo::Console, "2A")},
        {"esportazione", ArchiviRichiesti::del_passo(Passo::Esportazione)},
        {"statistiche", ArchiviRichiesti::del_passo(Passo::Statistiche)},
        {"assenti", ArchiviRichiesti::del_passo(Passo::Assenti)},
        {"ricostruzione", ArchiviRichiesti::del_passo(Passo::Ricostruzione)},
        {"cancellazione 1A", ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A")},
        {"cancellazione 2A", ArchiviRichiesti::del_passo(Passo::Cancellazione, "2A")},
    };
    for (const auto& p : passi) {
        CoerenzaArchivi v(c.paths);
        const auto r = v.rifiuto(p.richiesti);
        EXPECT_FALSE(r.has_value()) << p.nome << ": " << (r ? msg_archivi::rifiutato(*r, "") : "");
    }
}

TEST(CoerenzaArchivi, ThePoolsLinesAreGivenAsTheCheckReadsThemOnlyWhenItReadsThemAll) {
    ContestArchiviato c;
    const fs::path pool[] = {store_paths(c.paths, "1A").somma_qso, store_paths(c.paths, "2A").somma_qso};
    const auto osserva = [&](CoerenzaArchivi& v, std::array<std::vector<std::string>, 2>& viste) {
        for (std::size_t k = 0; k < 2; ++k)
            v.osserva(pool[k], [&viste, k](std::string_view r) { viste[k].emplace_back(r); });
    };
    std::array<std::vector<std::string>, 2> viste;
    CoerenzaArchivi v(c.paths);
    osserva(v, viste);
    ASSERT_FALSE(v.rifiuto(ArchiviRichiesti::del_passo(Passo::Statistiche)).has_value());
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(v.osservato_intero(pool[k])) << k;
        EXPECT_EQ(viste[k], righe(pool[k])) << k;
        EXPECT_GT(viste[k].size(), 10U) << k;
    }
    // A check that stands on that one reads no copy: it gives nothing, and says so.
    std::array<std::vector<std::string>, 2> ancora;
    CoerenzaArchivi w(c.paths);
    osserva(w, ancora);
    ASSERT_FALSE(w.rifiuto(ArchiviRichiesti::del_passo(Passo::Statistiche)).has_value());
    EXPECT_FALSE(w.osservato_intero(pool[0]));
    EXPECT_FALSE(w.osservato_intero(pool[1]));
    // A pool cut inside a line is refused: what was given of it is not all of it.
    std::string cut = slurp(pool[1]);
    cut.resize(cut.size() / 2);
    write_file(pool[1], cut);
    std::array<std::vector<std::string>, 2> rifiutate;
    CoerenzaArchivi x(c.paths);
    osserva(x, rifiutate);
    ASSERT_TRUE(x.rifiuto(ArchiviRichiesti::del_passo(Passo::Statistiche)).has_value());
    EXPECT_FALSE(x.osservato_intero(pool[1]));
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

    CoerenzaArchivi v(c.paths);
    ArchiviRichiesti tutti = ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A");
    tutti.liste_errori[1] = Uso::Lettura;
    const auto rifiuto = v.rifiuto(tutti);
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
    const std::string_view d = danno.nome;
    if ((d == "ALineDropped" || d == "ALineChanged") && std::string_view(archivio.nome) != "Classification") {
        // The damage lies in one station's lines: deleting its log and filing it again mends the folder.
        EXPECT_EQ(rifiuto->rimedio, Rimedio::CancellaEReinserisci) << testo;
        EXPECT_NE(testo.find("Cancella il log di " + rifiuto->call + " (" + rifiuto->categoria + ")"),
                  std::string::npos)
            << testo;
    } else if (d == "BinaryBytes" || d == "Emptied") {
        EXPECT_EQ(rifiuto->rimedio, Rimedio::Reinserire) << testo;
    }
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
         {ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"),
          ArchiviRichiesti::del_passo(Passo::Console, "1A"),
          ArchiviRichiesti::del_passo(Passo::Console, "2A"), ArchiviRichiesti::del_passo(Passo::Statistiche),
          ArchiviRichiesti::del_passo(Passo::Ricostruzione)}) {
        CoerenzaArchivi v(c.paths);
        EXPECT_TRUE(v.rifiuto(richiesti).has_value());
    }
    CoerenzaArchivi v(c.paths);
    EXPECT_FALSE(v.rifiuto(ArchiviRichiesti::del_passo(Passo::Esportazione)).has_value());
}

TEST(CoerenzaArchivi, WhatACallerReadItselfIsCheckedAndHandedBack) {
    ContestArchiviato c;
    const fs::path cla = *percorso_classifica(c.paths, "1A");
    std::string contenuto = slurp(cla);
    // The caller's content stands for the file: a row it lacks is a station the station list has alone.
    const std::vector<std::string> r = righe(cla);
    CoerenzaArchivi v(c.paths);
    v.gia_letto(cla, {std::make_shared<const std::string>(unite({r.begin(), r.end() - 1})), true});
    EXPECT_TRUE(v.rifiuto(ArchiviRichiesti::del_passo(Passo::Esportazione)).has_value());

    CoerenzaArchivi sana(c.paths);
    ASSERT_FALSE(sana.rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")).has_value());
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
    CoerenzaArchivi v(c.paths);
    v.escludi_stazione(call, "1A");
    EXPECT_FALSE(v.rifiuto(ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A")).has_value());
    // Another station's disagreement is still refused.
    CoerenzaArchivi altra(c.paths);
    altra.escludi_stazione(call, "2A");
    EXPECT_TRUE(altra.rifiuto(ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A")).has_value());
}

TEST(CoerenzaArchivi, ACopyMissingWhileItsFamilyIsThereIsNamedAndAContestWithNoStoreHasNothingToCompare) {
    ContestArchiviato c;
    const StorePaths sp = store_paths(c.paths, "1A");
    // somma_qso.slx and the contest pool gone, then the pool cut: the pool has no copy of its own family
    // left, but the missing copies are named.
    fs::remove(sp.slx);
    fs::remove(sp.somma_qso_tutti);
    std::vector<std::string> r = righe(sp.somma_qso);
    r.pop_back();
    write_file(sp.somma_qso, unite(r));
    CoerenzaArchivi v(c.paths);
    const auto rifiuto = v.rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"));
    ASSERT_TRUE(rifiuto.has_value());
    EXPECT_TRUE(rifiuto->file == sp.slx || rifiuto->file == sp.somma_qso_tutti)
        << msg_archivi::rifiutato(*rifiuto, "");
    EXPECT_NE(rifiuto->motivo.find("il file non c'\xE8"), std::string::npos) << rifiuto->motivo;
    // An emptied copy is compared.
    write_file(sp.slx, "");
    write_file(sp.somma_qso_tutti, "");
    CoerenzaArchivi vuoto(c.paths);
    EXPECT_TRUE(vuoto.rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")).has_value());
    // A contest before its first filing has no store: nothing to compare.
    TempDir nuova;
    const ContestPaths p(nuova.path());
    fs::create_directories(p.categoria("1A"));
    fs::create_directories(p.categoria("2A"));
    for (const Passo passo : {Passo::Console, Passo::Punteggio, Passo::Statistiche, Passo::Mappe,
                              Passo::Assenti, Passo::Esportazione, Passo::Cancellazione}) {
        CoerenzaArchivi niente(p);
        EXPECT_FALSE(niente.rifiuto(ArchiviRichiesti::del_passo(passo, "1A")).has_value());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Changes every copy of one family took alike: the other family and the filed log still hold the lines.

// The fields of a pool record (from the record's line of a pool).
std::optional<CampiRecordVista> campi_di(std::string_view record) {
    return campi_record_vista(record);
}

// A station of 1A with QSOs of at least two provinces of which one, `provincia`, has two QSOs or more.
struct StazioneConProvincia {
    std::string call;
    std::string provincia;
};
StazioneConProvincia stazione_con_provincia(const ContestPaths& paths) {
    std::map<std::string, std::map<std::string, int>> per_stazione;
    for (const std::string& l : righe(store_paths(paths, "1A").somma_qso)) {
        const auto campi = campi_di(std::string_view(l).substr(0, l.size() - kCodaSommaQso));
        if (!campi)
            continue;
        const std::string prov = trim(campi->campo[8]);
        if (!prov.empty())
            ++per_stazione[rtrim(call_di_pool(l))][prov];
    }
    for (const auto& [call, province] : per_stazione)
        if (province.size() >= 2)
            for (const auto& [prov, n] : province)
                if (n >= 2)
                    return {call, prov};
    return {};
}

// The lines of `file` without those that `togli` picks.
void togli_righe(const fs::path& file, const std::function<bool(std::string_view)>& togli) {
    std::vector<std::string> tenute;
    for (const std::string& l : righe(file))
        if (!togli(l))
            tenute.push_back(l);
    write_file(file, unite(tenute));
}

// A pool line (of a category or of the contest) of `call` whose QSO is with province `prov`.
bool qso_di_provincia(std::string_view l, std::size_t coda, std::string_view call, std::string_view prov) {
    if (l.size() <= coda || rtrim_view(l.substr(l.size() - 12)) != call)
        return false;
    const auto campi = campi_di(l.substr(0, l.size() - coda));
    return campi && trim_view(campi->campo[8]) == prov;
}

// A line of somma_qso.slx of `call` whose QSO is with province `prov`.
bool qso_slx_di_provincia(std::string_view l, std::string_view call, std::string_view prov) {
    if (!l.starts_with(fit(call, 12) + ";"))
        return false;
    const auto campi = campi_di(l.substr(13));
    return campi && trim_view(campi->campo[8]) == prov;
}

TEST(CoerenzaArchivi, StepSixComparesThePoolWithEveryCopyThatVouchesForIt) {
    // Every QSO of one province of a station removed alike from its category pool and its somma_qso.slx:
    // the contest pool, the category library and the filed log still hold them, and step 6 refuses.
    ContestArchiviato c;
    const StazioneConProvincia s = stazione_con_provincia(c.paths);
    ASSERT_FALSE(s.call.empty());
    const StorePaths sp = store_paths(c.paths, "1A");
    togli_righe(sp.somma_qso,
                [&](std::string_view l) { return qso_di_provincia(l, kCodaSommaQso, s.call, s.provincia); });
    togli_righe(sp.slx, [&](std::string_view l) { return qso_slx_di_provincia(l, s.call, s.provincia); });
    CoerenzaArchivi v(c.paths);
    const auto rifiuto = v.rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"));
    ASSERT_TRUE(rifiuto.has_value());
    const std::string testo = msg_archivi::rifiutato(*rifiuto, "");
    EXPECT_EQ(rifiuto->file, sp.somma_qso) << testo;
    EXPECT_EQ(rifiuto->call, s.call) << testo;
}

struct CambioUguale {
    const char* nome;
    // Changes the contest's stores alike; returns the station whose lines changed.
    std::function<std::string(const ContestPaths&)> fai;
    // The steps that read a store the change reached.
    std::vector<Passo> passi;
};

const CambioUguale kCambiUguali[] = {
    {"OneProvincesQsosRemovedFromTheThreePools",
     [](const ContestPaths& p) {
         const StazioneConProvincia s = stazione_con_provincia(p);
         const StorePaths sp = store_paths(p, "1A");
         togli_righe(sp.somma_qso, [&](std::string_view l) {
             return qso_di_provincia(l, kCodaSommaQso, s.call, s.provincia);
         });
         togli_righe(sp.somma_qso_tutti, [&](std::string_view l) {
             return qso_di_provincia(l, kCodaSommaQsoTutti, s.call, s.provincia);
         });
         togli_righe(sp.slx,
                     [&](std::string_view l) { return qso_slx_di_provincia(l, s.call, s.provincia); });
         return s.call;
     },
     {Passo::Punteggio, Passo::Console, Passo::Statistiche, Passo::Ricostruzione, Passo::Assenti,
      Passo::Cancellazione}},
    {"AStationsLastQsosCutFromTheThreeLibraries",
     [](const ContestPaths& p) {
         const StorePaths sp = store_paths(p, "1A");
         const std::vector<std::string> lib = righe(sp.lib_banda);
         const std::string call = rtrim(lib.front().substr(0, 12));
         for (const fs::path& f : {sp.lib_banda, sp.libreria_totale, sp.libreria_ita_est}) {
             // The station's last two QSOs.
             std::vector<std::string> r = righe(f);
             std::vector<std::size_t> sue;
             for (std::size_t k = 0; k < r.size(); ++k)
                 if (rtrim(r[k].substr(0, 12)) == call &&
                     (f == sp.lib_banda || r[k].find(" 1A ", 30) != std::string::npos))
                     sue.push_back(k);
             r.erase(r.begin() + static_cast<std::ptrdiff_t>(sue.back()));
             r.erase(r.begin() + static_cast<std::ptrdiff_t>(sue[sue.size() - 2]));
             write_file(f, unite(r));
         }
         return call;
     },
     {Passo::Statistiche, Passo::Console, Passo::Assenti, Passo::Mappe, Passo::Cancellazione,
      Passo::Punteggio}},
    {"OneQsosLocatorAndProvinceChangedInThePoolsAndTheLibraries",
     [](const ContestPaths& p) {
         const StorePaths sp = store_paths(p, "1A");
         // The first QSO of the first station whose partner is Italian, its locator and province changed
         // alike in every store that holds them.
         const std::vector<std::string> pool = righe(sp.somma_qso);
         std::string call, lavorato, locatore, provincia;
         for (const std::string& l : pool) {
             const auto campi = campi_di(std::string_view(l).substr(0, l.size() - kCodaSommaQso));
             if (campi && campi->campo[2].starts_with("I") && trim_view(campi->campo[8]).size() == 2 &&
                 campi->campo[9].size() == 6) {
                 call = rtrim(call_di_pool(l));
                 lavorato = std::string(campi->campo[2]);
                 locatore = std::string(campi->campo[9]);
                 provincia = std::string(campi->campo[8]);
                 break;
             }
         }
         if (locatore.size() != 6)
             return std::string();
         std::string nuovo_loc = locatore;
         nuovo_loc[4] = nuovo_loc[4] == 'A' ? 'B' : 'A';
         const std::string nuova_prov = provincia == "ZZ" ? "YY" : "ZZ";
         const auto cambia = [&](const fs::path& f) {
             std::string b = slurp(f);
             const std::string da = lavorato + ";", pezzo_loc = ";" + locatore + ";";
             // Every line of the station with that partner and locator.
             std::vector<std::string> r = split_lines(b);
             for (std::string& l : r) {
                 // The station's own lines: its call opens them (somma_qso.slx, the libraries) or closes
                 // them (the pools).
                 if (!l.starts_with(fit(call, 12)) && !l.ends_with(fit(call, 12)))
                     continue;
                 if (l.find(lavorato) == std::string::npos || l.find(locatore) == std::string::npos)
                     continue;
                 const std::size_t i = l.find(locatore);
                 l.replace(i, 6, nuovo_loc);
                 const std::size_t j = l.find(";" + provincia + ";");
                 if (j != std::string::npos)
                     l.replace(j + 1, provincia.size(), nuova_prov);
                 else if (const std::size_t e = l.rfind(provincia); e != std::string::npos && e > 30)
                     l.replace(e, provincia.size(), nuova_prov);
             }
             write_file(f, unite(r));
         };
         for (const fs::path& f : {sp.somma_qso, sp.slx, sp.somma_qso_tutti, sp.lib_banda, sp.libreria_totale,
                                   sp.libreria_ita_est})
             cambia(f);
         return call;
     },
     {Passo::Punteggio, Passo::Console, Passo::Statistiche, Passo::Ricostruzione, Passo::Assenti,
      Passo::Mappe, Passo::Cancellazione}},
};

class TheSameChangeInEveryCopyOfAFamily : public ::testing::TestWithParam<CambioUguale> {};

TEST_P(TheSameChangeInEveryCopyOfAFamily, IsRefusedThroughTheOtherFamilyAndTheFiledLog) {
    const CambioUguale& cambio = GetParam();
    ContestArchiviato c;
    ASSERT_FALSE(c.filing.program_ended.has_value());
    const std::string call = cambio.fai(c.paths);
    ASSERT_FALSE(call.empty());
    for (const Passo passo : cambio.passi) {
        CoerenzaArchivi v(c.paths);
        const auto rifiuto = v.rifiuto(ArchiviRichiesti::del_passo(passo, "1A"));
        ASSERT_TRUE(rifiuto.has_value()) << static_cast<int>(passo);
        const std::string testo = msg_archivi::rifiutato(*rifiuto, "");
        EXPECT_EQ(rifiuto->call, call) << testo;
        // The line is quoted as the log holds it, and the way out names the station.
        ASSERT_TRUE(rifiuto->citata.has_value()) << testo;
        EXPECT_EQ(rifiuto->citata->file.parent_path(), c.paths.categoria("1A")) << testo;
        EXPECT_EQ(rifiuto->rimedio, Rimedio::CancellaEReinserisci) << testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Alike, TheSameChangeInEveryCopyOfAFamily, ::testing::ValuesIn(kCambiUguali),
                         [](const ::testing::TestParamInfo<CambioUguale>& i) {
                             return std::string(i.param.nome);
                         });

TEST(CoerenzaArchivi, TheRefusalNamesTheFileThatLostOrChangedTheLine) {
    ContestArchiviato c;
    const StorePaths sp = store_paths(c.paths, "1A");
    {
        // A line removed from the category pool: the pool lost it (the contest pool and the log hold it).
        TempDir t;
        fs::copy(c.dir.path(), t / "p", fs::copy_options::recursive);
        const ContestPaths p(t / "p");
        const StorePaths s = store_paths(p, "1A");
        std::vector<std::string> r = righe(s.somma_qso);
        const std::size_t k = r.size() / 2;
        const std::string persa = r[k];
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(k));
        write_file(s.somma_qso, unite(r));
        for (const bool con_log : {true, false}) {
            if (!con_log) // without the log, the contest pool tells
                for (const fs::path& l : list_files(p.categoria("1A"), ".edi"))
                    fs::remove(l);
            CoerenzaArchivi v(p);
            const auto rifiuto = v.rifiuto(ArchiviRichiesti::del_passo(Passo::Console, "1A"));
            ASSERT_TRUE(rifiuto.has_value());
            const std::string testo = msg_archivi::rifiutato(*rifiuto, "");
            EXPECT_EQ(rifiuto->file, s.somma_qso) << testo;
            EXPECT_TRUE(rifiuto->riga_persa) << testo;
            EXPECT_EQ(rifiuto->riga, k + 1) << testo;
            ASSERT_TRUE(rifiuto->citata.has_value()) << testo;
            // The lost record, as the log or a copy of the pool holds it.
            EXPECT_NE(rifiuto->citata->testo.find(persa.substr(0, persa.size() - kCodaSommaQso)),
                      std::string::npos)
                << testo;
            EXPECT_NE(testo.find("ha perso una riga, che starebbe alla riga " + std::to_string(k + 1)),
                      std::string::npos)
                << testo;
        }
    }
    {
        // A contest library line whose category was changed: that line, in that file.
        TempDir t;
        fs::copy(c.dir.path(), t / "p", fs::copy_options::recursive);
        const ContestPaths p(t / "p");
        const StorePaths s = store_paths(p, "1A");
        std::vector<std::string> r = righe(s.libreria_totale);
        std::size_t k = r.size() / 3;
        while (r[k].find(" 1A ") == std::string::npos)
            ++k;
        r[k].replace(r[k].find(" 1A "), 4, " 2A ");
        write_file(s.libreria_totale, unite(r));
        CoerenzaArchivi v(p);
        const auto rifiuto = v.rifiuto(ArchiviRichiesti::del_passo(Passo::Statistiche));
        ASSERT_TRUE(rifiuto.has_value());
        const std::string testo = msg_archivi::rifiutato(*rifiuto, "");
        EXPECT_EQ(rifiuto->file, s.libreria_totale) << testo;
        EXPECT_EQ(rifiuto->riga, k + 1) << testo;
    }
}

TEST(CoerenzaArchivi, TheTableAsksForEveryStoreThatVouchesForAStoreAStepReads) {
    const auto legge = [](Uso u) { return u == Uso::Lettura || u == Uso::Scrittura; };
    const auto chiesto = [](Uso u) { return u != Uso::No; };
    for (const Passo passo :
         {Passo::Console, Passo::ConsoleClassifica, Passo::Punteggio, Passo::Esportazione, Passo::Statistiche,
          Passo::Mappe, Passo::Assenti, Passo::Ricostruzione, Passo::Cancellazione})
        for (const std::string_view cat : {"1A", "2A"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(passo)) + " " + std::string(cat));
            const ArchiviRichiesti r = ArchiviRichiesti::del_passo(passo, cat);
            bool qso = false;
            for (int c = 0; c < 2; ++c) {
                if (legge(r.classifica[c])) {
                    EXPECT_TRUE(chiesto(r.partecipanti));
                }
                if (legge(r.pool[c])) {
                    EXPECT_TRUE(chiesto(r.slx[c]) && chiesto(r.pool_contest) && chiesto(r.libreria[c]) &&
                                chiesto(r.log[c]));
                }
                if (legge(r.libreria[c])) {
                    EXPECT_TRUE(chiesto(r.libreria_totale) && chiesto(r.libreria_ita_est) &&
                                chiesto(r.pool[c]) && chiesto(r.log[c]));
                }
                qso = qso || chiesto(r.pool[c]) || chiesto(r.libreria[c]) || chiesto(r.slx[c]);
            }
            if (legge(r.partecipanti)) {
                EXPECT_TRUE(chiesto(r.classifica[0]) && chiesto(r.classifica[1]));
            }
            if (legge(r.libreria_totale) || legge(r.libreria_ita_est)) {
                EXPECT_TRUE(chiesto(r.libreria[0]) && chiesto(r.libreria[1]) && chiesto(r.libreria_totale) &&
                            chiesto(r.libreria_ita_est));
            }
            if (legge(r.pool_contest) || legge(r.doppi)) {
                EXPECT_TRUE(chiesto(r.pool[0]) && chiesto(r.pool[1]));
            }
            if (qso || chiesto(r.pool_contest) || chiesto(r.libreria_totale)) {
                EXPECT_TRUE(chiesto(r.partecipanti));
            }
        }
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
        {"EmptiedList", {""}, riga(c), Rimedio::CancellaEReinserisci},
        {"HeaderOfAnotherStation", intestazione("IK9BBB"), riga(c), Rimedio::CancellaEReinserisci},
        {"HeaderCut", {base.begin(), base.begin() + 3}, riga(c), Rimedio::CancellaEReinserisci},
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
    const auto r = rifiuto_lista_errori(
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
    EXPECT_NE(testo.find(*caso.rifiuto == Rimedio::CancellaEReinserisci
                             ? "Cancella il log di IK1AAA (1A)"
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
    CoerenzaArchivi console(c.paths);
    EXPECT_FALSE(console.rifiuto(ArchiviRichiesti::del_passo(Passo::Console, "1A")).has_value());
    for (const ArchiviRichiesti& r : {ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"),
                                      ArchiviRichiesti::del_passo(Passo::Esportazione)}) {
        CoerenzaArchivi v(c.paths);
        const auto rifiuto = v.rifiuto(r);
        ASSERT_TRUE(rifiuto.has_value());
        EXPECT_EQ(rifiuto->file, lista);
        EXPECT_EQ(rifiuto->rimedio, Rimedio::Ricontrollare);
        EXPECT_NE(rifiuto->motivo.find(percorso_classifica(c.paths, "1A")->string()), std::string::npos)
            << rifiuto->motivo;
    }
}

} // namespace
} // namespace volpe::test

namespace volpe::test {
namespace {

// A category library that only vouches (step 6) is read a piece at a time, and each station's lines are
// read again from the file by their place for the comparison with its filed log. A library of several
// pieces agrees as filed; a line changed in it (in a station's lines that a piece's edge cuts, in the first
// and in the last station's) is named as a check that reads the library whole names it.
TEST(CoerenzaArchivi, ALibraryReadAPieceAtATimeIsComparedAsTheWholeOne) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    const ContestGenerator gen(ready_plan(11, 80, 400, 0.3, {LogFault::DeclaredDuplicate}));
    ASSERT_FALSE(file_generated_contest(paths, gen).program_ended.has_value());
    const StorePaths sp = store_paths(paths, "1A");
    const std::string lib = slurp(sp.lib_banda);
    ASSERT_GT(lib.size(), 2 * (std::size_t{1} << 16))
        << "the library fits in fewer pieces than the test asks";
    ASSERT_FALSE(CoerenzaArchivi(paths).rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")));

    const std::vector<std::string> r = righe(sp.lib_banda);
    // The lines that a piece's edge falls in or next to, and the first and the last.
    std::vector<std::size_t> scelte = {0, r.size() - 1};
    std::size_t byte = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
        const std::size_t fine = byte + r[k].size() + 2;
        if (byte / (std::size_t{1} << 16) != fine / (std::size_t{1} << 16))
            for (const std::size_t v : {k, k + 1})
                if (v < r.size())
                    scelte.push_back(v);
        byte = fine;
    }
    ASSERT_GE(scelte.size(), 4u);
    for (const std::size_t k : scelte) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        std::vector<std::string> cambiate = r;
        // The worked call's first letter changed: the line keeps its shape.
        char& c = cambiate[k][12];
        c = c == 'Z' ? 'Y' : 'Z';
        write_file(sp.lib_banda, unite(cambiate));
        // The console reads the library whole.
        const auto intera = CoerenzaArchivi(paths).rifiuto(ArchiviRichiesti::del_passo(Passo::Console, "1A"));
        const auto a_pezzi =
            CoerenzaArchivi(paths).rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"));
        ASSERT_TRUE(intera.has_value());
        ASSERT_TRUE(a_pezzi.has_value());
        EXPECT_EQ(a_pezzi->file, sp.lib_banda);
        EXPECT_EQ(a_pezzi->riga, k + 1);
        EXPECT_EQ(a_pezzi->testo, cambiate[k]);
        EXPECT_EQ(msg_archivi::rifiutato(*a_pezzi, ""), msg_archivi::rifiutato(*intera, ""));
    }
    write_file(sp.lib_banda, lib);
    EXPECT_FALSE(CoerenzaArchivi(paths).rifiuto(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")));
}

// Step 6 walks its category library without a copy beside it: from what the comparison with the filed logs
// found of its lines, it refuses what a walk over the library line by line refuses (the check without the
// logs walks it so): a station the station list does not name, a line with bytes that are no text, whichever
// comes first (at one line, the bytes).
TEST(CoerenzaArchivi, ALibraryWalkedAloneFromItsIndexRefusesAsTheLineByLineWalk) {
    const auto con_ignota = [](std::string riga) { return riga.replace(0, 12, "IZ9ZZZ      "); };
    const auto con_controllo = [](std::string riga) { return riga + "\x01"; };
    const struct {
        const char* nome;
        // The library's lines, a line inside the stations' lines.
        std::function<std::vector<std::string>(std::vector<std::string>, std::size_t)> fai;
    } casi[] = {
        {"UnknownStationAtTheEnd",
         [&](std::vector<std::string> r, std::size_t k) {
             r.push_back(con_ignota(r[k]));
             r.push_back(con_ignota(r[k + 1]));
             return r;
         }},
        {"UnknownStationInside",
         [&](std::vector<std::string> r, std::size_t k) {
             r.insert(r.begin() + static_cast<std::ptrdiff_t>(k), con_ignota(r[k]));
             return r;
         }},
        {"NoTextOnTheUnknownStationsFirstLine",
         [&](std::vector<std::string> r, std::size_t k) {
             r.push_back(con_controllo(con_ignota(r[k])));
             r.push_back(con_ignota(r[k + 1]));
             return r;
         }},
        {"NoTextOnTheUnknownStationsSecondLine",
         [&](std::vector<std::string> r, std::size_t k) {
             r.push_back(con_ignota(r[k]));
             r.push_back(con_controllo(con_ignota(r[k + 1])));
             return r;
         }},
        {"NoTextBeforeTheUnknownStation",
         [&](std::vector<std::string> r, std::size_t k) {
             r.push_back(con_controllo(con_ignota(r[k])));
             r.insert(r.begin() + static_cast<std::ptrdiff_t>(k), con_ignota(r[k]));
             r[k] = con_controllo(r[k]);
             return r;
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ContestArchiviato c;
        const fs::path lib = store_paths(c.paths, "1A").lib_banda;
        const std::vector<std::string> r = righe(lib);
        ASSERT_GT(r.size(), 6u);
        write_file(lib, unite(caso.fai(r, r.size() / 2)));
        const ArchiviRichiesti passo6 = ArchiviRichiesti::del_passo(Passo::Punteggio, "1A");
        ArchiviRichiesti senza_log = passo6;
        senza_log.log = {Uso::No, Uso::No};
        const auto dall_indice = CoerenzaArchivi(c.paths).rifiuto(passo6);
        const auto riga_per_riga = CoerenzaArchivi(c.paths).rifiuto(senza_log);
        ASSERT_TRUE(dall_indice.has_value());
        ASSERT_TRUE(riga_per_riga.has_value());
        EXPECT_EQ(dall_indice->file, lib);
        EXPECT_EQ(dall_indice->riga, riga_per_riga->riga);
        EXPECT_EQ(dall_indice->testo, riga_per_riga->testo);
        EXPECT_EQ(msg_archivi::rifiutato(*dall_indice, ""), msg_archivi::rifiutato(*riga_per_riga, ""));
    }
}

} // namespace
} // namespace volpe::test
