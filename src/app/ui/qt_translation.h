#pragma once
// Qt's own Italian texts for its standard buttons and dialogs (the Italian words for "Yes", "No" and
// "Cancel"), taken from the translations installed with Qt (qtbase_it.qm in Qt's translations folder).

namespace volpe {

// Installs the translation once for the running application (later calls change nothing). Without the file
// the program goes on with Qt's English texts; the result says whether the Italian texts are in use.
bool usa_traduzione_italiana_qt();

} // namespace volpe
