#pragma once
// A generator of valid REG1TEST logs for the tests, and the contest folder tree they are read from.
//
// The default log is one the whole intake accepts: 37 header lines in their order, an Italian station of
// category 1A on 144 MHz in JN45OL with province MI, three QSOs dated on the contest days with their
// distances as points, the declared score equal to the sum of those distances, and the end line written by
// the recompute pass ("[END; recalculated for Volpe]" followed by the end line as it was). Every setter
// returns the builder, so a test states only what it changes; `header` replaces one whole header line and
// `mutate` edits the finished lines, for faults no setter describes.

#include "contest/contest_paths.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

struct EdiQso {
    std::string data; // YYMMDD; empty: the contest's first day
    std::string ora = "0800";
    std::string call;
    std::string modo = "1";
    std::string rst_inviato = "59";
    std::string num_inviato; // empty: the QSO's own number, three digits ("001")
    std::string rst_ricevuto = "59";
    std::string num_ricevuto = "001";
    std::string scambio = "MI";
    std::string locatore;
    std::string punti;        // empty: the distance computed from the two locators
    std::string coda = ";;;"; // fields 12 to 15, from the eleventh ";" on, without it
};

class EdiBuilder {
public:
    EdiBuilder();

    EdiBuilder& call(std::string value);                             // PCall
    EdiBuilder& categoria(std::string value);                        // PSect (and the file-name prefix)
    EdiBuilder& locatore(std::string value);                         // PWWLo
    EdiBuilder& provincia(std::string value);                        // PExch
    EdiBuilder& banda(std::string value);                            // PBand
    EdiBuilder& giorni(std::string first_day, std::string last_day); // TDate and the QSO dates
    EdiBuilder& qsos(std::vector<EdiQso> list);
    EdiBuilder& add_qso(EdiQso qso);
    // `count` QSOs with distinct Italian partners in distinct JN squares.
    EdiBuilder& standard_qsos(int count);
    // Replaces header line `line` (1..37) with `text` as a whole line.
    EdiBuilder& header(int line, std::string text);
    // The log's last line.
    EdiBuilder& end_line(std::string text);
    // Edits the finished lines (applied last, in order).
    EdiBuilder& mutate(std::function<void(std::vector<std::string>&)> edit);

    const std::string& first_day() const { return first_day_; }
    const std::string& last_day() const { return last_day_; }
    const std::string& own_call() const { return call_; }
    const std::string& own_category() const { return categoria_; }

    // "<category>-<call>.edi", the "/" of a call as "_".
    std::string file_name() const;
    // The QSO record of `qso` as it is written (number is 1-based).
    std::string qso_line(const EdiQso& qso, int number) const;
    int distance(const EdiQso& qso) const;
    // Sum of the QSO distances (the declared score of the default header).
    int total_km() const;
    int qso_count() const { return static_cast<int>(qsos_.size()); }

    std::vector<std::string> lines() const;
    // The lines joined with CRLF, the last one ended too.
    std::string bytes() const;
    // Writes the log into `folder` under file_name() (or `name`); returns the path.
    std::filesystem::path write(const std::filesystem::path& folder, const std::string& name = {}) const;

private:
    std::vector<std::string> header_lines() const;

    std::string call_ = "IQ2XX";
    std::string categoria_ = "1A";
    std::string locatore_ = "JN45OL";
    std::string provincia_ = "MI";
    std::string banda_ = "144 MHz";
    std::string first_day_ = "200726";
    std::string last_day_ = "200726";
    std::vector<EdiQso> qsos_;
    std::map<int, std::string> header_override_;
    std::string end_line_ = "[END; recalculated for Volpe][END; Rossi]";
    std::vector<std::function<void(std::vector<std::string>&)>> edits_;
};

// The value of a header line: the text from the 7th character on of the first of `lines` that starts with
// `key` (any case); empty when there is none.
std::string header_value(const std::vector<std::string>& lines, std::string_view key);

// The contest folder tree inside `program` (the folders start-up creates) and `datacontest.dat` with the two
// days and the contest name. The test process takes the lock of the folder, as start-up does.
void make_contest_tree(const std::filesystem::path& program, const std::string& first_day = "200726",
                       const std::string& last_day = "200726", const std::string& contest = "BRUGHIERA");

// The test process takes the lock of the program folder, as start-up does (throws when it cannot).
void lock_program(const ContestPaths& paths);

// The entries of the hidden work folder that a step left behind: all but the lock file.
std::vector<std::string> work_files_left(const ContestPaths& paths);

} // namespace volpe::test
