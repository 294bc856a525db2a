#include "contest/coerenza_archivi.h"

#include "common/call_rule.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLarghezzaCall = 12;
const std::array<std::string_view, 2> kCategorie = {"1A", "2A"};

int indice_categoria(std::string_view categoria) {
    return categoria == "1A" ? 0 : categoria == "2A" ? 1 : -1;
}

// ---------------------------------------------------------------------------------------------------------
// The stores of QSOs, line by line.

enum class Tipo {
    Pool,        // <cat>Ita_somma_qso.qso: record, own locator (6), call (12)
    Slx,         // <cat>somma_qso.slx: call (12), ";", record
    PoolContest, // Ita_somma_qso.qso: record, category (2), own locator (6), call (12)
    Doppi,       // Ita_qsodoppi.qso: call (12), record
    Libreria,    // <cat>Ita_Lib_banda.qso: call (12), worked call (12), locator, points (5), exchange
    Totale,      // Ita_Libreria_totale.tot and libreria_ita_est.tot: the same with " <category> " after the
                 // locator
};

// What a line of a store holds for the comparison with its copies: views into the line.
struct Pezzi {
    bool vuota = false;        // a line of blanks holds nothing
    std::string_view call;     // the titolare's 12 columns
    int categoria = -1;        // 0 for 1A, 1 for 2A; -1 for a store that does not say it
    std::string_view qso;      // the QSO record; in a library, the worked call and the locator
    std::string_view resto;    // in a library, the points and the exchange
    std::string_view locatore; // in a pool, the station's own locator (6)
    bool confrontabile = true; // a library QSO whose locator fills six columns (the others have no copy)
};

bool carattere_di_controllo(char c) {
    return static_cast<unsigned char>(c) < ' ' && c != '\t';
}
bool con_controllo(std::string_view riga) {
    return std::any_of(riga.begin(), riga.end(), carattere_di_controllo);
}

// The call of a 12-column field, trailing blanks removed; empty when it begins with a blank.
std::string_view call_di_colonna(std::string_view campo) {
    if (campo.empty() || campo.front() == ' ')
        return {};
    return rtrim_view(campo);
}

// A record of the pools, which hold no "ERR", declared a duplicate: ";D" among its last five characters.
bool doppio_di_record_pool(std::string_view record) {
    const std::size_t da = record.size() >= 5 ? record.size() - 5 : 0;
    for (std::size_t i = da; i + 1 < record.size(); ++i)
        if (record[i] == ';' && record[i + 1] == 'D')
            return true;
    return false;
}

namespace motivo {
constexpr std::string_view kNonTesto = msg_archivi::kNonTesto;
constexpr std::string_view kPool = msg_archivi::kRigaQso;
constexpr std::string_view kLibreria = msg_archivi::kRigaLibreria;
} // namespace motivo

// Whether a locator's six columns (`sei` holds six characters) hold a blank or a "-" (a shorter locator, then
// the points field).
inline bool locatore_corto(std::string_view sei) {
    const char* c = sei.data();
    const auto no = [](char x) { return x == ' ' || x == '-'; };
    return no(c[0]) || no(c[1]) || no(c[2]) || no(c[3]) || no(c[4]) || no(c[5]);
}

// Where the locator of a category library line ends: at the first blank or "-" (the points field begins with
// one of them) of columns 31 to 33; nothing for a locator of fewer than six columns, or one holding a blank.
std::optional<std::size_t> fine_locatore_libreria(std::string_view riga) {
    const std::size_t inizio = colonne_lib_banda::kLocatore.inizio - 1;
    if (riga.size() <= inizio + 6 || locatore_corto(riga.substr(inizio, 6)))
        return std::nullopt;
    for (std::size_t i = inizio + 6; i <= inizio + 8 && i < riga.size(); ++i)
        if (riga[i] == ' ' || riga[i] == '-')
            return i;
    return std::nullopt;
}

// The pieces of one line of a store of kind `tipo` (`categoria_file`: the category of a store of one
// category), or nothing when the line has not the shape its writer gives it (`motivo` says why). Only what
// the comparison needs is looked at; a line that disagrees with its copy is looked at whole when it is named.
// `n` characters of `riga` from `da`, which the caller knows are there.
inline std::string_view pezzo(std::string_view riga, std::size_t da, std::size_t n) {
    return {riga.data() + da, n};
}
inline int categoria_di_testo(const char* t) {
    return t[1] != 'A' ? -1 : t[0] == '1' ? 0 : t[0] == '2' ? 1 : -1;
}

// The pieces go into `p`; false, and `motivo` set, for a misshapen line.
bool pezzi_di(Tipo tipo, std::string_view riga, int categoria_file, Pezzi& p, std::string_view& motivo) {
    p = Pezzi{};
    if (riga.empty() || (riga.front() == ' ' && riga.find_first_not_of(' ') == std::string_view::npos)) {
        p.vuota = true;
        return true;
    }
    const auto danno = [&](std::string_view m) {
        motivo = con_controllo(riga) ? motivo::kNonTesto : m;
        return false;
    };
    const std::size_t n = riga.size();
    switch (tipo) {
    case Tipo::Pool:
    case Tipo::PoolContest: {
        const std::size_t coda = tipo == Tipo::Pool ? kCodaSommaQso : kCodaSommaQsoTutti;
        if (n <= coda)
            return danno(motivo::kPool);
        const char* fine = riga.data() + n - coda;
        p.call = pezzo(riga, n - kLarghezzaCall, kLarghezzaCall);
        p.categoria = tipo == Tipo::Pool ? categoria_file : categoria_di_testo(fine);
        if (p.call.front() == ' ' || p.categoria < 0 || std::memchr(fine, ';', coda) != nullptr)
            return danno(motivo::kPool);
        p.qso = pezzo(riga, 0, n - coda);
        p.locatore = pezzo(riga, n - kCodaSommaQso, 6);
        return true;
    }
    case Tipo::Slx:
    case Tipo::Doppi: {
        const std::size_t inizio = tipo == Tipo::Slx ? kLarghezzaCall + 1 : kLarghezzaCall;
        if (n <= inizio || riga.front() == ' ' || (tipo == Tipo::Slx && riga[kLarghezzaCall] != ';'))
            return danno(motivo::kPool);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        p.categoria = tipo == Tipo::Slx ? categoria_file : -1;
        p.qso = pezzo(riga, inizio, n - inizio);
        return true;
    }
    case Tipo::Libreria: {
        if (n < 30 || riga.front() == ' ')
            return danno(motivo::kLibreria);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        p.categoria = categoria_file;
        const auto dopo = fine_locatore_libreria(riga);
        p.confrontabile = dopo.has_value();
        if (dopo) {
            p.qso = pezzo(riga, kLarghezzaCall, *dopo - kLarghezzaCall);
            p.resto = pezzo(riga, *dopo, n - *dopo);
        }
        return true;
    }
    case Tipo::Totale: {
        // The locator fills six to eight columns from column 25; " <category> " follows it. A line without
        // it (a foreign logs' line of the contest library) is compared whole only.
        if (riga.front() == ' ' || n < 30)
            return danno(motivo::kLibreria);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        const std::optional<std::size_t> dopo = posizione_categoria_libreria_totale(riga);
        if (!dopo) {
            p.confrontabile = false;
            p.qso = pezzo(riga, kLarghezzaCall, n - kLarghezzaCall);
            return true;
        }
        p.categoria = categoria_di_testo(riga.data() + *dopo + 1);
        const std::string_view loc = pezzo(riga, colonne_lib_banda::kLocatore.inizio - 1, 6);
        p.confrontabile = !locatore_corto(loc);
        p.qso = pezzo(riga, kLarghezzaCall, *dopo - kLarghezzaCall);
        p.resto = pezzo(riga, *dopo + 4, n - *dopo - 4);
        return true;
    }
    }
    return true;
}

// One store of QSOs as read: whole, or, for a copy that only vouches for the stores a step reads, a piece at
// a time as its one walk goes on (`a_pezzi`; `righe` then holds the piece from line `prima`).
struct Analisi {
    Tipo tipo = Tipo::Pool;
    int categoria_file = -1;
    fs::path file;
    bool presente = false;
    mutable std::vector<std::string_view> righe;
    mutable std::size_t prima = 0;
    mutable std::unique_ptr<LinesInPieces> a_pezzi;

    // Whether the store has a line `k` (from 0), which becomes the one held. A store read a piece at a time
    // goes forward; a walk that starts again reads it again from the start.
    bool ha_riga(std::size_t k) const {
        if (!a_pezzi)
            return k < righe.size();
        if (k < prima) {
            a_pezzi = std::make_unique<LinesInPieces>(file);
            righe.clear();
            prima = 0;
        }
        while (k >= prima + righe.size()) {
            const std::size_t dopo = prima + righe.size();
            if (!a_pezzi->next(righe))
                return false;
            prima = dopo;
        }
        return true;
    }
    // Line `k`, once `ha_riga(k)`.
    std::string_view riga(std::size_t k) const { return righe[k - prima]; }
};

// ---------------------------------------------------------------------------------------------------------
// The classification and the station list.

// A km field of an error list: a number as the program writes it (digits, a point, a "-" before them).
bool campo_numerico(std::string_view campo) {
    return !trim_view(campo).starts_with('+') && testo_numerico(campo);
}

std::string_view forma_riga_classifica(std::string_view riga) {
    static constexpr std::string_view kMotivo =
        "non \xE8 una riga di classifica come la scrive il programma (tagliata o cambiata)";
    if (con_controllo(riga))
        return motivo::kNonTesto;
    const std::string_view call = call_di_colonna(RigaClassifica{riga}.call());
    if (riga.size() < kLunghezzaRigaCla || riga.size() > kLunghezzaRigaConTotale || call.empty() ||
        !is_allowed_call(call))
        return kMotivo;
    return {};
}

std::string_view forma_riga_partecipante(std::string_view riga) {
    static constexpr std::string_view kMotivo =
        "non \xE8 una riga della lista dei partecipanti come la scrive l'inserimento dei log";
    if (con_controllo(riga))
        return motivo::kNonTesto;
    // What the readers take of a line: the call, the locator and the category after it.
    if (riga.size() < colonne_partecipante::kCategoria.fine() ||
        call_di_colonna(campo(riga, colonne_partecipante::kCall)).empty() ||
        riga[colonne_partecipante::kLocatore.fine()] != ' ' ||
        indice_categoria(campo(riga, colonne_partecipante::kCategoria)) < 0)
        return kMotivo;
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// An error list against its row.

// The header the intake writes (or a booking re-creates) is its first six lines: a rule of "=", the contest,
// a line of its own, the station's call, a rule of "-", the column titles.
constexpr std::size_t kRigheIntestazione = 6;

bool riga_di(std::string_view riga, char c, std::size_t n) {
    return riga.size() == n && riga.find_first_not_of(c) == std::string_view::npos;
}

bool intestazione_di(const std::vector<std::string_view>& righe, std::string_view call) {
    if (righe.size() < kRigheIntestazione || !riga_di(righe[0], '=', 77) || !riga_di(righe[4], '-', 77) ||
        !righe[5].starts_with("  n     Call") || !righe[3].starts_with(" Call: "))
        return false;
    const std::string_view nome = rtrim_view(righe[3].substr(7, kLarghezzaCall));
    return nome == call || nome == call_in_file_name(call);
}

bool riga_doppio(std::string_view riga) {
    return riga.find(kMarcaDoppioNonDichiarato) != std::string_view::npos;
}

// The score block: five lines, "FINAL SCORE" in the last.
constexpr std::size_t kRigheBlocco = 5;
bool blocco_da(const std::vector<std::string_view>& righe, std::size_t k) {
    return k + kRigheBlocco == righe.size() && righe[k].starts_with(std::string(44, ' ') + "-----") &&
           righe[k + 2].substr(44).starts_with("Punti qrb validi") &&
           righe[k + 4].substr(44).starts_with("FINAL SCORE");
}
double numero_blocco(std::string_view riga) {
    return val(riga.substr(std::min<std::size_t>(riga.size(), 44 + 23)));
}

bool tipo_noto(std::string_view riga) {
    const std::string_view tipo = tipo_di_voce(riga);
    for (std::string_view t : {tipo_errore::kNumRic, tipo_errore::kProvRic, tipo_errore::kTime,
                               tipo_errore::kCall, tipo_errore::kLocator, tipo_errore::kUnico})
        if (tipo == t)
            return true;
    return tipo.starts_with(tipo_errore::kNotInLog);
}

// The km an entry takes away: its km field whole (a time entry's one column further left).
double km_voce(std::string_view riga) {
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return val(campo(riga, time ? colonne_errore::kKmTime : colonne_errore::kKm));
}

bool voce_unico(std::string_view riga) {
    return tipo_di_voce(riga) == tipo_errore::kUnico;
}

// An entry of the check with its number `n`: its ordinal, a type the check writes and a km field.
bool voce_ben_formata(std::string_view riga, std::size_t n) {
    if (riga.size() < colonne_errore::kKmTime.inizio || !tipo_noto(riga))
        return false;
    const std::string ordinale = campo_ordinale(static_cast<int>(n));
    if (campo(riga, colonne_errore::kOrdinale) !=
        std::string_view(ordinale).substr(0, colonne_errore::kOrdinale.larghezza))
        return false;
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return campo_numerico(campo(riga, time ? colonne_errore::kKmTime : colonne_errore::kKm));
}

// The refusals' texts.
std::string categoria_tra_parentesi(std::string_view categoria) {
    return categoria.empty() ? std::string() : " (" + std::string(categoria) + ")";
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// One station's error list.

std::optional<ArchivioRifiutato> verifica_lista_errori(const fs::path& file,
                                                       const std::optional<std::string_view>& byte,
                                                       std::string_view riga_cla, std::string_view categoria,
                                                       const fs::path& classifica) {
    const std::string call = call_di_riga(riga_cla);
    const auto rifiuto = [&](std::size_t k, std::string_view testo, std::string motivo, Rimedio rimedio) {
        return ArchivioRifiutato{
            file, k, std::string(testo), std::move(motivo), call, std::string(categoria), rimedio};
    };
    // A list that is not there is not compared (the step that needs it says so).
    if (!byte)
        return std::nullopt;
    const std::vector<std::string_view> righe = split_line_views(*byte);
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (con_controllo(righe[k]))
            return rifiuto(k + 1, righe[k], std::string(motivo::kNonTesto),
                           k < kRigheIntestazione ? Rimedio::Cancellare : Rimedio::Ricontrollare);
    if (!intestazione_di(righe, call))
        return rifiuto(righe.empty() ? 0 : 1, righe.empty() ? std::string_view() : righe[0],
                       "l'intestazione della lista errori di " + call +
                           " non \xE8 come la scrive l'inserimento dei log",
                       Rimedio::Cancellare);
    // The intake's lines: the header, the undeclared duplicates, the empty line after them.
    std::size_t k = kRigheIntestazione;
    while (k < righe.size() && riga_doppio(righe[k]))
        ++k;
    if (k < righe.size() && righe[k].empty())
        ++k;
    // The check's entries, numbered from 1, and the score block that closes them.
    std::optional<std::size_t> blocco;
    int errori = 0;
    int voci = 0;
    double km = 0;
    for (; k < righe.size(); ++k) {
        if (blocco_da(righe, k)) {
            blocco = k;
            break;
        }
        ++voci;
        if (!voce_ben_formata(righe[k], static_cast<std::size_t>(voci)))
            return rifiuto(k + 1, righe[k],
                           "non \xE8 la voce " + std::to_string(voci) +
                               " della lista errori come la scrive il controllo",
                           Rimedio::Ricontrollare);
        if (!voce_unico(righe[k])) {
            ++errori;
            km += km_voce(righe[k]);
        }
    }
    const double dichiarati = val(num_plain(km_dichiarati_di_riga(riga_cla)));
    const double finale = val(RigaClassifica{riga_cla}.finale());
    const auto disaccordo = [&](const std::string& cosa) {
        return rifiuto(0, {},
                       "la lista errori di " + call + " e la sua riga della classifica" +
                           (classifica.empty() ? std::string() : " " + classifica.string()) +
                           " non concordano: " + cosa,
                       Rimedio::Ricontrollare);
    };
    if (blocco && numero_blocco(righe[*blocco + 4]) != finale)
        return disaccordo("il punteggio finale della lista \xE8 " +
                          num_plain(numero_blocco(righe[*blocco + 4])) + ", quello della classifica " +
                          num_plain(finale));
    if (riga_gia_controllata(riga_cla)) {
        const double errori_riga = val(campo(riga_cla, colonne_cla::kErr));
        const double km_riga = val(campo(riga_cla, colonne_cla::kErrQrb));
        if (errori_riga != errori || static_cast<float>(km_riga) != static_cast<float>(km))
            return disaccordo("la lista ha " + std::to_string(errori) + " errori per " + num_plain(km) +
                              " km, la classifica " + num_plain(errori_riga) + " errori per " +
                              num_plain(km_riga) + " km");
        if (val(num_plain(dichiarati - km_riga)) != finale)
            return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                              num_plain(dichiarati) + ") meno i persi (" + num_plain(km_riga) + ")");
        return std::nullopt;
    }
    // A station not checked: its final km are the claimed ones (a check under way writes its row only when it
    // ends), or, once its check was saved after "SALTA", the claimed ones less what its entries took away.
    if (finale != dichiarati && val(num_plain(dichiarati - km)) != finale)
        return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                          num_plain(dichiarati) + ") n\xE9 i dichiarati meno quelli della lista (" +
                          num_plain(km) + ")");
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------
// The stores each step asks for.

ArchiviRichiesti ArchiviRichiesti::passo6(std::string_view categoria) {
    ArchiviRichiesti r;
    const int c = indice_categoria(categoria);
    if (c >= 0) {
        r.classifica[c] = r.pool[c] = r.slx[c] = r.liste_errori[c] = true;
    }
    r.partecipanti = true;
    r.copie_solo_confronto = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::console(std::string_view categoria) {
    ArchiviRichiesti r;
    const int c = indice_categoria(categoria);
    if (c >= 0)
        r.classifica[c] = true;
    r.pool[0] = r.pool[1] = r.libreria[0] = r.libreria[1] = true;
    r.pool_contest = r.doppi = r.libreria_totale = r.libreria_ita_est = r.partecipanti = true;
    r.copie_solo_confronto = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::classifica_e_partecipanti(std::string_view categoria) {
    ArchiviRichiesti r;
    if (const int c = indice_categoria(categoria); c >= 0)
        r.classifica[c] = true;
    r.partecipanti = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::esportazione() {
    ArchiviRichiesti r;
    r.classifica[0] = r.classifica[1] = r.liste_errori[0] = r.liste_errori[1] = true;
    r.partecipanti = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::statistiche() {
    ArchiviRichiesti r;
    r.classifica[0] = r.classifica[1] = true;
    r.pool[0] = r.pool[1] = r.libreria[0] = r.libreria[1] = true;
    r.pool_contest = r.libreria_totale = r.partecipanti = true;
    r.copie_solo_confronto = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::assenti() {
    ArchiviRichiesti r;
    r.classifica[0] = r.classifica[1] = true;
    r.libreria[0] = r.libreria[1] = true;
    r.libreria_totale = r.partecipanti = true;
    r.copie_solo_confronto = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::ricostruzione() {
    ArchiviRichiesti r;
    r.classifica[0] = r.pool[0] = r.pool[1] = true;
    r.pool_contest = r.partecipanti = true;
    r.copie_solo_confronto = true;
    return r;
}

ArchiviRichiesti ArchiviRichiesti::cancellazione(std::string_view categoria) {
    ArchiviRichiesti r;
    for (int c = 0; c < 2; ++c)
        r.classifica[c] = r.pool[c] = r.slx[c] = r.libreria[c] = true;
    const int c = indice_categoria(categoria);
    if (c >= 0)
        r.liste_errori[c] = true;
    r.pool_contest = r.doppi = r.libreria_totale = r.libreria_ita_est = r.partecipanti = true;
    return r;
}

// ---------------------------------------------------------------------------------------------------------
// The message.

namespace msg_archivi {

std::string rifiutato(const ArchivioRifiutato& r, std::string_view conseguenza) {
    constexpr std::size_t kMostrati = 60;
    std::string testo;
    if (r.riga > 0) {
        std::string mostrata = cut(r.testo, kMostrati);
        std::replace_if(
            mostrata.begin(), mostrata.end(),
            [](char c) { return static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~'; },
            '?');
        testo = " alla riga " + std::to_string(r.riga) + ":\r " + mostrata +
                (r.testo.size() > kMostrati ? " ..." : "") + "\r";
    }
    std::string rimedio;
    switch (r.rimedio) {
    case Rimedio::Reinserire:
        rimedio = " I file dell'inserimento dei log non sono pi\xF9 come li ha scritti il programma"
                  " (file rovinato, troncato o cambiato a mano).\r Rimetti il file com'era da una copia,"
                  " oppure inserisci di nuovo tutti i log (punto 4) in una cartella Field_day nuova.";
        break;
    case Rimedio::Ricontrollare:
        rimedio = " Controlla di nuovo la stazione " + r.call + categoria_tra_parentesi(r.categoria) +
                  " (punto 5): il controllo riscrive la sua lista errori e la sua riga.";
        break;
    case Rimedio::Cancellare:
        rimedio = " Cancella il log di " + r.call + categoria_tra_parentesi(r.categoria) +
                  " (\"Cancella un log\" della classifica di banda) e inseriscilo di nuovo (punto 4).";
        break;
    }
    return " Il file\r " + r.file.string() + "\r" + testo + " " + r.motivo + ".\r" + rimedio + "\r " +
           std::string(conseguenza);
}

} // namespace msg_archivi

// ---------------------------------------------------------------------------------------------------------
// The check.

namespace {

ContenutoArchivio leggi_archivio(const fs::path& file) {
    auto byte = try_read_bytes(file);
    if (!byte)
        return {std::make_shared<const std::string>(), false};
    return {std::make_shared<const std::string>(std::move(*byte)), true};
}

// A classification or the station list, line by line, with each station's line.
struct Elenco {
    fs::path file;
    bool presente = false;
    std::vector<std::string_view> righe;
    std::array<std::unordered_map<std::string_view, std::size_t>, 2> per_call; // line index by call
};

ArchivioRifiutato rifiuto_riga(const fs::path& file, std::size_t k, std::string_view testo,
                               std::string motivo) {
    ArchivioRifiutato r;
    r.file = file;
    r.riga = k + 1;
    r.testo = std::string(testo);
    r.motivo = std::move(motivo);
    return r;
}
ArchivioRifiutato rifiuto_riga(const fs::path& file, const std::vector<std::string_view>& righe,
                               std::size_t k, std::string motivo) {
    return rifiuto_riga(file, k, righe[k], std::move(motivo));
}
// The line a cursor stands at, refused.
ArchivioRifiutato rifiuto_riga(const Analisi& a, std::size_t k, std::string motivo) {
    return rifiuto_riga(a.file, k, a.riga(k), std::move(motivo));
}

// The station the deletion takes away: its lines are not compared.
struct Esclusa {
    std::string_view call;
    int categoria = -1;
    bool di(std::string_view call12, int c) const {
        return !call.empty() && c == categoria && rtrim_view(call12) == call;
    }
};

// A walk over the lines of a store that count for one category (`categoria`, -1 for all), each cut into its
// pieces; a misshapen line ends the walk with its refusal.
struct Cursore {
    enum class Filtro { Tutte, Confrontabili, Doppi };
    Cursore(const Analisi* analisi, int c, Filtro f, const Esclusa* e)
        : a(analisi), categoria(c), filtro(f), esclusa(e) {}
    const Analisi* a = nullptr;
    int categoria = -1;
    Filtro filtro = Filtro::Tutte;
    const Esclusa* esclusa = nullptr;
    std::size_t k = 0;
    Pezzi p;
    bool fine = false;
    std::optional<ArchivioRifiutato> danno;

    void cerca() {
        for (; a != nullptr && a->ha_riga(k); ++k) {
            std::string_view motivo;
            if (!pezzi_di(a->tipo, a->riga(k), a->categoria_file, p, motivo)) {
                danno = rifiuto_riga(*a, k, std::string(motivo));
                fine = true;
                return;
            }
            if (p.vuota || (categoria >= 0 && p.categoria >= 0 && p.categoria != categoria))
                continue;
            if (filtro == Filtro::Confrontabili && !p.confrontabile)
                continue;
            if (filtro == Filtro::Doppi && !(doppio_di_record_pool(p.qso) && record_per_pool(p.qso)))
                continue;
            if (esclusa && !esclusa->call.empty() &&
                esclusa->di(p.call, p.categoria >= 0 ? p.categoria : categoria))
                continue;
            return;
        }
        fine = true;
    }
    void avanti() {
        ++k;
        cerca();
    }
};

inline bool uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}
// Two calls of 12 columns, as every store's pieces give them (an empty view for none yet).
inline bool stesso_call(std::string_view a, std::string_view b) {
    return a.size() == kLarghezzaCall && b.size() == kLarghezzaCall &&
           std::memcmp(a.data(), b.data(), kLarghezzaCall) == 0;
}

// The call of the station whose lines a walk is on, kept apart from its line (a store read a piece at a time
// lets its lines go).
struct UltimaStazione {
    std::array<char, kLarghezzaCall> call{};
    bool presente = false;
    bool e(std::string_view call12) const {
        return presente && call12.size() == kLarghezzaCall &&
               std::memcmp(call.data(), call12.data(), kLarghezzaCall) == 0;
    }
    void prendi(std::string_view call12) {
        presente = call12.size() == kLarghezzaCall;
        if (presente)
            std::memcpy(call.data(), call12.data(), kLarghezzaCall);
    }
};

// The same QSO in two stores of a family.
bool stesso_qso(const Pezzi& x, const Pezzi& y) {
    return stesso_call(x.call, y.call) && uguali(x.qso, y.qso) &&
           (x.resto.empty() ? y.resto.empty() : uguali(x.resto, y.resto)) &&
           (x.locatore.size() != 6 || y.locatore.size() != 6 ||
            std::memcmp(x.locatore.data(), y.locatore.data(), 6) == 0);
}

// A line of somma_qso.slx that no pool holds: its record carries "ERR" or "DELETET".
bool fuori_dai_pool(const Cursore& c) {
    return c.a->tipo == Tipo::Slx && !record_per_pool(c.p.qso);
}

std::string stazione_di(std::string_view call12, int categoria) {
    return std::string(rtrim_view(call12)) +
           categoria_tra_parentesi(categoria >= 0 ? kCategorie[categoria] : "");
}

// Where two stores part: the line of one that the other lacks, or that disagrees with the other's line.
ArchivioRifiutato dove_si_separano(const Cursore& x, const Cursore& y) {
    const auto descrivi = [](const Cursore& da, const Cursore& altro) {
        std::string m = "questa riga della stazione " + stazione_di(da.p.call, da.categoria) + " manca in " +
                        altro.a->file.string();
        if (!altro.fine)
            m += " (alla sua riga " + std::to_string(altro.k + 1) + " c'\xE8 un'altra riga)";
        return rifiuto_riga(*da.a, da.k,
                            con_controllo(da.a->riga(da.k)) ? std::string(motivo::kNonTesto) : m);
    };
    // The line with bytes that are no text is the damaged one.
    if (!y.fine && (x.fine || con_controllo(y.a->riga(y.k))))
        return descrivi(y, x);
    return descrivi(x, y);
}

} // namespace

VerificaArchivi::VerificaArchivi(const ContestPaths& paths) : paths_(paths) {}

void VerificaArchivi::gia_letto(const fs::path& file, ContenutoArchivio contenuto,
                                const std::vector<std::string_view>* righe) {
    letti_[file] = std::move(contenuto);
    if (righe)
        date_righe_[file] = righe;
    else
        date_righe_.erase(file);
}

void VerificaArchivi::escludi_stazione(std::string_view call, std::string_view categoria) {
    escluso_call_ = rtrim(call);
    escluso_categoria_ = std::string(categoria);
}

const std::vector<std::string_view>* VerificaArchivi::righe(const fs::path& file) const {
    const auto it = righe_.find(file);
    return it == righe_.end() ? nullptr : &it->second;
}

std::optional<ContenutoArchivio> VerificaArchivi::contenuto(const fs::path& file) const {
    const auto it = letti_.find(file);
    if (it == letti_.end())
        return std::nullopt;
    return it->second;
}

std::optional<ArchivioRifiutato> VerificaArchivi::verifica(const ArchiviRichiesti& r) {
    righe_.clear();
    const std::array<StorePaths, 2> sp = {store_paths(paths_, "1A"), store_paths(paths_, "2A")};
    const Esclusa esclusa{escluso_call_, indice_categoria(escluso_categoria_)};

    // The stores of QSOs, by family: the pools first, then the libraries.
    std::vector<Analisi> analisi;
    // The contest's copies that only vouch for the stores the step reads are walked a piece at a time.
    const bool a_pezzi = r.copie_solo_confronto;
    const auto aggiungi = [&](bool richiesto, Tipo tipo, int categoria, const fs::path& file) {
        if (!richiesto)
            return;
        Analisi a;
        a.tipo = tipo;
        a.categoria_file = categoria;
        a.file = file;
        if (a_pezzi && (tipo == Tipo::PoolContest || tipo == Tipo::Slx || tipo == Tipo::Totale) &&
            !letti_.contains(file))
            a.a_pezzi = std::make_unique<LinesInPieces>(file);
        analisi.push_back(std::move(a));
    };
    for (int c = 0; c < 2; ++c) {
        aggiungi(r.pool[c], Tipo::Pool, c, sp[c].somma_qso);
        aggiungi(r.slx[c], Tipo::Slx, c, sp[c].slx);
    }
    aggiungi(r.pool_contest, Tipo::PoolContest, -1, sp[0].somma_qso_tutti);
    aggiungi(r.doppi, Tipo::Doppi, -1, sp[0].qso_doppi);
    for (int c = 0; c < 2; ++c)
        aggiungi(r.libreria[c], Tipo::Libreria, c, sp[c].lib_banda);
    aggiungi(r.libreria_totale, Tipo::Totale, -1, sp[0].libreria_totale);
    aggiungi(r.libreria_ita_est, Tipo::Totale, -1, sp[0].libreria_ita_est);

    std::array<Elenco, 2> classifiche;
    Elenco partecipanti;
    partecipanti.file = sp[0].partecipanti_ita;

    // Every file not given is read, side by side.
    std::vector<fs::path> file;
    for (int c = 0; c < 2; ++c)
        if (r.classifica[c]) {
            classifiche[c].file = *percorso_classifica(paths_, kCategorie[c]);
            file.push_back(classifiche[c].file);
        }
    if (r.partecipanti)
        file.push_back(partecipanti.file);
    for (const Analisi& a : analisi)
        if (!a.a_pezzi)
            file.push_back(a.file);
    {
        std::vector<fs::path> da_leggere;
        for (const fs::path& f : file)
            if (!letti_.contains(f) && std::find(da_leggere.begin(), da_leggere.end(), f) == da_leggere.end())
                da_leggere.push_back(f);
        std::vector<ContenutoArchivio> letti(da_leggere.size());
        std::vector<std::function<void()>> lavori;
        for (std::size_t i = 0; i < da_leggere.size(); ++i)
            lavori.push_back([&, i] { letti[i] = leggi_archivio(da_leggere[i]); });
        run_together(lavori);
        for (std::size_t i = 0; i < da_leggere.size(); ++i)
            letti_[da_leggere[i]] = std::move(letti[i]);
    }
    const auto prendi = [&](const fs::path& f, std::vector<std::string_view>& righe) {
        const ContenutoArchivio& c = letti_.at(f);
        if (const auto date = date_righe_.find(f); date != date_righe_.end() && c.trovato)
            righe = *date->second;
        else if (c.trovato && c.byte)
            righe = split_line_views(*c.byte);
        return c.trovato;
    };

    // The classifications: their header and rows, each station once.
    for (int c = 0; c < 2; ++c) {
        if (!r.classifica[c])
            continue;
        Elenco& e = classifiche[c];
        e.presente = prendi(e.file, e.righe);
        if (!e.presente)
            continue;
        std::size_t prima = e.righe.size();
        for (std::size_t k = 0; k < e.righe.size() && prima == e.righe.size(); ++k)
            if (!e.righe[k].empty())
                prima = k;
        // (Whether the first line is a classification's header is each step's own test, as it loads it.)
        if (prima < e.righe.size() && con_controllo(e.righe[prima]))
            return rifiuto_riga(e.file, e.righe, prima, std::string(motivo::kNonTesto));
        for (std::size_t k = prima + 1; k < e.righe.size(); ++k) {
            if (e.righe[k].empty())
                continue;
            if (const std::string_view m = forma_riga_classifica(e.righe[k]); !m.empty())
                return rifiuto_riga(e.file, e.righe, k, std::string(m));
            const std::string_view call = call_di_colonna(RigaClassifica{e.righe[k]}.call());
            if (!e.per_call[c].emplace(call, k).second)
                return rifiuto_riga(e.file, e.righe, k,
                                    "la stazione " + std::string(call) +
                                        " compare due volte nella classifica");
        }
    }
    // The station list: each station once in its category.
    if (r.partecipanti) {
        partecipanti.presente = prendi(partecipanti.file, partecipanti.righe);
        for (std::size_t k = 0; k < partecipanti.righe.size(); ++k) {
            const std::string_view riga = partecipanti.righe[k];
            if (riga.find_first_not_of(' ') == std::string_view::npos)
                continue;
            if (const std::string_view m = forma_riga_partecipante(riga); !m.empty())
                return rifiuto_riga(partecipanti.file, partecipanti.righe, k, std::string(m));
            const std::string_view call = call_di_colonna(campo(riga, colonne_partecipante::kCall));
            const int c = indice_categoria(campo(riga, colonne_partecipante::kCategoria));
            if (!partecipanti.per_call[c].emplace(call, k).second)
                return rifiuto_riga(partecipanti.file, partecipanti.righe, k,
                                    "la stazione " + std::string(call) +
                                        categoria_tra_parentesi(kCategorie[c]) +
                                        " compare due volte nella lista dei partecipanti");
        }
    }
    // Every station of the station list and of a classification is in the other, with the same locator.
    for (int c = 0; c < 2; ++c) {
        const Elenco& e = classifiche[c];
        if (!e.presente || !partecipanti.presente)
            continue;
        for (const auto& [call, k] : e.per_call[c]) {
            const auto it = partecipanti.per_call[c].find(call);
            if (it == partecipanti.per_call[c].end())
                return rifiuto_riga(e.file, e.righe, k,
                                    "la stazione " + std::string(call) +
                                        " \xE8 in classifica ma non nella lista dei partecipanti " +
                                        partecipanti.file.string());
            const std::string_view loc =
                campo(partecipanti.righe[it->second], colonne_partecipante::kLocatore);
            if (RigaClassifica{e.righe[k]}.locatore() != loc)
                return rifiuto_riga(e.file, e.righe, k,
                                    "il locatore della stazione " + std::string(call) +
                                        " non \xE8 quello della lista dei partecipanti " +
                                        partecipanti.file.string() + " (" + std::string(loc) + ")");
        }
        for (const auto& [call, k] : partecipanti.per_call[c])
            if (!e.per_call[c].contains(call))
                return rifiuto_riga(
                    partecipanti.file, partecipanti.righe, k,
                    "la stazione " + std::string(call) + categoria_tra_parentesi(kCategorie[c]) +
                        " \xE8 nella lista dei partecipanti ma non nella classifica " + e.file.string());
    }

    // The stores of QSOs.
    for (Analisi& a : analisi)
        a.presente = a.a_pezzi ? a.a_pezzi->found() : prendi(a.file, a.righe);
    const auto presenti = [&](Tipo tipo, int c) {
        std::vector<const Analisi*> out;
        for (const Analisi& a : analisi)
            if (a.presente && a.tipo == tipo && (a.categoria_file < 0 || a.categoria_file == c))
                out.push_back(&a);
        return out;
    };
    // A station whose lines a store holds is in the station list and in its category's classification, and a
    // pool's lines carry the station's own locator. Looked up once per station: its lines stand together.
    const auto stazione_nota = [&](const Cursore& x, UltimaStazione& ultima,
                                   std::string_view& locatore) -> std::optional<ArchivioRifiutato> {
        const int c = x.p.categoria >= 0 ? x.p.categoria : x.categoria;
        if (!ultima.e(x.p.call)) {
            ultima.prendi(x.p.call);
            locatore = {};
            const std::string_view call = rtrim_view(x.p.call);
            const bool cerca_categoria = c >= 0;
            bool in_lista = !partecipanti.presente;
            if (partecipanti.presente) {
                for (int k = 0; k < 2; ++k) {
                    if (cerca_categoria && k != c)
                        continue;
                    const auto it = partecipanti.per_call[k].find(call);
                    if (it == partecipanti.per_call[k].end())
                        continue;
                    in_lista = true;
                    if (cerca_categoria)
                        locatore = campo(partecipanti.righe[it->second], colonne_partecipante::kLocatore);
                }
            }
            // (The station list and the classifications agree station by station, above.)
            if (!in_lista)
                return rifiuto_riga(*x.a, x.k,
                                    "la stazione " + stazione_di(x.p.call, c) +
                                        " non \xE8 nella lista dei partecipanti " +
                                        partecipanti.file.string());
        }
        if (!x.p.locatore.empty() && !locatore.empty() && !uguali(x.p.locatore, locatore))
            return rifiuto_riga(*x.a, x.k,
                                "il locatore della stazione " + stazione_di(x.p.call, c) +
                                    " non \xE8 quello della lista dei partecipanti " +
                                    partecipanti.file.string() + " (" + std::string(locatore) + ")");
        return std::nullopt;
    };
    // The lines of `copia` against those of the stores of the family the step reads first (`primi`, by
    // category; none for a category not read): each line of the copy is the next line of its category's
    // store, and at the end every one of them has been met. Without a copy, the stores' lines alone. The
    // stations of the stores are looked up as they come, when `stazioni`.
    const auto confronta = [&](std::array<const Analisi*, 2> primi, const Analisi* copia,
                               Cursore::Filtro filtro, bool stazioni) -> std::optional<ArchivioRifiutato> {
        std::array<std::optional<Cursore>, 2> p;
        for (int c = 0; c < 2; ++c)
            if (primi[c]) {
                p[c].emplace(primi[c], c, filtro, &esclusa);
                p[c]->cerca();
            }
        std::array<UltimaStazione, 2> ultima;
        std::array<std::string_view, 2> locatore;
        const auto avanti = [&](int c) -> std::optional<ArchivioRifiutato> {
            if (stazioni)
                if (auto rif = stazione_nota(*p[c], ultima[c], locatore[c]))
                    return rif;
            p[c]->avanti();
            return std::nullopt;
        };
        // A misshapen line either walk met.
        const auto danno_dei_primi = [&]() -> std::optional<ArchivioRifiutato> {
            for (int c = 0; c < 2; ++c)
                if (p[c] && p[c]->danno)
                    return p[c]->danno;
            return std::nullopt;
        };
        if (copia == nullptr) {
            for (int c = 0; c < 2; ++c)
                for (; p[c] && !p[c]->fine;) {
                    // With no copy to tell, a line with bytes that are no text is told by itself.
                    if (con_controllo(p[c]->a->riga(p[c]->k)))
                        return rifiuto_riga(*p[c]->a, p[c]->k, std::string(motivo::kNonTesto));
                    if (auto rif = avanti(c))
                        return rif;
                }
            return danno_dei_primi();
        }
        Cursore w{copia, -1, filtro, &esclusa};
        w.cerca();
        while (true) {
            if (auto danno = danno_dei_primi())
                return danno;
            if (w.danno)
                return w.danno;
            if (w.fine)
                break;
            const int c = w.p.categoria >= 0 ? w.p.categoria : copia->categoria_file;
            if (c < 0 || !p[c]) {
                w.avanti();
                continue;
            }
            Cursore& x = *p[c];
            if (!x.fine && stesso_qso(x.p, w.p)) {
                if (auto rif = avanti(c))
                    return rif;
                w.avanti();
                continue;
            }
            if (fuori_dai_pool(w)) {
                w.avanti();
                continue;
            }
            if (!x.fine && fuori_dai_pool(x)) {
                if (auto rif = avanti(c))
                    return rif;
                continue;
            }
            return dove_si_separano(x, w);
        }
        for (int c = 0; c < 2; ++c)
            while (p[c] && !p[c]->fine) {
                if (!fuori_dai_pool(*p[c]))
                    return dove_si_separano(*p[c], w);
                if (auto rif = avanti(c))
                    return rif;
            }
        return danno_dei_primi();
    };
    // The pools: each category's pool (or, without it, its somma_qso.slx) against its other copies.
    {
        std::array<const Analisi*, 2> pool = {nullptr, nullptr};
        std::vector<const Analisi*> copie;
        for (int c = 0; c < 2; ++c) {
            const auto categoria = presenti(Tipo::Pool, c);
            const auto slx = presenti(Tipo::Slx, c);
            pool[c] = !categoria.empty() ? categoria.front() : !slx.empty() ? slx.front() : nullptr;
            if (!categoria.empty() && !slx.empty())
                copie.push_back(slx.front());
        }
        for (const Analisi* a : presenti(Tipo::PoolContest, -1))
            copie.push_back(a);
        bool stazioni = true;
        if (copie.empty() && (pool[0] || pool[1]))
            if (auto rif = confronta(pool, nullptr, Cursore::Filtro::Tutte, true))
                return rif;
        for (const Analisi* copia : copie) {
            // A copy of one category against that category's store alone.
            std::array<const Analisi*, 2> primi = pool;
            if (copia->categoria_file >= 0)
                primi[1 - copia->categoria_file] = nullptr;
            if (auto rif = confronta(primi, copia, Cursore::Filtro::Tutte, stazioni))
                return rif;
            stazioni = false;
        }
    }
    // The libraries: each category's library against the contest's two (its QSOs with a locator of six
    // columns), and the two against each other, whole.
    {
        const std::vector<const Analisi*> totali = presenti(Tipo::Totale, -1);
        std::array<const Analisi*, 2> libreria = {nullptr, nullptr};
        for (int c = 0; c < 2; ++c)
            if (const auto l = presenti(Tipo::Libreria, c); !l.empty())
                libreria[c] = l.front();
        if ((libreria[0] || libreria[1]) && totali.empty())
            if (auto rif = confronta(libreria, nullptr, Cursore::Filtro::Tutte, true))
                return rif;
        bool stazioni = true;
        for (const Analisi* t : totali) {
            if (!libreria[0] && !libreria[1])
                break;
            if (auto rif = confronta(libreria, t, Cursore::Filtro::Confrontabili, stazioni))
                return rif;
            stazioni = false;
        }
        if (totali.size() > 1) {
            // The two libraries of the contest hold the same lines.
            const Analisi& a = *totali[0];
            const Analisi& b = *totali[1];
            std::size_t i = 0, j = 0;
            // Whether a library has a line from `k` on that is not all blanks, which `k` then stands at.
            const auto prossima = [](const Analisi& x, std::size_t& k) {
                for (; x.ha_riga(k); ++k)
                    if (x.riga(k).find_first_not_of(' ') != std::string_view::npos)
                        return true;
                return false;
            };
            while (true) {
                const bool in_a = prossima(a, i);
                const bool in_b = prossima(b, j);
                if (!in_a && !in_b)
                    break;
                if (in_a && in_b && uguali(a.riga(i), b.riga(j))) {
                    ++i;
                    ++j;
                    continue;
                }
                // (A station the deletion takes away has the same lines in both.)
                const Analisi& da = in_a ? a : b;
                const Analisi& altro = in_a ? b : a;
                const std::size_t k = in_a ? i : j;
                return rifiuto_riga(da, k,
                                    con_controllo(da.riga(k))
                                        ? std::string(motivo::kNonTesto)
                                        : "questa riga manca in " + altro.file.string() +
                                              " o non concorda con la sua");
            }
        }
    }
    // The declared duplicates: the records of the pools (of both categories) that end ";D", as filing puts
    // them, station after station.
    if (const std::vector<const Analisi*> doppi = presenti(Tipo::Doppi, -1); !doppi.empty()) {
        std::array<const Analisi*, 2> fonte = {nullptr, nullptr};
        for (int c = 0; c < 2; ++c)
            for (Tipo t : {Tipo::Pool, Tipo::PoolContest, Tipo::Slx})
                if (const auto a = presenti(t, c); !fonte[c] && !a.empty())
                    fonte[c] = a.front();
        // Both categories from the contest pool: two walks side by side over one store, which is then read
        // whole.
        Analisi intera;
        if (fonte[0] && fonte[0] == fonte[1] && fonte[0]->a_pezzi) {
            intera.tipo = fonte[0]->tipo;
            intera.categoria_file = fonte[0]->categoria_file;
            intera.file = fonte[0]->file;
            letti_[intera.file] = leggi_archivio(intera.file);
            intera.presente = prendi(intera.file, intera.righe);
            fonte[0] = fonte[1] = &intera;
        }
        if (fonte[0] && fonte[1]) {
            Cursore d{doppi[0], -1, Cursore::Filtro::Tutte, nullptr};
            std::array<Cursore, 2> f = {Cursore{fonte[0], 0, Cursore::Filtro::Doppi, &esclusa},
                                        Cursore{fonte[1], 1, Cursore::Filtro::Doppi, &esclusa}};
            d.cerca();
            f[0].cerca();
            f[1].cerca();
            UltimaStazione ultima;
            std::string_view locatore;
            while (true) {
                for (const Cursore* c : {&d, &f[0], &f[1]})
                    if (c->danno)
                        return c->danno;
                if (!d.fine && esclusa.di(d.p.call, esclusa.categoria)) {
                    // A declared duplicate of the deleted call: the deleted log's own, which the deletion
                    // takes away, unless the call's log of the other category holds it (a call may be filed
                    // in both), which keeps it.
                    const Cursore* altra = esclusa.categoria == 0   ? &f[1]
                                           : esclusa.categoria == 1 ? &f[0]
                                                                    : nullptr;
                    if (!altra || altra->fine || !uguali(d.p.call, altra->p.call) ||
                        !uguali(d.p.qso, altra->p.qso)) {
                        d.avanti();
                        continue;
                    }
                }
                if (!d.fine)
                    if (auto rif = stazione_nota(d, ultima, locatore))
                        return rif;
                if (d.fine && f[0].fine && f[1].fine)
                    break;
                bool preso = false;
                for (Cursore& c : f)
                    if (!preso && !d.fine && !c.fine && d.p.call == c.p.call && d.p.qso == c.p.qso) {
                        d.avanti();
                        c.avanti();
                        preso = true;
                    }
                if (preso)
                    continue;
                return dove_si_separano(d, !f[0].fine ? f[0] : f[1]);
            }
        }
    }

    // The lines of the stores of QSOs, for the step that reads them next.
    for (Analisi& a : analisi)
        if (a.presente && !a.a_pezzi)
            righe_[a.file] = std::move(a.righe);

    // Each station's error list against its row.
    for (int c = 0; c < 2; ++c) {
        const Elenco& e = classifiche[c];
        if (!r.liste_errori[c] || !e.presente)
            continue;
        std::vector<std::size_t> righe;
        for (const auto& [call, k] : e.per_call[c])
            if (!esclusa.di(call, c))
                righe.push_back(k);
        std::sort(righe.begin(), righe.end());
        std::vector<std::optional<ArchivioRifiutato>> esiti(righe.size());
        for_blocks(
            righe.size(),
            [&](std::size_t da, std::size_t a) {
                for (std::size_t i = da; i < a; ++i) {
                    const std::string_view riga = e.righe[righe[i]];
                    const fs::path lista = percorso_lista_errori(paths_, kCategorie[c], call_di_riga(riga));
                    const std::optional<std::string> byte = try_read_bytes(lista);
                    esiti[i] = verifica_lista_errori(
                        lista, byte ? std::optional<std::string_view>(*byte) : std::nullopt, riga,
                        kCategorie[c], e.file);
                }
            },
            64);
        for (auto& esito : esiti)
            if (esito)
                return esito;
    }
    return std::nullopt;
}

bool archivi_concordi(VerificaArchivi& verifica, const ArchiviRichiesti& richiesti, Dialogs& dialogs,
                      std::string_view conseguenza) {
    const auto rifiuto = verifica.verifica(richiesti);
    if (!rifiuto)
        return true;
    dialogs.message(msg_archivi::rifiutato(*rifiuto, conseguenza));
    return false;
}

} // namespace volpe
