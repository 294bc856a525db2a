// Header values of lines 15 to 37: the station's equipment, the declared counts and score, the longest QSO.

#include "intake/header_values.h"

#include "common/errors.h"
#include "common/text.h"
#include "contest/main_window_controls.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

namespace volpe {

using namespace ctl::frm_log;

namespace {

// Blocks of the run's error-location numbers for these lines.
int blocco_della_riga(int riga) {
    switch (riga) {
    case 30:
        return 6530;
    case 31:
        return 6540;
    case 32:
        return 6560;
    case 33:
        return 6570;
    case 34:
        return 6580;
    default:
        return riga < 30 ? 6500 : 6590;
    }
}

// A value the logging program computes is missing: the log cannot be taken in.
std::string dato_mancante(const std::string& riga, const std::string& rimedio) {
    return " ATTENZIONE \r" + riga +
           "\r"
           " Questo dato NON \xE8 optional, \xE8 calcolato dal programma utilizzato \r"
           " per generare il file edi e non deve essere mancante o manomesso.\r"
           " Questo log non pu\xF2 essere inserito.\r"
           " \r" +
           rimedio;
}

std::string manipolato(int riga) {
    return " errore inaspettato . probabili dati alterati riga " + std::to_string(riga) +
           " nell'intestazione. Log manipolato";
}

} // namespace

namespace {

// What lines 15 to 37 hold, read before anything is shown or said: the boxes of the lines read with their
// texts, in line order, the messages in line order, and how the reading ended. A line that refuses the log
// ends the reading after its message; a line without value (other than 30 to 34) ends it with an error,
// raised once the boxes are shown and the messages given.
struct LetturaDichiarati {
    struct Casella {
        const char* nome;
        std::string testo;
    };
    std::vector<Casella> caselle;
    bool asl_errata = false;           // the height above sea level is 0 or not a number: `asl` in red
    std::vector<std::string> messaggi; // warnings, then the refusal's message
    // The warnings that say the log will be taken in all the same, by their place in `messaggi`: a log these
    // lines then refuse is told the refusal alone.
    std::vector<std::size_t> avvisi_inserito;
    EsitoIntestazione esito = EsitoIntestazione::Valida;
    bool riarma_lettura = false; // the refusal leaves "Leggi file .EDI" shown and the filing hidden
    bool letta_intera = false;   // every line read: the log's button turns light green
    std::exception_ptr errore;
};

LetturaDichiarati leggi_dichiarati(StrutturaLog& log, ValoriIntestazione& v, int& blocco) {
    LetturaDichiarati l;
    auto casella = [&](const char* nome, std::string testo) {
        l.caselle.push_back({nome, std::move(testo)});
    };
    // The value of line k; lines 30 to 34 report a line without value and go on with an empty one.
    bool senza_valore = false;
    auto valore = [&](int k) {
        blocco = blocco_della_riga(k);
        senza_valore = false;
        if (k >= 30 && k <= 34 && log.riga(k).size() < 6) {
            l.messaggi.push_back(manipolato(k == 34 ? 33 : k));
            senza_valore = true;
            return std::string();
        }
        return valore_intestazione(log.riga(k));
    };
    auto rifiuta = [&](EsitoIntestazione e, std::string messaggio) {
        l.messaggi.push_back(std::move(messaggio));
        l.esito = e;
        return l;
    };
    auto avvisa_inserito = [&](std::string messaggio) {
        l.avvisi_inserito.push_back(l.messaggi.size());
        l.messaggi.push_back(std::move(messaggio));
    };

    try {
        valore(15);
        casella(kCodicepostale, valore(16));
        casella(kCitta, valore(17));
        casella(kNazione, valore(18));
        casella(kTelefono, valore(19));
        casella(kBBS, valore(20));
        v.altriop = valore(21);
        casella(kAltriop, v.altriop);
        casella(kAltriop2, valore(22));
        casella(kTrasmettitore, valore(23));

        // Line 24: the power in watts, at most 500; a decimal comma counts as a point.
        casella(kPotenza, valore(24));
        std::string& riga = log.riga_mut(24);
        for (char& c : riga)
            if (c == ',')
                c = '.';
        v.potenza_watt = val(valore_intestazione(riga));
        if (v.potenza_watt > 500)
            v.potenza_watt = 500;
        v.campo_potenza = cut(num_text(v.potenza_watt) + std::string(7, ' '), 5);

        casella(kRicevitore, valore(25));
        const std::string antenna = valore(26);
        casella(kAntenna, antenna);
        v.campo_antenna = fit(antenna, 20);

        // Line 27: height above ground;height above sea level (digits only, else "0").
        {
            std::string h = valore(27);
            auto p = h.find(';');
            if (p == std::string::npos) {
                h = " ; ";
                p = 1;
            }
            v.altezza_antenna = h.substr(0, p);
            casella(kAltezzadaterra, v.altezza_antenna);
            const std::string letta = h.substr(p + 1);
            v.altezza_asl = letta.empty() ? ";" : letta;
            l.asl_errata = v.altezza_asl == "0";
            bool errata = false;
            for (char c : v.altezza_asl) {
                if (c < '0' || c > '9') {
                    v.altezza_asl = "0";
                    errata = true;
                    break;
                }
            }
            l.asl_errata = l.asl_errata || errata;
            casella(kAsl, errata ? v.altezza_asl + "  -  " + letta : v.altezza_asl);
            v.campo_asl = fit(v.altezza_asl, 8);
        }

        // Line 28: declared valid QSOs;band multiplier.
        {
            std::string q = valore(28);
            if (q.find(';') == std::string::npos) {
                q += ";";
                avvisa_inserito(" Attenzione, il log verr\xE0 inserito ugualmente ma \r"
                                " questo log \xE8 stato manipolato\r"
                                " cancellando dei dati alla riga 28 ( qso validi) ");
            }
            const auto p = q.find(';');
            v.qso_validi_testo = q.substr(0, p);
            casella(kQsovalidi, v.qso_validi_testo);
            v.campo_qso = ltrim(cut(v.qso_validi_testo + std::string(6, ' '), 5));
            if (val(v.qso_validi_testo) == 0)
                return rifiuta(EsitoIntestazione::ZeroQso,
                               " sono stati dichiarati ZERO qso \r"
                               " se non ci sono qso, il log non pu\xF2 essere inserito. Controlla");
            casella(kMoltdiband, q.substr(p + 1));
        }

        // Line 29: the declared QSO points.
        v.puntiqrb = valore(29);
        casella(kPuntiqrb, v.puntiqrb);
        if (v.puntiqrb.empty()) {
            l.riarma_lettura = true;
            return rifiuta(
                EsitoIntestazione::PuntiMancanti,
                dato_mancante(" alla riga 29 (CQSOP=) manca il numero del punteggio dichiarato.",
                              " Inserisci in quella riga il valore che c'\xE8 alla riga 'CToSc=' \r"
                              " sulla stessa intestazione del log"));
        }

        // Lines 30 to 33: squares and exchanges (the boxes only). A line without value leaves its boxes as
        // they were.
        auto tre_caselle = [&](int k, const char* a, const char* b, const char* c) {
            const std::string testo = valore(k);
            if (senza_valore)
                return;
            const TreParti t = tre_parti(testo);
            casella(a, t.a);
            casella(b, t.b);
            casella(c, t.c);
        };
        auto una_casella = [&](int k, const char* box) {
            const std::string testo = valore(k);
            if (!senza_valore)
                casella(box, testo);
        };
        tre_caselle(30, kSquares, kBonuswwl, kMoltwwl);
        una_casella(31, kPuntibonus);
        tre_caselle(32, kNumscambi, kBonuscambi, kMoltscambi);
        una_casella(33, kPbscambi);

        // Line 34: the DXCC countries, bonus and multiplier, all three required.
        {
            const std::string d = valore(34);
            const auto p1 = d.find(';');
            if (p1 == std::string::npos)
                return rifiuta(
                    EsitoIntestazione::Riga34Incompleta,
                    " alla riga 34 dell'intestazione manca il primo dato di 3. Log NON affidabile");
            const auto p2 = d.find(';', p1 + 1);
            if (p2 == std::string::npos) {
                casella(kPaesiDXCC, d.substr(0, p1));
                return rifiuta(EsitoIntestazione::Riga34Incompleta,
                               " alla riga 34 dell'intestazione manca un dato di 3. Log NON affidabile");
            }
            const TreParti t = tre_parti(d);
            casella(kPaesiDXCC, t.a);
            casella(kBonusDXCC, t.b);
            casella(kMoltDXCC, t.c);
        }
        casella(kPuntiDXCC, valore(35));

        // Line 36: the declared total score.
        v.punti_dichiarati = valore(36);
        casella(kQRB, v.punti_dichiarati);
        if (v.punti_dichiarati.empty()) {
            l.riarma_lettura = true;
            return rifiuta(
                EsitoIntestazione::TotaleMancante,
                dato_mancante(" alla riga 36 (CToSc=) manca il valore del punteggio totale ottenuto.",
                              " Inserisci in quella riga il valore del totale dei punti di tutti i qso"));
        }

        // Line 37: call;locator;km of the longest QSO.
        std::string dx = valore(37);
        if (dx.empty()) {
            dx = ";;";
            avvisa_inserito(" Attenzione, il log verr\xE0 inserito ugualmente ma \r"
                            " questo log \xE8 stato manipolato \r"
                            " cancellando i dati della riga 37 (dati del qso Dx)");
        }
        const TreParti t = tre_parti(dx);
        casella(kCalldx, t.a);
        v.campo_calldx = fit(t.a, 10);
        casella(kLocdx, t.b);
        casella(kQrbdx, trim(t.c));
        v.campo_qrbdx = cut(ltrim(t.c + std::string(5, ' ')), 5);
        l.letta_intera = true;
    } catch (const std::exception&) {
        l.errore = std::current_exception();
    }
    return l;
}

void mostra_dichiarati(const LetturaDichiarati& l, Screen& screen) {
    for (const auto& c : l.caselle) {
        if (c.nome == std::string_view(kAsl) && l.asl_errata)
            screen.background(kAsl, colours::kRed);
        screen.text(c.nome, c.testo);
    }
    if (l.riarma_lettura) {
        screen.visible(kCaricaedi, true);
        screen.visible(kMarcafile, false);
    }
    if (l.letta_intera)
        screen.background(kCaricaedi, colours::kLightGreen);
}

EsitoIntestazione conferma_dichiarati(const LetturaDichiarati& l, Dialogs& dialogs) {
    // A log these lines refuse is not taken in all the same: it hears only why it is refused.
    const bool respinto = l.esito != EsitoIntestazione::Valida || l.errore;
    for (std::size_t i = 0; i < l.messaggi.size(); ++i)
        if (!respinto || std::ranges::find(l.avvisi_inserito, i) == l.avvisi_inserito.end())
            dialogs.message(l.messaggi[i]);
    if (l.errore)
        std::rethrow_exception(l.errore);
    return l.esito;
}

} // namespace

EsitoIntestazione leggi_valori_dichiarati(StrutturaLog& log, ValoriIntestazione& v, Screen& screen,
                                          Dialogs& dialogs, int& blocco) {
    const LetturaDichiarati l = leggi_dichiarati(log, v, blocco);
    mostra_dichiarati(l, screen);
    return conferma_dichiarati(l, dialogs);
}

} // namespace volpe
