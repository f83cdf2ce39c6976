#include "linkopener.h"

#include <QDesktopServices>

#ifndef TALLORY_SITE_HOST
#define TALLORY_SITE_HOST "tallory.example.org"
#endif

bool DesktopLinkOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QString SiteHost()
{
    return QStringLiteral(TALLORY_SITE_HOST);
}

QUrl LinkAddress(const QString &caption)
{
    QUrl url(QStringLiteral("https://") + caption, QUrl::StrictMode);
    // Only a plain https address with a host goes to the browser.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}
