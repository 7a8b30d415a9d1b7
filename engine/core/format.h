#pragma once
// Number formats shown to pupils. A point whatever the locale, never "-0".
#include <optional>
#include <string>
#include <string_view>

namespace explore {

// Rounding half to even, as the engine's rounding operations do.
float RoundHalfEven(float value);
double RoundHalfEven(double value, int decimals);
// Toward zero; not-a-number gives 0, infinite and out-of-range values saturate.
int TruncateToInt(double value);
int RoundToInt(float value);

// Fixed decimals, rounding half away from zero ("0.00" style formats).
std::string FormatFixed(double value, int decimals);
// A read-out shown to a pupil: the digits the lesson shows, rounded half to even as the textbook rounds (73.650 to
// one place is 73.6; 79.99 to none is 80), then a space and the unit symbol when one is given ("6.0 mm", "397 N"; an
// angle's "°" is written against the number). A float is rounded from its own shortest text, so 9.4f reads "9.4", never
// "9.400001".
std::string FormatReading(float value, int decimals, std::string_view unit = {});
std::string FormatReading(double value, int decimals, std::string_view unit = {});
// A typeset minus sign (U+2212) in place of the hyphen before a negative reading: "−0.9 rad/s²".
std::string WithMinusSign(std::string text);
// Scientific text as "0.0e0": one digit before the point, `decimals` after, rounded half away from zero with the
// carry into the exponent (9.96e-3 to one place is "1.0e-2"), then "e" and the exponent with no sign for positive
// powers and no padding ("1.5e3", "-2.0e-4", "0.0e0").
std::string FormatScientific(double value, int decimals);
// At most 7 significant digits for floats, 15 for doubles: 9 × 0.1f prints "0.9".
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);
// A whole number padded with zeros to at least `width` digits ("{0:00}").
std::string FormatPadded(long long value, int width);
// "mm:ss" from whole minutes and seconds, each at least two digits.
std::string FormatClock(long long minutes, long long seconds);

// Failure, overflow and non-finite results give no value.
// ASCII letters compared without regard to case; other bytes exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::optional<double> ParseNumber(std::string_view text);
// A plain decimal as a pupil types it: an optional sign, digits and at most one point, with spaces around it
// allowed. Exponents ("1e3"), "nan", "inf", hexadecimal and a lone sign or point are refused.
std::optional<double> ParseDecimal(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace explore
