#include "intake/file_name_rule.h"

#include "contest/log_call_name.h"
#include "intake/file_name_correction.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

struct Proposta {
    const char* nome;
    bool rifiutato;
    bool con_messaggio;
    const char* proposta; // nullptr: the proposal shown before stays
};

class RegolaNome : public ::testing::TestWithParam<Proposta> {};

TEST_P(RegolaNome, RefusesWithItsProposal) {
    const Proposta& p = GetParam();
    auto r = controlla_prefisso(p.nome);
    if (!r)
        r = controlla_resto_nome(p.nome);
    ASSERT_EQ(r.has_value(), p.rifiutato);
    if (!r)
        return;
    EXPECT_EQ(r->messaggio.has_value(), p.con_messaggio);
    if (p.proposta)
        EXPECT_EQ(r->proposta, std::optional<std::string>(p.proposta));
    else
        EXPECT_EQ(r->proposta, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Intake, RegolaNome,
    ::testing::Values(Proposta{"1A-QX1ABC.edi", false, false, nullptr},
                      Proposta{"1a-QX1ABC.edi", false, false,
                               nullptr},                               // the prefix is compared in upper case
                      Proposta{"1A-QX1ABC", false, false, nullptr},    // no "." at all passes
                      Proposta{"1A_QX1ABC.edi", true, false, nullptr}, // prefix: panel only, no message
                      Proposta{"3A-QX1ABC.edi", true, false, nullptr},
                      Proposta{"1A-QX1-ABC.edi", true, true, "1A-QX1.EDI"},
                      Proposta{"2A-QX1ABC_2.edi", true, true, "2A-QX1ABC.EDI"},
                      Proposta{"1A-QX1ABC.edi-old", true, true, "1A-QX1ABC.edi"}, // would end .EDI.EDI
                      Proposta{"1A-QX1ABC.edi.edi", true, true, "1A-QX1ABC.edi"},
                      Proposta{"1A-QX1ABC.old.edi", true, true, "1A-QX1ABC.EDI"},
                      // A prefix without a digit before the "_": the call after it names the log.
                      Proposta{"1A-I_DK2VR.edi", true, true, "1A-DK2VR.edi"},
                      Proposta{"2A-HB_QZ3ZZ.edi", true, true, "2A-QZ3ZZ.edi"}));

TEST(RegolaNome, ThePrefixRefusalBlanksTheExample) {
    const auto r = controlla_prefisso("1A_QX1ABC.edi");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->esempio_vuoto);
    EXPECT_FALSE(controlla_resto_nome("1A-QX1-ABC.edi")->esempio_vuoto);
}

TEST(RegolaNome, TheFirstFaultInOrderIsReported) {
    // A "-" after the prefix is reported before the double extension and the dots.
    const auto r = controlla_resto_nome("1A-QX1ABC-P.edi.edi");
    ASSERT_TRUE(r && r->messaggio);
    EXPECT_EQ(r->messaggio->rfind(" A T T E N Z I O N E \r", 0), 0u);
}

TEST(RegolaNome, DigitsAreCountedInTheCallPartOnly) {
    EXPECT_EQ(cifre_nel_nome("2A-ABC.edi"), 0);
    EXPECT_EQ(cifre_nel_nome("2A-QX1ABC.edi"), 1);
    EXPECT_EQ(cifre_nel_nome("2A-QXABC_2.edi"), 0);
    EXPECT_EQ(cifre_nel_nome("1A-QX12K"), 2);
}

// The name step 3 gives a call with one prefix or suffix is one the intake takes; one that keeps a "_" (a
// one-letter prefix, or two of them) is refused and opens the name correction.
TEST(RegolaNome, TheIntakeTakesTheNameStep3GivesACallWithAPrefixOrASuffix) {
    const auto preso = [](const std::string& nome) {
        return !controlla_prefisso(nome) && !controlla_resto_nome(nome) && cifre_nel_nome(nome) > 0;
    };
    for (const char* call :
         {"QZ2ABC", "I3BD/2", "IW9U/6", "IW9U/P", "IK2ABC/6", "HB9/QZ2ABC", "9A/QZ2ABC", "QZ2ABC/P",
          "HB/QZ3ZZ", "OE/DL/QZ9ABC", "I3BD/IT9", "IT9/I3BD", "IW9U/IS0", "I3BD/IM0", "IK1ABC/IT9"})
        for (const char* categoria : {"1A", "2A"})
            EXPECT_TRUE(preso(nome_file_log(categoria, call))) << categoria << " " << call;
    for (const char* call : {"I/QZ2ABC", "HB/QZ3ZZ/P"})
        EXPECT_FALSE(preso(nome_file_log("1A", call))) << call;
}

// A call whose prefix holds no digit keeps it in the name step 3 gives: the panel's example and the
// correction both offer the name of the call without the prefix, which the intake takes.
TEST(RegolaNome, TheNameOfACallWithAPrefixWithoutDigitIsCorrectedToTheCall) {
    const struct {
        const char* call;
        const char* proposta;
    } casi[] = {{"I/DK2VR", "1A-DK2VR.edi"}, {"I/QZ2ABC", "1A-QZ2ABC.edi"}, {"HB/QZ3ZZ/P", "1A-QZ3ZZ.edi"}};
    for (const auto& c : casi) {
        const std::string nome = nome_file_log("1A", c.call);
        const auto r = controlla_resto_nome(nome);
        ASSERT_TRUE(r) << nome;
        EXPECT_EQ(r->proposta, std::optional<std::string>(c.proposta)) << nome;
        EXPECT_EQ(proponi_nome_file(nome), c.proposta) << nome;
        EXPECT_FALSE(controlla_prefisso(c.proposta) || controlla_resto_nome(c.proposta)) << c.proposta;
        EXPECT_GT(cifre_nel_nome(c.proposta), 0) << c.proposta;
    }
}

TEST(RegolaNome, TheShownNameIsTheFileNameCutTo35) {
    EXPECT_EQ(nome_file_di("C:\\Volpe\\03_Log_Ita_da_inserire\\1A-QX1ABC.edi"), "1A-QX1ABC.edi");
    EXPECT_EQ(nome_file_di("/home/volpe/03_Log_Ita_da_inserire/1A-QX1ABC.edi"), "1A-QX1ABC.edi");
    EXPECT_EQ(nome_file_mostrato("1A-QX1ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456.edi"),
              "1A-QX1ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    EXPECT_EQ(nome_file_mostrato(" 1A-QX1ABC.edi "), "1A-QX1ABC.edi");
}

} // namespace
} // namespace volpe
