#pragma once
// The print layer on Qt: the default printer through QPrinter; with no printer installed, a PDF written
// with QPdfWriter into `cartella_pdf` under `nome_pdf`, through a temporary file renamed over the target.

#include "common/stampante.h"

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {

class QtStampante : public Stampante {
public:
    QtStampante(std::filesystem::path cartella_pdf, std::string nome_pdf);

    void orientamento(Orientamento o) override { orientamento_ = o; }
    void pagine_intere() override { pagine_intere_ = true; }
    void font(std::string_view nome, int punti) override;
    void riga(std::string_view testo) override;
    void nuova_pagina() override;
    std::optional<std::filesystem::path> fine() override;

private:
    struct Riga {
        std::string font;
        int punti = 10;
        std::string testo;
        bool pagina_nuova = false;
    };
    std::filesystem::path cartella_pdf_;
    std::string nome_pdf_;
    Orientamento orientamento_ = Orientamento::Verticale;
    bool pagine_intere_ = false;
    std::string font_ = "Courier New";
    int punti_ = 10;
    std::vector<Riga> righe_;
};

} // namespace volpe
