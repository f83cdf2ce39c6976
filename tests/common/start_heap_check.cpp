// The start's heap, in a process of its own (it changes the allocator's limits):
//   start_heap_check untouched  a fresh 2 MB block faults in page by page
//   start_heap_check touched    after PrepareStartHeap and TouchStartHeap it is there already
//   start_heap_check settled    the window's first paint brings the usual limits back
//                               and returns the untouched heap to the system
//   start_heap_check buffers    a shown window's buffer is faulted in beside the
//                               painting thread, and the first paint lands in it
// Exit status 0 when the check holds; a message on stderr otherwise; 77 (skipped)
// for the heap's checks under a sanitizer, whose allocator stands in for glibc's.
#include "common/startheap.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t Block = size_t(2) << 20;
constexpr long BlockPages = long(Block / 4096);

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Faults taken while a fresh block of 2 MB is allocated and written.
long FaultsOfFreshBlock()
{
    const long before = MinorFaults();
    char *block = static_cast<char *>(malloc(Block));
    memset(block, 1, Block);
    // The block must be written for real, not optimised away with its free.
    asm volatile("" : : "r"(block) : "memory");
    const long faults = MinorFaults() - before;
    free(block);
    return faults;
}

int Fail(const char *what, long value)
{
    fprintf(stderr, "%s: %ld\n", what, value);
    return 1;
}

// The image a shown top-level window paints into.
QImage *BufferOf(QWidget &window)
{
    QBackingStore *store = window.backingStore();
    if (!store)
        return nullptr;
    if (store->size() != window.size())
        store->resize(window.size());
    QPaintDevice *device = store->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

// Pages of the image's whole pages that are not in memory.
long PagesOut(const QImage &image)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(image.constBits());
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + uintptr_t(image.sizeInBytes())) & ~(page - 1);
    std::vector<unsigned char> in((end - first) / page);
    if (mincore(reinterpret_cast<void *>(first), end - first, in.data()) != 0)
        return -1;
    long out = 0;
    for (unsigned char c : in)
        out += (c & 1) ? 0 : 1;
    return out;
}

// Faults taken while the whole image is written, as a paint would.
long FaultsOfWriting(QImage &image)
{
    const long before = MinorFaults();
    memset(image.bits(), 0x7f, size_t(image.sizeInBytes()));
    asm volatile("" : : "r"(image.constBits()) : "memory");
    return MinorFaults() - before;
}

struct PaintSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

int CheckWindowBuffers(int argc, char **argv)
{
    // No start heap here: a large buffer comes fresh from the system.
    QApplication app(argc, argv);
    QWidget touched;
    QWidget control;
    for (QWidget *window : {&touched, &control}) {
        window->resize(973, 592);
        window->setAutoFillBackground(true);
        window->setPalette(QPalette(QColor(0x62, 0x40, 0x11)));
        window->show();
    }
    QImage *buffer = BufferOf(touched);
    QImage *controlBuffer = BufferOf(control);
    if (!buffer || !controlBuffer)
        return Fail("no image behind the windows, buffer", buffer ? 1 : 0);
    const long pages = long(buffer->sizeInBytes() / sysconf(_SC_PAGESIZE));
    if (PagesOut(*buffer) < pages / 2)
        return Fail("the fresh buffer was in memory already, pages out", PagesOut(*buffer));

    TouchWindowBuffers({nullptr, &touched});
    QElapsedTimer clock;
    clock.start();
    while (PagesOut(*buffer) > 0 && clock.elapsed() < 5000)
        usleep(1000);
    if (PagesOut(*buffer) != 0)
        return Fail("pages of the touched buffer still out", PagesOut(*buffer));
    const long faults = FaultsOfWriting(*buffer);
    const long controlFaults = FaultsOfWriting(*controlBuffer);
    if (controlFaults < pages / 2)
        return Fail("writing an untouched buffer took too few faults to tell", controlFaults);
    // Against the untouched window rather than zero: under a sanitizer the
    // write also faults in its shadow, an eighth of the buffer.
    if (faults * 4 >= controlFaults)
        return Fail("writing the touched buffer still faulted", faults);

    // The first paint still goes into the buffer touched ahead of it.
    PaintSeen paint;
    touched.installEventFilter(&paint);
    clock.restart();
    while (!paint.seen && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    QImage *painted = BufferOf(touched);
    if (!paint.seen || !painted)
        return Fail("the touched window did not paint, seen", paint.seen ? 1 : 0);
    if (painted->constBits() != buffer->constBits())
        return Fail("the first paint went to another buffer", 0);
    const QRgb ground = painted->pixel(painted->width() / 2, painted->height() / 2);
    if (qRed(ground) != 0x62 || qGreen(ground) != 0x40 || qBlue(ground) != 0x11)
        return Fail("the first paint did not fill the touched buffer, pixel", long(ground));
    return 0;
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLORY_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TALLORY_OWN_ALLOCATOR 1
#endif

int RunCheck(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "buffers") == 0)
        return CheckWindowBuffers(argc, argv);
    if (std::strcmp(mode, "untouched") == 0) {
        const long faults = FaultsOfFreshBlock();
        return faults >= BlockPages / 2 ? 0 : Fail("an untouched block took too few faults to tell", faults);
    }
    PrepareStartHeap();
    TouchStartHeap();
    if (std::strcmp(mode, "touched") == 0) {
        const long faults = FaultsOfFreshBlock();
        return faults < BlockPages / 8 ? 0 : Fail("a block from the touched heap still faulted", faults);
    }
    if (std::strcmp(mode, "settled") != 0)
        return Fail("unknown mode, argument count", argc);

    QApplication app(argc, argv);
    if (mallinfo2().keepcost < Block)
        return Fail("the touched heap was not kept until the start settled", long(mallinfo2().keepcost));
    QWidget window;
    window.resize(200, 100);
    SettleStartHeapAfterFirstPaint(&window);
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (mallinfo2().keepcost >= Block && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (mallinfo2().keepcost >= Block)
        return Fail("the unused heap stayed after the first paint", long(mallinfo2().keepcost));
    const long faults = FaultsOfFreshBlock();
    return faults >= BlockPages / 2 ? 0 : Fail("large blocks still came from the heap after the start", faults);
}

int main(int argc, char **argv)
{
#ifdef TALLORY_OWN_ALLOCATOR
    // The window buffers do not depend on the allocator.
    if (argc < 2 || std::strcmp(argv[1], "buffers") != 0)
        return 77;
#endif
    return RunCheck(argc, argv);
}
