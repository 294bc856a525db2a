// The stage of the store check over the declared duplicates: `Ita_qsodoppi.qso` holds the records of the
// pools (of both categories) that end ";D", as filing puts them, station after station.
#include "common/text.h"
#include "contest/coerenza_stadi.h"
#include "contest/store_formats.h"

namespace volpe::coerenza {

std::optional<ArchivioRifiutato>
stadio_doppi(const Lettura& l, const std::function<ArchivioQso(const ArchivioQso&)>& leggi_intero) {
    const ArchivioQso* doppi = l.archivio(Tipo::Doppi, -1);
    if (!doppi)
        return std::nullopt;
    std::array<const ArchivioQso*, 2> fonte = {nullptr, nullptr};
    for (int c = 0; c < 2; ++c)
        for (Tipo t : {Tipo::Pool, Tipo::PoolContest, Tipo::Slx})
            if (const ArchivioQso* a = l.archivio(t, c); !fonte[c] && a)
                fonte[c] = a;
    if (!fonte[0] || !fonte[1])
        return std::nullopt;
    // Both categories from one store read a piece at a time: two walks side by side over it, which is then
    // read whole.
    ArchivioQso intero;
    if (fonte[0] == fonte[1] && fonte[0]->a_pezzi) {
        intero = leggi_intero(*fonte[0]);
        fonte[0] = fonte[1] = &intero;
    }
    const Esclusa& esclusa = l.esclusa;
    Cursore d{doppi, -1, Cursore::Filtro::Tutte, nullptr};
    std::array<Cursore, 2> f = {Cursore{fonte[0], 0, Cursore::Filtro::Doppi, &esclusa},
                                Cursore{fonte[1], 1, Cursore::Filtro::Doppi, &esclusa}};
    d.cerca();
    f[0].cerca();
    f[1].cerca();
    const auto danno = [](const Cursore& c) {
        ArchivioRifiutato r = rifiuto_riga(*c.a, c.danno->k, std::string(c.danno->motivo));
        int categoria = -1;
        const std::string_view call = call_della_riga(c.a->tipo, r.testo, categoria);
        stazione_del_rifiuto(r, call, categoria >= 0 ? categoria : c.a->categoria_file);
        return r;
    };
    while (true) {
        for (const Cursore* c : {&d, &f[0], &f[1]})
            if (c->danno)
                return danno(*c);
        if (!d.fine && esclusa.di(d.p.call, esclusa.categoria)) {
            // A declared duplicate of the deleted call: the deleted log's own, which the deletion takes
            // away, unless the call's log of the other category holds it (a call may be filed in both),
            // which keeps it.
            const Cursore* altra = esclusa.categoria == 0 ? &f[1] : esclusa.categoria == 1 ? &f[0] : nullptr;
            if (!altra || altra->fine || !uguali(d.p.call, altra->p.call) || !uguali(d.p.qso, altra->p.qso)) {
                d.avanti();
                continue;
            }
        }
        if (!d.fine && l.partecipanti.presente) {
            const std::string_view call = rtrim_view(d.p.call);
            if (!l.partecipanti.per_call[0].contains(call) && !l.partecipanti.per_call[1].contains(call))
                return rifiuto_riga(*d.a, d.k,
                                    "la stazione " + std::string(call) +
                                        " non \xE8 nella lista dei partecipanti " +
                                        l.partecipanti.file.string());
        }
        if (d.fine && f[0].fine && f[1].fine)
            return std::nullopt;
        bool preso = false;
        for (Cursore& c : f)
            if (!preso && !d.fine && !c.fine && d.p.call == c.p.call && d.p.qso == c.p.qso) {
                d.avanti();
                c.avanti();
                preso = true;
            }
        if (preso)
            continue;
        // Where they part: the declared duplicates lost the pool's record, or hold one no pool holds.
        const Cursore& x = !f[0].fine ? f[0] : f[1];
        if (!x.fine && (d.fine || d.p.call != x.p.call || d.p.qso != x.p.qso)) {
            // The record the pool holds and the duplicates do not.
            ArchivioRifiutato r;
            r.file = d.a->file;
            r.riga = d.k + 1;
            r.riga_persa = true;
            const std::string testo(x.a->riga(x.k));
            r.citata = RigaCitata{x.a->file, x.k + 1, testo};
            r.motivo = "manca il qso dichiarato doppio della stazione " +
                       stazione_di(x.p.call, x.categoria_riga()) + " che " + x.a->file.string() +
                       " ha alla riga " + std::to_string(x.k + 1);
            stazione_del_rifiuto(r, x.p.call, x.categoria_riga());
            // A line the duplicates hold where the pool's record should be is named instead when it is the
            // one changed (the record after it is the pool's).
            if (!d.fine) {
                Cursore dopo = d;
                dopo.avanti();
                if (dopo.fine || (dopo.p.call == x.p.call && dopo.p.qso == x.p.qso) || dopo.danno) {
                    ArchivioRifiutato cambiata =
                        rifiuto_riga(*d.a, d.k,
                                     "questa riga della stazione " + std::string(rtrim_view(d.p.call)) +
                                         " non \xE8 un qso dichiarato doppio di " + x.a->file.string());
                    cambiata.citata = RigaCitata{x.a->file, x.k + 1, testo};
                    stazione_del_rifiuto(cambiata, d.p.call, x.categoria_riga());
                    return cambiata;
                }
            }
            return r;
        }
        // The duplicates hold a record no pool holds.
        ArchivioRifiutato r = rifiuto_riga(*d.a, d.k,
                                           "questa riga della stazione " + std::string(rtrim_view(d.p.call)) +
                                               " non \xE8 un qso dichiarato doppio dei pool");
        for (int c = 0; c < 2; ++c)
            if (l.partecipanti.per_call[c].contains(rtrim_view(d.p.call))) {
                stazione_del_rifiuto(r, d.p.call, c);
                break;
            }
        return r;
    }
}

} // namespace volpe::coerenza
