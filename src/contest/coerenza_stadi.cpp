// What the stages of the store check share: the stores a check read, the refusals' pieces, and the stage of
// the copies that must be there together.
#include "contest/coerenza_stadi.h"

#include "common/fs_util.h"
#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe::coerenza {

namespace fs = std::filesystem;

const ArchivioQso* Lettura::archivio(Tipo tipo, int categoria) const {
    for (const ArchivioQso& a : qso)
        if (a.presente && a.tipo == tipo && (a.categoria_file < 0 || a.categoria_file == categoria))
            return &a;
    return nullptr;
}

std::vector<const ArchivioQso*> Lettura::archivi(Tipo tipo, int categoria) const {
    std::vector<const ArchivioQso*> out;
    for (const ArchivioQso& a : qso)
        if (a.presente && a.tipo == tipo && (a.categoria_file < 0 || a.categoria_file == categoria))
            out.push_back(&a);
    return out;
}

std::string categoria_tra_parentesi(std::string_view categoria) {
    return categoria.empty() ? std::string() : " (" + std::string(categoria) + ")";
}

std::string stazione_di(std::string_view call12, int categoria) {
    return std::string(rtrim_view(call12)) +
           categoria_tra_parentesi(categoria >= 0 && categoria < 2 ? kCategorie[categoria] : "");
}

ArchivioRifiutato rifiuto_riga(const fs::path& file, std::size_t k, std::string_view testo,
                               std::string motivo) {
    ArchivioRifiutato r;
    r.file = file;
    r.riga = k + 1;
    r.testo = std::string(testo);
    r.motivo = std::move(motivo);
    return r;
}

ArchivioRifiutato rifiuto_riga(const ArchivioQso& a, std::size_t k, std::string motivo) {
    return rifiuto_riga(a.file, k, a.ha_riga(k) ? a.riga(k) : std::string_view(), std::move(motivo));
}

void stazione_del_rifiuto(ArchivioRifiutato& r, std::string_view call12, int categoria) {
    const std::string_view call = call_di_colonna(call12);
    if (call.empty() || categoria < 0 || categoria > 1)
        return;
    r.call = std::string(call);
    r.categoria = std::string(kCategorie[categoria]);
}

// ---------------------------------------------------------------------------------------------------------
// The copies a filing writes together.

std::optional<ArchivioRifiutato> stadio_copie_presenti(const Lettura& l) {
    // A filing writes the log into its category's folder and every store of its category and of the
    // contest, together: while a category's folder holds a filed log, every one of them asked for is there.
    std::vector<const ArchivioQso*> contest;
    std::array<std::vector<const ArchivioQso*>, 2> categoria;
    for (const ArchivioQso& a : l.qso)
        (a.categoria_file < 0 ? contest : categoria[a.categoria_file]).push_back(&a);
    const auto manca = [](const fs::path& file, const fs::path& log) {
        ArchivioRifiutato r;
        r.file = file;
        r.motivo = "il file non c'\xE8, ma c'\xE8 il log archiviato " + log.string() +
                   ": l'inserimento dei log scrive insieme il log e ogni file delle sue righe";
        return r;
    };
    for (int c = 0; c < 2; ++c) {
        if (l.richiesti.log[c] == Uso::No)
            continue;
        const std::vector<fs::path> log = list_files(l.paths.categoria(kCategorie[c]), ".edi");
        if (log.empty())
            continue;
        for (const ArchivioQso* a : categoria[c])
            if (!a->presente)
                return manca(a->file, log.front());
        for (const ArchivioQso* a : contest)
            if (!a->presente)
                return manca(a->file, log.front());
        if (l.richiesti.partecipanti != Uso::No && !l.partecipanti.presente)
            return manca(l.partecipanti.file, log.front());
    }
    return std::nullopt;
}

} // namespace volpe::coerenza
