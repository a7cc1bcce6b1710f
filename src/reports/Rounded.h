#pragma once
// Rounding of report figures on the number's shortest decimal text, half away from zero, so
// that binary noise never moves a figure across a rounding edge (150.5 gives 151, 1.005 to
// two places gives 1.01).

double Rounded(double value, int places);
