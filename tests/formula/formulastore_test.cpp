#include "formula/formulastore.h"
#include "testenv.h"
