// A stand-in for the program, for the tests that start two programs on one folder:
//
//   volpe_program_tool <program> [--wait]
//
// Starts as the program does (the start-up sequence, every dialog answered by AutoDialogs); a start that
// ends the program prints its message and exits 3. Then, with --wait, it prints "started" and waits for a
// line (or the end) of its standard input before it goes on. It files every log of 03_Log_Ita_da_inserire in
// turbo mode and prints "filed N".

#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/startup_sequence.h"
#include "common/clock.h"

#include "support/auto_dialogs.h"
#include "support/batch_intake.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace volpe;
    if (argc < 2)
        return 2;
    const std::filesystem::path program = argv[1];
    const bool wait = argc > 2 && std::string(argv[2]) == "--wait";

    AppState stato(program);
    test::AutoDialogs dialogs;
    SystemClock clock;
    SpreadsheetEnvironment excel(program);
    const RisultatoAvvio avvio = StartupSequence(stato, dialogs, clock, excel).run();
    if (avvio.fine == StartupEnd::EndProgram) {
        std::cout << avvio.messaggio << std::endl;
        return 3;
    }
    if (avvio.fine != StartupEnd::Completed)
        return 1;
    if (wait) {
        std::cout << "started" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    const test::BatchIntake b = test::intake_folder(stato.paths, dialogs);
    std::cout << "filed " << b.filed << std::endl;
    return b.program_ended ? 1 : 0;
}
