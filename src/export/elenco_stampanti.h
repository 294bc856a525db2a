#pragma once
// The installed printers as the export window shows them: their device names in the order the operating
// system lists them, and the default one. The Qt adapter (export/ui/qt_elenco_stampanti.h) asks the print
// system; with no printer installed its default is the built-in PDF writer, "PDF", since the export needs no
// printer. Tests inject their own list, an empty default included.

#include <string>
#include <vector>

namespace volpe {

class ElencoStampanti {
public:
    virtual ~ElencoStampanti() = default;
    virtual std::vector<std::string> installate() const = 0;
    // Empty when no default is known.
    virtual std::string predefinita() const = 0;
};

// A fixed list (tests, and runs without a window).
class StampantiFisse : public ElencoStampanti {
public:
    StampantiFisse(std::vector<std::string> installate, std::string predefinita)
        : installate_(std::move(installate)), predefinita_(std::move(predefinita)) {}
    std::vector<std::string> installate() const override { return installate_; }
    std::string predefinita() const override { return predefinita_; }

private:
    std::vector<std::string> installate_;
    std::string predefinita_;
};

} // namespace volpe
