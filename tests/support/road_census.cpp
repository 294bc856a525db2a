/*
 * Checks where a generated contest's logs ended and what the stores hold. take_census walks every
 * file under the program folder and maps each header remark line to the files holding it; that
 * whole line is looked up as a log's tag. logs_not_accounted_for checks each log's place against
 * its expected Outcome. stores_not_matching_filed_logs rebuilds the expected pools and station
 * lists from the filed logs and compares them with the files written. Each check returns problem
 * strings rather than failing a test.
 */
#include "support/road_census.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "support/edi_builder.h"

#include <algorithm>
#include <optional>
#include <set>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

// The QSO records of a log file: the lines after "[QSORecords" and before "[END".
std::vector<std::string> records_in(const std::vector<std::string>& lines) {
    // The [END check comes first and ignores case, so the END line is never kept. The flag is set
    // after the push, so the [QSORecords line itself is skipped. Empty lines inside are dropped.
    std::vector<std::string> out;
    bool in = false;
    for (const auto& l : lines) {
        if (upper_ascii(l).find("[END") != std::string::npos)
            break;
        if (in && !l.empty())
            out.push_back(l);
        if (l.find("[QSORecords") != std::string::npos)
            in = true;
    }
    return out;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> lines_or_none(const fs::path& file) {
    // A missing or unreadable file reads as no lines, so the comparison reports every expected
    // line as missing instead of throwing.
    return try_read_lines(file).value_or(std::vector<std::string>{});
}

// Compares two multisets of lines; reports what one holds and the other does not (a few of each).
void compare(const std::string& what, std::vector<std::string> actual, std::vector<std::string> expected,
             std::vector<std::string>& problems) {
    // Sorting both sides makes them multisets: order does not matter but duplicates do.
    // set_difference on sorted ranges keeps counts, so {a,a} against {a} leaves one extra a.
    actual = sorted(std::move(actual));
    expected = sorted(std::move(expected));
    if (actual == expected)
        return;
    std::vector<std::string> extra, missing;
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing));
    std::string p =
        what + ": " + std::to_string(actual.size()) + " lines, expected " + std::to_string(expected.size());
    // Only the first three of each side are listed, while the header gives the full sizes.
    for (std::size_t i = 0; i < extra.size() && i < 3; ++i)
        p += "\n    not expected: " + extra[i];
    for (std::size_t i = 0; i < missing.size() && i < 3; ++i)
        p += "\n    missing: " + missing[i];
    problems.push_back(p);
}

} // namespace

Census take_census(const fs::path& program) {
    Census c;
    // The iterator throws if program cannot be opened; files that cannot be read as lines are
    // skipped.
    for (const auto& e : fs::recursive_directory_iterator(program)) {
        if (!e.is_regular_file())
            continue;
        const auto lines = try_read_lines(e.path());
        if (!lines)
            continue;
        bool counted = false;
        for (const auto& l : *lines) {
            // A remark line starts with "Log " and has " de " exactly at offset 8. A file is
            // counted once however many such lines it has, but each matching line adds the file to
            // where again.
            if (l.rfind("Log ", 0) == 0 && l.find(" de ") == 8) {
                c.where[l].push_back(fs::relative(e.path(), program));
                if (!counted)
                    ++c.files;
                counted = true;
            }
            // Only the header is searched: scanning stops at a line starting "[QSORecords".
            if (l.rfind("[QSORecords", 0) == 0)
                break;
        }
    }
    return c;
}

std::vector<std::string> logs_not_accounted_for(const ContestPaths& paths, const ContestGenerator& gen) {
    std::vector<std::string> problems;
    const Census c = take_census(paths.programma());
    // Duplicated copies raise the count of files out and lost logs lower it, so this catches
    // either when the two do not cancel.
    if (c.files != static_cast<int>(gen.logs().size()))
        problems.push_back(std::to_string(c.files) + " files out for " + std::to_string(gen.logs().size()) +
                           " logs in");
    for (const auto& log : gen.logs()) {
        const std::string who = log.tag + " (" + fault_name(log.fault) + ", " + log.file_name + ")";
        const auto it = c.where.find(log.tag);
        if (it == c.where.end()) {
            problems.push_back(who + ": lost");
            continue;
        }
        if (it->second.size() != 1) {
            std::string p = who + ": found " + std::to_string(it->second.size()) + " times:";
            for (const auto& f : it->second)
                p += " \"" + f.string() + "\"";
            problems.push_back(p);
            continue;
        }
        const fs::path& at = it->second.front();
        // The first path element is the top folder under the program folder and the second is its
        // subfolder (empty when the file sits directly in the top one). The outcome checks test
        // these against names::kFieldDay or names::kDaInserire.
        const std::string top = at.begin()->string();
        const std::string second = std::next(at.begin()) != at.end() ? std::next(at.begin())->string() : "";
        const std::string name = at.filename().string();
        bool right = false;
        switch (log.expected) {
        case Outcome::Filed:
            right = top == names::kFieldDay && second == log.categoria;
            break;
        case Outcome::Rejected:
            right = top == names::kFieldDay && second.rfind("X-", 0) == 0;
            break;
        case Outcome::LeftForOperator:
            // The name tells the operator why: a "00" code or a reason from the rename pass, the intake's
            // "-_-" reason, or a name the file-name rule refuses.
            right = top == names::kDaInserire &&
                    (name.rfind("00-", 0) == 0 || name.find("Log_non_valido") != std::string::npos ||
                     name.find("-_-") != std::string::npos || name.substr(0, 3) != log.categoria + "-");
            break;
        }
        if (!right)
            problems.push_back(who + ": ended in \"" + at.string() + "\"");
    }
    if (!list_files(paths.work()).empty())
        problems.push_back("work files left in " + paths.work().string());
    return problems;
}

std::vector<std::string> stores_not_matching_filed_logs(const ContestPaths& paths,
                                                        const ContestGenerator& gen) {
    std::vector<std::string> problems;
    const Census census = take_census(paths.programma());
    // Only records whose first six characters equal the plan's first or last day enter the pools.
    const std::string d1 = gen.plan().first_day, d2 = gen.plan().last_day;
    std::map<std::string, std::vector<std::string>> pool, stations_of;
    std::vector<std::string> contest_pool, stations;
    for (const auto& log : gen.logs()) {
        if (log.expected != Outcome::Filed)
            continue;
        const auto it = census.where.find(log.tag);
        if (it == census.where.end())
            continue; // reported by the census
        const auto lines = read_lines(paths.programma() / it->second.front());
        // The call is upper-cased, gets '/' for '-', and is fit to 12 characters; the station
        // lists and classification rows are compared against this form.
        std::string call = upper_ascii(header_value(lines, "PCall="));
        std::replace(call.begin(), call.end(), '-', '/');
        const std::string call12 = fit(call, 12);
        const std::string loc6 = cut(upper_ascii(header_value(lines, "PWWLo=")), 6);
        stations.push_back(call12);
        stations_of[log.categoria].push_back(call12);
        for (const auto& r : records_in(lines)) {
            const std::string day = left(r, 6);
            const std::string up = upper_ascii(r);
            if ((day != d1 && day != d2) || up.find("ERR") != std::string::npos ||
                up.find("DELETET") != std::string::npos)
                continue;
            // A category pool line is the record, then the locator, then the call; the contest
            // pool line puts the category between the record and the locator.
            pool[log.categoria].push_back(r + loc6 + call12);
            contest_pool.push_back(r + log.categoria + loc6 + call12);
        }
    }
    const fs::path fd = paths.field_day();
    for (const std::string cat : {"1A", "2A"}) {
        compare(cat + " QSO pool", lines_or_none(fd / cat / (cat + "Ita_somma_qso.qso")), pool[cat],
                problems);
        const auto cla = lines_or_none(fd / *classification_file_name(cat));
        std::vector<std::string> rows;
        // Row 0 of the classification is skipped; each other row's first 12 characters are taken
        // as its station.
        for (std::size_t i = 1; i < cla.size(); ++i)
            rows.push_back(left(cla[i], 12));
        compare(cat + " classification rows", rows, stations_of[cat], problems);
        std::set<std::string> titolari;
        for (const auto& l : lines_or_none(fd / cat / (cat + "Ita_Lib_banda.qso")))
            titolari.insert(left(l, 12));
        const auto& expected = stations_of[cat];
        // The library is compared as a set, so repeated titolari are allowed, but every filed
        // station must appear and no other.
        if (titolari != std::set<std::string>(expected.begin(), expected.end()))
            problems.push_back(cat + " library: its titolari are not the filed stations");
    }
    compare("contest QSO pool", lines_or_none(fd / "Ita_somma_qso.qso"), contest_pool, problems);
    for (const char* list : {"Ita_partecipanti.ita", "partecipanti.tot"}) {
        std::vector<std::string> calls;
        for (const auto& l : lines_or_none(fd / list))
            calls.push_back(left(l, 12));
        compare(std::string(list) + " stations", calls, stations, problems);
    }
    return problems;
}

std::string joined(const std::vector<std::string>& problems) {
    // Each problem ends with a newline, the last one included; no problems give an empty string.
    std::string s;
    for (const auto& p : problems)
        s += p + "\n";
    return s;
}

} // namespace volpe::test
