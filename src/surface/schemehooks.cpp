/*
 * Keeps one shared SchemeHooks, built on the first call and returned to every caller.
 */
#include "surface/schemehooks.h"

SchemeHooks &Hooks()
{
    static SchemeHooks hooks;
    return hooks;
}
