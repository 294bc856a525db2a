#include "transazione.h"

#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "contest/cartelle_programma.h"
#include "contest/chiamate_transazione.h"
#include "contest/giornale_transazione.h"
#include "contest/ripristino_transazioni.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;
using namespace transazioni;

namespace {

// A kill stops a write only between pages of the file: the hash of the appended bytes is kept at every
// page boundary, so a cut append is recognised as ours.
constexpr std::uintmax_t kPagina = 4096;

} // namespace

Transazione::Transazione(const ContestPaths& paths) : paths_(paths) {}

Transazione::~Transazione() {
    // A temporary written when it was named, that the change never reached, goes.
    for (Voce& v : voci_)
        if (v.scritta_prima && !v.toccata) {
            v.fd.close();
            ::unlink(v.altro.c_str());
        }
}

void Transazione::aggiungi(const fs::path& file, std::string byte, std::string intestazione) {
    const auto [at, nuova] = aggiunte_.try_emplace(file, voci_.size());
    if (!nuova) {
        voci_[at->second].byte += byte;
        return;
    }
    Voce v;
    v.tipo = Tipo::Aggiunta;
    v.file = file;
    v.byte = std::move(byte);
    v.intestazione = std::move(intestazione);
    voci_.push_back(std::move(v));
}

void Transazione::sostituisci(const fs::path& file, std::string byte, std::optional<ContenutoNoto> noto) {
    Voce v;
    v.tipo = Tipo::Sostituzione;
    v.file = file;
    v.byte = std::move(byte);
    v.noto = std::move(noto);
    voci_.push_back(std::move(v));
}

void Transazione::sostituisci_scrivendo(const fs::path& file,
                                        const std::function<void(FileDescriptor&)>& scrittore) {
    relativo(paths_, file);
    Voce v;
    v.tipo = Tipo::Sostituzione;
    v.file = file;
    v.altro = nome_libero(file, kSuffissoTemporaneo);
    v.fd = FileDescriptor::open(v.altro, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!v.fd.valid()) {
        const int errore = errno;
        struct stat sc {};
        if (::stat(file.parent_path().c_str(), &sc) != 0 || !S_ISDIR(sc.st_mode))
            throw_missing_folder(file.parent_path());
        fallisci("cannot write", file, errore);
    }
    try {
        scrittore(v.fd);
        // The content's identity, read back through the open file.
        const FileDescriptor lettura = v.fd.reopen_for_reading();
        if (!lettura.valid() || !impronta_del_file(lettura, v.dopo))
            fallisci("cannot read", v.altro, errno);
    } catch (...) {
        v.fd.close();
        ::unlink(v.altro.c_str());
        throw;
    }
    v.scritta_prima = true;
    voci_.push_back(std::move(v));
}

void Transazione::rimuovi(const fs::path& file) {
    Voce v;
    v.tipo = Tipo::Rimozione;
    v.file = file;
    voci_.push_back(std::move(v));
}

void Transazione::sposta(const fs::path& da, const fs::path& a) {
    Voce v;
    v.tipo = Tipo::Spostamento;
    v.file = da;
    v.altro = a;
    voci_.push_back(std::move(v));
}

std::vector<fs::path> Transazione::file() const {
    std::vector<fs::path> out;
    for (const Voce& v : voci_)
        if (v.tipo != Tipo::Resto)
            out.push_back(v.tipo == Tipo::Spostamento ? v.altro : v.file);
    return out;
}

std::optional<ContenutoNoto> Transazione::lasciato(const fs::path& file) const {
    for (const Voce& v : voci_)
        if (v.tipo == Tipo::Sostituzione && v.file == file && v.lasciato)
            return ContenutoNoto{*v.lasciato, v.dopo};
    return std::nullopt;
}

namespace {

// Step 1: every target looked at; nothing written. Throws VolpeError.
void guarda(const ContestPaths& paths, std::vector<Voce>& voci) {
    std::set<fs::path> cartelle_viste;
    // Nothing is written through a link on the way to a folder of the change, the journal's own first: it
    // would land wherever the link points, and a journal naming a path through a link is refused by the
    // recovery.
    nessun_collegamento(paths, percorso_giornale(paths).parent_path());
    for (Voce& v : voci) {
        relativo(paths, v.file);
        const fs::path cartella = v.file.parent_path();
        if (!cartelle_viste.contains(cartella)) {
            nessun_collegamento(paths, cartella);
            struct stat sc {};
            if (::stat(cartella.c_str(), &sc) != 0 || !S_ISDIR(sc.st_mode))
                throw VolpeError(errnum::kPathNotFound, "path not found: " + cartella.string(),
                                 cartella.string(), system_cause(ENOENT));
            if (::access(cartella.c_str(), W_OK | X_OK) != 0)
                fallisci("cannot write in", cartella, errno);
            cartelle_viste.insert(cartella);
        }
        struct stat st {};
        const bool c_e = ::lstat(v.file.c_str(), &st) == 0;
        if (c_e && !S_ISREG(st.st_mode))
            throw_not_regular(v.file);
        v.esisteva = c_e;
        switch (v.tipo) {
        case Tipo::Aggiunta: {
            if (c_e) {
                // Opened once: that opening is the check that it can be written, and the write goes through
                // it.
                v.fd = FileDescriptor::open(v.file, O_WRONLY | O_APPEND | O_NONBLOCK);
                struct stat sf {};
                if (!v.fd.valid() || !v.fd.stat(sf))
                    fallisci("cannot write", v.file, errno);
                if (!S_ISREG(sf.st_mode))
                    throw_not_regular(v.file);
                v.prima.dimensione = static_cast<std::uintmax_t>(sf.st_size);
            } else {
                v.byte.insert(0, v.intestazione);
            }
            // The hash of the appended bytes at every page boundary of the file, and at their end.
            const std::uintmax_t base = v.prima.dimensione;
            const std::string_view aggiunti(v.byte);
            CalcoloImpronta h;
            std::size_t fatto = 0;
            for (std::size_t k = kPagina - base % kPagina; k < aggiunti.size(); k += kPagina) {
                h.aggiungi(aggiunti.substr(fatto, k - fatto));
                fatto = k;
                v.prefissi.emplace_back(k, h.fine());
            }
            h.aggiungi(aggiunti.substr(fatto));
            if (!aggiunti.empty())
                v.prefissi.emplace_back(aggiunti.size(), h.fine());
            break;
        }
        case Tipo::Sostituzione:
        case Tipo::Rimozione:
            if (c_e) {
                // A file still as the caller knew it (same file, size and times: anything written to it
                // since would have moved its change time) holds the content known: it is not read again.
                if (v.noto && v.noto->file == identity_of(st) &&
                    v.noto->contenuto.dimensione == v.noto->file.size) {
                    v.prima = v.noto->contenuto;
                    v.vecchio_da_leggere = true;
                } else {
                    v.vecchio = read_bytes(v.file);
                    v.prima = impronta_di(v.vecchio);
                }
                v.copia = nome_libero(v.file, names::kSuffissoCopia);
            }
            if (v.tipo == Tipo::Sostituzione && !v.scritta_prima) {
                v.dopo = impronta_di(v.byte);
                v.altro = nome_libero(v.file, kSuffissoTemporaneo);
            }
            break;
        case Tipo::Spostamento: {
            if (!c_e)
                throw VolpeError(errnum::kFileNotFound, "missing " + v.file.string(), v.file.string(),
                                 system_cause(ENOENT));
            relativo(paths, v.altro);
            nessun_collegamento(paths, v.altro.parent_path());
            v.vecchio = read_bytes(v.file);
            v.prima = impronta_di(v.vecchio);
            if (presente(v.altro))
                throw VolpeError(errnum::kPathFileAccess, "target exists: " + v.altro.string(),
                                 v.altro.string(), system_cause(EEXIST));
            struct stat sa {};
            const fs::path arrivo = v.altro.parent_path();
            if (::stat(arrivo.c_str(), &sa) != 0 || !S_ISDIR(sa.st_mode))
                throw VolpeError(errnum::kPathNotFound, "path not found: " + arrivo.string(), arrivo.string(),
                                 system_cause(ENOENT));
            break;
        }
        case Tipo::Contenuto:
        case Tipo::Resto:
            break;
        }
    }
    // A removal of a missing file, or nothing appended to a file that is there, changes nothing.
    std::erase_if(voci, [](const Voce& v) {
        const bool rimozione_di_nulla = v.tipo == Tipo::Rimozione && !v.esisteva;
        const bool aggiunta_vuota = v.tipo == Tipo::Aggiunta && v.esisteva && v.byte.empty();
        return rimozione_di_nulla || aggiunta_vuota;
    });
}

// Step 3, first part: the new bytes of one entry written (an append to its file, a replacement's content to
// its temporary file), not yet synced. Throws VolpeError.
void scrivi_contenuto(Voce& v) {
    switch (v.tipo) {
    case Tipo::Aggiunta: {
        v.toccata = true;
        if (!v.fd.valid()) {
            v.fd = FileDescriptor::open(v.file, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
            if (!v.fd.valid())
                fallisci("cannot append to", v.file, errno);
        }
        if (!scrivi(v.fd, v.file, v.byte)) {
            const int errore = errno;
            // What a failed write left (a full disk writes what fits) is known here: undoing accepts it.
            struct stat st {};
            if (v.fd.stat(st) && static_cast<std::uintmax_t>(st.st_size) > v.prima.dimensione) {
                const auto k = static_cast<std::uintmax_t>(st.st_size) - v.prima.dimensione;
                if (k <= v.byte.size())
                    v.prefissi.emplace_back(k, impronta_di(std::string_view(v.byte).substr(0, k)).hash);
            }
            fallisci("cannot append to", v.file, errore);
        }
        return;
    }
    case Tipo::Sostituzione: {
        v.toccata = true;
        if (v.scritta_prima)
            return;
        v.fd = FileDescriptor::open(v.altro, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (!v.fd.valid())
            fallisci("cannot write", v.file, errno);
        if (!scrivi(v.fd, v.altro, v.byte))
            fallisci("cannot write", v.file, errno);
        return;
    }
    case Tipo::Rimozione:
    case Tipo::Spostamento:
    case Tipo::Contenuto:
    case Tipo::Resto:
        return;
    }
}

// Step 3, second part: new bytes made durable before any name changes, so a replacement never puts under
// its name a content the disk does not hold yet; every file's writes are started first, then each file is
// waited for. `solo_sostituzioni`: only the replacements' contents (the appends are made durable with their
// file system afterwards); otherwise every file's. Every descriptor is closed. Throws VolpeError.
void sincronizza_contenuti(std::vector<Voce>& voci, bool solo_sostituzioni) {
    auto da_sincronizzare = [solo_sostituzioni](const Voce& v) {
        // A file created empty has no content to sync: its name is synced with its folder.
        const bool vuoto = v.tipo == Tipo::Aggiunta && v.byte.empty();
        return v.fd.valid() && !vuoto && (v.tipo == Tipo::Sostituzione || !solo_sostituzioni);
    };
    for (const Voce& v : voci)
        if (da_sincronizzare(v))
            avvia_scrittura(v.fd);
    for (Voce& v : voci) {
        if (!v.fd.valid())
            continue;
        const fs::path& file = v.tipo == Tipo::Sostituzione ? v.altro : v.file;
        if (da_sincronizzare(v) && !sync_file(v.fd, file))
            fallisci("cannot write", v.file, errno);
        if (!v.fd.close())
            fallisci("cannot write", v.file, errno);
    }
}

// Step 3, last part: the names of one entry changed (a replacement put in place with the old content kept
// under a second name, a removal, a move). Throws VolpeError.
void cambia_nomi(Voce& v) {
    switch (v.tipo) {
    case Tipo::Aggiunta:
    case Tipo::Contenuto:
    case Tipo::Resto:
        return;
    case Tipo::Sostituzione:
        if (v.esisteva && !collega_o_copia(v.file, v.copia, [&v]() -> std::string_view {
                // A copy: the old content is read now when only its identity was known, and only if it
                // still is the content the journal names.
                if (v.vecchio_da_leggere) {
                    v.vecchio = read_bytes(v.file);
                    v.vecchio_da_leggere = false;
                    if (impronta_di(v.vecchio) != v.prima)
                        throw VolpeError(errnum::kPathFileAccess, "changed meanwhile: " + v.file.string(),
                                         v.file.string(), ErrorCause::Changed);
                }
                return v.vecchio;
            }))
            // The old content's second name is hidden: the failure names the file the operator knows.
            fallisci("cannot keep the old content of", v.file, errno);
        if (!rinomina(v.altro, v.file))
            fallisci("cannot replace", v.file, errno);
        return;
    case Tipo::Rimozione:
        v.toccata = true;
        if (!rinomina(v.file, v.copia))
            fallisci("cannot remove", v.file, errno);
        return;
    case Tipo::Spostamento:
        v.toccata = true;
        if (!collega_o_copia(v.file, v.altro, [&v] { return std::string_view(v.vecchio); }))
            fallisci("cannot move", v.file, errno);
        if (!togli(v.file))
            fallisci("cannot remove", v.file, errno);
        return;
    }
}

// The folders a change writes in: its files' folders, and where its moves end.
std::vector<fs::path> cartelle_toccate(const std::vector<Voce>& voci) {
    std::vector<fs::path> cartelle;
    std::set<fs::path> viste;
    for (const Voce& v : voci)
        for (const fs::path& c :
             {v.file.parent_path(), v.tipo == Tipo::Spostamento ? v.altro.parent_path() : fs::path()})
            if (!c.empty() && viste.insert(c).second)
                cartelle.push_back(c);
    return cartelle;
}

// The file systems of every folder the change writes in, each opened once by one of its folders; empty when
// each file and folder is to be synced on its own (syncfs is not trusted here). Throws VolpeError.
std::vector<FileSystem> apri_file_system(const std::vector<Voce>& voci) {
    std::vector<FileSystem> out;
    if (!syncfs_affidabile() || sync_per_file_forzata())
        return out;
    for (const fs::path& c : cartelle_toccate(voci)) {
        struct stat st {};
        if (::stat(c.c_str(), &st) != 0)
            fallisci("cannot write in", c, errno);
        if (std::any_of(out.begin(), out.end(),
                        [&](const FileSystem& f) { return f.dispositivo == st.st_dev; }))
            continue;
        FileSystem f{st.st_dev, c, FileDescriptor::open(c, O_RDONLY | O_DIRECTORY)};
        if (!f.fd.valid())
            fallisci("cannot write in", c, errno);
        out.push_back(std::move(f));
    }
    return out;
}

// Step 4: every folder where a name was made, changed or removed synced, each once. Throws VolpeError.
void sincronizza_cartelle(const std::vector<Voce>& voci) {
    std::vector<fs::path> cartelle;
    std::set<fs::path> viste;
    auto cartella = [&cartelle, &viste](const fs::path& c) {
        if (viste.insert(c).second)
            cartelle.push_back(c);
    };
    for (const Voce& v : voci) {
        // An append to a file that was there changes no name, nor does a leftover carried.
        if (v.tipo == Tipo::Resto)
            continue;
        if (v.tipo != Tipo::Aggiunta || !v.esisteva)
            cartella(v.file.parent_path());
        if (v.tipo == Tipo::Spostamento)
            cartella(v.altro.parent_path());
    }
    for (const fs::path& c : cartelle)
        if (!sync_folder(c))
            fallisci("cannot write", c, errno);
}

} // namespace

void Transazione::esegui() {
    if (eseguita_)
        throw std::logic_error("transaction already carried out");
    eseguita_ = true;
    const fs::path giornale = percorso_giornale(paths_);
    std::vector<FileSystem> file_system;
    try {
        // A journal left by a change that could not be undone is never written over: it is the only record
        // of what that change did.
        if (presente(giornale))
            throw VolpeError(errnum::kPathFileAccess, "unfinished change: " + giornale.string(),
                             giornale.string(), ErrorCause::ChangeLeftHalfMade);
        guarda(paths_, voci_);
        if (voci_.empty())
            return;
        // Opened before anything is written, so that their syncs report any write error of the change.
        file_system = apri_file_system(voci_);
        // The journal set aside is about to be written again: what its change kept and could not remove is
        // removed now, and what is still there is carried by the new journal, to be removed with this
        // change's own copies (or by the next start, wherever it lies). One refused (it names to remove a
        // file that is not its change's) is never written over, as an unfinished one. What is known of it no
        // longer holds.
        for (Voce& resto : resti_da_portare(paths_, giornale, voci_))
            voci_.push_back(std::move(resto));
    } catch (const VolpeError& e) {
        throw ErroreTransazione(e, true, {}, errno_di(e));
    }
    nota_giornale_pulito(giornale, FileIdentity{});
    try {
        // The hidden work folder of the contest folder, made when missing (the lock makes it too).
        if (::mkdir(giornale.parent_path().c_str(), 0777) != 0 && errno != EEXIST)
            fallisci("cannot write", giornale, errno);
        scrivi_giornale(giornale, codifica(paths_, voci_));
    } catch (const VolpeError& e) {
        // The journal in place, if the rename was made, names a change not begun: undoing it changes nothing.
        if (presente(giornale))
            togli_giornale(giornale);
        // A journal that could not be taken away again is what the failure left.
        std::vector<fs::path> lasciati;
        if (presente(giornale))
            lasciati.push_back(giornale);
        // The journal is the mechanism's own file: the failure is told on the file being saved, the one the
        // operator knows.
        const VolpeError sul_file(e.number(), e.what(), file().front().string(), e.cause());
        throw ErroreTransazione(sul_file, lasciati.empty(), lasciati, errno_di(e));
    }
    try {
        for (Voce& v : voci_)
            scrivi_contenuto(v);
        // A replacement's content is synced before its rename; the rest is synced after the renames: with one
        // sync of each file system written on where that sync is trusted, or file by file and folder by
        // folder.
        sincronizza_contenuti(voci_, !file_system.empty());
        for (Voce& v : voci_)
            cambia_nomi(v);
        if (file_system.empty())
            sincronizza_cartelle(voci_);
        for (const FileSystem& f : file_system)
            if (!sincronizza_file_system(f))
                fallisci("cannot write", f.cartella, errno);
        // The change counts from here. (The journal is the mechanism's own file: its failure is told on the
        // file being saved.)
        if (!togli_giornale(giornale))
            fallisci("cannot write", file().front(), errno);
    } catch (const VolpeError& e) {
        for (Voce& v : voci_)
            v.fd.close();
        std::vector<Voce> toccate;
        for (Voce& v : voci_)
            if (v.toccata)
                toccate.push_back(std::move(v));
        std::vector<fs::path> lasciati;
        for (const auto& p : annulla_tutte(toccate, false))
            lasciati.push_back(p.file);
        if (lasciati.empty()) {
            // Not a file was left changed: undo the rest of the untouched entries' temporaries, drop the
            // journal.
            pulisci(voci_);
            if (!togli_giornale(giornale))
                lasciati.push_back(giornale);
        }
        throw ErroreTransazione(e, lasciati.empty(), lasciati, errno_di(e));
    }
    if (pulisci(voci_))
        nota_giornale_pulito(giornale);
    for (Voce& v : voci_)
        if (v.tipo == Tipo::Sostituzione)
            if (const FileIdentity i = file_identity(v.file, false); i.exists)
                v.lasciato = i;
}

void sostituisci_file(const ContestPaths& paths, const fs::path& file, std::string byte) {
    Transazione t(paths);
    t.sostituisci(file, std::move(byte));
    t.esegui();
}

std::string ErroreTransazione::state_left() const {
    return ripristinato_ ? std::string() : msg_transazione::file_non_ripristinati(lasciati_);
}

bool nome_di_copia(std::string_view nome) {
    return nome_libero_con(nome, names::kSuffissoCopia);
}

namespace msg_transazione {

std::string file_non_ripristinati(const std::vector<fs::path>& file) {
    std::string text = " ATTENZIONE: non \xE8 stato possibile riportare allo stato precedente questi file: ";
    for (const auto& f : file)
        text += "\r " + f.string();
    return text;
}

std::string modifica_fallita(const ErroreTransazione& e, int linea, std::string_view coda,
                             std::string_view se_ripristinata) {
    std::string text = errore_imprevisto(e, linea, coda);
    if (e.ripristinato() && !se_ripristinata.empty())
        text += "\r" + std::string(se_ripristinata);
    return text;
}

} // namespace msg_transazione

} // namespace volpe
