// The PDF of "Tutti" read back with pdfinfo and pdftotext: its name, its pages (as the model paginates
// them), the calls in order and the footers.
#include "common/report/pdf_output.h"
#include "export/export_fixture.h"
#include "export/pagination.h"
#include "export/report/pdf_sheet.h"
#include "export/report/scrittore_file.h"
#include "support/full_disk.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <regex>
#include <unistd.h>

namespace volpe::test {

namespace {

std::string esegui(const std::string& comando) {
    FILE* p = popen(comando.c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::string tra_apici(const std::filesystem::path& f) {
    return "'" + f.string() + "'";
}

int pagine_pdf(const std::filesystem::path& pdf) {
    std::smatch m;
    const std::string info = esegui("pdfinfo " + tra_apici(pdf));
    static const std::regex kPagine("Pages:\\s+(\\d+)");
    return std::regex_search(info, m, kPagine) ? std::stoi(m[1]) : -1;
}

struct Banco : BancoEsportazione {
    explicit Banco(const std::string& cartella = {}) : BancoEsportazione(cartella) {
        run.emplace(paths, contest, "0.3.9", ambiente, stampanti, file, clock, screen, dialogs);
    }
    std::filesystem::path pdf() const { return paths.in_programma("Fiel day Brughieria 2024 .pdf"); }
    std::filesystem::path esporta() {
        run->Form_Load();
        dialogs.expect_message(ScriptedDialogs::kAny);
        run->crea_cla_xls_01_Click();
        return pdf();
    }
    ScrittoreFile file;
};

// The entries of a folder whose names show a temporary file of a rewrite.
std::vector<std::string> temporanei(const std::filesystem::path& cartella) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        if (e.path().filename().string().find(".volpe-tmp") != std::string::npos)
            out.push_back(e.path().filename().string());
    return out;
}

// A file system that loses what goes beyond `spazio` bytes and says nothing: every write reports success.
std::size_t spazio_muto = 0;
ssize_t scrivi_perdendo(int fd, const void* dati, std::size_t quanti) {
    const std::size_t n = std::min(quanti, spazio_muto);
    spazio_muto -= n;
    if (n > 0 && ::write(fd, dati, n) < 0)
        return -1;
    return static_cast<ssize_t>(quanti);
}

// The size of the PDF a complete export of the test's classifications writes.
std::uintmax_t dimensione_pdf_intero() {
    Banco b;
    b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
    return std::filesystem::file_size(b.esporta());
}

} // namespace

class PdfSheetTest : public QObject {
    Q_OBJECT
private slots:
    void thirtySixAndFiveStationsGiveThreePagesWithTheCallsInOrder() {
        Banco b;
        b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
        const auto pdf = b.esporta();
        QVERIFY(std::filesystem::exists(pdf));
        const std::string info = esegui("pdfinfo " + tra_apici(pdf));
        QVERIFY(info.find("Pages:           3") != std::string::npos);
        QVERIFY(info.find("842 x 595 pts (A4)") != std::string::npos); // A4 landscape, to the point
        QCOMPARE(b.run->pagine_pdf(), 3);
        const CartellaLavoro& k = b.run->cartella();
        QCOMPARE(static_cast<int>(impagina(k.foglio("Tutti"), k.altezza_riga_standard).size()), 3);
        const std::string testo = esegui("pdftotext -layout " + tra_apici(pdf) + " -");
        std::size_t pos = 0;
        std::vector<std::string> calls;
        for (int i = 1; i <= 36; ++i)
            calls.push_back("I1A" + std::to_string(i) + " ");
        for (int i = 1; i <= 5; ++i)
            calls.push_back("I2P" + std::to_string(i) + " ");
        for (const std::string& call : calls) {
            const std::size_t p = testo.find(call, pos);
            QVERIFY2(p != std::string::npos, call.c_str());
            pos = p;
        }
        for (const char* parte : {"pag. 1 di 3", "pag. 2 di 3", "pag. 3 di 3", "Data contest: 27.07.2024",
                                  "Contest BRUGHIERA 2024", "Contest Field Day",
                                  "Categoria 2A - Stazioni Portatili", "1\xC2\xB0 premio", "89.990"})
            QVERIFY2(testo.find(parte) != std::string::npos, parte);
        // page 2 starts with the repeated title block, page 3 with the 2A block
        const std::size_t fine1 = testo.find("pag. 1 di 3");
        const std::size_t fine2 = testo.find("pag. 2 di 3");
        QVERIFY(testo.find("I1A35 ") < fine1);
        QVERIFY(testo.find("I1A36 ") > fine1 && testo.find("I1A36 ") < fine2);
        QVERIFY(testo.find("I2P1 ") > fine2);
    }

    // A 1A of 120 stations repeats its title block twice (above stations 36 and 71): each repetition starts a
    // page of "Tutti" (once page 2 ended with the block's first row alone and page 3 began with "Banda 144
    // MHz"), and so does the 2A block; the pages after the third carry no title.
    void theRepeatedTitlesOfA120StationCategoryEachStartAPage() {
        Banco b;
        b.classifiche(classifica("I1A", 120), classifica("I2P", 5));
        const auto pdf = b.esporta();
        const int pagine = pagine_pdf(pdf);
        QVERIFY(pagine >= 5);
        std::vector<int> con_titolo;
        std::vector<std::string> prime_calls;
        for (int p = 1; p <= pagine; ++p) {
            const std::string testo = esegui("pdftotext -layout -f " + std::to_string(p) + " -l " +
                                             std::to_string(p) + " " + tra_apici(pdf) + " -");
            std::vector<std::string> righe;
            std::size_t inizio = 0;
            for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
                if (testo.find_first_not_of(" \f\r", inizio) < fine)
                    righe.push_back(testo.substr(inizio, fine - inizio));
            QVERIFY2(!righe.empty(), std::to_string(p).c_str());
            const std::string pagina = "page " + std::to_string(p) + ": " + righe.front();
            QVERIFY2(righe.front().find("Banda 144 MHz") == std::string::npos, pagina.c_str());
            if (testo.find("Contest Field Day") != std::string::npos) {
                con_titolo.push_back(p);
                // The block starts the page, its four rows together.
                QVERIFY2(righe.front().find("Contest Field Day") != std::string::npos, pagina.c_str());
                QVERIFY2(righe.size() >= 4 && righe[1].find("Banda 144 MHz") != std::string::npos,
                         pagina.c_str());
                QVERIFY2(righe[2].find("Categoria") != std::string::npos, pagina.c_str());
                QVERIFY2(righe[3].find("Call") != std::string::npos, pagina.c_str());
            }
            static const std::regex kCall("\\b(I[12][AP]\\d+)\\b");
            std::smatch m;
            prime_calls.push_back(std::regex_search(testo, m, kCall) ? m[1].str() : std::string());
        }
        QCOMPARE(con_titolo, (std::vector<int>{1, 2, 3, pagine}));
        QCOMPARE(prime_calls[0], std::string("I1A1"));
        QCOMPARE(prime_calls[1], std::string("I1A36"));
        QCOMPARE(prime_calls[2], std::string("I1A71"));
        QCOMPARE(prime_calls.back(), std::string("I2P1"));
    }

    void aLongCategoryBreaksByItselfAndCountsItsPagesLikeTheModel() {
        Banco b;
        b.classifiche(classifica("I1A", 150), classifica("I2P", 40));
        const auto pdf = b.esporta();
        const CartellaLavoro& k = b.run->cartella();
        const int attese = static_cast<int>(impagina(k.foglio("Tutti"), k.altezza_riga_standard).size());
        QVERIFY(attese > 4);
        QCOMPARE(pagine_pdf(pdf), attese);
        const std::string ultima = "pag. " + std::to_string(attese) + " di " + std::to_string(attese);
        QVERIFY(esegui("pdftotext " + tra_apici(pdf) + " -").find(ultima) != std::string::npos);
    }

    void anEmptyTuttiIsOneEmptyPage() {
        Banco b;
        const auto pdf = b.esporta();
        QCOMPARE(pagine_pdf(pdf), 1);
    }

    // A disk that fills up while the PDF is written (at its first byte, in its middle, at its last bytes) or
    // fails to write: the old PDF stays as it was, no temporary file is left, and the message names the PDF
    // and the cause instead of telling a success.
    void aPdfThatCannotBeWrittenWholeKeepsTheOldOneAndSaysWhichAndWhy() {
        const std::uintmax_t intero = dimensione_pdf_intero();
        QVERIFY(intero > 1000);
        struct Caso {
            std::size_t spazio;
            int errore;
            const char* causa;
        };
        for (const Caso& c : {Caso{0, ENOSPC, "disco pieno"}, Caso{600, ENOSPC, "disco pieno"},
                              Caso{static_cast<std::size_t>(intero / 2), EDQUOT, "disco pieno"},
                              Caso{static_cast<std::size_t>(intero - 3), ENOSPC, "disco pieno"},
                              Caso{900, EIO, "errore di lettura o scrittura del disco"}}) {
            Banco b;
            b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
            write_file(b.pdf(), "il PDF di prima");
            b.run->Form_Load();
            b.dialogs.expect_message(" FILE NON SALVATO. \r file: " + b.pdf().string() + " - " + c.causa);
            {
                FullDisk disco(c.spazio, c.errore);
                b.run->crea_cla_xls_01_Click();
            }
            b.dialogs.verify();
            QCOMPARE(slurp(b.pdf()), std::string("il PDF di prima"));
            QVERIFY(temporanei(b.dir.path()).empty());
            QVERIFY(!std::filesystem::exists(b.dir / "BRUGHIERA  2024.xlsx"));
            QVERIFY(!b.run->file_pdf());
        }
    }

    // A file system that drops the end of the file without reporting it: the PDF read back has no "%%EOF",
    // so it does not replace the old one.
    void aPdfThatLostItsEndSilentlyIsRefused() {
        Banco b;
        b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
        write_file(b.pdf(), "il PDF di prima");
        b.run->Form_Load();
        b.dialogs.expect_message(" FILE NON SALVATO. \r file: " + b.pdf().string() +
                                 " - file scritto solo in parte");
        spazio_muto = 2000;
        const auto prima = FileDescriptor::set_write_call(&scrivi_perdendo);
        b.run->crea_cla_xls_01_Click();
        FileDescriptor::set_write_call(prima);
        b.dialogs.verify();
        QCOMPARE(slurp(b.pdf()), std::string("il PDF di prima"));
        QVERIFY(temporanei(b.dir.path()).empty());
    }

    // The PDF goes into the file already open: a link planted at the temporary file's name afterwards is not
    // written through.
    void thePdfGoesIntoTheOpenFileNotThroughItsName() {
        TempDir d;
        CartellaLavoro k;
        k.fogli.emplace_back("Tutti");
        FileDescriptor fd = aperto_poi_scambiato(d, "x.pdf");
        QVERIFY(fd.valid());
        QCOMPARE(scrivi_pdf_foglio(k, k.foglio("Tutti"), fd, d / "x.pdf"), 1);
        QCOMPARE(slurp(d / "fuori"), std::string("fuori"));
        QCOMPARE(pagine_pdf(d / "spostato"), 1);
    }

    void theEndOfAWholePdf() {
        QVERIFY(ends_with_eof("...\n%%EOF\n"));
        QVERIFY(ends_with_eof("...\n%%EOF"));
        QVERIFY(ends_with_eof("...\n%%EOF\r\n  "));
        QVERIFY(!ends_with_eof("...\n%%EO"));
        QVERIFY(!ends_with_eof("...\n%%EOF\n0"));
        QVERIFY(!ends_with_eof(""));
    }

    // A program folder whose name is not UTF-8 (Latin-1 bytes) gets its PDF like any other.
    void aProgramFolderWhoseNameIsNotUtf8GetsItsPdf() {
        Banco b("Contest \xE9t\xE9");
        b.classifiche(classifica("I1A", 3), classifica("I2P", 2));
        b.run->Form_Load();
        // The message names the folder by its own bytes (the system's 8-bit encoding).
        b.dialogs.expect_message(msg_excel::terminata(b.paths.programma().string(), "BRUGHIERA  2024.xlsx"));
        b.run->crea_cla_xls_01_Click();
        b.dialogs.verify();
        QVERIFY(std::filesystem::exists(b.pdf()));
        QCOMPARE(pagine_pdf(b.pdf()), 2);
        QVERIFY(std::filesystem::exists(b.paths.in_programma("BRUGHIERA  2024.xlsx")));
    }

    void numbersShowTheirThousandsWithADot() {
        QCOMPARE(numero_come_testo(1234567, "#,##0"), std::string("1.234.567"));
        QCOMPARE(numero_come_testo(999, "#,##0"), std::string("999"));
        QCOMPARE(numero_come_testo(0, "#,##0"), std::string("0"));
        QCOMPARE(numero_come_testo(7, ""), std::string("7"));
    }
};

} // namespace volpe::test

QTEST_MAIN(volpe::test::PdfSheetTest)
#include "pdf_sheet_test.moc"
