/*	Conductive heat flux across the boundary sides with a heat conduction
	boundary condition (identifier "BCFluxHeatConduction").

	The flux q [W/m2], positive into the construction, follows from the kind of
	the condition in force:
	- SurfaceValue: q = 100000 (T_e - T), a very large coefficient that holds the
	  surface at the prescribed temperature;
	- ImposedFlux: q = the current HeatFlux;
	- Exchange: q = alpha (T_e - T);
	- ExchangeVelocity: q = (alpha_0 + slope v^n) (T_e - T), v the wind velocity.
	HeatingCooling 1 (heating only) keeps q >= 0, 2 (cooling only) q <= 0.

	"FluxHeatConduction" is stored positive in the positive coordinate direction
	(-q at an upper boundary, whose element lies on the side's lower side).
	"FluxHeatConductionGain" and "FluxHeatConductionLoss" split the flux into the
	construction: heat entering the construction is a gain, heat leaving it a
	loss, at lower and upper boundaries alike.

	PipeCollectorModel: a pipe with flowing heat-carrier fluid embedded in the
	construction. Per pipe interface the module keeps a small model (ModelData,
	owned by the interface), updated once per evaluation on the master thread in
	prepareEvaluation(): the mean temperature T_s of the elements around the
	pipe (weighted by each side's share of the circumference), the inlet
	temperature (given, or the return temperature of the pipe that feeds this
	one), the heat transfer per length UA = 2 pi / (ln(r_o/r_i)/lambda_p +
	1/(alpha_i r_i)) and the heat released by the whole pipe
	Q = (1 - exp(-UA L / (m c))) m c (T_in - T_s), or a given power Q from which
	the inlet temperature follows. Each side receives
	q = (L UA (T_s - T) + Q) pipeWeight / (L area / dz0), dz0 the model depth, so
	that the sides of a pipe take Q dz0 / L together. The inner coefficient
	alpha_i is given, or (with FluidSettingsHeatPipe) computed from the
	temperature-dependent properties of the water-glycol heat carrier. Pipes in
	a chain use the mass flow rate and fluid heat capacity of the first pipe;
	the model's interface list holds every pipe after the pipe that feeds it.
*/
#ifndef VALLORN_MODEL_ModuleBCFluxHeatConductionH
#define VALLORN_MODEL_ModuleBCFluxHeatConductionH

#include <map>
#include <memory>
#include <string>

#include <KOR_FluidPhysics.h>

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Heat conduction boundary flux (see file comment). */
class ModuleBCFluxHeatConduction : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxHeatConduction"; }
	const char * description() const override { return "Boundary Condition: Heat Conduction Flux (KOR)"; }
	/*! Checks the references and parameters of every heat conduction condition of the side's
		interface. Throws KOR::Exception ("[ModuleBCFluxHeatConduction::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! FluxHeatConduction (heat balance), FluxHeatConductionGain and FluxHeatConductionLoss (summed
		into nothing), all BCFLUX.
	*/
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), FluxHeatConduction, FluxHeatConductionGain, FluxHeatConductionLoss (BCFLUX). */
	void resolveQuantityIndices() override;
	/*! The three values of one boundary side. Allocates nothing; writes only the side's values.
		KOR::f_pow throws for a negative wind velocity or an exponent above 50.
	*/
	void updateFlux(unsigned int side) override;

	/*! Creates the pipe model data of an interface whose heat conduction conditions include
		one of kind PipeCollectorModel (the first one), else nullptr.
	*/
	VALLORN::Interface::ModelData * createModelData(VALLORN::Interface & iface) override;
	/*! Updates the pipe model data of every pipe interface, in the model's interface order.
		Throws "Pipe connection not valid" for a connection to an interface without pipe, and the
		errors of KOR::f_log.
	*/
	void prepareEvaluation() override;

	/*! The flux q [W/m2] into the construction for condition bc at surface element temperature T [K]. */
	static double heatFluxIntoConstruction(const VALLORN::BoundaryCond & bc, double T);

	/*! Pipe model of one pipe interface (see file comment). Values in base units. */
	class ModelData : public VALLORN::Interface::ModelData {
	public:
		/*! By BoundaryCond::output_t: 0 return temperature, 1 heat flow, 2 inlet temperature,
			3 inner heat transfer coefficient; other types 0.
		*/
		double boundaryConditionOutput(int outputType) const override;

		/*! The pipe condition the data were created for (not owned). */
		const VALLORN::BoundaryCond *	boundaryCond = nullptr;
		double	surroundingTemperature = 293.15;	///< T_s, K.
		double	inletTemperature = 293.15;			///< T_in, K.
		double	returnTemperature = 293.15;			///< T_out, K.
		double	heatFlow = 0;						///< Q released by the whole pipe, W.
		double	heatTransferPerLength = 1.0;		///< UA, W/mK.
		double	innerHeatTransferCoefficient = 100.0;	///< alpha_i, W/m2K.
		bool	noFlow = false;						///< No flow in the current evaluation.
		/*! T_s is held at its value instead of following the element temperatures (the Jacobian
			generation takes the pipe couplings apart from the grid stencil).
		*/
		bool	surroundingHeld = false;
		/*! Interface whose pipe feeds this one; empty at the start of a chain. */
		std::string	connectedInterfaceName;
	};

	/*! Pipe calculation of one prepared pipe condition: 0 given heat flow, 1 given inlet temperature
		and inner coefficient, 2 given inlet temperature with fluid properties.
	*/
	int pipeMode(const VALLORN::BoundaryCond & bc) const;

private:
	/*! Settings of one pipe condition, set by prepareCalculations(). */
	struct PipeSettings {
		int								mode = 1;
		std::shared_ptr<KOR::HeatCarrierFluid>	heatCarrier;
	};
	/*! Updates one pipe model; up and root are the feeding pipe and the start of the chain (or nullptr). */
	void updatePipe(const VALLORN::Interface & iface, ModelData & md, const ModelData * up, const ModelData * root);
	/*! Prepares one pipe condition (checks, mode, heat carrier). */
	void preparePipe(const VALLORN::BoundaryCond & bc, const char * funcId);

	/*! Per pipe condition its settings; read only by the master thread during the run. */
	std::map<const VALLORN::BoundaryCond *, PipeSettings>	m_pipes;
	/*! Pure water, for pipe conditions not prepared. */
	std::shared_ptr<KOR::HeatCarrierFluid>	m_water = std::make_shared<KOR::HeatCarrierFluid>(0.0, 0);

	unsigned int	temperatureSlot = 0;
	unsigned int	fluxSlot = 0;
	unsigned int	gainSlot = 0;
	unsigned int	lossSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleBCFluxHeatConductionH
