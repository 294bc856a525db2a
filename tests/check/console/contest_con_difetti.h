#pragma once
// The whole check chain of the console over a small contest filed by the intake: eight stations of 1A that
// all worked one another, every QSO in both logs alike, and two faults of one kind in the log of IK1AAA, the
// station a test takes. Taken, IK1AAA's check runs by itself up to the stage of its faults and waits there
// with two rows listed, so that a verdict on the first one is a change of its own (the chain does not go on
// to the score confirmation).
//
// The contest of each kind of fault is filed once per test process; each fixture starts from a copy of it in
// a folder of its own.

#include "check/console/catena_controlli.h"
#include "check/run/console_fixture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace volpe::test {

// The kind of the two faults of IK1AAA's log, each against a partner that logged the QSO right.
enum class Difetto {
    Locatore, // the partner's locator logged with its last letter wrong (two locator doubts)
    Orario,   // the QSO's time logged 30 minutes late (two time rows)
    Unico,    // one QSO more with a station nobody else worked, in a square no station has (two unique calls)
    NotInLog, // a QSO that the partner's log does not hold (two not-in-log rows)
    Rapporto, // the received serial number logged 5 above what the partner sent (two report rows)
    Provincia, // the received province logged as another province (two province rows)
};

struct ContestConDifetti : ConsoleFixture {
    explicit ContestConDifetti(Difetto difetto);

    // IK1AAA taken as the operator takes it: the classification of 1A loaded, its row clicked, the start
    // question answered Yes. Its check then waits at the stage of its faults; throws when that stage does
    // not list two rows.
    void prendi();
    // Station `call` taken so, its start question answered as the dialogs were told.
    void prendi(std::string_view call);
    // The rows listed and not yet decided at the stage of the faults.
    std::size_t righe_in_attesa() const;

    StationRun run() { return catena->stazione().run(); }

    static constexpr std::string_view kInEsame = "IK1AAA";
    const Difetto difetto;
    std::unique_ptr<CatenaControlli> catena;
};

} // namespace volpe::test
