/*
 * Names, as exact strings, the controls of the main window `Volpe_brughi_00_log` that the engines
 * reach through `Screen`, grouped as menus, buttons, frames, labels and boxes, with `kTutti`
 * gathering them for the window test. A control is found by its objectName, so each string must
 * match the name in the window exactly, case included. The constant names can change freely, but a
 * changed string no longer finds its control. A name added here is checked by the window test only
 * once it is also listed in `kTutti`.
 */
#pragma once
// The control names (objectNames) of the main window `Volpe_brughi_00_log` that the engines change through
// `Screen`. The window test checks that each of them names a control of the window.

namespace volpe::ctl::frm_log {

// Menus and menu items.
inline constexpr const char* kApri = "apri";
// The strings keep the window's own spelling and case, so they mix capitals and lower case
// ("Marcatura" beside "apri"); none of them may be brought to one style.
inline constexpr const char* kMarcatura = "Marcatura";
inline constexpr const char* kAggiornaCategoria = "aggiorna_categoria";
inline constexpr const char* kRestore1KM = "restore_1KM";
inline constexpr const char* kRinominaIta = "Rinomina_ita";
inline constexpr const char* kInserireLog = "Inserire_log";
// "controllo" is a separate control from "controlla_locatori" and "Check_vers".
inline constexpr const char* kControllo = "controllo";
inline constexpr const char* kControllaLocatori = "controlla_locatori";
inline constexpr const char* kStatistiche = "statistiche";
inline constexpr const char* kConfigExcel = "Config_excel";
// This menu item's name is "nome_contest", while the box `kNomeContest` is "NomeContest". The two
// differ only in case and underscore, so each constant must be used for its own control.
inline constexpr const char* kMenuNomeContest = "nome_contest";
inline constexpr const char* kListaErroriEnti = "Lista_errori_enti";
inline constexpr const char* kCheckVers = "Check_vers";
inline constexpr const char* kInfo = "Info";
inline constexpr const char* kUtility = "Utility";

// Buttons.
inline constexpr const char* kCaricaedi = "caricaedi";
// "Marcafile" is a separate control from the menu item "Marcatura".
inline constexpr const char* kMarcafile = "Marcafile";
inline constexpr const char* kPulsanteVisualizzalog = "pulsante_Visualizzalog";
inline constexpr const char* kAggiorna = "Aggiorna";
inline constexpr const char* kOkSalva = "ok_salva";
// "ricarica_file" is a separate control from the frame "Frame_ricarica".
inline constexpr const char* kRicaricaFile = "ricarica_file";

// Frames of the name correction.
inline constexpr const char* kFrameNomefile = "Frame_nomefile";
// Each frame name must match the frame in the window; the engines reach a frame only through this
// string.
inline constexpr const char* kFrameAssegnacat = "Frame_assegnacat";
inline constexpr const char* kFrameRicarica = "Frame_ricarica";

// Labels.
inline constexpr const char* kLabel34 = "Label34";
// The labels keep their numbered names as the window gives them; the number is part of the name
// and cannot be dropped.
inline constexpr const char* kLabel60 = "Label60";
inline constexpr const char* kLabel64 = "Label64";
inline constexpr const char* kLabel70 = "Label70";
inline constexpr const char* kLblCat = "Lbl_cat";
inline constexpr const char* kInserimentoOK = "Inserimento_OK";
// The name is "insautomatico", all lower case, and is a separate control from "Inserimento_OK" and
// "inserimento_fallito".
inline constexpr const char* kInsautomatico = "insautomatico";
inline constexpr const char* kInserimentoFallito = "inserimento_fallito";
inline constexpr const char* kPunteggDecurt = "puntegg_decurt";
inline constexpr const char* kLblCallRinomina = "lbl_call_rinomina";
inline constexpr const char* kNomeFileScelto = "nome_file_scelto";
// "file_rinominato" is a separate control from "rinomina_file" and "Nomedelfile".
inline constexpr const char* kFileRinominato = "file_rinominato";

// Boxes (line edits and the category combo box).
inline constexpr const char* kAllQso = "all_qso";
// The box names below follow their alphabetical order, so a new name can be placed by its
// spelling.
inline constexpr const char* kAltezzadaterra = "altezzadaterra";
inline constexpr const char* kAltriop = "altriop";
// "altriop2" is a separate control from "altriop"; the trailing digit is part of the name.
inline constexpr const char* kAltriop2 = "altriop2";
inline constexpr const char* kAntenna = "antenna";
inline constexpr const char* kAsl = "asl";
// "Banda" starts with a capital letter, so the lookup by name is case-sensitive here.
inline constexpr const char* kBanda = "Banda";
inline constexpr const char* kBBS = "BBS";
inline constexpr const char* kBonuscambi = "bonuscambi";
inline constexpr const char* kBonusDXCC = "BonusDXCC";
inline constexpr const char* kBonuswwl = "bonuswwl";
inline constexpr const char* kCalldx = "calldx";
inline constexpr const char* kCallmio = "callmio";
inline constexpr const char* kCallusato = "Callusato";
// "categoria" is a separate control from the box "codicecategoria", the box "newcate" and the
// label "Lbl_cat".
inline constexpr const char* kCategoria = "categoria";
inline constexpr const char* kCitta = "citta";
inline constexpr const char* kClub = "club";
inline constexpr const char* kCodSez = "cod_sez";
inline constexpr const char* kCodicecategoria = "codicecategoria";
inline constexpr const char* kCodicepostale = "codicepostale";
inline constexpr const char* kCodscambiato = "codscambiato";
// "Datafine" starts with a capital and "datainizio" does not; each string must keep its own case.
inline constexpr const char* kDatafine = "Datafine";
inline constexpr const char* kDatainizio = "datainizio";
inline constexpr const char* kDescrizione = "descrizione";
inline constexpr const char* kDifferenza = "differenza";
inline constexpr const char* kDoppi = "doppi";
// "doppi_rilevati" is a separate control from "doppi".
inline constexpr const char* kDoppiRilevati = "doppi_rilevati";
inline constexpr const char* kFinale = "finale";
inline constexpr const char* kFrequenza = "frequenza";
inline constexpr const char* kIndirizzo = "indirizzo";
inline constexpr const char* kLocdx = "locdx";
inline constexpr const char* kLocusato = "locusato";
inline constexpr const char* kMoltdiband = "moltdiband";
inline constexpr const char* kMoltDXCC = "moltDXCC";
inline constexpr const char* kMoltscambi = "moltscambi";
inline constexpr const char* kMoltwwl = "moltwwl";
inline constexpr const char* kNazione = "nazione";
inline constexpr const char* kNewcate = "newcate";
inline constexpr const char* kNomeSez = "nome_sez";
inline constexpr const char* kNomecognome = "nomecognome";
// The box "NomeContest" is a separate control from the menu item "nome_contest"
// (`kMenuNomeContest`).
inline constexpr const char* kNomeContest = "NomeContest";
inline constexpr const char* kNomedelfile = "Nomedelfile";
inline constexpr const char* kNumscambi = "numscambi";
inline constexpr const char* kPaesiDXCC = "paesiDXCC";
inline constexpr const char* kPbscambi = "pbscambi";
inline constexpr const char* kPercMem = "perc_mem";
inline constexpr const char* kPercentuale = "percentuale";
inline constexpr const char* kPotenza = "potenza";
inline constexpr const char* kPuntibonus = "Puntibonus";
inline constexpr const char* kPuntiDXCC = "PuntiDXCC";
inline constexpr const char* kPuntiqrb = "puntiqrb";
inline constexpr const char* kQRB = "QRB";
// "QRB_X1", "QRB", "qrbdx" and "qrbkm" are four separate controls; they differ by case and suffix
// only.
inline constexpr const char* kQRBX1 = "QRB_X1";
inline constexpr const char* kQrbdx = "qrbdx";
inline constexpr const char* kQrbkm = "qrbkm";
inline constexpr const char* kQsoerr = "qsoerr";
inline constexpr const char* kQsovalidi = "qsovalidi";
inline constexpr const char* kQthcontest = "qthcontest";
// "qthcontest2" is a separate control from "qthcontest".
inline constexpr const char* kQthcontest2 = "qthcontest2";
inline constexpr const char* kRicevitore = "ricevitore";
inline constexpr const char* kRinominaFile = "rinomina_file";
inline constexpr const char* kSezALog = "sez_a_log";
inline constexpr const char* kSommaqrb = "sommaqrb";
inline constexpr const char* kSquares = "squares";
inline constexpr const char* kTelefono = "telefono";
// "Text5" keeps its capital letter and its digit as the window names it.
inline constexpr const char* kText5 = "Text5";
inline constexpr const char* kTmpContest = "tmp_contest";
inline constexpr const char* kTrasmettitore = "trasmettitore";
// The last box name, which closes `kTutti` too; a name added after it must be appended to that
// array as well.
inline constexpr const char* kUltimoCall = "ultimo_call";

// Every name above.
inline constexpr const char* kTutti[] = {kApri,
                                         kMarcatura,
                                         kAggiornaCategoria,
                                         kRestore1KM,
                                         kRinominaIta,
                                         kInserireLog,
                                         kControllo,
                                         kControllaLocatori,
                                         kStatistiche,
                                         kConfigExcel,
                                         kMenuNomeContest,
                                         kListaErroriEnti,
                                         kCheckVers,
                                         kInfo,
                                         kUtility,
                                         kCaricaedi,
                                         kMarcafile,
                                         kPulsanteVisualizzalog,
                                         kAggiorna,
                                         kOkSalva,
                                         kRicaricaFile,
                                         kFrameNomefile,
                                         kFrameAssegnacat,
                                         kFrameRicarica,
                                         kLabel34,
                                         kLabel60,
                                         kLabel64,
                                         kLabel70,
                                         kLblCat,
                                         kInserimentoOK,
                                         kInsautomatico,
                                         kInserimentoFallito,
                                         kPunteggDecurt,
                                         kLblCallRinomina,
                                         kNomeFileScelto,
                                         kFileRinominato,
                                         kAllQso,
                                         kAltezzadaterra,
                                         kAltriop,
                                         kAltriop2,
                                         kAntenna,
                                         kAsl,
                                         kBanda,
                                         kBBS,
                                         kBonuscambi,
                                         kBonusDXCC,
                                         kBonuswwl,
                                         kCalldx,
                                         kCallmio,
                                         kCallusato,
                                         kCategoria,
                                         kCitta,
                                         kClub,
                                         kCodSez,
                                         kCodicecategoria,
                                         kCodicepostale,
                                         kCodscambiato,
                                         kDatafine,
                                         kDatainizio,
                                         kDescrizione,
                                         kDifferenza,
                                         kDoppi,
                                         kDoppiRilevati,
                                         kFinale,
                                         kFrequenza,
                                         kIndirizzo,
                                         kLocdx,
                                         kLocusato,
                                         kMoltdiband,
                                         kMoltDXCC,
                                         kMoltscambi,
                                         kMoltwwl,
                                         kNazione,
                                         kNewcate,
                                         kNomeSez,
                                         kNomecognome,
                                         kNomeContest,
                                         kNomedelfile,
                                         kNumscambi,
                                         kPaesiDXCC,
                                         kPbscambi,
                                         kPercMem,
                                         kPercentuale,
                                         kPotenza,
                                         kPuntibonus,
                                         kPuntiDXCC,
                                         kPuntiqrb,
                                         kQRB,
                                         kQRBX1,
                                         kQrbdx,
                                         kQrbkm,
                                         kQsoerr,
                                         kQsovalidi,
                                         kQthcontest,
                                         kQthcontest2,
                                         kRicevitore,
                                         kRinominaFile,
                                         kSezALog,
                                         kSommaqrb,
                                         kSquares,
                                         kTelefono,
                                         kText5,
                                         kTmpContest,
                                         kTrasmettitore,
                                         kUltimoCall};

} // namespace volpe::ctl::frm_log
