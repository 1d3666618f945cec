#pragma once
// The colour code of fixed resistors: band colour tables, text and number conversions, and the
// two calculations of the main window. Standard library only.

#include "core/bands.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/resistance.h"
#include "core/valuecolours.h"
