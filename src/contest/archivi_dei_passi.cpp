// The table of the stores each step asks the store check for (coerenza_archivi.h).
#include "contest/categories.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/store_formats.h"

#include <stdexcept>

namespace volpe {

namespace {

// One row per step: how it uses each store. A store of one category is given for the step's own category,
// then for the other ("L-": read for its own, not asked for the other); a step of no category asks for
// both alike. L: the step reads it; W: the step reads it and writes it itself (the console writes the
// classification of whichever category it loads); c: it vouches for a store the step reads; -: not asked.
//
// What vouches for what (a store a step reads comes with every store that vouches for it): a classification
// by the station list, and the station list by both classifications; a category pool by its somma_qso.slx,
// the contest pool, its library and its stations' filed logs; a category library by the Italian and the
// contest library, its pool and the logs; the contest's pool and libraries by the categories' ones; the
// declared duplicates by both pools; the rows' error figures by the error lists. Every store of QSOs comes
// with the station list, which names its stations.
struct RigaTabella {
    Passo passo;
    std::string_view classifica, partecipanti, pool, slx, pool_contest, doppi, libreria, libreria_totale,
        libreria_ita_est, log, liste_errori;
};

// clang-format off
constexpr RigaTabella kTabella[] = {
    //                             cla   part  pool  slx   pcon  dopp  lib   ltot  lita  log   err
    {Passo::Console,              "WW", "L",  "LL", "cc", "c",  "L",  "LL", "c",  "c",  "cc", "--"},
    {Passo::ConsoleClassifica,    "WW", "L",  "--", "--", "-",  "-",  "--", "-",  "-",  "--", "--"},
    {Passo::Punteggio,            "W-", "c",  "L-", "c-", "c",  "-",  "c-", "-",  "-",  "c-", "L-"},
    {Passo::Esportazione,         "LL", "c",  "--", "--", "-",  "-",  "--", "-",  "-",  "--", "LL"},
    {Passo::Statistiche,          "LL", "c",  "cc", "cc", "c",  "-",  "LL", "c",  "c",  "cc", "--"},
    {Passo::Mappe,                "cc", "L",  "--", "--", "-",  "-",  "cc", "L",  "c",  "cc", "--"},
    {Passo::Assenti,              "cc", "L",  "cc", "--", "-",  "-",  "LL", "c",  "c",  "cc", "--"},
    {Passo::Ricostruzione,        "L-", "c",  "LL", "cc", "c",  "-",  "cc", "-",  "-",  "cc", "--"},
    {Passo::Cancellazione,        "LL", "L",  "LL", "LL", "L",  "L",  "LL", "L",  "L",  "cc", "L-"},
};
// clang-format on

Uso uso_di(char c) {
    switch (c) {
    case 'L':
        return Uso::Lettura;
    case 'W':
        return Uso::Scrittura;
    case 'c':
        return Uso::Confronto;
    default:
        return Uso::No;
    }
}

// The two characters of a store of one category, for the step's own category `propria` (0 or 1).
std::array<Uso, 2> per_categoria(std::string_view due, int propria) {
    std::array<Uso, 2> u{};
    u[propria] = uso_di(due[0]);
    u[1 - propria] = uso_di(due[1]);
    return u;
}

} // namespace

ArchiviRichiesti ArchiviRichiesti::del_passo(Passo passo, std::string_view categoria) {
    for (const RigaTabella& t : kTabella) {
        if (t.passo != passo)
            continue;
        // A step of one category asks for its own first; a step of no category for both alike.
        const int propria = indice_categoria(categoria) == 1 ? 1 : 0;
        ArchiviRichiesti r;
        r.classifica = per_categoria(t.classifica, propria);
        r.pool = per_categoria(t.pool, propria);
        r.slx = per_categoria(t.slx, propria);
        r.libreria = per_categoria(t.libreria, propria);
        r.log = per_categoria(t.log, propria);
        r.liste_errori = per_categoria(t.liste_errori, propria);
        r.partecipanti = uso_di(t.partecipanti[0]);
        r.pool_contest = uso_di(t.pool_contest[0]);
        r.doppi = uso_di(t.doppi[0]);
        r.libreria_totale = uso_di(t.libreria_totale[0]);
        r.libreria_ita_est = uso_di(t.libreria_ita_est[0]);
        return r;
    }
    throw std::logic_error("no row of the stores for this step");
}

std::vector<std::filesystem::path> ArchiviRichiesti::file_sorvegliati(const ContestPaths& paths) const {
    std::vector<std::filesystem::path> out;
    const auto sorvegliato = [](Uso u) { return u == Uso::Lettura || u == Uso::Confronto; };
    for (int c = 0; c < 2; ++c) {
        const std::string_view cat = kCategorie[c];
        const StorePaths sp = store_paths(paths, cat);
        if (sorvegliato(classifica[c]))
            out.push_back(*percorso_classifica(paths, cat));
        if (sorvegliato(pool[c]))
            out.push_back(sp.somma_qso);
        if (sorvegliato(slx[c]))
            out.push_back(sp.slx);
        if (sorvegliato(libreria[c]))
            out.push_back(sp.lib_banda);
    }
    const StorePaths sp = store_paths(paths, "1A");
    if (sorvegliato(partecipanti))
        out.push_back(sp.partecipanti_ita);
    if (sorvegliato(pool_contest))
        out.push_back(sp.somma_qso_tutti);
    if (sorvegliato(doppi))
        out.push_back(sp.qso_doppi);
    if (sorvegliato(libreria_totale))
        out.push_back(sp.libreria_totale);
    if (sorvegliato(libreria_ita_est))
        out.push_back(sp.libreria_ita_est);
    return out;
}

std::vector<FileIdentity> identita_di(const std::vector<std::filesystem::path>& file) {
    std::vector<FileIdentity> out;
    out.reserve(file.size());
    for (const std::filesystem::path& f : file)
        out.push_back(file_identity(f));
    return out;
}

} // namespace volpe
