/*
 * Opens an address in the desktop's browser only when it parses as a valid https URL in strict
 * mode; otherwise it returns without a word.
 */
#include "check/console/ui/qt_web_pages.h"

#include <QDesktopServices>
#include <QUrl>

namespace volpe {

void QtWebPages::apri(const std::string& indirizzo) {
    const QUrl url(QString::fromLatin1(indirizzo.data(), static_cast<qsizetype>(indirizzo.size())),
                   QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https"))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace volpe
