// The store check: what a check reads, its stages in order, the way out of a refusal, and the message.
#include "contest/coerenza_archivi.h"

#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_stadi.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace volpe {

namespace fs = std::filesystem;
using namespace coerenza;

struct CoerenzaArchivi::Stato {
    std::map<fs::path, ContenutoArchivio> letti;
    std::map<fs::path, std::vector<std::string_view>> righe;
    std::map<fs::path, const std::vector<std::string_view>*> date_righe;
    std::string escluso_call;
    std::string escluso_categoria;
    std::map<fs::path, std::function<void(std::string_view)>> osservatori;
    std::map<fs::path, bool> osservati;
};

namespace {

ContenutoArchivio leggi_archivio(const fs::path& file) {
    auto byte = try_read_bytes(file);
    if (!byte)
        return {std::make_shared<const std::string>(), false};
    return {std::make_shared<const std::string>(std::move(*byte)), true};
}

bool chiesto(Uso u) {
    return u != Uso::No;
}

// Whether a store is read a piece at a time: a copy that only vouches (the declared duplicates are always
// read whole).
bool a_pezzi(Uso u, Tipo tipo) {
    return u == Uso::Confronto && tipo != Tipo::Doppi;
}

} // namespace

CoerenzaArchivi::CoerenzaArchivi(const ContestPaths& paths)
    : paths_(paths), stato_(std::make_unique<Stato>()) {}
CoerenzaArchivi::~CoerenzaArchivi() = default;

void CoerenzaArchivi::gia_letto(const fs::path& file, ContenutoArchivio contenuto,
                                const std::vector<std::string_view>* righe) {
    stato_->letti[file] = std::move(contenuto);
    if (righe)
        stato_->date_righe[file] = righe;
    else
        stato_->date_righe.erase(file);
}

void CoerenzaArchivi::escludi_stazione(std::string_view call, std::string_view categoria) {
    stato_->escluso_call = rtrim(call);
    stato_->escluso_categoria = std::string(categoria);
}

const std::vector<std::string_view>& CoerenzaArchivi::righe(const fs::path& file) const {
    static const std::vector<std::string_view> nessuna;
    const auto it = stato_->righe.find(file);
    return it == stato_->righe.end() ? nessuna : it->second;
}

void CoerenzaArchivi::lascia(const fs::path& file) {
    stato_->righe.erase(file);
    stato_->date_righe.erase(file);
    stato_->letti.erase(file);
}

void CoerenzaArchivi::osserva(const fs::path& file, std::function<void(std::string_view)> riga) {
    stato_->osservatori[file] = std::move(riga);
}

bool CoerenzaArchivi::osservato_intero(const fs::path& file) const {
    const auto it = stato_->osservati.find(file);
    return it != stato_->osservati.end() && it->second;
}

std::optional<ContenutoArchivio> CoerenzaArchivi::contenuto(const fs::path& file) const {
    const auto it = stato_->letti.find(file);
    if (it == stato_->letti.end())
        return std::nullopt;
    return it->second;
}

namespace {

// The last check of this process that found the stores coherent: what it asked for and the identity of every
// file it looked at (taken before it read them). While each is as it was, a check that asks for no more finds
// them coherent again.
struct Coerenza {
    std::string programma;
    ArchiviRichiesti richiesti;
    std::vector<std::pair<fs::path, FileIdentity>> file;
};
std::mutex guardia_coerenza;
std::optional<Coerenza> ultima_coerenza;

bool chiesto_da(Uso nostro, Uso suo) {
    return nostro == Uso::No || suo != Uso::No;
}

// Whether `r` asks for no store that `piu` does not ask for.
bool compreso(const ArchiviRichiesti& r, const ArchiviRichiesti& piu) {
    for (int c = 0; c < 2; ++c)
        if (!chiesto_da(r.classifica[c], piu.classifica[c]) || !chiesto_da(r.pool[c], piu.pool[c]) ||
            !chiesto_da(r.slx[c], piu.slx[c]) || !chiesto_da(r.libreria[c], piu.libreria[c]) ||
            !chiesto_da(r.log[c], piu.log[c]) || !chiesto_da(r.liste_errori[c], piu.liste_errori[c]))
            return false;
    return chiesto_da(r.partecipanti, piu.partecipanti) && chiesto_da(r.pool_contest, piu.pool_contest) &&
           chiesto_da(r.doppi, piu.doppi) && chiesto_da(r.libreria_totale, piu.libreria_totale) &&
           chiesto_da(r.libreria_ita_est, piu.libreria_ita_est);
}

// The stores `r` asks for, its classifications and the folders of its filed logs (a log added, removed or
// renamed changes its folder).
std::vector<fs::path> file_della_richiesta(const ContestPaths& paths, const ArchiviRichiesti& r) {
    std::vector<fs::path> out;
    const std::array<StorePaths, 2> sp = {store_paths(paths, "1A"), store_paths(paths, "2A")};
    for (int c = 0; c < 2; ++c) {
        if (chiesto(r.classifica[c]))
            out.push_back(*percorso_classifica(paths, kCategorie[c]));
        if (chiesto(r.pool[c]))
            out.push_back(sp[c].somma_qso);
        if (chiesto(r.slx[c]))
            out.push_back(sp[c].slx);
        if (chiesto(r.libreria[c]))
            out.push_back(sp[c].lib_banda);
        if (chiesto(r.log[c]) || chiesto(r.liste_errori[c]))
            out.push_back(paths.categoria(kCategorie[c]));
    }
    if (chiesto(r.partecipanti))
        out.push_back(sp[0].partecipanti_ita);
    if (chiesto(r.pool_contest))
        out.push_back(sp[0].somma_qso_tutti);
    if (chiesto(r.doppi))
        out.push_back(sp[0].qso_doppi);
    if (chiesto(r.libreria_totale))
        out.push_back(sp[0].libreria_totale);
    if (chiesto(r.libreria_ita_est))
        out.push_back(sp[0].libreria_ita_est);
    return out;
}

// Whether a check that asks for `r` finds the stores coherent without comparing them: the last check that
// did, in this process, asked for every store `r` asks for, and every file it looked at is as it was.
bool ancora_coerenti(const ContestPaths& paths, const ArchiviRichiesti& r) {
    std::optional<Coerenza> ultima;
    {
        const std::lock_guard<std::mutex> lock(guardia_coerenza);
        ultima = ultima_coerenza;
    }
    if (!ultima || ultima->programma != paths.programma().native() || !compreso(r, ultima->richiesti))
        return false;
    for (const auto& [file, identita] : ultima->file)
        if (!(file_identity(file) == identita))
            return false;
    return true;
}

// A check that found the stores coherent, for the checks after it: the files asked for (`file`, as they were
// before it read them) and those it found on its way (the filed logs, the error lists).
void ricorda_coerenza(const ContestPaths& paths, const ArchiviRichiesti& r, const std::vector<fs::path>& file,
                      const std::vector<FileIdentity>& identita, Lettura& l) {
    Coerenza c{paths.programma().native(), r, {}};
    for (std::size_t i = 0; i < file.size(); ++i)
        c.file.emplace_back(file[i], identita[i]);
    for (auto& f : l.letti_uno_per_stazione)
        c.file.push_back(std::move(f));
    const std::lock_guard<std::mutex> lock(guardia_coerenza);
    ultima_coerenza = std::move(c);
}

// The stages, each on what the ones before found sound.
std::optional<ArchivioRifiutato> stadi(Lettura& l,
                                       const std::function<ArchivioQso(const ArchivioQso&)>& leggi_intero) {
    if (auto rif = stadio_elenchi(l))
        return rif;
    if (auto rif = stadio_copie_presenti(l))
        return rif;
    if (auto rif = stadio_log(l))
        return rif;
    // The two families, side by side when both are there: they share no store.
    std::optional<ArchivioRifiutato> pool, librerie;
    const auto della_famiglia = [&](std::initializer_list<Tipo> tipi) {
        return std::any_of(l.qso.begin(), l.qso.end(), [&](const ArchivioQso& a) {
            return a.presente && std::find(tipi.begin(), tipi.end(), a.tipo) != tipi.end();
        });
    };
    const bool entrambe = della_famiglia({Tipo::Pool, Tipo::Slx, Tipo::PoolContest}) &&
                          della_famiglia({Tipo::Libreria, Tipo::Totale});
    run_together({[&] { pool = stadio_pool(l); }, [&] { librerie = stadio_librerie(l); }}, entrambe ? 1 : 2);
    if (pool)
        return pool;
    if (librerie)
        return librerie;
    if (auto rif = stadio_doppi(l, leggi_intero))
        return rif;
    return stadio_liste_errori(l);
}

} // namespace

std::optional<ArchivioRifiutato> CoerenzaArchivi::controlla(const ArchiviRichiesti& r) {
    Stato& s = *stato_;
    s.righe.clear();
    s.osservati.clear();
    // With nothing given by the caller and nobody left out, a check can stand on the last coherent one, and
    // be one the next stands on: the files as they are before anything is read.
    const bool senza_dati_propri = s.letti.empty() && s.escluso_call.empty();
    const std::vector<fs::path> da_sorvegliare =
        senza_dati_propri ? file_della_richiesta(paths_, r) : std::vector<fs::path>();
    const std::vector<FileIdentity> prima = identita_di(da_sorvegliare);
    const bool gia_coerenti = senza_dati_propri && ancora_coerenti(paths_, r);
    Lettura l{paths_, r, Esclusa{s.escluso_call, indice_categoria(s.escluso_categoria)}, {}, {}, {}, {}, {}};
    leggi(l, gia_coerenti);
    if (!gia_coerenti) {
        if (auto rif = stadi(l, [this](const ArchivioQso& a) { return leggi_intero(a); }))
            return rif;
        for (const ArchivioQso& a : l.qso)
            if (a.osservatore)
                s.osservati[a.file] = a.osservato;
        if (senza_dati_propri)
            ricorda_coerenza(paths_, r, da_sorvegliare, prima, l);
    }
    tieni_righe(l);
    return std::nullopt;
}

void CoerenzaArchivi::leggi(Lettura& l, bool gia_coerenti) {
    Stato& s = *stato_;
    const ArchiviRichiesti& r = l.richiesti;
    const std::array<StorePaths, 2> sp = {store_paths(paths_, "1A"), store_paths(paths_, "2A")};
    // The stores of QSOs, by family: the pools first, then the libraries.
    const auto aggiungi = [&](Uso uso, Tipo tipo, int categoria, const fs::path& file) {
        if (!chiesto(uso))
            return;
        ArchivioQso a;
        a.tipo = tipo;
        a.categoria_file = categoria;
        a.file = file;
        if (const auto o = s.osservatori.find(file); o != s.osservatori.end() && tipo == Tipo::Pool)
            a.osservatore = &o->second;
        if (a_pezzi(uso, tipo) && !s.letti.contains(file)) {
            // A copy that only vouches, when the stores are known coherent, is not read at all.
            if (gia_coerenti)
                return;
            a.a_pezzi = std::make_unique<LinesInPieces>(file, kPezzoCopia);
        }
        l.qso.push_back(std::move(a));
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
    l.partecipanti.file = sp[0].partecipanti_ita;

    // Every file not given is read, side by side.
    std::vector<fs::path> da_leggere;
    const auto da_leggere_anche = [&](const fs::path& f) {
        if (!s.letti.contains(f) && std::find(da_leggere.begin(), da_leggere.end(), f) == da_leggere.end())
            da_leggere.push_back(f);
    };
    for (int c = 0; c < 2; ++c)
        if (chiesto(r.classifica[c])) {
            l.classifiche[c].file = *percorso_classifica(paths_, kCategorie[c]);
            da_leggere_anche(l.classifiche[c].file);
        }
    if (chiesto(r.partecipanti))
        da_leggere_anche(l.partecipanti.file);
    for (const ArchivioQso& a : l.qso)
        if (!a.a_pezzi)
            da_leggere_anche(a.file);
    std::vector<ContenutoArchivio> letti(da_leggere.size());
    std::vector<std::function<void()>> lavori;
    for (std::size_t i = 0; i < da_leggere.size(); ++i)
        lavori.push_back([&, i] { letti[i] = leggi_archivio(da_leggere[i]); });
    // Side by side when a store of QSOs is among them: the classifications and the station list alone are
    // read sooner than a thread starts.
    const bool con_qso = std::any_of(l.qso.begin(), l.qso.end(), [&](const ArchivioQso& a) {
        return !a.a_pezzi && !s.letti.contains(a.file);
    });
    run_together(lavori, con_qso ? 1 : std::max<std::size_t>(lavori.size(), 1));
    for (std::size_t i = 0; i < da_leggere.size(); ++i)
        s.letti[da_leggere[i]] = std::move(letti[i]);

    const auto prendi = [&](const fs::path& f, std::vector<std::string_view>& righe) {
        const ContenutoArchivio& c = s.letti.at(f);
        if (const auto date = s.date_righe.find(f); date != s.date_righe.end() && c.trovato)
            righe = *date->second;
        else if (c.trovato && c.byte)
            righe = split_line_views(*c.byte);
        return c.trovato;
    };
    for (int c = 0; c < 2; ++c)
        if (chiesto(r.classifica[c]))
            l.classifiche[c].presente = prendi(l.classifiche[c].file, l.classifiche[c].righe);
    if (chiesto(r.partecipanti))
        l.partecipanti.presente = prendi(l.partecipanti.file, l.partecipanti.righe);
    for (ArchivioQso& a : l.qso)
        a.presente = a.a_pezzi ? a.a_pezzi->found() : prendi(a.file, a.righe);
}

ArchivioQso CoerenzaArchivi::leggi_intero(const ArchivioQso& a) {
    Stato& s = *stato_;
    ArchivioQso intero;
    intero.tipo = a.tipo;
    intero.categoria_file = a.categoria_file;
    intero.file = a.file;
    s.letti[a.file] = leggi_archivio(a.file);
    const ContenutoArchivio& c = s.letti.at(a.file);
    intero.presente = c.trovato;
    if (c.trovato && c.byte)
        intero.righe = split_line_views(*c.byte);
    return intero;
}

void CoerenzaArchivi::tieni_righe(Lettura& l) {
    Stato& s = *stato_;
    for (ArchivioQso& a : l.qso)
        if (a.presente && !a.a_pezzi)
            s.righe[a.file] = std::move(a.righe);
    for (Elenco* e : {&l.classifiche[0], &l.classifiche[1], &l.partecipanti})
        if (e->presente)
            s.righe[e->file] = std::move(e->righe);
}

namespace {

// The row of `call` in the classification `byte`, as read; nothing for none.
std::optional<std::string_view> riga_in_classifica(const std::string& byte, std::string_view call) {
    for (std::string_view riga : split_line_views(byte))
        if (call_di_colonna(RigaClassifica{riga}.call()) == call)
            return riga;
    return std::nullopt;
}

// Whether `call` of `categoria` has a line in the station list `byte`.
bool in_lista(const std::string& byte, std::string_view call, std::string_view categoria) {
    for (std::string_view riga : split_line_views(byte))
        if (call_di_colonna(campo(riga, colonne_partecipante::kCall)) == call &&
            campo(riga, colonne_partecipante::kCategoria) == categoria)
            return true;
    return false;
}

} // namespace

std::optional<ArchivioRifiutato> CoerenzaArchivi::rifiuto(const ArchiviRichiesti& r) {
    std::optional<ArchivioRifiutato> rif = controlla(r);
    if (!rif || rif->rimedio == Rimedio::Ricontrollare)
        return rif;
    // Deleting the station whose line disagrees and filing it again mends the folder when the deletion's
    // own check, which leaves the station out, finds every other store coherent, and the station has a row
    // to delete. Otherwise the lines of more than one station, or a whole file, are gone.
    const Rimedio proposto = rif->rimedio;
    rif->rimedio = Rimedio::Reinserire;
    if (rif->call.empty() || indice_categoria(rif->categoria) < 0 || !stato_->escluso_call.empty())
        return rif;
    CoerenzaArchivi prova(paths_);
    for (const auto& [file, c] : stato_->letti)
        if (c.trovato)
            prova.gia_letto(file, c);
    prova.escludi_stazione(rif->call, rif->categoria);
    if (prova.controlla(ArchiviRichiesti::del_passo(Passo::Cancellazione, rif->categoria)))
        return rif;
    // The station is one the intake filed: its row is whole, or the station list names it.
    const std::optional<ContenutoArchivio> cla =
        prova.contenuto(*percorso_classifica(paths_, rif->categoria));
    const std::optional<ContenutoArchivio> lista =
        prova.contenuto(store_paths(paths_, "1A").partecipanti_ita);
    const std::optional<std::string_view> riga =
        cla && cla->trovato && cla->byte ? riga_in_classifica(*cla->byte, rif->call) : std::nullopt;
    const bool in_elenco =
        lista && lista->trovato && lista->byte && in_lista(*lista->byte, rif->call, rif->categoria);
    if (riga && (riga->size() >= kLunghezzaRigaCla || in_elenco))
        rif->rimedio = proposto == Rimedio::Reinserire ? Rimedio::CancellaEReinserisci : proposto;
    return rif;
}

namespace msg_archivi {

namespace {

// The first characters of a line as the message shows it: a byte that is no plain text becomes "?".
std::string mostrata(std::string_view testo) {
    constexpr std::size_t kMostrati = 60;
    std::string m = cut(testo, kMostrati);
    std::replace_if(
        m.begin(), m.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~'; },
        '?');
    return m + (testo.size() > kMostrati ? " ..." : "");
}

} // namespace

std::string rifiutato(const ArchivioRifiutato& r, std::string_view conseguenza) {
    std::string testo = " Il file\r " + r.file.string() + "\r";
    if (r.riga_persa && r.citata) {
        testo += r.riga > 0 ? " ha perso una riga, che starebbe alla riga " + std::to_string(r.riga) + ":\r"
                            : std::string(" ha perso una riga:\r");
        testo += " " + mostrata(r.citata->testo) + "\r (la riga \xE8 in " + r.citata->file.string() +
                 " alla riga " + std::to_string(r.citata->riga) + ")\r";
    } else if (r.riga > 0) {
        testo += " alla riga " + std::to_string(r.riga) + ":\r " + mostrata(r.testo) + "\r";
        if (r.citata)
            testo += " mentre " + r.citata->file.string() + " alla riga " + std::to_string(r.citata->riga) +
                     " ha:\r " + mostrata(r.citata->testo) + "\r";
    }
    testo += " " + r.motivo + ".\r";
    const std::string stazione = r.call + categoria_tra_parentesi(r.categoria);
    const std::string cancella =
        " Cancella il log di " + stazione + " (\"Cancella un log\" della classifica di banda)";
    switch (r.rimedio) {
    case Rimedio::CancellaEReinserisci:
        testo +=
            " Il danno \xE8 nelle righe della stazione " + stazione + ", e solo nelle sue." + cancella +
            " e inseriscilo di nuovo (punto 4): l'inserimento riscrive le sue righe in ogni file dal suo log,"
            " e i controlli delle altre stazioni restano; poi controlla di nuovo " +
            stazione + " (punto 5).";
        break;
    case Rimedio::Ricontrollare:
        testo += " Controlla di nuovo la stazione " + stazione +
                 " (punto 5): il controllo riscrive la sua lista errori e la sua riga.";
        break;
    case Rimedio::Reinserire:
        testo +=
            " I file dell'inserimento dei log non sono pi\xF9 come li ha scritti il programma (file rovinato,"
            " troncato o cambiato a mano), e cancellare e inserire di nuovo un solo log non basta a "
            "rimetterli"
            " in ordine.\r Se hai una copia della"
            " cartella Field_day fatta prima del danno, rimetti il file com'era da quella copia; altrimenti"
            " inserisci di nuovo tutti i log (punto 4) in una cartella Field_day nuova.";
        break;
    }
    return testo + "\r " + std::string(conseguenza);
}

} // namespace msg_archivi

bool archivi_coerenti(CoerenzaArchivi& coerenza, const ArchiviRichiesti& richiesti, Dialogs& dialogs,
                      std::string_view conseguenza) {
    auto rifiuto = coerenza.rifiuto(richiesti);
    if (!rifiuto)
        return true;
    dialogs.message(msg_archivi::rifiutato(*rifiuto, conseguenza));
    return false;
}

} // namespace volpe
