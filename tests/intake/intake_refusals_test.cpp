// One mutation of a valid log per refusal of the intake's file, structure, header and category stages: each
// case states the exact prompts the operator sees, in order, and where the log ends (untouched, renamed in
// its folder, or moved into a reject folder).

#include "intake_run_fixture.h"

#include "common/line_file.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::EdiQso;
using test::IntakeRunFixture;

// Kind of dialog a prompt expects. The test body turns each kind into its own expectation on the
// scripted dialogs: Messaggio becomes expect_message, SiNoAnnulla becomes expect_yes_no_cancel,
// and SiNo becomes expect_yes_no.
enum class Tipo { Messaggio, SiNoAnnulla, SiNo };

// One dialog the intake must show, in the order it holds within a case's prompt list. The text
// must match byte for byte, since it is handed unchanged to the dialog script.
struct Prompt {
    Tipo tipo = Tipo::Messaggio;
    std::string testo;
    // The answer the scripted dialog gives back. The test body reads it only for the two question
    // kinds; a plain message passes its text alone, so the Ok default is never used.
    Answer risposta = Answer::Ok;
};

// Builds a plain message prompt. Its answer is fixed at Ok because a message takes no choice.
Prompt M(std::string t) {
    return {Tipo::Messaggio, std::move(t), Answer::Ok};
}
// Builds a yes/no/cancel question together with the answer the script will return.
// ItalianLocatorQuestionCancelled answers Cancel, and the run then ends refused with the log
// untouched.
Prompt SNA(std::string t, Answer a) {
    return {Tipo::SiNoAnnulla, std::move(t), a};
}
// Builds a yes/no question with its scripted answer. The two band-mismatch cases use it, one
// answering No and the other Yes, so they take different exits.
Prompt SN(std::string t, Answer a) {
    return {Tipo::SiNo, std::move(t), a};
}

// Takes a 1-based row, as the intake's messages count lines, and writes the 0-based slot below it.
// Row 40 replaces l[39], the second record after the section line at row 38. The row must lie
// between 1 and l.size().
void set_line(std::vector<std::string>& l, std::size_t row, std::string text) {
    l[row - 1] = std::move(text);
}

// One refusal case: how to spoil a valid log, what the operator must see, and how and where the
// run leaves the file.
struct Caso {
    // Printed by PrintTo and also used as the test's name suffix by the generator in
    // INSTANTIATE_TEST_SUITE_P. It must therefore be unique and hold only letters, digits and
    // underscores, as googletest requires of parameter names.
    const char* nome;
    // Spoils the builder's valid log. A null function keeps the valid log, and only the file name
    // then causes the refusal; the test body checks for null before calling it.
    std::function<void(EdiBuilder&)> muta;
    std::string nome_file; // empty: the builder's own name
    // Dialogs expected in order. An empty list, as in PrefixWithoutDashOpensTheNamePanelOnly,
    // scripts no dialog at all.
    std::vector<Prompt> prompt;
    // How the run ends. Every case here is Respinto except the two that wait for a category
    // correction.
    FineIntake fine;
    // What happened to the file. Spostato and Rinominato also make the test compare the new file's
    // content with the original.
    PostoLog posto;
    // Where the log ends, relative to the program folder; empty for a log left untouched where it was.
    std::string dove;
};

// googletest finds this overload by argument-dependent lookup and prints only the name when a case
// fails. Without it, the whole struct, std::function included, would be dumped as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

// Category-call name the builder's log gets when nome_file is empty, as the expected paths of
// those cases show. It follows the CATEGORIA-CALL.EDI form that the name checks demand.
const std::string kFile = "1A-IQ2XX.edi";
// Intake folder, relative to the program folder. The trailing slash lets a file name be appended
// directly, and the test body recognises renamed-in-place logs by this prefix.
const std::string kDaInserire = "03_Log_Ita_da_inserire/";
// Reject folder for logs to be rechecked. Header refusals land here with "-bad_Title_.edi", and
// validation refusals with a "1A " prefix.
const std::string kRicontrollare = "Field_day/X-Log da ricontrollare/";
// Reject folder for faulty logs. Its header suffix is spelled "-Bad_title_.edi", with the capitals
// the other way round from kRicontrollare's.
const std::string kErrati = "Field_day/X-log errati/";

// Last message of every header refusal that moves the log to kRicontrollare. "\r" separates the
// dialog's lines, and accented letters are single-byte escapes so the comparison is byte for byte.
const std::string kTitoloErrato = " lettura  interrotta, controlla il file EDI esterno a questo programma\r"
                                  " il file \xE8 stato spostato nella dir 'X-Log da ricontrollare'";
// Shown just before each unexpected-error message, when a malformed header or section line reaches
// the intake's error trap.
const std::string kModulo003 =
    "modulo 003 -  Il LOG ha dei problemi , impossibile effettuare l' inserimento ";
// Unexpected-error text for an error number and a trap line. imprevisto(5, 1510) yields " errore
// imprevisto numero: 5 nella linea : 1510" followed by five blanks and the closing request. The
// split-record case writes its text inline because a module tag sits right after the line number
// there.
std::string imprevisto(int n, int linea) {
    return " errore imprevisto numero: " + std::to_string(n) + " nella linea : " + std::to_string(linea) +
           "     Contatta il fornitore del software";
}
// Closing message of the validation refusals that move the log to kRicontrollare. It is worded
// differently from kTitoloErrato's second line, so the two cannot be swapped.
const std::string kSpostato = " il file \xE8 stato spostato nella directory 'X-Log da ricontrollare'";
// Comes between the specific fault and kSpostato in some validation refusals only. The dot,
// tabulation and time cases go straight to the closing message.
const std::string kFallimento =
    " ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. Controlla il log.";

const std::string kTotaleMancante =
    " ATTENZIONE \r alla riga 36 (CToSc=) manca il valore del punteggio totale ottenuto.\r"
    " Questo dato NON \xE8 optional, \xE8 calcolato dal programma utilizzato \r"
    " per generare il file edi e non deve essere mancante o manomesso.\r"
    " Questo log non pu\xF2 essere inserito.\r \r"
    " Inserisci in quella riga il valore del totale dei punti di tutti i qso";
// Shown both for "CQSOs=abc;1" and for "CQSOs=abc". A count that cannot be read is taken as zero
// valid qso, and both cases are renamed "-_-log con ZERO qso.edi".
const std::string kZeroQso =
    " sono stati dichiarati ZERO qso \r se non ci sono qso, il log non pu\xF2 essere inserito. Controlla";
// Row 34 holds three values separated by ";". With no separator the first value counts as missing:
// both "CDXCs=5" and an empty "CDXCs=" give this text.
const std::string kRiga34SenzaPrimoDato =
    " alla riga 34 dell'intestazione manca il primo dato di 3. Log NON affidabile";
// Always follows a row-34 refusal, and the log then goes to kErrati with "-Bad_title_.edi".
const std::string kInXLogErrati =
    " il log non verr\xE0 inserito e sar\xE0 messo nella directory X-log errati";

// Shown when the end line lacks the recompute marker in the exact form the intake looks for. A
// marker glued to "[END;" without the expected blank counts as missing too.
const std::string kNonRicalcolato = " Il file caricato non \xE8 stato processato con il ricalcolo del qrb.\r"
                                    " Questo log non pu\xF2 essere inserito.\r  \r"
                                    " Probabilmente non hai eseguito la procedura in modo corretto\r \r"
                                    " 1) metti i log nella directory: 'log da ricalcolare' \r"
                                    " 2) esegui il punto 1 del menu Procedura di controllo.\r"
                                    " 3) esegui il punto 2 : rinomina file \r 4) inserisci il log.";
// Same text for a lower-case code and for a code the intake does not list, so both cases end the
// same way, with the log untouched.
const std::string kProvinciaNonValida = " La sigla della provincia trasmessa, \r non \xE8 una provincia "
                                        "valida.\r Il log non pu\xF2 essere inserito.";
// First message of both category refusals: a category outside the assignment, and a band that does
// not match the category.
const std::string kFuoriAssegnazione = " ATTENZIONE,  !!!  CATEGORIA FUORI ASSEGNAZIONE   !!!";
const std::string kNonCoincide = " LA CATEGORIA NON COINCIDE CON LA FREQUENZA";
// Yes leaves the log in place waiting for the category to be corrected; No moves it to
// kRicontrollare as "1A " plus the name plus "-err_categ.edi".
const std::string kVuoiProseguire = " Vuoi proseguire ?    (si) assegno categoria       (no) sposta file";

// Opening of every row-1 header message, naming kFile. The caller appends the case's own tail.
// riga1 is inserted raw, so a trailing blank in it still shows.
std::string problemi_riga1(const std::string& riga1) {
    return "                      Problemi con log di:  " + kFile +
           "   \r"
           " Controlla che l'intestazione sia conforme alle direttive IARU REG 1  \r"
           " riga 1 non conforme = " +
           riga1;
}

// Date refusal text. The run's contest dates are 200726 to 200726, while the header set by the
// case reads 200726 to 200802, so only the end date differs. The 66- and 89-blank runs reproduce
// the dialog's padding exactly.
std::string data_errata() {
    return " Il log che stai per inserire  NON risulta fatto nella data del contest che stai controllando.\r"
           "  \r"
           " Controlla che il log sia dello stesso contest per il quale vuoi fare i controlli.\r"
           " Controlla la data del contest impostata prima di cominciare i controlli.         \r"
           " (formato data: AAMMGG)" +
           std::string(66, ' ') + "\r" + std::string(89, ' ') +
           "\r"
           " La data presunta del contest \xE8 : inizio =  200726   Fine =  200726\r"
           " contest = BRUGHIERA\r"
           " mese     = Luglio\r"
           " ---------------------------------------------------------------\r"
           " mentre la data letta sul log  \xE8  :  inizio =  200726   Fine =  200802\r"
           " Contest = BRUGHIERA\r"
           " mese     = Luglio\r"
           " ";
}

// The builder's third record (line 41) with its date overwritten by "[EnD", before the log's own end line.
void terzo_record_sovrascritto(std::vector<std::string>& l) {
    l[40].replace(0, 6, "[EnD");
}

// Built once, on the first call made by ValuesIn during test registration. The cases and the
// constants they read, all defined earlier in this file, are then already initialised.
const std::vector<Caso>& casi() {
    // Spoils a fresh builder's lines with the same helper the case uses, so the expected message
    // quotes exactly the line the intake reads rather than a hand-copied record.
    static const std::string sovrascritto = [] {
        auto l = EdiBuilder().lines();
        terzo_record_sovrascritto(l);
        return l[40];
    }();
    // Each row lists, in order, the name, the mutation, the file name, the prompts, the ending,
    // the file's state and where it ends.
    static const std::vector<Caso> k = {
        {"NameAlreadyMarkedAsRefused",
         nullptr,
         "1A-IQ2XX.edi-_-log_errato.edi",
         {M(" questo file deve essere corretto prima di caricarlo")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ControlLogIsRenamedInPlace",
         [](EdiBuilder& b) { b.header(9, "PSect=Checklog"); },
         "",
         {M(" Probabile che il call vuole essere Control log. Inserimento annullato")},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-controll log.edi"},
        {"ControlLogNamedSoKeepsItsName",
         [](EdiBuilder& b) { b.header(9, "PSect=CONTROL"); },
         "1A-IQ2XX controll log.edi",
         {M(" Probabile che il call vuole essere Control log. Inserimento annullato")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"PrefixWithoutDashOpensTheNamePanelOnly",
         nullptr,
         "1A_IQ2XX.edi",
         {},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"DashAfterThePrefix",
         nullptr,
         "1A-IQ2XX-P.edi",
         {M(" A T T E N Z I O N E \r il nome del file ( 1A-IQ2XX-P.edi ) non \xE8 corretto.\r"
            " il nome file deve contenere solo [ CATEGORIA-CALL.EDI ]\r devi rinominare il file per "
            "continuare.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"TwoEdiExtensions",
         nullptr,
         "1A-IQ2XX.edi.edi",
         {M(" Ci deve essere un solo [ .EDI ]  correggi")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"TooManyDots",
         nullptr,
         "1A-IQ2XX.old.edi",
         {M(" A T T E N Z I O N E     troppi PUNTI nel nome \r il nome del file ( 1A-IQ2XX.old.edi ) non "
            "\xE8 corretto.\r"
            " il nome file deve contenere solo [ CATEGORIA-CALL.EDI ]\r devi rinominare il file per "
            "continuare.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"RecordWithFifteenSeparatorsIsRenamedBadQso",
         [](EdiBuilder& b) {
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1;59;002;59;012;TO;JN35TC;107;;;;;"); });
         },
         "",
         {M(" il qso  2 di " + kFile +
            "  non contiene i dati che servono. \r"
            "  200726;0815;IW1BBB;1;59;002;59;012;TO;JN35TC;107;;;;;        \r"
            " probabilmente il log \xE8 stato corretto manualmente.          \r"
            " Controlla che ci siano 14 punti e virgola nel record (;)    \r"
            " l'inserimento \xE8 sospeso, correggi il log.")},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-Qso 2 bad qso.edi"},
        // Read up to it, the log would lose its records after it and its own end line, with the recompute
        // marker: it is refused as a bad record, its content untouched.
        {"RecordOverwrittenByAnEndMarkerIsRenamedBadQsoUntouched",
         [](EdiBuilder& b) { b.mutate(terzo_record_sovrascritto); },
         "",
         {M(" il qso  3 di " + kFile + "  \xE8 una riga di fine log ([END) seguita da altre righe. \r  " +
            sovrascritto +
            "        \r"
            " probabilmente il log \xE8 stato corretto manualmente.          \r"
            " Controlla che la riga [END sia l'ultima del log e che nessun qso la contenga    \r"
            " l'inserimento \xE8 sospeso, correggi il log.")},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-Qso 3 bad qso.edi"},
        // The header would end at the club's line and the rewrite would lose every line after it up to the
        // "[QSORecords" line, that line too: the log is refused, its content untouched.
        {"HeaderLineHoldingQsoRecordsIsRenamedUntouched",
         [](EdiBuilder& b) { b.mutate([](auto& l) { set_line(l, 11, "PClub=QSORecords club"); }); },
         "",
         {M(" la riga  11 di " + kFile +
            "  contiene 'QSORecords' prima della riga [QSORecords. \r"
            "  PClub=QSORecords club        \r"
            " probabilmente il log \xE8 stato corretto manualmente.          \r"
            " Controlla che solo la riga [QSORecords;<qso>] contenga la parola QSORecords    \r"
            " l'inserimento \xE8 sospeso, correggi il log.")},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-riga QSORecords errata.edi"},
        {"RecordThatCannotBeSplitStopsTheRunAndStaysPut",
         [](EdiBuilder& b) { b.mutate([](auto& l) { set_line(l, 40, "200726;0815;IW1BBB 1;59"); }); },
         "",
         {M(" errore imprevisto numero: 5 nella linea : 30Modulo 001     Contatta il fornitore del "
            "software")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ZeroQsoDeclaredOnTheSectionLineStaysPut",
         [](EdiBuilder& b) { b.mutate([](auto& l) { set_line(l, 38, "[QSORecords;0]"); }); },
         "",
         {M(" Attenzione  \r In questo log \xE8 stato dichiarato che i qso sono ZERO \r"
            " controlla la riga  [QSORecords;0] del log\r  \r NON \xE8 possibile inserire un log con ZERO "
            "qso.\r"
            " propritario = " +
            kFile)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"SectionLineTooShortForItsCountReachesTheTrapOfTheLineTests",
         [](EdiBuilder& b) { b.mutate([](auto& l) { set_line(l, 38, "[QSORecords"); }); },
         "",
         {M(kModulo003), M(imprevisto(5, 1510))},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"QsoDatedOffTheContestIsMoved",
         [](EdiBuilder& b) { b.mutate([](auto& l) { l[40].replace(0, 6, "200727"); }); },
         "",
         {M("                                 ATTENZIONE                 \r"
            "     nel log di  " +
            kFile +
            " le date dei qso       \r"
            "     non corrispondono ai giorni del contest.               \r"
            "     \r"
            "     Le date del contest sono:  200726 - 200726\r"
            "     sul log risulta che la data del qso numero  3 \xE8 : <200727 >     \r"
            "  \r"
            "     Il file sar\xE0 spostato nella directory 'X-Log da ricontrollare'\r"
            "     \xE8 sar\xE0 necessario uscire e correggere il log manualmente.   ")},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad data qso  3 .edi"},
        {"FirstLineTooLongIsTheLineBreakFault",
         [](EdiBuilder& b) { b.header(1, "[REG1TEST;1] by MyLogger 2.1"); },
         "",
         {M(" \xE8 probabile che il file non sia 'formattato' correttamente' con \r"
            " i ritorni a capo per ogni record. Controlla il file con un altro programma"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"FirstLineWithATrailingBlank",
         [](EdiBuilder& b) { b.header(1, "[REG1TEST;1] "); },
         "",
         {M(problemi_riga1("[REG1TEST;1] ") + "- ci sono 13 cartteri e\r"
                                              " non inizia con la scritta : [REG1TEST;1]. Controlla il log"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"FirstLineInLowerCase",
         [](EdiBuilder& b) { b.header(1, "[reg1test;1]"); },
         "",
         {M(problemi_riga1("[reg1test;1]") + "\r il file deve iniziare con [REG1TEST;1]. Controlla il log"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"NoDigitInTheNameStaysPut",
         nullptr,
         "1A-IQXX.edi",
         {M(" ATTENZIONE,  nel nome di questo log non c'\xE8 il numero.\r"
            " Esci dal programma e correggi il nome del log manualmente.\r Inserimento annullato.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"WrongKeysOnNextLineRowsAreAllReported",
         [](EdiBuilder& b) { b.header(2, "TNam=X").header(3, "Date=200726;200726").header(4, "Call=IQ2XX"); },
         "",
         {M(" problemi : alla riga 2 ci deve essere < TName= >    invece ho trovato : TNam=X"),
          M(" problemi : alla riga 3 ci deve essere la data contest < TDate= >    invece ho trovato : "
            "Date=200726;200726"),
          M(" problemi : alla riga 4 ci deve essere il Call  < PCall= >    invece ho trovato : Call=IQ2XX"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"AWrongKeyOnAStopRowEndsTheReport",
         [](EdiBuilder& b) { b.header(4, "PCal=IQ2XX").header(5, "PWW=JN45OL"); },
         "",
         {M(" problemi : alla riga 4 ci deve essere il Call  < PCall= >    invece ho trovato : PCal=IQ2XX"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"WrongKeyOnTheLastHeaderLine",
         [](EdiBuilder& b) { b.header(37, "CODX=IK2AAA;JN45AB;12"); },
         "",
         {M(" problemi : alla riga 37 ci deve essere call e locator DX < CODXC= >   invece ho trovato : "
            "CODX=IK2AAA;JN45AB;12"),
          M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"EmptyFileIsMovedByTheBadTitleExit",
         [](EdiBuilder& b) { b.mutate([](auto& l) { l.clear(); }); },
         "",
         {M("problemi con il file edi , controlla !!!"),
          M(" problemi con intestazione  assicurati che sia un file .EDI"), M(kTitoloErrato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + kFile + "-bad_Title_.edi"},
        {"HeaderDatesOffTheContestAreRenamed",
         [](EdiBuilder& b) { b.header(3, "TDate=200726;200802"); },
         "",
         {M(data_errata())},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-data errata.edi"},
        {"CallWithoutDigitStaysPut",
         [](EdiBuilder& b) { b.header(4, "PCall=IQXX"); },
         "",
         {M(" ATTENZIONE il call non ha il numero.\r Esci dal programma e correggi il log manualmente.\r"
            " Inserimento annullato.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"CallWithACharacterNoFileNameMayHoldStaysPut",
         [](EdiBuilder& b) { b.header(4, "PCall=IQ2X*X"); },
         "",
         {M(" ATTENZIONE il call contiene caratteri non ammessi.\r Sono ammessi solo lettere, numeri e /.\r"
            " Esci dal programma e correggi il log manualmente.\r Inserimento annullato.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"EmptyOwnLocatorReachesTheTrap",
         [](EdiBuilder& b) { b.header(5, "PWWLo="); },
         "",
         {M(" in questo log NON c'\xE8 dichiarato il locatore"), M(kModulo003), M(imprevisto(5, 300))},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ItalianLocatorQuestionCancelled",
         [](EdiBuilder& b) { b.locatore("JO60AB"); },
         "",
         {SNA(" A T T E N Z I O N E !!!!\r"
              " Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia.\r"
              " Il locatore dichiarato \xE8 : JO60AB   Gli squares italiani sono solo JN o JM.\r  \r"
              " Vuoi confermare questo locatore ?\r    \r"
              " SI= avanti         NO= Termina e correggi log         ANNULLA= esci",
              Answer::Cancel)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"MissingProvinceOfAnItalianStation",
         [](EdiBuilder& b) { b.provincia(""); },
         "",
         {M("ATTENZIONE, manca la provincia nel log.\r \rIl log non puo essere inserito, correggi "
            "manualmente\r"
            "inserendo la sigla della provincia alla voce 'PExch='")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ProvinceInLowerCase",
         [](EdiBuilder& b) { b.provincia("mi"); },
         "",
         {M(kProvinciaNonValida)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ProvinceCodeNoLongerValid",
         [](EdiBuilder& b) { b.provincia("OT"); },
         "",
         {M(kProvinciaNonValida)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ZeroValidQsoDeclaredIsRenamed",
         [](EdiBuilder& b) { b.header(28, "CQSOs=abc;1"); },
         "",
         {M(kZeroQso)},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-log con ZERO qso.edi"},
        {"DeclaredQsoPointsMissing",
         [](EdiBuilder& b) { b.header(29, "CQSOP="); },
         "",
         {M(" ATTENZIONE \r alla riga 29 (CQSOP=) manca il numero del punteggio dichiarato.\r"
            " Questo dato NON \xE8 optional, \xE8 calcolato dal programma utilizzato \r"
            " per generare il file edi e non deve essere mancante o manomesso.\r"
            " Questo log non pu\xF2 essere inserito.\r \r"
            " Inserisci in quella riga il valore che c'\xE8 alla riga 'CToSc=' \r sulla stessa intestazione "
            "del log")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"Line34WithoutItsFirstSeparatorGoesToLogErrati",
         [](EdiBuilder& b) { b.header(34, "CDXCs=5"); },
         "",
         {M(kRiga34SenzaPrimoDato), M(kInXLogErrati)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kErrati + kFile + "-Bad_title_.edi"},
        {"Line34WithoutItsSecondSeparatorGoesToLogErrati",
         [](EdiBuilder& b) { b.header(34, "CDXCs=5;0"); },
         "",
         {M(" alla riga 34 dell'intestazione manca un dato di 3. Log NON affidabile"), M(kInXLogErrati)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kErrati + kFile + "-Bad_title_.edi"},
        // A count whose separator was typed as "," is only reported, an empty line 34 refuses the log: the
        // operator hears the refusal alone, not first that the log will be taken in all the same.
        {"CountWithACommaThenAnEmptyLine34IsToldTheRefusalAlone",
         [](EdiBuilder& b) { b.header(28, "CQSOs=22,1").header(34, "CDXCs="); },
         "",
         {M(kRiga34SenzaPrimoDato), M(kInXLogErrati)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kErrati + kFile + "-Bad_title_.edi"},
        {"CountWithoutSeparatorAndWithoutNumberIsToldTheRefusalAlone",
         [](EdiBuilder& b) { b.header(28, "CQSOs=abc"); },
         "",
         {M(kZeroQso)},
         FineIntake::Respinto,
         PostoLog::Rinominato,
         kDaInserire + kFile + "-_-log con ZERO qso.edi"},
        {"CountWithACommaThenMissingTotalIsToldTheRefusalAlone",
         [](EdiBuilder& b) { b.header(28, "CQSOs=3,1").header(36, "CToSc="); },
         "",
         {M(kTotaleMancante)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"DeclaredTotalMissing",
         [](EdiBuilder& b) { b.header(36, "CToSc="); },
         "",
         {M(kTotaleMancante)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"HeaderLineHoldingOnlyItsKeyReachesTheTrap",
         [](EdiBuilder& b) { b.header(20, "RHBBS"); },
         "",
         {M(kModulo003), M(imprevisto(5, 6500))},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"CategoryOutOfAssignmentWaitsForTheCorrection",
         [](EdiBuilder& b) { b.categoria("3A"); },
         "1A-IQ2XX.edi",
         {M(kFuoriAssegnazione), M("Aggiorna la categoria e RICARICA il file")},
         FineIntake::CategoriaDaCorreggere,
         PostoLog::Intatto,
         ""},
        {"BandTooLargeReachesTheTrapWhateverTheCategory",
         [](EdiBuilder& b) { b.categoria("3A").banda("144000"); },
         kFile,
         {M(kModulo003), M(imprevisto(6, 350))},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"BandNotMatchingTheCategoryMovedOnNo",
         [](EdiBuilder& b) { b.banda("432 MHz"); },
         "",
         {M(kFuoriAssegnazione), M(kNonCoincide), SN(kVuoiProseguire, Answer::No)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-err_categ.edi"},
        {"BandNotMatchingTheCategoryCorrectedOnYes",
         [](EdiBuilder& b) { b.banda("432 MHz"); },
         "",
         {M(kFuoriAssegnazione), M(kNonCoincide), SN(kVuoiProseguire, Answer::Yes),
          M("Aggiorna la categoria e RICARICA il file")},
         FineIntake::CategoriaDaCorreggere,
         PostoLog::Intatto,
         ""},
        {"NoRecomputeMarkerStaysPut",
         [](EdiBuilder& b) { b.end_line("[END; Rossi]"); },
         "",
         {M(kNonRicalcolato)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"MarkerWithoutTheBlankAfterEnd",
         [](EdiBuilder& b) { b.end_line("[END;recalculated for Volpe][END; Rossi]"); },
         "",
         {M(kNonRicalcolato)},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"ValidationRefusalIsRoutedByItsFlag",
         [](EdiBuilder& b) {
             // The serial sent in qso 2 reads 005, which the validation flags as a gap in the
             // numbering. The log is then moved with the "-_-manca qso num 2.edi" name.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1;59;005;59;012;TO;JN35TC;107;;;;"); });
         },
         "",
         {M(" il qso numero 2  riporta il progressivo  005  "), M(kFallimento), M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-manca qso num 2.edi"},
        {"DotInAQsoIsRoutedAsACharacterNotAllowed",
         [](EdiBuilder& b) {
             // The dot sits in the distance field, "107.5". Only the character message and
             // kSpostato are shown, without kFallimento.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1;59;002;59;012;TO;JN35TC;107.5;;;;"); });
         },
         "",
         {M(" Nel log ci sono qso con caratteri non ammessi ( . ) punto\r correggi il log.    qso n\xB0 2"),
          M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-carattere non ammesso nel qso 2.edi"},
        {"TabulationInAQsoIsReportedByTheReadAndRoutedByTheValidation",
         [](EdiBuilder& b) {
             // The tab follows the mode field. The read stage reports it first, then the
             // validation names it and routes the move, so three messages appear in order.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1\t;59;002;59;012;TO;JN35TC;107;;;;"); });
         },
         "",
         {M("Log_manipolato, Tabulazioni  nelle righe"),
          M(" Nel log ci sono qso con caratteri non ammessi (Tabulazione)\r correggi il log.    qso n\xB0 2"),
          M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-Tabulazioni nei qso non ammesso 2.edi"},
        {"QsoWithTheOwnCallFailsWithoutAFlag",
         [](EdiBuilder& b) {
             // The partner's call equals the log's own call, IQ2XX. No dedicated suffix exists for
             // it, so the move uses the generic "-_-log_errato.edi" name.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IQ2XX;1;59;002;59;012;MI;JN35TC;107;;;;"); });
         },
         "",
         {M("In questo log il qso con IQ2XX \xE8 uguale al proprietario del log (IQ2XX)\r    \r"
            " 200726;0815;IQ2XX;1;59;002;59;012;MI;JN35TC;107;;;;\r  \r"
            " Non \xE8 possibile inserire SE STESSI nel log. Se \xE8 un qso da considerare errato, \r"
            " \xE8 nessario segnalarlo con ERROR e non inserire lo stesso call del log.\r"
            " Sostituisci IQ2XX con 'ERROR'     qso numero 2\r  "),
          M(kFallimento), M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-log_errato.edi"},
        {"WrongQsoLocatorIsRoutedWithItsQsoNumber",
         [](EdiBuilder& b) {
             // The locator starts with "ZZ", whose letters lie outside A to X, so it is rejected.
             // The new name carries the qso number 2.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1;59;002;59;012;TO;ZZ35TC;107;;;;"); });
         },
         "",
         {M(" Il locatore ZZ35TC del QSO n\xB0 2 di IW1BBB \xE8 SBAGLIATO.\r \r"
            "  qso da verificare  200726;0815;IW1BBB;1;59;002;59;012;TO;ZZ35TC;107;;;;     \r"
            " Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, verifica la "
            "lettera O"
            " con lo zero 0 \r"
            " le lettere valide sono da AA a XX, non validi Y e Z e i simboli ??.\r"
            " Inserimento interrotto. \r"
            " Il log NON verr\xE0 inserito \xE8 verr\xE0 spostato nella directory 'file errati'. "),
          M(kFallimento), M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-locatore errato num 2.edi"},
        {"QsoWithoutTimeIsMovedWithItsTime",
         [](EdiBuilder& b) {
             // The time reads "12O0" with a letter O. The new name embeds the time followed by
             // padding blanks, as the expected path shows.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;12O0;IW1BBB;1;59;002;59;012;TO;JN35TC;107;;;;"); });
         },
         "",
         {M(" Ora non valida. Ci sono caratteri al posto dei numeri \r controlla log di : IQ2XX        "
            "orario = 12O0\r"
            " errore comune: lettera O al posto del numero ZERO."),
          M(" Introduzione log interrotta. Controlla manualmente il log"), M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-Qso 2 Bad time 12O0    .edi"},
        {"ATimeHoldingASlashNeverLeavesTheRejectFolder",
         [](EdiBuilder& b) {
             // The time "1/00" holds a slash, which would act as a path separator in the new name.
             // The expected name writes "1_00", so the file stays inside kRicontrollare.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;1/00;IW1BBB;1;59;002;59;012;TO;JN35TC;107;;;;"); });
         },
         "",
         {M(" Ora non valida. Ci sono caratteri al posto dei numeri \r controlla log di : IQ2XX        "
            "orario = 1/00\r"
            " errore comune: lettera O al posto del numero ZERO."),
          M(" Introduzione log interrotta. Controlla manualmente il log"), M(kSpostato)},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kRicontrollare + "1A " + kFile + "-_-Qso 2 Bad time 1_00    .edi"},
        {"ItalianExchangeOfThreeCharactersStaysPut",
         [](EdiBuilder& b) {
             // The exchange "MIL" has three characters. This validation refusal leaves the log
             // where it was instead of moving it.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;1;59;002;59;012;MIL;JN35TC;107;;;;"); });
         },
         "",
         {M(" Attenzione, nel log di IQ2XX        il qso numero 2\r"
            " 200726;0815;IW1BBB;1;59;002;59;012;MIL;JN35TC;107;;;;\r \r Non risulta corretto.\r"
            " la sigla della provincia ha piu di 2 caratteri:  \"MIL\"\r Esci e correggi il log.")},
         FineIntake::Respinto,
         PostoLog::Intatto,
         ""},
        {"QsoWithoutModeGoesToLogErrati",
         [](EdiBuilder& b) {
             // The mode field is empty. This refusal goes to kErrati, not kRicontrollare, with its
             // own closing message.
             b.mutate(
                 [](auto& l) { set_line(l, 40, "200726;0815;IW1BBB;;59;002;59;012;TO;JN35TC;107;;;;"); });
         },
         "",
         {M("il qso n\xB0 2 \xE8 privo del modo di emissione.  IL LOG NON E' VALIDO"), M(kFallimento),
          M(" il file \xE8 stato spostato nella directory 'X-log errati'")},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kErrati + "1A " + kFile + "-NO modo.edi"},
        {"NoPartnerProvinceCodeGoesToLogErrati",
         [](EdiBuilder& b) {
             // Replaces all records with two whose field in the province position, where the other
             // cases write TO, is empty. The intake then finds no partner province at all and
             // moves the log to kErrati.
             b.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "", "JN45AB", "", ";;;"},
                     EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "", "JN35TC", "", ";;;"}});
         },
         "",
         {M("   In questo log mancano tutti i codici delle province dei corrispondenti.\r"
            "   Non \xE8 possibile inserire il log per i controlli incrociati \r"
            "      il log sar\xE0 spostato nella directory  'X-log errati'")},
         FineIntake::Respinto,
         PostoLog::Spostato,
         kErrati + kFile + " NO codici dei corrispondenti.edi"},
    };
    // Returns the static table, so the references ValuesIn reads stay valid for the whole program.
    return k;
}

// Joins the case parameter with the fixture that provides put, choose, run, the dialog script, the
// temporary program folder and its paths.
class Rifiuti : public ::testing::TestWithParam<Caso>, public IntakeRunFixture {};

// For each case, the test spoils a valid log, scripts the dialogs, runs the intake once, then
// checks the messages, the ending, the screen, and where the file ended up with its content.
TEST_P(Rifiuti, ShowsItsMessagesAndLeavesTheLogWhereItBelongs) {
    const Caso& c = GetParam();
    // A fresh valid log per case, so one case's mutation never leaks into another's.
    EdiBuilder log;
    if (c.muta)
        c.muta(log);
    // Writes the log into the intake folder under c.nome_file, or under the builder's own name
    // when that is empty.
    const fs::path file = put(log, c.nome_file);
    // Content before the run. It is compared byte for byte with the file at its original or new
    // place afterwards.
    const std::string prima = test::slurp(file);
    // Selects the file for intake; this must happen before run.
    choose(file);
    // Every expectation is scripted before the run, in the case's order, so each dialog receives
    // its scripted answer as it appears.
    for (const Prompt& p : c.prompt) {
        switch (p.tipo) {
        case Tipo::Messaggio:
            dialogs.expect_message(p.testo);
            break;
        case Tipo::SiNoAnnulla:
            dialogs.expect_yes_no_cancel(p.testo, p.risposta);
            break;
        case Tipo::SiNo:
            dialogs.expect_yes_no(p.testo, p.risposta);
            break;
        }
    }

    // Checked after the run, once every dialog the intake shows has gone through the script.
    const test::RunOutcome out = run();
    dialogs.verify();

    // The outcome's own message list must equal the texts the dialogs received, so no message is
    // recorded without being shown, or shown without being recorded.
    EXPECT_EQ(out.messaggi, dialogs.texts()) << "the outcome names every message shown";
    EXPECT_EQ(out.fine, c.fine);
    EXPECT_EQ(out.posto, c.posto);
    // A refused run produces no log.
    EXPECT_FALSE(out.log.has_value());
    // Besides the filing control being hidden, marking stays disabled, so a refused log cannot
    // reach the next step.
    EXPECT_EQ(out.screen.visible_of("Marcafile"), false) << "a refused log is never offered for filing";
    EXPECT_EQ(out.screen.enabled_of("Marcatura"), false);
    // Empty dove means the file stays at the path put returned, with unchanged content.
    if (c.dove.empty()) {
        EXPECT_EQ(out.percorso_log, file);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(test::slurp(file), prima) << "the log must be left untouched";
    } else {
        // dove is relative to the temporary program folder. The original path must be gone, since
        // the file was renamed or moved.
        const fs::path atteso = tmp.path() / c.dove;
        EXPECT_EQ(out.percorso_log, atteso);
        EXPECT_TRUE(fs::exists(atteso)) << atteso;
        EXPECT_FALSE(fs::exists(file));
        // Every case with a destination is Spostato or Rinominato. Moving or renaming must never
        // rewrite the file's bytes.
        if (c.posto == PostoLog::Spostato || c.posto == PostoLog::Rinominato) {
            EXPECT_EQ(test::slurp(atteso), prima)
                << "a moved or renamed log keeps its content, byte for byte";
        }
    }
    // Nothing else is left behind: no work file in the intake folder, no stray copy in the reject folders.
    std::size_t attesi = c.dove.rfind(kDaInserire, 0) == 0 || c.dove.empty() ? 1 : 0;
    // One entry stays in the intake folder when the log is untouched or renamed there, detected by
    // the kDaInserire prefix; none stays when it went to a reject folder. For example
    // "Field_day/X-log errati/..." expects 0.
    EXPECT_EQ(test::entries(paths.da_inserire()).size(), attesi);
    // The intake must leave no work file behind in any folder the fixture's paths cover.
    EXPECT_TRUE(test::work_files_left(paths).empty());
}

// Each test is named after the case's nome, so a failure reads as, for example,
// Intake/Rifiuti.ShowsItsMessagesAndLeavesTheLogWhereItBelongs/TooManyDots.
INSTANTIATE_TEST_SUITE_P(Intake, Rifiuti, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace volpe
