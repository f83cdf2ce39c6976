#include "surface/schemenotices.h"

#include "common/registries.h"

SchemeNotifier &SchemeNotices()
{
    static SchemeNotifier notifier;
    AddRegistryReset([] { QObject::disconnect(&SchemeNotices(), nullptr, nullptr, nullptr); });
    return notifier;
}
