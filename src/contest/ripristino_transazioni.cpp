#include "contest/ripristino_transazioni.h"

#include "common/line_file.h"
#include "contest/cartelle_programma.h"
#include "contest/chiamate_transazione.h"
#include "contest/giornale_transazione.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

namespace transazioni {

namespace {

constexpr std::string_view kCambiato = "il file \xE8 cambiato dopo la modifica interrotta";
constexpr std::string_view kMancante = "il file manca";
constexpr std::string_view kNonNormale = "non \xE8 un file normale";
constexpr std::string_view kAltroNome = "il file ha anche un altro nome (un collegamento fisso)";

// The session journals this process holds open: never undone by this process's own recovery.
std::mutex& mutex_sessioni() {
    static std::mutex m;
    return m;
}
std::set<fs::path>& sessioni_aperte() {
    static std::set<fs::path> s;
    return s;
}

bool sessione_aperta(const fs::path& giornale) {
    std::lock_guard lock(mutex_sessioni());
    return sessioni_aperte().count(giornale) != 0;
}

// One entry of a journal undone. Empty when done; otherwise why not. `da_giornale`: the journal was left by a
// change that did not end (not this process's own change failing now).
std::string annulla(const Voce& v, bool da_giornale) {
    struct stat st {};
    switch (v.tipo) {
    case Tipo::Aggiunta: {
        if (::lstat(v.file.c_str(), &st) != 0)
            return v.esisteva ? std::string(kMancante) : std::string();
        if (!S_ISREG(st.st_mode))
            return std::string(kNonNormale);
        const auto ora = static_cast<std::uintmax_t>(st.st_size);
        if (ora != v.prima.dimensione) {
            if (ora < v.prima.dimensione)
                return std::string(kCambiato);
            const std::uintmax_t k = ora - v.prima.dimensione;
            const auto it = std::find_if(v.prefissi.begin(), v.prefissi.end(),
                                         [k](const auto& p) { return p.first == k; });
            if (it == v.prefissi.end())
                return std::string(kCambiato);
            FileDescriptor fd = FileDescriptor::open_for_reading(v.file);
            std::string coda(static_cast<std::size_t>(k), '\0');
            if (!fd.valid() || fd.pread_full(coda.data(), coda.size(), v.prima.dimensione) !=
                                   static_cast<long long>(coda.size()))
                return causa_errno(errno);
            if (impronta_di(coda).hash != it->second)
                return std::string(kCambiato);
        }
        if (!v.esisteva)
            return v.prima.dimensione == 0 && togli(v.file) ? std::string() : causa_errno(errno);
        // A cut changes the file in place: a file with another name too (a hard link, as a copy of the folder
        // made with links has) is another folder's file as well, perhaps in the middle of its own change. It
        // is left alone and named. This process's own append, failing now, is cut back: those bytes are its
        // own, just written.
        if (ora != v.prima.dimensione && da_giornale && st.st_nlink > 1)
            return std::string(kAltroNome);
        if (ora != v.prima.dimensione && !taglia(v.file, v.prima.dimensione))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Sostituzione: {
        const auto ora = contenuto_di(v.file);
        const bool c_e = presente(v.file);
        if (c_e && !ora)
            return std::string(kNonNormale);
        const std::optional<Impronta> adesso = ora ? std::optional(impronta_di(*ora)) : std::nullopt;
        const bool come_prima = v.esisteva ? adesso && *adesso == v.prima : !c_e;
        if (come_prima) {
            // Not replaced yet.
        } else if (adesso && *adesso == v.dopo) {
            if (v.esisteva) {
                const auto copia = contenuto_di(v.copia);
                if (!copia || impronta_di(*copia) != v.prima)
                    return "la copia del contenuto precedente manca: " + v.copia.string();
                if (!rinomina(v.copia, v.file))
                    return causa_errno(errno);
            } else if (!togli(v.file)) {
                return causa_errno(errno);
            }
        } else {
            return std::string(kCambiato);
        }
        if (!togli(v.altro) || (!v.copia.empty() && !togli(v.copia)))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Rimozione: {
        if (!presente(v.file)) {
            const auto copia = contenuto_di(v.copia);
            if (!copia || impronta_di(*copia) != v.prima)
                return std::string(kMancante);
            return rinomina(v.copia, v.file) ? std::string() : causa_errno(errno);
        }
        const auto ora = contenuto_di(v.file);
        if (!ora || impronta_di(*ora) != v.prima)
            return std::string(kCambiato);
        return togli(v.copia) ? std::string() : causa_errno(errno);
    }
    case Tipo::Spostamento: {
        const bool in_origine = presente(v.file);
        const auto arrivo = contenuto_di(v.altro);
        if (in_origine) {
            if (!presente(v.altro))
                return {};
            // Half moved: the second name made, the first not yet gone.
            if (!arrivo || impronta_di(*arrivo) != v.prima)
                return std::string(kCambiato);
            return togli(v.altro) ? std::string() : causa_errno(errno);
        }
        if (!arrivo)
            return std::string(kMancante);
        if (impronta_di(*arrivo) != v.prima)
            return std::string(kCambiato);
        if (!collega_o_copia(v.altro, v.file, [&arrivo] { return std::string_view(*arrivo); }) ||
            !togli(v.altro))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Contenuto: {
        const auto copia = contenuto_di(v.copia);
        const auto ora = contenuto_di(v.file);
        if (ora && impronta_di(*ora) == v.prima)
            return togli(v.copia) ? std::string() : causa_errno(errno);
        if (!copia || impronta_di(*copia) != v.prima)
            return "la copia del contenuto da ripristinare manca: " + v.copia.string();
        if (presente(v.file) && !ora)
            return std::string(kNonNormale);
        // The kept copy renamed over the file: the file is whole at every moment.
        return rinomina(v.copia, v.file) ? std::string() : causa_errno(errno);
    }
    case Tipo::Resto:
        // What an ended change kept: nothing to put back; the clean-up removes it.
        return {};
    }
    return {};
}

// What the entries of a change leave beside their files until the change ends: a replacement's temporary, the
// old content kept, and the leftovers its journal carried.
std::vector<fs::path> da_togliere(const std::vector<Voce>& voci) {
    std::vector<fs::path> out;
    for (const Voce& v : voci) {
        if (v.tipo == Tipo::Sostituzione)
            out.push_back(v.altro);
        if ((v.tipo == Tipo::Sostituzione || v.tipo == Tipo::Rimozione || v.tipo == Tipo::Contenuto) &&
            !v.copia.empty())
            out.push_back(v.copia);
        if (v.tipo == Tipo::Resto)
            out.push_back(v.file);
    }
    return out;
}

// Each of `file` that is there removed (a removal offered to the test hook, that can fail); those still
// there.
std::vector<fs::path> togli_presenti(std::vector<fs::path> file) {
    std::erase_if(file, [](const fs::path& f) { return !presente(f) || togli(f); });
    return file;
}

// The journals set aside whose kept copies and temporaries are known gone, each as its file stood then: the
// look for what a killed process left need not read them again while they stand as they were.
std::mutex& mutex_pulite() {
    static std::mutex m;
    return m;
}
std::map<fs::path, FileIdentity>& giornali_puliti() {
    static std::map<fs::path, FileIdentity> g;
    return g;
}

bool giornale_gia_pulito(const fs::path& giornale, const FileIdentity& accantonato) {
    std::lock_guard lock(mutex_pulite());
    const auto it = giornali_puliti().find(giornale);
    return accantonato.exists && it != giornali_puliti().end() && it->second == accantonato;
}

// The journal set aside for `giornale` read back, with what stands at its name (`identita`); nullopt when
// none stands there, this process already cleaned up after it as it stands now, or it cannot be read (a kill
// while it was written over leaves it cut): that one names nothing to remove. A journal naming a path outside
// the program folder (`Fuori`), or naming to remove a file that is no temporary or kept copy of its change
// (`NomeNonSuo`), is given with its refusal: nothing it names is removed, and it stops every change as an
// unfinished one does.
std::optional<Decodifica> accantonato(const ContestPaths& paths, const fs::path& giornale,
                                      FileIdentity& identita) {
    const fs::path file = temporary_name(giornale);
    identita = file_identity(file, false);
    if (!identita.exists || giornale_gia_pulito(giornale, identita))
        return std::nullopt;
    const auto bytes = contenuto_di(file);
    if (!bytes)
        return std::nullopt;
    Decodifica d = decodifica(paths, *bytes, Lettura::Accantonato);
    if (d.rifiuto == Decodifica::Rifiuto::Illeggibile)
        return std::nullopt;
    return d;
}

} // namespace

std::vector<RipristinoTransazioni::Problema> annulla_tutte(const std::vector<Voce>& voci, bool da_giornale) {
    std::vector<RipristinoTransazioni::Problema> problemi;
    for (auto it = voci.rbegin(); it != voci.rend(); ++it)
        if (std::string causa = annulla(*it, da_giornale); !causa.empty())
            problemi.push_back({it->file, std::move(causa)});
    return problemi;
}

bool pulisci(const std::vector<Voce>& voci) {
    return togli_presenti(da_togliere(voci)).empty();
}

std::vector<Voce> resti_da_portare(const ContestPaths& paths, const fs::path& giornale,
                                   const std::vector<Voce>& in_corso) {
    FileIdentity identita;
    const auto d = accantonato(paths, giornale, identita);
    if (!d)
        return {};
    if (!d->errore.empty())
        throw VolpeError(errnum::kPathFileAccess, "refused journal: " + d->errore,
                         temporary_name(giornale).string(), ErrorCause::ChangeLeftHalfMade);
    // The journal set aside may be that of a change undone, or never begun (its journal could not be put in
    // place): the names it gave its temporaries and copies are free again, and the change in hand may have
    // taken them. Those are its own, never removed here; so is any file it names.
    std::set<fs::path> propri;
    for (const Voce& v : in_corso)
        for (const fs::path* p : {&v.file, &v.altro, &v.copia})
            if (!p->empty())
                propri.insert(*p);
    std::vector<fs::path> candidati = da_togliere(d->voci);
    std::erase_if(candidati, [&](const fs::path& f) { return propri.contains(f); });
    std::vector<Voce> resti;
    for (fs::path& file : togli_presenti(std::move(candidati))) {
        Voce v;
        v.tipo = Tipo::Resto;
        v.file = std::move(file);
        resti.push_back(std::move(v));
    }
    return resti;
}

void nota_giornale_pulito(const fs::path& giornale, const FileIdentity& accantonato) {
    std::lock_guard lock(mutex_pulite());
    if (accantonato.exists)
        giornali_puliti().insert_or_assign(giornale, accantonato);
    else
        giornali_puliti().erase(giornale);
}

void nota_giornale_pulito(const fs::path& giornale) {
    nota_giornale_pulito(giornale, file_identity(temporary_name(giornale), false));
}

void segna_sessione(const fs::path& giornale, bool aperta) {
    std::lock_guard lock(mutex_sessioni());
    if (aperta)
        sessioni_aperte().insert(giornale);
    else
        sessioni_aperte().erase(giornale);
}

} // namespace transazioni

using namespace transazioni;

RipristinoTransazioni ripristina_transazioni(const ContestPaths& paths) {
    RipristinoTransazioni r;
    for (const fs::path& giornale : {percorso_giornale(paths), percorso_sessione(paths)}) {
        if (sessione_aperta(giornale))
            continue;
        if (!presente(giornale)) {
            // A journal set aside after its change ended: the kept copies it names go, if a kill left them.
            // One this process already cleaned up after, and that stands as it was then, is not read again.
            FileIdentity identita;
            const auto d = accantonato(paths, giornale, identita);
            if (d && !d->errore.empty())
                r.problemi.push_back({temporary_name(giornale), d->errore});
            else if (d && pulisci(d->voci))
                nota_giornale_pulito(giornale, identita);
            continue;
        }
        const auto bytes = contenuto_di(giornale);
        const Decodifica d = bytes
                                 ? decodifica(paths, *bytes)
                                 : Decodifica{{}, Decodifica::Rifiuto::Illeggibile, "giornale non leggibile"};
        if (!d.errore.empty()) {
            r.problemi.push_back({giornale, d.errore});
            continue;
        }
        auto problemi = annulla_tutte(d.voci, true);
        if (problemi.empty()) {
            pulisci(d.voci);
            if (!togli_giornale(giornale))
                problemi.push_back({giornale, causa_errno(errno)});
        }
        if (problemi.empty() && r.esito == RipristinoTransazioni::Esito::Nessuno)
            r.esito = RipristinoTransazioni::Esito::Ripristinato;
        for (auto& p : problemi)
            r.problemi.push_back(std::move(p));
    }
    if (!r.problemi.empty())
        r.esito = RipristinoTransazioni::Esito::NonRipristinato;
    return r;
}

std::vector<fs::path> togli_giornali_accantonati(const ContestPaths& paths) {
    std::vector<fs::path> tolti;
    if (fuori_posto_sul_percorso(paths, paths.work()))
        return tolti;
    for (const fs::path& giornale : {percorso_giornale(paths), percorso_sessione(paths)}) {
        const fs::path file = temporary_name(giornale);
        if (sessione_aperta(giornale) || presente(giornale) || !presente(file))
            continue;
        const auto bytes = contenuto_di(file);
        if (!bytes)
            continue;
        // One that cannot be read names nothing (the next change would write over it); one refused stays
        // to stop the next start as it stops every step now.
        const Decodifica d = decodifica(paths, *bytes, Lettura::Accantonato);
        const bool letto = d.rifiuto != Decodifica::Rifiuto::Illeggibile;
        if (letto && (!d.errore.empty() || !pulisci(d.voci)))
            continue;
        if (!togli(file))
            continue;
        nota_giornale_pulito(giornale, FileIdentity{});
        tolti.push_back(file);
    }
    return tolti;
}

bool ripristina_e_avvisa(const ContestPaths& paths, Dialogs& dialogs) {
    const RipristinoTransazioni r = ripristina_transazioni(paths);
    switch (r.esito) {
    case RipristinoTransazioni::Esito::Nessuno:
        return true;
    case RipristinoTransazioni::Esito::Ripristinato:
        dialogs.message(msg_transazione::kRipristinato, {}, Icon::Exclamation);
        return true;
    case RipristinoTransazioni::Esito::NonRipristinato:
        dialogs.message(msg_transazione::non_ripristinato(r.problemi), {}, Icon::Critical);
        return false;
    }
    return false;
}

namespace msg_transazione {

std::string non_ripristinato(const std::vector<RipristinoTransazioni::Problema>& problemi) {
    std::string text =
        " Una modifica degli archivi \xE8 stata interrotta e non \xE8 stato possibile riportare "
        "allo stato precedente questi file:";
    for (const auto& p : problemi)
        text += "\r file: " + p.file.string() + " - " + p.causa;
    text += "\r Nessun file sar\xE0 modificato finch\xE9 questi file non saranno ripristinati: contatta il "
            "fornitore del software.";
    return text;
}

} // namespace msg_transazione

} // namespace volpe
