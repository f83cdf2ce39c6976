#include "files/filenotices.h"

#include "common/registries.h"

FileNotifier &FileNotices()
{
    static FileNotifier notifier;
    AddRegistryReset([] { QObject::disconnect(&FileNotices(), nullptr, nullptr, nullptr); });
    return notifier;
}
