#pragma once
// The one way the help program reaches the web browser. The program uses the
// desktop opener; tests install one that records the address instead.
#include <QUrl>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the address was handed on; never blocks.
    virtual bool openUrl(const QUrl &url) = 0;
};

// Hands the address to the desktop's default browser, never through a shell.
class DesktopLinkOpener : public LinkOpener {
public:
    bool openUrl(const QUrl &url) override;
};

// The site host of the maker's web pages, fixed when the program is built.
QString SiteHost();
// The https address of a link label's caption ("host/path"); invalid when the
// caption does not make a plain https address.
QUrl LinkAddress(const QString &caption);
