/*
 * Lays out every line the filing writes to the registration stores and reads fields back from
 * them. Each `scrivi_*` appends one line to a caller's buffer, fitting the fixed fields to their
 * widths, and each `tracciato_*` wraps it in a string reserved to the exact size. The two library
 * writers test the row's length before appending anything, so a refused row leaves `out`
 * untouched. The pool readers count their fields back from the line's end, and the contest library
 * reader looks for the category after a locator of variable width.
 */
#include "store_formats.h"

#include "common/byte_scan.h"
#include "common/text.h"

#include <cmath>
#include <cstdint>

namespace volpe {

namespace {

constexpr std::size_t kCall = 12;
constexpr std::size_t kLocatore = 6;
constexpr std::size_t kPunti = 5;
// 30 is two 12-character calls plus a 6-character locator.
constexpr std::size_t kLunghezzaMinimaLibreria = 30;

// The last `n` characters of a line, the whole line when shorter.
std::string_view ultimi(std::string_view line, std::size_t n) {
    // With `n` = 5, "ab" gives "ab" and "abcdefg" gives "cdefg".
    return line.size() > n ? line.substr(line.size() - n) : line;
}

std::string nome_di_categoria(std::string_view categoria, std::string_view nome) {
    return std::string(categoria) + std::string(nome);
}

// The points as `num_text` writes them (a leading blank unless negative). A whole number, as points nearly
// always are, is written from its digits; any other value goes through `num_text`.
std::string testo_punti(double punti) {
    constexpr double kInteroEsatto = 1e15; // below this every whole number prints as its plain digits
    // Negative zero compares equal here too, so it prints " 0".
    if (punti == 0.0)
        return " 0";
    // 123.0 gives " 123" and -5.0 gives "-5"; 12.5 goes to `num_text`.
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

bool record_nei_giorni_contest(std::string_view record, std::string_view data_inizio,
                               std::string_view data_fine) {
    // A record shorter than six characters is compared whole, so it matches only a date text of
    // its own length.
    const std::string_view giorno = record.substr(0, std::min<std::size_t>(6, record.size()));
    return giorno == data_inizio || giorno == data_fine;
}

bool record_per_pool(std::string_view record) {
    // Both words hold an "E": the record is looked at only where it holds one, in either case, found eight
    // characters at a time. (A letter or'ed with 0x20 is its lower case; no other byte becomes "e", "r", "d",
    // "l" or "t" so.)
    const char* const r = record.data();
    const std::size_t n = record.size();
    const auto minuscola = [r](std::size_t i) { return static_cast<char>(r[i] | 0x20); };
    const auto parola_da = [&](std::size_t i) {
        // "ERR" begins at the E found, so "ERROR" and "err." both match there.
        if (i + 2 < n && minuscola(i + 1) == 'r' && minuscola(i + 2) == 'r')
            return true;
        // "DELETET": its first "E" is the second letter.
        return i >= 1 && i + 5 < n && minuscola(i - 1) == 'd' && minuscola(i + 1) == 'l' &&
               minuscola(i + 2) == 'e' && minuscola(i + 3) == 't' && minuscola(i + 4) == 'e' &&
               minuscola(i + 5) == 't';
    };
    // The first function zeroes each byte of an eight-byte word that is "e" or "E"; `parola_da`
    // then checks the words around such a position, and the record is kept only when neither word
    // is there.
    return !ogni_byte(
        record, [](std::uint64_t v) { return (v | otto(0x20)) ^ otto('e'); }, parola_da);
}

bool record_doppio_dichiarato(std::string_view record) {
    // "ERR" counts in any case anywhere in the record, ";D" only within its last five characters.
    return !contains_ci(record, "ERR") && contains(ultimi(record, 5), ";D");
}

void scrivi_slx(std::string& out, std::string_view call_log, std::string_view record) {
    // The call fitted to 12 plus ";" puts the record at column 14, where `colonne_slx::kRecord`
    // reads it.
    append_fit(out, call_log, kCall);
    out += ';';
    out += record;
}

std::string tracciato_slx(std::string_view call_log, std::string_view record) {
    std::string line;
    line.reserve(kCall + 1 + record.size());
    scrivi_slx(line, call_log, record);
    return line;
}

void scrivi_somma_qso(std::string& out, std::string_view record, std::string_view campo_locatore,
                      std::string_view call_log) {
    out += record;
    // Locator (6) and call (12) make the 18-character tail that `kCodaSommaQso` strips and
    // `call_di_pool` reads.
    append_fit(out, campo_locatore, kLocatore);
    append_fit(out, call_log, kCall);
}

std::string tracciato_somma_qso(std::string_view record, std::string_view campo_locatore,
                                std::string_view call_log) {
    std::string line;
    line.reserve(record.size() + kLocatore + kCall);
    scrivi_somma_qso(line, record, campo_locatore, call_log);
    return line;
}

void scrivi_somma_qso_tutti(std::string& out, std::string_view record, std::string_view categoria,
                            std::string_view campo_locatore, std::string_view call_log) {
    out += record;
    // Category, locator and call make the 20-character tail of `kCodaSommaQsoTutti`;
    // `categoria_di_pool_tutti` reads its first two.
    append_fit(out, categoria, 2);
    append_fit(out, campo_locatore, kLocatore);
    append_fit(out, call_log, kCall);
}

std::string tracciato_somma_qso_tutti(std::string_view record, std::string_view categoria,
                                      std::string_view campo_locatore, std::string_view call_log) {
    std::string line;
    line.reserve(record.size() + 2 + kLocatore + kCall);
    scrivi_somma_qso_tutti(line, record, categoria, campo_locatore, call_log);
    return line;
}

void scrivi_qso_doppio(std::string& out, std::string_view call_log, std::string_view record) {
    // No separator: the record starts at column 13, as `colonne_qso_doppio::kRecord`.
    append_fit(out, call_log, kCall);
    out += record;
}

std::string tracciato_qso_doppio(std::string_view call_log, std::string_view record) {
    std::string line;
    line.reserve(kCall + record.size());
    scrivi_qso_doppio(line, call_log, record);
    return line;
}

// " +7 " and "-12.5" pass; ".", "-", "1.2.3" and an empty text fail, the first three because they
// hold no digit or a second dot.
bool testo_numerico(std::string_view s) {
    const std::string_view t = trim_view(s);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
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

std::optional<double> valore_punti(std::string_view punti_testo) {
    const std::string_view t = trim_view(punti_testo);
    // A blank text is 0 points, not a failed read.
    if (t.empty())
        return 0.0;
    // Points are nearly always a few plain digits: their value needs no general number reading.
    constexpr std::size_t kCifreEsatte = 15;
    // Fifteen plain digits at most take the quick path; a sign, a dot or a longer text goes
    // through the full check.
    if (t.size() <= kCifreEsatte && is_all_digits(t))
        return val(t);
    if (!testo_numerico(punti_testo))
        return std::nullopt;
    return val(punti_testo);
}

bool scrivi_lib_banda(std::string& out, std::string_view call_log, const QsoLibreria& qso) {
    // Titolare and worked call are 12 characters each.
    const std::string_view loc = rtrim_view(qso.locatore);
    const std::string punti = testo_punti(qso.punti);
    // The locator is written at its trimmed length, not fitted: "JN45" with " 12" makes 24 + 4 + 3
    // = 31 and passes, "JN" with " 0" makes 28 and is refused; a short locator shifts the points
    // left.
    if (2 * kCall + loc.size() + punti.size() < kLunghezzaMinimaLibreria)
        return false;
    append_fit(out, call_log, kCall);
    append_fit(out, qso.call, kCall);
    out += loc;
    append_fit(out, punti, kPunti);
    out += qso.scambio;
    return true;
}

std::optional<std::string> tracciato_lib_banda(std::string_view call_log, const QsoLibreria& qso) {
    std::string line;
    line.reserve(2 * kCall + rtrim_view(qso.locatore).size() + kPunti + qso.scambio.size());
    if (!scrivi_lib_banda(line, call_log, qso))
        return std::nullopt;
    return line;
}

bool scrivi_libreria_totale(std::string& out, std::string_view call_log, std::string_view categoria,
                            const QsoLibreria& qso) {
    const std::string_view loc = rtrim_view(qso.locatore);
    // Points do not enter the test, so the locator needs six characters at least; a seven- or
    // eight-character one is written whole and pushes the category right, which
    // `posizione_categoria_libreria_totale` allows for.
    if (2 * kCall + loc.size() < kLunghezzaMinimaLibreria)
        return false;
    append_fit(out, call_log, kCall);
    append_fit(out, qso.call, kCall);
    out += loc;
    out += ' ';
    append_fit(out, categoria, 2);
    out += ' ';
    append_fit(out, testo_punti(qso.punti), kPunti);
    out += qso.scambio;
    return true;
}

std::optional<std::string> tracciato_libreria_totale(std::string_view call_log, std::string_view categoria,
                                                     const QsoLibreria& qso) {
    std::string line;
    line.reserve(2 * kCall + rtrim_view(qso.locatore).size() + 4 + kPunti + qso.scambio.size());
    if (!scrivi_libreria_totale(line, call_log, categoria, qso))
        return std::nullopt;
    return line;
}

std::string tracciato_partecipante(std::string_view call_log, std::string_view campo_locatore,
                                   std::string_view categoria, std::string_view banda,
                                   std::string_view provincia_log) {
    // The province is trimmed but not fitted, so lines differ in length; the store reads it back
    // as the line's last two characters.
    return fit(call_log, kCall) + fit(campo_locatore, kLocatore) + " " + fit(categoria, 2) + " " +
           fit(banda, 4) + " " + trim(provincia_log);
}

long long km_di_lib_banda(std::string_view line) {
    return static_cast<long long>(val(campo(line, colonne_lib_banda::kPunti)));
}

std::optional<std::size_t> posizione_categoria_libreria_totale(std::string_view line) {
    // `fine()` is the locator's last column (30), used here as a 0-based index: position 30 is
    // column 31, the blank after a six-character locator; 31 and 32 cover locators of seven and
    // eight.
    const std::size_t prima = colonne_libreria_totale::kLocatore.fine();
    for (std::size_t i = prima; i <= prima + 2; ++i)
        if (line.size() >= i + 4 && line[i] == ' ' && line[i + 3] == ' ' &&
            (line.substr(i + 1, 2) == "1A" || line.substr(i + 1, 2) == "2A"))
            return i;
    return std::nullopt;
}

std::string_view categoria_di_libreria_totale(std::string_view line) {
    const auto i = posizione_categoria_libreria_totale(line);
    return i ? line.substr(*i + 1, 2) : std::string_view();
}

std::string_view record_di_pool(std::string_view line, std::size_t coda) {
    // A line no longer than the tail gives an empty record rather than a negative length.
    return line.size() > coda ? line.substr(0, line.size() - coda) : std::string_view{};
}

std::string_view call_di_pool(std::string_view line) {
    return ultimi(line, kCodaCallPool);
}

std::string_view categoria_di_pool_tutti(std::string_view line) {
    // A line shorter than 20 gives its own first two characters (or fewer).
    return ultimi(line, kCodaSommaQsoTutti).substr(0, kCodaSommaQsoTutti - kCodaSommaQso);
}

bool doppio_di_pool(std::string_view line) {
    return record_di_pool(line, kCodaSommaQso).ends_with(";D");
}

std::string_view record_est_tutti(std::string_view line) {
    // The record is read from character 14, at most 60 characters less the last two.
    constexpr std::size_t kRecordLetto = 60;
    constexpr std::size_t kScartati = 2;
    // A line of 14 characters or fewer has nothing from column 14 on; an 80-character line gives
    // columns 14-73, of which the first 58 are kept.
    if (line.size() <= colonne_slx::kRecord.inizio)
        return {};
    const std::string_view record = campo(line, colonne_slx::kRecord.prime(kRecordLetto));
    return record.substr(0, record.size() - kScartati);
}

std::string tracciato_tempi(std::string_view categoria, std::string_view call, int n_qso, int ore,
                            int minuti) {
    // Category fitted to 2 plus two blanks brings the call to column 5, where
    // `colonne_tempi::kCall` writes and reads it.
    std::string riga = fit(categoria, colonne_tempi::kCategoria.larghezza) + "  ";
    scrivi_campo(riga, colonne_tempi::kCall, call);
    return riga + fit(num_text(n_qso), 6) + "Qso  " + fit(num_text(ore), 3) + " ore  " +
           fit(num_text(minuti), 3) + " minuti";
}

std::pair<std::string_view, std::string_view> stazione_di_tempi(std::string_view riga) {
    // Both views point into `riga`, which must outlive the pair.
    return {campo(riga, colonne_tempi::kCategoria), rtrim_view(campo(riga, colonne_tempi::kCall))};
}

} // namespace volpe
