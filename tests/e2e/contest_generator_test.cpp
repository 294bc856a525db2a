// The contest generator itself: the same seed gives the same bytes, every QSO stands in both partners' logs,
// the headers have their 37 lines in order, and the faults land where they are asked for.

#include "support/contest_generator.h"
#include "support/scripted_dialogs.h"

#include "intake/header_keys.h"
#include "intake/header_values.h"
#include "intake/normalizzazione_edi.h"
#include "intake/struttura_log.h"
#include "intake/validazione_log.h"
#include "support/recording_screen.h"

#include "common/locator.h"
#include "common/province_table.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <map>
#include <set>
#include <tuple>

namespace volpe::test {
namespace {

constexpr const char* kKeys[] = {"TName", "TDate", "PCall", "PWWLo", "PExch", "PAdr1", "PAdr2", "PSect",
                                 "PBand", "PClub", "RName", "RCall", "RAdr1", "RAdr2", "RPoCo", "RCity",
                                 "RCoun", "RPhon", "RHBBS", "MOpe1", "MOpe2", "STXEq", "SPowe", "SRXEq",
                                 "SAnte", "SAntH", "CQSOs", "CQSOP", "CWWLs", "CWWLB", "CExcs", "CExcB",
                                 "CDXCs", "CDXCB", "CToSc", "CODXC"};

// Splits a QSO record at every ';' and keeps empty fields, so the field count is always the number
// of separators plus one. For example, "a;;b" gives {"a", "", "b"}, a trailing ';' adds a final
// empty field, and an empty record gives one empty field.
std::vector<std::string> fields(const std::string& record) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto p = record.find(';', start);
        // When p is npos the rest of the record is taken. Otherwise p - start is the length up to
        // the separator, which may be zero.
        out.push_back(record.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            return out;
        start = p + 1;
    }
}

// The QSO records of a log: the lines after "[QSORecords" and before "[END".
std::vector<std::string> records_of(const GeneratedLog& log) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& l : log.lines) {
        // The [END test comes first, so the closing line is never collected even while inside the
        // QSO section.
        if (l.rfind("[END", 0) == 0)
            break;
        // The "[QSORecords" line itself is not taken, because `in` is only set after this check,
        // and blank lines are skipped.
        if (in && !l.empty())
            out.push_back(l);
        // rfind(prefix, 0) == 0 is a prefix test: it can only match at position 0.
        if (l.rfind("[QSORecords", 0) == 0)
            in = true;
    }
    return out;
}

std::string value_of(const GeneratedLog& log, int line) {
    return mid(log.lines[static_cast<std::size_t>(line - 1)], 7);
}

// Two generators built from the same plan must agree on every file name and every line. Changing
// only the seed must change at least the first log's lines.
TEST(ContestGenerator, SameSeedSameBytesOtherSeedOtherContest) {
    ContestPlan plan;
    plan.stations = 30;
    plan.qsos_per_log = 20;
    plan.fault_share = 0.3;
    const ContestGenerator a(plan), b(plan);
    ASSERT_EQ(a.logs().size(), b.logs().size());
    for (std::size_t i = 0; i < a.logs().size(); ++i) {
        EXPECT_EQ(a.logs()[i].file_name, b.logs()[i].file_name);
        EXPECT_EQ(a.logs()[i].lines, b.logs()[i].lines);
    }
    plan.seed = 2;
    const ContestGenerator c(plan);
    EXPECT_NE(a.logs()[0].lines, c.logs()[0].lines);
}

// Each parameterised test below runs once per LogStage; the instantiation further down supplies
// Received and Ready.
class GeneratorStage : public ::testing::TestWithParam<LogStage> {};

TEST_P(GeneratorStage, EveryQsoStandsInBothPartnersLogsWithMatchingData) {
    ContestPlan plan;
    plan.stations = 60;
    plan.qsos_per_log = 40;
    plan.stage = GetParam();
    const ContestGenerator gen(plan);
    ASSERT_EQ(gen.logs().size(), 60u);

    // (own call, partner call, date, time, mode) -> (sent report, sent nr, received report, received nr,
    // exchange, locator)
    using Key = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    // Each QSO maps to its sent and received data. The key lets the loop below find the mirrored
    // QSO by swapping own and partner call while keeping date, time and mode.
    std::map<Key, std::vector<std::string>> seen;
    std::map<std::string, const Station*> by_call;
    for (const auto& s : gen.stations())
        by_call[s.call] = &s;
    std::size_t total = 0;
    for (const auto& log : gen.logs()) {
        const std::string own = value_of(log, 4);
        int n = 0;
        for (const auto& r : records_of(log)) {
            const auto f = fields(r);
            ASSERT_EQ(f.size(), 15u) << r;
            ++n;
            // Field 5 is the serial sent, and it must equal the record's 1-based position in the
            // log.
            EXPECT_EQ(val(f[5]), n) << "sent serial is the line number: " << r;
            // The field layout used throughout is: 0 date, 1 time, 2 worked call, 3 mode, 4 report
            // sent, 5 serial sent, 6 report received, 7 serial received, 8 exchange, 9 locator, 10
            // points.
            Key k{own, f[2], f[0], f[1], f[3]};
            // emplace returns false when the key already exists, which flags the same partner,
            // date, time and mode logged twice.
            EXPECT_TRUE(seen.emplace(k, std::vector<std::string>{f[4], f[5], f[6], f[7], f[8], f[9]}).second)
                << "the same QSO twice in one log: " << r;
            ASSERT_TRUE(by_call.count(f[2])) << "partner outside the contest: " << r;
            // The received exchange and locator must equal what the partner station declares.
            EXPECT_EQ(f[8], by_call[f[2]]->province);
            EXPECT_EQ(f[9], by_call[f[2]]->locator);
            ++total;
        }
        EXPECT_EQ(n, log.records);
    }
    for (const auto& [k, v] : seen) {
        const auto& [own, partner, date, time, mode] = k;
        // The mirror key swaps the two calls. The partner's received report and serial (its
        // entries 2 and 3) must equal this side's sent ones (entries 0 and 1).
        auto it = seen.find(Key{partner, own, date, time, mode});
        ASSERT_NE(it, seen.end()) << own << " worked " << partner << " at " << date << " " << time
                                  << " but the partner's log has no such QSO";
        EXPECT_EQ(v[0], it->second[2]) << "report sent = partner's report received";
        EXPECT_EQ(v[1], it->second[3]) << "serial sent = partner's serial received";
    }
    // Every QSO is counted once in each partner's log, so the total must be even.
    EXPECT_EQ(total % 2, 0u);
    // 60 * 38 = 2280 is a floor somewhat below the 60 * 40 QSOs asked for.
    EXPECT_GT(total, 60u * 38u) << "stations reach about the QSOs asked for";
}

TEST_P(GeneratorStage, HeadersHoldTheirKeysInOrderAndConsistentCounts) {
    ContestPlan plan;
    plan.stations = 40;
    plan.qsos_per_log = 25;
    plan.stage = GetParam();
    const ContestGenerator gen(plan);
    ProvinceTable provinces;
    // The province table is filled here, before any find is done on it.
    provinces.elenco_province_click();
    std::set<std::string> calls, names;
    for (const auto& log : gen.logs()) {
        ASSERT_GT(log.lines.size(), 40u);
        EXPECT_EQ(log.lines[0], "[REG1TEST;1]");
        for (int k = 2; k <= 37; ++k)
            EXPECT_EQ(log.lines[static_cast<std::size_t>(k - 1)].substr(0, 6),
                      std::string(kKeys[k - 2]) + "=")
                << log.file_name << " line " << k;
        // The plan's days are held without the century, so TDate is rebuilt as "20" + first day,
        // ";", then "20" + last day.
        EXPECT_EQ(value_of(log, 3), "20" + plan.first_day + ";20" + plan.last_day);
        const std::string call = value_of(log, 4);
        EXPECT_EQ(call[0], 'I');
        EXPECT_TRUE(calls.insert(call).second) << "calls are unique";
        EXPECT_TRUE(names.insert(upper_ascii(log.file_name)).second) << "file names are unique";
        const std::string loc = value_of(log, 5);
        // Own locators must be valid and lie in the JN or JM fields.
        EXPECT_TRUE(locatore_valido(loc) && (loc.rfind("JN", 0) == 0 || loc.rfind("JM", 0) == 0)) << loc;
        EXPECT_GT(provinces.find(value_of(log, 6)), 0);
        EXPECT_EQ(upper_ascii(call).find("ERR"), std::string::npos);
        const int records = static_cast<int>(records_of(log).size());
        // The "recalculated for Volpe" text at index 6 of the last line must appear in Ready logs
        // and must be absent in Received ones.
        EXPECT_EQ(log.lines.back().find("recalculated for Volpe") == 6, GetParam() == LogStage::Ready)
            << log.lines.back();
        EXPECT_EQ(val(value_of(log, 28)), records) << "clean logs declare every QSO valid";
        int sum = 0;
        for (const auto& line : log.lines) {
            if (line.rfind("[QSORecords;", 0) == 0) {
                // The count after "[QSORecords;" (12 characters, so the value starts at position
                // 13) must equal the number of records.
                EXPECT_EQ(val(mid(line, 13)), records);
            }
        }
        for (const auto& r : records_of(log)) {
            const auto f = fields(r);
            sum += static_cast<int>(val(f[10]));
            if (GetParam() == LogStage::Ready) {
                // Ready logs carry in field 10 the distance recomputed from the own locator to the
                // partner's locator.
                const auto km = qrb_between(loc, f[9]);
                ASSERT_TRUE(km.has_value());
                EXPECT_EQ(val(f[10]), *km) << "ready logs carry the recomputed distance: " << r;
            }
        }
        if (GetParam() == LogStage::Received) {
            EXPECT_EQ(val(value_of(log, 36)), sum) << "declared score = the sum of the received points";
        } else {
            // Ready logs are named category-call.edi with any "/suffix" dropped. For example,
            // I1ABC/P in 1A gives "1A-I1ABC.edi". A call without '/' is used whole, because find
            // returns npos.
            EXPECT_EQ(log.file_name, log.categoria + "-" + call.substr(0, call.find('/')) + ".edi");
        }
    }
    std::set<std::string> categories;
    for (const auto& s : gen.stations())
        categories.insert(s.categoria);
    // Both categories must occur among the stations, and no other category may appear.
    EXPECT_EQ(categories, (std::set<std::string>{"1A", "2A"}));
}

TEST_P(GeneratorStage, FaultsAreHandedOutInTurnWithTheirOutcome) {
    ContestPlan plan;
    plan.stations = 40;
    plan.qsos_per_log = 12;
    plan.fault_share = 0.5;
    plan.stage = GetParam();
    const ContestGenerator gen(plan);
    std::map<LogFault, int> count;
    for (const auto& log : gen.logs()) {
        // The map counts logs per fault, with LogFault::None counting the logs that carry no
        // fault.
        ++count[log.fault];
        EXPECT_EQ(log.expected, expected_outcome(log.fault, GetParam())) << fault_name(log.fault);
    }
    // Every fault offered for the stage must be handed to at least one log.
    for (LogFault f : faults_for(GetParam()))
        EXPECT_GE(count[f], 1) << fault_name(f);
    int faulty = 0;
    for (const auto& [f, n] : count)
        if (f != LogFault::None)
            faulty += n;
    // With 40 stations and a fault share of 0.5, exactly 20 logs carry a fault.
    EXPECT_EQ(faulty, 20);
}

// Clean logs pass the intake's own reading without a single prompt: normalisation, structure, the 37 keys,
// the header values and the per-QSO validation.
TEST_P(GeneratorStage, CleanLogsPassTheIntakeChecksSilently) {
    ContestPlan plan;
    plan.stations = 30;
    plan.qsos_per_log = 20;
    plan.stage = GetParam();
    const ContestGenerator gen(plan);
    ProvinceTable provinces;
    provinces.elenco_province_click();
    for (const auto& log : gen.logs()) {
        SCOPED_TRACE(log.file_name);
        // The scripted dialogs are shared by every step, so the final shown() check covers the
        // whole chain.
        ScriptedDialogs dialogs; // expects nothing: any prompt fails the test
        const auto norm = normalizza_edi(log.lines, log.file_name, dialogs);
        ASSERT_EQ(norm.esito, EsitoNormalizzazione::Normalizzato);
        // The reading window is the contest's own two days, given for both pairs.
        const GiorniLettura giorni{plan.first_day, plan.last_day, plan.first_day, plan.last_day};
        LetturaStruttura lettura = leggi_struttura(norm.righe, giorni, log.file_name, dialogs);
        ASSERT_EQ(lettura.esito, EsitoStruttura::Letta);
        EXPECT_FALSE(controlla_chiavi(lettura.log, dialogs));
        const DatiContest contest{plan.first_day, plan.last_day, plan.contest_name};
        ValoriIntestazione valori;
        RecordingScreen screen;
        // blocco is passed by reference through both header readings, so the station reading and
        // the declared-values reading share it.
        int blocco = 0;
        ASSERT_EQ(leggi_valori_stazione(lettura.log, contest, provinces, valori, screen, dialogs, blocco),
                  EsitoIntestazione::Valida);
        ASSERT_EQ(leggi_valori_dichiarati(lettura.log, valori, screen, dialogs, blocco),
                  EsitoIntestazione::Valida);
        DatiValidazione dati;
        dati.call_log = valori.call_log;
        dati.locatore_log = valori.locatore_log;
        dati.categoria = log.categoria;
        dati.qso_totali_testo = lettura.log.qso_totali_testo;
        // The invalid QSOs declared are the total minus the valid count declared in CQSOs. A clean
        // log gives 0.
        dati.qso_non_validi_dichiarati =
            static_cast<int>(lettura.log.qso_totali_valore - val(valori.qso_validi_testo));
        dati.punti_dichiarati = valori.punti_dichiarati;
        dati.nome_contest_scelto = plan.contest_name;
        dati.anno_contest = "2024";
        const ValidazioneLog v = valida_log(norm.righe, dati, dialogs);
        EXPECT_EQ(v.esito, EsitoValidazione::Valida);
        EXPECT_EQ(v.qso_doppi_rilevati, 0);
        // contarighe_2 must equal the generator's record count, so validation saw every QSO.
        EXPECT_EQ(v.contarighe_2, log.records);
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, GeneratorStage, ::testing::Values(LogStage::Received, LogStage::Ready),
                         [](const auto& info) {
                             // Names the two instantiations "Received" and "Ready" in the test
                             // output.
                             return info.param == LogStage::Received ? "Received" : "Ready";
                         });

// Each fault changes its log the way its name says.
TEST(ContestGenerator, EachFaultShowsInItsLog) {
    for (LogStage stage : {LogStage::Received, LogStage::Ready}) {
        // The stage's own faults come first, followed by the faults that only the cross-log checks
        // see.
        std::vector<LogFault> faults = faults_for(stage);
        faults.push_back(LogFault::WrongLocatorLogged);
        faults.push_back(LogFault::WrongCallLogged);
        for (LogFault f : {LogFault::WrongSerialLogged, LogFault::WrongReportLogged,
                           LogFault::WrongProvinceLogged, LogFault::WrongTimeLogged})
            faults.push_back(f);
        for (LogFault fault : faults) {
            ContestPlan plan;
            plan.stations = 6;
            plan.qsos_per_log = 6;
            // With 6 stations, a share of 1/6 with a single fault in the plan gives one log
            // carrying that fault.
            plan.fault_share = 1.0 / 6;
            plan.stage = stage;
            plan.faults = {fault};
            const ContestGenerator gen(plan);
            const GeneratedLog* log = nullptr;
            // If more than one log carried the fault, the last one found would be checked.
            for (const auto& l : gen.logs())
                if (l.fault == fault)
                    log = &l;
            ASSERT_NE(log, nullptr) << fault_name(fault);
            const auto recs = records_of(*log);
            const int declared = static_cast<int>(val(value_of(*log, 28)));
            const int n = static_cast<int>(recs.size());
            // any applies a predicate to the split fields of each record and stops at the first
            // match.
            auto any = [&](auto pred) {
                for (const auto& r : recs)
                    if (pred(fields(r)))
                        return true;
                return false;
            };
            SCOPED_TRACE(fault_name(fault));
            switch (fault) {
            case LogFault::MissingMode:
                EXPECT_TRUE(any([](const auto& f) { return f[3].empty(); }));
                break;
            case LogFault::DeclaredDuplicate:
                // A declared duplicate ends the last record with ";D" and lowers the declared
                // valid count by one.
                EXPECT_EQ(recs.back().substr(recs.back().size() - 2), ";D");
                EXPECT_EQ(declared, n - 1);
                break;
            case LogFault::UndeclaredDuplicate:
                EXPECT_EQ(declared, n);
                break;
            case LogFault::BookedDuplicate:
                // A booked duplicate has "ERROR" as the last record's call, and the declared count
                // is two below the records.
                EXPECT_EQ(fields(recs.back())[2], "ERROR");
                EXPECT_EQ(declared, n - 2);
                break;
            case LogFault::WrongCount:
                EXPECT_EQ(declared, n + 1);
                break;
            case LogFault::BadTime:
                // A bad time is an hour field of "24".
                EXPECT_TRUE(any([](const auto& f) { return f[1].rfind("24", 0) == 0; }));
                break;
            case LogFault::NoExchanges:
                EXPECT_FALSE(any([](const auto& f) { return !f[8].empty(); }));
                break;
            case LogFault::WrongBand:
                EXPECT_EQ(log->lines[9], "PBand=432 MHz");
                break;
            case LogFault::LongCall:
                EXPECT_GT(value_of(*log, 4).size(), 12u);
                break;
            case LogFault::SecondLog:
                // The second log adds a seventh file to the six stations' logs, with "_2.edi" in
                // its name.
                EXPECT_EQ(gen.logs().size(), 7u);
                EXPECT_NE(log->file_name.find("_2.edi"), std::string::npos);
                break;
            case LogFault::BadLocator:
                EXPECT_TRUE(any([](const auto& f) { return !locatore_valido(f[9]); }));
                break;
            case LogFault::CategoryNotInName:
                EXPECT_NE(value_of(*log, 9), log->categoria);
                break;
            case LogFault::BadFileName:
                // A bad file name has '_' as its third character.
                EXPECT_EQ(log->file_name[2], '_');
                break;
            case LogFault::WrongLocatorLogged: {
                // One QSO holds a valid locator its partner did not declare.
                int sbagliati = 0;
                for (const auto& r : recs) {
                    const auto f = fields(r);
                    // A QSO counts as wrong when its call belongs to a station but its locator
                    // differs from that station's locator. Exactly one such QSO may exist, and it
                    // must match check_call and check_locator.
                    for (const Station& st : gen.stations())
                        if (st.call == f[2] && st.locator != f[9]) {
                            ++sbagliati;
                            EXPECT_EQ(f[2], log->check_call);
                            EXPECT_EQ(f[9], log->check_locator);
                            EXPECT_TRUE(locatore_valido(f[9]));
                        }
                }
                EXPECT_EQ(sbagliati, 1);
                EXPECT_EQ(log->expected, Outcome::Filed);
                break;
            }
            case LogFault::WrongCallLogged: {
                // One QSO holds a call no station has, one character away from a station's call.
                int estranei = 0;
                for (const auto& r : recs) {
                    const auto f = fields(r);
                    // A call that no station has is the planted miscopy.
                    const bool noto = std::any_of(gen.stations().begin(), gen.stations().end(),
                                                  [&](const Station& st) { return st.call == f[2]; });
                    if (!noto) {
                        ++estranei;
                        EXPECT_EQ(f[2], log->check_call);
                        int diversi = 0;
                        // The loop counts same-length station calls that differ from the miscopy
                        // in exactly one character. For example, I1ABD against I1ABC gives d = 1.
                        // At least one such call must exist.
                        for (const Station& st : gen.stations())
                            if (st.call.size() == f[2].size()) {
                                int d = 0;
                                for (std::size_t i = 0; i < f[2].size(); ++i)
                                    d += st.call[i] != f[2][i] ? 1 : 0;
                                diversi += d == 1 ? 1 : 0;
                            }
                        EXPECT_GE(diversi, 1);
                    }
                }
                EXPECT_EQ(estranei, 1);
                EXPECT_EQ(log->expected, Outcome::Filed);
                break;
            }
            case LogFault::WrongSerialLogged:
            case LogFault::WrongReportLogged:
            case LogFault::WrongProvinceLogged: {
                // One QSO with the partner holds the wrong value in its received field; every other QSO holds
                // what the partner's side says.
                const std::size_t campo = fault == LogFault::WrongSerialLogged   ? 7
                                          : fault == LogFault::WrongReportLogged ? 6
                                                                                 : 8;
                int sbagliati = 0;
                for (const auto& r : recs) {
                    const auto f = fields(r);
                    if (f[2] == log->check_call && f[campo] == log->check_value)
                        ++sbagliati;
                }
                EXPECT_EQ(sbagliati, 1);
                EXPECT_NE(log->check_value, log->check_right);
                if (fault == LogFault::WrongSerialLogged) {
                    // A wrong serial must lie at least 2 away from the right one. For example, 7
                    // logged for 5 gives 2.
                    EXPECT_GE(std::abs(std::stoi(log->check_value) - std::stoi(log->check_right)), 2);
                }
                if (fault == LogFault::WrongProvinceLogged) {
                    // A wrong province is still two letters long, and check_right must be the
                    // partner station's own province.
                    EXPECT_EQ(log->check_value.size(), 2u);
                    for (const Station& st : gen.stations()) {
                        if (st.call == log->check_call) {
                            EXPECT_EQ(st.province, log->check_right);
                        }
                    }
                }
                EXPECT_EQ(log->expected, Outcome::Filed);
                break;
            }
            case LogFault::WrongTimeLogged: {
                // The QSO with the partner holds the moved time, 11 to 120 minutes from the partner's.
                int spostati = 0;
                for (const auto& r : recs) {
                    const auto f = fields(r);
                    if (f[2] == log->check_call && f[1] == log->check_value)
                        ++spostati;
                }
                EXPECT_EQ(spostati, 1);
                // Turns "HHMM" into minutes since midnight. For example, "1435" gives 14 * 60 + 35
                // = 875.
                const auto minuti = [](const std::string& t) {
                    return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2, 2));
                };
                // The moved time must lie 11 to 120 minutes from the partner's time. For example,
                // 875 against 860 gives 15.
                const int d = std::abs(minuti(log->check_value) - minuti(log->check_right));
                EXPECT_GE(d, 11);
                EXPECT_LE(d, 120);
                // A positive check_km records the distance of the QSO with the wrong time.
                EXPECT_GT(log->check_km, 0);
                EXPECT_EQ(log->expected, Outcome::Filed);
                break;
            }
            case LogFault::None:
            // These faults have no shape in the log that this test checks.
            case LogFault::NonEntrantWorked:
            case LogFault::QsoNotInPartnerLog:
                break;
            }
        }
    }
}

} // namespace
} // namespace volpe::test
