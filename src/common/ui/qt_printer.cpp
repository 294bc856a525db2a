#include "common/ui/qt_printer.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/fs_util.h"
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
QString family(const std::string& name) {
    if (equals_ci(name, "courier new"))
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(name);
}

QFont font_of(const std::string& name, int points) {
    QFont f(family(name));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(points);
    return f;
}

// Paints one page whole, scaled down when it is taller or wider than the sheet.
template <class Device, class Iter> void whole_page(QPainter& p, Device& device, Iter from, Iter to) {
    double height = 0;
    double width = 0;
    for (Iter r = from; r != to; ++r) {
        const QFontMetrics m(font_of(r->font, r->points), &device);
        height += m.ascent() + m.descent() + m.leading();
        width = std::max<double>(width, m.horizontalAdvance(QString::fromStdString(cp1252_to_utf8(r->text))));
    }
    const QRect sheet = p.viewport();
    double scale = 1.0;
    if (height > sheet.height())
        scale = sheet.height() / height;
    if (width * scale > sheet.width())
        scale = sheet.width() / width;
    p.save();
    p.scale(scale, scale);
    int y = 0;
    for (Iter r = from; r != to; ++r) {
        const QFont f = font_of(r->font, r->points);
        p.setFont(f);
        const QFontMetrics m(f, &device);
        y += m.ascent();
        p.drawText(0, y, QString::fromStdString(cp1252_to_utf8(r->text)));
        y += m.descent() + m.leading();
    }
    p.restore();
}

// Paints the lines on the device. Pages kept whole: each page the document made is one sheet, scaled to fit;
// otherwise a new sheet starts when the next line would not fit. False when painting could not start.
template <class Device, class Lines> bool paint(Device& device, const Lines& lines, bool whole) {
    QPainter p;
    if (!p.begin(&device))
        return false;
    if (whole) {
        auto start = lines.begin();
        for (auto r = lines.begin(); r != lines.end(); ++r) {
            if (!r->page_break)
                continue;
            whole_page(p, device, start, r);
            device.newPage();
            start = r + 1;
        }
        whole_page(p, device, start, lines.end());
        return p.end();
    }
    const int height = p.viewport().height();
    int y = 0;
    for (const auto& r : lines) {
        if (r.page_break) {
            device.newPage();
            y = 0;
            continue;
        }
        const QFont f = font_of(r.font, r.points);
        p.setFont(f);
        const QFontMetrics m(f, &device);
        if (y + m.height() > height) {
            device.newPage();
            y = 0;
        }
        y += m.ascent();
        p.drawText(0, y, QString::fromStdString(cp1252_to_utf8(r.text)));
        y += m.descent() + m.leading();
    }
    return p.end();
}

} // namespace

QtPrinter::QtPrinter(std::filesystem::path pdf_folder, std::string pdf_name)
    : pdf_folder_(std::move(pdf_folder)), pdf_name_(std::move(pdf_name)) {}

void QtPrinter::font(std::string_view name, int points) {
    font_ = std::string(name);
    points_ = points;
}

void QtPrinter::line(std::string_view text) {
    lines_.push_back({font_, points_, std::string(text), false});
}

void QtPrinter::new_page() {
    lines_.push_back({font_, points_, {}, true});
}

std::optional<std::filesystem::path> QtPrinter::end() {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        printer.setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
        if (!paint(printer, lines_, whole_pages_))
            throw VolpeError(errnum::kPathFileAccess, "the printer refused the document");
        return std::nullopt;
    }
    const auto target = pdf_folder_ / pdf_name_;
    const std::string name = utf8_to_cp1252(target.string());
    // A link (or a folder, a pipe) at the PDF's name is refused as every writer refuses it, and left as it
    // is; the refusal names the PDF as this printer's other failures do.
    try {
        refuse_not_regular_target(target);
    } catch (const VolpeError& e) {
        throw VolpeError(e.number(), e.what(), name, e.cause());
    }
    std::filesystem::path tmp;
    FileDescriptor fd = create_temporary(target, tmp);
    try {
        // Written through the descriptor of the new temporary file, never reopened by its name.
        PdfOutput output(fd);
        bool painted = false;
        {
            QPdfWriter pdf(&output);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
            painted = paint(pdf, lines_, whole_pages_);
        }
        if (!painted)
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + target.string(), name,
                             cause_of_errno(output.error(), ErrorCause::Incomplete));
        output.verify(target, errnum::kPathFileAccess);
        if (!fd.close())
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + target.string(), name,
                             cause_of_errno(errno, ErrorCause::Incomplete));
        if (::rename(tmp.c_str(), target.c_str()) != 0)
            throw VolpeError(errnum::kPathFileAccess, "cannot rename " + target.string(), name,
                             cause_of_errno(errno));
    } catch (...) {
        fd.close();
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
    return target;
}

} // namespace volpe
