#pragma once

// The chance that a chi-square variable with df degrees of freedom (df >= 1)
// is at least x: the regularized upper incomplete gamma Q(df/2, x/2). 1 for
// x <= 0.
double ChiSquareUpperTail(double x, int df);
