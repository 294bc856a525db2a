// Header values of lines 2 to 14: contest dates, the station's call, locator and province, category and band.

#include "intake/header_values.h"

#include "common/call_rule.h"
#include "common/errors.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/log_archiviato.h"
#include "contest/main_window_controls.h"

#include <exception>
#include <utility>

namespace volpe {

using namespace ctl::frm_log;

namespace {

// Reads the two characters that `mid` takes from position 3 and compares them with "01" to "12".
// Anything else, including a date too short to hold them, gives " mese non valido" instead of a
// month name.
std::string nome_mese(const std::string& data) {
    static const char* const kMesi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                        "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                        "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    const std::string mm = mid(data, 3, 2);
    for (int m = 1; m <= 12; ++m) {
        // Builds the zero-padded form, so m = 5 gives "05" and m = 11 gives "11".
        const std::string atteso = (m < 10 ? "0" : "") + std::to_string(m);
        if (mm == atteso)
            return kMesi[m - 1];
    }
    return " mese non valido";
}

// Puts the contest's expected dates and name above the dates and name read from the log, with each
// date's month name. The runs of spaces and "\r" lay out the lines of the message box.
std::string messaggio_data_errata(const DatiContest& c, const std::string& inizio, const std::string& fine,
                                  const std::string& nome_contest_log) {
    return " Il log che stai per inserire  NON risulta fatto nella data del contest che stai controllando.\r"
           "  \r"
           " Controlla che il log sia dello stesso contest per il quale vuoi fare i controlli.\r"
           " Controlla la data del contest impostata prima di cominciare i controlli." +
           std::string(9, ' ') +
           "\r"
           " (formato data: AAMMGG)" +
           std::string(66, ' ') + "\r" + std::string(89, ' ') +
           "\r"
           " La data presunta del contest \xE8 : inizio =  " +
           c.data_inizio_contest + "   Fine =  " + c.data_fine_contest +
           "\r"
           " contest = " +
           c.nome_contest_scelto +
           "\r"
           " mese     = " +
           nome_mese(c.data_inizio_contest) +
           "\r"
           " " +
           std::string(63, '-') +
           "\r"
           " mentre la data letta sul log  \xE8  :  inizio =  " +
           inizio + "   Fine =  " + fine +
           "\r"
           " Contest = " +
           nome_contest_log +
           "\r"
           " mese     = " +
           nome_mese(inizio) +
           "\r"
           " ";
}

} // namespace

const char* const kLocatoreErrato = " LOCATORE ERRATO     programma terminato - controlla log ";
const char* const kProgrammaTerminato = " Programma terminato";

// A line of exactly six characters, such as "PCall=", gives an empty value; a line of five, the
// bare key, throws. "PCall=IK2ABC" gives "IK2ABC".
std::string valore_intestazione(const std::string& riga) {
    if (riga.size() < 6)
        throw VolpeError(5, "header line without value");
    return riga.substr(6);
}

// Splits on the first two ";" only: "12;34;5;6" gives a = "12", b = "34", c = "5;6"; "x;y" gives a
// = "x", b = "y", c empty; "x" gives only a.
TreParti tre_parti(const std::string& valore) {
    TreParti t;
    const auto p1 = valore.find(';');
    if (p1 == std::string::npos) {
        t.a = valore;
        return t;
    }
    t.a = valore.substr(0, p1);
    const auto p2 = valore.find(';', p1 + 1);
    if (p2 == std::string::npos) {
        t.b = valore.substr(p1 + 1);
        return t;
    }
    t.b = valore.substr(p1 + 1, p2 - p1 - 1);
    t.c = valore.substr(p2 + 1);
    return t;
}

namespace {

// What lines 2 to 14 hold, read before anything is shown or asked. The reading stops at the first line that
// refuses the log, or at an error (a line without value, an own locator that is short or not valid): the
// boxes of the lines read are shown, then the messages are given in line order, then the error is raised.
struct LetturaStazione {
    // Tells `conferma_stazione` which message to give or which outcome to return.
    // `LocatoreNonValido` ends the program instead of returning.
    enum class Fermata {
        Nessuna,
        DataErrata,
        CallSenzaNumero,
        CallNonValido,
        LocatoreNonValido, // the program ends
        ProvinciaMancante,
        ProvinciaNonValida,
    };
    int ultima_riga = 1; // the last line whose box is shown
    std::string datainizio, datafine, inizio, fine;
    std::string call_mostrato;
    std::string locatore_mostrato;
    std::string provincia_mostrata;
    std::string qth, sezione, club, nomecognome, callmio, indirizzo;
    bool locatore_mancante = false; // said before the error on the short locator
    bool locatore_estero = false;   // an Italian call with a locator outside JN and JM: the operator confirms
    Fermata fermata = Fermata::Nessuna;
    // Kept rather than thrown so the boxes of the lines read and the earlier messages still come
    // first.
    std::exception_ptr errore; // raised once the boxes are shown and the messages given
};

using Fermata = LetturaStazione::Fermata;

// Each line's value is read before `ultima_riga` moves to it, so a throwing line leaves its box
// unshown. A refusal sets `fermata` and returns at once, which skips every later line.
LetturaStazione leggi_stazione(StrutturaLog& log, const DatiContest& contest, const ProvinceTable& province,
                               ValoriIntestazione& v, int& blocco) {
    LetturaStazione l;
    try {
        // Line 2: the contest name.
        v.nome_contest = valore_intestazione(log.riga(2));
        l.ultima_riga = 2;

        // Line 3: the contest dates, "start;end" (only the last six characters of each count).
        const std::string date = valore_intestazione(pad(log.riga(3), 17));
        const auto p = date.find(';');
        const std::size_t pos = p == std::string::npos ? 9 : p + 1;
        l.datainizio = left(date, pos - 1);
        l.datafine = mid(date, pos + 1);
        l.ultima_riga = 3;
        // Only the last six characters are compared: "20230506" becomes "230506". Start and end
        // must each equal either contest day, so a log dated on the end day only still passes.
        l.inizio = right(l.datainizio, 6);
        l.fine = right(l.datafine, 6);
        auto del_contest = [&](const std::string& d) {
            return d == contest.data_inizio_contest || d == contest.data_fine_contest;
        };
        if (!del_contest(l.inizio) || !del_contest(l.fine)) {
            l.fermata = Fermata::DataErrata;
            return l;
        }

        // Line 4: the station's call, with a digit before any "/", "-" or "_".
        l.call_mostrato = valore_intestazione(log.riga(4));
        l.ultima_riga = 4;
        // Counting stops at the first "/", "-" or "_", and the spaces added never count as digits.
        // "IK2ABC/P" has one digit, but "P/IK2ABC" has none and is refused.
        std::string call = upper_ascii(left(l.call_mostrato, 12) + std::string(15, ' '));
        int cifre = 0;
        for (char c : call) {
            if (c == '/' || c == '-' || c == '_')
                break;
            if (c >= '0' && c <= '9')
                ++cifre;
        }
        if (cifre == 0) {
            l.fermata = Fermata::CallSenzaNumero;
            return l;
        }
        v.call_log = call_log_di(l.call_mostrato);
        // The call names the station's error list: only letters, digits and "/" may reach a file name.
        if (!is_allowed_call(v.call_log)) {
            l.fermata = Fermata::CallNonValido;
            return l;
        }

        // Line 5: the own locator.
        l.locatore_mostrato = valore_intestazione(log.riga(5));
        l.ultima_riga = 5;
        // Recorded before the length check, so an empty locator gets both its red box and its
        // message before the short-locator error is raised.
        l.locatore_mancante = l.locatore_mostrato.empty();
        v.locatore_log = upper_ascii(l.locatore_mostrato);
        v.campo_locatore = left(v.locatore_log, 6);
        if (v.locatore_log.size() < 6)
            throw VolpeError(5, "own locator shorter than six characters");
        if (!locatore_valido(v.locatore_log)) {
            blocco = 6100;
            l.fermata = Fermata::LocatoreNonValido;
            return l;
        }
        blocco = 6200;
        // Example: call "IK2ABC" with locator "JO22XX" asks the operator to confirm. Calls that do
        // not start with "I" are never asked.
        l.locatore_estero = v.call_log.front() == 'I' && v.locatore_log.compare(0, 2, "JN") != 0 &&
                            v.locatore_log.compare(0, 2, "JM") != 0;
        blocco = 6300;
        v.locatore_dichiarato = v.locatore_log;

        // Line 6: the province.
        l.provincia_mostrata = valore_intestazione(log.riga(6));
        l.ultima_riga = 6;
        // Always five characters: "MI" becomes "MI   " here and "MI" in `provincia_log`.
        v.campo_provincia = left(l.provincia_mostrata + std::string(5, ' '), 5);
        v.provincia_log = trim(v.campo_provincia);
        const std::string& pr = l.provincia_mostrata;
        // Only Italian calls are refused here for an empty PExch. Other stations go on to the
        // table lookup.
        if (pr.empty() && v.call_log.front() == 'I') {
            l.fermata = Fermata::ProvinciaMancante;
            return l;
        }
        const int riga = province.find(pr);
        // The code must be found at a row above 0 and must not be one of the four codes listed,
        // even when the table holds it.
        if (!(riga > 0 && pr != "OT" && pr != "OG" && pr != "VS" && pr != "CI")) {
            l.fermata = Fermata::ProvinciaNonValida;
            return l;
        }

        // Lines 7 to 10.
        l.qth = valore_intestazione(log.riga(7));
        l.ultima_riga = 7;
        const std::string sezione = upper_ascii(valore_intestazione(log.riga(9)));
        // Row 9 of the log is rewritten so the category reads as a code. The value is then read
        // again, so the box shows "1A" or "2A" rather than the word typed.
        if (sezione == "FISSO" || sezione == "FISSA")
            log.riga_mut(9) = "PSect=1A";
        else if (sezione == "PORTATILE" || sezione == "PORTABLE")
            log.riga_mut(9) = "PSect=2A";
        l.sezione = valore_intestazione(log.riga(9));
        l.ultima_riga = 9;
        v.frequenza = valore_intestazione(log.riga(10));
        // Both 145 and 146 are kept as "144"; any other value stays as written.
        if (val(v.frequenza) == 145)
            v.frequenza = "144";
        if (val(v.frequenza) == 146)
            v.frequenza = "144";
        l.ultima_riga = 10;

        // Lines 11 to 14.
        blocco = 6302;
        l.club = valore_intestazione(log.riga(11));
        l.ultima_riga = 11;
        l.nomecognome = valore_intestazione(log.riga(12));
        l.ultima_riga = 12;
        l.callmio = valore_intestazione(log.riga(13));
        l.ultima_riga = 13;
        l.indirizzo = valore_intestazione(log.riga(14));
        l.ultima_riga = 14;
    } catch (const std::exception&) {
        l.errore = std::current_exception();
    }
    return l;
}

// The boxes of the lines read, with the colour of the value that stops the reading.
void mostra_stazione(const LetturaStazione& l, const ValoriIntestazione& v, Screen& screen) {
    if (l.ultima_riga >= 2)
        screen.text(kNomeContest, v.nome_contest);
    if (l.ultima_riga >= 3) {
        screen.text(kDatainizio, l.datainizio);
        screen.text(kDatafine, l.datafine);
    }
    if (l.ultima_riga >= 4) {
        screen.text(kCallusato, l.call_mostrato);
        if (l.fermata == Fermata::CallSenzaNumero || l.fermata == Fermata::CallNonValido)
            screen.background(kCallusato, colours::kLightRed);
    }
    if (l.ultima_riga >= 5) {
        if (l.locatore_mancante || l.fermata == Fermata::LocatoreNonValido)
            screen.background(kLocusato, colours::kRed);
        screen.text(kLocusato, l.locatore_mostrato);
    }
    if (l.ultima_riga >= 6) {
        screen.text(kCodscambiato, l.provincia_mostrata);
        if (l.fermata == Fermata::ProvinciaMancante)
            screen.background(kCodscambiato, colours::kRed);
        else if (l.fermata == Fermata::ProvinciaNonValida)
            screen.background(kCodscambiato, colours::kLightRed);
    }
    if (l.ultima_riga >= 7)
        screen.text(kQthcontest, l.qth);
    if (l.ultima_riga >= 9)
        screen.text(kCategoria, l.sezione);
    if (l.ultima_riga >= 10)
        screen.text(kFrequenza, v.frequenza);
    const std::pair<const char*, const std::string*> righe_11_14[] = {
        {kClub, &l.club}, {kNomecognome, &l.nomecognome}, {kCallmio, &l.callmio}, {kIndirizzo, &l.indirizzo}};
    for (int k = 11; k <= 14; ++k)
        if (l.ultima_riga >= k)
            screen.text(righe_11_14[k - 11].first, *righe_11_14[k - 11].second);
}

// The messages and the question of the lines read, in line order; then the error that stopped the reading.
EsitoIntestazione conferma_stazione(const LetturaStazione& l, const DatiContest& contest,
                                    const ValoriIntestazione& v, Dialogs& dialogs) {
    switch (l.fermata) {
    case Fermata::DataErrata:
        dialogs.show(MessageBox{messaggio_data_errata(contest, l.inizio, l.fine, v.nome_contest),
                                {},
                                Buttons::Ok,
                                Icon::Critical,
                                1});
        return EsitoIntestazione::DataErrata;
    case Fermata::CallSenzaNumero:
        dialogs.message(" ATTENZIONE il call non ha il numero.\r"
                        " Esci dal programma e correggi il log manualmente.\r"
                        " Inserimento annullato.");
        return EsitoIntestazione::CallSenzaNumero;
    case Fermata::CallNonValido:
        dialogs.message(" ATTENZIONE il call contiene caratteri non ammessi.\r"
                        " Sono ammessi solo lettere, numeri e /.\r"
                        " Esci dal programma e correggi il log manualmente.\r"
                        " Inserimento annullato.");
        return EsitoIntestazione::CallNonValido;
    case Fermata::LocatoreNonValido:
        throw EndProgram(kLocatoreErrato);
    default:
        break;
    }
    if (l.locatore_mancante)
        dialogs.message(" in questo log NON c'\xE8 dichiarato il locatore");
    if (l.locatore_estero) {
        const Answer a = dialogs.show(
            MessageBox{" A T T E N Z I O N E !!!!\r"
                       " Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia.\r"
                       " Il locatore dichiarato \xE8 : " +
                           v.locatore_log +
                           "   Gli squares italiani sono solo JN o JM.\r"
                           "  \r"
                           " Vuoi confermare questo locatore ?\r"
                           "    \r"
                           " SI= avanti         NO= Termina e correggi log         ANNULLA= esci",
                       " Conferma Locatore ", Buttons::YesNoCancel, Icon::Critical, 2});
        // No ends the program; Yes goes on; Cancel, or any other answer, leaves the log in place
        // as `LocatoreAnnullato`.
        if (a == Answer::No)
            throw EndProgram(kProgrammaTerminato);
        if (a != Answer::Yes)
            return EsitoIntestazione::LocatoreAnnullato;
    }
    switch (l.fermata) {
    case Fermata::ProvinciaMancante:
        dialogs.message("ATTENZIONE, manca la provincia nel log.\r \r"
                        "Il log non puo essere inserito, correggi manualmente\r"
                        "inserendo la sigla della provincia alla voce 'PExch='");
        return EsitoIntestazione::ProvinciaMancante;
    case Fermata::ProvinciaNonValida:
        dialogs.message(" La sigla della provincia trasmessa, \r"
                        " non \xE8 una provincia valida.\r"
                        " Il log non pu\xF2 essere inserito.");
        return EsitoIntestazione::ProvinciaNonValida;
    default:
        break;
    }
    // Reached only when nothing refused the log, so the error shows after every message for the
    // lines read.
    if (l.errore)
        std::rethrow_exception(l.errore);
    return EsitoIntestazione::Valida;
}

} // namespace

EsitoIntestazione leggi_valori_stazione(StrutturaLog& log, const DatiContest& contest,
                                        const ProvinceTable& province, ValoriIntestazione& v, Screen& screen,
                                        Dialogs& dialogs, int& blocco) {
    blocco = 300;
    const LetturaStazione l = leggi_stazione(log, contest, province, v, blocco);
    mostra_stazione(l, v, screen);
    return conferma_stazione(l, contest, v, dialogs);
}

} // namespace volpe
