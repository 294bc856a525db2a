#pragma once
// The classification the console holds: its file, its category, its rows and the file's content as the
// console last loaded or saved it. This class alone changes them; the console and the checks read them
// through the const accessors and change them through the methods below.
//
// Rows: row 0 is the header line, row k the k-th non-empty station line of the file.
//
// Errors: `carica` returns nothing when the file cannot be read; `salvataggio` and `scrivi` let the errors of
// the read and of the atomic rewrite through (the caller traps them), and on such an error the rows in hand
// and the noted content stay as they were.

#include "common/fs_util.h"
#include "contest/contest_paths.h"
#include "contest/transazione.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

class ClassificaInMano {
public:
    // What a load met, for the console to tell the operator.
    struct RisultatoCarico {
        // The first line is not a classification header: nothing is in hand.
        bool intestazione_corrotta = false;
        // The first station row shorter than a full row: its line number in the file and its length.
        std::optional<std::pair<std::size_t, std::size_t>> riga_tagliata;
    };

    // The file a load reads and a save rewrites; the category is the first two characters of its name.
    // Nothing is loaded yet.
    void scegli(std::string file);
    // Reads the chosen file into the rows and notes its content (nothing noted when the header failed, so a
    // save cannot write over the file). Nothing when the file cannot be read: then nothing changes.
    std::optional<RisultatoCarico> carica();
    // Takes rows already in memory for `file` (a harness that reads the classification itself): nothing is
    // noted, so a save writes them without looking for a change in the file.
    void prendi(std::string file, std::vector<std::string> righe);
    // The rows let go; the noted content stays, so a file changed meanwhile is still seen as changed.
    void svuota();
    // The rows and the noted content let go: nothing in hand.
    void lascia();

    // Puts `riga`, the row a check made, in place of station row `indice` (the header is never replaced);
    // false, and nothing changed, when `riga` is empty or `indice` is not a station row. The row is taken at
    // 122 characters: what step 6 wrote after them (multiplier and total) was computed for the row replaced.
    bool sostituisci_riga(std::size_t indice, std::string riga);
    // Puts the station's row in place of the row of its call (`call_di_riga`), as `sostituisci_riga`; the
    // index of the row replaced, nothing when no row has that call.
    std::optional<std::size_t> sostituisci_riga_stazione(std::string riga);
    // Puts back row `indice` exactly as it was before a replacement whose save failed.
    void ripristina_riga(std::size_t indice, std::string riga);

    // A save, prepared: the bytes to write and the rows they hold. When the file no longer holds what was
    // noted (another step wrote it), the file as it now is, with station row `cambiata` put in place of the
    // row of its call (added when the file no longer has it), sorted; otherwise the rows in hand sorted,
    // `cambiata` the one row changed since the last save. Each row cut as `riga_salvata` says: the header to
    // 122 characters, a station row to 132, so every row but the changed one keeps step 6's columns.
    // A save of the rows in hand names them by their index: it holds until they change.
    struct Salvataggio {
        std::string byte;
        // The rows from the file, sorted; or, when `dal_file` is false, the order of the rows in hand.
        std::vector<std::string> righe;
        std::vector<std::size_t> ordine;
        bool dal_file = false;
        // The call of the changed row when the classification carried step 6's totals (on any row, the
        // changed one before its change included): the category's step 6 no longer holds. A row is named
        // once: nothing when a save since the load named it already and no total was taken away since (a
        // station checked again is named at the take that cuts its row back, not again at its
        // confirmation), unless another step rewrote the file meanwhile.
        std::optional<std::string> passo6_superato;
    };
    // `ordinata` false: the rows keep their order (the file's, when another step changed it), only row
    // `cambiata` changed; a change of one row that is no save of a checked station.
    Salvataggio salvataggio(std::optional<std::size_t> cambiata, bool ordinata = true) const;
    // Writes a prepared save over the file (atomic rewrite) and holds its rows and content.
    void scrivi(const ContestPaths& paths, Salvataggio s);
    // `t`, carried out, wrote the prepared save (and the backup, when it wrote that too).
    void salvata(Salvataggio s, const Transazione& t);
    // The backup of the classification: its file, and the rows in hand as it holds them (each cut as a save
    // cuts it, `riga_salvata`, in list order).
    std::string file_scorta() const { return file_ + "_scorta"; }
    std::string scorta() const;
    // What the file and its backup are known to hold, as this console last loaded or wrote them (for a change
    // that replaces them, so that it need not read them back); nothing when not known.
    std::optional<ContenutoNoto> file_noto() const { return contenuto_noto_ ? noto_ : std::nullopt; }
    std::optional<ContenutoNoto> scorta_nota() const { return scorta_nota_; }
    // The station row of `call` (`call_di_riga`); nothing when no row has it.
    std::optional<std::size_t> riga_di_call(std::string_view call) const;
    // After the last save written (`scrivi`, `salvata`): the call of the row it changed when that made the
    // category's step 6 stale (`Salvataggio::passo6_superato`); nothing otherwise.
    const std::optional<std::string>& passo6_superato() const { return passo6_superato_; }

    // True when a content is noted and the file no longer holds it.
    bool cambiata() const;

    const std::vector<std::string>& righe() const { return righe_; }
    const std::string& file() const { return file_; }
    const std::string& categoria() const { return categoria_; }
    // A load found its file at least once in this run.
    bool caricata() const { return caricata_; }

    // The station's row in hand has changed since the last save (a booking, the score confirmation): the
    // console may not be left until a save (`segna_salvata`), or the drop of the check that put the row
    // back as it was.
    void segna_da_salvare() { da_salvare_ = true; }
    void segna_salvata() { da_salvare_ = false; }
    bool da_salvare() const { return da_salvare_; }

private:
    // The file still holds the noted content, by its stat alone; false when that cannot be told so.
    bool come_noto() const;
    // The rows `ordine` names, each cut as a save cuts it (`riga_salvata`) and ended by CR LF. Rows unchanged
    // since this console saved them are copied from the saved content, a run of consecutive rows at a time.
    std::string byte_in_ordine(const std::vector<std::size_t>& ordine) const;
    // The rows in hand now stand as this console saved them: their places in the saved content.
    void righe_salvate();
    // Row `k` changed since the save.
    void segna_cambiata(std::size_t k);

    std::string file_;
    std::string categoria_;
    std::vector<std::string> righe_;
    // The file's content when it was last loaded or saved; nullopt when no load completed.
    std::optional<std::string> contenuto_noto_;
    // The file's identity when the content was noted, and the content's: the same file, size and times mean
    // the content noted still stands (the folder is held while the console saves; any rewrite gives a new
    // file or new times).
    std::optional<ContenutoNoto> noto_;
    // The backup as the last confirmation wrote it.
    std::optional<ContenutoNoto> scorta_nota_;
    // When the rows in hand are those of this console's last save (but for the rows marked changed): where
    // each row starts in the noted content, and one more entry for its end. Empty otherwise.
    std::vector<std::size_t> inizi_;
    std::vector<bool> cambiate_;
    bool caricata_ = false;
    bool da_salvare_ = false;
    // A row replaced since the last save carried step 6's total.
    bool totale_sostituito_ = false;
    std::optional<std::string> passo6_superato_;
    // The calls of the rows the saves since the load named (`Salvataggio::passo6_superato`).
    std::set<std::string, std::less<>> passo6_nominati_;
};

} // namespace volpe
