#pragma once
// The station list `Ita_partecipanti.ita` as its readers check it: every line filing appends has the layout
// of `tracciato_partecipante` (store_formats.h). A list holding anything else (a file cut or overwritten, or
// not a station list at all) is told to the operator, naming the file and its first line that is wrong,
// instead of being used in silence.

#include "contest/elenco_per_call.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// One station of the list: a line of `Ita_partecipanti.ita` with its fields named. A field is the text of its
// columns as the line holds them, blanks kept: shorter where the line ends inside it, empty where the line
// ends before it (a list may hold lines of another layout, told to the operator but still read).
class Partecipante {
public:
    Partecipante() = default;
    explicit Partecipante(std::string riga) : riga_(std::move(riga)) {}

    // The line as read.
    const std::string& riga() const { return riga_; }
    // The call's column (1-12), blanks kept.
    std::string_view colonna_call() const { return colonna_call_di(riga_); }
    // The call's and the category's columns of a station-list line held elsewhere.
    static std::string_view colonna_call_di(std::string_view riga);
    static std::string_view categoria_di(std::string_view riga);
    // The call, trailing blanks removed.
    std::string_view call() const;
    // The own locator (13-18).
    std::string_view locatore() const;
    // The call's and the locator's columns together (1-18), as the messages that name a declaration show
    // them.
    std::string_view call_e_locatore() const;
    // The category code (20-21).
    std::string_view categoria() const { return categoria_di(riga_); }
    // The category code and the blank after it (20-22), as the warnings list shows it.
    std::string_view categoria_e_spazio() const;
    // The band text (23-26).
    std::string_view banda() const;
    // The province (from 28).
    std::string_view provincia() const;

    friend bool operator==(const Partecipante&, const Partecipante&) = default;

private:
    std::string riga_;
};

// The station list read once: its stations in file order, indexed by their calls with the blanks around
// removed.
class ElencoPartecipanti : public ElencoPerCall<Partecipante> {
public:
    ElencoPartecipanti() = default;
    // The stations of `righe`, one per line, empty lines included.
    ElencoPartecipanti(std::vector<std::string> righe); // NOLINT: a list of lines is a station list
    ElencoPartecipanti(std::initializer_list<std::string> righe)
        : ElencoPartecipanti(std::vector<std::string>(righe)) {}

    // The positions of the stations whose call, blanks around removed, is `call`, in file order (empty when
    // none).
    const std::vector<std::size_t>& con_call_pulito(std::string_view call) const { return con_chiave(call); }
    // The positions of the stations whose call, trailing blanks removed, is `call`, in file order.
    std::vector<std::size_t> con_call(std::string_view call) const;
};

// True when `riga` has the station list's layout: a call of letters, digits and "/" padded with blanks to
// 12 characters, the locator field (13-18), " " (19), a category code (20-21), then, unless the line ends
// there (trailing blanks may have been trimmed), " " (22), the band text (23-26), " " (27) and the province.
// No control character anywhere.
bool riga_partecipante_valida(std::string_view riga);

// The number (from 1) of the first line of `righe` without that layout, empty lines passed over; 0 when
// there is none.
std::size_t prima_riga_partecipante_non_valida(const std::vector<std::string>& righe);
std::size_t prima_riga_partecipante_non_valida(const ElencoPartecipanti& elenco);

namespace msg_partecipanti {
// " Elenco delle stazioni corrotto o non valido, controlla.\r file: <file> - riga <riga> non valida"
std::string non_valido(const std::filesystem::path& file, std::size_t riga);
} // namespace msg_partecipanti

} // namespace volpe
