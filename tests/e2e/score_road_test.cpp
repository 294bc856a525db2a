// Step 6 on a generated contest after step 4: every station of both categories is scored through the
// multipliers engine as the operator walks the list, each multiplier is the number of distinct provinces its
// pool QSOs bring, and the saved classification is in descending order of total with every row 132
// characters long.
#include "classification/moltiplicatori.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace volpe::test {
namespace {

using classification::Moltiplicatori;

// The distinct province codes of every titolare's pool QSOs, counted apart from the engine.
std::map<std::string, std::set<std::string>> province_per_stazione(const std::string& pool) {
    ProvinceTable t;
    t.elenco_province_click();
    std::map<std::string, std::set<std::string>> out;
    for (const std::string& l : split_lines(pool)) {
        if (l.size() < kCodaSommaQso)
            continue;
        const auto q = dividi_record_qso(record_di_pool(l, kCodaSommaQso));
        auto& insieme = out[rtrim(call_di_pool(l))];
        if (q && !trim(q->qso_scambio).empty() && t.find(rtrim(q->qso_scambio)) != 0)
            insieme.insert(rtrim(q->qso_scambio));
    }
    return out;
}

TEST(ScoreRoad, EveryStationScoredAndTheClassificationSorted) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ContestPlan plan;
    plan.seed = 31;
    plan.stations = 30;
    plan.qsos_per_log = 40;
    plan.stage = LogStage::Ready;
    const ContestGenerator gen(plan);
    ASSERT_FALSE(file_generated_contest(paths, gen).program_ended.has_value());

    int stazioni = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        SCOPED_TRACE(std::string(cat));
        const auto province = province_per_stazione(read_bytes(store_paths(paths, cat).somma_qso));
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        dialogs.queue_file(percorso_classifica(paths, cat)->string());
        Moltiplicatori m(paths, {}, dialogs);
        ASSERT_EQ(m.Carica_class_Click(), Moltiplicatori::EsitoCarica::Caricata);
        for (std::size_t i = 1; i < m.numero_voci(); ++i) {
            const auto e = m.listacall_Click(static_cast<int>(i), {});
            ASSERT_EQ(e.esito, Moltiplicatori::Esito::Calcolata) << m.voce(i);
            const auto& r = e.risultato;
            const auto it = province.find(r.call);
            const int attese = it == province.end() ? 0 : static_cast<int>(it->second.size());
            EXPECT_EQ(r.moltiplicatore, std::max(attese, 1)) << r.call;
            EXPECT_EQ(r.totale, (r.qrb_valido + r.totale_aggiuntivo) * r.moltiplicatore) << r.call;
            ++stazioni;
        }
        ASSERT_TRUE(m.Ordina_salva_cla_Click({}));
        for (const Prompt& p : dialogs.prompts())
            EXPECT_EQ(p.kind, Prompt::Kind::OpenFile) << p.text;
        const auto righe = split_lines(read_bytes(*percorso_classifica(paths, cat)));
        for (std::size_t k = 1; k < righe.size(); ++k) {
            EXPECT_EQ(righe[k].size(), 132u);
            if (k > 1) {
                EXPECT_GE(val(mid(righe[k - 1], 123, 10)), val(mid(righe[k], 123, 10)));
            }
        }
    }
    EXPECT_EQ(stazioni, plan.stations);
}

} // namespace
} // namespace volpe::test
