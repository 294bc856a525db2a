// The province check: the exchange the station received against the partner's province in the station list
// (read through the snapshot, the later line of a call winning), the records passed over, the row's text and
// structure, and a contest larger than the old tables.
#include "check/exchange/exchange_fixture.h"
#include "check/exchange/province_check.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_snapshot.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace volpe::test {
namespace {

// A station list on disk, read by the snapshot as the console reads it.
struct ListaStazioni {
    // The snapshot member is built from `paths` before this body runs, when no list file exists
    // yet, so `aggiorna` must come after the CRLF write for the snapshot to read these lines.
    explicit ListaStazioni(const std::vector<std::string>& righe) : paths(dir.path()) {
        std::filesystem::create_directories(paths.field_day());
        write_crlf(store_paths(paths, "1A").partecipanti_ita, righe);
        snapshot.aggiorna();
    }
    // The lambda holds `this`, so it reads the province from this object's snapshot and works only
    // while the `ListaStazioni` it came from is alive.
    ProvinciaDi provincia_di() const {
        return [this](std::string_view call) { return snapshot.partecipanti().provincia(call); };
    }
    // Members are built in this order: `dir` first, so `paths` can take its path, then `snapshot`,
    // which takes `paths`.
    TempDir dir;
    ContestPaths paths;
    StoreSnapshot snapshot{paths};
};

// The call is padded to 12 characters and the locator and band are fixed, so two lines differ only
// in call, province and category.
std::string partecipante(std::string_view call, std::string_view provincia, std::string_view cat = "1A") {
    return tracciato_partecipante(fit(call, 12), "JN45AA", cat, "144", provincia);
}

// The station QZ1ABC worked QZ2XY, receiving `scambio`; QZ2XY's list line gives MI.
Pool un_qso(std::string scambio, std::string num_ricevuto_partner = "012") {
    // The partner's received serial ends up as the leading "012" of a listed row, while the
    // station's own record carries the exchange under test and the 321 km.
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .scambio = std::move(scambio), .km = "321"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .num_ricevuto = std::move(num_ricevuto_partner)});
    return p;
}

// When the exchange matches, `confrontati` stays 0, unlike the differing case below, which counts
// every row.
TEST(Provincia, TheSameProvinceGivesNoRow) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    const RisultatoProvincia e = controllo_provincia(un_qso("MI").tabella(), "QZ1ABC", l.provincia_di());
    EXPECT_TRUE(e.righe.empty());
    EXPECT_EQ(e.confrontati, 0u);
}

TEST(Provincia, AnotherProvinceGivesOneRowWithBothColumns) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    const RisultatoProvincia e = controllo_provincia(un_qso("CO").tabella(), "QZ1ABC", l.provincia_di());
    ASSERT_EQ(e.righe.size(), 1u);
    const std::string& t = e.righe[0].testo;
    // Columns traced in this text: exchange at 18, province at 25, the partner's call in the ten
    // from 28, km from 39, with "012" being the partner's received serial.
    EXPECT_EQ(t, "012 QZ1ABC       CO  |  MI QZ2XY      321");
    EXPECT_EQ(mid(t, 18, 2), "CO");
    EXPECT_EQ(mid(t, 25, 2), "MI");
    EXPECT_EQ(rtrim(mid(t, 28, 10)), "QZ2XY");
    EXPECT_EQ(mid(t, 39), "321");
    EXPECT_EQ(e.righe[0].riga_partner, 1u);
    EXPECT_EQ(e.confrontati, 2u) << "a differing exchange counts every row of the table";
}

// With no exchange the text is two characters shorter, so the fixed-column read at 28 no longer
// yields the call; the structure's `partner`, `km`, `scambio` and `provincia` fields still do.
TEST(Provincia, AnEmptyExchangeIsListedAndItsStructureStaysRight) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    const RisultatoProvincia e = controllo_provincia(un_qso("").tabella(), "QZ1ABC", l.provincia_di());
    ASSERT_EQ(e.righe.size(), 1u);
    const RigaErrProvincia& r = e.righe[0];
    EXPECT_EQ(r.testo, "012 QZ1ABC         |  MI QZ2XY      321") << "the later columns two to the left";
    EXPECT_NE(rtrim(mid(r.testo, 28, 10)), "QZ2XY");
    EXPECT_EQ(r.partner, "QZ2XY");
    EXPECT_EQ(r.km, Km(321));
    EXPECT_EQ(r.scambio, "");
    EXPECT_EQ(r.provincia, "MI");
}

// QZ2XY is listed first as CO and later as MI; MI is the one used, so the MI exchange gives no row
// and CO gives one.
TEST(Provincia, TheLaterStationListLineWins) {
    const ListaStazioni l(
        {partecipante("QZ2XY", "CO"), partecipante("QZ3ZZ", "VA"), partecipante("QZ2XY", "MI")});
    EXPECT_TRUE(controllo_provincia(un_qso("MI").tabella(), "QZ1ABC", l.provincia_di()).righe.empty());
    EXPECT_EQ(controllo_provincia(un_qso("CO").tabella(), "QZ1ABC", l.provincia_di()).righe.size(), 1u);
}

// The call is looked up whole, suffix included: "QZ2XY/P" finds its own 2A line, the bare call
// finds CO, and an unlisted call gives an empty string.
TEST(Provincia, APortablePartnerMatchesOnlyItsOwnLine) {
    const ListaStazioni l({partecipante("QZ2XY", "CO"), partecipante("QZ2XY/P", "MI", "2A")});
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY/P", .scambio = "MI"});
    p.add(Qso{.titolare = "QZ2XY/P", .call = "QZ1ABC"});
    EXPECT_TRUE(controllo_provincia(p.tabella(), "QZ1ABC", l.provincia_di()).righe.empty());
    EXPECT_EQ(l.snapshot.partecipanti().provincia("QZ2XY/P"), "MI");
    EXPECT_EQ(l.snapshot.partecipanti().provincia("QZ2XY"), "CO");
    EXPECT_EQ(l.snapshot.partecipanti().provincia("QZ9NO"), "");
}

// QZ7FOR has no list line, so its DL exchange is never listed; `confrontati` still reaches 3,
// every row of the table.
TEST(Provincia, APartnerMissingFromTheListHasNoRecordsAndIsCountedOnly) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .scambio = "MI"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC"});
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ7FOR", .scambio = "DL"});
    const RisultatoProvincia e = controllo_provincia(p.tabella(), "QZ1ABC", l.provincia_di());
    EXPECT_TRUE(e.righe.empty());
    EXPECT_EQ(e.confrontati, 3u);
}

// Each excluded case marks one side as a duplicate, gives it no km, or adds a declared duplicate
// line; a CO-versus-MI mismatch that would otherwise be listed gives no row in any of them.
TEST(Provincia, DuplicatesAndNoDistanceAreNotListed) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    for (const CasoEscluso& k : kCasiEsclusi) {
        Pool p;
        p.add(Qso{.titolare = "QZ1ABC",
                  .call = "QZ2XY",
                  .scambio = "CO",
                  .km = k.km_esame,
                  .doppio = k.doppio_esame});
        p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .km = k.km_partner, .doppio = k.doppio_partner});
        if (k.in_doppi)
            p.doppi.push_back("QZ2XY       240706;1403;QZ1ABC;1;59;001;59;001;CO;JN45AB;100;;;;D");
        EXPECT_TRUE(controllo_provincia(p.tabella(), "QZ1ABC", l.provincia_di()).righe.empty()) << k.nome;
    }
}

// Only the mode-2 QSO differs (CO against MI), and it is paired with the partner's mode-2 record:
// serial "009", station row 1, partner row 3.
TEST(Provincia, APartnerWorkedInBothModesListsTheQsoOnceWithItsOwnModesRecord) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .modo = "1", .scambio = "MI"});
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .modo = "2", .scambio = "CO"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .modo = "1", .num_ricevuto = "004"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .modo = "2", .num_ricevuto = "009"});
    const RisultatoProvincia e = controllo_provincia(p.tabella(), "QZ1ABC", l.provincia_di());
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].numero, "009");
    EXPECT_EQ(e.righe[0].riga_esame, 1u);
    EXPECT_EQ(e.righe[0].riga_partner, 3u);
}

// An empty received serial is put in normal form as "000", and that is what leads the text.
TEST(Provincia, NoSerialReceivedGivesThreeZeros) {
    const ListaStazioni l({partecipante("QZ2XY", "MI")});
    const RisultatoProvincia e = controllo_provincia(un_qso("CO", "").tabella(), "QZ1ABC", l.provincia_di());
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].testo.substr(0, 4), "000 ");
    EXPECT_EQ(e.righe[0].numero, "000");
}

// 12499 stations, each giving two lines, make 24998 lines; the final pair brings the total to
// 25000. Each station's list province MI matches what QZ9ZZZ received, so QZ2XY's CO is the only
// mismatch.
TEST(Provincia, ALongContestIsCheckedWithoutEnd) {
    // 25000 pool lines, more than the province check once held: the wrong exchange at the end is found.
    std::vector<std::string> lista;
    Pool p;
    for (int k = 0; k < 12499; ++k) {
        // The trailing `k` keeps every generated call distinct, while the digit after "QZ" cycles
        // from 1 to 9.
        const std::string a = "QZ" + std::to_string(k % 9 + 1) + "A" + std::to_string(k);
        lista.push_back(partecipante(a, "MI"));
        p.add(Qso{.titolare = a, .call = "QZ9ZZZ", .scambio = "VA"});
        p.add(Qso{.titolare = "QZ9ZZZ", .call = a, .scambio = "MI"});
    }
    lista.push_back(partecipante("QZ2XY", "MI"));
    lista.push_back(partecipante("QZ9ZZZ", "VA"));
    p.add(Qso{.titolare = "QZ9ZZZ", .call = "QZ2XY", .scambio = "CO"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ9ZZZ", .scambio = "VA"});
    ASSERT_EQ(p.righe.size(), 25000u);
    const ListaStazioni l(lista);
    const RisultatoProvincia e = controllo_provincia(p.tabella(), "QZ9ZZZ", l.provincia_di());
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].partner, "QZ2XY");
}

} // namespace
} // namespace volpe::test
