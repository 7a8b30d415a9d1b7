/*
 * Turns numbers into display text and typed text back into numbers. Fixed and reading formats
 * share one path: FormatRounded takes the shortest decimal text of the value, RoundDecimalText
 * rounds that text digit by digit, and the sign is put back last. Rounding text rather than binary
 * values makes ties fall where a reader of the digits expects them. The parsers take a string only
 * when it is used up to its end, apart from outer spaces.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace explore {

float RoundHalfEven(float value) { return std::nearbyint(value); }

// Rounds the binary product, not the decimal text: 0.125 to two places is 12.5, then 12, then
// 0.12. A value such as 1.005 is no tie here, because its product with 100 falls just under 100.5.
double RoundHalfEven(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

int TruncateToInt(double value) {
  // NaN would slip past both range checks, and casting it or an out-of-range value to int is
  // undefined, so all three are settled before the cast.
  if (std::isnan(value)) return 0;
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

namespace {
std::string NoNegativeZero(std::string s) {
  // Drops the sign only when nothing but zeros and a point follow: "-0.00" becomes "0.00", while
  // "-0.05" and "-Infinity" stay.
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}
}  // namespace

namespace {
std::string NonFinite(double value) { return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"); }

// Rounds the decimal text of a magnitude ("73.65", "0.7999") to `decimals` places. A tie rounds up, or to the even
// digit when `halfEven`; only a tie in the text is a tie, so 73.650 read as a float is one and 2.67499 is not.
std::string RoundDecimalText(const std::string& digits, int decimals, bool halfEven) {
  decimals = std::max(decimals, 0);
  size_t point = digits.find('.');
  std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
  std::string frac = point == std::string::npos ? "" : digits.substr(point + 1);
  // The dropped digits must be copied before resize cuts them off; resize also pads short
  // fractions, so "12" to two places gets "00".
  std::string rest = frac.size() > static_cast<size_t>(decimals) ? frac.substr(static_cast<size_t>(decimals)) : "";
  frac.resize(static_cast<size_t>(decimals), '0');
  std::string all = whole + frac;
  bool roundUp = !rest.empty() && rest[0] >= '5';
  // For "73.65" to one place the kept digits are 736 and the rest is "5", an exact tie; 6 is even,
  // so the result stays 73.6. With "73.651" the rest is "51", no tie, and it rounds up.
  if (roundUp && halfEven && rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos) {
    char last = all.empty() ? '0' : all.back();
    roundUp = (last - '0') % 2 == 1;
  }
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
    }
    // The carry ran through every digit: 9.96 to one place keeps 99, which turns to 00 and then
    // 100. The point is counted from the right below, so this reads "10.0".
    if (i < 0) all.insert(all.begin(), '1');
  }
  std::string out = all.substr(0, all.size() - frac.size());
  if (decimals > 0) out += "." + all.substr(all.size() - frac.size());
  return out;
}

template <typename Number>
std::string FormatRounded(Number value, int decimals, bool halfEven) {
  if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
  // The shortest text that reads back as the value, so 1.005 and 73.65f round as a pupil expects.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  // Only the magnitude is rounded, so rounding a tie up means away from zero for negative values
  // too: -2.5 gives "-3".
  std::string out = RoundDecimalText(std::string(buf, res.ptr), decimals, halfEven);
  if (value < 0) out.insert(out.begin(), '-');
  return NoNegativeZero(out);
}
}  // namespace

std::string FormatFixed(double value, int decimals) { return FormatRounded(value, decimals, false); }

namespace {
// The degree of angle is written against its number ("26.6°"); every other unit symbol after a space.
std::string WithUnit(std::string number, std::string_view unit) {
  if (unit.empty()) return number;
  if (unit != "°") number += ' ';
  return number.append(unit);
}
}  // namespace

// The float overload keeps the value from being widened before its text is made. A NaN or infinite
// reading still gets its unit.
std::string FormatReading(float value, int decimals, std::string_view unit) {
  return WithUnit(FormatRounded(value, decimals, true), unit);
}

std::string FormatReading(double value, int decimals, std::string_view unit) {
  return WithUnit(FormatRounded(value, decimals, true), unit);
}

std::string FormatScientific(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::max(decimals, 0);
  // Zero has no logarithm, so its exponent is set by hand; 1500 gives floor(3.18) = 3 and a
  // mantissa of 1.5.
  int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  std::string mantissa = FormatFixed(value / std::pow(10.0, exponent), decimals);
  // Rounding can carry the mantissa to 10 (9.96 to one place): move the point one place on.
  if (mantissa.find_first_of("123456789") != std::string::npos && std::fabs(*ParseNumber(mantissa)) >= 10) {
    ++exponent;
    mantissa = FormatFixed(value / std::pow(10.0, exponent), decimals);
  }
  if (value == 0) exponent = 0;
  return mantissa + "e" + std::to_string(exponent);
}

// Apply this last, since the parsers here do not read U+2212. Only a leading hyphen changes; one
// in an exponent stays.
std::string WithMinusSign(std::string text) {
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "\u2212");
  return text;
}

std::string FormatGeneral(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buf[64];
  // %g drops trailing zeros and turns to an exponent for large values: 1234567 prints whole, 1e7f
  // prints "1e+07".
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return NoNegativeZero(buf);
}

std::string FormatGeneral(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return NoNegativeZero(buf);
}

std::string FormatPadded(long long value, int width) {
  char buf[32];
  // The sign is written apart from the padding, so width counts digits only: -5 at width 2 is
  // "-05".
  if (value < 0) {
    std::snprintf(buf, sizeof buf, "-%0*lld", width, -value);
  } else {
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
  }
  return buf;
}

// Seconds are not carried into minutes: 0 and 75 give "00:75".
std::string FormatClock(long long minutes, long long seconds) {
  return FormatPadded(minutes, 2) + ":" + FormatPadded(seconds, 2);
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes neither leading spaces nor a plus sign, so both are removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "2,5" and "1.2.3" are caught by the
  // end check; it also reads "nan" and "inf", which isfinite refuses.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.remove_prefix(1);
  int digits = 0, points = 0;
  for (char c : body) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  // The text goes on with its sign, which body has lost; ParseNumber still refuses a value too
  // large for a double.
  return ParseNumber(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Each byte goes through unsigned char because tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace explore
