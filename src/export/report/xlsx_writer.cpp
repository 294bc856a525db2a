#include "xlsx_writer.h"

#include "common/cp1252.h"
#include "common/errors.h"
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
    explicit Formati(lxw_workbook* wb) : wb_(wb) {}

    lxw_format* di(const Stile& s) {
        auto [it, nuovo] = stili_.try_emplace(s, nullptr);
        if (!nuovo)
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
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
            it->second = workbook_add_format(wb_);
            imposta_carattere(it->second, c);
        }
        return it->second;
    }

private:
    lxw_workbook* wb_;
    std::map<Stile, lxw_format*> stili_;
    std::map<Carattere, lxw_format*> caratteri_;
};

struct ChiudiCartella {
    void operator()(lxw_workbook* wb) const {
        if (wb)
            workbook_close(wb);
    }
};

[[noreturn]] void fallito(const std::filesystem::path& file, const char* cosa, int errno_valore) {
    const CausaErrore causa = causa_di_errno(errno_valore);
    if (causa == CausaErrore::AccessoNegato)
        throw VolpeError(errnum::kPathFileAccess, cosa, utf8_to_cp1252(file.string()), causa);
    throw VolpeError(kErroreScrittore, cosa, utf8_to_cp1252(file.string()), causa);
}

// The closing record of a zip archive without a comment, the last 22 bytes of a whole workbook file.
constexpr std::string_view kFineArchivio = "PK\x05\x06";
constexpr std::size_t kLunghezzaFineArchivio = 22;

// The workbook file on the disk and whole: synced (a full disk may show itself only then) and ending with
// the archive's closing record.
void verifica_archivio(FileDescriptor& fd, const std::filesystem::path& file) {
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        fallito(file, "fsync", errno);
    struct stat st {};
    if (!fd.stat(st))
        fallito(file, "fstat", errno);
    const FileDescriptor lettura = fd.reopen_for_reading();
    if (!lettura.valid())
        fallito(file, "reopen", errno);
    std::string coda(kLunghezzaFineArchivio, '\0');
    if (static_cast<std::uintmax_t>(st.st_size) < coda.size() ||
        lettura.pread_full(coda.data(), coda.size(), static_cast<std::uintmax_t>(st.st_size) - coda.size()) !=
            static_cast<long long>(coda.size()) ||
        !coda.starts_with(kFineArchivio))
        throw VolpeError(kErroreScrittore, "workbook not written whole", utf8_to_cp1252(file.string()),
                         CausaErrore::FileIncompleto);
}

// The runs of a text cell as fragments covering the whole text; the characters no run covers keep the
// cell's font.
void scrivi_frammenti(lxw_worksheet* ws, int r, int c, const std::string& testo, const Cella& cella,
                      Formati& formati, lxw_format* formato_cella) {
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
        worksheet_write_string(ws, r, c, cp1252_to_utf8(testo).c_str(), formato_cella);
        return;
    }
    std::vector<lxw_rich_string_tuple> tuple(pezzi.size());
    std::vector<lxw_rich_string_tuple*> elenco;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        tuple[i] = lxw_rich_string_tuple{formati_pezzi[i], pezzi[i].data()};
        elenco.push_back(&tuple[i]);
    }
    elenco.push_back(nullptr);
    worksheet_write_rich_string(ws, r, c, elenco.data(), formato_cella);
}

void scrivi_foglio(lxw_worksheet* ws, const Foglio& f, const CartellaLavoro& k, Formati& formati) {
    worksheet_set_default_row(ws, k.altezza_riga_standard, LXW_FALSE);
    for (const auto& [c, w] : f.larghezze()) {
        auto st = f.stili_colonne().find(c);
        worksheet_set_column(ws, c - 1, c - 1, w,
                             formati.di(st != f.stili_colonne().end() ? st->second : f.predefinito()));
    }
    for (const auto& [r, h] : f.altezze())
        worksheet_set_row(ws, r - 1, h, nullptr);
    for (const Area& a : f.unioni())
        worksheet_merge_range(ws, a.riga1 - 1, a.colonna1 - 1, a.riga2 - 1, a.colonna2 - 1, "",
                              formati.di(f.stile(a.riga1, a.colonna1)));
    for (const auto& [pos, cella] : f.celle()) {
        const int r = pos.first - 1;
        const int c = pos.second - 1;
        lxw_format* fmt = formati.di(cella.stile);
        if (const auto* d = std::get_if<double>(&cella.valore))
            worksheet_write_number(ws, r, c, *d, fmt);
        else if (const auto* s = std::get_if<std::string>(&cella.valore))
            scrivi_frammenti(ws, r, c, *s, cella, formati, fmt);
        else
            worksheet_write_blank(ws, r, c, fmt);
    }
    if (!f.interruzioni().empty()) {
        std::vector<lxw_row_t> righe;
        for (int r : f.interruzioni())
            if (r > 1)
                righe.push_back(static_cast<lxw_row_t>(r - 1));
        righe.push_back(0);
        worksheet_set_h_pagebreaks(ws, righe.data());
    }
    if (f.area_stampa())
        worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(*f.area_stampa() - 1), 17);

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
    worksheet_set_header_opt(
        ws, sezioni(p.intestazione_sinistra, p.intestazione_centro, p.intestazione_destra).c_str(),
        &intestazione);
    lxw_header_footer_options pie{};
    pie.margin = p.margine_pie;
    worksheet_set_footer_opt(ws, sezioni(p.pie_sinistra, p.pie_centro, p.pie_destra).c_str(), &pie);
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

void scrivi_xlsx(const CartellaLavoro& k, FileDescriptor& fd, const std::filesystem::path& file) {
    // The writer opens the file itself: it is given the descriptor's own entry, which reaches the file
    // already open whatever now stands at its name.
    const std::string aperto = fd.own_entry();
    errno = 0;
    std::unique_ptr<lxw_workbook, ChiudiCartella> wb(workbook_new(aperto.c_str()));
    if (!wb)
        fallito(file, "workbook_new", errno);
    // The workbook's first format is its default: its font is the standard font of the workbook.
    lxw_format* predefinito = wb->formats->stqh_first;
    format_set_font_name(predefinito, k.carattere_standard.nome.c_str());
    format_set_font_size(predefinito, k.carattere_standard.punti);

    Formati formati(wb.get());
    std::vector<lxw_worksheet*> fogli;
    for (const Foglio& f : k.fogli) {
        lxw_worksheet* ws = workbook_add_worksheet(wb.get(), cp1252_to_utf8(f.nome()).c_str());
        if (!ws)
            fallito(file, "workbook_add_worksheet", 0);
        fogli.push_back(ws);
    }
    for (std::size_t i = 0; i < k.fogli.size(); ++i)
        scrivi_foglio(fogli[i], k.fogli[i], k, formati);
    if (k.attivo < fogli.size())
        worksheet_activate(fogli[k.attivo]);
    errno = 0;
    const lxw_error esito = workbook_close(wb.release());
    if (esito != LXW_NO_ERROR)
        fallito(file, lxw_strerror(esito), errno);
    verifica_archivio(fd, file);
}

} // namespace volpe
