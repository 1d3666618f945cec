#pragma once
// The colour code of fixed resistors, standard library only, in two kinds of file:
// the main window's calculations and their tables: colours, conversions, resistance, bands, valuecolours;
// the other markings and what the windows add to them: bandcode, bandcounts, candidates, marking,
// rankedline, markedvalue, eseries, smdcode, resulttips, resultline, text; the list of parts read and
// where it is kept: partlist, listpath.

#include "core/bandcode.h"
#include "core/bandcounts.h"
#include "core/bands.h"
#include "core/candidates.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/eseries.h"
#include "core/listpath.h"
#include "core/markedvalue.h"
#include "core/marking.h"
#include "core/partlist.h"
#include "core/rankedline.h"
#include "core/resistance.h"
#include "core/resultline.h"
#include "core/resulttips.h"
#include "core/smdcode.h"
#include "core/text.h"
#include "core/valuecolours.h"
