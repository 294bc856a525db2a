#include "contest/log_call_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

struct CasoNome {
    std::string call;
    std::string nome; // the file name of the station's log in 1A
};

// Of the two sides of the last "/", the one that is a call (a digit, and a letter last) names the log; when
// both are calls, or neither is, the position of the "/" decides: a prefix of two to four characters goes,
// and so does a suffix after a longer call.
const std::vector<CasoNome> kCasi = {
    // An area or a prefix ends in a digit: it is no call, whichever side of the "/" it stands, and a short
    // call beside it is not taken for a prefix.
    {"I3BD/IT9", "1A-I3BD.edi"},
    {"IT9/I3BD", "1A-I3BD.edi"},
    {"IW9U/IS0", "1A-IW9U.edi"},
    {"IS0/IW9U", "1A-IW9U.edi"},
    {"I3BD/IM0", "1A-I3BD.edi"},
    {"IM0/I3BD", "1A-I3BD.edi"},
    {"IK1ABC/IT9", "1A-IK1ABC.edi"},
    {"IT9/IK1ABC", "1A-IK1ABC.edi"},
    {"I5XY/HB9", "1A-I5XY.edi"},
    {"i3bd/it9", "1A-i3bd.edi"},
    // A short call with a suffix: the suffix is no call, whatever its position.
    {"I3BD/2", "1A-I3BD.edi"},
    {"IW9U/6", "1A-IW9U.edi"},
    {"IW9U/P", "1A-IW9U.edi"},
    {"I1AB/MM", "1A-I1AB.edi"},
    {"I1A/P", "1A-I1A.edi"},
    {"iw9u/p", "1A-iw9u.edi"}, // lower case is kept: the name is not upper-cased
    {"IW9U/", "1A-IW9U.edi"},  // an empty suffix is no call
    {"IW9U-P", "1A-IW9U.edi"}, // any separator counts as a "/"
    {"IW9U\\P", "1A-IW9U.edi"},
    // A longer call with a suffix.
    {"IK2ABC/6", "1A-IK2ABC.edi"},
    {"QZ2ABC/P", "1A-QZ2ABC.edi"},
    {"QZ3ZZA/QRP", "1A-QZ3ZZA.edi"},
    // A prefix: with a digit both sides are calls and the prefix goes by its position; without one it is no
    // call.
    {"HB9/QZ2ABC", "1A-QZ2ABC.edi"},
    {"9A/QZ2ABC", "1A-QZ2ABC.edi"},
    {"HB9A/QZ3ZZ", "1A-QZ3ZZ.edi"},
    {"HB/QZ3ZZ", "1A-QZ3ZZ.edi"},
    {"HB9/IW9U", "1A-IW9U.edi"},
    {"OE/DL/QZ9ABC", "1A-QZ9ABC.edi"}, // a long part without a digit before the last "/"
    // Two "/": every area or prefix goes wherever it stands, and the suffix after the call with it.
    {"IT9/IK2ABE/P", "1A-IK2ABE.edi"},
    {"I4AB/IT9/P", "1A-I4AB.edi"},
    {"IS0/IW9U/6", "1A-IW9U.edi"},
    {"HB9/QZ2ABC/P", "1A-QZ2ABC.edi"},
    {"QZ2ABC/P/IT9", "1A-QZ2ABC.edi"},
    {"I3BD/2/IT9", "1A-I3BD.edi"},
    // With no area left, the last "/" decides alone; one first or second stays, as a "_".
    {"HB/QZ3ZZ/P", "1A-HB_QZ3ZZ.edi"},
    {"9A/QZ2ABC/P", "1A-9A_QZ2ABC.edi"},
    {"I/QZ2ABC", "1A-I_QZ2ABC.edi"},
    {"I_QZ2ABC", "1A-I_QZ2ABC.edi"},
    // No separator.
    {"QZ2ABC", "1A-QZ2ABC.edi"},
    {"QZ2ABC ", "1A-QZ2ABC.edi"},
    {"QZ2ABC\tX", "1A-QZ2ABC.edi"},
    {"QZ2ABCDEFGHIJ", "1A-Log non valido.edi"},
};

TEST(NomeFileLog, TheSideThatIsACallNamesTheLog) {
    for (const CasoNome& c : kCasi) {
        EXPECT_EQ(nome_file_log("1A", c.call), c.nome) << c.call;
        EXPECT_EQ(nome_file_log("2A", c.call), "2A" + c.nome.substr(2)) << c.call;
    }
}

struct CasoCall {
    std::string call;
    bool trovato;
};

// A call names a station when some side of its "/" is a call; when none is (areas, prefixes and suffixes
// only), the name it would give names no station.
TEST(CallTrovato, SomeSideOfASlashIsACall) {
    const std::vector<CasoCall> casi = {
        {"QZ2ABC", true},     {"IW9U/P", true},   {"IT9/IK2ABE/P", true}, {"I4AB/IT9/P", true},
        {"HB/QZ3ZZ/P", true}, {"I/QZ2ABC", true}, {"IW9U/", true},        {"QZ2ABCDEFGHIJ", true},
        {"IT9/P", false},     {"HB/QRP", false},  {"IT9/IS0", false},     {"IT9/IS0/P", false},
        {"IT9-P ", false},    {"OE/DL/P", false},
    };
    for (const CasoCall& c : casi)
        EXPECT_EQ(call_trovato(c.call), c.trovato) << c.call;
}

} // namespace
} // namespace volpe
