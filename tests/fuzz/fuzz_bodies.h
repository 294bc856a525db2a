#pragma once
// The bodies of the fuzz targets. Each takes any bytes, runs one unit of the engine on them and checks what
// must hold whatever the input: no crash, no exception where the unit promises none, and the unit's own
// invariants. A body returns an empty text when everything held, otherwise what broke; the libFuzzer driver
// (fuzz_main.cpp) aborts on it, the regression test replays the stored findings through the same bodies.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::fuzz {

using Body = std::string (*)(const std::uint8_t* data, std::size_t size);

// The line reader: `split_lines`, and `join_crlf` read back.
std::string fuzz_line_file(const std::uint8_t* data, std::size_t size);
// One QSO record: its split, its normalised form and its current-record fields.
std::string fuzz_qso_record(const std::uint8_t* data, std::size_t size);
// A whole log through the normalisation of its QSO records.
std::string fuzz_normalisation(const std::uint8_t* data, std::size_t size);
// A whole log through the intake's reading: control-log test, normalisation, structure read, header keys,
// header values and the per-QSO validation, as far as each stage lets it go on.
std::string fuzz_header(const std::uint8_t* data, std::size_t size);

// A whole log through step 4 in a fresh program folder: the intake run, its refusal or the filing of the log.
// Whatever the bytes, the run neither throws nor loses nor copies the log: afterwards exactly one file holds
// it (in the intake folder, a reject folder or its category folder) and no work file is left.
std::string fuzz_intake_run(const std::uint8_t* data, std::size_t size);

// A call-book file through its decoder: either rows of exactly 18 characters, at most one per 20 bytes, or a
// refusal (VolpeError) and nothing else; the line count for the call-book switch never fails.
std::string fuzz_call_book(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name; // folder of its findings under tests/data/fuzz
    Body body;
};
const std::vector<Target>& targets();

} // namespace volpe::fuzz
