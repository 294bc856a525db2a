#pragma once
// The stages of the store check (coerenza_archivi.h): what one check read, and one function for each
// agreement it checks, in the order the check runs them. Each returns the first refusal it finds, or nothing.
// Used by coerenza_archivi.cpp only.

#include "contest/coerenza_archivi.h"
#include "contest/coerenza_righe.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace volpe::coerenza {

// A classification or the station list, line by line, with each station's line.
struct Elenco {
    std::filesystem::path file;
    bool presente = false;
    std::vector<std::string_view> righe;
    std::array<std::unordered_map<std::string_view, std::size_t>, 2> per_call; // line index by call
};

// What one check read.
struct Lettura {
    const ContestPaths& paths;
    const ArchiviRichiesti& richiesti;
    Esclusa esclusa;
    std::array<Elenco, 2> classifiche;
    Elenco partecipanti;
    // The stores of QSOs asked for, read whole or a piece at a time.
    std::vector<ArchivioQso> qso;
    // By category, the stations whose lines in the category pool and library agree with their filed log:
    // where a copy parts from those lines, the copy is the one that changed.
    std::array<std::unordered_set<std::string_view>, 2> col_log;
    // The filed logs and the error lists read, each with its identity as it was just before it was read.
    std::vector<std::pair<std::filesystem::path, FileIdentity>> letti_uno_per_stazione;

    // The first store of `tipo` found for category `categoria` (a store of the contest serves both); nullptr
    // for none.
    const ArchivioQso* archivio(Tipo tipo, int categoria) const;
    // Every store of `tipo` found for `categoria`, in the order they were asked for.
    std::vector<const ArchivioQso*> archivi(Tipo tipo, int categoria) const;
};

// The classifications and the station list: their lines, each station once, each in the other.
std::optional<ArchivioRifiutato> stadio_elenchi(Lettura& l);
// A copy the filing always writes is there while another of the same filing is.
std::optional<ArchivioRifiutato> stadio_copie_presenti(const Lettura& l);
// Each station's lines in its category pool and library against its filed log (or, without the log, each
// QSO of its pool in its library).
std::optional<ArchivioRifiutato> stadio_log(Lettura& l);
// The pools: each category's pool (or, without it, its somma_qso.slx) against its other copies, the
// stations of the first walk looked up in the station list.
std::optional<ArchivioRifiutato> stadio_pool(const Lettura& l);
// The libraries: each category's library against the contest's two, and the two against each other.
std::optional<ArchivioRifiutato> stadio_librerie(const Lettura& l);
// The declared duplicates against the pools' records that end ";D". `leggi_intero` reads a store whole
// (the walk of both categories over the contest pool needs it twice at once).
std::optional<ArchivioRifiutato>
stadio_doppi(const Lettura& l, const std::function<ArchivioQso(const ArchivioQso&)>& leggi_intero);
// Each station's error list against its classification row.
std::optional<ArchivioRifiutato> stadio_liste_errori(Lettura& l);

// ---------------------------------------------------------------------------------------------------------
// The refusals' pieces, shared by the stages.

std::string categoria_tra_parentesi(std::string_view categoria);
// "CALL (1A)": the station of a 12-column call and a category (none for -1).
std::string stazione_di(std::string_view call12, int categoria);
// Line `k` (from 0) of `file`, refused for `motivo`.
ArchivioRifiutato rifiuto_riga(const std::filesystem::path& file, std::size_t k, std::string_view testo,
                               std::string motivo);
ArchivioRifiutato rifiuto_riga(const ArchivioQso& a, std::size_t k, std::string motivo);
// The station a refused line of a store names: its call and category, when it names one.
void stazione_del_rifiuto(ArchivioRifiutato& r, std::string_view call12, int categoria);

} // namespace volpe::coerenza
