/*
 * Takes a station's lines from its titolare index in the snapshot's pool, keeps those of the given
 * category and turns their first and last times into a span of hours and minutes. A negative span
 * wraps past midnight. The span then becomes the summary rows and the tempi.txt line, which is
 * only staged on a transaction. `calcola_durata_contest` chains the reading and formatting steps,
 * and the caller appends its `riga_tempi` separately through `aggiungi_riga_tempi`.
 */
#include "check/time/duration.h"

#include "common/text.h"

#include <fstream>

namespace volpe {

namespace fs = std::filesystem;

std::optional<int> minuti_del_giorno(std::string_view hh_mm) {
    const std::size_t due_punti = hh_mm.find(':');
    if (due_punti == std::string_view::npos)
        return std::nullopt;
    const std::string_view h = trim_view(hh_mm.substr(0, due_punti));
    const std::string_view m = trim_view(hh_mm.substr(due_punti + 1));
    // The digit and length checks come before `val`, so at most two digits are converted. For
    // example, "07:05" gives 425, while "24:00" and "0705" (no colon) give nullopt.
    if (h.empty() || m.empty() || !is_all_digits(h) || !is_all_digits(m) || h.size() > 2 || m.size() > 2)
        return std::nullopt;
    const int ore = static_cast<int>(val(h));
    const int minuti = static_cast<int>(val(m));
    if (ore > 23 || minuti > 59)
        return std::nullopt;
    return ore * 60 + minuti;
}

std::string ora_con_due_punti(std::string_view ora) {
    // "0930" gives "09:30". A field shorter than four characters makes the two halves overlap.
    return left(ora, 2) + ":" + right(ora, 2);
}

RisultatoDurata durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                               std::string_view call) {
    RisultatoDurata out;
    std::vector<std::string> ore;
    // The indices follow file order and only the category filters them, so "first" and "last" mean
    // the first and last read, not the earliest and latest times.
    for (const std::size_t k : snapshot.pool().del_titolare(call)) {
        const RigaPool& p = snapshot.pool().righe()[k];
        if (p.categoria() != categoria)
            continue;
        ore.push_back(ora_con_due_punti(p.ora()));
        out.ultima_riga = std::string(p.riga);
    }
    // The count includes every matching line, even one whose time later proves invalid.
    out.durata.n_qso = static_cast<int>(ore.size());
    if (ore.empty())
        return out;
    out.durata.primo = ore.front();
    out.durata.ultimo = ore.back();
    const auto primo = minuti_del_giorno(ore.front());
    const auto ultimo = minuti_del_giorno(ore.back());
    // Only the first and last times are validated. A bad time on a middle line never affects the
    // result.
    if (!primo || !ultimo) {
        out.esito = EsitoDurata::OraNonValida;
        return out;
    }
    // Worked example: first 22:30 (1350), last 02:15 (135). Then d = -1215, which becomes 1440 -
    // 1215 = 225, or 3 h 45 min.
    int d = *ultimo - *primo;
    if (d < 0)
        d = 1440 - (-d);
    out.durata.ore = d / 60;
    out.durata.minuti = d - 60 * out.durata.ore;
    // A zero span with more than ten QSOs is read as a full day, and minutes stay 0. With ten or
    // fewer QSOs it stays 0 h 0 min.
    if (out.durata.n_qso > 10 && out.durata.ore == 0 && out.durata.minuti == 0)
        out.durata.ore = 24;
    out.esito = EsitoDurata::Calcolata;
    return out;
}

std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call) {
    return {
        " il tempo intercorso fra il primo qso e",
        " l'ultimo qso del contest \xE8 stato di: ",
        " ",
        "      " + std::to_string(d.ore) + " ore  e  " + std::to_string(d.minuti) + "  minuti",
        " ",
        "      call = " + std::string(call),
        "      primo  qso ore :" + d.primo,
        "      ultimo qso ore :" + d.ultimo,
    };
}

namespace {

// True when `file` holds something and its last byte is not a line end.
bool finisce_senza_a_capo(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg is its size. A missing or empty file gives false,
    // and the line is then written with no leading line end.
    if (!in || in.tellg() <= 0)
        return false;
    in.seekg(-1, std::ios::end);
    // Preset to '\n', so a failed read counts as a file already ending its line.
    char ultimo = '\n';
    in.get(ultimo);
    return in && ultimo != '\n' && ultimo != '\r';
}

} // namespace

void aggiungi_riga_tempi(Transazione& t, const ContestPaths& paths, const std::string& riga) {
    const fs::path file = paths.in_field_day("tempi.txt");
    std::string byte = finisce_senza_a_capo(file) ? "\r\n" : "";
    byte += riga;
    byte += "\r\n";
    t.aggiungi(file, std::move(byte));
}

RisultatoDurata calcola_durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                                       std::string_view call, std::vector<std::string>& righe) {
    RisultatoDurata r = durata_contest(snapshot, categoria, call);
    // On any other outcome `righe` is left untouched and `riga_tempi` stays empty.
    if (r.esito != EsitoDurata::Calcolata)
        return r;
    righe = righe_durata(r.durata, call);
    r.riga_tempi = tracciato_tempi(categoria, call, r.durata.n_qso, r.durata.ore, r.durata.minuti);
    return r;
}

} // namespace volpe
