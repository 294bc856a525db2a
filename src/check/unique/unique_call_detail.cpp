#include "check/unique/unique_call_detail.h"

#include "check/unique/probable_call.h"
#include "check/unique/unique_call_presences.h"
#include "check/unique/unique_call_warnings.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace volpe {

using namespace std::string_view_literals;

namespace {

// What a similar-call row shows of a library line: of an Italian log's line, the columns up to the exchange's
// fifth; of another, parts of its fields and its last 12 characters; of a narrower pass's line, the columns
// up to the exchange's first.
constexpr std::size_t kTestaSimile = 5;
constexpr std::size_t kCodaSimile = 12;
constexpr std::size_t kTestaSimileStretto = 1;

// What the similar-call passes found.
struct Simili {
    bool trovato = false;         // a pass listed a line
    bool titolare_estero = false; // a similar line belongs to a foreign log
};

// A line of another log as a similar call: its columns up to the exchange's `testa`-th, naming its titolare
// and its worked call.
RigaSimile riga_altro_log(const RigaLibreria& r, std::size_t testa) {
    return RigaSimile{std::string(r.linea().fino_allo_scambio(testa)), std::string(r.titolare()),
                      trim(r.call())};
}

// `nel_locatore`: the other logs' lines in the entry's locator, in their order.
Simili passi_simili(FrameUnici& f, const DatiVerdetto& v, ElencoScelto<RigaSimile>& simili,
                    const DatiUnici& d, const std::vector<const RigaLibreria*>& nel_locatore) {
    Simili s;
    const std::string& call = v.call_selezionato;
    // Containment: at most five lines.
    int n = 0;
    for (const RigaLibreria* r : d.altre.contenenti(call, 5)) {
        ++n;
        if (!r->titolare().empty() && r->titolare().front() == 'I') {
            simili.righe.push_back(riga_altro_log(*r, kTestaSimile));
        } else {
            // A foreign log's line shows its worked call first.
            simili.righe.push_back(RigaSimile{std::string(r->linea().da_call_lavorato(15)) + "..." +
                                                  std::string(r->linea().da_punti(2, 15)) + "..." +
                                                  trim(right(r->riga, kCodaSimile)),
                                              trim(r->call()), std::string(r->titolare())});
            f.colore_casella_rossa = colours::kRed;
            s.titolare_estero = true;
        }
        s.trovato = true;
        if (n >= 5)
            break;
        f.casella_rossa = call;
    }
    if (s.trovato)
        simili.righe.push_back(RigaSimile::separatore(std::string(kSeparatoreSimili)));
    if (s.titolare_estero) {
        f.label_simili = " IL call unico \xE8 presente nei log esteri";
        f.colore_label_simili = colours::kYellow;
    }
    // The narrower passes, in the same locator, while nothing was found.
    struct Passo {
        Colour colore;
        std::string testo;
        bool (*prova)(std::string_view lavorato, const std::string& call);
    };
    const std::string prime4 = left(call, 4), da2 = mid(call, 2, 3), ultime3 = right(call, 3);
    const Passo passi[] = {
        {colours::kRed, left(call, 2) + "-" + right(call, 2),
         [](std::string_view l, const std::string& c) {
             return left(l, 2) == left(c, 2) && right(l, 2) == right(c, 2);
         }},
        {colours::kYellow, ultime3,
         [](std::string_view l, const std::string& c) {
             return l.find(right(c, 3)) != std::string_view::npos;
         }},
        {colours::kYellow, da2,
         [](std::string_view l, const std::string& c) {
             return l.find(mid(c, 2, 3)) != std::string_view::npos;
         }},
        {colours::kYellow, prime4,
         [](std::string_view l, const std::string& c) {
             return l.find(left(c, 4)) != std::string_view::npos;
         }},
    };
    for (const Passo& p : passi) {
        if (s.trovato)
            break;
        for (const RigaLibreria* r : nel_locatore) {
            if (r->locatore() != v.locatore_selezionato || !p.prova(rtrim_view(r->call()), call))
                continue;
            simili.righe.push_back(riga_altro_log(*r, kTestaSimileStretto));
            f.colore_casella_rossa = p.colore;
            f.casella_rossa = p.testo;
            s.trovato = true;
        }
    }
    return s;
}

} // namespace

void suggerisci_verdetto(FrameUnici& f, DatiVerdetto& v, bool titolare_estero) {
    const std::size_t c = f.lista_call_unici.size();
    const int s = v.decisione_suggerita, x = v.unico_confermato, ff = v.trovato_in_log_esteri;
    const int e = titolare_estero ? 1 : 0;
    enum Bottone { ok, marca };
    struct Risultato {
        int regola;
        Bottone acceso;
        Colour colore;
        std::string_view focus;
    };
    std::optional<Risultato> esito;
    if (c > 0 && s == 0 && ff == 0 && x == 0 && e == 0)
        esito = Risultato{1, marca, colours::kYellow, "error_call_unici"sv};
    else if (c > 0 && s == 1)
        esito = Risultato{2, ok, colours::kGreen, "ok_call_unici"sv};
    else if (c == 0 && s == 0 && ff == 0 && x == 1)
        esito = Risultato{3, marca, colours::kYellow, "marca_unico"sv};
    else if (c == 0 && s == 0 && ff == 1)
        esito = Risultato{4, ok, colours::kGreen, "ok_call_unici"sv};
    else if (c > 0 && s == 0 && ff == 0 && x == 1)
        esito = Risultato{5, marca, colours::kYellow, "marca_unico"sv};
    else if (c == 0 && s == 0 && ff == 0 && x == 0)
        esito = Risultato{6, marca, colours::kYellow, "marca_unico"sv};
    else if (s == 0 && ff == 0 && x == 0 && e == 1)
        esito = Risultato{7, ok, colours::kGreen, "marca_unico"sv};
    if (!esito) {
        // No verdict to suggest: the search everywhere is the next step.
        if (f.error_call_unici == Colour::button_face() && f.ok_call_unici == Colour::button_face() &&
            f.Errore_locatore == Colour::button_face() && f.marca_unico == Colour::button_face())
            f.cerca_su_tutto = colours::kYellow;
        return;
    }
    v.regola = esito->regola;
    f.error_call_unici = f.ok_call_unici = f.Errore_locatore = f.marca_unico = Colour::button_face();
    (esito->acceso == ok ? f.ok_call_unici : f.marca_unico) = esito->colore;
    f.focus = std::string(esito->focus);
    if (esito->regola != 1)
        v.decisione_suggerita = 1;
}

DettaglioUnico dettaglio_unico(const DatiUnici& d, const QsoDellaStazione& voce,
                               ElencoScelto<RigaSimile>& simili) {
    DettaglioUnico out;
    FrameUnici& f = out.frame;
    DatiVerdetto& v = out.verdetto;
    // The call armed for the search in another station's log: the last look-up that arms one wins.
    std::string ricerca_su_log;
    const auto arma = [&](std::optional<std::string> call) {
        if (call) {
            ricerca_su_log = *call;
            out.da_cercare = std::move(call);
        }
    };
    simili.clear();
    const auto& partecipanti = d.partecipanti;
    f.label_simili = "Il call ' UNICO ' \xE8 molto simile a quello/i  elencati  sotto.";
    f.label12 = " nel locator     era presente       collegato da:";

    // The entry.
    prendi_voce(f, v, voce);
    const std::string& call = v.call_selezionato;
    f.internet = "cerca " + call + " su QRZ";
    if (auto box = avviso_locatore(v.locatore_selezionato))
        f.avvisi.push_back(
            MessageBox{std::move(*box), std::string(kTitoloLocatoreErrato), Buttons::Ok, Icon::Critical, 1});
    f.ric_in_quel_locatore = "cerca in " + left(v.locatore_selezionato, 4);
    f.om_un_ok = v.km_selezionato.text();

    // An entrant behind a portable call.
    const std::string partecipante = messaggio_partecipante(call, partecipanti);
    f.messaggio_unici = partecipante;
    if (!partecipante.empty()) {
        f.messaggio_alto = true;
        f.colore_messaggio_unici = colours::kYellow;
    }

    // The other logs' lines in the entry's locator, and the presences of its call.
    const std::vector<const RigaLibreria*> nel_locatore = d.altre.nel_locatore(v.locatore_selezionato);
    const std::string unico = trim(voce.call);
    const int presenze = static_cast<int>(d.altre.presenze(unico));

    const Simili trovati = passi_simili(f, v, simili, d, nel_locatore);

    // The calls worked in the same locator.
    std::size_t n_stesso_locatore = 0;
    int righe_max5 = 0;
    for (const RigaLibreria* r : nel_locatore) {
        ++n_stesso_locatore;
        aggiungi_ordinata(f.lista_call_unici.righe, riga_locatore(r->riga, " *"));
        if (d.opz_massimo_5 == 1 && ++righe_max5 == 5)
            break;
    }
    f.list2_unici.righe = ordina_unici_per_presenze(f.lista_call_unici.righe);
    if (f.lista_call_unici.size() >= 2) {
        f.messaggio_locatore_visibile = true;
        f.messaggio_locatore = "seleziona il call corretto dall'elenco e conferma";
    }

    // Nobody worked this locator: the call's lines in other categories and its declaration.
    if (n_stesso_locatore == 0) {
        f.messaggio_unici = "Nessuno ha collegato " + call + " in questa cat.";
        f.colore_messaggio_unici = colours::kYellow;
        int volte = 0;
        for (std::size_t k : d.libreria.con_call(call)) {
            const LineaLibreriaTotale r = d.libreria[k].linea();
            ++volte;
            if (volte == 2)
                f.label12 = " Questo call era presente anche in altre bande.";
            if (volte > 1 && volte < 10)
                aggiungi_ordinata(
                    f.lista_call_unici.righe,
                    RigaLocatoreUnico(r.locatore(), r.call_lavorato(), std::string(r.categoria_e_spazio())));
        }
        for (const Partecipante& p : partecipanti)
            if (p.riga().find(call) != std::string::npos) {
                f.messaggio_locatore_visibile = true;
                f.messaggio_locatore = " Nel log inviato  " + call_in_colonna(p.colonna_call()) +
                                       "ha dichiarato:  " + std::string(p.locatore());
                f.colore_messaggio_locatore = colours::kYellow;
            }
        f.aggiorna_punt_class_visibile = true;
    }

    // Look-ups.
    if (d.libreria.con_estera() && f.lista_call_unici.empty())
        cerca_unico_nei_log_esteri(f, v, simili, d, voce);
    if (!trovati.trovato)
        riempi_lista_simili(f, v, simili, d, true);
    f.focus = "Call_unici";
    v.decisione_suggerita = 0;

    // The similar call chosen: a row whose first call is the call itself, else the first row naming it.
    for (std::size_t i = 0; i < simili.size(); ++i) {
        v.unico_confermato = 0;
        v.trovato_in_log_esteri = 0;
        if (!call.empty() && simili.righe[i].call == call) {
            simili.scelta = static_cast<int>(i);
            v.unico_confermato = 1;
            break;
        }
    }
    if (simili.scelta < 0)
        for (std::size_t i = 0; i < simili.size(); ++i) {
            v.unico_confermato = 0;
            v.trovato_in_log_esteri = 0;
            if (simili.righe[i].nomina(call)) {
                simili.scelta = static_cast<int>(i);
                break;
            }
        }

    // The call sent a log.
    for (std::size_t k : partecipanti.con_call(call)) {
        const Partecipante& p = partecipanti[k];
        ricerca_su_log = call;
        f.log_calldacercare_abilitato = true;
        f.colore_log_calldacercare = colours::kYellow;
        f.messaggio_locatore_visibile = true;
        f.messaggio_locatore = " Nel log inviato  " + call_in_colonna(p.colonna_call()) +
                               "ha dichiarato:  " + std::string(p.locatore());
        f.colore_messaggio_locatore = colours::kYellow;
    }

    if (auto a = avviso_sintassi(call)) {
        f.troppi_numeri_visibile = true;
        f.timer = true;
        f.troppi_numeri = a->troppi_numeri;
        if (!a->messaggio_unici.empty())
            f.messaggio_unici = a->messaggio_unici;
        if (a->giallo)
            f.colore_messaggio_unici = colours::kYellow;
    }

    if (simili.empty() && f.lista_call_unici.size() <= 1)
        cerca_su_tutto_Click(f, v, simili, d);

    // The call in the foreign library with its locator (a foreign call only): the last such line is listed.
    if (call.empty() || call.front() != 'I') {
        const ElencoLibreriaTotale& libreria = d.libreria;
        for (std::size_t k :
             libreria.contenenti(v.locatore_selezionato, libreria.n_italiane(), libreria.size())) {
            const std::string_view r = rtrim_view(libreria[k].riga());
            if (r.find(call) == std::string_view::npos)
                continue;
            if (d.visualizza_messaggi)
                f.avvisi.push_back(MessageBox{" Il call unico, ( " + call + " ), che solo " +
                                                  d.call_in_esame +
                                                  " ha collegato,\r \xE8 stato trovato nei log esteri. ",
                                              "", Buttons::Ok, Icon::None, 1});
            simili.clear();
            simili.righe.push_back(riga_libreria_estera(r));
            v.unico_in_libreria_estera = 1;
        }
    }

    // Presences of the call and its row among the same-locator calls.
    v.presenze_call_unico = presenze;
    if (v.presenze_call_unico == 1)
        v.unica_presenza = 1;
    for (std::size_t i = 0; i < f.lista_call_unici.size(); ++i)
        if (trim(f.lista_call_unici.righe[i].call) == unico) {
            f.lista_call_unici.scelta = static_cast<int>(i);
            arma(lista_call_unici_Click(f, partecipanti));
            v.decisione_suggerita = 1;
            break;
        }

    suggerisci_verdetto(f, v, trovati.titolare_estero);
    arma(cerca_probabile(f, v, d, voce));
    // A look-up that found the call sent no log put the search out of reach: nothing is armed then.
    if (f.log_calldacercare_abilitato && !ricerca_su_log.empty())
        out.ricerca_su_log = std::move(ricerca_su_log);
    return out;
}

} // namespace volpe
