#pragma once
// The colour code of fixed resistors, standard library only, in two kinds of file:
// the main window's calculations and their tables: colours, conversions, resistance, bands, valuecolours;
// the other markings, the labels' tips and the copied line: bandcode, bandcounts, markedvalue, eseries,
// smdcode, resulttips, resultline; candidates, the ranked readings of bands the user is not sure of.

#include "core/bandcode.h"
#include "core/bandcounts.h"
#include "core/bands.h"
#include "core/candidates.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/eseries.h"
#include "core/markedvalue.h"
#include "core/resistance.h"
#include "core/resultline.h"
#include "core/resulttips.h"
#include "core/smdcode.h"
#include "core/valuecolours.h"
