#include "check/console/contest_con_difetti.h"

#include "check/run/console_controls.h"
#include "check/run/station_messages.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/edi_builder.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace volpe::test {

namespace {

namespace fs = std::filesystem;

struct Stazione {
    const char* call;
    const char* locatore;
    const char* provincia;
};

// IK1AAA first; its faults are against the next two stations, its not-in-log QSOs against the last two.
constexpr Stazione kStazioni[] = {
    {"IK1AAA", "JN45OL", "MI"}, {"IK2BBB", "JN54QM", "BO"}, {"IK3CCC", "JN35TB", "TO"},
    {"IK4DDD", "JN55NK", "VR"}, {"IK5EEE", "JN55VJ", "PD"}, {"IK6FFF", "JN44LK", "GE"},
    {"IK7GGG", "JN53JS", "FI"}, {"IK8HHH", "JN45VQ", "BG"},
};
constexpr int kNumeroStazioni = static_cast<int>(std::size(kStazioni));
// The stations that sent no log and that only IK1AAA worked, in squares no station has.
constexpr Stazione kNonPartecipanti[] = {{"IZ9QQQ", "JN71AA", "MI"}, {"IW8ZZZ", "JN80AA", "MI"}};

std::string tre_cifre(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

std::string ora(int minuto) {
    const int h = 8 + minuto / 60;
    const int m = minuto % 60;
    return (h < 10 ? "0" : "") + std::to_string(h) + (m < 10 ? "0" : "") + std::to_string(m);
}

// A QSO of the schedule seen from one side.
struct Collegamento {
    int minuto = 0;
    int partner = 0;
};

// Whether `s` logged its QSO with `t` (the two last stations' logs lack their QSO with IK1AAA when the
// faults are not-in-log QSOs).
bool registrato(int s, int t, Difetto d) {
    return !(d == Difetto::NotInLog && t == 0 && s >= kNumeroStazioni - 2);
}

// Every pair worked once, three minutes apart from 08:00 of the first day; each log in time order.
std::vector<std::vector<Collegamento>> calendario(Difetto d) {
    std::vector<std::vector<Collegamento>> log(kNumeroStazioni);
    int p = 0;
    for (int i = 0; i < kNumeroStazioni; ++i)
        for (int j = i + 1; j < kNumeroStazioni; ++j, ++p) {
            if (registrato(i, j, d))
                log[static_cast<std::size_t>(i)].push_back({3 * p, j});
            if (registrato(j, i, d))
                log[static_cast<std::size_t>(j)].push_back({3 * p, i});
        }
    for (auto& l : log)
        std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.minuto < b.minuto; });
    return log;
}

// The serial number `s` sent in its QSO with `t` (its line in `s`'s log).
int numero_inviato(const std::vector<std::vector<Collegamento>>& log, int s, int t) {
    const auto& l = log[static_cast<std::size_t>(s)];
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k].partner == t)
            return static_cast<int>(k) + 1;
    return 1;
}

EdiBuilder log_di(int s, Difetto d, const std::vector<std::vector<Collegamento>>& log) {
    const Stazione& st = kStazioni[s];
    EdiBuilder b;
    b.call(st.call).locatore(st.locatore).provincia(st.provincia).giorni("240601", "240602");
    std::vector<EdiQso> qso;
    for (const Collegamento& c : log[static_cast<std::size_t>(s)]) {
        const Stazione& p = kStazioni[c.partner];
        EdiQso q;
        q.ora = ora(c.minuto);
        q.call = p.call;
        q.locatore = p.locatore;
        q.scambio = p.provincia;
        q.num_ricevuto = tre_cifre(numero_inviato(log, c.partner, s));
        // IK1AAA's two faults, against the second and the third station.
        if (s == 0 && (c.partner == 1 || c.partner == 2)) {
            switch (d) {
            case Difetto::Locatore:
                q.locatore[5] = q.locatore[5] == 'A' ? 'B' : 'A';
                break;
            case Difetto::Orario:
                q.ora = ora(c.minuto + 30);
                break;
            case Difetto::Rapporto:
                q.num_ricevuto = tre_cifre(numero_inviato(log, c.partner, s) + 5);
                break;
            case Difetto::Provincia:
                q.scambio = c.partner == 1 ? "PV" : "NO";
                break;
            default:
                break;
            }
        }
        qso.push_back(q);
    }
    if (s == 0 && d == Difetto::Unico)
        for (int k = 0; k < 2; ++k) {
            EdiQso q;
            q.ora = ora(120 + 3 * k);
            q.call = kNonPartecipanti[k].call;
            q.locatore = kNonPartecipanti[k].locatore;
            q.scambio = kNonPartecipanti[k].provincia;
            qso.push_back(q);
        }
    b.qsos(qso);
    // The longest QSO, as the log's header declares it.
    const EdiQso* odx = &qso.front();
    for (const EdiQso& q : qso)
        if (b.distance(q) > b.distance(*odx))
            odx = &q;
    b.header(37, "CODXC=" + odx->call + ";" + odx->locatore + ";" + std::to_string(b.distance(*odx)));
    return b;
}

// The program folder of `d`'s contest, filed by the intake once per process.
const fs::path& contest_archiviato(Difetto d) {
    static std::map<Difetto, std::unique_ptr<TempDir>> archiviati;
    std::unique_ptr<TempDir>& dir = archiviati[d];
    if (!dir) {
        auto nuova = std::make_unique<TempDir>();
        make_contest_tree(nuova->path(), "240601", "240602", "BRUGHIERA");
        const ContestPaths paths(nuova->path());
        const auto log = calendario(d);
        for (int s = 0; s < kNumeroStazioni; ++s)
            log_di(s, d, log).write(paths.da_inserire());
        AutoDialogs dialogs;
        const BatchIntake b = intake_folder(paths, dialogs);
        if (b.program_ended || b.filed != kNumeroStazioni)
            throw std::runtime_error("the contest was not filed whole: " + std::to_string(b.filed) + " logs");
        dir = std::move(nuova);
    }
    return dir->path();
}

// Copies the tree `da` into `a`, but the work folder `lavoro` (the lock and the journals of its process).
void copia_albero(const fs::path& da, const fs::path& a, const fs::path& lavoro) {
    for (const fs::directory_entry& e : fs::directory_iterator(da)) {
        if (e.path() == lavoro)
            continue;
        const fs::path dest = a / e.path().filename();
        if (e.is_directory()) {
            fs::create_directories(dest);
            copia_albero(e.path(), dest, lavoro);
        } else {
            fs::copy_file(e.path(), dest, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace

ContestConDifetti::ContestConDifetti(Difetto d) : difetto(d) {
    const fs::path& archiviato = contest_archiviato(d);
    copia_albero(archiviato, paths.programma(), ContestPaths(archiviato).work());
    scrivi_book_partecipanti(paths);
    catena = std::make_unique<CatenaControlli>(*console, screen, dialogs, beeper);
}

void ContestConDifetti::prendi() {
    dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio(kInEsame), Answer::Yes);
    prendi(kInEsame);
    if (righe_in_attesa() != 2)
        throw std::runtime_error("IK1AAA's check does not wait with two rows at the stage of its faults");
}

void ContestConDifetti::prendi(std::string_view call) {
    console->Option1_Click();
    const auto k = console->classifica().riga_di_call(call);
    if (!k)
        throw std::runtime_error(std::string(call) + " is not in the classification");
    console->comandi().click_lista(ctl::check::listacall_banda, static_cast<int>(*k));
}

std::size_t ContestConDifetti::righe_in_attesa() const {
    const StatoCatena s = catena->stazione().stato_catena();
    switch (difetto) {
    case Difetto::Locatore:
        return s.dubbi;
    case Difetto::Orario:
        return s.orari;
    case Difetto::Unico:
        return s.unici;
    case Difetto::NotInLog:
        return s.not_in_log;
    case Difetto::Rapporto:
        return s.rapporti;
    case Difetto::Provincia:
        return s.province;
    }
    return 0;
}

} // namespace volpe::test
