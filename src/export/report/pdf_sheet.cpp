/*
 * Draws one sheet into a PDF. scrivi_pdf_foglio paginates the sheet first, opens a QPdfWriter over
 * the descriptor and hands each page to a single Disegno. Disegno builds the column grid once in
 * its constructor. For each page it sets the left offset and the row tops, paints every cell's
 * fill and text, then every cell's edges, and then the footer. Merged ranges are found per cell
 * and drawn once, from their first column. numero_come_testo gives the text a cell's number shows.
 */
#include "pdf_sheet.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/report/pdf_output.h"
#include "export/pagination.h"
#include "export/scrittore_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>

#include <cmath>
#include <cstdio>
#include <vector>

namespace volpe {

namespace {

constexpr int kUltimaColonna = 18; // R: the columns the sheets print
constexpr double kPuntiPerPollice = 72;
constexpr double kRientro = 2;    // points between a cell's edge and its text
constexpr double kSottile = 0.75; // a thin edge, in points
constexpr double kCapello = 0.25; // a hairline edge

QString qt(std::string_view bytes) {
    return QString::fromStdString(cp1252_to_utf8(bytes));
}

QFont font_di(const Carattere& c) {
    // Arial and Tahoma are drawn with the metric-compatible family installed with the program's packages.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(c.punti);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

// Takes the colour as 0xRRGGBB: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
QColor colore(ColoreRgb c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The text of a footer section with its codes: "&P" the page, "&N" the pages, "&&" one "&".
QString sezione(const std::string& codici, int pagina, int pagine) {
    std::string s;
    for (std::size_t i = 0; i < codici.size(); ++i) {
        // An "&" followed by a code other than P, N or "&" is dropped along with its code; a lone
        // "&" at the end is kept as it is. Example: "Pagina &P di &N" on page 2 of 5 gives "Pagina
        // 2 di 5".
        if (codici[i] == '&' && i + 1 < codici.size()) {
            const char c = codici[++i];
            if (c == 'P')
                s += std::to_string(pagina);
            else if (c == 'N')
                s += std::to_string(pagine);
            else if (c == '&')
                s += '&';
            continue;
        }
        s += codici[i];
    }
    return qt(s);
}

struct Griglia {
    std::vector<double> x; // left edge of each column 1..18, and the right edge of the last, index 0 unused
    double larghezza = 0;
};

// Draws pages of one sheet with one painter. pagina sets the per-page state (pg_, x0_, y_), and
// cella, rettangolo and bordi read it, so they are valid only inside pagina.
class Disegno {
public:
    Disegno(const CartellaLavoro& k, const Foglio& f, QPainter& p) : k_(k), f_(f), p_(p) {
        griglia_.x.assign(kUltimaColonna + 2, 0);
        double x = 0;
        for (int c = 1; c <= kUltimaColonna; ++c) {
            griglia_.x[c] = x;
            // A column with no set width is 8.43 characters wide.
            x += larghezza_punti(f.larghezza(c).value_or(8.43));
        }
        griglia_.x[kUltimaColonna + 1] = x;
        griglia_.larghezza = x;
    }

    void pagina(const PaginaStampata& pg, int numero, int pagine) {
        const ImpostaPagina& ip = f_.pagina();
        const double utile_x =
            larghezza_pagina(ip) - (ip.margine_sinistro + ip.margine_destro) * kPuntiPerPollice;
        x0_ = ip.margine_sinistro * kPuntiPerPollice;
        // Centres only when the columns are narrower than the room between the margins; wider
        // columns stay at the left margin.
        if (ip.centra_orizzontale && griglia_.larghezza < utile_x)
            x0_ += (utile_x - griglia_.larghezza) / 2;
        // Slot 0 is a placeholder matching the +1 in yr, so the top of row prima sits at index 1.
        y_.assign(1, 0);
        double y = ip.margine_alto * kPuntiPerPollice;
        // Runs to ultima+1 so that y_ also holds the bottom edge of the last row, which
        // yr(ultima+1) reads in rettangolo and bordi.
        for (int r = pg.prima; r <= pg.ultima + 1; ++r) {
            y_.push_back(y);
            y += altezza(r);
        }
        pg_ = pg;
        // All fills and texts are drawn before any edge, so a neighbouring cell's fill never
        // covers an edge.
        for (int r = pg.prima; r <= pg.ultima; ++r)
            for (int c = 1; c <= kUltimaColonna; ++c)
                cella(r, c);
        for (int r = pg.prima; r <= pg.ultima; ++r)
            for (int c = 1; c <= kUltimaColonna; ++c)
                bordi(r, c);
        pie(numero, pagine);
    }

private:
    double altezza(int r) const { return f_.altezza(r).value_or(k_.altezza_riga_standard); }
    double yr(int r) const { return y_[r - pg_.prima + 1]; }

    // Linear search that returns the first merged range containing the cell, as a pointer into the
    // sheet's own list.
    const Area* unione(int r, int c) const {
        for (const Area& a : f_.unioni())
            if (a.contiene(r, c))
                return &a;
        return nullptr;
    }

    // The rectangle a cell draws in: a merged range (cut to the page's rows) for its first cell.
    QRectF rettangolo(const Area& a) const {
        // Clips the range to the page's rows and to column 18. Example: a range over rows 8 to 12
        // on a page of rows 10 to 20 draws over rows 10 to 12.
        const int r1 = std::max(a.riga1, pg_.prima);
        const int r2 = std::min(a.riga2, pg_.ultima);
        const int c2 = std::min(a.colonna2, kUltimaColonna);
        return QRectF(x0_ + griglia_.x[a.colonna1], yr(r1), griglia_.x[c2 + 1] - griglia_.x[a.colonna1],
                      yr(r2 + 1) - yr(r1));
    }

    void cella(int r, int c) {
        Area a{r, c, r, c};
        if (const Area* u = unione(r, c)) {
            // A range that began on an earlier page is drawn from the page's first row. Its other
            // rows, and every column after its first, draw nothing.
            if (u->riga1 != r && r != pg_.prima)
                return;
            if (u->colonna1 != c)
                return;
            a = *u;
        }
        const Stile& s = f_.stile(r, c);
        const QRectF rect = rettangolo(a);
        if (s.sfondo)
            p_.fillRect(rect, colore(*s.sfondo));
        // The value comes from the range's top-left cell. It is drawn only on the row where the
        // range starts, so a range split across pages shows its text on the first of those pages
        // only.
        const Valore& v = f_.valore(a.riga1, a.colonna1);
        if (std::holds_alternative<std::monostate>(v) || (a.riga1 != r))
            return;
        const bool numero = std::holds_alternative<double>(v);
        const std::string testo =
            numero ? numero_come_testo(std::get<double>(v), s.formato_numero) : std::get<std::string>(v);
        Allineamento h = s.orizzontale;
        if (h == Allineamento::Generale)
            h = numero ? Allineamento::Destra : Allineamento::Sinistra;
        scrivi(rect, testo, s, f_.frammenti(a.riga1, a.colonna1), h);
    }

    // The text in runs of their own fonts, aligned in `rect` as one line.
    void scrivi(const QRectF& rect, const std::string& testo, const Stile& s,
                const std::vector<Frammento>& runs, Allineamento h) {
        struct Pezzo {
            QString testo;
            QFont font;
            QColor colore;
            double larghezza;
        };
        std::vector<Pezzo> pezzi;
        // Empty spans are skipped. Each piece is measured in its own font against the painter's
        // device, so widths are in the PDF's units.
        const auto aggiungi = [&](std::size_t da, std::size_t a, const Carattere& car) {
            if (a <= da)
                return;
            Pezzo p{qt(std::string_view(testo).substr(da, a - da)), font_di(car), colore(car.colore), 0};
            p.larghezza = QFontMetricsF(p.font, p_.device()).horizontalAdvance(p.testo);
            pezzi.push_back(std::move(p));
        };
        std::size_t pos = 0;
        for (const Frammento& fr : runs) {
            // inizio counts from 1. Both ends are clamped to the text, and since CP1252 is one
            // byte per character, byte offsets are character offsets. Example: "abcdef" with a run
            // at 3 of length 2 gives "ab" and "ef" in the cell font and "cd" in the run's font.
            const std::size_t da = std::min(fr.inizio - 1, testo.size());
            const std::size_t a = std::min(da + fr.lunghezza, testo.size());
            // A run starting inside text already taken, because it overlaps or is out of order, is
            // ignored.
            if (da < pos)
                continue;
            aggiungi(pos, da, s.carattere);
            aggiungi(da, a, fr.carattere);
            pos = a;
        }
        aggiungi(pos, testo.size(), s.carattere);
        double totale = 0, ascesa = 0, discesa = 0;
        for (const Pezzo& p : pezzi) {
            totale += p.larghezza;
            const QFontMetricsF m(p.font, p_.device());
            ascesa = std::max(ascesa, m.ascent());
            discesa = std::max(discesa, m.descent());
        }
        double x = rect.left() + kRientro;
        if (h == Allineamento::Centro)
            x = rect.center().x() - totale / 2;
        else if (h == Allineamento::Destra)
            x = rect.right() - kRientro - totale;
        // Centred text puts the middle of the tallest ascent and descent at the cell's centre. Any
        // other vertical alignment sets the baseline 1 point plus the descent above the bottom.
        const double base = s.verticale == Allineamento::Centro ? rect.center().y() + (ascesa - discesa) / 2
                                                                : rect.bottom() - discesa - 1;
        // The clip cuts text wider than its cell. save and restore keep the clip, font and pen
        // from carrying over to the next cell.
        p_.save();
        p_.setClipRect(rect);
        for (const Pezzo& p : pezzi) {
            p_.setFont(p.font);
            p_.setPen(p.colore);
            p_.drawText(QPointF(x, base), p.testo);
            x += p.larghezza;
        }
        p_.restore();
    }

    void bordi(int r, int c) {
        const Stile& s = f_.stile(r, c);
        const Area* u = unione(r, c);
        const double x1 = x0_ + griglia_.x[c], x2 = x0_ + griglia_.x[c + 1];
        const double y1 = yr(r), y2 = yr(r + 1);
        const auto linea = [&](Bordo b, QPointF a, QPointF z) {
            if (b == Bordo::Nessuno)
                return;
            // Thin edges are 0.75 points and any other drawn style is a hairline. Adjoining cells
            // each draw their shared edge.
            p_.setPen(QPen(Qt::black, b == Bordo::Sottile ? kSottile : kCapello));
            p_.drawLine(a, z);
        };
        // Inside a merged range only its outline is drawn.
        if (!u || c == u->colonna1)
            linea(s.bordi[kSinistro], {x1, y1}, {x1, y2});
        if (!u || c == u->colonna2)
            linea(s.bordi[kDestro], {x2, y1}, {x2, y2});
        if (!u || r == u->riga1)
            linea(s.bordi[kSopra], {x1, y1}, {x2, y1});
        if (!u || r == u->riga2)
            linea(s.bordi[kSotto], {x1, y2}, {x2, y2});
    }

    void pie(int numero, int pagine) {
        const ImpostaPagina& ip = f_.pagina();
        const QFont font = font_di(k_.carattere_standard);
        p_.setFont(font);
        p_.setPen(Qt::black);
        // The footer's baseline sits the footer margin above the page's bottom edge. The sections
        // align left, centred and right between the side margins, in the workbook's standard font.
        const double base = altezza_pagina(ip) - ip.margine_pie * kPuntiPerPollice;
        const double sinistra = ip.margine_sinistro * kPuntiPerPollice;
        const double destra = larghezza_pagina(ip) - ip.margine_destro * kPuntiPerPollice;
        const QFontMetricsF m(font, p_.device());
        const QString s = sezione(ip.pie_sinistra, numero, pagine);
        const QString c = sezione(ip.pie_centro, numero, pagine);
        const QString d = sezione(ip.pie_destra, numero, pagine);
        p_.drawText(QPointF(sinistra, base), s);
        p_.drawText(QPointF((sinistra + destra - m.horizontalAdvance(c)) / 2, base), c);
        p_.drawText(QPointF(destra - m.horizontalAdvance(d), base), d);
    }

    const CartellaLavoro& k_;
    const Foglio& f_;
    QPainter& p_;
    Griglia griglia_;
    PaginaStampata pg_;
    double x0_ = 0;
    std::vector<double> y_;
};

} // namespace

std::string numero_come_testo(double valore, const std::string& formato) {
    char buf[64];
    // Any format other than "#,##0" prints up to 15 significant digits with no grouping.
    if (formato != "#,##0") {
        std::snprintf(buf, sizeof buf, "%.15g", valore);
        return buf;
    }
    // The absolute value is rounded to a whole number and grouped from the right. Example:
    // -1234567.6 gives "1234568", then "1.234.568", then "-1.234.568".
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(valore));
    std::string cifre = buf;
    std::string s;
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        if (i > 0 && (cifre.size() - i) % 3 == 0)
            s += '.';
        s += cifre[i];
    }
    // A value that rounds to "0", such as -0.4, shows no minus sign.
    return (valore < 0 && s != "0" ? "-" : "") + s;
}

int scrivi_pdf_foglio(const CartellaLavoro& cartella, const Foglio& foglio, FileDescriptor& fd,
                      const std::filesystem::path& file) {
    // Pages are computed before any drawing, so every footer knows the total.
    const std::vector<PaginaStampata> pagine = impagina(foglio, cartella.altezza_riga_standard);
    PdfOutput uscita(fd);
    const int totale = static_cast<int>(pagine.size());
    {
        QPdfWriter writer(&uscita);
        // At 72 units an inch, one painter unit is one point, the unit of the pagination and of
        // the margins converted from inches.
        writer.setResolution(static_cast<int>(kPuntiPerPollice));
        writer.setTitle(qt(foglio.nome()));
        writer.setCreator(QStringLiteral("Volpe"));
        // The page has no margins of its own, because Disegno places everything from the page's
        // corner using the sheet's margins.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        foglio.pagina().orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        // On failure the error carries the cause taken from uscita's recorded error.
        if (!painter.begin(&writer))
            throw VolpeError(kErroreScrittore, "PDF", utf8_to_cp1252(file.string()),
                             cause_of_errno(uscita.error(), ErrorCause::Incomplete));
        Disegno disegno(cartella, foglio, painter);
        for (int i = 0; i < totale; ++i) {
            // The first page is open once begin succeeds, so newPage comes only between pages.
            if (i > 0)
                writer.newPage();
            disegno.pagina(pagine[i], i + 1, totale);
        }
        painter.end();
    }
    uscita.verify(file, kErroreScrittore);
    return totale;
}

} // namespace volpe
