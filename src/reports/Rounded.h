#pragma once
// Rounding of report figures on the number's shortest decimal text, half away from zero, so
// that binary noise never moves a figure across a rounding edge (150.5 gives 151, 1.005 to
// two places gives 1.01, 3 x 1.005 gives 3.02).

double Rounded(double value, int places);

// A sum of money amounts with the binary noise of its additions taken off (0.1 + 0.2 is 0.3);
// fifteen significant digits are kept.
double WithoutNoise(double value);
