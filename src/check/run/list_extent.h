#pragma once
// The horizontal scroll extent of a list box: 0 (no scroll bar) when the widest item fits in the list box,
// otherwise the widest item's width plus a margin of 12 pixels. All widths in pixels.

#include <algorithm>
#include <vector>

namespace volpe {

inline constexpr int kMargineEstensione = 12;

inline int estensione_orizzontale(int larghezza_lista, const std::vector<int>& larghezze_voci) {
    int piu_larga = 0;
    for (int l : larghezze_voci)
        piu_larga = std::max(piu_larga, l);
    return larghezza_lista >= piu_larga ? 0 : piu_larga + kMargineEstensione;
}

} // namespace volpe
