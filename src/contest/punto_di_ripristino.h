#pragma once
// A file rewritten many times during a working session (step 6's classification), that must come back to a
// kept content when the session does not end: a process killed meanwhile leaves the session's journal, and
// the next recovery (ripristino_transazioni.h) puts the kept content back. `conferma` changes the kept
// content (a save), `chiudi` ends the session (the file's last content and its folder synced, the journal
// goes), `ripristina` ends it putting the kept content back; the destructor closes too. The kept content is a
// hidden copy in the work folder, named by the journal. Throws VolpeError when the journal or the kept copy
// cannot be written.

#include "contest/contest_paths.h"

#include <filesystem>
#include <string_view>

namespace volpe {

class PuntoDiRipristino {
public:
    PuntoDiRipristino(const ContestPaths& paths, std::filesystem::path file, std::string_view contenuto);
    ~PuntoDiRipristino();
    PuntoDiRipristino(const PuntoDiRipristino&) = delete;
    PuntoDiRipristino& operator=(const PuntoDiRipristino&) = delete;
    void conferma(std::string_view contenuto);
    void chiudi();
    // The kept content put back under the file's name (the kept copy renamed over it: nothing new is written,
    // so a full disk allows it), made durable, and the session ended. Throws VolpeError naming the file; the
    // session then stays open, and a later recovery still puts the kept content back.
    void ripristina();

private:
    void scrivi(std::string_view contenuto);
    const ContestPaths& paths_;
    std::filesystem::path file_;
    std::filesystem::path copia_;
    std::filesystem::path giornale_;
    bool aperto_ = false;
};

} // namespace volpe
