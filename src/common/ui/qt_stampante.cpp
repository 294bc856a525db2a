/*
 * Collects the lines and page breaks a report writes, then paints them all at the end, either on
 * the desktop's default printer or, with none installed, into an A4 PDF at `cartella_pdf_` /
 * `nome_pdf_`. `font` sets the font for the lines recorded after it, `riga` and `nuova_pagina`
 * append entries, and `fine` paints every entry in one pass. The PDF goes into a temporary file
 * from `create_temporary` and is renamed over the target only after painting, the output check and
 * the close all succeed. On any failure the temporary file is removed and the error is rethrown.
 */
#include "common/ui/qt_stampante.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/report/pdf_output.h"
#include "common/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace volpe {

namespace {

// The font family the desktop has for a name: "Courier New" is printed with its metric twin Liberation Mono.
QString famiglia(const std::string& nome) {
    if (equals_ci(nome, "courier new"))
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(nome);
}

QFont font_di(const std::string& nome, int punti) {
    QFont f(famiglia(nome));
    // The typewriter hint steers Qt's font matching towards a fixed-pitch family when the named
    // one is not installed.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(punti);
    return f;
}

// Paints one page whole, scaled down when it is taller or wider than the sheet.
template <class Device, class Iter> void pagina_intera(QPainter& p, Device& device, Iter da, Iter a) {
    // First pass: the page's height is the sum of each line's ascent, descent and leading, and its
    // width is that of its widest line.
    double altezza = 0;
    double larghezza = 0;
    for (Iter r = da; r != a; ++r) {
        const QFontMetrics m(font_di(r->font, r->punti), &device);
        altezza += m.ascent() + m.descent() + m.leading();
        larghezza = std::max<double>(larghezza,
                                     m.horizontalAdvance(QString::fromStdString(cp1252_to_utf8(r->testo))));
    }
    const QRect foglio = p.viewport();
    double scala = 1.0;
    // E.g. 2000 units of text on a 1000-unit sheet give a scale of 0.5; if the widest line is
    // 1600, then 800 exceeds a 700-wide sheet, so the scale drops to 0.4375, which also keeps the
    // height within the sheet.
    if (altezza > foglio.height())
        scala = foglio.height() / altezza;
    if (larghezza * scala > foglio.width())
        scala = foglio.width() / larghezza;
    // Save and restore keep this page's scale from carrying over to the next page.
    p.save();
    p.scale(scala, scala);
    // `y` is the baseline, since `drawText` places text by its baseline.
    int y = 0;
    for (Iter r = da; r != a; ++r) {
        const QFont f = font_di(r->font, r->punti);
        p.setFont(f);
        const QFontMetrics m(f, &device);
        y += m.ascent();
        p.drawText(0, y, QString::fromStdString(cp1252_to_utf8(r->testo)));
        y += m.descent() + m.leading();
    }
    p.restore();
}

// Paints the lines on the device. Pages kept whole: each page the document made is one sheet, scaled to fit;
// otherwise a new sheet starts when the next line would not fit. False when painting could not start.
template <class Device, class Righe> bool dipingi(Device& device, const Righe& righe, bool intere) {
    QPainter p;
    if (!p.begin(&device))
        return false;
    if (intere) {
        auto inizio = righe.begin();
        for (auto r = righe.begin(); r != righe.end(); ++r) {
            // A page-break entry closes the page made by the entries before it; the break itself
            // is not painted.
            if (!r->pagina_nuova)
                continue;
            pagina_intera(p, device, inizio, r);
            device.newPage();
            inizio = r + 1;
        }
        // The lines after the last break are painted as the final sheet.
        pagina_intera(p, device, inizio, righe.end());
        // `end` reports whether the painting finished, so a failure while drawing is caught here
        // as well.
        return p.end();
    }
    const int altezza = p.viewport().height();
    int y = 0;
    for (const auto& r : righe) {
        if (r.pagina_nuova) {
            device.newPage();
            y = 0;
            continue;
        }
        const QFont f = font_di(r.font, r.punti);
        p.setFont(f);
        const QFontMetrics m(f, &device);
        // A line that would cross the bottom of the sheet starts a new sheet, measured with its
        // own font.
        if (y + m.height() > altezza) {
            device.newPage();
            y = 0;
        }
        y += m.ascent();
        p.drawText(0, y, QString::fromStdString(cp1252_to_utf8(r.testo)));
        y += m.descent() + m.leading();
    }
    return p.end();
}

} // namespace

QtStampante::QtStampante(std::filesystem::path cartella_pdf, std::string nome_pdf)
    : cartella_pdf_(std::move(cartella_pdf)), nome_pdf_(std::move(nome_pdf)) {}

void QtStampante::font(std::string_view nome, int punti) {
    font_ = std::string(nome);
    punti_ = punti;
}

void QtStampante::riga(std::string_view testo) {
    righe_.push_back({font_, punti_, std::string(testo), false});
}

void QtStampante::nuova_pagina() {
    righe_.push_back({font_, punti_, {}, true});
}

std::optional<std::filesystem::path> QtStampante::fine() {
    // With a default printer, nothing is written to disk, so no path is returned.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        printer.setPageOrientation(orientamento_ == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
        if (!dipingi(printer, righe_, pagine_intere_))
            throw VolpeError(errnum::kPathFileAccess, "the printer refused the document");
        return std::nullopt;
    }
    const auto target = cartella_pdf_ / nome_pdf_;
    // The CP1252 form of the target's path is carried by the errors raised below.
    const std::string nome = utf8_to_cp1252(target.string());
    std::filesystem::path tmp;
    FileDescriptor fd = create_temporary(target, tmp);
    try {
        // Written through the descriptor of the new temporary file, never reopened by its name.
        PdfOutput uscita(fd);
        bool dipinto = false;
        {
            // The writer lives only in this block, so it is gone before the output is checked and
            // the descriptor is closed.
            QPdfWriter pdf(&uscita);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(orientamento_ == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
            dipinto = dipingi(pdf, righe_, pagine_intere_);
        }
        if (!dipinto)
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + target.string(), nome,
                             cause_of_errno(uscita.error(), ErrorCause::Incomplete));
        uscita.verify(target, errnum::kPathFileAccess);
        if (!fd.close())
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + target.string(), nome,
                             cause_of_errno(errno, ErrorCause::Incomplete));
        // The target is replaced only after a complete, closed file exists, so a failed run leaves
        // any earlier PDF in place.
        if (::rename(tmp.c_str(), target.c_str()) != 0)
            throw VolpeError(errnum::kPathFileAccess, "cannot rename " + target.string(), nome,
                             cause_of_errno(errno));
    } catch (...) {
        fd.close();
        std::error_code ec;
        // Removal takes an error code, so a failed cleanup does not replace the exception being
        // rethrown.
        std::filesystem::remove(tmp, ec);
        throw;
    }
    return target;
}

} // namespace volpe
