/*
 * String constants naming the multipliers window and its controls, each text exactly as the
 * control is named; kTutti gathers every control constant, so a new control name has to be added
 * there too or the check will not cover it.
 */
#pragma once
// The control names of the multipliers window (step 6).

#include <array>

namespace volpe::ctl::moltiplicatori {

// The window's own name, not a control: it is left out of kTutti, which lists only the 37
// constants that follow.
inline constexpr const char* kFinestra = "Volpe_brughi_06_Moltiplicatori";
inline constexpr const char* kCarica_class = "Carica_class";
inline constexpr const char* kOrdina_salva_cla = "Ordina_salva_cla";
inline constexpr const char* kESCi_moltiplicatori = "ESCi_moltiplicatori";
inline constexpr const char* kListacall = "listacall";
inline constexpr const char* kFrame_Classifica_gene_banda = "Frame_Classifica_gene_banda";
inline constexpr const char* kTitoli = "titoli";
inline constexpr const char* kText1 = "Text1";
inline constexpr const char* kLabel5 = "Label5";
inline constexpr const char* kCheck_province = "Check_province";
inline constexpr const char* kCheck_call_FR = "Check_call_FR";
inline constexpr const char* kCheck_jolly = "Check_jolly";
inline constexpr const char* kCheck_errore = "Check_errore";
// The jolly station's call and the button that sets it.
inline constexpr const char* kCall_jolly = "call_jolly";
inline constexpr const char* kCambia_jolly = "Cambia_jolly";
// Result fields.
inline constexpr const char* kNome_call = "nome_call";
inline constexpr const char* kEvidenzia = "evidenzia";
inline constexpr const char* kQrb_valido = "qrb_valido";
inline constexpr const char* kProvince = "Province";
inline constexpr const char* kLista_prov2 = "lista_prov2";
inline constexpr const char* kErrore_Province = "errore_Province";
inline constexpr const char* kTOT_MOLT = "TOT_MOLT";
inline constexpr const char* kCall_FR = "Call_FR";
inline constexpr const char* kLista_prov_FR = "Lista_prov_FR";
inline constexpr const char* kQRB_FR = "QRB_FR";
inline constexpr const char* kQrb_agg_FR = "Qrb_agg_FR";
// A control of its own, separate from "call_jolly" and "Check_jolly"; each of the three has its
// own entry in kTutti.
inline constexpr const char* kJolly = "jolly";
inline constexpr const char* kLista_jolly = "Lista_jolly";
inline constexpr const char* kQRB_jolly = "QRB_jolly";
inline constexpr const char* kLBL_JOL = "LBL_JOL";
inline constexpr const char* kTOTALE_aggiuntivo = "TOTALE_aggiuntivo";
inline constexpr const char* kTot_qrb_agg = "Tot_qrb_agg";
inline constexpr const char* kTotale_qrb_valido = "Totale_qrb_valido";
inline constexpr const char* kExtra_totale = "extra_totale";
inline constexpr const char* kMessaggio = "Messaggio";
// The frames of the bonus fields: the bonus province's, the jolly station's and the total bonus.
inline constexpr const char* kFrame_FR = "Frame_FR";
inline constexpr const char* kFrame_jolly = "Frame_jolly";
inline constexpr const char* kFrame_aggiuntivo = "Frame_aggiuntivo";

// Every control above, for the test that checks them against the window.
inline constexpr std::array kTutti{
    kCarica_class,
    kOrdina_salva_cla,
    kESCi_moltiplicatori,
    kListacall,
    kFrame_Classifica_gene_banda,
    kTitoli,
    kText1,
    kLabel5,
    kCheck_province,
    kCheck_call_FR,
    kCheck_jolly,
    kCheck_errore,
    kCall_jolly,
    kCambia_jolly,
    kNome_call,
    kEvidenzia,
    kQrb_valido,
    kProvince,
    kLista_prov2,
    kErrore_Province,
    kTOT_MOLT,
    kCall_FR,
    kLista_prov_FR,
    kQRB_FR,
    kQrb_agg_FR,
    kJolly,
    kLista_jolly,
    kQRB_jolly,
    kLBL_JOL,
    kTOTALE_aggiuntivo,
    kTot_qrb_agg,
    kTotale_qrb_valido,
    kExtra_totale,
    kMessaggio,
    kFrame_FR,
    kFrame_jolly,
    kFrame_aggiuntivo,
};

} // namespace volpe::ctl::moltiplicatori
