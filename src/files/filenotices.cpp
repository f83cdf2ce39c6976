/*
 * Returns the FileNotifier kept by TheNotifier; the scheme files emit their notices through it.
 */
#include "files/filenotices.h"

#include "common/registries.h"

FileNotifier &FileNotices() { return TheNotifier<FileNotifier>(); }
