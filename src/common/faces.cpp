#include "common/faces.h"

#include "common/startheap.h"

#include <QApplication>
#include <QFontDatabase>
#include <qpa/qplatformfontdatabase.h>

#if TALLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <thread>

namespace {

struct KnownFace {
    const char *face;
    const char *standIns[2];  // in order of preference; unused places are null
};

// The metric-compatible faces fontconfig itself prefers for the Windows faces,
// in its order, and for Windows' small bitmap face the narrow sans the program
// has always drawn it in (or Arial Narrow itself where that is installed).
const KnownFace KnownFaces[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Arial Narrow", {"Liberation Sans Narrow", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Small Fonts", {"Liberation Sans Narrow", "Arial Narrow"}},
};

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
    Early().thread = std::thread([] {
        TouchStartHeap();
        FcInit();
    });
#endif
}

std::vector<FaceStandIn> MissingFaceStandIns(const QStringList &installed)
{
    std::vector<FaceStandIn> ties;
    for (const KnownFace &known : KnownFaces) {
        const QString face = QString::fromLatin1(known.face);
        if (installed.contains(face, Qt::CaseInsensitive))
            continue;
        for (const char *candidate : known.standIns) {
            if (!candidate)
                break;
            const QString standIn = QString::fromLatin1(candidate);
            if (installed.contains(standIn, Qt::CaseInsensitive)) {
                ties.push_back({face, standIn});
                break;
            }
        }
    }
    return ties;
}

void TieMissingFacesToStandIns()
{
    static bool tied = false;
    if (tied)
        return;
    tied = true;
    Early().wait();
    for (const FaceStandIn &tie : MissingFaceStandIns(QFontDatabase::families()))
        QPlatformFontDatabase::registerAliasToFontFamily(tie.standIn, tie.face);
}

void UseTextHinting()
{
    QFont font = QApplication::font();
    font.setHintingPreference(TextHinting);
    QApplication::setFont(font);
}
