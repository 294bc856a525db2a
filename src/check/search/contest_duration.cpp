/*
 * Computes a station's contest span from its QSO times and formats it for the time list and for
 * one line of `tempi.txt`. `durata_contest` takes the first and last times in the order given, not
 * the earliest and latest, and converts each to minutes with `minuti_del_giorno`. `righe_durata`
 * and `tracciato_tempi` only format the result.
 */
#include "check/search/contest_duration.h"

#include "common/errors.h"
#include "common/text.h"

#include <cstdlib>

namespace volpe {

namespace {

// Minutes from midnight of "HH:MM".
int minuti_del_giorno(std::string_view ora) {
    // Anything other than two digits, ":" and two digits, or hours above 23 or minutes above 59,
    // throws before any arithmetic.
    if (ora.size() != 5 || ora[2] != ':' || !is_all_digits(ora.substr(0, 2)) || !is_all_digits(ora.substr(3)))
        throw VolpeError(errnum::kTypeMismatch, "not a time: " + std::string(ora));
    const int h = (ora[0] - '0') * 10 + (ora[1] - '0');
    const int m = (ora[3] - '0') * 10 + (ora[4] - '0');
    if (h > 23 || m > 59)
        throw VolpeError(errnum::kTypeMismatch, "not a time: " + std::string(ora));
    return h * 60 + m;
}

} // namespace

std::string ora_qso(std::string_view campo_ora) {
    // For example, "1435" gives "14:35".
    return left(campo_ora, 2) + ":" + right(campo_ora, 2);
}

DurataContest durata_contest(const std::vector<std::string>& orari) {
    DurataContest d;
    d.n_qso = static_cast<int>(orari.size());
    if (orari.empty())
        return d;
    d.ora_1 = orari.front();
    d.ora_2 = orari.back();
    int minuti = minuti_del_giorno(d.ora_2) - minuti_del_giorno(d.ora_1);
    // A run past midnight wraps around: first "23:50" and last "00:20" give 20 - 1430 = -1410,
    // then 1440 - 1410 = 30, which is 0 hours 30 minutes.
    if (minuti < 0)
        minuti = 1440 - std::abs(minuti);
    d.ore = minuti / 60;
    d.minuti = minuti - 60 * d.ore;
    // A zero span with more than ten QSOs is read as a full day. With ten or fewer QSOs, it stays
    // 0 hours 0 minutes.
    if (d.n_qso > 10 && d.ore == 0 && d.minuti == 0)
        d.ore = 24;
    return d;
}

std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call_in_esame) {
    return {
        " il tempo intercorso fra il primo qso e",
        " l'ultimo qso del contest \xE8 stato di: ",
        " ",
        "      " + num_plain(d.ore) + " ore  e  " + num_plain(d.minuti) + "  minuti",
        " ",
        "      call = " + std::string(call_in_esame),
        "      primo  qso ore :" + d.ora_1,
        "      ultimo qso ore :" + d.ora_2,
    };
}

std::string tracciato_tempi(std::string_view categoria, std::string_view call_in_esame,
                            const DurataContest& d) {
    // Fixed-width fields are written through `append_fit` (call 12, count 6, hours 3, minutes 3),
    // so the columns of `tempi.txt` line up.
    std::string riga(categoria);
    riga += "  ";
    append_fit(riga, call_in_esame, 12);
    append_fit(riga, num_text(d.n_qso), 6);
    riga += "Qso  ";
    append_fit(riga, num_text(d.ore), 3);
    riga += " ore  ";
    append_fit(riga, num_text(d.minuti), 3);
    riga += " minuti";
    return riga;
}

} // namespace volpe
