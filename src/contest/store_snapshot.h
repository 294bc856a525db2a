#pragma once
// The stores a station check reads, held in memory for the whole run: the two category libraries (the 1A
// library's lines followed by the 2A library's, whatever the category in hand), the station list, the two
// category QSO pools (1A then 2A) and the contest's declared-duplicate file `Ita_qsodoppi.qso`.
//
// Each file is re-read only when it changed since it was last read (its size, modification time or file
// identity differ), so checking station after station costs one look at each file's status. The usable
// library lines (at least 30 characters, neither "ERROR" nor "DELETED") are indexed in file order by titolare
// (columns 1-12, trailing blanks removed) and by worked call (columns 13-24, all 12 characters). The pool
// lines are split once and indexed in file order by titolare and by titolare and worked call together; the
// duplicate lines by the pair of calls each names (its titolare and its worked call).
//
// The unique-call look-ups read the total library through the same snapshot (`aggiorna_libreria_totale`):
// `Ita_Libreria_totale.tot` with the foreign library `Est-biblioteca.qso` after it, as typed records with
// their index, made anew only when either file changed.
//
// The searches read the QSO pools and the foreign files through the same snapshot (`aggiorna_ricerche`): the
// category pools, the contest pool, the foreign band file of the category, "est-tutti_log.qso" and
// "Est-partecipanti.qso", each held as read with its lines indexed by titolare in file order, so a search
// takes one station's lines without reading a file again.

#include "common/by_text.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/parallel_blocks.h"
#include "common/text_index.h"
#include "contest/record_qso.h"
#include "contest/station_list.h"
#include "contest/store_formats.h"
#include "contest/total_library.h"

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace volpe {

class ContestPaths;

// What the usable lines say about one worked call: how many lines, and how many give each locator (exactly
// as the log holds it, and upper-cased). The locators are views into the snapshot's bytes.
struct LocatoriDiUnCall {
    std::size_t righe = 0;
    std::vector<std::pair<std::string_view, std::size_t>> esatti;
    std::vector<std::pair<std::string_view, std::size_t>> maiuscoli;
};

// A library line the checks use, split once. The texts are views into the bytes the snapshot holds: valid
// until the file is read again.
struct RigaLibreria {
    std::string_view riga; // the line as read
    // What every usable line says about this line's worked call (held by the snapshot).
    const LocatoriDiUnCall* locatori_call = nullptr;
    // 25-30 upper-cased, worked out once for the checks that compare locators without case (six characters
    // held by the snapshot).
    const char* maiuscolo = nullptr;
    std::uint8_t n_titolare = 0; // the titolare's length, trailing blanks removed

    std::string_view titolare() const {
        return riga.substr(0, n_titolare);
    } // the call, trailing blanks removed
    std::string_view call() const { return campo(riga, colonne_lib_banda::kCallLavorato); } // 12 characters
    std::string_view locatore() const { return campo(riga, colonne_lib_banda::kLocatore); }
    std::string_view locatore_maiuscolo() const { return {maiuscolo, 6}; }
    // The line with its fields named.
    LineaLibBanda linea() const { return {riga}; }
};

// A usable library line: at least 30 characters, holding neither "ERROR" nor "DELETED".
bool riga_libreria_usabile(std::string_view riga);

// One file of QSO lines held as read, its lines indexed by titolare in file order.
class PoolIndicizzato {
public:
    // How a line names its titolare.
    enum class Titolare {
        UltimiDodici, // the last 12 characters, trailing blanks removed (the pools and the band file)
        PrimiDodici,  // the first 12 characters, leading and trailing blanks removed (est-tutti_log.qso)
    };
    explicit PoolIndicizzato(Titolare titolare = Titolare::UltimiDodici) : titolare_(titolare) {}

    // The file existed when last read.
    bool esiste() const { return esiste_; }
    // Every line, in file order (views into the bytes held).
    const std::vector<std::string_view>& righe() const { return righe_; }
    // The positions in `righe()` of the lines of `titolare`, in file order (empty when none).
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The titolare of a line by this file's rule.
    std::string_view titolare_di(std::string_view riga) const;

    // The worked call of each line of a pool (the third ";"-field, blanks around removed), found once when
    // the file is read, so a search compares calls without splitting lines again: where it stands in the
    // line, and a copy of its first ten and last three characters side by side with the other lines' (the
    // characters a rating compares first). `valida` is false for a line with fewer than three ";". Empty
    // for est-tutti_log.qso.
    struct CallDellaRiga {
        std::uint32_t inizio = 0;
        std::uint32_t lunghezza = 0;
        char testa[10] = {}; // characters 1-10, zeros after the end
        char coda[3] = {};   // the last three (fewer for a shorter call, at the start)
        bool valida = false;
    };
    const std::vector<CallDellaRiga>& call_righe() const { return call_righe_; }
    // est-tutti_log.qso: the position of the first line too short for its layout (fewer than 15
    // characters, or a record without three ";" in its first 58 characters), `righe().size()` when none.
    std::size_t primo_difettoso() const { return primo_difettoso_; }
    std::string_view call_di(std::size_t k) const {
        return righe_[k].substr(call_righe_[k].inizio, call_righe_[k].lunghezza);
    }

private:
    friend class StoreSnapshot;
    void indicizza(bool esiste, std::shared_ptr<const std::string> byte);

    Titolare titolare_;
    bool esiste_ = false;
    std::shared_ptr<const std::string> byte_;
    std::vector<std::string_view> righe_;
    std::vector<CallDellaRiga> call_righe_;
    std::size_t primo_difettoso_ = 0;
    std::unordered_map<std::string_view, std::vector<std::size_t>> per_titolare_;
};

// A line of a category QSO pool (`tracciato_somma_qso`), split once; the texts are views into the line. A
// line shorter than 12 characters, or one that cannot be split into its fields, holds no QSO (`qso` false,
// every field empty).
struct RigaPool {
    std::string_view riga; // the line as read (held by the snapshot until the file is read again)
    double km = 0;         // the points field's value: the QSO's distance
    // `ora` and `modo` packed with their length into one number when at most seven characters long (0 for a
    // longer text), so comparing two lines' fields does not read the lines again.
    std::uint64_t ora_breve = 0;
    std::uint64_t modo_breve = 0;
    // The titolare and the worked call as numbers, one per distinct text of the pools (the same number for an
    // titolare and a worked call that read alike), so the checks compare and sort calls as numbers.
    std::uint32_t id_titolare = 0;
    std::uint32_t id_call = 0;
    int minuti = -1; // the time of day in minutes (`minuti_ora_qso`), -1 when none
    // Where the worked call, the time field and the mode stand in the line.
    struct Campo {
        std::uint32_t inizio = 0;
        std::uint32_t lunghezza = 0;
    };
    Campo campo_call;
    Campo campo_ora_;
    Campo campo_modo;
    char ricevuto[4] = {}; // received serial as three digits (7 gives 007, 1234 gives 234, empty gives 000)
    // 1-based position (1-4) of the first character of the time field that is not a digit; 0 when none.
    std::int8_t ora_non_numerica = 0;
    std::uint8_t n_titolare = 0;  // the titolare's length (the last 12 characters, trailing blanks removed)
    std::uint8_t n_ora = 0;       // the time's length (the time field cut to 8, trailing blanks removed)
    std::uint8_t n_categoria = 0; // the pool it comes from: 1 for 1A, 2 for 2A, 0 when not set
    bool qso = false;
    bool doppio = false; // ";D" just before the 18-character titolare suffix
    // What the report and province checks compare, kept so their table takes it without splitting the line
    // again: the first character of the mode field as logged, as a number (256 for an empty field); the sent
    // and the received report and serial (`valore_scambio`); where the received exchange stands (cut to 6
    // characters, blanks removed at both ends).
    std::uint16_t codice_modo = 256;
    ValoreScambio valore_inviato;
    ValoreScambio valore_ricevuto;
    Campo campo_scambio;

    std::string_view titolare() const { return call_di_pool(riga).substr(0, n_titolare); }
    // Worked call, trailing blanks removed.
    std::string_view call() const { return riga.substr(campo_call.inizio, campo_call.lunghezza); }
    // The time field as the line holds it (for the message that names it).
    std::string_view campo_ora() const { return riga.substr(campo_ora_.inizio, campo_ora_.lunghezza); }
    // Time field cut to 8, trailing blanks removed.
    std::string_view ora() const { return riga.substr(campo_ora_.inizio, n_ora); }
    // Mode field, blanks removed at both ends.
    std::string_view modo() const { return riga.substr(campo_modo.inizio, campo_modo.lunghezza); }
    // The pool it comes from, "1A" or "2A" (empty when not set).
    std::string_view categoria() const {
        return n_categoria == 1 ? std::string_view("1A") : n_categoria == 2 ? std::string_view("2A") : "";
    }
    std::string_view ricevuto_testo() const { return {ricevuto, 3}; }
    // The received exchange, cut to 6 characters, blanks removed at both ends.
    std::string_view scambio() const { return riga.substr(campo_scambio.inizio, campo_scambio.lunghezza); }
};

// Splits one pool line.
RigaPool leggi_riga_pool(std::string_view riga);

// A damaged pool (pool_danneggiato.h): its file, the 1-based number of its first damaged line and that line.
struct PoolDanneggiato {
    std::filesystem::path file;
    std::size_t linea = 0;
    std::string riga;
};

// A text of at most seven characters and its length packed into one number (never 0); 0 for a longer text.
std::uint64_t testo_breve(std::string_view testo);
// Two texts read alike, from their packed forms when both have one, otherwise by `testi()`, which compares
// the texts themselves.
template <class F> bool stesso_breve(std::uint64_t a, std::uint64_t b, F&& testi) {
    if (a != 0 && b != 0)
        return a == b;
    return testi();
}
// The two lines' times, and their modes, read alike.
bool stessa_ora(const RigaPool& a, const RigaPool& b);
bool stesso_modo(const RigaPool& a, const RigaPool& b);

class StoreSnapshot {
public:
    explicit StoreSnapshot(const ContestPaths& paths);

    // Brings the snapshot up to date: a file that changed since it was last read is read again (a file
    // that does not exist counts as empty). Throws VolpeError 75 for a file that exists but cannot be read.
    void aggiorna();

    // The usable lines of both libraries, 1A first, in file order.
    std::span<const RigaLibreria> righe() const { return righe_.view(); }
    // The positions in `righe()` of the lines of one titolare, in file order (empty when none).
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The positions in `righe()` of the lines whose worked call is `call12` (12 characters), in file order.
    const std::vector<std::size_t>& con_call(std::string_view call12) const;
    // The station list (`Ita_partecipanti.ita` in Field_day, its name found without regard to case), one
    // station per filed log, in file order. The snapshot is its one holder: a reader takes it from here each
    // time, and keeps no position, line or reference into it across a refresh (a re-read replaces it).
    const ElencoPartecipanti& partecipanti() const { return partecipanti_; }
    // Brings the station list alone up to date: read again only when it changed (what `aggiorna` and
    // `aggiorna_ricerche` do for it too). Throws VolpeError 75 for a file that exists but cannot be read.
    void aggiorna_partecipanti();
    // The station list's file as last looked up.
    const std::filesystem::path& file_partecipanti() const { return partecipanti_file_.percorso; }
    // The station list was found as a file and read (a link or a folder of its name is not read).
    bool partecipanti_letto() const { return partecipanti_file_.trovato; }
    // How many times the station list was made anew: what an index built on it watches.
    int indicizzazioni_partecipanti() const { return indicizzazioni_partecipanti_; }
    // The positions in `partecipanti()` of the stations whose call (columns 1-12, trimmed) is `call`.
    const std::vector<std::size_t>& partecipante(std::string_view call) const {
        return partecipanti_.con_call_pulito(call);
    }
    // The province of `call` in the station list: the last two characters of the last line that names it
    // (a call filed twice counts with its later line); empty when no line does.
    std::string provincia(std::string_view call) const;
    // The category code of `call` in the station list, from the same line as its province: the category its
    // log is filed in. Empty when no line names it.
    std::string categoria_partecipante(std::string_view call) const;
    // The station list holds a line with `categoria` in columns 20-21 that contains `testo` anywhere.
    bool partecipante_contiene(std::string_view testo, std::string_view categoria) const;

    // The total library (`Ita_Libreria_totale.tot` then the foreign library `Est-biblioteca.qso`, both in
    // Field_day, their names found without regard to case) as last read by `aggiorna_libreria_totale`; empty
    // before it. The snapshot is its one holder: a reader keeps no position or line of it across a re-read.
    // `aggiorna` does not touch it: whoever needs the library brings it up to date.
    const ElencoLibreriaTotale& libreria_totale() const { return libreria_totale_; }
    // Brings the total library up to date: made anew when either file changed since it was last read (a file
    // that does not exist counts as empty). Throws VolpeError 75 for a file that exists but cannot be read;
    // both files are read before either is taken, so a failed read leaves the library as it was.
    void aggiorna_libreria_totale();
    // `Ita_Libreria_totale.tot` was found as a file and read at the last update.
    bool libreria_totale_letta() const { return libreria_italiana_file_.trovato; }
    // How many times the total library was made anew: what an index built on it watches.
    int indicizzazioni_libreria_totale() const { return indicizzazioni_libreria_totale_; }

    // The positions in `righe()` of the lines of one titolare (trailing blanks removed) whose worked locator
    // (columns 25-30) is `locatore`, in file order (empty when none). Valid until the snapshot changes.
    std::span<const std::size_t> del_titolare_nel_locatore(std::string_view titolare,
                                                           std::string_view locatore) const;

    // The contest library `libreria_ita_est.tot` (both categories), brought up to date: read again only when
    // it changed. A failed read is kept as the library's state, not thrown, and the next call tries again.
    enum class StatoLibreria { Letta, Mancante, Illeggibile };
    void aggiorna_libreria_ita_est();
    StatoLibreria stato_libreria_ita_est() const { return stato_ita_est_; }
    // Why the last read failed (number, file and cause), set while the state is Illeggibile.
    const std::optional<VolpeError>& errore_libreria_ita_est() const { return errore_ita_est_; }
    // The contest library holds a line whose titolare (columns 1-12) is `titolare12` (12 characters), whose
    // category (32-33) is `categoria` and whose worked call (13-24, blanks removed at both ends) is `call`.
    bool qso_in_libreria_ita_est(std::string_view titolare12, std::string_view categoria,
                                 std::string_view call) const;
    // For each of `titolari12`, whether its reverse QSO is missing: the station list holds a line of
    // `categoria` that contains it (`partecipante_contiene`: it sent a log in the category) and the contest
    // library holds no line of it in `categoria` with worked call `call` (`qso_in_libreria_ita_est`).
    std::vector<char> qso_inversi_mancanti(std::span<const std::string_view> titolari12,
                                           std::string_view categoria, std::string_view call) const;

    // How many times a file was read since the snapshot was made (what a test watches).
    int letture() const { return letture_; }
    // How many times the libraries' lines (`righe()` and what is found through them) were made anew: what an
    // index built on those lines watches.
    int indicizzazioni() const { return indicizzazioni_; }

    // Brings the files the searches read up to date for category `categoria`: its pool, the contest pool,
    // its foreign band file ("est-" & band text & "-.qso", matched without regard to case), the foreign
    // files "est-tutti_log.qso" and "Est-partecipanti.qso", and the station list. A file is read again only
    // when it changed; a missing one counts as empty (`esiste()` false). Throws VolpeError 75 for a file
    // that exists but cannot be read.
    void aggiorna_ricerche(std::string_view categoria);
    // The files of the last `aggiorna_ricerche` (empty before it).
    const PoolIndicizzato& pool_categoria() const;
    const PoolIndicizzato& pool_contest() const { return contest_.pool; }
    const PoolIndicizzato& file_banda() const;
    const PoolIndicizzato& est_tutti_log() const { return est_tutti_.pool; }
    // "Est-partecipanti.qso" was found, and the locator (characters 13-18) of the last line of `call`
    // (characters 1-12 without blanks around), nullptr when no line has it.
    bool est_partecipanti_presente() const { return est_partecipanti_.esiste; }
    const std::string* locatore_estero(std::string_view call) const;
    // The station list was found.
    bool partecipanti_presente() const { return partecipanti_file_.impronta.exists; }
    // The category whose pool and band file the last `aggiorna_ricerche` took.
    const std::string& categoria_ricerche() const { return categoria_ricerche_; }
    // The lines of both category pools, 1A first, in file order (every line, QSO or not).
    std::span<const RigaPool> pool() const { return pool_.view(); }
    // The positions in `pool()` of the QSOs of one titolare, in file order.
    const std::vector<std::size_t>& pool_del_titolare(std::string_view titolare) const;
    // The positions in `pool()` of the QSOs whose worked call is `call`, in file order.
    const std::vector<std::size_t>& pool_con_call(std::string_view call) const;
    // A QSO of the pools by its titolare's number and its position in `pool()`.
    struct QsoDi {
        std::uint32_t id_titolare;
        std::uint32_t riga;
        std::uint64_t ora_breve; // the line's time and mode packed (`RigaPool`)
        std::uint64_t modo_breve;
    };
    // The QSOs whose worked call is `call`, ordered by their titolare's number and, for one titolare, in file
    // order: the records other logs hold of QSOs with `call`, one titolare's found by a binary search.
    std::span<const QsoDi> pool_verso(std::string_view call) const;
    // The position in `pool()` of the first QSO whose time field holds a non-digit among its first four
    // characters; npos when none.
    std::size_t prima_ora_non_numerica() const { return prima_ora_errata_; }
    // The first damaged line of the category pools (`riga_pool_danneggiata`), 1A first; nothing when both
    // are sound. Set whenever `aggiorna` reads a pool.
    const std::optional<PoolDanneggiato>& pool_danneggiato() const { return danneggiato_; }
    // The lines of `Ita_qsodoppi.qso` (none when it does not exist).
    const std::vector<std::string_view>& qso_doppi() const { return doppi_.righe; }
    // True when a line of `Ita_qsodoppi.qso` names both calls, as its titolare and its worked call.
    bool coppia_doppia(std::string_view call_a, std::string_view call_b) const;

private:
    using Impronta = FileIdentity;
    struct File {
        std::filesystem::path percorso;
        Impronta impronta;
        bool letto = false;
        std::shared_ptr<const std::string>
            byte;                            // the file as read (shared with a pool index of the same file)
        std::vector<std::string_view> righe; // its lines, views into `byte`
        bool trovato = false;                // the last read found a regular file and read it
    };
    static Impronta impronta_di(const std::filesystem::path& file);
    // A file's bytes and the status they were read at.
    struct Lettura {
        Impronta impronta;
        std::string byte;
        bool trovato = false;
    };
    // The file as it now stands, or nothing when it did not change since it was last read (`ora`: its
    // status, just taken); throws VolpeError 75 for a file that exists but cannot be read. Changes nothing
    // in the snapshot.
    static std::optional<Lettura> leggi_se_cambiato(const File& f, const Impronta& ora);
    // Takes a file's new bytes (its lines are left to split).
    void prendi(File& f, Lettura&& l);
    bool rileggi(File& f);
    void indicizza_partecipanti();
    void indicizza();
    // The station list read again and indexed when it changed, at the path last looked up.
    void rileggi_partecipanti();
    // The station list's path: its name in Field_day, found without regard to case.
    std::filesystem::path cerca_partecipanti() const;
    // A pool file and the status it was read at.
    struct FilePool {
        std::filesystem::path percorso;
        Impronta impronta;
        bool letto = false;
        PoolIndicizzato pool;
    };
    void rileggi(FilePool& f);
    void indicizza_pool();
    void indicizza_doppi();
    static std::string chiave_coppia(std::string_view a, std::string_view b);

    File lib_1a_;
    File lib_2a_;
    File partecipanti_file_;
    FixedTable<RigaLibreria> righe_;
    // The usable lines' locators upper-cased, six characters per line in the order of `righe_`.
    std::string locatori_maiuscoli_;
    ElencoPartecipanti partecipanti_;
    // Keyed by views into the libraries' bytes.
    std::unordered_map<std::string_view, std::vector<std::size_t>> per_titolare_;
    struct PerCall {
        std::vector<std::size_t> righe;
        LocatoriDiUnCall locatori;
    };
    std::unordered_map<std::string_view, PerCall> per_call_;
    // The station list's calls (views into `partecipanti_`), each with the province of its last line held in
    // place (its last two characters, fewer for a shorter line): what the province check asks once per QSO.
    TextIndex indice_province_;
    struct ProvinciaDiCall {
        std::array<char, 2> testo{};
        std::uint8_t n = 0;
    };
    std::vector<ProvinciaDiCall> province_;
    // Twelve characters and a two-character category packed into two numbers, compared in one step. The
    // last two bytes are always 0. Left undefined unless initialised (`Chiave14{}` is zero), so that a long
    // run of keys about to be written is not written twice.
    struct Chiave14 {
        std::uint64_t alto;
        std::uint64_t basso;
        static Chiave14 di(std::string_view dodici, std::string_view categoria);
        // A text of at most 12 characters with its length in place of the category, so that texts that
        // differ only by trailing NUL bytes stay apart.
        static Chiave14 di_testo(std::string_view testo);
        // `di_testo` of the text in a 12-character column with the blanks around it removed.
        static Chiave14 di_colonna(std::string_view colonna);
        // The key's bytes mixed into one number whose top bits depend on every byte.
        std::uint64_t mescolata() const {
            return (alto ^ (basso * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL;
        }
        friend auto operator<=>(const Chiave14&, const Chiave14&) = default;
    };
    // Keys, each with a number unless made as a plain set, by open addressing: a table of a power of two
    // places at least twice the keys held, so that a look-up reads one or two places next to each other.
    class TabellaChiavi {
    public:
        explicit TabellaChiavi(bool con_numeri = true) : con_numeri_(con_numeri) {}
        // Empties the table, with room for `n` keys before it grows.
        void prepara(std::size_t n);
        // The number of `chiave`; when it is not held, it is added with `nuovo` and `nuovo` is returned (a
        // plain set keeps no number and gives 0).
        std::uint32_t inserisci(const Chiave14& chiave, std::uint32_t nuovo = 0);
        // The number of `chiave` (0 in a plain set), or nullopt.
        std::optional<std::uint32_t> trova(const Chiave14& chiave) const;
        bool contiene(const Chiave14& chiave) const;
        std::size_t size() const { return usati_; }

    private:
        std::size_t posto(const Chiave14& chiave) const;
        void cresci();
        // A place holds a key with the last bit of `basso` set (a key's last two bytes are 0): a place
        // that is all zero is free.
        std::vector<Chiave14> posti_;
        std::vector<std::uint32_t> numeri_;
        std::size_t usati_ = 0;
        unsigned bit_ = 0;
        bool con_numeri_;
    };
    // A filter in front of a set of keys: two bits per key in a table of about sixteen bits per key, small
    // enough to stay in the processor's cache, so that most keys the set does not hold are told apart by
    // reading one or two words, without reading the set. A key it lets through may still be missing.
    class FiltroChiavi {
    public:
        // Empties the filter, sized for `n` keys.
        void prepara(std::size_t n);
        void aggiungi(const Chiave14& chiave);
        // False: `chiave` was surely never added (true before the first `prepara`).
        bool forse(const Chiave14& chiave) const;

    private:
        std::pair<std::size_t, std::size_t> bit_di(const Chiave14& chiave) const;
        std::vector<std::uint64_t> parole_;
        unsigned bit_ = 0;
    };
    // Every 12-character piece of a station-list line with the line's category, and its filter.
    TabellaChiavi pezzi_partecipanti_{false};
    FiltroChiavi filtro_pezzi_;
    // Per titolare, its lines ordered by locator (file order within one locator), each beside its locator's
    // six characters packed into one number, made at first look-up: the snapshot serves one thread.
    struct PerLocatore {
        std::vector<std::uint64_t> locatori;
        std::vector<std::size_t> righe;
    };
    mutable ByText<PerLocatore> per_titolare_locatore_;
    File libreria_italiana_file_;
    File libreria_estera_file_;
    ElencoLibreriaTotale libreria_totale_;
    int indicizzazioni_libreria_totale_ = 0;
    File lib_ita_est_;
    StatoLibreria stato_ita_est_ = StatoLibreria::Mancante;
    std::optional<VolpeError> errore_ita_est_;
    File pool_1a_;
    File pool_2a_;
    File doppi_;
    FixedTable<RigaPool> pool_;
    // Every titolare and worked call of the pools, numbered in order of first appearance; per number, the
    // positions of its QSOs as titolare and as worked call.
    ByText<std::uint32_t> pool_id_;
    std::vector<std::vector<std::size_t>> pool_per_titolare_;
    std::vector<std::vector<std::size_t>> pool_per_call_;
    // Per number, its QSOs as worked call ordered by titolare, at `inizio_verso_[id]` up to
    // `inizio_verso_[id + 1]` of `verso_`.
    std::vector<QsoDi> verso_;
    std::vector<std::size_t> inizio_verso_;
    std::size_t prima_ora_errata_ = static_cast<std::size_t>(-1);
    std::optional<PoolDanneggiato> danneggiato_;
    ByText<char> coppie_doppie_;
    // Indexes the contest library read in `n_parti` parts: `righe(parte, riga)` hands each line of a part
    // to `riga`, in file order; the parts are read on several cores at once.
    using RighePerParte = std::function<void(std::size_t, const std::function<void(std::string_view)>&)>;
    void indicizza_libreria_ita_est(std::size_t n_parti, const RighePerParte& righe);
    // Per worked call (`Chiave14::di_testo`), the number of its group: the lines' titolari and categories, in
    // file order, at `inizio_gruppi_[g]` up to `inizio_gruppi_[g + 1]` of `lavorati_ita_est_`.
    TabellaChiavi gruppi_ita_est_;
    std::vector<std::uint32_t> inizio_gruppi_;
    std::unique_ptr<Chiave14[]> lavorati_ita_est_;
    // The call and category last looked up, and the titolari of the call's group in that category as a table
    // (empty when the call has no group), made at the first look-up: the snapshot serves one thread.
    struct UltimoGruppo {
        bool valido = false;
        std::string call;
        std::string categoria;
        TabellaChiavi lavorati{false};
    };
    mutable UltimoGruppo ultimo_gruppo_;
    // Makes `ultimo_gruppo_` the group of `call` in `categoria` (two characters), unless it is already.
    void prepara_gruppo(std::string_view categoria, std::string_view call) const;
    int letture_ = 0;
    int indicizzazioni_ = 0;
    int indicizzazioni_partecipanti_ = 0;

    const ContestPaths* paths_;
    std::string categoria_ricerche_;
    std::map<std::string, FilePool, std::less<>> pool_categoria_; // by category code
    std::map<std::string, FilePool, std::less<>> file_banda_;     // by file name
    const FilePool* pool_categoria_attuale_ = nullptr;
    const FilePool* file_banda_attuale_ = nullptr;
    FilePool contest_;
    FilePool est_tutti_{{}, {}, false, PoolIndicizzato(PoolIndicizzato::Titolare::PrimiDodici)};
    File est_partecipanti_file_;
    struct {
        bool esiste = false;
        ByText<std::string> locatore;
    } est_partecipanti_;
};

} // namespace volpe
