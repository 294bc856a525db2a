/*
 * Builds the console's check chain. Each parti_* function gathers the slices of a CheckConsole
 * that one engine may use. The CatenaControlli constructor hands each engine those slices, the
 * shared screen and dialogs, and references to the engines it calls. The driver's four seams are
 * filled with the chain itself, so when the driver asks a stage to act, the call goes through the
 * chain's private overrides to the engine that owns it.
 */
#include "check/console/catena_controlli.h"

namespace volpe {

// Only the driver's parts include affida_stazione() and the context's impostazioni and ricarica.
// It also has the widest set of slices after ConsolePerErrori.
ConsolePerDriver parti_driver(CheckConsole& console) {
    const ConsoleContext& ctx = console.contesto();
    return {console.comandi(),
            console.affida_stazione(),
            console.classifica(),
            ctx.impostazioni,
            ctx.paths,
            ctx.ricarica,
            console.spunte(),
            console.snapshot(),
            console.frame_log(),
            console.lista_errori(),
            console.archivi(),
            console};
}

ConsolePerScambi parti_scambi(CheckConsole& console) {
    return {console.comandi(), console.in_esame(), console.opzioni(), console.frame_log(), console};
}

ConsolePerLocatori parti_locatori(CheckConsole& console) {
    return {console.comandi(),   console.in_esame(), console.classifica(),    console.spunte(),
            console.frame_log(), console.archivi(),  console.call_proposta(), console};
}

ConsolePerNotInLog parti_notlog(CheckConsole& console) {
    return {console.comandi(),
            console.in_esame(),
            console.opzioni(),
            console.classifica(),
            console.lampeggio(),
            console.frame_log(),
            console};
}

ConsolePerRicerche parti_ricerche(CheckConsole& console) {
    return {console.comandi(),        console.in_esame(),  console.classifica(),
            console.contesto().paths, console.frame_log(), console};
}

ConsolePerViste parti_viste(CheckConsole& console) {
    return {console.comandi(),      console.in_esame(),       console.classifica(),
            console.opzioni(),      console.contesto().paths, console.frame_log(),
            console.lista_errori(), console.archivi(),        console};
}

// The console is passed twice because ConsolePerErrori has two separate reference slots that the
// console itself fills.
ConsolePerErrori parti_errori(CheckConsole& console) {
    return {console.comandi(),
            console.in_esame(),
            console.opzioni(),
            console.classifica(),
            console.spunte(),
            console.contesto().paths,
            console.frame_log(),
            console.lampeggio(),
            console.lista_errori(),
            console.archivi(),
            console,
            console};
}

ConsolePerUnici parti_unici(CheckConsole& console) {
    return {console.comandi(),
            console.in_esame(),
            console.opzioni(),
            console.classifica(),
            console.spunte(),
            console.archivi(),
            console.lampeggio(),
            console.frame_log(),
            console.lista_errori(),
            console.call_proposta(),
            console};
}

// Members are built in declaration order, and this list follows it. Every engine is therefore
// built after each engine it takes by reference; for example, ricerche_ follows scambi_, and
// unici_ follows notlog_ and ricerche_. stazione_ receives *this four times as its seams while
// locatori_ through unici_ are still unbuilt, so any seam call made from the driver's own
// constructor would reach unconstructed members. errori_ receives scambi_ as a pointer, not a
// reference.
CatenaControlli::CatenaControlli(CheckConsole& console, Screen& screen, Dialogs& dialogs, Beeper& beeper)
    : stazione_(parti_driver(console), screen, dialogs, *this, *this, *this, *this),
      locatori_(parti_locatori(console), stazione_, screen, dialogs),
      scambi_(parti_scambi(console), stazione_, screen, dialogs),
      ricerche_(parti_ricerche(console), stazione_, scambi_, screen, dialogs, beeper),
      errori_(parti_errori(console), screen, dialogs, stazione_, &scambi_),
      viste_(parti_viste(console), stazione_, ricerche_, scambi_, screen, dialogs),
      notlog_(parti_notlog(console), stazione_, ricerche_, screen, dialogs),
      unici_(parti_unici(console), stazione_, screen, dialogs, notlog_, ricerche_) {}

} // namespace volpe
