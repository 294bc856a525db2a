#pragma once
// The foreign files the partner searches read, prepared outside the program and placed in Field_day
// (foreign_files.h): the band file of the category in hand ("est-" & band text & "-.qso", one held per name
// asked) and "est-tutti_log.qso", each indexed by titolare (`PoolIndicizzato`), and "Est-partecipanti.qso" as
// the locator of each call. `aggiorna` is given the files as the caller found them (their names matched
// without regard to case) and reads one again only when it changed; a missing file counts as empty. What is
// handed out is valid until the next `aggiorna`.

#include "common/by_text.h"
#include "common/watched_file.h"
#include "contest/indexed_pool.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace volpe {

class ForeignStores {
public:
    // The three files as found.
    struct File {
        std::filesystem::path banda;
        std::filesystem::path tutti_log;
        std::filesystem::path partecipanti;
    };
    // Brings the files up to date; `nome_banda` is the band file's name as asked. Throws VolpeError 75 for a
    // file that exists but cannot be read.
    void aggiorna(std::string_view nome_banda, File file);

    // The band file of the last `aggiorna` (empty before it).
    const PoolIndicizzato& file_banda() const;
    const PoolIndicizzato& est_tutti_log() const { return tutti_log_; }
    // The locator (characters 13-18) of the last line of "Est-partecipanti.qso" whose call (characters 1-12,
    // blanks around removed) is `call`; nullptr when no line has it.
    const std::string* locatore_estero(std::string_view call) const;

    // How many times a file was read.
    int letture() const;

private:
    std::map<std::string, PoolIndicizzato, std::less<>> bande_; // by file name
    const PoolIndicizzato* banda_attuale_ = nullptr;
    PoolIndicizzato tutti_log_{PoolIndicizzato::Titolare::PrimiDodici};
    WatchedFile partecipanti_;
    ByText<std::string> locatori_;
};

} // namespace volpe
