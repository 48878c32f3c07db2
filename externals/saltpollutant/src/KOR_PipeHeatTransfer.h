/*	Heat transfer from a fluid flowing in a pipe to the pipe wall.
	Reynolds number, mean Nusselt number (thermally developing laminar flow at
	constant wall temperature, Gnielinski's correlation for turbulent flow and a
	linear blend in the transition range) and the inner heat-transfer coefficient.
	Pure functions: they allocate nothing and throw nothing.
*/
#ifndef KOR_PipeHeatTransferH
#define KOR_PipeHeatTransferH

namespace KOR {

/*! Reynolds number below which the flow is laminar. */
constexpr double PIPE_RE_LAMINAR_LIMIT = 2300;
/*! Reynolds number from which the flow is fully turbulent. */
constexpr double PIPE_RE_TURBULENT_LIMIT = 10000;
/*! Largest inner heat-transfer coefficient in W/(m2 K); stops a very short pipe or a
	huge Nusselt number from coupling the fluid to the wall without any resistance.
*/
constexpr double PIPE_MAX_HEAT_TRANSFER_COEFFICIENT = 1e4;

/*! Reynolds number velocity * diameter / kinematic viscosity.
	\param velocity Mean flow velocity in m/s.
	\param kinematicViscosity In m2/s.
	\param diameter Inner pipe diameter in m.
*/
double pipeReynoldsNumber(double velocity, double kinematicViscosity, double diameter);

/*! Mean Nusselt number of the pipe flow: laminar below Re 2300, turbulent from Re 10000,
	in between (1 - w) * laminar(2300) + w * turbulent(10000) with w = (Re - 2300) / 7700.
	\param Re Reynolds number.
	\param Pr Prandtl number.
	\param length Pipe length L in m (L = 0 gives an infinite value).
	\param diameter Inner diameter d in m.
*/
double pipeNusseltNumber(double Re, double Pr, double length, double diameter);

/*! Mean Nusselt number of thermally developing laminar flow at constant wall temperature:
	(3.66^3 + 0.7^3 + (1.615 (Re Pr d/L)^(1/3) - 0.7)^3)^(1/3); 3.66 for Re <= 0.
*/
double pipeNusseltNumberLaminar(double Re, double Pr, double length, double diameter);

/*! Gnielinski's mean Nusselt number of turbulent flow with the friction factor
	xi = (1.8 log10(Re) - 1.5)^-2:
	(xi/8) Re Pr / (1 + 12.7 sqrt(xi/8) (Pr^(2/3) - 1)) (1 + (d/L)^(2/3)).
	Meant for Re >= 10000 (pipeNusseltNumber calls it only there).
*/
double pipeNusseltNumberTurbulent(double Re, double Pr, double length, double diameter);

/*! Inner heat-transfer coefficient Nu * lambda / d in W/(m2 K), at most
	PIPE_MAX_HEAT_TRANSFER_COEFFICIENT.
	\param Nu Nusselt number.
	\param lambda Thermal conductivity of the fluid in W/(m K).
	\param diameter Inner diameter in m.
*/
double pipeHeatTransferCoefficient(double Nu, double lambda, double diameter);

} // namespace KOR

#endif // KOR_PipeHeatTransferH
