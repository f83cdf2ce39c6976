#include "common/startheap.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

bool prepared = false;
constexpr int SettleAtLatestMs = 5000;

#ifdef __GLIBC__
// The first frame allocates about this much, the 2.3 MB of the main window's
// backing store included.
constexpr size_t StartHeapBytes = size_t(4) << 20;
// Blocks below this come from the heap while the program starts: a window's
// backing store on any usual screen (32 MB, the most glibc documents).
constexpr int StartMmapThreshold = 32 << 20;
// glibc's own starting values, restored once the start has settled.
constexpr int UsualMmapThreshold = 128 * 1024;
constexpr int UsualTrimThreshold = 128 * 1024;
#endif

// The allocator's usual limits, and the heap the start did not use back to the system.
void SettleStartHeap()
{
#ifdef __GLIBC__
    if (!prepared)
        return;
    prepared = false;
    mallopt(M_MMAP_THRESHOLD, UsualMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, UsualTrimThreshold);
    malloc_trim(0);
#endif
}

// Settles the heap once the window's first paint pass is over.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &SettleStartHeap);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void PrepareStartHeap()
{
#ifdef __GLIBC__
    // One heap for every thread: the early thread's allocations are fontconfig's
    // configuration, kept for the whole session, and a heap of its own would
    // hold a hundred KB more for good. The program's few threads hardly ever
    // allocate at once.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, StartMmapThreshold);
    // The touched heap stays until the start has settled.
    mallopt(M_TRIM_THRESHOLD, StartMmapThreshold);
    prepared = true;
#endif
}

void TouchStartHeap()
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (!prepared)
        return;
    // Taken from the top of the heap and given back to it at once: the pages
    // stay, faulted in by one call, for the allocations that follow.
    char *block = static_cast<char *>(malloc(StartHeapBytes));
    if (!block)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + StartHeapBytes) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);  // a hint: failure is harmless
    free(block);
#endif
}

void SettleStartHeapAfterFirstPaint(QWidget *window)
{
    if (!prepared || !window)
        return;
    new FirstPaintWatch(window);
    // A window that is never painted (started minimised) settles it all the same.
    QTimer::singleShot(SettleAtLatestMs, window, &SettleStartHeap);
}
