// The searches over a generated contest filed by the intake:
// - the partner search of every QSO of every station rates each clean QSO " (0 err.) " and each QSO whose
//   partner copied the call with one character wrong " (1 err.) ", as the generator injected it;
// - every search through the snapshot's titolare index gives exactly the rows of a plain in-order read of the
//   files (the small reference reader below reads every line and compares its titolare).
#include "app/contest_tree.h"
#include "check/search/call_rating.h"
#include "check/search/partner_search.h"
#include "check/search/search_fixture.h"
#include "common/line_file.h"
#include "contest/call_match.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace volpe::test {
namespace {

namespace c = ctl::check;

// True when no rating rule and no pattern takes one station's call, or a call logged wrong, for another
// station's: the partner search can only find a station's own QSOs.
bool nessuna_confusione(const ContestGenerator& g) {
    std::vector<std::string> loggati;
    for (const Station& s : g.stations())
        loggati.push_back(s.call);
    for (const GeneratedLog& l : g.logs())
        if (l.fault == LogFault::WrongCallLogged)
            loggati.push_back(l.check_call);
    for (const Station& s : g.stations())
        for (const std::string& altro : loggati) {
            if (altro == s.call)
                continue;
            const bool sbagliato_di_s =
                altro.size() == s.call.size() && valuta_call(s.call, altro).regola == 'b';
            if (!sbagliato_di_s &&
                (valuta_call(s.call, altro).regola != 0 || un_carattere_diverso(s.call, altro)))
                return false;
        }
    return true;
}

// The generated contest, filed once for the whole suite, in a search fixture's folder: the first seed
// whose calls no rating rule confuses.
class SearchRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        f_ = new SearchFixture;
        crea_albero(f_->paths);
        crea_marcatore(f_->paths);
        ContestPlan plan;
        plan.stations = 40;
        plan.qsos_per_log = 30;
        plan.fault_share = 0.3;
        plan.stage = LogStage::Ready;
        plan.faults = {LogFault::WrongCallLogged};
        for (plan.seed = 47; plan.seed < 2047; ++plan.seed) {
            delete gen_;
            gen_ = new ContestGenerator(plan);
            if (nessuna_confusione(*gen_))
                break;
        }
        ASSERT_TRUE(nessuna_confusione(*gen_));
        write_lines_atomic(f_->paths.in_field_day(names::kDataContest), gen_->datacontest_lines());
        gen_->write(f_->paths.da_inserire());
        AutoDialogs intake;
        const BatchIntake b = intake_folder(f_->paths, intake);
        ASSERT_FALSE(b.program_ended.has_value());
        // A foreign band file: every filed QSO again, under the titolare "F" & call.
        std::vector<std::string> banda;
        for (const std::string& r : read_lines(f_->pool_contest()))
            banda.push_back(r.substr(0, r.size() - 20) + "JO00AA" +
                            fit("F" + rtrim(r.substr(r.size() - 12)), 12));
        write_lines_atomic(f_->banda(), banda);
        // And every QSO once more in est-tutti_log.qso, titolare first.
        std::vector<std::string> tutti;
        for (const std::string& r : read_lines(f_->pool_contest()))
            tutti.push_back(tracciato_slx("F" + rtrim(r.substr(r.size() - 12)), r.substr(0, r.size() - 20)));
        write_lines_atomic(f_->paths.field_day() / "est-tutti_log.qso", tutti);
    }
    static void TearDownTestSuite() {
        delete f_;
        delete gen_;
        f_ = nullptr;
        gen_ = nullptr;
    }
    static SearchFixture* f_;
    static ContestGenerator* gen_;
};

SearchFixture* SearchRoad::f_ = nullptr;
ContestGenerator* SearchRoad::gen_ = nullptr;

std::string titolare_di(std::string_view riga) {
    return rtrim(riga.size() > 12 ? riga.substr(riga.size() - 12) : riga);
}

// The reference reader: every line of the file, in order, its titolare compared.
struct LettoreSemplice {
    std::vector<std::string> righe;
    bool esiste = false;
    explicit LettoreSemplice(const std::filesystem::path& file) {
        if (auto r = try_read_lines(file)) {
            righe = std::move(*r);
            esiste = true;
        }
    }
};

std::string testo_record(const std::string& riga) {
    const std::size_t p2 = riga.find(';', riga.find(';') + 1);
    const std::string resto = riga.substr(p2 + 1);
    return (resto.substr(0, resto.size() - 18) + "       ").substr(0, 40);
}

std::string call_loggato(const std::string& riga) {
    const std::size_t p2 = riga.find(';', riga.find(';') + 1);
    return trim(riga.substr(p2 + 1, riga.find(';', p2 + 1) - p2 - 1));
}

// The partner search read from the files' start, line by line.
std::vector<std::string> partner_semplice(const LettoreSemplice& cat, const LettoreSemplice& tutti,
                                          const std::string& esame, const std::string& partner) {
    const LettoreSemplice* pool = &cat;
    bool contest = false;
    for (;;) {
        std::vector<std::string> righe;
        bool visto = false;
        for (const std::string& r : pool->righe) {
            if (titolare_di(r) != partner)
                continue;
            const Valutazione v = valuta_call(esame, call_loggato(r));
            if (v.regola == 0) {
                visto = true;
                continue;
            }
            righe.push_back(partner + std::string(v.separatore) + testo_record(r) + std::string(v.testo) +
                            v.ultimo);
            break;
        }
        if (righe.empty())
            for (const std::string& r : pool->righe)
                if (titolare_di(r) == partner && un_carattere_diverso(esame, call_loggato(r)))
                    righe.push_back(partner + "      " + testo_record(r) + " (1 err.) " + call_loggato(r));
        if (contest || visto)
            return righe;
        pool = &tutti;
        contest = true;
    }
}

// The similar-call search read line by line: the titolare in columns 1-12, the worked call the record's third
// field, listed when one of the six patterns takes it, or when nothing is listed yet and it begins with the
// same three characters; each listed line followed by its verdict and a separator.
std::vector<std::string> simili_semplice(const LettoreSemplice& f, const std::string& esame,
                                         const std::string& partner) {
    std::vector<std::string> righe;
    const auto pattern = pattern_simili(esame);
    for (const std::string& r : f.righe) {
        if (trim(r.substr(0, 12)) != partner)
            continue;
        const std::string record = r.substr(13);
        const std::string lavorato = trim(partner_della_riga(record));
        const std::string riga = " " + (r.substr(20) + std::string(23, ' ')).substr(0, 50);
        bool simile = false;
        for (const std::string& p : pattern)
            simile = simile || corrisponde(lavorato, p);
        if (simile) {
            righe.push_back(riga);
            righe.push_back(lavorato == esame
                                ? "  Call Corretto "
                                : "  Call simile. Probabile errore del corrispondente e non NOT IN "
                                  "LOG. Controlla con orario ");
            righe.push_back(" " + std::string(26, '-'));
        }
        if (righe.empty() && lavorato.rfind(esame.substr(0, 3), 0) == 0) {
            righe.push_back(riga);
            righe.push_back(
                "  Questo call ha solo le stesse iniziali e potrebbe sssere una altro OM. controlla "
                "con l' orario del qso");
            righe.push_back(" " + std::string(26, '-'));
        }
    }
    return righe;
}

TEST_F(SearchRoad, IndexGivesTheRowsOfAPlainRead) {
    const LettoreSemplice tutti(f_->pool_contest());
    const LettoreSemplice est_tutti(f_->paths.field_day() / "est-tutti_log.qso");
    const LettoreSemplice banda(f_->banda());
    StoreSnapshot& snap = f_->driver->snapshot();
    int confronti = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        const LettoreSemplice pool(f_->paths.categoria(cat) / (std::string(cat) + "Ita_somma_qso.qso"));
        snap.aggiorna_ricerche(cat);
        for (const std::string& r : pool.righe) {
            const std::string esame = titolare_di(r);
            std::string partner = partner_della_riga(r);
            std::replace(partner.begin(), partner.end(), '_', '/');
            const RisultatoPartner p = ricerca_partner(snap.ricerche().pool_categoria(),
                                                       snap.ricerche().pool_contest(), esame, partner);
            ASSERT_EQ(p.righe, partner_semplice(pool, tutti, esame, partner)) << esame << " / " << partner;

            // The partner's log from the contest pool.
            const LogPartner l = log_partner(snap.ricerche().pool_contest(), esame, partner);
            std::vector<std::string> attese;
            int scelta = -1;
            for (const std::string& t : tutti.righe)
                if (titolare_di(t) == partner) {
                    attese.push_back(partner + " " + t.substr(0, t.size() - 21));
                    const std::size_t p = t.find(esame);
                    if (p != std::string::npos && p + esame.size() < t.size() && t[p + esame.size()] == ';')
                        scelta = static_cast<int>(attese.size()) - 1;
                }
            ASSERT_EQ(l.righe, attese);
            ASSERT_EQ(l.selezione, scelta);

            // The exact search, in the pool and (for the foreign titolare) in the band file.
            for (const std::string& chi : {partner, "F" + partner}) {
                const RisultatoEsatto e =
                    ricerca_esatta(snap.ricerche().pool_contest(), snap.esteri().file_banda(), esame, chi);
                std::vector<std::string> esatte;
                bool nel_pool = false;
                const int n = static_cast<int>(esame.size());
                for (const std::string& t : tutti.righe)
                    if (titolare_di(t) == chi) {
                        nel_pool = true;
                        const int k = conta_esatta(esame, mid(t, 13, esame.size()));
                        if (k == n || k == n - 1)
                            esatte.push_back(chi + " " + t.substr(0, t.size() - 18));
                    }
                if (!nel_pool)
                    for (const std::string& t : banda.righe)
                        if (titolare_di(t) == chi && conta_esatta(esame, mid(t, 13, esame.size())) == n)
                            esatte.push_back(chi + "     " + t.substr(0, t.size() - 18));
                ASSERT_EQ(e.righe, esatte) << esame << " / " << chi;
            }
            // The similar-call search over est-tutti_log.qso, for the foreign titolare.
            const RisultatoSimili simili =
                ricerca_simili(snap.esteri().est_tutti_log(), esame, "F" + partner, true);
            ASSERT_FALSE(simili.errore);
            ASSERT_EQ(simili.righe, simili_semplice(est_tutti, esame, "F" + partner))
                << esame << " / " << partner;
            ++confronti;
        }
    }
    EXPECT_GT(confronti, 800);
}

TEST_F(SearchRoad, EveryQsoRatedAsTheGeneratorSays) {
    // How each partner copied each station's call in its first QSO with it, as the generator wrote the
    // partner's log: right (0), or with one character wrong (1). The key is (station, partner).
    std::map<std::pair<std::string, std::string>, int> copiato;
    std::map<std::string, std::string> call_sbagliato; // station -> the wrong call it logged
    for (const GeneratedLog& l : gen_->logs()) {
        std::string stazione_sbagliata; // the station the wrong call stands for
        if (l.fault == LogFault::WrongCallLogged) {
            call_sbagliato[l.call] = l.check_call;
            for (const Station& s : gen_->stations()) {
                if (s.locator != l.check_locator || s.call.size() != l.check_call.size())
                    continue;
                int diversi = 0;
                for (std::size_t i = 0; i < s.call.size(); ++i)
                    diversi += s.call[i] != l.check_call[i] ? 1 : 0;
                if (diversi == 1)
                    stazione_sbagliata = s.call;
            }
            ASSERT_FALSE(stazione_sbagliata.empty()) << l.check_call;
        }
        bool record = false;
        for (const std::string& riga : l.lines) {
            if (riga.rfind("[QSORecords", 0) == 0) {
                record = true;
                continue;
            }
            if (!record || riga.rfind("[END", 0) == 0 || std::count(riga.begin(), riga.end(), ';') < 3)
                continue;
            const std::string call = partner_della_riga(riga);
            if (l.fault == LogFault::WrongCallLogged && call == l.check_call)
                copiato.try_emplace({stazione_sbagliata, l.call}, 1);
            else
                copiato.try_emplace({call, l.call}, 0);
        }
    }
    int attesi_uno = 0;
    for (const auto& [chiave, errori] : copiato)
        attesi_uno += errori;
    ASSERT_GE(attesi_uno, 5);

    int zero = 0;
    int uno = 0;
    for (const GeneratedLog& l : gen_->logs()) {
        if (l.expected != Outcome::Filed)
            continue;
        f_->console->classifica().scegli(percorso_classifica(f_->paths, l.categoria)->string());
        f_->driver->snapshot().aggiorna_ricerche(l.categoria);
        std::vector<std::string> righe;
        const PoolIndicizzato& pool = f_->driver->snapshot().ricerche().pool_categoria();
        for (std::size_t k : pool.del_titolare(l.call))
            righe.emplace_back(pool.righe()[k]);
        ASSERT_FALSE(righe.empty()) << l.call;
        for (const std::string& r : righe) {
            const std::string partner = partner_della_riga(r);
            if (call_sbagliato.count(l.call) && call_sbagliato[l.call] == partner)
                continue; // a call no station has: its own log is not there to search
            f_->esame(l.call, {l.call + " " + r.substr(0, r.size() - 18)});
            const EsitiRicerca esiti = f_->ricerca->cerca_qso_partner(QsoInEsame::Presente);
            ASSERT_FALSE(f_->corrisp().empty()) << l.call << " / " << partner;
            const std::string& riga = f_->corrisp().front();
            const bool atteso_uno = copiato.at({l.call, partner}) == 1;
            EXPECT_NE(riga.find(atteso_uno ? " (1 err.) " : " (0 err.) "), std::string::npos)
                << l.call << " / " << partner << ": " << riga;
            EXPECT_EQ(esiti.un_errore, atteso_uno ? 1 : 0);
            (atteso_uno ? uno : zero) += 1;
        }
    }
    EXPECT_GE(uno, attesi_uno);
    EXPECT_GT(zero, 800);
    f_->dialogs.verify();
}

} // namespace
} // namespace volpe::test
