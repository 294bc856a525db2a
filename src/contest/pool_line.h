#pragma once
// A line of a category QSO pool split once, with what the cross-checks compare of it worked out at the split
// (`RigaPool`), and the packed short texts its times and modes are compared by.

#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

// A line of a category QSO pool (`tracciato_somma_qso`), split once; the texts are views into the line. A
// line shorter than 12 characters, or one that cannot be split into its fields, holds no QSO (`qso` false,
// every field empty).
struct RigaPool {
    std::string_view riga; // the line as read (held by `CategoryPools` until the file is read again)
    double km = 0;         // the points field's value: the QSO's distance
    // `ora` and `modo` packed with their length into one number when at most seven characters long (0 for a
    // longer text), so comparing two lines' fields does not read the lines again.
    std::uint64_t ora_breve = 0;
    std::uint64_t modo_breve = 0;
    // The titolare and the worked call as numbers, one per distinct text of the pools (the same number for an
    // titolare and a worked call that read alike), so the checks compare and sort calls as numbers.
    std::uint32_t id_titolare = 0;
    std::uint32_t id_call = 0;
    int minuti = -1; // the time of day in minutes (`minuti_ora_qso`), -1 when none
    // Where the worked call, the time field and the mode stand in the line.
    struct Campo {
        std::uint32_t inizio = 0;
        std::uint32_t lunghezza = 0;
    };
    Campo campo_call;
    Campo campo_ora_;
    Campo campo_modo;
    char ricevuto[4] = {}; // received serial as three digits (7 gives 007, 1234 gives 234, empty gives 000)
    // 1-based position (1-4) of the first character of the time field that is not a digit; 0 when none.
    std::int8_t ora_non_numerica = 0;
    std::uint8_t n_titolare = 0;  // the titolare's length (the last 12 characters, trailing blanks removed)
    std::uint8_t n_ora = 0;       // the time's length (the time field cut to 8, trailing blanks removed)
    std::uint8_t n_categoria = 0; // the pool it comes from: 1 for 1A, 2 for 2A, 0 when not set
    bool qso = false;
    bool doppio = false; // ";D" just before the 18-character titolare suffix
    // What the report and province checks compare, kept so their table takes it without splitting the line
    // again: the first character of the mode field as logged, as a number (256 for an empty field); the sent
    // and the received report and serial (`valore_scambio`); where the received exchange stands (cut to 6
    // characters, blanks removed at both ends).
    std::uint16_t codice_modo = 256;
    ValoreScambio valore_inviato;
    ValoreScambio valore_ricevuto;
    Campo campo_scambio;

    std::string_view titolare() const { return call_di_pool(riga).substr(0, n_titolare); }
    // Worked call, trailing blanks removed.
    std::string_view call() const { return riga.substr(campo_call.inizio, campo_call.lunghezza); }
    // The time field as the line holds it (for the message that names it).
    std::string_view campo_ora() const { return riga.substr(campo_ora_.inizio, campo_ora_.lunghezza); }
    // Time field cut to 8, trailing blanks removed.
    std::string_view ora() const { return riga.substr(campo_ora_.inizio, n_ora); }
    // Mode field, blanks removed at both ends.
    std::string_view modo() const { return riga.substr(campo_modo.inizio, campo_modo.lunghezza); }
    // The pool it comes from, "1A" or "2A" (empty when not set).
    std::string_view categoria() const {
        return n_categoria == 1 ? std::string_view("1A") : n_categoria == 2 ? std::string_view("2A") : "";
    }
    std::string_view ricevuto_testo() const { return {ricevuto, 3}; }
    // The received exchange, cut to 6 characters, blanks removed at both ends.
    std::string_view scambio() const { return riga.substr(campo_scambio.inizio, campo_scambio.lunghezza); }
};

// Splits one pool line.
RigaPool leggi_riga_pool(std::string_view riga);

// A text of at most seven characters and its length packed into one number (never 0); 0 for a longer text.
std::uint64_t testo_breve(std::string_view testo);
// Two texts read alike, from their packed forms when both have one, otherwise by `testi()`, which compares
// the texts themselves.
template <class F> bool stesso_breve(std::uint64_t a, std::uint64_t b, F&& testi) {
    if (a != 0 && b != 0)
        return a == b;
    return testi();
}
// The two lines' times, and their modes, read alike.
bool stessa_ora(const RigaPool& a, const RigaPool& b);
bool stesso_modo(const RigaPool& a, const RigaPool& b);

} // namespace volpe
