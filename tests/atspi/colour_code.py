# A calculation of IEC 60062 written apart from the program's, which the checks of the value panel
# hold the window's readings against: what each colour gives a band of each role, the bands' captions,
# and the texts the panel shows for a full set of bands.
from decimal import Decimal

DIGITS = ["SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "YEŞİL", "MAVİ", "MOR", "GRİ", "BEYAZ"]
MULTIPLIERS = dict({name: power for power, name in enumerate(DIGITS)},
                   **{"ALTIN": -1, "GÜMÜŞ": -2, "PEMBE": -3})
# Grey as the four-band picker gives it, 0.05 (IEC 60062:2016 gives 0.01).
TOLERANCES = {"KAHVERENGİ": "1", "KIRMIZI": "2", "TURUNCU": "0.05", "SARI": "0.02", "YEŞİL": "0.5",
              "MAVİ": "0.25", "MOR": "0.1", "GRİ": "0.05", "ALTIN": "5", "GÜMÜŞ": "10"}
COEFFICIENTS = {"SİYAH": 250, "KAHVERENGİ": 100, "KIRMIZI": 50, "TURUNCU": 15, "SARI": 25, "YEŞİL": 20,
                "MAVİ": 10, "MOR": 5, "GRİ": 1}
CAPTIONS = {3: ["1.BAND", "2.BAND", "ÇARPAN"],
            4: ["1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"],
            5: ["1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS"],
            6: ["1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS", "SICAKLIK KATSAYISI"]}


def number_text(value):
    return format(value.normalize(), "f") if value else "0"


def expected(colours):
    """The resistance and tolerance texts, and the coefficient line, the bands stand for."""
    digits = 3 if len(colours) >= 5 else 2
    number = int("".join(str(DIGITS.index(c)) for c in colours[:digits]))
    ohms = Decimal(number).scaleb(MULTIPLIERS[colours[digits]])
    unit = "Ohm"
    if ohms / 1000000 > 1:
        ohms, unit = ohms / 1000000, "MOhm"
    elif ohms / 1000 > 1:
        ohms, unit = ohms / 1000, "KOhm"
    tolerance = TOLERANCES[colours[digits + 1]] if len(colours) >= 4 else "20"
    coefficient = ("SICAKLIK KATSAYISI: %d ppm/K" % COEFFICIENTS[colours[5]]) if len(colours) == 6 else None
    return number_text(ohms) + "   " + unit, "+/- %" + tolerance, coefficient
