#include "equation/wizardnotices.h"

#include "common/registries.h"

#include <QMetaMethod>

bool WizardNotifier::messBoxConnected() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&WizardNotifier::messBoxRequested));
}

WizardNotifier &WizardNotices()
{
    static WizardNotifier notifier;
    AddRegistryReset([] { QObject::disconnect(&WizardNotices(), nullptr, nullptr, nullptr); });
    return notifier;
}
