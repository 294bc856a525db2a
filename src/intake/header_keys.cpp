#include "header_keys.h"

#include "common/text.h"

#include <algorithm>
#include <array>

namespace volpe {

namespace {

// One row of the table; the row for header line n sits at index n - 2.
struct RegolaChiave {
    std::string_view chiave;
    // Shown as it stands, followed by the text actually found on the line.
    std::string_view messaggio;
    bool ferma; // a wrong key stops the checking
};

// Lines 2 to 37.
constexpr std::array<RegolaChiave, 36> kRegole = {{
    {"TName", " problemi : alla riga 2 ci deve essere < TName= >   ", false},
    {"TDate", " problemi : alla riga 3 ci deve essere la data contest < TDate= >   ", false},
    {"PCall", " problemi : alla riga 4 ci deve essere il Call  < PCall= >   ", true},
    {"PWWLo", " problemi : alla riga 5 ci deve essere il Locatore < PWWLo= >  ", true},
    {"PExch", " problemi : alla riga 6 ci deve essere il codice scambiato   < PExch= >  ", true},
    {"PAdr1", " problemi : alla riga 7 ci deve essere indirizzo usato nel contest < PAdr1= >  ", false},
    {"PAdr2", " problemi : alla riga 8 ci deve essere indirizzo usato nel contest < PAdr2= >  ", true},
    {"PSect", " problemi : alla riga 9 ci deve essere la categoria di partecipazione < PSect= >  ", false},
    {"PBand", " problemi : alla riga 10 ci deve essere la frequenza di partecipazione < PBand= >  ", true},
    {"PClub", " problemi : alla riga 11 ci deve essere il club di appartenenza < PClub= >  ", false},
    {"RName", " problemi : alla riga 12 ci deve essere il proprio nome cognome < RName= >  ", true},
    {"RCall", " problemi : alla riga 13 ci deve essere il call responsabile < RCall= >  ", false},
    {"RAdr1", " problemi : alla riga 14 ci deve essere indirizzo del responsabile < RAdr1= >  ", true},
    {"RAdr2", " problemi : alla riga 15 ci deve essere indirizzo responsabile < RAdr2= >  ", false},
    {"RPoCo", " problemi : alla riga 16 ci deve essere zip code < RPoCo= >  ", true},
    {"RCity", " problemi : alla riga 17 ci deve essere city responsabile < RCity= >  ", false},
    {"RCoun", " problemi : alla riga 18 ci deve essere country responsabile < RCoun= >  ", true},
    {"RPhon", " problemi : alla riga 19 ci deve essere numero telefono < RPhon= >  ", false},
    {"RHBBS", " problemi : alla riga 20 ci deve essere il BBS o mail < RHBBS= >  ", true},
    {"MOpe1", " problemi : alla riga 21 ci deve essere altri operatori < MOpe1= >  ", false},
    {"MOpe2", " problemi : alla riga 22 ci deve essere altri operatori < MOpe2= >  ", true},
    {"STXEq", " problemi : alla riga 23 ci deve essere il trasmettitore < STXEq= >  ", false},
    {"SPowe", " problemi : alla riga 24 ci deve essere potenza utilizzata < SPowe= >  ", true},
    {"SRXEq", " problemi : alla riga 25 ci deve essere ricevitore < SRXEq= >  ", false},
    {"SAnte", " problemi : alla riga 26 ci deve essere antenna usata < SAnte= >  ", true},
    {"SAntH", " problemi : alla riga 27 ci deve essere altezza antenna < SAntH= >  ", false},
    {"CQSOs", " problemi : alla riga 28 ci deve essere numero qso < CQSOs= >  ", true},
    {"CQSOP", " problemi : alla riga 29 ci deve essere punti dichiarati < CQSOP= >  ", false},
    {"CWWLs", " problemi : alla riga 30 ci deve essere squares < CWWLs= >  ", true},
    {"CWWLB", " problemi : alla riga 31 ci deve essere punti bonus < CWWLB= >  ", false},
    {"CExcs", " problemi : alla riga 32 ci deve essere numero di scambi e bonus < CExcs= >  ", true},
    {"CExcB", " problemi : alla riga 33 ci deve essere punteggio bonus su scambi < CExcB= >  ", false},
    {"CDXCs", " problemi : alla riga 34 ci deve essere numero di country dxcc < CDXCs= >  ", true},
    {"CDXCB", " problemi : alla riga 35 ci deve essere bonus su dxcc < CDXCB= >  ", false},
    {"CToSc", " problemi : alla riga 36 ci deve essere Punteggio totale < CToSc= >  ", true},
    {"CODXC", " problemi : alla riga 37 ci deve essere call e locator DX < CODXC= >  ", true},
}};
// A line passes when it starts with its key, which is the line's first five characters.
static_assert(std::ranges::all_of(kRegole, [](const RegolaChiave& r) { return r.chiave.size() == 5; }));

} // namespace

// Shares its text with the first line of `kMessaggioTitoloErrato`, which is built by joining that
// same literal with a second line.
const char* const kLetturaInterrotta =
    " lettura  interrotta, controlla il file EDI esterno a questo programma\r";
const char* const kMessaggioTitoloErrato =
    " lettura  interrotta, controlla il file EDI esterno a questo programma\r"
    " il file \xE8 stato spostato nella dir 'X-Log da ricontrollare'";

std::string_view chiave_intestazione(int riga) {
    if (riga < 2 || riga > kRigheIntestazione)
        return {};
    return kRegole[static_cast<std::size_t>(riga - 2)].chiave;
}

bool controlla_chiavi(const StrutturaLog& log, Dialogs& dialogs) {
    // A first line that is not a REG1TEST title stops everything: no key is checked and the header
    // counts as wrong. This compare is exact and case-sensitive, and a line shorter than six
    // characters never matches.
    if (log.riga(1).compare(0, 6, "[REG1T") != 0) {
        dialogs.message(" problemi con intestazione  assicurati che sia un file .EDI");
        return true;
    }
    bool errore = false;
    for (int k = 2; k <= kRigheIntestazione; ++k) {
        const RegolaChiave& r = kRegole[static_cast<std::size_t>(k - 2)];
        const std::string& riga = log.riga(k);
        if (starts_with_ci(riga, r.chiave))
            continue;
        // Each fault gets its own message, so several can appear before a stopping rule or the end
        // of the header.
        dialogs.message(std::string(r.messaggio) + " invece ho trovato : " + riga);
        errore = true;
        if (r.ferma)
            break;
    }
    return errore;
}

} // namespace volpe
