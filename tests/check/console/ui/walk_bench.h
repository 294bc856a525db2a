#pragma once
// The bench of the console's walk tests: a generated contest filed and opened in the console, the time check
// switched on, the operator's questions answered as the walk needs them and every prompt kept.

#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "support/auto_dialogs.h"
#include "support/console_on_contest.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <memory>
#include <string_view>

namespace volpe::test {

// A contest with every fault the checks list.
inline ContestPlan ogni_guasto(std::uint64_t seme = 23) {
    return ready_plan(seme, 14, 15, 0.7,
                      {LogFault::WrongProvinceLogged, LogFault::QsoNotInPartnerLog, LogFault::WrongCallLogged,
                       LogFault::WrongTimeLogged, LogFault::WrongLocatorLogged, LogFault::WrongSerialLogged,
                       LogFault::NonEntrantWorked});
}

// A contest of `piano` (every fault, unless told) in the console.
struct Banco {
    explicit Banco(const ContestPlan& piano = ogni_guasto()) : contest(piano) {
        dialogs.answer_questions("considerare valido", Answer::Yes);
        dialogs.answer_questions("valido", Answer::Yes);
        dialogs.keep_prompts(true);
    }
    bool apri() {
        if (!contest.open(dialogs))
            return false;
        console = contest.console;
        d = std::make_unique<PersonDriver>(console);
        planted = planted_faults(contest.gen);
        // The time check is off when the console opens: the operator turns it on from its menu.
        return d->menu(ctl::check::no_control_time);
    }
    // The prompts of `tipo` shown so far that contain `testo`.
    int prompt(Prompt::Kind tipo, std::string_view testo) const {
        int n = 0;
        for (const Prompt& p : dialogs.prompts())
            n += p.kind == tipo && p.text.find(testo) != std::string::npos ? 1 : 0;
        return n;
    }
    int messaggi(std::string_view testo) const { return prompt(Prompt::Kind::Message, testo); }
    int domande(std::string_view testo) const { return prompt(Prompt::Kind::Question, testo); }

    AutoDialogs dialogs;
    ConsoleOnContest contest;
    Volpe_brughi_01_Check* console = nullptr;
    std::unique_ptr<PersonDriver> d;
    PlantedFaults planted;
};

} // namespace volpe::test
