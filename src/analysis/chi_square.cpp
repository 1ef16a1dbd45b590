#include "analysis/chi_square.h"

#include <cmath>

namespace {

constexpr int kMaxTerms = 1000;
constexpr double kPrecision = 1e-15;
constexpr double kTiny = 1e-300;

// log(x^a e^-x / Gamma(a)), the factor both expansions share.
double LogPrefix(double a, double x) {
  return a * std::log(x) - x - std::lgamma(a);
}

// P(a, x) by its power series; converges quickly for x < a + 1.
double LowerBySeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < kMaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kPrecision) break;
  }
  return sum * std::exp(LogPrefix(a, x));
}

// Q(a, x) by its continued fraction (modified Lentz); for x >= a + 1.
double UpperByFraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int n = 1; n < kMaxTerms; ++n) {
    const double an = -n * (n - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kPrecision) break;
  }
  return std::exp(LogPrefix(a, x)) * h;
}

}  // namespace

double ChiSquareUpperTail(double x, int df) {
  if (x <= 0.0) return 1.0;
  const double a = df / 2.0;
  const double half = x / 2.0;
  if (half < a + 1.0) return 1.0 - LowerBySeries(a, half);
  return UpperByFraction(a, half);
}
