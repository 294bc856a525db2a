/*
 * Builds and parses the fixed-width lines of the store files, and finds where each store file
 * lives. Each tracciato_* writer pads a call to 12 characters, a locator to 6 and the points to 5
 * through fit, and the matching leggi_* reader cuts the same columns back out, so a writer and its
 * reader must change together. The predicates decide from a raw QSO record whether it falls on a
 * contest day, enters the pool or counts as a declared duplicate.
 */
#include "store_formats.h"

#include "common/text.h"

#include <cmath>

namespace volpe {

namespace {

// Column widths shared by every writer and reader below.
constexpr std::size_t kCall = 12;
constexpr std::size_t kLocatore = 6;
constexpr std::size_t kPunti = 5;
// With both calls padded to 12, the rest of a library line must bring at least 6 more characters
// or the line is not written.
constexpr std::size_t kLunghezzaMinimaLibreria = 30;

std::string nome_di_categoria(std::string_view categoria, std::string_view nome) {
    return std::string(categoria) + std::string(nome);
}

bool contiene(std::string_view s, std::string_view needle) { return s.find(needle) != std::string_view::npos; }

// A number as the points field may hold it: blanks around, an optional sign, digits and at most one ".".
bool testo_numerico(std::string_view s) {
    const std::string t = trim(s);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    // At least one digit is needed, so a lone sign or a lone "." is refused; "-3.5" and " 12 "
    // pass, "1.2.3" fails at its second ".".
    bool cifre = false;
    bool punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            cifre = true;
        else if (t[i] == '.' && !punto)
            punto = true;
        else
            return false;
    }
    return cifre;
}

// The points as `num_text` writes them (a leading blank unless negative). A whole number, as points nearly
// always are, is written from its digits; any other value goes through `num_text`.
std::string testo_punti(double punti) {
    constexpr double kInteroEsatto = 1e15;  // below this every whole number prints as its plain digits
    // A negative zero compares equal to 0.0 and also prints as " 0".
    if (punti == 0.0)
        return " 0";
    // Example: 12.0 gives " 12" and -4.0 gives "-4"; 2.5 is not whole and goes to num_text.
    if (std::abs(punti) < kInteroEsatto && punti == std::trunc(punti)) {
        const std::string cifre = std::to_string(static_cast<long long>(punti));
        return punti < 0 ? cifre : " " + cifre;
    }
    return num_text(punti);
}

} // namespace

StorePaths store_paths(const ContestPaths& paths, std::string_view categoria) {
    const auto cat = paths.categoria(categoria);
    StorePaths p;
    // Files of the category sit in its folder with the category in front of their name; the files
    // shared by every category come from in_field_day with their plain name.
    p.slx = cat / nome_di_categoria(categoria, store_names::kSommaQsoSlx);
    p.somma_qso = cat / nome_di_categoria(categoria, store_names::kSommaQso);
    p.somma_qso_tutti = paths.in_field_day(store_names::kSommaQso);
    p.qso_doppi = paths.in_field_day(store_names::kQsoDoppi);
    p.lib_banda = cat / nome_di_categoria(categoria, store_names::kLibBanda);
    p.libreria_totale = paths.in_field_day(store_names::kLibreriaTotale);
    p.libreria_ita_est = paths.in_field_day(store_names::kLibreriaItaEst);
    p.partecipanti_ita = paths.in_field_day(store_names::kPartecipantiIta);
    p.partecipanti_tot = paths.in_field_day(store_names::kPartecipantiTot);
    return p;
}

bool record_nei_giorni_contest(std::string_view record, std::string_view data_inizio, std::string_view data_fine) {
    // The first six characters of the record are its date, compared exactly with the two contest
    // days.
    const std::string giorno = left(record, 6);
    return giorno == data_inizio || giorno == data_fine;
}

bool record_per_pool(std::string_view record) {
    // Upper-cased so the markers are found in any case; ERR or DELETET anywhere keeps the record
    // out.
    const std::string su = upper_ascii(record);
    return !contiene(su, "ERR") && !contiene(su, "DELETET");
}

bool record_doppio_dichiarato(std::string_view record) {
    // ";D" counts anywhere in the last five characters, so up to three characters may follow it.
    return !contiene(upper_ascii(record), "ERR") && contiene(right(record, 5), ";D");
}

std::string tracciato_slx(std::string_view call_log, std::string_view record) {
    // Call in columns 1-12, ";" in 13, the record from 14: the columns leggi_slx cuts.
    return fit(call_log, kCall) + ";" + std::string(record);
}

std::string tracciato_somma_qso(std::string_view record, std::string_view campo_locatore, std::string_view call_log) {
    // The record has no fixed length, so leggi_somma_qso finds the 18 characters added here by
    // counting back from the end.
    return std::string(record) + fit(campo_locatore, kLocatore) + fit(call_log, kCall);
}

std::string tracciato_somma_qso_tutti(std::string_view record, std::string_view categoria,
                                      std::string_view campo_locatore, std::string_view call_log) {
    return std::string(record) + fit(categoria, 2) + fit(campo_locatore, kLocatore) + fit(call_log, kCall);
}

std::string tracciato_qso_doppio(std::string_view call_log, std::string_view record) {
    return fit(call_log, kCall) + std::string(record);
}

std::optional<double> valore_punti(std::string_view punti_testo) {
    // Blank means 0 points; text that is not a plain number gives no value, so "12a" is refused
    // rather than read as 12.
    if (trim(punti_testo).empty())
        return 0.0;
    if (!testo_numerico(punti_testo))
        return std::nullopt;
    return val(punti_testo);
}

std::string campo_punti(double punti) { return fit(testo_punti(punti), kPunti); }

std::optional<std::string> tracciato_lib_banda(std::string_view call_log, const QsoLibreria& qso) {
    const std::string owner = fit(call_log, kCall);
    const std::string worked = fit(qso.call, kCall);
    const std::string loc = rtrim(qso.locatore);
    // The test uses the unfitted points text. Example: two calls (24) plus an empty locator and
    // points " 12" (3) give 27, under 30, so no line; a 6-character locator always passes.
    if (owner.size() + worked.size() + loc.size() + testo_punti(qso.punti).size() < kLunghezzaMinimaLibreria)
        return std::nullopt;
    // Read back as calls at 1-12 and 13-24, locator 25-30, points 31-35, exchange from 36.
    return owner + worked + loc + campo_punti(qso.punti) + qso.scambio;
}

std::optional<std::string> tracciato_libreria_totale(std::string_view call_log, std::string_view categoria,
                                                     const QsoLibreria& qso) {
    const std::string owner = fit(call_log, kCall);
    const std::string worked = fit(qso.call, kCall);
    const std::string loc = rtrim(qso.locatore);
    // The points do not count here, so the trimmed locator alone must reach 6 characters.
    if (owner.size() + worked.size() + loc.size() < kLunghezzaMinimaLibreria)
        return std::nullopt;
    // The blanks put the category at 32-33, the points at 35-39 and the exchange from 40, as
    // leggi_libreria_totale reads them.
    return owner + worked + loc + " " + fit(categoria, 2) + " " + campo_punti(qso.punti) + qso.scambio;
}

std::string tracciato_partecipante(std::string_view call_log, std::string_view campo_locatore,
                                   std::string_view categoria, std::string_view banda,
                                   std::string_view provincia_log) {
    // Call 1-12, locator 13-18, category 20-21, band 23-26, province from 28, each parted by a
    // blank.
    return fit(call_log, kCall) + fit(campo_locatore, kLocatore) + " " + fit(categoria, 2) + " " + fit(banda, 4) +
           " " + trim(provincia_log);
}

std::optional<SlxLine> leggi_slx(std::string_view line) {
    if (line.size() < kCall + 1)
        return std::nullopt;
    return SlxLine{rtrim(mid(line, 1, kCall)), mid(line, 14)};
}

std::optional<SommaQsoLine> leggi_somma_qso(std::string_view line) {
    if (line.size() < kCall + kLocatore)
        return std::nullopt;
    const std::size_t n = line.size();
    // Last 12 characters are the call, the 6 before them the locator, the rest the record; an
    // 18-character line gives an empty record.
    return SommaQsoLine{std::string(line.substr(0, n - 18)), std::string(line.substr(n - 18, kLocatore)),
                        rtrim(line.substr(n - kCall))};
}

std::optional<SommaQsoTuttiLine> leggi_somma_qso_tutti(std::string_view line) {
    if (line.size() < 2 + kCall + kLocatore)
        return std::nullopt;
    const std::size_t n = line.size();
    // As leggi_somma_qso, with the 2-character category just before the locator.
    return SommaQsoTuttiLine{std::string(line.substr(0, n - 20)), std::string(line.substr(n - 20, 2)),
                             std::string(line.substr(n - 18, kLocatore)), rtrim(line.substr(n - kCall))};
}

std::optional<QsoDoppioLine> leggi_qso_doppio(std::string_view line) {
    if (line.size() < kCall)
        return std::nullopt;
    return QsoDoppioLine{rtrim(mid(line, 1, kCall)), mid(line, 13)};
}

std::optional<LibBandaLine> leggi_lib_banda(std::string_view line) {
    if (line.size() < kCall)
        return std::nullopt;
    return LibBandaLine{rtrim(mid(line, 1, kCall)), rtrim(mid(line, 13, kCall)), mid(line, 25, 6), mid(line, 31, 5),
                        mid(line, 36)};
}

std::optional<LibreriaTotaleLine> leggi_libreria_totale(std::string_view line) {
    if (line.size() < kCall)
        return std::nullopt;
    return LibreriaTotaleLine{rtrim(mid(line, 1, kCall)), rtrim(mid(line, 13, kCall)), mid(line, 25, 6),
                              mid(line, 32, 2), mid(line, 35, 5), mid(line, 40)};
}

std::optional<PartecipanteLine> leggi_partecipante(std::string_view line) {
    if (line.size() < kCall)
        return std::nullopt;
    return PartecipanteLine{rtrim(mid(line, 1, kCall)), mid(line, 13, 6), mid(line, 20, 2), mid(line, 23, 4),
                            mid(line, 28)};
}

bool riga_della_stazione(std::string_view line, std::string_view call_log) {
    // The first 12 characters include the padding, so call_log must come padded to 12 as the
    // writers store it; a shorter line is compared whole.
    return line.substr(0, std::min(kCall, line.size())) == call_log;
}

} // namespace volpe
