// Writes the starting corpus of every fuzz target into <folder>/<target>/: logs of a small generated contest
// at both stages (faults included), their QSO records one by one, and the same logs with other line ends.

#include "fuzz/fuzz_bodies.h"

#include "support/book_writer.h"
#include "support/contest_generator.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;
using namespace volpe::test;

namespace {

// Opens in binary mode so the "\r\n", "\n" and "\r" line ends of the seeds reach the file byte for
// byte, and truncates so a second run over the same folder replaces each seed rather than growing
// it.
void put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Puts `end` after every line, the last included: three lines give three line ends, and an empty
// list gives an empty text.
std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string s;
    for (const auto& l : lines)
        s += l + end;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the corpus folder; anything else prints the usage and exits with 2.
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <corpus folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    // `put` makes no folder, so each target's folder is made here before any seed is written.
    for (const auto& t : volpe::fuzz::targets())
        fs::create_directories(root / std::string(t.name));
    int n = 0;
    for (LogStage stage : {LogStage::Received, LogStage::Ready}) {
        ContestPlan plan;
        // A fixed seed gives the same contest, and so the same corpus, on every run.
        plan.seed = 5;
        plan.stations = 12;
        plan.qsos_per_log = 8;
        plan.fault_share = 1.0;
        plan.stage = stage;
        const ContestGenerator gen(plan);
        for (const auto& log : gen.logs()) {
            const std::string name = "seed" + std::to_string(++n);
            const std::string crlf = joined(log.lines, "\r\n");
            put(root / "header" / name, crlf);
            put(root / "normalisation" / name, crlf);
            put(root / "intake_run" / name, crlf);
            // The line end cycles with the log number: seed1 gets CRLF, seed2 bare CR, seed3 LF,
            // seed4 CRLF again.
            put(root / "line_file" / name, n % 3 == 0   ? joined(log.lines, "\n")
                                           : n % 3 == 1 ? crlf
                                                        : joined(log.lines, "\r"));
            // `r` grows only on lines holding ';' (the `&&` skips the increment otherwise), so at
            // most the first three such lines of a log become qso_record seeds.
            int r = 0;
            for (const auto& l : log.lines)
                if (l.find(';') != std::string::npos && ++r <= 3)
                    put(root / "qso_record" / (name + "_" + std::to_string(r)), l);
        }
    }
    // Call books: a few well-formed ones of growing size.
    std::string book;
    // `book` keeps growing, so seed0 holds one record and seed3 all four; odd `i` passes "xx" as
    // the third argument.
    for (int i = 0; i < 4; ++i) {
        book += volpe::test::record_book("QZ" + std::to_string(i) + "AA", "JN45AB", i % 2 ? "xx" : "");
        put(root / "call_book" / ("seed" + std::to_string(i)), book);
    }
    // `n` counts the logs of both stages together.
    std::cout << "seeds: " << n << " logs\n";
    return 0;
}
