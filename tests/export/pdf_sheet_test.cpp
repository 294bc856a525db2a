// The PDF of "Tutti" read back with pdfinfo and pdftotext: its name, its pages (as the model paginates
// them), the calls in order and the footers.
#include "export/export_fixture.h"
#include "export/pagination.h"
#include "export/report/pdf_sheet.h"
#include "export/report/report_files.h"

#include <QtTest>

#include <cstdio>
#include <regex>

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
    Banco() { run.emplace(paths, contest, "0.3.9", ambiente, stampanti, file, clock, screen, dialogs); }
    std::filesystem::path esporta() {
        run->Form_Load();
        dialogs.expect_message(ScriptedDialogs::kAny);
        run->crea_cla_xls_01_Click();
        return dir / "Fiel day Brughieria 2024 .pdf";
    }
    ScrittoreFile file;
};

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
