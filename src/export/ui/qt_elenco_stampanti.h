#pragma once
// The installed printers from the print system (QPrinterInfo). With none installed, the default is the
// built-in PDF writer, "PDF": the export writes its PDF itself and needs no printer.

#include "export/elenco_stampanti.h"

namespace volpe {

class QtElencoStampanti : public ElencoStampanti {
public:
    static constexpr const char* kScrittorePdf = "PDF";
    std::vector<std::string> installate() const override;
    std::string predefinita() const override;
};

} // namespace volpe
