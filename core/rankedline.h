#pragma once
// The ranked readings of bands with candidates as both faces write them: one reading a line, in the
// same words and order of fields, each face writing ohms by its own rule so that units agree within
// one view.

#include "core/candidates.h"

#include <span>
#include <string>

namespace core {

// How a face writes ohms: the window as its result labels' tips do (ResistanceTipText: one blank, a
// unit only above 1000, "1000 Ohm", "1.05 KOhm"), the companion as its first line does (OhmsText,
// "1 KOhm").
enum class OhmsRule { Window, Companion };

// Ohms written by `rule`.
std::string OhmsTextBy(Decimal ohms, OhmsRule rule);

// One ranked reading on one line: its colours in the order read, then ": ", the value and
// tolerance, the temperature coefficient, the series claim, "(ters)" for the other end, and after
// "; " the steps of the ranking rule it misses:
// "KAHVERENGİ KAHVERENGİ SİYAH MOR SARI: 1.1 GOhm +/- %0.02, E192 (ters); nadir: 1.1 GOhm, nadir: %0.02".
// The series claim is the series its tolerance implies where the value lies there ("E96"), else
// the series it lies in and the one it misses ("E192 (E24 değil)"), or "seride değil".
std::string RankedReadingLine(const CandidateReading& reading, OhmsRule rule);

// The line of a reading from the other end, values written by `rule`, its tolerance included, and
// which reading is standard (StandardReadingsText): "Ters okuma: 211 Ohm +/- %2 (standart değil;
// standart olan: 2.2 KOhm)"; empty where the other end gives no valid code.
std::string OtherEndLine(const OtherEnd& otherEnd, const MarkedValue& forward, OhmsRule rule);

// Which results differ among the readings: the "?" goes beside those. Only the readings in the
// direction of the first (the most plausible) count: that the part may be read from the other end is
// no doubt of the candidates, and the other end is told on a line of its own; the readings from the
// left of KAHVERENGİ SİYAH SİYAH KAHVERENGİ KAHVERENGİ/KIRMIZI are all 1 KOhm, a doubt of the
// tolerance alone.
struct Doubt {
    bool resistance = false;
    bool tolerance = false;
};
Doubt DoubtOf(std::span<const CandidateReading> readings);

} // namespace core
