#pragma once
// `tabella_qso` as the intake fills it: one row per line of the log's QSO section, from row 1.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace volpe {

struct RigaQsoTab {
    std::string qso_call_tab;        // worked call, trailing blanks removed (empty for a skipped line)
    std::string qso_locatore_tab;    // worked locator, trailing blanks removed
    std::string qso_modo_tab;        // 3 characters after the mode rules
    std::string qso_scambio_tab;     // received exchange; "  " when the worked call does not begin with "I"
    std::string qso_punti_testo_tab; // points field as text (empty or a whole number)
    double qso_qrb_tab = 0.0;        // distance in km
    std::string qso_doppio_tab;      // duplicate number, "0" when none
    std::string qso_marca_d_tab;     // ";D" when the line ends with ";D"
};

// Rows are 1-based. A row past the end reads as an empty row (the filing walks one row beyond the QSOs).
//
// A copy shares the rows with the table it was copied from until either of them is changed: the run's
// outcome, the log in hand, the filing and the viewer each hold the same table of a log without copying its
// rows. A change through `riga_mut` or `riserva` gives that table rows of its own first, so no other holder
// ever sees it; a reference from `riga` stays valid only until the next change of the same table.
class TabellaQso {
public:
    int size() const { return righe_ ? static_cast<int>(righe_->size()) : 0; }
    const RigaQsoTab& riga(int i) const;
    RigaQsoTab& riga_mut(int i); // grows the table to hold row i
    const std::vector<RigaQsoTab>& righe() const;
    // Room for n rows, so that filling them row by row never moves the rows already filled.
    void riserva(int n);

private:
    std::vector<RigaQsoTab>& proprie(); // the rows, no longer shared with another table

    std::shared_ptr<std::vector<RigaQsoTab>> righe_;
};

// The log the viewer shows: the last log the intake read, with its QSO table.
struct LogDaMostrare {
    std::filesystem::path percorso_log_mostra; // empty while there is none
    TabellaQso tabella_qso;
};

} // namespace volpe
