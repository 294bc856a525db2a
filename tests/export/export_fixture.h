#pragma once
// A program folder with the two classification files of a contest, and the export run over it with fakes of
// the spreadsheet environment and of the writers: what the run tests start from.

#include "common/clock.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/error_list_entry.h"
#include "export/elenco_stampanti.h"
#include "export/esportazione_classifiche.h"
#include "support/edi_builder.h"
#include "support/filed_stores.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace volpe::test {

// A complete classification row (132 characters): the filing's row with the check's errors and the
// multipliers step's multiplier and total.
inline std::string riga_classifica(std::string_view call, long totale, int moltiplicatore = 3,
                                   std::string_view qrb = "1234") {
    CampiRigaArchiviata d;
    d.call_log = fit(call, 12);
    d.campo_locatore = "JN45AB";
    d.campo_provincia = " MI  ";
    d.campo_antenna = fit("Yagi 9 EL ROTATIVA", 20);
    d.campo_potenza = fit(" 100", 5);
    d.campo_qso = fit(" 42", 5);
    d.campo_asl = fit(" 350", 8);
    d.campo_calldx = fit("I9DX", 10);
    d.campo_qrbdx = fit(" 812", 5);
    d.campo_qrb = fit(" " + std::string(qrb), 10);
    return RigaStazione::archiviata(d)
        .errori(" 2")
        .km_persi(" 15")
        .moltiplicatore(fit_right(std::to_string(moltiplicatore), 2))
        .totale(fit_right(std::to_string(totale), 10));
}

// The error list of a station whose row `riga_classifica` writes, as the check leaves it: the intake's header
// and the row's two errors, 10 and 5 km.
inline std::vector<std::string> lista_errori_classifica(std::string_view call) {
    std::vector<std::string> lista = intestazione_lista(call, "1A", "JN45AB");
    lista.push_back(tracciato_errore(1, voce_call("I1ABC", "001", "I1ABD", Km(10))));
    lista.push_back(tracciato_errore(2, voce_call("DL1AB", "002", "DL1AC", Km(5))));
    return lista;
}

// The row `riga_classifica` writes, with the final km the check writes beside its list
// (`lista_errori_classifica`): the claimed km less the 15 its two errors cost.
inline std::string riga_classifica_con_lista(std::string_view call, long totale, int moltiplicatore = 3,
                                             std::string_view qrb = "1234") {
    std::string riga = riga_classifica(call, totale, moltiplicatore, qrb);
    scrivi_campo(riga, colonne_cla::kFinale, num_text(val(qrb) - 15));
    return riga;
}

inline std::vector<std::string> classifica(std::string_view prefisso, int stazioni, long primo = 90000) {
    std::vector<std::string> righe{std::string(intestazione_cla)};
    for (int i = 1; i <= stazioni; ++i)
        righe.push_back(riga_classifica(std::string(prefisso) + std::to_string(i), primo - i * 10));
    return righe;
}

class AmbienteFinto : public AmbienteFoglio {
public:
    int versione = 16;
    int predefiniti = 0;
    bool cerca_istanze_excel() override { return false; }
    bool IsExcelRunning() override { return false; }
    int versione_excel_rilevata() override { return versione; }
    void imposta_predefiniti() override { ++predefiniti; }
};

// Keeps what it is asked to write and writes a few bytes at the file; `guasto` makes a call fail.
class ScrittoreFinto : public ScrittoreReport {
public:
    std::optional<CartellaLavoro> cartella;
    std::vector<std::filesystem::path> scritti;
    std::function<void(const std::filesystem::path&)> guasto;

    void scrivi_cartella(const CartellaLavoro& c, FileDescriptor& fd, const std::filesystem::path& file,
                         const std::filesystem::path&) override {
        if (guasto)
            guasto(file);
        cartella = c;
        fd.write_all("xlsx");
        scritti.push_back(file);
    }
    int scrivi_pdf(const CartellaLavoro&, const Foglio&, FileDescriptor& fd,
                   const std::filesystem::path&) override {
        fd.write_all("pdf");
        return 1;
    }
};

// A new file `nome` in `d` opened for writing, whose name is then moved to "spostato" and taken by a link to
// the file "fuori" (content "fuori"): what a writer writes through the descriptor lands in "spostato", and
// a writer that reopened the name would write through the link.
inline FileDescriptor aperto_poi_scambiato(const TempDir& d, const std::string& nome) {
    write_file(d / "fuori", "fuori");
    FileDescriptor fd = FileDescriptor::open(d / nome, O_WRONLY | O_CREAT | O_EXCL, 0644);
    std::filesystem::rename(d / nome, d / "spostato");
    std::filesystem::create_symlink(d / "fuori", d / nome);
    return fd;
}

struct BancoEsportazione {
    BancoEsportazione() : BancoEsportazione(std::string()) {}
    // The program folder is `cartella` inside the temporary folder (its bytes as given), or the temporary
    // folder itself.
    explicit BancoEsportazione(const std::string& cartella)
        : paths(cartella.empty() ? dir.path() : dir.path() / cartella) {
        contest.nome_contest_scelto = "BRUGHIERA";
        contest.anno_contest = "2024";
        contest.data_inizio_contest = "240727";
        std::filesystem::create_directories(paths.field_day());
        lock_program(paths); // the run writes only under the folder's lock
    }
    void classifiche(const std::vector<std::string>& a1, const std::vector<std::string>& a2) {
        write_crlf(paths.in_field_day(names::kClassifica1A), a1);
        write_crlf(paths.in_field_day(names::kClassifica2A), a2);
    }
    // The engine, created (and its load run) on first use, as the window does.
    EsportazioneClassifiche& motore() {
        if (!run) {
            run.emplace(paths, contest, "0.3.9", ambiente, stampanti, scrittore, clock, screen, dialogs);
            run->Form_Load();
        }
        return *run;
    }
    // The run with the final message it ends with, which names the workbook and the PDF (none when `pdf` is
    // empty).
    void esporta_fino_in_fondo(std::string_view pdf = "Fiel day Brughieria 2024 .pdf") {
        dialogs.expect_message(msg_excel::terminata(paths.programma().string(), "BRUGHIERA  2024.xlsx", pdf));
        motore().crea_cla_xls_01_Click();
    }
    const CartellaLavoro& cartella() const { return *scrittore.cartella; }
    const Foglio& foglio(std::string_view nome) const { return cartella().foglio(nome); }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ContestSettings contest;
    AmbienteFinto ambiente;
    StampantiFisse stampanti{{"Laser", "PDF"}, "Laser"};
    ScrittoreFinto scrittore;
    FixedClock clock{{2024, 7, 28}, {{10, 0, 0, 0}, {10, 0, 1, 250}, {10, 0, 2, 0}}};
    RecordingScreen screen;
    ScriptedDialogs dialogs;
    std::optional<EsportazioneClassifiche> run;
};

} // namespace volpe::test
