/*
 * Each Screen override stores the control's latest value in a map for that kind of value and, for
 * most kinds, also appends one line to an ordered log. The query methods read those maps back;
 * `cambiamenti` returns the log itself. `FakeConsoleHost` keeps the last value the console passed
 * to each host call and owns two further logs for the archive window and the classification band.
 * `CountingBeeper` only counts.
 */
#pragma once
// A recording fake of `Screen` for the console's tests: every change is kept in order, and the last state of
// each control (text, visibility, enabled, tick, colour, list items and selection) can be asked back.
// Also the console's host and beeper fakes.

#include "check/console/console_host.h"
#include "common/screen.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace volpe::test {

class ConsoleScreenLog : public Screen {
public:
    // The value is kept even when it is empty, so a later `testo` of "" cannot tell an empty text
    // from one that was never set.
    void text(std::string_view c, std::string_view v) override {
        testo_[std::string(c)] = v;
        log("text", c, v);
    }
    // Captions share the text map and are logged as "text", so `testo` reads a caption back too.
    void caption(std::string_view c, std::string_view v) override { text(c, v); }
    // Only the background colour is kept; the log line names the control without the colour, and
    // `foreground` keeps nothing at all.
    void background(std::string_view c, Colour colour) override {
        sfondo_[std::string(c)] = colour;
        log("background", c, {});
    }
    void foreground(std::string_view c, Colour) override { log("foreground", c, {}); }
    void visible(std::string_view c, bool on) override {
        visibile_[std::string(c)] = on;
        log("visible", c, on ? "1" : "0");
    }
    void enabled(std::string_view c, bool on) override {
        abilitato_[std::string(c)] = on;
        log("enabled", c, on ? "1" : "0");
    }
    void checked(std::string_view c, bool on) override {
        spuntato_[std::string(c)] = on;
        log("checked", c, on ? "1" : "0");
    }
    void focus(std::string_view c) override { log("focus", c, {}); }
    void list_clear(std::string_view c) override {
        liste_[std::string(c)].clear();
        log("list_clear", c, {});
    }
    // Items are appended without a log line, so `cambiamenti` shows the clears and selections but
    // not the items; read them through `lista`.
    void list_add(std::string_view c, std::string_view item) override {
        liste_[std::string(c)].emplace_back(item);
    }
    void list_select(std::string_view c, int i) override {
        selezione_[std::string(c)] = i;
        log("list_select", c, std::to_string(i));
    }
    // Progress is kept for `progresso` but never logged, so it adds no name to `nomi`.
    void progress(std::string_view c, int v) override { progresso_[std::string(c)] = v; }
    void blink(std::string_view c, bool on) override { log("blink", c, on ? "1" : "0"); }

    std::string testo(std::string_view c) const { return trova(testo_, c).value_or(""); }
    // nullopt when never set.
    std::optional<bool> visibile(std::string_view c) const { return trova(visibile_, c); }
    std::optional<bool> abilitato(std::string_view c) const { return trova(abilitato_, c); }
    std::optional<bool> spuntato(std::string_view c) const { return trova(spuntato_, c); }
    std::optional<Colour> sfondo(std::string_view c) const { return trova(sfondo_, c); }
    // A control with no list gets a static empty vector, so a reference can still be returned;
    // references into the std::map stay valid when other controls are added later.
    const std::vector<std::string>& lista(std::string_view c) const {
        static const std::vector<std::string> vuota;
        auto it = liste_.find(std::string(c));
        return it == liste_.end() ? vuota : it->second;
    }
    std::optional<int> progresso(std::string_view c) const { return trova(progresso_, c); }
    const std::vector<std::string>& cambiamenti() const { return log_; }
    // Every control named by any change.
    std::vector<std::string> nomi() const {
        std::vector<std::string> out;
        for (const auto& [nome, _] : nomi_)
            out.push_back(nome);
        return out;
    }

private:
    template <class M>
    static auto trova(const M& m, std::string_view c) -> std::optional<typename M::mapped_type> {
        auto it = m.find(std::string(c));
        if (it == m.end())
            return std::nullopt;
        return it->second;
    }
    // For example, visible("ok", true) gives "visible ok 1", and text("t", "") gives "text t" with
    // no trailing space.
    void log(std::string_view what, std::string_view c, std::string_view v) {
        log_.push_back(std::string(what) + " " + std::string(c) + (v.empty() ? "" : " " + std::string(v)));
        nomi_[std::string(c)] = true;
    }

    std::map<std::string, std::string> testo_;
    std::map<std::string, bool> visibile_, abilitato_, spuntato_;
    std::map<std::string, Colour> sfondo_;
    std::map<std::string, std::vector<std::string>> liste_;
    std::map<std::string, int> selezione_, progresso_;
    std::vector<std::string> log_;
    // The map is used as a set; the bool is always true.
    std::map<std::string, bool> nomi_;
};

class FakeConsoleHost : public ConsoleHost {
public:
    void titolo(std::string_view t) override { titolo_ = t; }
    void console_attiva(bool on) override { console_ = on; }
    // Each call appends, so every horizontal bar the console set is kept in order.
    void imposta_barra_orizzontale(std::string_view l) override { estensioni.emplace_back(l); }
    void timer(bool on) override { timer_ = on; }
    // `menu` is never set back to false, so it tells whether the console returned to the menu at
    // least once.
    void torna_al_menu(bool caricaedi) override {
        menu = true;
        caricaedi_visibile = caricaedi;
    }
    void mostra_principale() override { principale = true; }
    // The owned logs let a test read what the console drew in the archive window and the band.
    Screen& archivio() override { return archivio_; }
    void mostra_archivio(bool on) override { archivio_visibile = on; }
    Screen& cla_banda() override { return banda_; }
    void mostra_cla_banda(bool on) override { banda_visibile = on; }

    std::string titolo_;
    std::optional<bool> console_;
    std::optional<bool> timer_;
    std::vector<std::string> estensioni;
    bool menu = false;
    std::optional<bool> caricaedi_visibile;
    bool principale = false;
    bool archivio_visibile = false;
    bool banda_visibile = false;
    ConsoleScreenLog archivio_;
    ConsoleScreenLog banda_;
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace volpe::test
