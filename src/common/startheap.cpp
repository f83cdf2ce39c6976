#include "common/startheap.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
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

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
// The whole pages of a block.
struct PageRange {
    uintptr_t first = 0;
    uintptr_t end = 0;
};

PageRange WholePages(const void *block, size_t bytes)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    return {(start + page - 1) & ~(page - 1), (start + bytes) & ~(page - 1)};
}

// Faults the pages in with one call; a hint, so failure is harmless.
void Populate(PageRange range)
{
    if (range.end > range.first)
        madvise(reinterpret_cast<void *>(range.first), range.end - range.first, MADV_POPULATE_WRITE);
}

bool InMemory(PageRange range)
{
    if (range.end <= range.first)
        return true;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((range.end - range.first) / page);
    if (mincore(reinterpret_cast<void *>(range.first), range.end - range.first, pages.data()) != 0)
        return true;  // cannot tell: leave it be
    return std::all_of(pages.begin(), pages.end(), [](unsigned char in) { return in & 1; });
}

// The thread of TouchWindowBuffers, joined before the next one and at exit.
struct BufferToucher {
    std::thread thread;
    ~BufferToucher() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};

BufferToucher &Toucher()
{
    static BufferToucher toucher;
    return toucher;
}
#endif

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
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (!prepared)
        return;
    // Taken from the top of the heap and given back to it at once: the pages
    // stay, faulted in by one call, for the allocations that follow.
    char *block = static_cast<char *>(malloc(StartHeapBytes));
    if (!block)
        return;
    Populate(WholePages(block, StartHeapBytes));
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

void TouchWindowBuffers(const QList<QWidget *> &windows)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Platforms whose buffer is an image the size of the window from resize()
    // on; elsewhere it may only come with the first paint.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))
        return;
    std::vector<PageRange> untouched;
    for (QWidget *window : windows) {
        if (!window || !window->isVisible() || !window->isWindow())
            continue;
        QBackingStore *store = window->backingStore();
        if (!store)
            continue;
        // The size the first paint would give it.
        if (store->size() != window->size())
            store->resize(window->size());
        QPaintDevice *device = store->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            continue;
        const auto *image = static_cast<const QImage *>(device);
        const PageRange pages = WholePages(image->constBits(), size_t(image->sizeInBytes()));
        if (!InMemory(pages))
            untouched.push_back(pages);
    }
    if (untouched.empty())
        return;
    Toucher().wait();
    // Populating never changes what a page holds: should a buffer be gone by
    // then (the window closed or resized), the call fails or faults pages in
    // early, nothing worse.
    Toucher().thread = std::thread([untouched] {
        for (const PageRange &pages : untouched)
            Populate(pages);
    });
#else
    (void)windows;
#endif
}
