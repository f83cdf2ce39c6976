/*
 * Returns the scheme windows' one SchemeNotifier, as TheNotifier yields it.
 */
#include "surface/schemenotices.h"

#include "common/registries.h"

SchemeNotifier &SchemeNotices() { return TheNotifier<SchemeNotifier>(); }
