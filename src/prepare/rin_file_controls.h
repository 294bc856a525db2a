/*
 * Constant object names for the rename window's controls, grouped by role: `kFinestra` names the
 * window, and every other constant names one control and appears exactly once in `kTutti`. The
 * window gives each control its name from these constants, and code such as `findChild` finds a
 * control by the same string.
 */
#pragma once
// The control names of the rename window (Volpe_brughi_04_rin_file_ita). The window creates its controls with
// these names; `kTutti` lists every control, so a test can check each one against the window.

#include <array>

namespace volpe::ctl::rin_file {

// The window's own name, passed to the base window; it is not a control, so `kTutti` leaves it
// out.
inline constexpr const char* kFinestra = "Volpe_brughi_04_rin_file_ita";

// Folder and file lists, and their counts.
inline constexpr const char* kLista_unita = "lista_unita";
inline constexpr const char* kLista_cartelle = "lista_cartelle";
inline constexpr const char* kLista_file = "lista_file";
inline constexpr const char* kLista_file_log = "lista_file_log";
inline constexpr const char* kLista_file_txt = "lista_file_txt";
// A hidden list of the `.edi` files in the copies folder; the window shows it only when that
// folder holds files.
inline constexpr const char* kFile_rinom_ati = "File_rinom_ati";
// The three count boxes show how many `.edi`, `.log` and `.txt` files the chosen folder holds.
inline constexpr const char* kNum_file = "num_file";
inline constexpr const char* kNum_file_log = "num_file_log";
inline constexpr const char* kNum_file_txt = "num_file_txt";
// The pass's counters, its problem list and its copies.
inline constexpr const char* kFile_letti = "file_letti";
inline constexpr const char* kFile_rinominati = "file_rinominati";
inline constexpr const char* kFile_nonvalidi = "file_nonvalidi";
inline constexpr const char* kFile_doppi = "file_doppi";
// The problem list, which shows the lines of the copy chosen in the list of copies.
inline constexpr const char* kList1 = "List1";
// Lower-case, unlike `kList1`; Qt matches object names with case, so this spelling must stay as it
// is.
inline constexpr const char* kList2 = "list2";
inline constexpr const char* kText1 = "Text1";
// A read-only box with a fixed warning, shown only when the problem list has lines.
inline constexpr const char* kAvvertenza = "avvertenza";
// Warnings and refusals.
inline constexpr const char* kLabel3 = "Label3";
inline constexpr const char* kLabel6 = "Label6";
// The message naming the copies folder after a pass; a click on it hides it.
inline constexpr const char* kLabel9 = "Label9";
inline constexpr const char* kFilecontest = "filecontest";
inline constexpr const char* kSestessi = "sestessi";
inline constexpr const char* kFileesteri = "fileesteri";
// Commands.
inline constexpr const char* kRinomina = "rinomina";
inline constexpr const char* kTorna_menu = "torna_menu";
// This names a menu-bar action, not a widget, so a check over `kTutti` must also look among the
// window's actions.
inline constexpr const char* kEsci = "esci";
// Fixed captions.
inline constexpr const char* kLabel1 = "Label1";
inline constexpr const char* kLabel2 = "Label2";
inline constexpr const char* kLabel4 = "Label4";
inline constexpr const char* kLabel5 = "Label5";
inline constexpr const char* kLabel7 = "Label7";
// This caption's text is rewritten at load to carry the real copies folder.
inline constexpr const char* kLabel10 = "Label10";
inline constexpr const char* kLabel11 = "Label11";
inline constexpr const char* kLabel12 = "Label12";
inline constexpr const char* kLabel13 = "Label13";
inline constexpr const char* kLabel14 = "Label14";
inline constexpr const char* kLabel15 = "Label15";
inline constexpr const char* kLabel16 = "Label16";
inline constexpr const char* kLabel17 = "Label17";
inline constexpr const char* kLabel18 = "Label18";
inline constexpr const char* kLabel19 = "Label19";
inline constexpr const char* kLabel27 = "Label27";
inline constexpr const char* kLabel28 = "Label28";

// There are 43 names here, one for each control constant above.
inline constexpr std::array kTutti{
    kLista_unita, kLista_cartelle, kLista_file,   kLista_file_log, kLista_file_txt,  kFile_rinom_ati,
    kNum_file,    kNum_file_log,   kNum_file_txt, kFile_letti,     kFile_rinominati, kFile_nonvalidi,
    kFile_doppi,  kList1,          kList2,        kText1,          kAvvertenza,      kLabel3,
    kLabel6,      kLabel9,         kFilecontest,  kSestessi,       kFileesteri,      kRinomina,
    kTorna_menu,  kEsci,           kLabel1,       kLabel2,         kLabel4,          kLabel5,
    kLabel7,      kLabel10,        kLabel11,      kLabel12,        kLabel13,         kLabel14,
    kLabel15,     kLabel16,        kLabel17,      kLabel18,        kLabel19,         kLabel27,
    kLabel28};

} // namespace volpe::ctl::rin_file
