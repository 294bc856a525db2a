#pragma once
// The two category QSO pools (`1AIta_somma_qso.qso` and `2AIta_somma_qso.qso`, `tracciato_somma_qso`) held in
// memory as one run of lines, the 1A pool's followed by the 2A pool's: what the time, report and province
// checks compare every station's QSOs against.
//
// Every line is split once (`RigaPool`). Every titolare and worked call of the pools is given a number, in
// order of first appearance (a line's titolare before its call), and each number's QSOs are indexed in file
// order as titolare and as worked call, and as worked call ordered by titolare. The files are read again only
// when they changed (`WatchedFile`), through `da_aggiornare`; every line, position and number handed out is
// valid until then.

#include "common/by_text.h"
#include "common/parallel_blocks.h"
#include "common/watched_file.h"
#include "contest/pool_line.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class CategoryPools {
public:
    explicit CategoryPools(const ContestPaths& paths);

    // The two files and the index made from them, for `refresh_together`.
    WatchedStore da_aggiornare();
    // The two files as last read, 1A first: a reader of the same file at the same status takes their bytes
    // instead of reading it again.
    std::array<const WatchedFile*, 2> file() const { return {&pool_1a_, &pool_2a_}; }

    // The lines of both pools, 1A first, in file order (every line, QSO or not).
    std::span<const RigaPool> righe() const { return righe_.view(); }
    // The positions in `righe()` of the QSOs of one titolare, in file order.
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The positions in `righe()` of the QSOs whose worked call is `call`, in file order.
    const std::vector<std::size_t>& con_call(std::string_view call) const;
    // A QSO of the pools by its titolare's number and its position in `righe()`.
    struct QsoDi {
        std::uint32_t id_titolare;
        std::uint32_t riga;
        std::uint64_t ora_breve; // the line's time and mode packed (`RigaPool`)
        std::uint64_t modo_breve;
    };
    // The QSOs whose worked call is `call`, ordered by their titolare's number and, for one titolare, in file
    // order: the records other logs hold of QSOs with `call`, one titolare's found by a binary search.
    std::span<const QsoDi> verso(std::string_view call) const;
    // The position in `righe()` of the first QSO whose time field holds a non-digit among its first four
    // characters; npos when none.
    std::size_t prima_ora_non_numerica() const { return prima_ora_errata_; }

    // How many times a file was read.
    int letture() const { return pool_1a_.reads() + pool_2a_.reads(); }

private:
    void indicizza();

    WatchedFile pool_1a_;
    WatchedFile pool_2a_;
    FixedTable<RigaPool> righe_;
    // Every titolare and worked call of the pools, numbered in order of first appearance; per number, the
    // positions of its QSOs as titolare and as worked call.
    ByText<std::uint32_t> id_;
    std::vector<std::vector<std::size_t>> per_titolare_;
    std::vector<std::vector<std::size_t>> per_call_;
    // Per number, its QSOs as worked call ordered by titolare, at `inizio_verso_[id]` up to
    // `inizio_verso_[id + 1]` of `verso_`.
    std::vector<QsoDi> verso_;
    std::vector<std::size_t> inizio_verso_;
    std::size_t prima_ora_errata_ = static_cast<std::size_t>(-1);
};

} // namespace volpe
