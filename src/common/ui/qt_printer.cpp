#include "common/ui/qt_printer.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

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

// Paints the lines on the device, a new page when the next line would not fit. False when painting could
// not start.
template <class Device, class Righe> bool dipingi(Device& device, const Righe& righe) {
    QPainter p;
    if (!p.begin(&device))
        return false;
    const int altezza = p.viewport().height();
    int y = 0;
    for (const auto& r : righe) {
        if (r.pagina_nuova) {
            device.newPage();
            y = 0;
            continue;
        }
        QFont f(famiglia(r.font));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSize(r.punti);
        p.setFont(f);
        const QFontMetrics m(f, &device);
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
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        printer.setPageOrientation(orientamento_ == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
        if (!dipingi(printer, righe_))
            throw VolpeError(errnum::kPathFileAccess, "the printer refused the document");
        return std::nullopt;
    }
    const auto target = cartella_pdf_ / nome_pdf_;
    std::filesystem::path tmp;
    {
        FileDescriptor fd = create_temporary(target, tmp); // reserves the temporary name
    }
    bool scritto = false;
    {
        QPdfWriter pdf(QString::fromStdString(tmp.string()));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(orientamento_ == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
        scritto = dipingi(pdf, righe_);
    }
    std::error_code ec;
    if (scritto)
        std::filesystem::rename(tmp, target, ec);
    if (!scritto || ec) {
        std::filesystem::remove(tmp, ec);
        throw VolpeError(errnum::kPathFileAccess, "cannot write " + target.string(), target.string(),
                         CausaErrore::AccessoNegato);
    }
    return target;
}

} // namespace volpe
