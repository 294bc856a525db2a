#pragma once
// The print layer's recording fake: the document as "<font> <points>|<line>" entries, "<pagina>" for each new
// page, the orientation asked for, and how it ends (the PDF it names, or the failure it throws).

#include "common/errors.h"
#include "common/printer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

struct FintaStampante : Printer {
    void orientation(Orientation o) override { orientamento_scelto = o; }
    void whole_pages() override { intere = true; }
    void font(std::string_view nome, int punti) override {
        corrente = std::string(nome) + " " + std::to_string(punti);
    }
    void line(std::string_view testo) override { documento.push_back(corrente + "|" + std::string(testo)); }
    void new_page() override { documento.push_back("<pagina>"); }
    std::optional<std::filesystem::path> end() override {
        if (fallisce)
            throw VolpeError(errnum::kPathFileAccess, "no room", nome_pdf, ErrorCause::DiskFull);
        finito = true;
        return pdf;
    }
    // The pages of the document: its entries split at each "<pagina>" (none when nothing was printed).
    std::vector<std::vector<std::string>> pagine() const {
        std::vector<std::vector<std::string>> out;
        if (documento.empty())
            return out;
        out.emplace_back();
        for (const std::string& r : documento) {
            if (r == "<pagina>")
                out.emplace_back();
            else
                out.back().push_back(r);
        }
        return out;
    }

    std::optional<Orientation> orientamento_scelto;
    bool intere = false;
    std::string corrente;
    std::vector<std::string> documento;
    std::optional<std::filesystem::path> pdf;
    std::string nome_pdf = "log assente.pdf"; // the file a failing fake names
    bool fallisce = false;
    bool finito = false;
};

} // namespace volpe::test
