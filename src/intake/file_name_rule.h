#pragma once
// The file-name rule of the intake: a log is taken in only under a name made of its category code, "-", the
// station's call and ".edi".
//
// The checks run on the log's whole file name (never on a shortened one). A refused name yields what the
// window's "Errore Nome File" panel shows: the message (when the rule has one), the proposed correct name,
// and whether the " Esempio corretto : " caption is blanked. The log itself is never touched here.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// Longest file name the window shows in its boxes and messages.
inline constexpr std::size_t kNomeFileMostrato = 35;

// The file name of a chosen path: the text after its last "\" or "/" (the whole text when there is none).
std::string nome_file_di(std::string_view percorso);
// `nome_file_log` as the window shows it: at most the first 35 characters of the file name, trimmed.
std::string nome_file_mostrato(std::string_view nome_file);

struct NomeFileRifiutato {
    std::optional<std::string> messaggio; // nullopt: the panel opens without a message
    std::optional<std::string> proposta;  // nullopt: the proposal shown before stays
    bool esempio_vuoto = false;           // the caption " Esempio corretto : " becomes " "
};

// Category prefix: the first three characters, in upper case, must be "1A-" or "2A-".
std::optional<NomeFileRifiutato> controlla_prefisso(std::string_view nome_file);
// The rest of the rule, in order: no "_" or "-" after the prefix, one ".EDI" only, one "." only.
std::optional<NomeFileRifiutato> controlla_resto_nome(std::string_view nome_file);

// The name proposed for `nome_file`, refused at its "_" or "-" at (0-based) position `pos`, after the
// category prefix: the name before it and ".EDI" ("2A-QX1ABC_2.edi" gives "2A-QX1ABC.EDI"). When the part
// before it holds no digit, it is a prefix and no call ("1A-I_DK2VR.edi", the name step 3 gives I/DK2VR):
// the call after it names the log, as the station's call without the prefix, with ".edi"
// ("1A-DK2VR.edi").
std::string proposta_al_separatore(std::string_view nome_file, std::size_t pos);

// Digits of the call part of the name: from the 4th character up to the first ".", "-" or "_".
int cifre_nel_nome(std::string_view nome_file);

} // namespace volpe
