// The workbook file read back (unzip and its XML): sheets, cells, styles, merges, widths, heights, runs,
// breaks, print area, page set-up and footer, as the export run leaves them.
#include "export/export_fixture.h"
#include "export/report/xlsx_readback.h"
#include "export/report/xlsx_writer.h"
#include "export/report/zip_check.h"
#include "export/temporary_write_faults.h"
#include "export/xlsx_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <regex>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The fake writers, with the real workbook file.
class ConXlsx : public ScrittoreFinto {
public:
    void scrivi_cartella(const CartellaLavoro& c, FileDescriptor& fd, const fs::path& file,
                         const fs::path& lavoro) override {
        cartella = c;
        scrivi_xlsx(c, fd, file, lavoro);
    }
};

struct Banco : BancoEsportazione {
    Banco() { run.emplace(paths, contest, "0.3.9", ambiente, stampanti, xlsx, clock, screen, dialogs); }
    XlsxLetto esporta() {
        run->Form_Load();
        dialogs.expect_message(ScriptedDialogs::kAny);
        run->crea_cla_xls_01_Click();
        return XlsxLetto(dir / "BRUGHIERA  2024.xlsx");
    }
    ConXlsx xlsx;
};

constexpr int kTutti = 1, k1A = 2, k2A = 3;

std::vector<std::string> unioni(const std::string& foglio) {
    std::vector<std::string> v;
    for (const std::string& m : elementi(foglio, "mergeCells", "mergeCell"))
        v.push_back(attributo(m, "ref"));
    return v;
}

std::vector<int> interruzioni(const std::string& foglio) {
    std::vector<int> v;
    for (const std::string& b : elementi(foglio, "rowBreaks", "brk"))
        v.push_back(std::stoi(attributo(b, "id")) + 1); // the first row of the new page, 1-based
    return v;
}

TEST(XlsxWriter, SheetsTitleHeadingsAndAStationRowReadBack) {
    Banco b;
    b.classifiche({std::string(intestazione_cla), riga_classifica("I1ABC", 1234567)}, classifica("I2P", 2));
    const XlsxLetto x = b.esporta();
    EXPECT_EQ(x.fogli(), (std::vector<std::string>{"Tutti", "1A-144", "2A-144"}));
    EXPECT_FALSE(contains(x.parte("xl/workbook.xml"), "activeTab")); // the first sheet, "Tutti", is shown
    EXPECT_EQ(x.testo(k1A, "A1"), "Contest Field Day  BRUGHIERA  2024");
    EXPECT_EQ(x.testo(k1A, "A2"), "Banda 144 MHz");
    const char* intestazioni[18] = {"n\xC2\xB0", "Call",          "Locator", "Aslm",       "Prov.",
                                    "Antenna",   "Pwr",           "Qso DX",  "Qrb DX",     "Qso",
                                    "QRB",       "n\xC2\xB0 Err", "Qrb err", "Qrb Valido", "molt.",
                                    "Punteggio", "Premio",        "Note"};
    for (int c = 1; c <= 18; ++c)
        EXPECT_EQ(x.testo(k1A, lettera_colonna(c) + "4"), intestazioni[c - 1]);
    struct Atteso {
        const char* rif;
        const char* tipo;
        const char* valore; // the number, or the text
    };
    for (const Atteso& a :
         {Atteso{"A5", "", "1"}, Atteso{"B5", "s", "I1ABC       "}, Atteso{"C5", "s", "JN45AB"},
          Atteso{"D5", "", "350"}, Atteso{"E5", "s", " MI  "}, Atteso{"F5", "s", "yagi 9 el rotat"},
          Atteso{"G5", "", "100"}, Atteso{"H5", "s", " I9DX       "}, Atteso{"I5", "", "812"},
          Atteso{"J5", "", "42"}, Atteso{"K5", "", "1234"}, Atteso{"L5", "", "2"}, Atteso{"M5", "", "15"},
          Atteso{"N5", "", "1234"}, Atteso{"O5", "", "3"}, Atteso{"P5", "", "1234567"},
          Atteso{"Q5", "s", "1\xC2\xB0 premio"}}) {
        SCOPED_TRACE(a.rif);
        const CellaLetta c = x.cella(k1A, a.rif);
        EXPECT_EQ(c.tipo, a.tipo);
        EXPECT_EQ(a.tipo[0] ? x.testo(k1A, a.rif) : c.valore, a.valore);
    }
    EXPECT_EQ(x.testo(k2A, "Q6"), "2\xC2\xB0 premio");
    // no formula anywhere
    for (int f = 1; f <= 3; ++f)
        EXPECT_FALSE(contains(x.foglio(f), "<f>"));
}

TEST(XlsxWriter, StandardFontDefaultRowHeightWidthsFormatsAndAlignments) {
    Banco b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    const XlsxLetto x = b.esporta();
    EXPECT_TRUE(contains(x.carattere_standard(), "<sz val=\"8\"/>"));
    EXPECT_TRUE(contains(x.carattere_standard(), "<name val=\"Arial\"/>"));
    const double larghezze[18] = {5, 12, 8, 6, 5, 16, 6, 10, 6, 5, 7, 5, 6, 9, 6, 10, 15, 15};
    const bool con_formato[18] = {false, false, false, true, false, false, false, false, true,
                                  true,  true,  false, true, true,  false, true,  false, false};
    for (int f : {kTutti, k1A, k2A}) {
        EXPECT_TRUE(contains(x.foglio(f), "<sheetFormatPr defaultRowHeight=\"11.25\"")) << f;
        EXPECT_TRUE(contains(x.foglio(f), "showGridLines=\"0\"")) << f;
        const auto colonne = elementi(x.foglio(f), "cols", "col");
        ASSERT_EQ(colonne.size(), 18u);
        for (int c = 0; c < 18; ++c) {
            EXPECT_EQ(std::floor(std::stod(attributo(colonne[c], "width"))), larghezze[c]) << c;
            const StileLetto s = x.stile_indice(std::stoi(attributo(colonne[c], "style")));
            EXPECT_EQ(s.formato, con_formato[c] ? "#,##0" : "") << c;
        }
    }
    EXPECT_EQ(x.stile(k1A, "P5").formato, "#,##0");
    EXPECT_TRUE(contains(x.stile(k1A, "A5").xf, "horizontal=\"center\""));
    EXPECT_TRUE(contains(x.stile(k1A, "B5").xf, "horizontal=\"left\""));
    EXPECT_FALSE(contains(x.stile(k1A, "F5").xf, "horizontal="));
    EXPECT_TRUE(contains(x.stile(k1A, "P5").xf, "horizontal=\"right\""));
    for (auto [riga, altezza] : {std::pair{"1", "30"}, {"2", "18"}, {"3", "18"}})
        EXPECT_TRUE(contains(x.foglio(k1A),
                             "<row r=\"" + std::string(riga) + "\" spans=\"1:18\" ht=\"" + altezza + "\""));
}

TEST(XlsxWriter, TitleBlockMergesBordersAndTheRunsOfA3) {
    Banco b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    const XlsxLetto x = b.esporta();
    EXPECT_EQ(unioni(x.foglio(k1A)), (std::vector<std::string>{"A2:R2", "A3:R3", "A1:R1"}));
    const StileLetto a1 = x.stile(k1A, "A1");
    for (const char* parte : {"<b/>", "<i/>", "<sz val=\"16\"/>", "FF0000FF", "Arial"})
        EXPECT_TRUE(contains(a1.carattere, parte)) << parte;
    EXPECT_TRUE(contains(a1.riempimento, "FFFFFF00"));
    EXPECT_TRUE(contains(a1.xf, "vertical=\"center\""));
    EXPECT_TRUE(contains(x.stile(k1A, "D4").riempimento, "FFFCD5B4"));
    const std::string a3 = x.stringa_xml(k1A, "A3");
    static const std::regex kRun(
        "<r><rPr><sz val=\"14\"/><color rgb=\"FF0000FF\"/><rFont val=\"Tahoma\"/>.*?<t>1A</t></r>");
    EXPECT_TRUE(std::regex_search(a3, kRun)) << a3;
    EXPECT_TRUE(contains(a3, "Categoria </t>"));
    EXPECT_TRUE(contains(a3, " - Stazioni Fisse</t>"));
    // 33 characters: the last one keeps the cell's font (size 10)
    const std::string a3_2a = x.stringa_xml(k2A, "A3");
    EXPECT_TRUE(contains(a3_2a, " - Stazioni Portatil</t>"));
    EXPECT_TRUE(contains(a3_2a, "<t>i</t>"));
    // station grid: thin outside and between columns, hairline between rows
    const std::string& griglia = x.stile(k1A, "C6").bordo;
    EXPECT_TRUE(contains(griglia, "<left style=\"thin\">"));
    EXPECT_TRUE(contains(griglia, "<top style=\"hair\">"));
    EXPECT_TRUE(contains(griglia, "<bottom style=\"hair\">"));
    EXPECT_TRUE(contains(x.stile(k1A, "C7").bordo, "<bottom style=\"thin\">"));
}

TEST(XlsxWriter, AnIncompleteCategoryKeepsItsTextsAndColoursAndHasNoPrizes) {
    Banco b;
    auto a2 = classifica("I2P", 2);
    a2[1].resize(122);
    b.classifiche(classifica("I1A", 3), a2);
    // The row without its total is named, and the export goes on as asked.
    b.dialogs.expect_yes_no(msg_excel::senza_totale({{"2A", {call_di_riga(a2[1])}}}), Answer::Yes);
    const XlsxLetto x = b.esporta();
    EXPECT_EQ(x.testo(k2A, "A1"), " Classifica non valida ");
    EXPECT_EQ(x.testo(k2A, "A2"), " NON sono stati completati i controlli");
    EXPECT_TRUE(contains(x.stile(k2A, "A1").carattere, "<sz val=\"14\"/>"));
    EXPECT_FALSE(contains(x.stile(k2A, "A1").carattere, "FF0000FF"));
    EXPECT_TRUE(contains(x.stile(k2A, "A2").riempimento, "FF000000"));
    EXPECT_TRUE(contains(x.stile(k2A, "A2").carattere, "FFFFFFFF"));
    EXPECT_TRUE(contains(x.stile(k2A, "A3").riempimento, "FFFF0000"));
    EXPECT_EQ(x.cella(k2A, "Q5").tipo, "");
    EXPECT_EQ(x.cella(k2A, "Q5").valore, "");
    EXPECT_EQ(x.testo(k1A, "Q5"), "1\xC2\xB0 premio");
}

TEST(XlsxWriter, PageSetUpFooterAndMarginsOfA27July2024Contest) {
    Banco b;
    b.contest.nome_contest_scelto = "R&D";
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    b.dialogs.expect_message(ScriptedDialogs::kAny);
    b.run->Form_Load();
    b.run->crea_cla_xls_01_Click();
    const XlsxLetto x(b.dir / "R&D  2024.xlsx");
    for (int f : {kTutti, k1A, k2A}) {
        const std::string& s = x.foglio(f);
        EXPECT_TRUE(contains(s, "<oddFooter>&amp;L Data contest: 27.07.2024&amp;C Contest R&amp;&amp;D "
                                "2024&amp;Rpag. &amp;P di &amp;N</oddFooter>"))
            << f;
        EXPECT_TRUE(contains(s, "<pageMargins left=\"0.1968503937007874\" right=\"0.1968503937007874\" "
                                "top=\"0.3937007874015748\" bottom=\"0\" header=\"0.3149606299212598\" "
                                "footer=\"0.3149606299212598\"/>"))
            << f;
        EXPECT_TRUE(contains(s, "<pageSetup paperSize=\"9\" orientation=\"landscape\"/>")) << f;
        EXPECT_TRUE(contains(s, "<printOptions horizontalCentered=\"1\"/>")) << f;
    }
}

struct Pagine {
    int stazioni;
    std::vector<int> interruzioni_1a;
    std::vector<std::string> unioni_1a;
};

class Breaks : public ::testing::TestWithParam<Pagine> {};

TEST_P(Breaks, TitleCopiesAndBreaksOfTheCategorySheet) {
    Banco b;
    b.classifiche(classifica("I1A", GetParam().stazioni), classifica("I2P", 5));
    const XlsxLetto x = b.esporta();
    EXPECT_EQ(interruzioni(x.foglio(k1A)), GetParam().interruzioni_1a);
    EXPECT_EQ(unioni(x.foglio(k1A)), GetParam().unioni_1a);
    for (int t : GetParam().interruzioni_1a) {
        EXPECT_EQ(x.testo(k1A, "A" + std::to_string(t)), "Contest Field Day  BRUGHIERA  2024");
        EXPECT_EQ(x.testo(k1A, "B" + std::to_string(t + 3)), "Call");
    }
    EXPECT_TRUE(interruzioni(x.foglio(k2A)).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stations, Breaks,
    ::testing::Values(Pagine{35, {}, {"A2:R2", "A3:R3", "A1:R1"}},
                      Pagine{36, {42}, {"A2:R2", "A3:R3", "A1:R1", "A43:R43", "A44:R44", "A42:R42"}},
                      Pagine{70, {42}, {"A2:R2", "A3:R3", "A1:R1", "A43:R43", "A44:R44", "A42:R42"}},
                      Pagine{71,
                             {42, 83},
                             {"A2:R2", "A3:R3", "A1:R1", "A43:R43", "A44:R44", "A42:R42", "A84:R84",
                              "A85:R85", "A83:R83"}},
                      Pagine{150,
                             {42, 83},
                             {"A2:R2", "A3:R3", "A1:R1", "A43:R43", "A44:R44", "A42:R42", "A84:R84",
                              "A85:R85", "A83:R83"}}));

TEST(XlsxWriter, TuttiHoldsBothBlocksItsBreaksAndThePrintArea) {
    Banco b;
    b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
    const XlsxLetto x = b.esporta();
    // 1A: title 1-4, stations to row 46 (six rows inserted at 40); 2A from row 48, stations 52-56
    EXPECT_EQ(interruzioni(x.foglio(kTutti)), (std::vector<int>{42, 48, 58}));
    EXPECT_EQ(x.testo(kTutti, "A48"), "Contest Field Day  BRUGHIERA  2024");
    EXPECT_EQ(x.testo(kTutti, "B52"), "I2P1        ");
    EXPECT_EQ(x.cella(kTutti, "A56").valore, "5");
    EXPECT_EQ(x.testo(kTutti, "B46"), "I1A36       ");
    EXPECT_TRUE(
        contains(x.parte("xl/workbook.xml"),
                 "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">Tutti!$A$1:$R$56</definedName>"));
    const auto u = unioni(x.foglio(kTutti));
    for (const char* r : {"A1:R1", "A42:R42", "A48:R48", "A50:R50"})
        EXPECT_NE(std::find(u.begin(), u.end(), r), u.end()) << r;
}

// A device that is always full stands for a disk that fills up under the workbook: the writer fails naming
// the target and the cause, and never reports a workbook it did not write whole.
TEST(XlsxWriter, AWorkbookThatCannotBeWrittenWholeIsAWriterFailureNamingTheFile) {
    CartellaLavoro k;
    k.fogli.emplace_back("Tutti");
    k.foglio("Tutti").scrivi(1, 1, std::string("I1AAA"));
    TempDir d;
    FileDescriptor pieno = FileDescriptor::open("/dev/full", O_WRONLY);
    ASSERT_TRUE(pieno.valid());
    try {
        scrivi_xlsx(k, pieno, "/campo/BRUGHIERA  2024.xlsx", d.path());
        FAIL() << "no error";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), kErroreScrittore);
        EXPECT_EQ(e.file(), "/campo/BRUGHIERA  2024.xlsx");
        EXPECT_NE(e.cause(), ErrorCause::None);
    }
}

// The workbook goes into the file already open: a link planted at the temporary file's name afterwards is
// not written through.
TEST(XlsxWriter, TheWorkbookGoesIntoTheOpenFileNotThroughItsName) {
    TempDir d;
    CartellaLavoro k;
    k.fogli.emplace_back("Tutti");
    FileDescriptor fd = aperto_poi_scambiato(d, "x.xlsx");
    ASSERT_TRUE(fd.valid());
    scrivi_xlsx(k, fd, d / "x.xlsx", d.path());
    EXPECT_EQ(slurp(d / "fuori"), "fuori");
    EXPECT_EQ(slurp(d / "spostato").substr(0, 2), "PK");
}

// The output of a command.
std::string uscita_di(const std::string& comando) {
    std::string out;
    FILE* p = ::popen(comando.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    ::pclose(p);
    return out;
}

// Every member of a workbook file and its text, as `unzip` takes them out; the creation time of the
// document's properties left out (it is the time of the run).
std::map<std::string, std::string> membri(const fs::path& file) {
    std::map<std::string, std::string> out;
    TempDir d;
    uscita_di("unzip -qq -o '" + file.string() + "' -d '" + d.path().string() + "' 2>&1");
    for (const auto& e : fs::recursive_directory_iterator(d.path()))
        if (e.is_regular_file())
            out[fs::relative(e.path(), d.path()).string()] = slurp(e.path());
    out.erase("docProps/core.xml");
    return out;
}

// The library's temporary files (named "tmp.", each removed as soon as it is made) left in `cartella`.
int temporanei(const fs::path& cartella) {
    int n = 0;
    for (const std::string& e : entries(cartella))
        n += e.starts_with("tmp.");
    return n;
}

// While it lives, no file of this process grows past `limite` bytes: a write beyond it fails with EFBIG, a
// full disk to the program (the signal that would otherwise end the process is ignored).
class DiscoQuasiPieno {
public:
    explicit DiscoQuasiPieno(rlim_t limite) {
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = prima_;
        r.rlim_cur = limite;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoQuasiPieno() {
        ::setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    DiscoQuasiPieno(const DiscoQuasiPieno&) = delete;
    DiscoQuasiPieno& operator=(const DiscoQuasiPieno&) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};

// The workbook's temporary files (the library writes each part of the workbook into one before it goes into
// the zip) are made in the program's work folder, never in the system's temporary folder: they were once made
// there, where a nearly full folder cut them.
TEST(XlsxWriter, ItsTemporaryFilesAreMadeInTheWorkFolderNotTheSystems) {
    TempDir sistema;
    Banco b;
    b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
    const char* tmpdir_prima = std::getenv("TMPDIR");
    const std::string tmpdir_salvato = tmpdir_prima ? tmpdir_prima : "";
    ::setenv("TMPDIR", sistema.path().c_str(), 1);
    fs::create_directories(b.paths.work());
    const int in = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(in, 0);
    const int nel_lavoro = ::inotify_add_watch(in, b.paths.work().c_str(), IN_CREATE);
    const int nel_sistema = ::inotify_add_watch(in, sistema.path().c_str(), IN_CREATE);
    ASSERT_GE(nel_lavoro, 0);
    ASSERT_GE(nel_sistema, 0);
    b.esporta();
    std::map<int, int> creati;
    alignas(inotify_event) char buf[65536];
    for (ssize_t n; (n = ::read(in, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && std::string_view(e->name).starts_with("tmp."))
                ++creati[e->wd];
            p += sizeof(inotify_event) + e->len;
        }
    ::close(in);
    if (tmpdir_prima)
        ::setenv("TMPDIR", tmpdir_salvato.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_GT(creati[nel_lavoro], 0);
    EXPECT_EQ(creati[nel_sistema], 0);
    EXPECT_TRUE(entries(sistema.path()).empty());
    EXPECT_EQ(temporanei(b.paths.work()), 0) << "none is left";
}

// A disk that fills up at every size along the way (the workbook's temporary files and the workbook itself
// beside them; one write into a temporary file fails, or several): the export either ends with a whole new
// workbook, every member as a run with room makes it, or keeps the old one and names the workbook and the
// cause. The library does not notice a failed write into its temporary files: a workbook whose sheet was cut
// there once replaced the old one and the run said "Procedura terminata correttamente". The PDF goes with
// the workbook: old with the old one, new with the new one.
TEST(XlsxWriter, ADiskFillingUpAtAnySizeKeepsTheOldWorkbookOrWritesAWholeNewOne) {
    const auto prepara = [](Banco& b) {
        b.classifiche(classifica("I1A", 40), classifica("I2P", 30));
        write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
        write_file(b.dir / "Fiel day Brughieria 2024 .pdf", "vecchio pdf");
    };
    std::map<std::string, std::string> atteso;
    std::size_t massimo = 0;
    {
        Banco b;
        prepara(b);
        b.esporta();
        atteso = membri(b.dir / "BRUGHIERA  2024.xlsx");
        for (const auto& [nome, testo] : atteso)
            massimo = std::max(massimo, testo.size());
    }
    ASSERT_GE(atteso.size(), 8u);
    ASSERT_GT(massimo, 20000u) << "a sheet larger than the whole workbook file";
    const std::string file = "BRUGHIERA  2024.xlsx";
    int tenuti = 0;
    int nuovi = 0;
    for (std::size_t limite = 1024; limite < massimo + 8192; limite += massimo / 40) {
        SCOPED_TRACE("files limited to " + std::to_string(limite) + " bytes");
        Banco b;
        prepara(b);
        b.run->Form_Load();
        b.dialogs.expect_message(ScriptedDialogs::kAny);
        {
            const DiscoQuasiPieno disco(limite);
            b.run->crea_cla_xls_01_Click();
        }
        ASSERT_EQ(b.dialogs.texts().size(), 1u);
        const std::string testo = b.dialogs.texts()[0];
        const bool tenuto = slurp(b.dir / file) == "vecchio";
        EXPECT_EQ(slurp(b.dir / "Fiel day Brughieria 2024 .pdf"), tenuto ? "vecchio pdf" : "pdf");
        if (tenuto) {
            ++tenuti;
            // The cause: the full disk, or (when only the check of the finished file found a member cut) the
            // file written only in part.
            const std::string nominato = "\r file: " + (b.dir / file).string() + " - ";
            EXPECT_TRUE(testo.find(nominato + "disco pieno") != std::string::npos ||
                        testo.find(nominato + "file scritto solo in parte") != std::string::npos)
                << testo;
            EXPECT_EQ(testo.find("terminata correttamente"), std::string::npos) << testo;
        } else {
            ++nuovi;
            EXPECT_EQ(membri(b.dir / file), atteso);
            EXPECT_NE(testo.find("terminata correttamente"), std::string::npos) << testo;
        }
        EXPECT_EQ(temporanei(b.paths.work()), 0) << "no temporary left";
        EXPECT_EQ(entries(b.dir.path()).size(), 3u) << "the workbook, the PDF, Field_day";
        if (HasFailure())
            return;
    }
    EXPECT_GT(tenuti, 0);
    EXPECT_GT(nuovi, 0);
}

// One write of the library's temporary files fails, the writes after it succeed (a disk that frees room
// again, a sector that fails once), at every such write in turn: ENOSPC with its errno left as it comes, EIO
// with its errno overwritten at the next write (so only the finished file can tell). The library does not
// notice. The export either keeps the old workbook and names the workbook and the cause, or writes a new one
// equal to a run without a fault; never a success over anything else (a workbook whose sheet had lost a 4 KB
// piece once replaced the old one with "Procedura terminata correttamente"). The fallback workbook the
// failure saves is whole too.
TEST(XlsxWriter, OneFailedWriteOfATemporaryFileAtAnyPointKeepsTheOldWorkbookOrWritesAWholeNewOne) {
    const auto prepara = [](Banco& b) {
        b.classifiche(classifica("I1A", 40), classifica("I2P", 30));
        write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
    };
    // The members of a workbook file (read by the check's own reader, which the ZipCheck tests hold to
    // unzip's reading), the creation time of the document's properties left out.
    const auto letti = [](const fs::path& f) {
        auto m = leggi_zip(slurp(f)).membri;
        m.erase("docProps/core.xml");
        return m;
    };
    std::map<std::string, std::string> atteso;
    int scritture = 0;
    {
        Banco b;
        prepara(b);
        const GuastoTemporanei contatore(b.paths.work());
        b.esporta();
        scritture = contatore.scritture();
        atteso = letti(b.dir / "BRUGHIERA  2024.xlsx");
        ASSERT_EQ(atteso, membri(b.dir / "BRUGHIERA  2024.xlsx"));
    }
    ASSERT_GE(scritture, 20) << "the writes of the temporary files are counted";
    const std::string file = "BRUGHIERA  2024.xlsx";
    struct Modo {
        int errore;
        bool dimenticato;
        const char* causa;
    };
    const Modo kModi[] = {{ENOSPC, false, "disco pieno"},
                          {EIO, true, "errore di lettura o scrittura del disco"}};
    int tenuti = 0;
    for (const Modo& modo : kModi) {
        std::string tabella;
        for (int guasto = 1; guasto <= scritture; ++guasto) {
            SCOPED_TRACE("write " + std::to_string(guasto) + " fails with errno " +
                         std::to_string(modo.errore) + (modo.dimenticato ? ", overwritten later" : ""));
            Banco b;
            prepara(b);
            b.run->Form_Load();
            b.dialogs.expect_message(ScriptedDialogs::kAny);
            {
                const GuastoTemporanei g(b.paths.work(), guasto, modo.errore, modo.dimenticato);
                b.run->crea_cla_xls_01_Click();
                ASSERT_TRUE(g.fatto());
            }
            ASSERT_EQ(b.dialogs.texts().size(), 1u);
            const std::string testo = b.dialogs.texts()[0];
            const bool tenuto = slurp(b.dir / file) == "vecchio";
            if (tenuto) {
                ++tenuti;
                // The cause: the write's own when its errno outlived the writer, otherwise the file found
                // written only in part.
                const std::string nominato = "\r file: " + (b.dir / file).string() + " - ";
                EXPECT_TRUE(testo.find(nominato + modo.causa) != std::string::npos ||
                            testo.find(nominato + "file scritto solo in parte") != std::string::npos)
                    << testo;
                EXPECT_EQ(testo.find("terminata correttamente"), std::string::npos) << testo;
                for (const std::string& e : entries(b.dir.path())) {
                    if (e.starts_with("Non_salvato_")) {
                        EXPECT_EQ(letti(b.dir / e), atteso) << "the fallback workbook is whole";
                    }
                }
            } else {
                EXPECT_EQ(letti(b.dir / file), atteso);
                EXPECT_NE(testo.find("terminata correttamente"), std::string::npos) << testo;
            }
            EXPECT_EQ(temporanei(b.paths.work()), 0) << "no temporary left";
            tabella += !tenuto ? 'n' : testo.find("solo in parte") != std::string::npos ? 'p' : 'k';
            if (HasFailure())
                return;
        }
        // The outcome at each write: n, a new workbook equal to a clean run; k, the old workbook kept and the
        // write's error named; p, the old workbook kept and the message saying the new file is incomplete.
        std::printf("errno %d%s: %s\n", modo.errore, modo.dimenticato ? " overwritten" : "", tabella.c_str());
    }
    EXPECT_GT(tenuti, 0);
}

// The parts of a workbook the export wrote, and the model it wrote them from.
struct CartellaScritta {
    CartellaLavoro cartella;
    std::map<std::string, std::string> membri;
};

CartellaScritta scritta(int stazioni_1a, int stazioni_2a) {
    Banco b;
    b.classifiche(classifica("I1A", stazioni_1a), classifica("I2P", stazioni_2a));
    b.esporta();
    CartellaScritta c{*b.xlsx.cartella, leggi_zip(slurp(b.dir / "BRUGHIERA  2024.xlsx")).membri};
    return c;
}

// What the read-back finds in `membri`: a part not whole or the first difference from `k`; empty for neither.
std::string riletto(const CartellaLavoro& k, const std::map<std::string, std::string>& membri) {
    const Rilettura r = rileggi_cartella(k, membri);
    return r.non_intero + r.differenza;
}

std::string sostituito(std::string s, const std::string& da, const std::string& a) {
    const std::size_t p = s.find(da);
    EXPECT_NE(p, std::string::npos) << da;
    if (p != std::string::npos)
        s.replace(p, da.size(), a);
    return s;
}

// The read-back of a workbook against its model: the untouched export passes; a sheet, a row, a cell's
// reference or value, a shared string or a style that differs from the model does not.
TEST(XlsxReadback, AWorkbookAsWrittenPassesAnyDifferenceFromTheModelDoesNot) {
    const CartellaScritta w = scritta(6, 3);
    ASSERT_EQ(riletto(w.cartella, w.membri), "");
    const std::string foglio = "xl/worksheets/sheet2.xml";
    const std::string& xml = w.membri.at(foglio);
    const std::size_t riga9 = xml.find("<row r=\"9\"");
    const std::string senza_riga9 = xml.substr(0, riga9) + xml.substr(xml.find("<row r=\"10\""));
    const std::string a6 = xml.substr(xml.find("<c r=\"A6\""), xml.find("</c>", xml.find("<c r=\"A6\"")) + 4 -
                                                                   xml.find("<c r=\"A6\""));
    const std::size_t ultima_cella = xml.rfind("<c r=");
    const std::string senza_ultima_cella =
        xml.substr(0, ultima_cella) + xml.substr(xml.find("</row>", ultima_cella));
    struct Caso {
        const char* nome;
        std::string parte;
        std::string testo;
    };
    const Caso casi[] = {
        {"a number changed", foglio, sostituito(xml, "<v>42</v>", "<v>43</v>")},
        {"a cell gone", foglio, sostituito(xml, a6, "")},
        {"the last cell gone", foglio, senza_ultima_cella},
        {"a row gone", foglio, senza_riga9},
        {"a cell moved", foglio, sostituito(xml, "<c r=\"D7\"", "<c r=\"D8\"")},
        {"a cell's value gone", foglio, sostituito(xml, a6, "<c r=\"A6\"/>")},
        {"a cell more", foglio, sostituito(xml, "</row>", "<c r=\"Z4\"><v>1</v></c></row>")},
        {"a formula", foglio, sostituito(xml, "<v>42</v>", "<f>41+1</f><v>42</v>")},
        {"a sheet renamed", "xl/workbook.xml",
         sostituito(w.membri.at("xl/workbook.xml"), "1A-144", "1A-145")},
        {"a sheet gone", "xl/workbook.xml",
         std::regex_replace(w.membri.at("xl/workbook.xml"), std::regex("<sheet name=\"2A-144\"[^>]*/>"), "")},
        {"a text changed", "xl/sharedStrings.xml",
         sostituito(w.membri.at("xl/sharedStrings.xml"), "Banda 144 MHz", "Banda 144 MHZ")},
        {"a style gone", "xl/styles.xml",
         std::regex_replace(w.membri.at("xl/styles.xml"), std::regex("(<cellXfs[^>]*>)<xf [^>]*/>"), "$1")},
        {"a sheet's part gone", foglio, ""},
    };
    for (const Caso& c : casi) {
        auto membri = w.membri;
        if (c.testo.empty())
            membri.erase(c.parte);
        else
            membri[c.parte] = c.testo;
        ASSERT_NE(membri, w.membri) << c.nome;
        EXPECT_NE(riletto(w.cartella, membri), "") << c.nome;
    }
}

// What a failed write of a temporary file leaves: a part with a 4 KB piece gone, at any place in it (a sheet,
// the shared strings, the styles). The check of the finished file never passes it: the part is not
// well-formed XML, or it differs from the model. Both a cut that still closed every element and one that
// left a sheet well-formed with eleven classification rows gone once passed.
TEST(XlsxReadback, APartWithA4KbPieceGoneAnywhereNeverPasses) {
    const CartellaScritta w = scritta(40, 30);
    struct Parte {
        const char* nome;
        std::size_t passo; // every how many bytes a cut starts (a sheet's cells repeat every few bytes)
    };
    for (const Parte& p : {Parte{"xl/worksheets/sheet2.xml", 173}, Parte{"xl/sharedStrings.xml", 3},
                           Parte{"xl/styles.xml", 3}, Parte{"xl/workbook.xml", 1}}) {
        const char* parte = p.nome;
        const std::string& xml = w.membri.at(parte);
        auto membri = w.membri;
        int passati = 0;
        int ben_formati = 0;
        for (std::size_t da = 0; da < xml.size(); da += p.passo) {
            membri[parte] = xml.substr(0, da) + xml.substr(std::min(xml.size(), da + 4096));
            if (xml_intero(membri[parte])) {
                ++ben_formati;
                passati += riletto(w.cartella, membri).empty();
            }
        }
        EXPECT_EQ(passati, 0) << parte << " of " << xml.size() << " bytes";
        std::printf("%s: %zu bytes, %d cuts well-formed, %d passed\n", parte, xml.size(), ben_formati,
                    passati);
    }
}

// Every XML part of the workbook, whatever it holds, is read back: cut in two, each one is found not whole
// and named (the archive's check reads no XML and cannot find it).
TEST(XlsxReadback, EveryXmlPartCutShortIsFoundNotWhole) {
    const CartellaScritta w = scritta(6, 3);
    int parti = 0;
    for (const auto& [nome, xml] : w.membri) {
        if (!nome.ends_with(".xml") && !nome.ends_with(".rels"))
            continue;
        ++parti;
        auto membri = w.membri;
        membri[nome] = xml.substr(0, xml.size() / 2);
        const Rilettura r = rileggi_cartella(w.cartella, membri);
        EXPECT_EQ(r.non_intero, "member " + nome + ": XML not whole");
        EXPECT_EQ(r.differenza, "") << nome;
    }
    EXPECT_GE(parti, 10);
}

// A workbook whose cells hold every byte of the program's texts, blanks at either end, rich runs, numbers
// with fractions and exponents, merges and row heights reads back equal to its model: the check finds no
// difference where there is none.
TEST(XlsxReadback, EveryByteRunsMergesAndOddNumbersReadBackEqual) {
    CartellaLavoro k;
    k.fogli.emplace_back("Tutti");
    k.fogli.emplace_back("Pi\xF9 \"&<>' x");
    Foglio& f = k.fogli[1];
    std::string ogni;
    for (int b = 1; b < 256; ++b)
        ogni += static_cast<char>(b);
    f.scrivi(1, 1, ogni);
    f.scrivi(2, 1, std::string("  due blank  "));
    f.scrivi(3, 2, std::string("_x0041_ letto come testo"));
    f.scrivi(4, 1, std::string("Categoria 1A - Stazioni Fisse"));
    f.frammenti(4, 1, {Frammento{1, 9, Carattere{"Arial", 12, true}}});
    f.scrivi(5, 1, 0.1);
    f.scrivi(5, 2, 1e20);
    f.scrivi(5, 3, -3.0);
    f.scrivi(5, 4, 123456789012345.0);
    f.unisci(area("A7:R7"));
    f.scrivi(7, 1, std::string("unita"));
    f.unisci(area("A9:C9"));
    f.altezza_riga(9, 20.25);
    f.altezza_riga(12, 30);
    f.formatta(area("B11:C11"), [](Stile& s) { s.bordi[kSotto] = Bordo::Sottile; });
    TempDir d;
    FileDescriptor fd = FileDescriptor::open(d / "x.xlsx", O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_TRUE(fd.valid());
    EXPECT_NO_THROW(scrivi_xlsx(k, fd, d / "x.xlsx", d / "lavoro"));
    const auto membri = leggi_zip(slurp(d / "x.xlsx")).membri;
    EXPECT_EQ(riletto(k, membri), "");
}

// The check of a written workbook: a whole one passes; one cut anywhere, with a byte of a member's data
// changed, or with a CRC that does not match, does not.
TEST(ZipCheck, AWholeWorkbookPassesACutOrChangedOneDoesNot) {
    Banco b;
    b.classifiche(classifica("I1A", 5), classifica("I2P", 2));
    b.esporta();
    const std::string intero = slurp(b.dir / "BRUGHIERA  2024.xlsx");
    ASSERT_EQ(difetto_zip(intero), "");
    for (std::size_t n = 0; n < intero.size(); n += 97)
        EXPECT_NE(difetto_zip(intero.substr(0, n)), "") << "cut at " << n;
    // A byte of the first member's compressed data changed (its data starts after the 30-byte local record,
    // the name and the extra field).
    std::string cambiato = intero;
    const auto u16 = [&](std::size_t p) {
        return static_cast<std::size_t>(static_cast<unsigned char>(intero[p]) |
                                        static_cast<unsigned char>(intero[p + 1]) << 8);
    };
    const std::size_t dati = 30 + u16(26) + u16(28);
    cambiato[dati + 5] = static_cast<char>(cambiato[dati + 5] ^ 0x20);
    EXPECT_NE(difetto_zip(cambiato), "");
    // The CRC of the first member in the central directory changed.
    const std::size_t directory = intero.find("PK\x01\x02");
    ASSERT_NE(directory, std::string::npos);
    std::string crc = intero;
    crc[directory + 16] = static_cast<char>(crc[directory + 16] ^ 1);
    EXPECT_NE(difetto_zip(crc), "");
}

TEST(ZipCheck, XmlIsWholeOnlyWithEveryElementClosed) {
    const std::string intero = "<?xml version=\"1.0\"?>\n<a x=\"1>2\"><b/><c>t&amp;</c><![CDATA[<x>]]></a>\n";
    EXPECT_TRUE(xml_intero(intero));
    for (std::size_t n = 0; n + 1 < intero.size(); ++n)
        EXPECT_FALSE(xml_intero(intero.substr(0, n))) << "cut at " << n;
    for (const char* no :
         {"<a><b></a></b>", "<a></a><b/>", "<a></a>x", "<a><b></a>", "text", "", "<a x='1></a>"})
        EXPECT_FALSE(xml_intero(no)) << no;
    EXPECT_TRUE(xml_intero("<a/>"));
    EXPECT_TRUE(xml_intero("<!-- c --><a>\r\n<b c='>'/></a>"));
}

} // namespace
} // namespace volpe::test
