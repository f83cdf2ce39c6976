// The start's heap, in a process of its own (it changes the allocator's limits):
//   start_heap_check untouched  a fresh 2 MB block faults in page by page
//   start_heap_check touched    after PrepareStartHeap and TouchStartHeap it is there already
//   start_heap_check settled    the window's first paint brings the usual limits back
//                               and returns the untouched heap to the system
// Exit status 0 when the check holds; a message on stderr otherwise; 77 (skipped)
// under a sanitizer, whose allocator stands in for glibc's.
#include "common/startheap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>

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
    (void)argc;
    (void)argv;
    return 77;
#else
    return RunCheck(argc, argv);
#endif
}
