#pragma once
// The contest's declared duplicates `Ita_qsodoppi.qso` (`tracciato_qso_doppio`: the log's call, then the QSO
// record) held in memory: its lines, and the pairs of calls they name (each line's titolare and worked call,
// blanks around removed, in either order). The file is read again only when it changed (`WatchedFile`),
// through `da_aggiornare`; the lines handed out are valid until then. A missing file holds no line.

#include "common/by_text.h"
#include "common/watched_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class DeclaredDuplicates {
public:
    explicit DeclaredDuplicates(const ContestPaths& paths);

    // The file and the index made from it, for `refresh_together`.
    WatchedStore da_aggiornare();

    // The lines of the file, in file order.
    const std::vector<std::string_view>& righe() const { return file_.lines(); }
    // True when a line names both calls, as its titolare and its worked call.
    bool coppia_doppia(std::string_view call_a, std::string_view call_b) const;

    // How many times the file was read.
    int letture() const { return file_.reads(); }
    // The file as last read.
    const WatchedFile& file() const { return file_; }

private:
    void indicizza();
    static std::string chiave_coppia(std::string_view a, std::string_view b);

    WatchedFile file_;
    ByText<char> coppie_;
};

} // namespace volpe
