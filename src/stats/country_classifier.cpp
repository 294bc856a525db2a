/*
 * Places call fields in the country grids by two ordered rule tables. `classifica_call` tries the
 * Italian rules only for a field starting with 'I', then the foreign table, and otherwise gives
 * the row "altri". Each rule yields a row name that is looked up by text in `kAreeItalia` or
 * `kPaesiEsteri`. `conta_call_per_paese` tallies the places of a list of calls.
 * `riempi_griglie_paesi` turns those tallies into the grids' text columns and the count of
 * countries on the air.
 */
#include "stats/country_classifier.h"

#include "common/text.h"

#include <algorithm>
#include <vector>

namespace volpe::stats {

namespace {

// Returns the row of an Italian area name, or `kAreeItalia.size()` when the name is absent. Every
// area named in `kPrefissiSpeciali` and `kCifre` is in the table, so Italian places always get a
// real row.
constexpr std::size_t riga_italia(std::string_view nome) {
    for (std::size_t i = 0; i < kAreeItalia.size(); ++i)
        if (kAreeItalia[i] == nome)
            return i;
    return kAreeItalia.size();
}

// As `riga_italia` for the foreign rows. Every country named by a non-set-aside rule in
// `regole_estere` is in `kPaesiEsteri`.
constexpr std::size_t riga_estero(std::string_view nome) {
    for (std::size_t i = 0; i < kPaesiEsteri.size(); ++i)
        if (kPaesiEsteri[i] == nome)
            return i;
    return kPaesiEsteri.size();
}

// A text sought in the call and the name of the grid row it sends the call to.
struct Prefisso {
    std::string_view testo;
    std::string_view area;
};

// The special Italian prefixes, in the order they are tried: IM0 is an IS0 station.
constexpr std::array<Prefisso, 6> kPrefissiSpeciali = {
    {{"IN3", "IN3"}, {"IX1", "IX1"}, {"IS0", "IS0"}, {"IM0", "IS0"}, {"IV3", "IV3"}, {"IT9", "IT9"}}};

// The area of each digit, tried 1 to 9 then 0 (so the lowest digit wins and 0 comes last).
constexpr std::array<Prefisso, 10> kCifre = {{{"1", "I 1"},
                                              {"2", "I 2"},
                                              {"3", "I 3"},
                                              {"4", "I 4"},
                                              {"5", "I 5"},
                                              {"6", "I 6"},
                                              {"7", "I 7"},
                                              {"8", "I 8"},
                                              {"9", "IT9"},
                                              {"0", "I 0"}}};

// A rule holds when the field starts with any of its prefixes. Order matters: "HB0XYZ" meets the
// HB0 rule before the HB/HE rule, while "HB9ABC" passes it and lands on HB9. The one-letter rules
// come last so they catch only what no longer prefix took.
struct RegolaEstera {
    std::vector<std::string_view> prefissi;
    Gruppo gruppo;
    std::string_view paese;
};

// The foreign rules, tried in this order; "40" is the digit four then the digit zero.
const std::vector<RegolaEstera>& regole_estere() {
    // Built once, on the first call.
    static const std::vector<RegolaEstera> regole = {
        {{"HB0", "HE0"}, Gruppo::Estero, "HB0"},
        {{"EA", "EB", "ED", "EG", "EH"}, Gruppo::Estero, "EA"},
        {{"TK", "TM"}, Gruppo::Estero, "F"},
        {{"HB", "HE"}, Gruppo::Estero, "HB9"},
        {{"OE"}, Gruppo::Estero, "OE"},
        {{"SP", "SQ", "SN", "3Z", "SO"}, Gruppo::Estero, "SP"},
        {{"OK", "OL"}, Gruppo::Estero, "OK"},
        {{"OM"}, Gruppo::Estero, "OM"},
        {{"HG", "HA"}, Gruppo::Estero, "HG"},
        {{"S5"}, Gruppo::Estero, "S 5"},
        {{"9A"}, Gruppo::Estero, "9 A"},
        {{"EI"}, Gruppo::Estero, "EI"},
        {{"Z3"}, Gruppo::Estero, "Z 3"},
        {{"4N", "40", "YT", "YZ", "YU"}, Gruppo::Estero, "YU"},
        {{"LX"}, Gruppo::Estero, "LX"},
        {{"PA", "PB", "PC", "PD", "PE", "PH", "PI"}, Gruppo::Estero, "PA"},
        {{"ON", "OT"}, Gruppo::Estero, "ON"},
        {{"YO", "YP", "YQ", "YR"}, Gruppo::Estero, "YO"},
        {{"LZ"}, Gruppo::Estero, "LZ"},
        {{"SV", "SZ"}, Gruppo::Estero, "SV"},
        {{"2E"}, Gruppo::Estero, "G"},
        {{"UR", "US", "UT", "UU", "UV", "UW", "UX", "UY", "UZ"}, Gruppo::Estero, "UT"},
        {{"UA"}, Gruppo::Estero, "UA"},
        {{"LY"}, Gruppo::Estero, "LY"},
        {{"YL"}, Gruppo::Estero, "YL"},
        {{"ER"}, Gruppo::Estero, "ER"},
        {{"SM", "7S", "SA", "SF", "SK"}, Gruppo::Estero, "SM"},
        {{"EU"}, Gruppo::Estero, "EU"},
        {{"OZ", "5P"}, Gruppo::Estero, "OZ"},
        {{"E7"}, Gruppo::Estero, "E 7"},
        {{"HV"}, Gruppo::Accantonato, ""},
        {{"ZA"}, Gruppo::Estero, "ZA"},
        {{"1A"}, Gruppo::Accantonato, ""},
        {{"3A"}, Gruppo::Estero, "3A"},
        {{"T7"}, Gruppo::Estero, "T7"},
        {{"M"}, Gruppo::Estero, "G"},
        {{"D"}, Gruppo::Estero, "DL"},
        {{"F"}, Gruppo::Estero, "F"},
        {{"G"}, Gruppo::Estero, "G"},
        {{"R"}, Gruppo::Estero, "UA"},
    };
    return regole;
}

Posto italia(std::string_view area) {
    return Posto{Gruppo::Italia, riga_italia(area)};
}

// The Italian rules; nullopt-like `false` when none holds.
bool classifica_italiano(std::string_view c, Posto& posto) {
    const bool barra = c.find('/') != std::string_view::npos;
    // The field keeps its trailing blanks, so the suffix test needs the trimmed text.
    const std::string_view t = trim_view(c);
    if (barra) {
        // What follows the "/" (a portable area such as /IT9), then what precedes it.
        for (const auto& p : kPrefissiSpeciali)
            if (t.ends_with(p.testo))
                return posto = italia(p.area), true;
        for (const auto& p : kPrefissiSpeciali)
            if (c.starts_with(p.testo))
                return posto = italia(p.area), true;
        const std::string_view coda = t.size() > 4 ? t.substr(t.size() - 4) : t;
        for (const auto& d : kCifre)
            if (coda.find(d.testo) != std::string_view::npos)
                return posto = italia(d.area), true;
    }
    // A plain call: the special prefixes (IT9 has none here: its calls go by the digit 9), then the digits.
    for (std::size_t i = 0; i + 1 < kPrefissiSpeciali.size(); ++i)
        if (c.starts_with(kPrefissiSpeciali[i].testo))
            return posto = italia(kPrefissiSpeciali[i].area), true;
    // The digits are sought over the whole field. An 'I' call with no special prefix and no digit
    // returns false, and since no foreign prefix starts with 'I', it ends in "altri".
    for (const auto& d : kCifre)
        if (c.find(d.testo) != std::string_view::npos)
            return posto = italia(d.area), true;
    return false;
}

} // namespace

Posto classifica_call(std::string_view campo) {
    Posto posto;
    // An empty field meets no rule and falls through to "altri".
    if (!campo.empty() && campo.front() == 'I' && classifica_italiano(campo, posto))
        return posto;
    for (const auto& regola : regole_estere()) {
        const bool vale = std::any_of(regola.prefissi.begin(), regola.prefissi.end(),
                                      [&](std::string_view p) { return campo.starts_with(p); });
        if (!vale)
            continue;
        // A set-aside call has no row; its row 0 is never read.
        if (regola.gruppo == Gruppo::Accantonato)
            return Posto{Gruppo::Accantonato, 0};
        return Posto{Gruppo::Estero, riga_estero(regola.paese)};
    }
    return Posto{Gruppo::Altri, 0};
}

ConteggiPaesi conta_call_per_paese(const std::vector<std::string>& calls) {
    ConteggiPaesi conta;
    for (const auto& c : calls) {
        // The slash count is kept apart from the place, so a portable call also counts in its own
        // row or group.
        if (c.find('/') != std::string::npos)
            ++conta.portatili;
        const Posto posto = classifica_call(c);
        switch (posto.gruppo) {
        case Gruppo::Italia:
            // The row is always in range, by the table lookups traced above.
            ++conta.italia[posto.riga];
            break;
        case Gruppo::Estero:
            ++conta.estero[posto.riga];
            break;
        case Gruppo::Altri:
            ++conta.altri;
            break;
        case Gruppo::Accantonato:
            ++conta.accantonati;
            break;
        }
    }
    return conta;
}

// The totals are summed first because the Italian column ends with one and the foreign column
// starts with them. Example: Italian rows summing to 12 and foreign rows to 8 give "8", "12", "
// 20" at the top of the foreign column. Set-aside calls are in no total.
GrigliePaesi riempi_griglie_paesi(const ConteggiPaesi& conta) {
    GrigliePaesi g;
    for (long long n : conta.italia)
        g.totale_italia += n;
    for (long long n : conta.estero)
        g.totale_estero += n;
    for (long long n : conta.italia)
        g.italia.push_back(num_plain(static_cast<double>(n)));
    g.italia.push_back(num_plain(static_cast<double>(g.totale_italia)));

    g.estero.push_back(num_plain(static_cast<double>(g.totale_estero)));
    g.estero.push_back(num_plain(static_cast<double>(g.totale_italia)));
    // "Totali" carries one leading blank before its digits.
    g.estero.push_back(" " + num_plain(static_cast<double>(g.totale_estero + g.totale_italia)));
    g.estero.push_back(num_plain(static_cast<double>(conta.portatili)));
    // The empty row between the slash count and the first country.
    g.estero.emplace_back();
    for (long long n : conta.estero) {
        g.estero.push_back(num_plain(static_cast<double>(n)));
        if (n > 0)
            ++g.paesi_attivi;
    }
    // Every other country together counts as one; Italy counts from two Italian calls.
    g.estero.push_back(num_plain(static_cast<double>(conta.altri)));
    if (conta.altri > 0)
        ++g.paesi_attivi;
    // Example: three foreign rows above zero, no "altri" and one Italian call give 3; two Italian
    // calls give 4.
    if (g.totale_italia > 1)
        ++g.paesi_attivi;
    return g;
}

} // namespace volpe::stats
