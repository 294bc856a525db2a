#include "xlsx_writer.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "export/report/xlsx_readback.h"
#include "export/report/zip_check.h"
#include "export/scrittore_report.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace volpe {

namespace {

// A4 in the spreadsheet's paper codes.
constexpr std::uint8_t kA4 = 9;

// A failure of the writer on `file`: the cause told by `errno_valore`, or `altrimenti` when it tells none.
[[noreturn]] void fallito(const std::filesystem::path& file, const std::string& cosa, int errno_valore,
                          ErrorCause altrimenti = ErrorCause::Incomplete) {
    const ErrorCause causa = errno_valore != 0 ? cause_of_errno(errno_valore) : altrimenti;
    if (causa == ErrorCause::AccessDenied)
        throw VolpeError(errnum::kPathFileAccess, cosa, utf8_to_cp1252(file.string()), causa);
    throw VolpeError(kErroreScrittore, cosa, utf8_to_cp1252(file.string()), causa);
}

uint8_t allineamento(Allineamento a) {
    switch (a) {
    case Allineamento::Sinistra:
        return LXW_ALIGN_LEFT;
    case Allineamento::Centro:
        return LXW_ALIGN_CENTER;
    case Allineamento::Destra:
        return LXW_ALIGN_RIGHT;
    case Allineamento::Generale:
        break;
    }
    return LXW_ALIGN_NONE;
}

uint8_t bordo(Bordo b) {
    switch (b) {
    case Bordo::Sottile:
        return LXW_BORDER_THIN;
    case Bordo::Capello:
        return LXW_BORDER_HAIR;
    case Bordo::Nessuno:
        break;
    }
    return LXW_BORDER_NONE;
}

// libxlsxwriter copies the font name into the format.
void imposta_carattere(lxw_format* f, const Carattere& c) {
    format_set_font_name(f, c.nome.c_str());
    format_set_font_size(f, c.punti);
    if (c.grassetto)
        format_set_bold(f);
    if (c.corsivo)
        format_set_italic(f);
    if (c.colore != 0)
        format_set_font_color(f, c.colore);
}

// One libxlsxwriter format per distinct style, and per distinct font of the rich runs.
class Formati {
public:
    Formati(lxw_workbook* wb, const std::filesystem::path& file) : wb_(wb), file_(file) {}

    lxw_format* di(const Stile& s) {
        auto [it, nuovo] = stili_.try_emplace(s, nullptr);
        if (!nuovo)
            return it->second;
        lxw_format* f = nuovo_formato();
        imposta_carattere(f, s.carattere);
        if (s.sfondo) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            // libxlsxwriter reads 0 as "no colour"; black has a value of its own
            format_set_bg_color(f, *s.sfondo == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : *s.sfondo);
        }
        if (s.orizzontale != Allineamento::Generale)
            format_set_align(f, allineamento(s.orizzontale));
        if (s.verticale == Allineamento::Centro)
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (!s.formato_numero.empty())
            format_set_num_format(f, s.formato_numero.c_str());
        format_set_left(f, bordo(s.bordi[kSinistro]));
        format_set_top(f, bordo(s.bordi[kSopra]));
        format_set_bottom(f, bordo(s.bordi[kSotto]));
        format_set_right(f, bordo(s.bordi[kDestro]));
        it->second = f;
        return f;
    }

    lxw_format* di(const Carattere& c) {
        auto [it, nuovo] = caratteri_.try_emplace(c, nullptr);
        if (nuovo) {
            it->second = nuovo_formato();
            imposta_carattere(it->second, c);
        }
        return it->second;
    }

private:
    lxw_format* nuovo_formato() {
        lxw_format* f = workbook_add_format(wb_);
        if (!f)
            fallito(file_, "workbook_add_format", ENOMEM);
        return f;
    }

    lxw_workbook* wb_;
    const std::filesystem::path& file_;
    std::map<Stile, lxw_format*> stili_;
    std::map<Carattere, lxw_format*> caratteri_;
};

struct ChiudiCartella {
    void operator()(lxw_workbook* wb) const {
        if (wb)
            workbook_close(wb);
    }
};

// Every result the library gives is looked at: a cell, a width or a footer it could not take leaves a
// workbook that is not the model's.
void esito_libreria(lxw_error esito, const std::filesystem::path& file, const char* cosa) {
    if (esito != LXW_NO_ERROR)
        fallito(file, std::string(cosa) + ": " + lxw_strerror(esito), 0);
}

// The errno of a write that failed without the library noticing: it writes its temporary files through
// stdio and does not look at every write's result, so a full disk may show only in errno.
bool errore_di_scrittura(int e) {
    return e == ENOSPC || e == EDQUOT || e == EFBIG || e == EIO;
}

// The workbook file on the disk and whole: synced (a full disk may show itself only then), then read back,
// every member inflated and checked (zip_check.h), every XML member then read once, found well-formed and
// compared with the model it was written from (xlsx_readback.h).
// `errore_scrittura`: a write error seen while it was made, the cause of a workbook found cut.
void verifica_archivio(const CartellaLavoro& k, FileDescriptor& fd, const std::filesystem::path& file,
                       int errore_scrittura) {
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        fallito(file, "fsync", errno);
    FileDescriptor lettura = fd.reopen_for_reading();
    if (!lettura.valid())
        fallito(file, "reopen", errno);
    std::string byte;
    if (!lettura.read_rest(byte))
        fallito(file, "read back", errno, ErrorCause::Unreadable);
    // A write the library let fail (its errno outlived the close) lost part of a member, even where the file
    // still reads as whole.
    if (errore_scrittura != 0)
        fallito(file, "a write of the workbook failed", errore_scrittura);
    const ArchivioLetto archivio = leggi_zip(byte);
    if (!archivio.difetto.empty())
        fallito(file, "workbook not written whole: " + archivio.difetto, errore_scrittura);
    const Rilettura riletta = rileggi_cartella(k, archivio.membri);
    if (!riletta.non_intero.empty())
        fallito(file, "workbook not written whole: " + riletta.non_intero, errore_scrittura);
    if (!riletta.differenza.empty())
        fallito(file, "workbook read back differs: " + riletta.differenza, errore_scrittura);
}

// The runs of a text cell as fragments covering the whole text; the characters no run covers keep the
// cell's font.
void scrivi_frammenti(lxw_worksheet* ws, int r, int c, const std::string& testo, const Cella& cella,
                      Formati& formati, lxw_format* formato_cella, const std::filesystem::path& file) {
    std::vector<std::string> pezzi;
    std::vector<lxw_format*> formati_pezzi;
    std::size_t pos = 0;
    const auto aggiungi = [&](std::size_t da, std::size_t a, lxw_format* f) {
        if (a > da) {
            pezzi.push_back(cp1252_to_utf8(std::string_view(testo).substr(da, a - da)));
            formati_pezzi.push_back(f);
        }
    };
    for (const Frammento& fr : cella.frammenti) {
        const std::size_t da = std::min(fr.inizio - 1, testo.size());
        const std::size_t a = std::min(da + fr.lunghezza, testo.size());
        if (da < pos)
            continue;
        aggiungi(pos, da, formati.di(cella.stile.carattere));
        aggiungi(da, a, formati.di(fr.carattere));
        pos = a;
    }
    aggiungi(pos, testo.size(), formati.di(cella.stile.carattere));
    if (pezzi.size() < 2) {
        esito_libreria(worksheet_write_string(ws, r, c, cp1252_to_utf8(testo).c_str(), formato_cella), file,
                       "worksheet_write_string");
        return;
    }
    std::vector<lxw_rich_string_tuple> tuple(pezzi.size());
    std::vector<lxw_rich_string_tuple*> elenco;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        tuple[i] = lxw_rich_string_tuple{formati_pezzi[i], pezzi[i].data()};
        elenco.push_back(&tuple[i]);
    }
    elenco.push_back(nullptr);
    esito_libreria(worksheet_write_rich_string(ws, r, c, elenco.data(), formato_cella), file,
                   "worksheet_write_rich_string");
}

void scrivi_foglio(lxw_worksheet* ws, const Foglio& f, const CartellaLavoro& k, Formati& formati,
                   const std::filesystem::path& file) {
    worksheet_set_default_row(ws, k.altezza_riga_standard, LXW_FALSE);
    for (const auto& [c, w] : f.larghezze()) {
        auto st = f.stili_colonne().find(c);
        esito_libreria(
            worksheet_set_column(ws, c - 1, c - 1, w,
                                 formati.di(st != f.stili_colonne().end() ? st->second : f.predefinito())),
            file, "worksheet_set_column");
    }
    for (const auto& [r, h] : f.altezze())
        esito_libreria(worksheet_set_row(ws, r - 1, h, nullptr), file, "worksheet_set_row");
    for (const Area& a : f.unioni())
        esito_libreria(worksheet_merge_range(ws, a.riga1 - 1, a.colonna1 - 1, a.riga2 - 1, a.colonna2 - 1, "",
                                             formati.di(f.stile(a.riga1, a.colonna1))),
                       file, "worksheet_merge_range");
    for (const auto& [pos, cella] : f.celle()) {
        const int r = pos.first - 1;
        const int c = pos.second - 1;
        lxw_format* fmt = formati.di(cella.stile);
        if (const auto* d = std::get_if<double>(&cella.valore))
            esito_libreria(worksheet_write_number(ws, r, c, *d, fmt), file, "worksheet_write_number");
        else if (const auto* s = std::get_if<std::string>(&cella.valore))
            scrivi_frammenti(ws, r, c, *s, cella, formati, fmt, file);
        else
            esito_libreria(worksheet_write_blank(ws, r, c, fmt), file, "worksheet_write_blank");
    }
    if (!f.interruzioni().empty()) {
        std::vector<lxw_row_t> righe;
        for (int r : f.interruzioni())
            if (r > 1)
                righe.push_back(static_cast<lxw_row_t>(r - 1));
        righe.push_back(0);
        esito_libreria(worksheet_set_h_pagebreaks(ws, righe.data()), file, "worksheet_set_h_pagebreaks");
    }
    if (f.area_stampa())
        esito_libreria(worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(*f.area_stampa() - 1), 17), file,
                       "worksheet_print_area");

    const ImpostaPagina& p = f.pagina();
    worksheet_set_paper(ws, kA4);
    if (p.orizzontale)
        worksheet_set_landscape(ws);
    worksheet_set_margins(ws, p.margine_sinistro, p.margine_destro, p.margine_alto, p.margine_basso);
    const auto sezioni = [](const std::string& s, const std::string& c, const std::string& d) {
        std::string t;
        if (!s.empty())
            t += "&L" + s;
        if (!c.empty())
            t += "&C" + c;
        if (!d.empty())
            t += "&R" + d;
        return cp1252_to_utf8(t);
    };
    lxw_header_footer_options intestazione{};
    intestazione.margin = p.margine_intestazione;
    esito_libreria(worksheet_set_header_opt(
                       ws,
                       sezioni(p.intestazione_sinistra, p.intestazione_centro, p.intestazione_destra).c_str(),
                       &intestazione),
                   file, "worksheet_set_header_opt");
    lxw_header_footer_options pie{};
    pie.margin = p.margine_pie;
    esito_libreria(
        worksheet_set_footer_opt(ws, sezioni(p.pie_sinistra, p.pie_centro, p.pie_destra).c_str(), &pie), file,
        "worksheet_set_footer_opt");
    if (p.centra_orizzontale)
        worksheet_center_horizontally(ws);
    if (p.centra_verticale)
        worksheet_center_vertically(ws);
    if (p.stampa_intestazioni)
        worksheet_print_row_col_headers(ws);
    worksheet_gridlines(ws, f.griglia()
                                ? (p.stampa_griglia ? LXW_SHOW_ALL_GRIDLINES : LXW_SHOW_SCREEN_GRIDLINES)
                                : (p.stampa_griglia ? LXW_SHOW_PRINT_GRIDLINES : LXW_HIDE_ALL_GRIDLINES));
}

} // namespace

void scrivi_xlsx(const CartellaLavoro& k, FileDescriptor& fd, const std::filesystem::path& file,
                 const std::filesystem::path& cartella_temporanei) {
    // The library's temporary files (one per part of the workbook, each removed as soon as it is made) go
    // into the program's own work folder, on the workbook's disk, never into the system's temporary folder.
    if (::mkdir(cartella_temporanei.c_str(), 0777) != 0 && errno != EEXIST)
        fallito(file, "mkdir " + cartella_temporanei.string(), errno);
    std::string temporanei = cartella_temporanei.string();
    lxw_workbook_options opzioni{};
    opzioni.tmpdir = temporanei.data();
    // The writer opens the file itself: it is given the descriptor's own entry, which reaches the file
    // already open whatever now stands at its name.
    const std::string aperto = fd.own_entry();
    errno = 0;
    std::unique_ptr<lxw_workbook, ChiudiCartella> wb(workbook_new_opt(aperto.c_str(), &opzioni));
    if (!wb)
        fallito(file, "workbook_new", errno);
    // The workbook's first format is its default: its font is the standard font of the workbook.
    lxw_format* predefinito = wb->formats->stqh_first;
    format_set_font_name(predefinito, k.carattere_standard.nome.c_str());
    format_set_font_size(predefinito, k.carattere_standard.punti);

    Formati formati(wb.get(), file);
    std::vector<lxw_worksheet*> fogli;
    for (const Foglio& f : k.fogli) {
        lxw_worksheet* ws = workbook_add_worksheet(wb.get(), cp1252_to_utf8(f.nome()).c_str());
        if (!ws)
            fallito(file, "workbook_add_worksheet", 0);
        fogli.push_back(ws);
    }
    for (std::size_t i = 0; i < k.fogli.size(); ++i)
        scrivi_foglio(fogli[i], k.fogli[i], k, formati, file);
    if (k.attivo < fogli.size())
        worksheet_activate(fogli[k.attivo]);
    errno = 0;
    const lxw_error esito = workbook_close(wb.release());
    const int errore = errno;
    if (esito != LXW_NO_ERROR)
        fallito(file, lxw_strerror(esito), errore);
    verifica_archivio(k, fd, file, errore_di_scrittura(errore) ? errore : 0);
}

} // namespace volpe
