// Whose turn it is in a station's check: at every moment of a check, every stage button but the one of the
// stage in hand says what waits (the rows of that stage, counted, or the step that comes first); the button
// of the stage in hand acts only while none of its rows is listed, and pressed again over its own rows it
// names them (a stage run again once listed its decided rows anew and lost the forced unique call).
#include "check/run/station_messages.h"
#include "check/run/turno_stadi.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>

namespace volpe::test {
namespace {

using S = StadioCatena;

constexpr std::array<S, 5> kPulsanti{S::locatori_e_orari, S::unici, S::rapporto, S::province, S::conferma};

struct Momento {
    const char* nome;
    StatoCatena stato;
    S turno;
    // What the message of a button pressed out of turn, or of the turn's own button, names ("" when the turn
    // has no rows waiting: its own button then acts).
    const char* attesa;
    // The message when nothing waits: the step whose turn it is.
    std::string_view passo;
};

const Momento kMomenti[] = {
    {"doubts left", StatoCatena{.dubbi = 2}, S::locatori_e_orari, "2 dubbi di locatore", {}},
    {"one doubt and time rows",
     StatoCatena{.dubbi = 1, .orari = 3},
     S::locatori_e_orari,
     "1 dubbio di locatore e 3 errori di orario",
     {}},
    {"one time row", StatoCatena{.orari = 1}, S::locatori_e_orari, "1 errore di orario", {}},
    // Rows of a later stage a button listed out of turn never hold the earlier stage's turn.
    {"time rows under province rows",
     StatoCatena{.orari = 2, .province = 4},
     S::locatori_e_orari,
     "2 errori di orario",
     {}},
    {"unique calls", StatoCatena{.unici = 3}, S::unici, "3 call unici", {}},
    {"one unique call", StatoCatena{.unici = 1}, S::unici, "1 call unico", {}},
    {"unique check not listed yet", StatoCatena{}, S::unici, "", msg_stazione::kTurnoUnici},
    {"not-in-log rows", StatoCatena{.not_in_log = 2, .unici_terminati = true}, S::unici, "2 NOT in LOG", {}},
    {"report check offered", StatoCatena{.unici_terminati = true}, S::rapporto, "",
     msg_stazione::kTurnoRapporto},
    {"after SALTA, unique calls left unseen", StatoCatena{.unici = 2, .not_in_log = 1, .saltato = true},
     S::rapporto, "", msg_stazione::kTurnoRapporto},
    {"report rows",
     StatoCatena{.rapporti = 2, .unici_terminati = true, .rapporto_controllato = true},
     S::rapporto,
     "2 errori di rapporto",
     {}},
    {"province rows",
     StatoCatena{.province = 1, .unici_terminati = true, .rapporto_controllato = true},
     S::province,
     "1 errore di provincia",
     {}},
    {"everything decided", StatoCatena{.unici_terminati = true, .rapporto_controllato = true}, S::conferma,
     "", msg_stazione::kTurnoConferma},
};

void PrintTo(const Momento& m, std::ostream* os) {
    *os << m.nome;
}

class TurnoStadi : public ::testing::TestWithParam<Momento> {};

TEST_P(TurnoStadi, OnlyTheStageInHandActsEveryOtherButtonSaysWhatWaits) {
    const Momento& m = GetParam();
    EXPECT_EQ(stadio_in_turno(m.stato), m.turno);
    const bool in_attesa = !std::string_view(m.attesa).empty();
    for (S pulsante : kPulsanti) {
        const std::optional<std::string> esito = pulsante_fermo(pulsante, m.stato);
        if (pulsante == m.turno) {
            // The stage in hand acts once: pressed again over its own rows it names them.
            if (!in_attesa) {
                EXPECT_FALSE(esito.has_value()) << static_cast<int>(pulsante);
                continue;
            }
            ASSERT_TRUE(esito.has_value()) << static_cast<int>(pulsante);
            EXPECT_EQ(*esito, std::string(msg_stazione::kRigheInAttesa) + m.attesa +
                                  std::string(msg_stazione::kGiaElencate));
            continue;
        }
        ASSERT_TRUE(esito.has_value()) << static_cast<int>(pulsante);
        if (!in_attesa)
            EXPECT_EQ(*esito, m.passo) << static_cast<int>(pulsante);
        else
            EXPECT_EQ(*esito, std::string(msg_stazione::kRigheInAttesa) + m.attesa +
                                  std::string(msg_stazione::kDecidiPrima))
                << static_cast<int>(pulsante);
    }
}

INSTANTIATE_TEST_SUITE_P(Momenti, TurnoStadi, ::testing::ValuesIn(kMomenti), [](const auto& info) {
    std::string nome;
    for (const char* p = info.param.nome; *p != '\0'; ++p)
        nome += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return nome;
});

} // namespace
} // namespace volpe::test
