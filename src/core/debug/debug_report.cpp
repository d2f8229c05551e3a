/*
 * Defines the one shared report object, which holds no data.
 */
#include "core/debug/debug_report.h"

dbClass Debug;
