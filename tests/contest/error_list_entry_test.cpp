// An entry of the error list: the writer lays each field at its column and the readers take it back.

#include "contest/error_list_entry.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(ErrorListEntry, ReadersTakeBackWhatTheWriterWrote) {
    const VoceErrore v{"IK2AAA", "12", std::string(tipo_errore::kUnico), "IK2AAA", "", "0"};
    const std::string riga = tracciato_errore(7, v);
    EXPECT_EQ(riga, "  7    IK2AAA      12     call   unico      IK2AAA                  0");
    EXPECT_EQ(numero_di_voce(riga), "  7");
    EXPECT_EQ(partner_di_voce(riga), "IK2AAA      ");
    EXPECT_EQ(numero_qso_di_voce(riga), "12 ");
    EXPECT_EQ(tipo_di_voce(riga), tipo_errore::kUnico);
    EXPECT_EQ(tipo_di_voce(riga, 12), "call   unico");
    EXPECT_EQ(km_di_voce(riga), "0");
    EXPECT_EQ(km_di_voce(tracciato_errore(1, VoceErrore{"IK2AAA", "3", "", "", "", campo_km(Km(123456))})),
              "1234");
}

TEST(ErrorListEntry, ShortLineGivesShortFields) {
    EXPECT_EQ(partner_di_voce("  1    IK2"), "IK2");
    EXPECT_EQ(km_di_voce("  1    IK2"), "");
}

} // namespace
} // namespace volpe
