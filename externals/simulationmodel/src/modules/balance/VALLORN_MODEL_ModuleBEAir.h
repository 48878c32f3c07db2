/*	Air balance part of the combined balance-equation modules.

	The dry-air balance adds no unknown to the ODE system: whenever the model
	time changes, updateAirFlow() solves the quasi-steady pressure field with the
	element temperatures and air permeabilities as they stand (AirSolver) and
	writes gas pressure, pressure offset, air velocity and the air mass flux of
	every side (FluxAirConvection), which the air convection flux modules carry
	on. ModuleBEAir is a second base of the combined modules (heat-air,
	heat-air-moisture); it is never created alone. The combined modules write
	the AirPermeability states in their updateStates().

	ModuleBEAirAnisotropic adds the permeabilities in y and z
	(AirPermeability_Y, AirPermeability_Z); the pressure field then uses the
	permeability of each side's own direction.
*/
#ifndef VALLORN_MODEL_ModuleBEAirH
#define VALLORN_MODEL_ModuleBEAirH

#include <memory>

#include "VALLORN_MODEL_AbstractModuleBE.h"
#include "VALLORN_MODEL_AirSolver.h"

namespace VALLORN_MODEL {

/*! Air balance base (identifier "BEAir"; see file comment). */
class ModuleBEAir : public AbstractModuleBE {
public:
	ModuleBEAir();
	~ModuleBEAir() override;

	const char * identifier() const override { return "BEAir"; }
	const char * description() const override { return "Air Balance Equation (KOR)"; }
	/*! GasPressure, GasPressureOffset, AirPermeability, AirVelocityMagnitude (STATE) and
		FluxAirConvection (FLUX and BCFLUX, air balance).
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! GasPressure, GasPressureOffset, AirPermeability, FluxAirConvection (BCFLUX, FLUX),
		AirVelocityMagnitude.
	*/
	void resolveQuantityIndices() override;
	int numberOfBalanceEquations() const override { return 0; }
	void balanceEquationIds(unsigned int * /*ids*/) const override {}
	/*! GasPressure = 101325 Pa; y is not touched. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Nothing to do; returns 0. */
	int updateStates(unsigned int /*element*/, const double * /*y*/) override { return 0; }

	/*! Solves the pressure field at the model's current time and writes the air quantities. Creates
		the solver on the first call. Throws KOR::Exception from the solver. Allocates nothing after
		the first call.
	*/
	void updateAirFlow();

	/*! The solver (nullptr before the first updateAirFlow()). */
	const AirSolver * airSolver() const { return m_airSolver.get(); }

protected:
	/*! STATE slots of the air permeability of sides in x, y and z (all AirPermeability here). */
	virtual void permeabilitySlots(unsigned int slots[3]) const;

	unsigned int m_slotGasPressure = 0;
	unsigned int m_slotGasPressureOffset = 0;
	unsigned int m_slotAirPermeability = 0;
	unsigned int m_slotBCFluxAirConvection = 0;
	unsigned int m_slotFluxAirConvection = 0;
	unsigned int m_slotAirVelocityMagnitude = 0;

private:
	std::unique_ptr<AirSolver>	m_airSolver;
};


/*! Air balance with directional permeabilities (base of the anisotropic combined module). */
class ModuleBEAirAnisotropic : public ModuleBEAir {
public:
	/*! The slots of ModuleBEAir, then AirPermeability_Y and AirPermeability_Z. */
	void resolveQuantityIndices() override;

protected:
	/*! AirPermeability, AirPermeability_Y, AirPermeability_Z. */
	void permeabilitySlots(unsigned int slots[3]) const override;

	unsigned int m_slotAirPermeabilityY = 0;
	unsigned int m_slotAirPermeabilityZ = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBEAirH
