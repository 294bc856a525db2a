/*
 * Builds REG1TEST log text from a few settable fields, a QSO list and raw overrides, and lays out
 * the contest folder tree the tests read logs from. Setters only store values. lines() assembles
 * everything at the moment it is called, so header counts, QSO numbers, dates, points and the
 * declared score follow the QSOs present then. Header overrides replace computed lines, and mutate
 * edits run last on the finished lines. bytes() and write() are built on lines().
 */
#include "support/edi_builder.h"

#include "common/line_file.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

#include <fstream>
#include <stdexcept>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

// Left-pads with zeros to at least three digits: 7 gives "007", 42 gives "042", and 1000 stays
// "1000".
std::string three_digits(int n) {
    std::string s = std::to_string(n);
    while (s.size() < 3)
        s.insert(s.begin(), '0');
    return s;
}

} // namespace

EdiBuilder::EdiBuilder() {
    // The defaults leave date, sent number and points empty, so qso_line fills them from the first
    // contest day, the QSO's position and the computed distance.
    qsos_ = {
        EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN45AB", "", ";;;"},
        EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN35TC", "", ";;;"},
        EdiQso{"", "0930", "I4CCC", "1", "59", "", "59", "007", "BO", "JN54MM", "", ";;;"},
    };
}

EdiBuilder& EdiBuilder::call(std::string value) {
    call_ = std::move(value);
    return *this;
}
EdiBuilder& EdiBuilder::categoria(std::string value) {
    categoria_ = std::move(value);
    return *this;
}
EdiBuilder& EdiBuilder::locatore(std::string value) {
    locatore_ = std::move(value);
    return *this;
}
EdiBuilder& EdiBuilder::provincia(std::string value) {
    provincia_ = std::move(value);
    return *this;
}
EdiBuilder& EdiBuilder::banda(std::string value) {
    banda_ = std::move(value);
    return *this;
}
EdiBuilder& EdiBuilder::giorni(std::string first_day, std::string last_day) {
    first_day_ = std::move(first_day);
    last_day_ = std::move(last_day);
    return *this;
}
EdiBuilder& EdiBuilder::qsos(std::vector<EdiQso> list) {
    qsos_ = std::move(list);
    return *this;
}
EdiBuilder& EdiBuilder::add_qso(EdiQso qso) {
    qsos_.push_back(std::move(qso));
    return *this;
}

EdiBuilder& EdiBuilder::standard_qsos(int count) {
    static const char* const kProvince[] = {"MI", "TO", "BO", "VR", "PD", "GE", "FI", "BG"};
    // Replaces every QSO set before, the three defaults included.
    qsos_.clear();
    for (int i = 0; i < count; ++i) {
        EdiQso q;
        // Times alternate between 0800 and 0900 by even and odd index.
        q.ora = (i % 2 == 0) ? "0800" : "0900";
        // The call is a digit 1..9 cycling with i, then i written with three base-26 letters
        // (first i/676, last i%26). For example, i = 27 gives "IK1ABB". The three letters alone
        // differ for every i below 17576.
        q.call = std::string("IK") + char('1' + i % 9) + char('A' + (i / 676) % 26) +
                 char('A' + (i / 26) % 26) + char('A' + i % 26);
        // JN squares 30..59 (columns 3..5, rows 0..9) and subsquares spread over A..X.
        const int square = i % 30;
        // For i = 31: square 1 gives "JN31", and the subsquare letters (31/30)%24 = 1 and
        // (31*7)%24 = 1 give "JN31BB". The squares repeat every 30 QSOs.
        q.locatore = std::string("JN") + char('3' + square / 10) + char('0' + square % 10) +
                     char('A' + (i / 30) % 24) + char('A' + (i * 7) % 24);
        // A generated locator equal to the station's own has its last letter switched between A
        // and B so that it differs.
        if (q.locatore == locatore_)
            q.locatore[5] = q.locatore[5] == 'A' ? 'B' : 'A';
        // Provinces cycle every 8 QSOs. The received serial i%999+1 runs 001..999 and returns to
        // 001 at i = 999.
        q.scambio = kProvince[i % 8];
        q.num_ricevuto = three_digits(i % 999 + 1);
        qsos_.push_back(q);
    }
    return *this;
}

EdiBuilder& EdiBuilder::header(int line, std::string text) {
    // header_lines has exactly 37 entries, indexed line-1. The map keeps one text per line, so a
    // later call for the same line wins.
    if (line < 1 || line > 37)
        throw std::out_of_range("header line");
    header_override_[line] = std::move(text);
    return *this;
}
EdiBuilder& EdiBuilder::end_line(std::string text) {
    end_line_ = std::move(text);
    return *this;
}
EdiBuilder& EdiBuilder::mutate(std::function<void(std::vector<std::string>&)> edit) {
    edits_.push_back(std::move(edit));
    return *this;
}

std::string EdiBuilder::file_name() const {
    // Example: "IQ2XX/P" in category 1A gives "1A-IQ2XX_P.edi".
    std::string c = call_;
    for (char& ch : c)
        if (ch == '/')
            ch = '_';
    return categoria_ + "-" + c + ".edi";
}

int EdiBuilder::distance(const EdiQso& qso) const {
    // When qrb_between gives no value, the QSO counts 0 km, both as points and in the total.
    auto km = qrb_between(locatore_, qso.locatore);
    return km ? *km : 0;
}

int EdiBuilder::total_km() const {
    // Sums the computed distance of every QSO even when its punti is set, so the declared score
    // ignores those overrides.
    int total = 0;
    for (const auto& q : qsos_)
        total += distance(q);
    return total;
}

std::string EdiBuilder::qso_line(const EdiQso& q, int number) const {
    // Empty fields fall back in turn; for example, the third QSO with no num_inviato writes "003".
    const std::string data = q.data.empty() ? first_day_ : q.data;
    const std::string num = q.num_inviato.empty() ? three_digits(number) : q.num_inviato;
    const std::string punti = q.punti.empty() ? std::to_string(distance(q)) : q.punti;
    // coda is appended unchanged after the eleventh ";", so it must carry the remaining fields and
    // their separators itself.
    return data + ";" + q.ora + ";" + q.call + ";" + q.modo + ";" + q.rst_inviato + ";" + num + ";" +
           q.rst_ricevuto + ";" + q.num_ricevuto + ";" + q.scambio + ";" + q.locatore + ";" + punti + ";" +
           q.coda;
}

std::vector<std::string> EdiBuilder::header_lines() const {
    const std::string n = std::to_string(qsos_.size());
    const std::string total = std::to_string(total_km());
    std::vector<std::string> h = {
        "[REG1TEST;1]",
        "TName=BRUGHIERA",
        "TDate=" + first_day_ + ";" + last_day_,
        "PCall=" + call_,
        "PWWLo=" + locatore_,
        "PExch=" + provincia_,
        "PAdr1=Monte Rosa",
        "PAdr2=",
        "PSect=" + categoria_,
        "PBand=" + banda_,
        "PClub=ARI Milano",
        "RName=Mario Rossi",
        "RCall=" + call_,
        "RAdr1=Via Roma 1",
        "RAdr2=",
        "RPoCo=20100",
        "RCity=Milano",
        "RCoun=Italy",
        "RPhon=",
        "RHBBS=",
        "MOpe1=",
        "MOpe2=",
        "STXEq=IC-9700",
        "SPowe=100",
        "SRXEq=IC-9700",
        "SAnte=9 el. Yagi",
        "SAntH=10;150",
        "CQSOs=" + n + ";1",
        "CQSOP=" + total,
        "CWWLs=3;0;1",
        "CWWLB=0",
        "CExcs=3;0;1",
        "CExcB=0",
        "CDXCs=1;0;1",
        "CDXCB=0",
        "CToSc=" + total,
        "CODXC=IK2AAA;JN45AB;12",
    };
    // Overrides are applied after the list is built, so they replace computed lines too, such as
    // CQSOs or CToSc.
    for (const auto& [line, text] : header_override_)
        h[static_cast<std::size_t>(line - 1)] = text;
    return h;
}

std::vector<std::string> EdiBuilder::lines() const {
    std::vector<std::string> out = header_lines();
    // The section count is the number of QSOs here; later edits do not update it.
    out.push_back("[QSORecords;" + std::to_string(qsos_.size()) + "]");
    for (std::size_t i = 0; i < qsos_.size(); ++i)
        out.push_back(qso_line(qsos_[i], static_cast<int>(i) + 1));
    // Edits run in the order they were added, on the whole list, each seeing the results of the
    // earlier ones.
    out.push_back(end_line_);
    for (const auto& edit : edits_)
        edit(out);
    return out;
}

std::string EdiBuilder::bytes() const {
    std::string out;
    // Every line, the last one too, ends with CRLF.
    for (const auto& l : lines())
        out += l + "\r\n";
    return out;
}

fs::path EdiBuilder::write(const fs::path& folder, const std::string& name) const {
    fs::create_directories(folder);
    const fs::path file = folder / (name.empty() ? file_name() : name);
    // Binary mode writes the CRLF bytes unchanged; trunc replaces an existing file of that name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string b = bytes();
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    return file;
}

void make_contest_tree(const fs::path& program, const std::string& first_day, const std::string& last_day,
                       const std::string& contest) {
    const ContestPaths p(program);
    // All folders are made before the data file is written into the field_day folder, and the lock
    // is taken last.
    for (const fs::path& f :
         {p.field_day(), p.categoria("1A"), p.categoria("2A"), p.x_swl(), p.x_log_errati(),
          p.x_da_ricontrollare(), p.x_file_log_doppi(), p.y_lista_errori(), p.y_lista_errori("1A"),
          p.y_lista_errori("2A"), p.da_ricalcolare(), p.ricalcolati(), p.da_inserire(), p.separatore()})
        fs::create_directories(f);
    // Two lines: the first and last day joined with nothing between them, then the contest name.
    write_lines_atomic(p.in_field_day(names::kDataContest), {first_day + last_day, contest});
    lock_program(p);
}

void lock_program(const ContestPaths& paths) {
    const auto presa = ProgramLock::acquire(paths);
    if (presa.esito != ProgramLock::Esito::Preso)
        throw std::runtime_error("cannot lock " + paths.programma().string() + " " + presa.causa);
}

std::vector<std::string> work_files_left(const ContestPaths& paths) {
    std::vector<std::string> left;
    std::error_code ec;
    // With an error_code, the loop ends quietly when the work folder is missing or a step fails,
    // returning what it had collected (nothing for a missing folder). The lock file and the
    // set-aside journal are skipped.
    for (fs::directory_iterator it(paths.work(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != std::string(names::kLockFile) &&
            it->path() != temporary_name(percorso_giornale(paths)))
            left.push_back(it->path().filename().string());
    return left;
}

std::string header_value(const std::vector<std::string>& lines, std::string_view key) {
    // The match ignores case and the first matching line wins. The offset 7 is fixed, whatever the
    // length of `key`.
    for (const auto& l : lines)
        if (starts_with_ci(l, key))
            return mid(l, 7);
    return {};
}

} // namespace volpe::test
