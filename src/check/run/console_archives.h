#pragma once
// The console's reference archives and the call-book archive window: the station list and the libraries
// brought up to date in the store snapshot (`carica_archivi`), the general call book read into
// `ReferenceArchives::archivio_call`, and the archive window shown, searched and hidden.
//
// A book that cannot be read or decoded is named once, with its file and cause, and never keeps the station
// list and the libraries out. Whether a usable general book was found is handed to the console
// (`opzione_book`), which owns the option that hides the unique calls found in it. A handler that meets an
// unexpected error reports it with the program's unexpected-error message and returns.

#include "check/run/call_in_vista.h"
#include "check/run/console_host.h"
#include "check/run/reference_archives.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/store_snapshot.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace volpe {

class ArchiviConsole {
public:
    // `call_proposto` is the console's call last chosen, which the archive's search proposes;
    // `opzione_book` is told true when the general book was read with rows, false when none is usable.
    // `avvio`: the call book's counts as start-up found them, which the archives start from.
    ArchiviConsole(const ContestPaths& paths, const ConteggiBook& avvio, Screen& screen, Dialogs& dialogs,
                   ConsoleHost& host, StoreSnapshot& snapshot, const CallProposta& call_proposto,
                   std::function<void(bool)> opzione_book);

    // The reference data as loaded: from the counts start-up found (`book_presente`, `archivio_assente`,
    // `num_righe_book`), then as the loads below change them, their only writers in the program.
    const ReferenceArchives& dati() const { return archivi_; }
    // The reference data replaced whole, as though a load had read them: how a test takes a call book or the
    // libraries as already loaded.
    void sostituisci_dati(ReferenceArchives dati) { archivi_ = std::move(dati); }

    // The general call book (unless one was read in this run), the station list and the libraries loaded,
    // with the messages of what is missing. The station list is not held here: the snapshot's is brought up
    // to date and a list that is missing or not one is named.
    void carica_archivi();
    // The station list and the libraries (and a call book when none is in memory) loaded unless a load
    // completed in this run: what every check that reads them runs first. A call book the archive window
    // loaded does not count as a load of the station list and libraries.
    void assicura_archivi();
    // A log was filed since the console was left: the libraries loaded before lack its QSOs, so the next
    // check that needs them loads them again.
    void da_ricaricare() { archivi_.dati_caricati = false; }

    // The archive window hidden (its "X" and close box, the score confirmation, the error views and a load
    // put it away); when it was shown, the menu reads as after the menu bar's item closed it.
    void nascondi_archivio();
    bool archivio_visibile() const { return visibile_; }
    void Vis_archivio_Click();
    void espandi_archivio_Click();
    void chiudi_archivio_Click();
    // The archive window's search, proposing the call last chosen; its "chiudi".
    void cerca_Click();
    void Command1_Click();

private:
    // Reads one call book into `archivio_call` and the archive window; throws on a bad record.
    void leggi_book(const std::string& bytes, const std::filesystem::path& file);
    // The general call book of `carica_archivi`, from its statement `linea` on: read, decoded and counted, or
    // told missing, or (unreadable, cut short, corrupt) named with its file and cause. Never throws: the load
    // goes on with the station list and the libraries whatever the book.
    void carica_book_generale(int& linea);
    void riporta_errore(const std::exception& e, int linea, std::string_view coda);

    const ContestPaths& paths_;
    Screen& screen_;
    Dialogs& dialogs_;
    ConsoleHost& host_;
    StoreSnapshot& snapshot_;
    const CallProposta& call_proposto_;
    std::function<void(bool)> opzione_book_;
    ReferenceArchives archivi_;
    bool visibile_ = false;
};

} // namespace volpe
