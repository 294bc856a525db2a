/*
 * String constants naming the export window and each of its controls. kTutti gathers the control
 * names into one array.
 */
#pragma once
// The control names of the export window `Volpe_brughi_11_excel`.

#include <array>

namespace volpe::ctl::excel {

// The window's own name is kept out of kTutti, which holds only the controls.
inline constexpr const char* kFinestra = "Volpe_brughi_11_excel";
inline constexpr const char* kLBL_titolo = "LBL_titolo";
inline constexpr const char* kCrea_cla_xls_01 = "crea_cla_xls_01";
inline constexpr const char* kTorna_casa = "torna_casa";
inline constexpr const char* kText3 = "Text3";
inline constexpr const char* kText4 = "Text4";
inline constexpr const char* kText5 = "Text5";
inline constexpr const char* kPicture1 = "Picture1";
inline constexpr const char* kPicture2 = "Picture2";
inline constexpr const char* kPicture3 = "Picture3";
inline constexpr const char* kList1 = "List1";
inline constexpr const char* kDefault_prn = "default_prn";
inline constexpr const char* kShape1 = "Shape1";
inline constexpr const char* kCornice = "cornice";
inline constexpr const char* kBar1 = "Bar1";
inline constexpr const char* kLBL_stato = "LBL_stato";
inline constexpr const char* kLBL_tempo = "LBL_tempo";
// The captions of the printer list and of the default printer, and the three marks under the progress bar.
inline constexpr const char* kLabel1 = "Label1";
inline constexpr const char* kLabel2 = "Label2";
inline constexpr const char* kLabel3 = "Label3";
inline constexpr const char* kLabel4 = "Label4";
inline constexpr const char* kLabel5 = "Label5";

// All 21 control names, in the order declared above; the element type is deduced as const char*
// from the initializers. A control added above must also be added here, or any code going through
// kTutti will miss it.
inline constexpr std::array kTutti{
    kLBL_titolo, kCrea_cla_xls_01, kTorna_casa, kText3,       kText4,  kText5,   kPicture1,
    kPicture2,   kPicture3,        kList1,      kDefault_prn, kShape1, kCornice, kBar1,
    kLBL_stato,  kLBL_tempo,       kLabel1,     kLabel2,      kLabel3, kLabel4,  kLabel5};

} // namespace volpe::ctl::excel
