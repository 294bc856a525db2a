// The normalisation and the validation on real logs of another contest: odd line ends, non-ASCII bytes, wrong
// counts. Foreign logs are refused somewhere along the way; what matters is that every one ends in a stated
// outcome with its messages, never in a crash or an exception other than the end of the program.

#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "intake/normalizzazione_edi.h"
#include "intake/validazione_log.h"
#include "support/edi_builder.h"
#include "support/real_edi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {
namespace {

using test::header_value;

// Answers every box with OK and keeps the texts.
class AnyDialogs : public Dialogs {
public:
    Answer show(const MessageBox& box) override {
        texts.push_back(box.text);
        return Answer::Ok;
    }
    std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
    std::optional<std::string> open_file(const FileOpenBox&) override { return std::nullopt; }
    std::vector<std::string> texts;
};

TEST(RealLogs, EveryLogEndsInAStatedOutcome) {
    const std::vector<std::filesystem::path> files = test::real_edi_logs();
    ASSERT_GE(files.size(), 60u);

    int normalised = 0;
    int validated = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto lines = split_lines(read_bytes(file));
        AnyDialogs dialogs;
        const auto n = normalizza_edi(lines, file.filename().string(), dialogs);
        if (n.esito != EsitoNormalizzazione::Normalizzato) {
            EXPECT_EQ(dialogs.texts.size(), 1u);
            continue;
        }
        ++normalised;
        EXPECT_TRUE(dialogs.texts.empty());
        EXPECT_LE(n.righe.size(), lines.size());

        DatiValidazione dati;
        dati.call_log = fit(upper_ascii(header_value(n.righe, "PCall")), 12);
        dati.locatore_log = header_value(n.righe, "PWWLo");
        dati.categoria = "1A";
        for (const auto& l : n.righe)
            if (l.rfind("[QSORecords;", 0) == 0)
                dati.qso_totali_testo = mid(l, 13);
        dati.punti_dichiarati = header_value(n.righe, "CToSc");
        try {
            const auto v = valida_log(n.righe, dati, dialogs);
            ++validated;
            EXPECT_LE(v.contarighe_2, static_cast<int>(v.righe_lavoro.size()));
            if (v.esito == EsitoValidazione::Valida) {
                EXPECT_GE(v.lista_errori.size(), 6u);
                EXPECT_GE(v.totale_km, 0);
            } else {
                EXPECT_FALSE(dialogs.texts.empty());
            }
        } catch (const EndProgram& e) {
            EXPECT_EQ(e.message(), " LOCATORE ERRATO     programma terminato - controlla log");
        }
    }
    EXPECT_GT(normalised, 40);
    EXPECT_GT(validated, 40);
}

} // namespace
} // namespace volpe
