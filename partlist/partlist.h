#pragma once
// The list of parts read, as the program's panels meet it: one list for the program, kept in its file
// in the user's data folder (QStandardPaths::AppDataLocation), read once at start, shown in its own
// window. What cannot be read or kept is told in a message over the window in front.

#include "core/bandcode.h"
#include "core/markedvalue.h"

#include <QString>

class QAction;
class QWidget;

#include <vector>

namespace partlist {

// Where the list is kept.
QString listFilePath();

// Reads the list's file, once: at the program's start, or else at the first use of the calls below.
void startList();

// One more part of the marking `value` read from `colours` (a full band code, or the digit and
// multiplier bands of a typed value); false where the list could not take it (the message says why).
bool addToList(const core::MarkedValue& value, std::vector<core::BandColour> colours);

// Opens the window "DİRENÇ LİSTESİ", or brings it to the front.
void showList();

// "Listeyi göster" (Ctrl+L) of `window`: one for each window, made at the first call and added to the
// window, so that its key acts wherever the focus is in it and every menu that offers it shows the
// same item.
QAction* showListAction(QWidget* window);

} // namespace partlist
