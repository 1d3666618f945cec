#pragma once
// The colour code of fixed resistors: band colour tables, text and number conversions, and the
// two calculations of the main window; the other markings a resistor carries (bands of every count,
// SMD codes, the E-series) and what the windows' result labels tell of them. Standard library only.

#include "core/bandcode.h"
#include "core/bands.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/eseries.h"
#include "core/markedvalue.h"
#include "core/resistance.h"
#include "core/resulttips.h"
#include "core/smdcode.h"
#include "core/valuecolours.h"
