#include "app/ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace volpe {

bool usa_traduzione_italiana_qt() {
    // The static local runs this lambda only on the first call. The translator is parented to the
    // application instance, and it is deleted at once if loading or installing fails.
    static const bool in_uso = [] {
        auto* traduzione = new QTranslator(QCoreApplication::instance());
        if (traduzione->load(QStringLiteral("qtbase_it"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(traduzione))
            return true;
        delete traduzione;
        return false;
    }();
    return in_uso;
}

} // namespace volpe
