/*
 * Reports whether anything listens for messBoxRequested, and returns the single notifier that
 * TheNotifier keeps.
 */
#include "equation/wizardnotices.h"

#include "common/registries.h"

#include <QMetaMethod>

bool WizardNotifier::messBoxConnected() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&WizardNotifier::messBoxRequested));
}

WizardNotifier &WizardNotices() { return TheNotifier<WizardNotifier>(); }
