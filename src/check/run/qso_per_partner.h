#pragma once
// The QSOs of the station under check grouped by the partner they name (the number its call has in the
// pools or the table), so that a check finds the station's other QSOs with one partner in one step instead
// of a scan of the station's log per QSO.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace volpe {

class QsoPerPartner {
public:
    // `righe`: the station's rows; `id_call(riga)`: the number of the call that row names.
    template <class IdCall> QsoPerPartner(const std::vector<std::size_t>& righe, IdCall id_call) {
        coppie_.reserve(righe.size());
        for (const std::size_t riga : righe)
            coppie_.emplace_back(id_call(riga), riga);
        std::sort(coppie_.begin(), coppie_.end());
    }

    // True when a row other than `riga` naming the call numbered `id_call` satisfies `f(row)`.
    template <class F> bool un_altro(std::uint32_t id_call, std::size_t riga, F&& f) const {
        auto k = std::lower_bound(coppie_.begin(), coppie_.end(),
                                  std::pair<std::uint32_t, std::size_t>(id_call, 0));
        for (; k != coppie_.end() && k->first == id_call; ++k)
            if (k->second != riga && f(k->second))
                return true;
        return false;
    }

private:
    std::vector<std::pair<std::uint32_t, std::size_t>> coppie_;
};

} // namespace volpe
