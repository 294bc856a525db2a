#pragma once
// The console's host, beeper and web fakes. The host's archive and band windows record their changes as the
// console's own screen does (test::RecordingScreen); the band window's list is filled by its own engine.

#include "check/run/console_host.h"
#include "check/run/web_pages.h"
#include "classification/cla_banda.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "support/auto_dialogs.h"
#include "support/recording_screen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace volpe::test {

// The pages the console asked to open, in order; none is opened.
struct FakePages : WebPages {
    std::vector<std::string> aperte;
    void apri(const std::string& indirizzo) override { aperte.push_back(indirizzo); }
};

struct FakeConnection : ConnectionCheck {
    bool online = true;
    bool IsOnline() override { return online; }
};

class FakeConsoleHost : public ConsoleHost {
public:
    void titolo(std::string_view t) override { titolo_ = t; }
    void console_attiva(bool on) override { console_ = on; }
    void imposta_barra_orizzontale(std::string_view l) override {
        estensioni.emplace_back(l);
        if (su_estensione)
            su_estensione(l);
    }
    void timer(bool on) override { timer_ = on; }
    void torna_al_menu(bool caricaedi) override {
        menu = true;
        caricaedi_visibile = caricaedi;
    }
    void mostra_principale() override { principale = true; }
    void nascondi_principale() override { principale_nascosta = true; }
    Screen& archivio() override { return archivio_; }
    void mostra_archivio(bool on) override { archivio_visibile = on; }
    void elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra) override {
        banda_motore_.elenca(contenuto, nome_cla_mostra);
    }
    void mostra_cla_banda(bool on) override { banda_visibile = on; }

    std::string titolo_;
    std::optional<bool> console_;
    std::optional<bool> timer_;
    std::vector<std::string> estensioni;
    // Runs at each extent request, while the list stands as the engine left it when it asked.
    std::function<void(std::string_view)> su_estensione;
    bool menu = false;
    std::optional<bool> caricaedi_visibile;
    bool principale = false;
    bool principale_nascosta = false;
    bool archivio_visibile = false;
    bool banda_visibile = false;
    RecordingScreen archivio_;
    RecordingScreen banda_;
    ContestPaths banda_paths_{std::filesystem::path()};
    AutoDialogs banda_dialogs_;
    classification::ClaBanda banda_motore_{banda_paths_, banda_, banda_dialogs_};
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace volpe::test
