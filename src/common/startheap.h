#pragma once
// The heap of the program's start.
//
// The first frame's buffers, the window's backing store above all, are touched
// for the first time while it is painted, and every new page costs the
// painting thread a fault (several microseconds on a virtual machine: a
// thousand of them come to milliseconds). So while the program starts, large
// blocks come from the heap too, and the early thread touches the heap the
// start will use in one go, beside the main thread. Once the main window has
// painted, the allocator's usual limits come back and what the start did not
// use is returned to the system. All of it is glibc's; elsewhere it does nothing.
// The windows' own buffers are faulted in the same way, beside the main thread,
// once the windows are shown (Linux).
#include <QList>

class QWidget;

// First thing in main, before any other thread: one heap for every thread, and
// large blocks from it until the start has settled.
void PrepareStartHeap();

// Touches the heap the start will use (about what the first frame allocates);
// on a thread of its own (the early fontconfig thread), after PrepareStartHeap.
// Does nothing unless PrepareStartHeap was called.
void TouchStartHeap();

// After window's first paint: the allocator's usual limits, and the unused
// heap back to the system. Does nothing unless PrepareStartHeap was called.
void SettleStartHeapAfterFirstPaint(QWidget *window);

// After the first windows are shown, before they paint: faults in, on a thread
// of its own, the buffers they will paint into where these are not in memory
// yet. On X a window's buffer is shared memory fresh from the server, which the
// painting thread would otherwise fault in page by page. Windows in the order
// they paint; null and hidden ones are passed over. Linux only.
void TouchWindowBuffers(const QList<QWidget *> &windows);
