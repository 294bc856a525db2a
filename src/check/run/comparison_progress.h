#pragma once
// The progress of one station's comparison over the rows of the pools, told as it goes. The check shows it
// on two bars: the outer bar counts the rows looked at, the inner bar shows the row of the partner's record
// just met. Both take the number of rows as their maximum.

#include <cstddef>
#include <string_view>

namespace volpe {

class Screen;

// What a comparison tells as it goes; rows are 0-based positions in the table of the pools.
class AvanzamentoConfronto {
public:
    virtual ~AvanzamentoConfronto() = default;
    // A partner's record of the QSO under comparison, met at row `riga`.
    virtual void partner(std::size_t riga) = 0;
    // Row `riga`, a QSO of the station, compared.
    virtual void riga_fatta(std::size_t riga) = 0;
};

// The bars of a check on its screen. The outer bar shows i - 1 once row i (counted from 1) is done, the inner
// bar j for a partner's record at row j; rows of other stations pass without a change, and `fine` leaves the
// outer bar where the last row leaves it. An empty `barra_interna` names no inner bar.
class BarreConfronto final : public AvanzamentoConfronto {
public:
    BarreConfronto(Screen& screen, std::string_view barra, std::string_view barra_interna, std::size_t righe);
    void partner(std::size_t riga) override;
    void riga_fatta(std::size_t riga) override;
    void fine();

private:
    Screen& screen_;
    std::string_view barra_;
    std::string_view barra_interna_;
    std::size_t righe_;
};

} // namespace volpe
