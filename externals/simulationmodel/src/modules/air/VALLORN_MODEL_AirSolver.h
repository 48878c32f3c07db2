/*	Quasi-steady air pressure field of a construction.

	Air flow through the porous materials follows Darcy's law: the air mass flux
	density across a side is m = -K (p_U - p_L)/d with the series mean K of the
	two half-element air permeabilities (s, kg/(m s Pa)), optionally with the
	buoyancy of the air column in y. At boundary sides whose interface carries
	AirConvection conditions of kind Exchange the flux is c (p_ext - p_e) into
	the boundary element, c the ExchangeCoefficient (s/m) and p_ext the
	current GasPressure climate value. Material flagged AIR_TIGHT carries no air.

	The solver finds the pressures for which the dry-air mass balance of every
	element holds (sum of the side fluxes times area = 0). The fluxes are linear
	in the pressures, so a Newton iteration with one band-matrix factorisation
	per update converges in one step and confirms in the second. All six side
	directions take part in the balance, so that the fluxes of every side are
	mass-consistent, and every direction takes the permeability of its own slot
	(directional materials).

	Sign convention: side fluxes are positive in the side's positive coordinate
	direction (from elementLeft to elementRight).
*/
#ifndef VALLORN_MODEL_AirSolverH
#define VALLORN_MODEL_AirSolverH

#include <vector>

#include <KORMK_BandMatrix.h>

#include "VALLORN_MODEL_ValueTable.h"

namespace VALLORN_MODEL {

class ElementData;
class SideData;

/*! Newton solver of the air pressure field (see file comment). Not copyable; one thread only. */
class AirSolver {
public:
	/*! Reference (start) pressure, Pa. */
	static constexpr double REFERENCE_PRESSURE = 101325.0;
	/*! Iterations per update before the update is given up. */
	static const int MAX_ITERATIONS = 3;

	/*! Stores the references and parameters; sizes nothing (see init()).
		\param elementStates Per element the STATE values (read: temperature and permeabilities).
		\param elements, sides The model's tables (not owned, never resized while the solver lives).
		\param temperatureSlot STATE slot of Temperature (K).
		\param permeabilitySlots STATE slots of the air permeability used for sides of
			orientation x, y and z (the same slot three times for isotropic materials).
		\param bandwidth Half bandwidth of the element numbering (max |n_i - n_neighbour|).
		\param absTol Absolute tolerance of the update norm, Pa.
		\param relTol Relative tolerance of the update norm, applied to |p - 101325|.
		\param buoyancy Whether gravity acts on the air in y direction.
	*/
	AirSolver(const ValueTable & elementStates, const std::vector<ElementData> & elements,
			  const std::vector<SideData> & sides, unsigned int temperatureSlot,
			  const unsigned int permeabilitySlots[3], unsigned int bandwidth, double absTol, double relTol,
			  bool buoyancy);

	AirSolver(const AirSolver &) = delete;
	AirSolver & operator=(const AirSolver &) = delete;

	/*! Sizes pressures (101325 Pa), update, side fluxes and matrix. Standard exceptions while sizing
		are reported ("[AirSolver::init]") and thrown on. Then checks every AirConvection condition of
		a boundary side whose element is not AIR_TIGHT: kind Exchange ("Invalid kind type ..."), an
		ExchangeCoefficient ("[AirSolver::init]") and a GasPressure reference
		("[AirSolver::buildAirMatrix]"); throws KOR::Exception naming the condition.
	*/
	void init();

	/*! Newton iteration at time t (s); on return pressures() and sideFluxes() hold the solution.
		Throws KOR::Exception ("[AirSolver::updateAirFlowField]", "[AirSolver::setupJacobian]",
		"[AirSolver::buildAirMatrix]") for a singular system, a missing GasPressure reference or
		no convergence within MAX_ITERATIONS; the pressures of the start are then restored.
		Allocates nothing.
	*/
	void updateAirFlowField(double t);

	/*! Air mass flux density of one side at the current pressures, kg/m2s. */
	double buildAirMatrix(unsigned int side) const;
	/*! dm/dp of the side's lower (dL) and upper (dU) element, kg/(m2 s Pa). */
	void sideFluxDerivatives(unsigned int side, double & dL, double & dU) const;
	/*! Assembles the derivative of the element mass balances and factors it. */
	void setupJacobian();
	/*! All side fluxes, then the negative mass balance of every element into the update vector. */
	void computeResidual();
	/*! Weighted root-mean-square norm of the update with the current pressures. */
	double updateNorm() const;

	/*! Pressure of every element, Pa. */
	const std::vector<double> & pressures() const { return m_pressure; }
	/*! Air mass flux density of every side, kg/m2s. */
	const std::vector<double> & sideFluxes() const { return m_sideFlux; }
	/*! Time of the last update (-1 before the first), s. */
	double time() const { return m_time; }
	/*! Number of pressure-field updates so far. */
	unsigned long updateCount() const { return m_updateCount; }
	/*! Wall-clock time spent in the updates so far, s. */
	double updateSeconds() const { return m_updateSeconds; }

private:
	/*! Warns ("[AirSolver::init]") about every connected part of two or more air-permeable elements
		without an AirConvection exchange condition: its pressure has no reference level, and the first
		update fails with a zero pivot.
	*/
	void warnAboutRegionsWithoutReference() const;
	/*! Whether the element's material is flagged AIR_TIGHT. */
	static bool airTight(const ElementData & e);
	/*! Without pe: the sum of the exchange coefficients c of the contributing AirConvection
		conditions of the side's interface (Exchange kind, schedule active). With the boundary
		element's pressure pe: the sum of c (p_ext - pe), the air flowing into the element (throws
		for a missing GasPressure reference).
	*/
	double exchangeCoefficients(const SideData & s, const double * pe) const;
	/*! Series mean of the two half-element permeabilities with the given floor (0 when both are 0). */
	double conductance(const SideData & s, double floor) const;

	std::vector<double>							m_pressure;
	std::vector<double>							m_previousPressure;
	std::vector<double>							m_sideFlux;
	std::vector<double>							m_update;
	KORMK::BandMatrix							m_matrix;
	double										m_time = -1.0;
	bool										m_buoyancy;

	const ValueTable &						m_elementStates;
	const std::vector<ElementData> &			m_elements;
	const std::vector<SideData> &				m_sides;
	unsigned int								m_temperatureSlot;
	unsigned int								m_permeabilitySlots[3];
	unsigned int								m_bandwidth;
	double										m_absTol;
	double										m_relTol;
	unsigned int								m_n;
	unsigned int								m_sideCount;
	unsigned long								m_updateCount = 0;
	double										m_updateSeconds = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_AirSolverH
