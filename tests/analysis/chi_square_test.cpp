#include "analysis/chi_square.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// For an even df the upper tail is a finite sum: e^(-x/2) sum_{j<df/2} (x/2)^j / j!.
double EvenTail(double x, int df) {
  double term = 1.0;
  double sum = 0.0;
  for (int j = 0; j < df / 2; ++j) {
    if (j > 0) term *= (x / 2.0) / j;
    sum += term;
  }
  return std::exp(-x / 2.0) * sum;
}

TEST(ChiSquareUpperTail, MatchesTheTablesCriticalValues) {
  // Critical values as tables print them, to six figures.
  struct Case {
    double x;
    int df;
    double p;
  };
  for (const Case& c : {Case{3.841459, 1, 0.05}, Case{6.634897, 1, 0.01}, Case{18.307038, 10, 0.05},
                        Case{48.602367, 34, 0.05}, Case{56.061410, 34, 0.01}, Case{33.335668, 34, 0.5},
                        Case{21.664281, 34, 0.95}}) {
    EXPECT_NEAR(ChiSquareUpperTail(c.x, c.df), c.p, 1e-5) << c.x << " df " << c.df;
  }
  EXPECT_EQ(ChiSquareUpperTail(0.0, 34), 1.0);
  EXPECT_EQ(ChiSquareUpperTail(-3.0, 34), 1.0);
}

TEST(ChiSquareUpperTail, AgreesWithTheFiniteSumForEvenDegrees) {
  // Both sides of the switch between the series and the continued fraction.
  for (int df : {2, 4, 34, 40}) {
    for (double x = 0.5; x < 150.0; x *= 1.37) {
      const double want = EvenTail(x, df);
      EXPECT_NEAR(ChiSquareUpperTail(x, df), want, 1e-12 + want * 1e-10) << x << " df " << df;
    }
  }
}

}  // namespace
