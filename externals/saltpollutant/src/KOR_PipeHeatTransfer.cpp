/*	Heat transfer from a fluid flowing in a pipe to the pipe wall. */
#include "KOR_PipeHeatTransfer.h"

#include <algorithm>
#include <cmath>

namespace KOR {

namespace {

// Nusselt number of fully developed laminar flow at constant wall temperature.
const double NU_LAMINAR_DEVELOPED = 3.66;
// 3.66^3 + 0.7^3: the developed-flow and correction terms of the laminar mean value.
const double NU_LAMINAR_CUBE_SUM = 49.37;

} // namespace


double pipeReynoldsNumber(double velocity, double kinematicViscosity, double diameter) {
	return velocity * diameter / kinematicViscosity;
}


double pipeNusseltNumber(double Re, double Pr, double length, double diameter) {
	if (Re < PIPE_RE_LAMINAR_LIMIT)
		return pipeNusseltNumberLaminar(Re, Pr, length, diameter);
	if (Re >= PIPE_RE_TURBULENT_LIMIT)
		return pipeNusseltNumberTurbulent(Re, Pr, length, diameter);
	const double w = (Re - PIPE_RE_LAMINAR_LIMIT) / (PIPE_RE_TURBULENT_LIMIT - PIPE_RE_LAMINAR_LIMIT);
	return (1 - w) * pipeNusseltNumberLaminar(PIPE_RE_LAMINAR_LIMIT, Pr, length, diameter)
			+ w * pipeNusseltNumberTurbulent(PIPE_RE_TURBULENT_LIMIT, Pr, length, diameter);
}


double pipeNusseltNumberLaminar(double Re, double Pr, double length, double diameter) {
	if (Re <= 0)
		return NU_LAMINAR_DEVELOPED;
	const double t = 1.615 * std::cbrt(Re * Pr * diameter / length) - 0.7;
	return std::cbrt(NU_LAMINAR_CUBE_SUM + t * t * t);
}


double pipeNusseltNumberTurbulent(double Re, double Pr, double length, double diameter) {
	const double f = 1.8 * std::log10(Re) - 1.5;
	const double xi8 = 1.0 / (f * f) / 8;
	return xi8 * Re * Pr / (1 + 12.7 * std::sqrt(xi8) * (std::pow(Pr, 2.0/3) - 1))
			* (1 + std::pow(diameter / length, 2.0/3));
}


double pipeHeatTransferCoefficient(double Nu, double lambda, double diameter) {
	return std::min(PIPE_MAX_HEAT_TRANSFER_COEFFICIENT, Nu * lambda / diameter);
}

} // namespace KOR
