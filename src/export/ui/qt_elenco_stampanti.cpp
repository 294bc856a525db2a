/*
 * Lists the print system's printer names, converted from UTF-8 to Windows-1252. When there is no
 * default printer, the built-in PDF writer's name is reported instead.
 */
#include "qt_elenco_stampanti.h"

#include "common/cp1252.h"

#include <QPrinterInfo>

namespace volpe {

std::vector<std::string> QtElencoStampanti::installate() const {
    std::vector<std::string> nomi;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        nomi.push_back(utf8_to_cp1252(n.toStdString()));
    return nomi;
}

std::string QtElencoStampanti::predefinita() const {
    const QString nome = QPrinterInfo::defaultPrinterName();
    return nome.isEmpty() ? std::string(kScrittorePdf) : utf8_to_cp1252(nome.toStdString());
}

} // namespace volpe
