#include "common/faces.h"

#include <QFont>
#include <QStringList>

#if TALLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <thread>

namespace {

// The thread of StartFontConfigEarly. Joined before Qt's font database is
// first asked, or at exit at the latest (a joinable thread must not be left).
struct EarlyFontConfig {
    std::thread thread;
    ~EarlyFontConfig() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};

EarlyFontConfig &Early()
{
    static EarlyFontConfig early;
    return early;
}

}  // namespace

void StartFontConfigEarly()
{
#if TALLORY_HAVE_FONTCONFIG
    static bool started = false;
    if (started)
        return;
    started = true;
    // fontconfig keeps one configuration per process and builds it thread-safely;
    // Qt's own FcInit later finds it made.
    Early().thread = std::thread([] { FcInit(); });
#endif
}

void SubstituteMissingFaces()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Early().wait();
    // Windows' small bitmap face: fontconfig would fall back to a wide sans.
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
}
