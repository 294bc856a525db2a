// Header values of lines 2 to 14: contest dates, the station's call, locator and province, category and band.

#include "intake/header_values.h"

#include "common/call_rule.h"
#include "common/errors.h"
#include "common/locator.h"
#include "common/text.h"

namespace volpe {

namespace {

std::string nome_mese(const std::string& data) {
    static const char* const kMesi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                        "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                        "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    const std::string mm = mid(data, 3, 2);
    for (int m = 1; m <= 12; ++m) {
        const std::string atteso = (m < 10 ? "0" : "") + std::to_string(m);
        if (mm == atteso)
            return kMesi[m - 1];
    }
    return " mese non valido";
}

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

std::string valore_intestazione(const std::string& riga) {
    if (riga.size() < 6)
        throw VolpeError(5, "header line without value");
    return riga.substr(6);
}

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

EsitoIntestazione leggi_valori_stazione(StrutturaLog& log, const DatiContest& contest,
                                        const ProvinceTable& province, ValoriIntestazione& v,
                                        IntakeScreen& screen, Dialogs& dialogs, int& blocco) {
    blocco = 300;

    // Line 2: the contest name.
    v.nome_contest = valore_intestazione(log.riga(2));
    screen.text("NomeContest", v.nome_contest);

    // Line 3: the contest dates, "start;end" (only the last six characters of each count).
    {
        const std::string valore = valore_intestazione(pad(log.riga(3), 17));
        auto p = valore.find(';');
        const std::size_t pos = p == std::string::npos ? 9 : p + 1;
        const std::string datainizio = left(valore, pos - 1);
        const std::string datafine = mid(valore, pos + 1);
        screen.text("datainizio", datainizio);
        screen.text("Datafine", datafine);
        const std::string inizio = right(datainizio, 6);
        const std::string fine = right(datafine, 6);
        auto del_contest = [&](const std::string& d) {
            return d == contest.data_inizio_contest || d == contest.data_fine_contest;
        };
        if (!del_contest(inizio) || !del_contest(fine)) {
            dialogs.show(MessageBox{messaggio_data_errata(contest, inizio, fine, v.nome_contest),
                                    {},
                                    Buttons::Ok,
                                    Icon::Critical,
                                    1});
            return EsitoIntestazione::DataErrata;
        }
    }

    // Line 4: the station's call.
    {
        const std::string valore = valore_intestazione(log.riga(4));
        screen.text("Callusato", valore);
        std::string call = upper_ascii(left(valore, 12) + std::string(15, ' '));
        int cifre = 0;
        for (char c : call) {
            if (c == '/' || c == '-' || c == '_')
                break;
            if (c >= '0' && c <= '9')
                ++cifre;
        }
        if (cifre == 0) {
            screen.background("Callusato", colours::kLightRed);
            dialogs.message(" ATTENZIONE il call non ha il numero.\r"
                            " Esci dal programma e correggi il log manualmente.\r"
                            " Inserimento annullato.");
            return EsitoIntestazione::CallSenzaNumero;
        }
        for (char& c : call)
            if (c == '-')
                c = '/';
        v.call_log = fit(call, 12);
        // The call names the station's error list: only letters, digits and "/" may reach a file name.
        if (!call_ammesso(v.call_log)) {
            screen.background("Callusato", colours::kLightRed);
            dialogs.message(" ATTENZIONE il call contiene caratteri non ammessi.\r"
                            " Sono ammessi solo lettere, numeri e /.\r"
                            " Esci dal programma e correggi il log manualmente.\r"
                            " Inserimento annullato.");
            return EsitoIntestazione::CallNonValido;
        }
    }

    // Line 5: the own locator.
    {
        const std::string valore = valore_intestazione(log.riga(5));
        if (valore.empty()) {
            screen.background("locusato", colours::kRed);
            dialogs.message(" in questo log NON c'\xE8 dichiarato il locatore");
        }
        screen.text("locusato", valore);
        v.locatore_log = upper_ascii(valore);
        v.campo_locatore = left(v.locatore_log, 6);
        if (v.locatore_log.size() < 6)
            throw VolpeError(5, "own locator shorter than six characters");
        if (!locatore_valido(v.locatore_log)) {
            blocco = 6100;
            screen.background("locusato", colours::kRed);
            throw EndProgram(kLocatoreErrato);
        }
        blocco = 6200;
        if (v.call_log.front() == 'I' && v.locatore_log.compare(0, 2, "JN") != 0 &&
            v.locatore_log.compare(0, 2, "JM") != 0) {
            const Answer a = dialogs.show(MessageBox{
                " A T T E N Z I O N E !!!!\r"
                " Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia.\r"
                " Il locatore dichiarato \xE8 : " +
                    v.locatore_log +
                    "   Gli squares italiani sono solo JN o JM.\r"
                    "  \r"
                    " Vuoi confermare questo locatore ?\r"
                    "    \r"
                    " SI= avanti         NO= Termina e correggi log         ANNULLA= esci",
                " Conferma Locatore ", Buttons::YesNoCancel, Icon::Critical, 2});
            if (a == Answer::No)
                throw EndProgram(kProgrammaTerminato);
            if (a != Answer::Yes)
                return EsitoIntestazione::LocatoreAnnullato;
        }
        blocco = 6300;
        v.locatore_dichiarato = v.locatore_log;
    }

    // Line 6: the province.
    {
        const std::string valore = valore_intestazione(log.riga(6));
        screen.text("codscambiato", valore);
        v.campo_provincia = left(valore + std::string(5, ' '), 5);
        v.provincia_log = trim(v.campo_provincia);
        if (valore.empty() && v.call_log.front() == 'I') {
            screen.background("codscambiato", colours::kRed);
            dialogs.message("ATTENZIONE, manca la provincia nel log.\r \r"
                            "Il log non puo essere inserito, correggi manualmente\r"
                            "inserendo la sigla della provincia alla voce 'PExch='");
            return EsitoIntestazione::ProvinciaMancante;
        }
        const int riga = province.trova(valore);
        const bool trovata = riga > 0 && valore != "OT" && valore != "OG" && valore != "VS" && valore != "CI";
        if (!trovata) {
            screen.background("codscambiato", colours::kLightRed);
            dialogs.message(" La sigla della provincia trasmessa, \r"
                            " non \xE8 una provincia valida.\r"
                            " Il log non pu\xF2 essere inserito.");
            return EsitoIntestazione::ProvinciaNonValida;
        }
    }

    // Lines 7 to 10.
    screen.text("qthcontest", valore_intestazione(log.riga(7)));
    {
        const std::string sezione = upper_ascii(valore_intestazione(log.riga(9)));
        if (sezione == "FISSO" || sezione == "FISSA")
            log.riga_mut(9) = "PSect=1A";
        else if (sezione == "PORTATILE" || sezione == "PORTABLE")
            log.riga_mut(9) = "PSect=2A";
        screen.text("categoria", valore_intestazione(log.riga(9)));
    }
    {
        v.frequenza = valore_intestazione(log.riga(10));
        if (val(v.frequenza) == 145)
            v.frequenza = "144";
        if (val(v.frequenza) == 146)
            v.frequenza = "144";
        screen.text("frequenza", v.frequenza);
    }

    // Lines 11 to 14.
    blocco = 6302;
    screen.text("club", valore_intestazione(log.riga(11)));
    screen.text("nomecognome", valore_intestazione(log.riga(12)));
    screen.text("callmio", valore_intestazione(log.riga(13)));
    screen.text("indirizzo", valore_intestazione(log.riga(14)));
    return EsitoIntestazione::Valida;
}

} // namespace volpe
