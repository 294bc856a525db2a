/*
 * Gives every control of the check console's window and of the call-book archive window its
 * objectName as a string_view constant, grouped by area, with the lists of names that code walks
 * as a whole. Each constant's value equals its identifier, except each namespace's kFinestra and
 * not_. The values view string literals, so they last for the whole run and an object that keeps a
 * std::string_view, as BarreConfronto does, can be handed one. Because they are inline constexpr,
 * every file that includes this header shares one definition. kRigaPulsanti is the button row a
 * log view hides and restores, kRicerca the searches' controls, and each kTutti the names a test
 * compares with its window.
 */
#pragma once
// The names of the controls the check console's engine drives, one namespace per window. The windows give
// their controls exactly these objectNames; a test checks each name against the window.

#include "contest/cla_banda_controls.h"

#include <array>
#include <string_view>

namespace volpe {

namespace ctl::check {
// The objectName of the window itself, not of a control; ctl::archivio has a constant of the same
// name, so a file that uses both namespaces must qualify it.
inline constexpr std::string_view kFinestra = "Volpe_brughi_01_Check";

// Frames.
inline constexpr std::string_view Frame1 = "Frame1";
inline constexpr std::string_view Attendi_calcolo = "Attendi_calcolo";
inline constexpr std::string_view Frame_chk_rst = "Frame_chk_rst";
inline constexpr std::string_view ric_notinlog = "ric_notinlog";
inline constexpr std::string_view Controllo_terminato = "Controllo_terminato";
inline constexpr std::string_view Frame_Classifica_gene_banda = "Frame_Classifica_gene_banda";
inline constexpr std::string_view Frame_Log_errori_tempo = "Frame_Log_errori_tempo";
// Hidden on the way back from the band classification unless a station's check is still in
// progress.
inline constexpr std::string_view Frame_Controllo_locatori = "Frame_Controllo_locatori";
// ArchiviConsole hides it when the archives start to load and when the archive window is toggled
// from the menu.
inline constexpr std::string_view Frame_fine_controllo = "Frame_fine_controllo";
inline constexpr std::string_view Frame_unici = "Frame_unici";

// The chooser.
inline constexpr std::string_view Option1 = "Option1";
inline constexpr std::string_view Option2 = "Option2";
// Takes the focus when the archive window is opened from Vis_archivio.
inline constexpr std::string_view primo_carico = "primo_carico";
inline constexpr std::string_view exit_frame_caricacla = "exit_frame_caricacla";
inline constexpr std::string_view La_info = "La_info";

// The button row and the labels around it.
inline constexpr std::string_view elenco = "elenco";
inline constexpr std::string_view unici = "unici";
inline constexpr std::string_view cek_rst = "cek_rst";
inline constexpr std::string_view aggiorna_punt_class = "aggiorna_punt_class";
// Not in kRigaPulsanti, yet the way back from the band classification makes it visible together
// with that row.
inline constexpr std::string_view ordina = "ordina";
inline constexpr std::string_view torna_menu = "torna_menu";
// Its handler hides the console and opens the band-classification window from the classification
// file; the Visualizza_solo_classifica menu item reaches the same handler, but only once rows are
// loaded.
inline constexpr std::string_view Solo_Classifica = "Solo_Classifica";
inline constexpr std::string_view Cek_pro = "Cek_pro";
// In kRigaPulsanti, but not among the buttons esci_da_cla_Click shows again.
inline constexpr std::string_view control_time = "control_time";
// The identifier carries an underscore because not is a C++ alternative token for ! and cannot
// name a variable; the objectName it holds is still "not".
inline constexpr std::string_view not_ = "not";
inline constexpr std::string_view prossimo = "prossimo";
inline constexpr std::string_view Picture_semaf = "Picture_semaf";
inline constexpr std::string_view Label_info010 = "Label_info010";
inline constexpr std::string_view bandaesame = "bandaesame";
inline constexpr std::string_view Label_control_time = "Label_control_time";
// ArchiviConsole sets its maximum to the number of book records decoded and advances it once per
// record added to the archive list. It hides the bar again at the end of a load and on each error
// path.
inline constexpr std::string_view Bar2 = "Bar2";

// The classification area.
inline constexpr std::string_view listacall_banda = "listacall_banda";
inline constexpr std::string_view List_errori = "List_errori";
inline constexpr std::string_view titoli = "titoli";
inline constexpr std::string_view n_cla = "n_cla";
inline constexpr std::string_view evidenzia = "evidenzia";
inline constexpr std::string_view primo_dacontrollare = "primo_dacontrollare";

// The log-comparison area.
inline constexpr std::string_view chiudi = "chiudi";
inline constexpr std::string_view List_log_call_esame = "List_log_call_esame";
inline constexpr std::string_view List_log_corrispondente = "List_log_corrispondente";
inline constexpr std::string_view convalida_qso_time = "convalida_qso_time";
inline constexpr std::string_view conf_err_time = "conf_err_time";
inline constexpr std::string_view cerca_qso2 = "cerca_qso2";
inline constexpr std::string_view cerca_senza_like = "cerca_senza_like";
inline constexpr std::string_view cerca_qso3 = "cerca_qso3";
inline constexpr std::string_view cerca_qso_rst = "cerca_qso_rst";
inline constexpr std::string_view cerca_primo_qso = "cerca_primo_qso";
inline constexpr std::string_view check_N_ric = "check_N_ric";
inline constexpr std::string_view Labelcallterminato = "Labelcallterminato";
inline constexpr std::string_view Nonelui = "Nonelui";
inline constexpr std::string_view conf_err_RST = "conf_err_RST";
inline constexpr std::string_view vis_log = "vis_log";
inline constexpr std::string_view vedi_locator = "vedi_locator";
inline constexpr std::string_view conf_err_PRO = "conf_err_PRO";
inline constexpr std::string_view convalida_qso_prov = "convalida_qso_prov";
inline constexpr std::string_view Label26 = "Label26";
inline constexpr std::string_view Label29 = "Label29";
inline constexpr std::string_view Label30 = "Label30";
inline constexpr std::string_view Label_banda = "Label_banda";
inline constexpr std::string_view Locatore_in_log_arrivato = "Locatore_in_log_arrivato";

// The locator-check area.
inline constexpr std::string_view Lista_err_orario = "Lista_err_orario";
// The report and province steps: the province list, the check box of the reports, the wait label, the two
// progress bars and the rows' count.
inline constexpr std::string_view Lista_err_prov = "Lista_err_prov";
inline constexpr std::string_view Check_RST_NUM = "Check_RST_NUM";
inline constexpr std::string_view Label_err_di_prov = "Label_err_di_prov";
inline constexpr std::string_view BarI = "BarI";
inline constexpr std::string_view Lista_dubbi = "Lista_dubbi";
inline constexpr std::string_view Lista_locatori = "Lista_locatori";
inline constexpr std::string_view kmerr = "kmerr";
inline constexpr std::string_view Text3 = "Text3";
inline constexpr std::string_view infoloc = "infoloc";
inline constexpr std::string_view qrb_error = "qrb_error";
inline constexpr std::string_view QRB_ufficioso = "QRB_ufficioso";
inline constexpr std::string_view QRB_ufficiale_finale = "QRB_ufficiale_finale";
inline constexpr std::string_view call_in_esame = "call_in_esame";
inline constexpr std::string_view loca_in_esame = "loca_in_esame";
inline constexpr std::string_view vis_err = "vis_err";
inline constexpr std::string_view vis_err2 = "vis_err2";
inline constexpr std::string_view visualizza_doppi = "visualizza_doppi";

// The station under check and its verdict buttons.
inline constexpr std::string_view N_dubbi = "N_dubbi";
inline constexpr std::string_view Label_simili = "Label_simili";
inline constexpr std::string_view Label12 = "Label12";
inline constexpr std::string_view Lbl_prov = "Lbl_prov";
inline constexpr std::string_view internet2 = "internet2";
// The unique-call frame's look-up of the selected call on the web.
inline constexpr std::string_view internet = "internet";
inline constexpr std::string_view Tutti_call = "Tutti_call";
inline constexpr std::string_view Tutti_loc = "Tutti_loc";
inline constexpr std::string_view database = "database";
inline constexpr std::string_view Label_err_di_time = "Label_err_di_time";
inline constexpr std::string_view Label_err_di_rst = "Label_err_di_rst";
inline constexpr std::string_view indice_cal = "indice_cal";
inline constexpr std::string_view indice_loc = "indice_loc";
inline constexpr std::string_view unici_call = "unici_call";
inline constexpr std::string_view Labellocator = "Labellocator";
inline constexpr std::string_view Labelcall = "Labelcall";
inline constexpr std::string_view conferma_errore = "conferma_errore";
inline constexpr std::string_view errore_call = "errore_call";
inline constexpr std::string_view Label11 = "Label11";
inline constexpr std::string_view Label3 = "Label3";
inline constexpr std::string_view Label25 = "Label25";
inline constexpr std::string_view no_errore = "no_errore";
inline constexpr std::string_view QSO_ok = "QSO_ok";

// The unique-call area.
inline constexpr std::string_view nasondi = "nasondi";
inline constexpr std::string_view troppi_numeri = "troppi_numeri";
inline constexpr std::string_view Line1 = "Line1";
inline constexpr std::string_view Line8 = "Line8";
inline constexpr std::string_view Line9 = "Line9";
inline constexpr std::string_view lista_notlog = "lista_notlog";
inline constexpr std::string_view Call_unici = "Call_unici";
// Enabled together with ric_in_quel_locatore only at the end of carica_archivi; a load that fails
// returns first and leaves both as they were.
inline constexpr std::string_view cerca_su_tutto = "cerca_su_tutto";
inline constexpr std::string_view ric_in_quel_locatore = "ric_in_quel_locatore";
inline constexpr std::string_view Messaggio = "Messaggio";
inline constexpr std::string_view totlogesteri = "totlogesteri";
inline constexpr std::string_view log_uguali = "log_uguali";
inline constexpr std::string_view log_diverso = "log_diverso";
inline constexpr std::string_view Label7 = "Label7";
inline constexpr std::string_view OM_UN_ok = "OM_UN_ok";

// The not-in-log stage.
inline constexpr std::string_view Lista_simili = "Lista_simili";
inline constexpr std::string_view NO_in_log = "NO_in_log";
inline constexpr std::string_view vedi_log2 = "vedi_log2";
inline constexpr std::string_view num_unici = "num_unici";
inline constexpr std::string_view Label_info_not = "Label_info_not";
inline constexpr std::string_view Label_extra_info_not = "Label_extra_info_not";
inline constexpr std::string_view vis = "vis";
inline constexpr std::string_view Label22 = "Label22";
// The unique-call frame's controls the not-in-log stage hides or shows.
inline constexpr std::string_view messaggio_locatore = "messaggio_locatore";
inline constexpr std::string_view List2_unici = "List2_unici";
inline constexpr std::string_view cerca_probabile = "cerca_probabile";
inline constexpr std::string_view Prob_call_corretto = "Prob_call_corretto";
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Label14 = "Label14";
inline constexpr std::string_view Label32 = "Label32";
inline constexpr std::string_view call_scorretto = "call_scorretto";
inline constexpr std::string_view Label18 = "Label18";
inline constexpr std::string_view lista_call_unici = "lista_call_unici";
inline constexpr std::string_view Label13 = "Label13";
inline constexpr std::string_view Line2 = "Line2";
inline constexpr std::string_view Line3 = "Line3";
inline constexpr std::string_view Line4 = "Line4";
inline constexpr std::string_view Line5 = "Line5";
inline constexpr std::string_view Line6 = "Line6";
inline constexpr std::string_view Line7 = "Line7";
inline constexpr std::string_view Label_unici = "Label_unici";
inline constexpr std::string_view Errore_locatore = "Errore_locatore";
inline constexpr std::string_view messaggio_unici = "messaggio_unici";
inline constexpr std::string_view marca_unico = "marca_unico";
inline constexpr std::string_view error_call_unici = "error_call_unici";
inline constexpr std::string_view ok_call_unici = "ok_call_unici";
inline constexpr std::string_view log_call = "log_call";
inline constexpr std::string_view log_calldacercare = "log_calldacercare";
inline constexpr std::string_view Label16 = "Label16";
inline constexpr std::string_view Label17 = "Label17";

// Menus.
inline constexpr std::string_view load_cla_banda = "load_cla_banda";
inline constexpr std::string_view exit = "exit";
inline constexpr std::string_view Visualizza_solo_classifica = "Visualizza_solo_classifica";
// Disabled once carica_archivi completes and enabled again on return from the band classification;
// hidden while the archive window is shown and shown again when it closes.
inline constexpr std::string_view Vis_archivio = "Vis_archivio";
// Made visible when the archive window opens and hidden when it closes.
inline constexpr std::string_view chiudi_archivio = "chiudi_archivio";
inline constexpr std::string_view visualizza_qso_doppi = "visualizza_qso_doppi";
inline constexpr std::string_view vis_mess = "vis_mess";
inline constexpr std::string_view Visualizza_pulsante_aggiorna = "Visualizza_pulsante_aggiorna";
inline constexpr std::string_view elimina_L = "elimina_L";
// Opens or closes the archive window according to ArchiviConsole's visibility flag; each open and
// close handler rewrites its caption.
inline constexpr std::string_view espandi_archivio = "espandi_archivio";
inline constexpr std::string_view opzioni = "opzioni";
inline constexpr std::string_view no_control_time = "no_control_time";
inline constexpr std::string_view assegna_errore_qso = "assegna_errore_qso";
inline constexpr std::string_view Check5 = "Check5";
inline constexpr std::string_view check6 = "check6";
inline constexpr std::string_view check7 = "check7";
inline constexpr std::string_view check8 = "check8";
inline constexpr std::string_view check9 = "check9";
inline constexpr std::string_view check10 = "check10";
inline constexpr std::string_view check12 = "check12";
inline constexpr std::string_view NOT_IN_LOG = "NOT_IN_LOG";
inline constexpr std::string_view NO_piumeno1 = "NO_piumeno1";
// The option of the tick box "RST + NUM" (`Check_RST_NUM`) in "Opzioni di controllo", which the console
// offers before any station is taken: the box itself shows only with a station's check.
inline constexpr std::string_view menu_RST_NUM = "menu_RST_NUM";

// The log comparison's searches: the captions of the two logs, the rating legend, the exchanged numbers,
// the typed-call box and its button, the exact search's and the similar-call search's buttons.
inline constexpr std::string_view Label_info_errati = "Label_info_errati";
// These names, with Label_info_errati above, Label16, Label17 and log_calldacercare from the
// unique-call area and vis from the not-in-log stage, are the eleven of kRicerca, and each of them
// is also in kTutti.
inline constexpr std::string_view ha_ricevuto = "ha_ricevuto";
inline constexpr std::string_view ha_trasmesso = "ha_trasmesso";
inline constexpr std::string_view ric_visualiz = "ric_visualiz";
inline constexpr std::string_view Text2 = "Text2";
inline constexpr std::string_view Lbl_qso_err = "Lbl_qso_err";
inline constexpr std::string_view Cerca_con_like = "Cerca_con_like";

// The row of buttons under the classification that a view of a row's logs hides and every way out of the
// view brings back ("ordina" and the traffic light go with it where the view's owner says).
inline constexpr std::array<std::string_view, 8> kRigaPulsanti{
    elenco, Solo_Classifica, torna_menu, unici, cek_rst, aggiorna_punt_class, Cek_pro, control_time,
};

// The searches' controls (also in `kTutti`).
inline constexpr std::array<std::string_view, 11> kRicerca{
    Label16, Label17,           Label_info_errati, ha_ricevuto, ha_trasmesso,   ric_visualiz,
    Text2,   log_calldacercare, Lbl_qso_err,       vis,         Cerca_con_like,
};

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 150> kTutti{
    Lista_err_prov,
    Check_RST_NUM,
    Label_err_di_prov,
    BarI,
    ha_ricevuto,
    ha_trasmesso,
    Lbl_qso_err,
    Frame1,
    Attendi_calcolo,
    Frame_chk_rst,
    ric_notinlog,
    Controllo_terminato,
    Frame_Classifica_gene_banda,
    Frame_Log_errori_tempo,
    Frame_Controllo_locatori,
    Frame_fine_controllo,
    Frame_unici,
    Option1,
    Option2,
    primo_carico,
    exit_frame_caricacla,
    La_info,
    elenco,
    unici,
    cek_rst,
    aggiorna_punt_class,
    ordina,
    torna_menu,
    Solo_Classifica,
    Cek_pro,
    control_time,
    not_,
    prossimo,
    Picture_semaf,
    Label_info010,
    bandaesame,
    Label_control_time,
    Bar2,
    listacall_banda,
    List_errori,
    titoli,
    n_cla,
    evidenzia,
    primo_dacontrollare,
    chiudi,
    List_log_call_esame,
    List_log_corrispondente,
    convalida_qso_time,
    conf_err_time,
    cerca_qso2,
    cerca_senza_like,
    cerca_qso3,
    cerca_qso_rst,
    cerca_primo_qso,
    check_N_ric,
    Labelcallterminato,
    Nonelui,
    conf_err_RST,
    vis_log,
    vedi_locator,
    conf_err_PRO,
    convalida_qso_prov,
    Label26,
    Label29,
    Label30,
    Label_banda,
    Locatore_in_log_arrivato,
    Lista_err_orario,
    Lista_dubbi,
    Lista_locatori,
    kmerr,
    Text3,
    infoloc,
    qrb_error,
    QRB_ufficioso,
    QRB_ufficiale_finale,
    call_in_esame,
    loca_in_esame,
    vis_err,
    vis_err2,
    visualizza_doppi,
    nasondi,
    troppi_numeri,
    Line1,
    Line8,
    Line9,
    lista_notlog,
    Call_unici,
    cerca_su_tutto,
    ric_in_quel_locatore,
    Messaggio,
    totlogesteri,
    log_uguali,
    log_diverso,
    Label7,
    OM_UN_ok,
    load_cla_banda,
    exit,
    Visualizza_solo_classifica,
    Vis_archivio,
    chiudi_archivio,
    visualizza_qso_doppi,
    vis_mess,
    Visualizza_pulsante_aggiorna,
    elimina_L,
    espandi_archivio,
    opzioni,
    no_control_time,
    assegna_errore_qso,
    Check5,
    check6,
    check7,
    check8,
    check9,
    check10,
    check12,
    NOT_IN_LOG,
    NO_piumeno1,
    menu_RST_NUM,
    N_dubbi,
    Label_simili,
    Label12,
    Lbl_prov,
    internet2,
    internet,
    Tutti_call,
    Tutti_loc,
    database,
    Label_err_di_time,
    Label_err_di_rst,
    indice_cal,
    indice_loc,
    unici_call,
    Labellocator,
    Labelcall,
    conferma_errore,
    errore_call,
    Label11,
    Label3,
    Label25,
    no_errore,
    QSO_ok,
    Label16,
    Label17,
    Label_info_errati,
    ric_visualiz,
    Text2,
    log_calldacercare,
    vis,
    Cerca_con_like,
};
} // namespace ctl::check

namespace ctl::archivio {
// The archive window's own objectName; ArchiviConsole passes the names below to the Screen that
// its host's archivio() returns.
inline constexpr std::string_view kFinestra = "Volpe_brughi_19_archivio";
inline constexpr std::string_view Frame_archivio = "Frame_archivio";
// Gets one row per decoded book record, appended in order by leggi_book.
inline constexpr std::string_view lista_archivio = "lista_archivio";
// Shows n_archivio_call() as text, set after each book read and each time the window is opened.
inline constexpr std::string_view tot_in_archivio = "tot_in_archivio";
// The search button: its handler asks for text, proposing the call last chosen, upper-cases it as
// ASCII and looks for it inside every book row.
inline constexpr std::string_view cerca = "cerca";
// Cleared at the start of every search, even one the operator ends with an empty answer; then it
// gets each row that matches, or a single not-found message when none does.
inline constexpr std::string_view Lista_trovati = "Lista_trovati";
// Hides the archive window through nascondi_archivio, which puts the menu captions back only when
// the window was shown. The six names from Frame_archivio to here, kFinestra apart, make up this
// namespace's kTutti.
inline constexpr std::string_view Command1 = "Command1";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 6> kTutti{
    Frame_archivio, lista_archivio, tot_in_archivio, cerca, Lista_trovati, Command1,
};
} // namespace ctl::archivio

} // namespace volpe
