#pragma once
// A workbook file read back for tests: its parts taken out with `unzip -p`, its XML read with a few
// patterns. Enough to ask for sheet names, cells (type, value, text, style), styles (font, fill, border,
// number format, alignment) and the raw XML of a sheet.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

struct CellaLetta {
    bool presente = false;
    std::string tipo;   // "s" for a shared string, "" for a number or a blank
    std::string valore; // the <v> text
    int stile = 0;
};

struct StileLetto {
    std::string carattere;   // the <font> element
    std::string riempimento; // the <fill> element
    std::string bordo;       // the <border> element
    std::string formato;     // the number format's code, "" for general
    std::string xf;          // the <xf> element itself (alignment)
};

class XlsxLetto {
public:
    explicit XlsxLetto(const std::filesystem::path& file);

    // One part of the package, e.g. "xl/workbook.xml".
    std::string parte(std::string_view nome) const;
    std::vector<std::string> fogli() const;
    // The XML of sheet `n` (1-based, in tab order).
    const std::string& foglio(int n) const { return fogli_xml_.at(n - 1); }

    CellaLetta cella(int foglio, std::string_view riferimento) const;
    // The text of a string cell (all runs joined; UTF-8); "" for any other cell.
    std::string testo(int foglio, std::string_view riferimento) const;
    // The raw <si> element of a string cell.
    std::string stringa_xml(int foglio, std::string_view riferimento) const;
    StileLetto stile(int foglio, std::string_view riferimento) const;
    StileLetto stile_indice(int indice) const;
    // The first <font> of the workbook: the standard font.
    std::string carattere_standard() const { return caratteri_.at(0); }

private:
    std::filesystem::path file_;
    std::vector<std::string> fogli_xml_;
    std::vector<std::string> stringhe_;
    std::vector<std::string> xf_, caratteri_, riempimenti_, bordi_;
    std::string stili_;
};

// The elements named `tag` inside the first element named `contenitore` of `xml`.
std::vector<std::string> elementi(const std::string& xml, std::string_view contenitore, std::string_view tag);
// The value of attribute `nome` in the first tag of `elemento`; "" when absent.
std::string attributo(const std::string& elemento, std::string_view nome);

} // namespace volpe::test
