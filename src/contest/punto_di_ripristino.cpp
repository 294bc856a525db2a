#include "contest/punto_di_ripristino.h"

#include "common/file_descriptor.h"
#include "contest/cartelle_programma.h"
#include "contest/chiamate_transazione.h"
#include "contest/giornale_transazione.h"
#include "contest/ripristino_transazioni.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;
using namespace transazioni;

PuntoDiRipristino::PuntoDiRipristino(const ContestPaths& paths, fs::path file, std::string_view contenuto)
    : paths_(paths), file_(std::move(file)), giornale_(percorso_sessione(paths)) {
    scrivi(contenuto);
    segna_sessione(giornale_, true);
    aperto_ = true;
}

PuntoDiRipristino::~PuntoDiRipristino() {
    try {
        chiudi();
    } catch (...) {
    }
}

void PuntoDiRipristino::scrivi(std::string_view contenuto) {
    // The kept copy under a new name first (synced), then the journal that names it; the copy it replaces
    // goes last, so a journal always names a whole copy. Kept in the hidden work folder, beside the journal
    // that names it: the sync of that folder that makes the journal's name durable makes the copy's too.
    // Never through a link on the way to it or to the file: the copy would land elsewhere.
    for (const fs::path& cartella : {paths_.work(), file_.parent_path()})
        nessun_collegamento(paths_, cartella);
    const fs::path copia = nome_libero(paths_.work() / file_.filename(), names::kSuffissoCopia);
    if (!crea_con(copia, contenuto))
        fallisci("cannot keep the content of", file_, errno);
    Voce v;
    v.tipo = Tipo::Contenuto;
    v.file = file_;
    v.copia = copia;
    v.prima = impronta_di(contenuto);
    std::vector<Voce> voci;
    voci.push_back(std::move(v));
    try {
        scrivi_giornale(giornale_, codifica(paths_, voci));
    } catch (const VolpeError& e) {
        ::unlink(copia.c_str());
        // The journal is the mechanism's own file: the failure is told on the file the session keeps.
        if (errno_di(e) == 0)
            throw;
        fallisci("cannot write", file_, errno_di(e));
    } catch (...) {
        ::unlink(copia.c_str());
        throw;
    }
    if (!copia_.empty())
        ::unlink(copia_.c_str());
    copia_ = copia;
}

void PuntoDiRipristino::conferma(std::string_view contenuto) {
    if (aperto_)
        scrivi(contenuto);
}

void PuntoDiRipristino::ripristina() {
    if (!aperto_)
        return;
    if (!rinomina(copia_, file_))
        fallisci("cannot write", file_, errno);
    // The kept copy is now the file: the journal names a file holding its kept content, and a recovery from
    // here on changes nothing.
    if (!sync_folder(file_.parent_path()))
        fallisci("cannot write", file_, errno);
    aperto_ = false;
    segna_sessione(giornale_, false);
    if (!togli_giornale(giornale_))
        fallisci("cannot write", file_, errno);
}

void PuntoDiRipristino::chiudi() {
    if (!aperto_)
        return;
    // The session's writes of the file are not synced one by one: its last content and its name are made
    // durable here, before the journal that could bring the kept content back goes. Without this a power cut
    // just after the session ended could leave the file without the content the session saved.
    {
        FileDescriptor fd = FileDescriptor::open_for_reading(file_);
        if (fd.valid() && !sync_file(fd, file_))
            fallisci("cannot write", file_, errno);
    }
    if (!sync_folder(file_.parent_path()))
        fallisci("cannot write", file_.parent_path(), errno);
    aperto_ = false;
    segna_sessione(giornale_, false);
    if (!togli_giornale(giornale_))
        fallisci("cannot write", file_, errno);
    ::unlink(copia_.c_str());
}

} // namespace volpe
