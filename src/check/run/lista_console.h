#pragma once
// The lists of the check console as their engines hold them: the rows a list shows, as typed values, and the
// row chosen (-1 none).
//
// `ElencoScelto` is the value alone, for the lists a pure function builds (the unique-call frame's).
// `ListaConsole` is a list of the console held by the engine that owns it: only its methods change it, and
// each change is shown on the console's `Screen` at once, every row as its text (`testo_riga`; a row that is
// only a line of text is that line). The owner registers the list with the
// console (`ComandiConsole::registra_lista`), which hands it the operator's choice before any click handler
// runs; a handler then reads the chosen row's values, never its text.

#include "common/screen.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

// The text a list shows for a row: the row's text, made by its `testo()` or kept in its `testo` when it was
// made with the row.
inline const std::string& testo_riga(const std::string& riga) {
    return riga;
}
template <class Riga> std::string testo_riga(const Riga& riga) {
    if constexpr (requires { riga.testo(); })
        return riga.testo();
    else
        return riga.testo;
}

// Rows and the chosen one. The choice may stand past the rows (an index the operator's click left while the
// rows changed): nothing is chosen then.
template <class Riga> struct ElencoScelto {
    std::vector<Riga> righe;
    int scelta = -1;

    const Riga* scelto() const {
        return scelta >= 0 && static_cast<std::size_t>(scelta) < righe.size()
                   ? &righe[static_cast<std::size_t>(scelta)]
                   : nullptr;
    }
    bool empty() const { return righe.empty(); }
    std::size_t size() const { return righe.size(); }
    void clear() {
        righe.clear();
        scelta = -1;
    }
};

// What the console asks of a list it does not hold: take the row the operator chose, and empty it.
class SceltaLista {
public:
    virtual void scegli(int indice) = 0;
    virtual void svuota() = 0;

protected:
    SceltaLista() = default;
    ~SceltaLista() = default;
    SceltaLista(const SceltaLista&) = default;
    SceltaLista& operator=(const SceltaLista&) = default;
};

// An `ElencoScelto` that a pure function fills and its owner shows: the console hands it the operator's
// choice and empties it (the value and the window) through this.
template <class Riga> class SceltaElenco final : public SceltaLista {
public:
    SceltaElenco(Screen& screen, std::string_view controllo, ElencoScelto<Riga>& elenco)
        : screen_(screen), controllo_(controllo), elenco_(elenco) {}
    SceltaElenco(const SceltaElenco&) = delete;
    SceltaElenco& operator=(const SceltaElenco&) = delete;

    void scegli(int indice) override { elenco_.scelta = indice; }
    void svuota() override {
        screen_.list_clear(controllo_);
        elenco_.clear();
    }

private:
    Screen& screen_;
    std::string controllo_;
    ElencoScelto<Riga>& elenco_;
};

template <class Riga> class ListaConsole final : public SceltaLista {
public:
    ListaConsole(Screen& screen, std::string_view controllo) : screen_(screen), controllo_(controllo) {}
    ListaConsole(const ListaConsole&) = delete;
    ListaConsole& operator=(const ListaConsole&) = delete;

    const std::vector<Riga>& righe() const { return e_.righe; }
    bool empty() const { return e_.empty(); }
    std::size_t size() const { return e_.size(); }
    const Riga& operator[](std::size_t k) const { return e_.righe[k]; }
    const Riga& front() const { return e_.righe.front(); }

    // The chosen row as the operator or the code left it (-1 none; it may stand past the rows).
    int indice() const { return e_.scelta; }
    // The chosen row, nullptr when none is chosen.
    const Riga* scelta() const { return e_.scelto(); }

    // The choice the window already shows (a click, or `ComandiConsole::seleziona`).
    void scegli(int indice) override { e_.scelta = indice; }
    // A row chosen by the code without the list's click: the window shows it too.
    void mostra_scelta(int indice) {
        screen_.list_select(controllo_, indice);
        e_.scelta = indice;
    }
    // No row and no choice.
    void svuota() override {
        screen_.list_clear(controllo_);
        e_.clear();
    }
    void aggiungi(Riga riga) {
        screen_.list_add(controllo_, testo_riga(riga));
        e_.righe.push_back(std::move(riga));
    }
    // The list emptied and given `righe`, none chosen.
    void riempi(std::vector<Riga> righe) {
        svuota();
        for (Riga& r : righe)
            aggiungi(std::move(r));
    }
    // Row `k` removed: the list is shown again with the rows left, none chosen.
    void togli(std::size_t k) {
        std::vector<Riga> resto = std::move(e_.righe);
        resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(k));
        riempi(std::move(resto));
    }
    // Row `k` replaced in place; the choice stays.
    void cambia(std::size_t k, Riga riga) {
        screen_.list_set(controllo_, static_cast<int>(k), testo_riga(riga));
        e_.righe[k] = std::move(riga);
    }

private:
    Screen& screen_;
    std::string controllo_;
    ElencoScelto<Riga> e_;
};

} // namespace volpe
