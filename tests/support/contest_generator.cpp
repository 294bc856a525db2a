/*
 * Builds a repeatable contest from a ContestPlan. The constructor checks the plan, then runs
 * make_stations, make_schedule and make_logs in that order, each reading what the step before
 * built. make_stations draws calls, categories, locators and provinces. make_schedule pairs
 * stations into time-sorted QSOs with per-station serials. make_logs deals faults to stations and
 * renders each log with make_log, recording what each planted fault should show as and the outcome
 * the intake should reach. Every choice comes from Rng or mix seeded from plan_.seed, so one plan
 * always yields the same files, which write() stores with CRLF line ends.
 */
#include "support/contest_generator.h"

#include "common/locator.h"
#include "common/province_table.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <unordered_set>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

// splitmix64: the same numbers on every platform and standard library (std:: distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // Each call moves the state by a fixed step and scrambles the result, so the sequence depends
    // on the seed alone.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // below(100) gives 0..99, so chance(60) is true for 60 of the 100 values.
    bool chance(int percent) { return below(100) < percent; }
    // Shuffles from the back: element i-1 swaps with one of elements 0..i-1 drawn by below(i). A
    // vector of zero or one element is left as it is.
    template <typename T> void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t state_;
};

// Gives one number from three keys without touching any generator's state. A choice made with it
// (a claimed distance, a rig, a file-name style) therefore does not shift with how many draws came
// before. The first output is dropped and the second returned.
std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    Rng r(a * 0x100000001B3ULL ^ (b << 20) ^ (c << 2));
    r.next();
    return r.next();
}

// A call is one of these prefixes, a digit 0..9 and three letters A..Z.
constexpr std::array kPrefixes{"I", "IK", "IZ", "IW", "IU", "IN", "IV", "IQ", "IR"};
// A locator is one of these squares followed by two letters A..X.
constexpr std::array kSquares{"JN33", "JN34", "JN35", "JN40", "JN41", "JN44", "JN45", "JN46", "JN51",
                              "JN52", "JN53", "JN54", "JN55", "JN56", "JN60", "JN61", "JN62", "JN63",
                              "JN64", "JN65", "JN66", "JN70", "JN71", "JN72", "JN80", "JN81", "JN90",
                              "JM56", "JM68", "JM76", "JM77", "JM78", "JM87", "JM88", "JM89"};
// The first report is listed twice, so it is drawn 2 times in 5 and the others 1 in 5 each; the CW
// list below works the same way.
constexpr std::array kSsbReports{"59", "59", "57", "58", "55"};
constexpr std::array kCwReports{"599", "599", "579", "589", "559"};
constexpr std::array kRigs{"IC-9700", "FT-991A", "TS-2000", "IC-7100", "FT-847"};
constexpr std::array kAntennas{"2 x 9 el", "17 el yagi", "4 x 12 el", "9 el", "HB9CV"};

// QSO minutes run from 0 to 1439, counted from the contest's opening.
constexpr int kContestMinutes = 24 * 60;
constexpr int kStartMinute = 14 * 60; // the contest opens at 14:00 UTC of the first day

std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// At least three digits with leading zeros: 7 gives "007"; 1000 gives "1000".
std::string serial(int nr) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", nr);
    return b;
}

// Province codes the intake accepts as a station's own exchange.
std::vector<std::string> province_codes() {
    // The table is filled by elenco_province_click before rows 1 to kRows are read. Empty codes
    // and the four codes named below are skipped.
    ProvinceTable t;
    t.elenco_province_click();
    std::vector<std::string> codes;
    for (int row = 1; row <= ProvinceTable::kRows; ++row) {
        const std::string& c = t.code(row);
        if (c.empty() || c == "OT" || c == "OG" || c == "VS" || c == "CI")
            continue;
        codes.push_back(c);
    }
    return codes;
}

// IK2ABC/P gives "IK2ABC_P".
std::string file_stem_of(const std::string& call) {
    std::string s = call;
    std::replace(s.begin(), s.end(), '/', '_');
    return s;
}

// The fields of one QSO line in file order. text() joins all 15 with ';', so an empty field leaves
// an empty slot between separators.
struct Record {
    std::string date, time, call, mode, rst_sent, nr_sent, rst_rcvd, nr_rcvd, exchange, locator;
    std::string points;
    std::string new_exch, new_wwl, new_dxcc, dupe;

    std::string text() const {
        return date + ";" + time + ";" + call + ";" + mode + ";" + rst_sent + ";" + nr_sent + ";" + rst_rcvd +
               ";" + nr_rcvd + ";" + exchange + ";" + locator + ";" + points + ";" + new_exch + ";" +
               new_wwl + ";" + new_dxcc + ";" + dupe;
    }
};

} // namespace

// Each fault's name for test messages; "?" only for a value outside the enum.
const char* fault_name(LogFault fault) {
    switch (fault) {
    case LogFault::None:
        return "None";
    case LogFault::MissingMode:
        return "MissingMode";
    case LogFault::DeclaredDuplicate:
        return "DeclaredDuplicate";
    case LogFault::UndeclaredDuplicate:
        return "UndeclaredDuplicate";
    case LogFault::BookedDuplicate:
        return "BookedDuplicate";
    case LogFault::WrongCount:
        return "WrongCount";
    case LogFault::BadTime:
        return "BadTime";
    case LogFault::NoExchanges:
        return "NoExchanges";
    case LogFault::WrongBand:
        return "WrongBand";
    case LogFault::LongCall:
        return "LongCall";
    case LogFault::SecondLog:
        return "SecondLog";
    case LogFault::BadLocator:
        return "BadLocator";
    case LogFault::WrongLocatorLogged:
        return "WrongLocatorLogged";
    case LogFault::WrongCallLogged:
        return "WrongCallLogged";
    case LogFault::WrongSerialLogged:
        return "WrongSerialLogged";
    case LogFault::WrongReportLogged:
        return "WrongReportLogged";
    case LogFault::WrongProvinceLogged:
        return "WrongProvinceLogged";
    case LogFault::WrongTimeLogged:
        return "WrongTimeLogged";
    case LogFault::NonEntrantWorked:
        return "NonEntrantWorked";
    case LogFault::QsoNotInPartnerLog:
        return "QsoNotInPartnerLog";
    case LogFault::CategoryNotInName:
        return "CategoryNotInName";
    case LogFault::BadFileName:
        return "BadFileName";
    }
    return "?";
}

// The faults a plan uses when it names none. Eight belong to both stages; Received adds LongCall
// and SecondLog; any other stage adds BadLocator, CategoryNotInName and BadFileName.
std::vector<LogFault> faults_for(LogStage stage) {
    std::vector<LogFault> common{LogFault::MissingMode,         LogFault::DeclaredDuplicate,
                                 LogFault::UndeclaredDuplicate, LogFault::BookedDuplicate,
                                 LogFault::WrongCount,          LogFault::BadTime,
                                 LogFault::NoExchanges,         LogFault::WrongBand};
    if (stage == LogStage::Received) {
        common.push_back(LogFault::LongCall);
        common.push_back(LogFault::SecondLog);
    } else {
        common.push_back(LogFault::BadLocator);
        common.push_back(LogFault::CategoryNotInName);
        common.push_back(LogFault::BadFileName);
    }
    return common;
}

// The outcome the intake should reach for each fault at each stage. Only WrongBand depends on the
// stage; the final return is reached only for a value outside the enum.
Outcome expected_outcome(LogFault fault, LogStage stage) {
    switch (fault) {
    case LogFault::None:
    case LogFault::DeclaredDuplicate:
    case LogFault::BookedDuplicate:
    case LogFault::WrongLocatorLogged:
    case LogFault::WrongCallLogged:
    case LogFault::WrongSerialLogged:
    case LogFault::WrongReportLogged:
    case LogFault::WrongProvinceLogged:
    case LogFault::WrongTimeLogged:
    case LogFault::NonEntrantWorked:
    case LogFault::QsoNotInPartnerLog:
        return Outcome::Filed;
    case LogFault::MissingMode:
    case LogFault::UndeclaredDuplicate:
    case LogFault::WrongCount:
    case LogFault::BadTime:
    case LogFault::NoExchanges:
    case LogFault::BadLocator:
        return Outcome::Rejected;
    case LogFault::WrongBand:
        // The rename pass names it "00-..._no_frequenza.edi"; at the intake the operator answers No to the
        // move question and the log goes to the reject folder.
        return stage == LogStage::Received ? Outcome::LeftForOperator : Outcome::Rejected;
    case LogFault::LongCall:
    case LogFault::SecondLog:
    case LogFault::CategoryNotInName:
    case LogFault::BadFileName:
        return Outcome::LeftForOperator;
    }
    return Outcome::Filed;
}

// Refuses fewer than two stations and days that are not six characters long before anything is
// built.
ContestGenerator::ContestGenerator(ContestPlan plan) : plan_(std::move(plan)) {
    if (plan_.stations < 2)
        throw std::invalid_argument("a contest needs at least two stations");
    if (plan_.first_day.size() != 6 || plan_.last_day.size() != 6)
        throw std::invalid_argument("contest days are YYMMDD");
    make_stations();
    make_schedule();
    make_logs();
}

void ContestGenerator::make_stations() {
    // Each step seeds its own Rng with a different multiple of the seed (×3, ×7, ×11), so changing
    // the draws of one step leaves the others' numbers as they were.
    Rng rng(plan_.seed * 3 + 1);
    const std::vector<std::string> provinces = province_codes();
    std::unordered_set<std::string> taken;
    stations_.reserve(static_cast<std::size_t>(plan_.stations));
    // Draws until enough distinct calls exist. A repeated call, or the suffix "ERR", is dropped
    // and drawn again.
    while (static_cast<int>(stations_.size()) < plan_.stations) {
        std::string base = kPrefixes[static_cast<std::size_t>(rng.below(static_cast<int>(kPrefixes.size())))];
        base += static_cast<char>('0' + rng.below(10));
        std::string suffix;
        for (int i = 0; i < 3; ++i)
            suffix += static_cast<char>('A' + rng.below(26));
        // "ERR" in a record keeps it out of the QSO pools; no call may carry it.
        if (suffix == "ERR" || !taken.insert(base + suffix).second)
            continue;
        Station s;
        // About 60 in 100 stations are 1A, and about 70 in 100 of the 2A stations get "/P".
        s.categoria = rng.chance(60) ? "1A" : "2A";
        s.call = base + suffix;
        if (s.categoria == "2A" && rng.chance(70))
            s.call += "/P";
        s.locator = kSquares[static_cast<std::size_t>(rng.below(static_cast<int>(kSquares.size())))];
        s.locator += static_cast<char>('A' + rng.below(24));
        s.locator += static_cast<char>('A' + rng.below(24));
        s.province = provinces[static_cast<std::size_t>(rng.below(static_cast<int>(provinces.size())))];
        stations_.push_back(std::move(s));
    }
    // The jolly call replaces station 0's call and makes it 1A, unless a drawn call already equals
    // it. Station 0 keeps its drawn locator and province.
    if (!plan_.jolly_call.empty() && taken.insert(plan_.jolly_call).second) {
        stations_[0].call = plan_.jolly_call;
        stations_[0].categoria = "1A";
    }
    // Stations 1..fr_stations, never past the last station, get their first digit turned to 0 and
    // province FR: IK2ABC/P becomes IK0ABC/P. A new call whose part before '/' is already taken
    // leaves the station unchanged. A call whose digit is already 0 only gets FR.
    for (int i = 1; i <= plan_.fr_stations && i < plan_.stations; ++i) {
        Station& s = stations_[static_cast<std::size_t>(i)];
        const std::size_t cifra = s.call.find_first_of("0123456789");
        std::string call = s.call;
        call[cifra] = '0';
        if (call != s.call && !taken.insert(call.substr(0, call.find('/'))).second)
            continue;
        s.call = call;
        s.province = "FR";
    }
}

void ContestGenerator::make_schedule() {
    Rng rng(plan_.seed * 7 + 2);
    const int n = plan_.stations;
    // The QSOs each station still lacks; every scheduled QSO lowers both partners' counts by one.
    std::vector<int> deficit(static_cast<std::size_t>(n), plan_.qsos_per_log);
    std::unordered_set<std::uint64_t> used;
    // Pair and mode packed into one number that ignores order, lower station first: (5,3,1) and
    // (3,5,1) both give 3<<33 | 5<<2 | 1.
    auto key = [](int a, int b, int mode) {
        if (a > b)
            std::swap(a, b);
        return (static_cast<std::uint64_t>(a) << 33) | (static_cast<std::uint64_t>(b) << 2) |
               static_cast<std::uint64_t>(mode);
    };
    // Rounds of random pairings among the stations still short of QSOs; a pair works each mode at most once.
    for (int round = 0; round < 4 * plan_.qsos_per_log + 8; ++round) {
        std::vector<int> open;
        for (int s = 0; s < n; ++s)
            if (deficit[static_cast<std::size_t>(s)] > 0)
                open.push_back(s);
        // Fewer than two stations still short means no pair can be made.
        if (open.size() < 2)
            break;
        rng.shuffle(open);
        bool progress = false;
        // Neighbours in the shuffled list are paired; an odd station out waits for a later round.
        for (std::size_t i = 0; i + 1 < open.size(); i += 2) {
            const int a = open[i], b = open[i + 1];
            // Mode 1 (SSB reports) is chosen about 75 in 100 times, mode 2 (CW) otherwise. If the
            // pair already worked that mode, 3 - mode tries the other; if both are used the pair
            // is skipped.
            int mode = rng.chance(75) ? 1 : 2;
            if (used.count(key(a, b, mode)))
                mode = 3 - mode;
            if (!used.insert(key(a, b, mode)).second)
                continue;
            ScheduledQso q;
            q.a = a;
            q.b = b;
            q.mode = mode;
            // A uniform minute of the contest; the time sort below orders the QSOs.
            q.minute = rng.below(kContestMinutes);
            const auto& reports = mode == 1 ? std::vector<std::string>(kSsbReports.begin(), kSsbReports.end())
                                            : std::vector<std::string>(kCwReports.begin(), kCwReports.end());
            q.rst_a_to_b = reports[static_cast<std::size_t>(rng.below(static_cast<int>(reports.size())))];
            q.rst_b_to_a = reports[static_cast<std::size_t>(rng.below(static_cast<int>(reports.size())))];
            schedule_.push_back(std::move(q));
            --deficit[static_cast<std::size_t>(a)];
            --deficit[static_cast<std::size_t>(b)];
            progress = true;
        }
        // A round that made no QSO ends the rounds, since later rounds would draw from the same
        // exhausted pairs.
        if (!progress)
            break;
    }
    // Time order; ties keep the order the QSOs were made in.
    std::stable_sort(schedule_.begin(), schedule_.end(),
                     [](const ScheduledQso& x, const ScheduledQso& y) { return x.minute < y.minute; });
    // After the sort, each station's list of QSO indices is in time order. nr_a and nr_b are the
    // 1-based place in that list, i.e. the serial the station sends, so a station's third QSO in
    // time gets 3.
    per_station_.assign(static_cast<std::size_t>(n), {});
    for (std::size_t i = 0; i < schedule_.size(); ++i) {
        ScheduledQso& q = schedule_[i];
        auto& la = per_station_[static_cast<std::size_t>(q.a)];
        auto& lb = per_station_[static_cast<std::size_t>(q.b)];
        la.push_back(static_cast<int>(i));
        lb.push_back(static_cast<int>(i));
        q.nr_a = static_cast<int>(la.size());
        q.nr_b = static_cast<int>(lb.size());
    }
}

// The first day until the clock passes 24:00. With the 14:00 opening, minutes 0..599 fall on
// first_day and 600..1439 on last_day.
std::string ContestGenerator::date_of(int minute) const {
    return kStartMinute + minute < kContestMinutes ? plan_.first_day : plan_.last_day;
}

// Minute 0 gives "1400"; minute 600 gives (840 + 600) % 1440 = 0, so "0000".
std::string ContestGenerator::time_of(int minute) {
    const int t = (kStartMinute + minute) % kContestMinutes;
    return two(t / 60) + two(t % 60);
}

void ContestGenerator::make_logs() {
    // A plan's own fault list overrides the stage's default list.
    const std::vector<LogFault> kinds = plan_.faults.empty() ? faults_for(plan_.stage) : plan_.faults;
    const int n = plan_.stations;
    std::vector<LogFault> fault_of(static_cast<std::size_t>(n), LogFault::None);
    // The share of stations to fault, rounded to nearest and kept within 0..n. A share of 0.25 of
    // 10 stations gives int(2.5 + 0.5) = 3.
    const int faulty = std::clamp(static_cast<int>(plan_.fault_share * n + 0.5), 0, n);
    if (faulty > 0 && !kinds.empty()) {
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        Rng rng(plan_.seed * 11 + 3);
        // The shuffle decides which stations are faulty. The kinds are dealt in list order, so
        // each kind is used once before any repeats: 5 faulty stations get the first five kinds.
        rng.shuffle(order);
        for (int i = 0; i < faulty; ++i)
            fault_of[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] =
                kinds[static_cast<std::size_t>(i) % kinds.size()];
    }
    // Logs are numbered in the order they are made, counting a second copy as its own log; the
    // number goes into each log's Remarks tag.
    int number = 0;
    for (int s = 0; s < n; ++s) {
        const LogFault f = fault_of[static_cast<std::size_t>(s)];
        if (f == LogFault::SecondLog) {
            // The station's own log is clean; the second copy is the faulty one.
            logs_.push_back(make_log(s, LogFault::None, ++number));
            GeneratedLog copy = make_log(s, LogFault::SecondLog, ++number);
            logs_.push_back(std::move(copy));
        } else {
            logs_.push_back(make_log(s, f, ++number));
        }
    }
}

GeneratedLog ContestGenerator::make_log(int station, LogFault fault, int number) const {
    const bool ready = plan_.stage == LogStage::Ready;
    const Station& me = stations_[static_cast<std::size_t>(station)];
    // The station's own position is worked out once for every distance below.
    const LocatorPosition my_pos = locatore_in_coordinate(me.locator);

    // The records as the partners' data give them; points: the exact distance (ready) or what the station's
    // logging program wrote (within a km of it).
    std::vector<Record> records;
    std::vector<int> exact_km;
    std::vector<int> claimed_km;
    std::unordered_set<std::string> squares_seen;
    for (int idx : qsos_of(station)) {
        const ScheduledQso& q = schedule_[static_cast<std::size_t>(idx)];
        const bool is_a = q.a == station;
        const Station& other = stations_[static_cast<std::size_t>(is_a ? q.b : q.a)];
        Record r;
        r.date = date_of(q.minute);
        r.time = time_of(q.minute);
        r.call = other.call;
        r.mode = std::to_string(q.mode);
        r.rst_sent = is_a ? q.rst_a_to_b : q.rst_b_to_a;
        r.nr_sent = serial(is_a ? q.nr_a : q.nr_b);
        r.rst_rcvd = is_a ? q.rst_b_to_a : q.rst_a_to_b;
        r.nr_rcvd = serial(is_a ? q.nr_b : q.nr_a);
        r.exchange = other.province;
        r.locator = other.locator;
        const int km = calcola_qrb(me.locator, my_pos, other.locator, locatore_in_coordinate(other.locator));
        exact_km.push_back(km);
        int claimed = km;
        // Distances above 1 km are claimed one off in 2 of 6 cases: h 0 gives km - 1, h 1 gives km
        // + 1, and 2..5 leave it exact. The hash is keyed by QSO index and side, so the two
        // partners' claims vary independently.
        if (km > 1) {
            const auto h = mix(plan_.seed, static_cast<std::uint64_t>(idx), is_a ? 1 : 2) % 6;
            claimed += h == 0 ? -1 : h == 1 ? 1 : 0;
        }
        claimed_km.push_back(claimed);
        r.points = std::to_string(claimed);
        // "N" marks only the first QSO in each four-character square, and the count of squares
        // seen feeds CWWLs.
        if (squares_seen.insert(other.locator.substr(0, 4)).second)
            r.new_wwl = "N";
        records.push_back(std::move(r));
    }

    // The station's last QSO minute, since its list is in time order; 0 for a station with no
    // QSOs.
    const int last_minute =
        qsos_of(station).empty() ? 0 : schedule_[static_cast<std::size_t>(qsos_of(station).back())].minute;
    // Repeats the middle record (k = size / 2, so 7 of 14) three minutes after the last QSO,
    // capped at minute 1439, with the next serial. A marked repeat carries "D" with 0 points and 0
    // km; an unmarked one keeps the original's distances. It is only called with records present.
    auto append_repeat = [&](bool marked) {
        // A repeat of the middle QSO, made after the last one.
        const std::size_t k = records.size() / 2;
        Record r = records[k];
        const int minute = std::min(last_minute + 3, kContestMinutes - 1);
        r.date = date_of(minute);
        r.time = time_of(minute);
        r.nr_sent = serial(static_cast<int>(records.size()) + 1);
        r.new_wwl.clear();
        if (marked) {
            r.dupe = "D";
            r.points = "0";
        }
        records.push_back(r);
        exact_km.push_back(marked ? 0 : exact_km[k]);
        claimed_km.push_back(marked ? 0 : claimed_km[k]);
    };

    int error_records = 0, declared_duplicates = 0, extra_valid = 0;
    std::string check_call, check_locator, check_value, check_right, check_numero;
    int check_km = 0;
    // A station with no QSOs gets no record fault. The header and file-name faults further down
    // still apply to it.
    if (!records.empty()) {
        const std::size_t mid = records.size() / 2;
        switch (fault) {
        case LogFault::MissingMode:
            records[mid].mode.clear();
            break;
        case LogFault::DeclaredDuplicate:
            append_repeat(true);
            declared_duplicates = 1;
            break;
        case LogFault::UndeclaredDuplicate:
            append_repeat(false);
            break;
        case LogFault::BookedDuplicate: {
            append_repeat(false);
            declared_duplicates = 1; // the station declares two non-valid QSOs: the repeat and the ERROR
            // The ERROR line is a copy of the repeat with the next serial, received serial "000",
            // no exchange or locator and 0 points. It is counted in error_records, apart from the
            // declared repeat.
            Record e = records.back();
            e.call = "ERROR";
            e.mode = "1";
            e.rst_sent = "59";
            e.rst_rcvd = "59";
            e.nr_sent = serial(static_cast<int>(records.size()) + 1);
            e.nr_rcvd = "000";
            e.exchange.clear();
            e.locator.clear();
            e.points = "0";
            e.new_wwl.clear();
            records.push_back(e);
            exact_km.push_back(0);
            claimed_km.push_back(0);
            error_records = 1;
            break;
        }
        case LogFault::WrongCount:
            // No record changes; the header's valid count comes out one higher than the records
            // justify.
            extra_valid = 1;
            break;
        case LogFault::BadTime:
            // Only the hour becomes 24: "1530" becomes "2430".
            records[mid].time = "24" + records[mid].time.substr(2);
            break;
        case LogFault::NoExchanges:
            for (auto& r : records)
                r.exchange.clear();
            break;
        case LogFault::WrongLocatorLogged: {
            std::string& loc = records[mid].locator;
            // The sixth locator character becomes B if it was A, and A otherwise. Points and km
            // follow the wrong locator, and check_locator holds what the station logged.
            loc[5] = loc[5] == 'A' ? 'B' : 'A';
            const int km = calcola_qrb(me.locator, my_pos, loc, locatore_in_coordinate(loc));
            exact_km[mid] = km;
            claimed_km[mid] = km;
            records[mid].points = std::to_string(km);
            check_call = records[mid].call;
            check_locator = loc;
            break;
        }
        case LogFault::WrongCallLogged: {
            // The last letter of the call changed to the first letter that gives no station's call.
            std::string& call = records[mid].call;
            // The last letter before any '/' is the one changed. If every letter A..Z gives an
            // existing call, the Z version is kept.
            const std::size_t fine = call.find('/') == std::string::npos ? call.size() : call.find('/');
            const std::string originale = call;
            for (char c = 'A'; c <= 'Z'; ++c) {
                call = originale;
                call[fine - 1] = c;
                const bool esiste = std::any_of(stations_.begin(), stations_.end(),
                                                [&](const Station& st) { return st.call == call; });
                if (!esiste)
                    break;
            }
            check_call = call;
            check_locator = records[mid].locator;
            check_right = originale;
            break;
        }
        case LogFault::NonEntrantWorked: {
            // A call of the "IW9" block, three letters from the station's number, that no station has.
            Record r = records.back();
            std::string call;
            for (int k = 0;; ++k) {
                // The three letters are n / 676, n / 26 and n, each taken mod 26. Station 30 gives
                // 0 → A, 1 → B, 4 → E, so "IW9ABE".
                const int n = station + k * 17576;
                call = "IW9";
                call += static_cast<char>('A' + n / 676 % 26);
                call += static_cast<char>('A' + n / 26 % 26);
                call += static_cast<char>('A' + n % 26);
                if (std::none_of(stations_.begin(), stations_.end(),
                                 [&](const Station& st) { return st.call == call; }) ||
                    k > 3)
                    break;
            }
            // Placed five minutes after the station's last QSO, capped at minute 1439.
            const int minute = std::min(last_minute + 5, kContestMinutes - 1);
            r.date = date_of(minute);
            r.time = time_of(minute);
            r.call = call;
            // The fifth character comes from station % 24: station 30 gives 6 → G, so "JO22GA".
            r.locator = "JO22" + std::string(1, static_cast<char>('A' + station % 24)) + "A";
            r.nr_sent = serial(static_cast<int>(records.size()) + 1);
            r.new_wwl = "N";
            const int km = calcola_qrb(me.locator, my_pos, r.locator, locatore_in_coordinate(r.locator));
            r.points = std::to_string(km);
            records.push_back(r);
            exact_km.push_back(km);
            claimed_km.push_back(km);
            check_call = call;
            check_locator = r.locator;
            break;
        }
        case LogFault::WrongSerialLogged: {
            // The received serial moves by 2..9, up while the result stays within 999, else down:
            // "004" moved by 5 gives "009". check_right keeps the true serial and check_value the
            // logged one.
            const int sent = std::stoi(records[mid].nr_rcvd);
            const int by = 2 + static_cast<int>(mix(plan_.seed, static_cast<std::uint64_t>(station), 7) % 8);
            check_right = records[mid].nr_rcvd;
            records[mid].nr_rcvd = serial(sent + by <= 999 ? sent + by : sent - by);
            check_call = records[mid].call;
            check_value = records[mid].nr_rcvd;
            break;
        }
        case LogFault::WrongReportLogged: {
            std::string& rst = records[mid].rst_rcvd;
            check_right = rst;
            // A three-digit report becomes 579, or 559 if it already was 579; a two-digit one
            // becomes 57, or 55 if it already was 57. So 599 becomes 579 and 57 becomes 55, always
            // a different report.
            rst = rst.size() == 3 ? (rst == "579" ? "559" : "579") : (rst == "57" ? "55" : "57");
            check_call = records[mid].call;
            check_value = rst;
            break;
        }
        case LogFault::WrongProvinceLogged: {
            const std::vector<std::string> codes = province_codes();
            std::string& exchange = records[mid].exchange;
            check_right = exchange;
            auto at = std::find(codes.begin(), codes.end(), exchange);
            // The next code in the list replaces the true one. The first code is used when the
            // true one is last or absent, and the last code if that still equals the true one.
            exchange = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
            if (exchange == check_right)
                exchange = codes.back();
            check_call = records[mid].call;
            check_value = exchange;
            break;
        }
        case LogFault::WrongTimeLogged: {
            // A time moved within its day: forward when that stays before midnight, else back.
            const auto sposta = [](std::string& ora, int by) {
                // HHMM is read as minutes since midnight: "2350" is 1430. Moved by 20 it would
                // reach 1450, not under 1440, so 1410 is used instead, written "2330".
                const int m = std::stoi(ora.substr(0, 2)) * 60 + std::stoi(ora.substr(2, 2));
                const int n = m + by < 1440 ? m + by : m - by;
                ora = (n / 60 < 10 ? "0" : "") + std::to_string(n / 60) + (n % 60 < 10 ? "0" : "") +
                      std::to_string(n % 60);
            };
            // The shift is 11..120 minutes. The row's serial and exact km are kept as well, to
            // find the time row the later check lists.
            const int by =
                11 + static_cast<int>(mix(plan_.seed, static_cast<std::uint64_t>(station), 11) % 110);
            check_right = records[mid].time;
            sposta(records[mid].time, by);
            check_value = records[mid].time;
            check_call = records[mid].call;
            check_numero = records[mid].nr_sent;
            check_km = exact_km[mid];
            // The neighbouring record, the one before mid or after it when mid is 0, also moves 10
            // minutes. A log with a single record moves only that one.
            if (records.size() > 1)
                sposta(records[mid > 0 ? mid - 1 : mid + 1].time, 10);
            break;
        }
        case LogFault::QsoNotInPartnerLog: {
            // The first station of the same category, after this one in turn, that this one did not work.
            std::unordered_set<int> lavorate;
            for (int idx : qsos_of(station)) {
                const ScheduledQso& q = schedule_[static_cast<std::size_t>(idx)];
                lavorate.insert(q.a == station ? q.b : q.a);
            }
            const int n = static_cast<int>(stations_.size());
            // Scans the other stations in turn from the next one, wrapping around. If every
            // station of the same category was worked, nothing is added and the check fields stay
            // empty.
            for (int d = 1; d < n; ++d) {
                const int o = (station + d) % n;
                const Station& other = stations_[static_cast<std::size_t>(o)];
                if (other.categoria != me.categoria || lavorate.count(o) != 0)
                    continue;
                Record r = records.back();
                const int minute = std::min(last_minute + 2, kContestMinutes - 1);
                r.date = date_of(minute);
                r.time = time_of(minute);
                r.call = other.call;
                r.nr_sent = serial(static_cast<int>(records.size()) + 1);
                // The received serial is 1..9, drawn from a hash keyed by the partner, not by this
                // station.
                r.nr_rcvd =
                    serial(1 + static_cast<int>(mix(plan_.seed, static_cast<std::uint64_t>(o), 5) % 9));
                r.exchange = other.province;
                r.locator = other.locator;
                r.new_wwl.clear();
                const int km =
                    calcola_qrb(me.locator, my_pos, other.locator, locatore_in_coordinate(other.locator));
                r.points = std::to_string(km);
                records.push_back(r);
                exact_km.push_back(km);
                claimed_km.push_back(km);
                check_call = other.call;
                check_locator = other.locator;
                check_value = std::to_string(km);
                break;
            }
            break;
        }
        case LogFault::BadLocator:
            // Y lies past the A..X letters the generator draws for the sixth character; the record
            // gets 0 points and 0 km.
            records[mid].locator[5] = 'Y';
            records[mid].points = "0";
            exact_km[mid] = 0;
            claimed_km[mid] = 0;
            break;
        default:
            break;
        }
    }
    // Ready logs carry the exact km as points, 0 for ERROR lines and marked repeats. Received logs
    // keep the claimed points written above.
    if (ready)
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].points =
                records[i].call == "ERROR" || records[i].dupe == "D" ? "0" : std::to_string(exact_km[i]);

    // Header sums are those of the station's own program: the points of the received log, which both stages
    // declare alike.
    long claimed_total = 0;
    // The farthest QSO by exact km among the scheduled ones only (i below the QSO count), so an
    // appended record never becomes the ODX. The first of equal distances wins, and -1 means no
    // QSOs.
    int odx = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        claimed_total += claimed_km[i];
        if (i < qsos_of(station).size() && (odx < 0 || exact_km[i] > exact_km[static_cast<std::size_t>(odx)]))
            odx = static_cast<int>(i);
    }

    const int total_records = static_cast<int>(records.size());
    // With 20 QSOs: a marked repeat gives 21 - 1 = 20; BookedDuplicate gives 22 - 1 - 1 = 20;
    // WrongCount declares 20 + 1 = 21.
    const int valid = total_records - declared_duplicates - error_records + extra_valid;

    std::string call = me.call;
    // The long call reaches only PCall and g.call; the operator lines and the file name use the
    // station's own call.
    if (fault == LogFault::LongCall)
        call += "/QRP/MOB";
    std::string categoria_header = me.categoria;
    // Only the header's category is swapped; g.categoria and the ready file name keep the true
    // one.
    if (fault == LogFault::CategoryNotInName)
        categoria_header = me.categoria == "1A" ? "2A" : "1A";
    // About one station in four writes its section as FISSO or PORTATILE instead of 1A or 2A.
    const bool word_form = mix(plan_.seed, static_cast<std::uint64_t>(station), 9) % 4 == 0;
    std::string sect = categoria_header;
    if (word_form)
        sect = categoria_header == "1A" ? "FISSO" : "PORTATILE";

    char tag_buf[64];
    std::snprintf(tag_buf, sizeof tag_buf, "Log %04d de %s", number, me.call.c_str());

    std::vector<std::string> L;
    L.push_back("[REG1TEST;1]");
    L.push_back("TName=" + plan_.contest_name);
    L.push_back("TDate=20" + plan_.first_day + ";20" + plan_.last_day);
    L.push_back("PCall=" + call);
    L.push_back("PWWLo=" + me.locator);
    L.push_back("PExch=" + me.province);
    L.push_back("PAdr1=Monte " + me.locator.substr(4, 2));
    L.push_back("PAdr2=");
    L.push_back("PSect=" + sect);
    L.push_back(fault == LogFault::WrongBand ? "PBand=432 MHz" : "PBand=144 MHz");
    L.push_back("PClub=ARI");
    // The operator's name and call use the call without any '/' suffix.
    L.push_back("RName=Operatore " + me.call.substr(0, me.call.find('/')));
    L.push_back("RCall=" + me.call.substr(0, me.call.find('/')));
    L.push_back("RAdr1=");
    L.push_back("RAdr2=");
    L.push_back("RPoCo=");
    L.push_back("RCity=");
    L.push_back("RCoun=ITALY");
    L.push_back("RPhon=");
    L.push_back("RHBBS=");
    L.push_back("MOpe1=");
    L.push_back("MOpe2=");
    // One hash gives the rig (pick % 5), the antenna ((pick >> 8) % 5) and the antenna height,
    // 100..1299 from (pick >> 16) % 1200.
    const auto pick = mix(plan_.seed, static_cast<std::uint64_t>(station), 5);
    L.push_back(std::string("STXEq=") + kRigs[pick % kRigs.size()]);
    L.push_back(std::string("SPowe=") + (me.categoria == "1A" ? "100" : "50"));
    L.push_back(std::string("SRXEq=") + kRigs[pick % kRigs.size()]);
    L.push_back(std::string("SAnte=") + kAntennas[(pick >> 8) % kAntennas.size()]);
    L.push_back("SAntH=10;" + std::to_string(100 + static_cast<int>((pick >> 16) % 1200)));
    // The valid count worked out above, which differs from the QSORecords count by the declared
    // repeats and ERROR lines.
    L.push_back("CQSOs=" + std::to_string(valid) + ";1");
    L.push_back("CQSOP=" + std::to_string(claimed_total));
    // The number of distinct four-character squares the station worked.
    L.push_back("CWWLs=" + std::to_string(squares_seen.size()) + ";0;1");
    L.push_back("CWWLB=0");
    L.push_back("CExcs=0;0;1");
    L.push_back("CExcB=0");
    L.push_back("CDXCs=1;0;1");
    L.push_back("CDXCB=0");
    L.push_back("CToSc=" + std::to_string(claimed_total));
    // The ODX line gives the claimed distance, not the exact one; a station without QSOs writes
    // empty fields.
    if (odx >= 0)
        L.push_back("CODXC=" + records[static_cast<std::size_t>(odx)].call + ";" +
                    records[static_cast<std::size_t>(odx)].locator + ";" +
                    std::to_string(claimed_km[static_cast<std::size_t>(odx)]));
    else
        L.push_back("CODXC=;;");
    L.push_back("[Remarks]");
    L.push_back(tag_buf);
    // Received logs have an empty line after the Remarks tag; ready logs do not.
    if (!ready)
        L.push_back("");
    L.push_back("[QSORecords;" + std::to_string(total_records) + "]");
    for (const auto& r : records)
        L.push_back(r.text());
    const std::string end_line = "[END; TestLog 2.1]";
    // A ready log's end line is prefixed with the recalculation marker on the same line.
    L.push_back(ready ? "[END; recalculated for Volpe]" + end_line : end_line);

    GeneratedLog g;
    g.station = station;
    g.call = call;
    g.categoria = me.categoria;
    g.tag = tag_buf;
    g.fault = fault;
    g.expected = expected_outcome(fault, plan_.stage);
    g.check_call = check_call;
    g.check_locator = check_locator;
    g.check_value = check_value;
    g.check_right = check_right;
    g.check_numero = check_numero;
    g.check_km = check_km;
    g.records = total_records;
    g.lines = std::move(L);
    if (ready) {
        const std::string call_part = me.call.substr(0, me.call.find('/'));
        // A ready log is named category, '-', call without its suffix, e.g. "2A-IK2ABC.edi".
        // BadFileName puts '_' in place of '-'.
        g.file_name = me.categoria + (fault == LogFault::BadFileName ? "_" : "-") + call_part + ".edi";
    } else {
        // A hash picks one of three stems: the call as is, lower case, or with "_144" added. The
        // faulty second copy adds "_2". IK2ABC/P in lower case gives "ik2abc_p.edi".
        std::string stem = file_stem_of(me.call);
        const auto style = mix(plan_.seed, static_cast<std::uint64_t>(station), 7) % 3;
        if (style == 1)
            stem = lower_ascii(stem);
        else if (style == 2)
            stem += "_144";
        g.file_name = stem + (fault == LogFault::SecondLog ? "_2" : "") + ".edi";
    }
    return g;
}

// Creates the folder and writes each log's lines with CRLF after every line, truncating any file
// of the same name. A stream error throws with the file's path.
void ContestGenerator::write(const fs::path& folder) const {
    fs::create_directories(folder);
    for (const auto& g : logs_) {
        std::string bytes;
        for (const auto& l : g.lines) {
            bytes += l;
            bytes += "\r\n";
        }
        std::ofstream out(folder / g.file_name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + (folder / g.file_name).string());
    }
}

// The two days joined ("240601240602"), then the contest name.
std::vector<std::string> ContestGenerator::datacontest_lines() const {
    return {plan_.first_day + plan_.last_day, plan_.contest_name};
}

} // namespace volpe::test
