/*	The part of the simulation model that the computation modules see.

	Modules keep nothing but quantity slots and reach everything else (element
	and side tables, value vectors, project settings, materials) through the
	process-wide current model. This class holds exactly that view: the
	simulation model derives from it (or fills one), and test programs fill a
	small one by hand.

	Value tables (rows in one array each, see ValueTable): per element one row of
	doubles indexed by STATE slot, per side one row indexed by FLUX slot (internal
	sides) or BCFLUX slot (boundary sides), per element one row indexed by SOURCE
	slot and beside it the summed sources of the balance equations.

	Only one model can be current at a time. The constructor makes the new
	object current; the destructor clears the pointer when it still points to
	the object.
*/
#ifndef VALLORN_MODEL_ModuleModelInterfaceH
#define VALLORN_MODEL_ModuleModelInterfaceH

#include <cstdint>
#include <vector>

#include <KOR_Quantity.h>

#include "VALLORN_MODEL_ElementData.h"
#include "VALLORN_MODEL_ValueTable.h"

namespace MM {
	class Material;
}

namespace POM {
	class PollutantModule;
}

namespace ZELM {
	class SolarRadiationModel;
}

namespace VALLORN {
	class FieldCond;
	class Interface;
	class OutputFile;
}

namespace VALLORN_MODEL {

class Salts;

/*! Project settings read by the modules (Init flags and parameters, Outputs parameters), in base units.
	A parameter that is not given keeps its "given" flag false.
*/
struct ModuleSettings {
	bool	useKirchhoffPotential		= false;	///< Init flag UseKirchhoffPotential set.
	bool	useBuoyancyLiquid			= false;	///< Init flag UseBouyancyLiquid set.
	bool	useBuoyancyGas				= false;	///< Init flag UseBouyancyGas set.
	bool	preventOverfilling			= false;	///< Init flag PreventOverfilling set.
	bool	useIce						= false;	///< Init flag UseIce set.
	bool	useUpperTemperatureLimit	= false;	///< Init flag UseUpperTemperatureLimit set.

	bool	isothermalTRefGiven			= false;	///< Init parameter IsothermalTRef given.
	double	isothermalTRef				= 293.15;	///< IsothermalTRef in K.

	/*! Init::lambdaSelection_t: 0 LambdaDry, 1 LambdaDesign, 2 LambdaMoistureDependent. */
	int		lambdaSelection				= 0;

	bool	thermalExpansionTRefGiven	= false;	///< Outputs parameter ThermalExpansionTRef given.
	double	thermalExpansionTRef		= 293.15;	///< ThermalExpansionTRef in K.
	bool	maximumHygricRHGiven		= false;	///< Outputs parameter MaximumHygricRH given.
	double	maximumHygricRH				= 0.95;		///< MaximumHygricRH as fraction.
	bool	hygricExpansionRHRefGiven	= false;	///< Outputs parameter HygricExpansionRHRef given.
	double	hygricExpansionRHRef		= 0.8;		///< HygricExpansionRHRef as fraction.

	double	absTolAir					= 1e-6;		///< Solver parameter AbsTolAir, Pa in the air pressure norm.
	double	relTol						= 1e-5;		///< Solver parameter RelTol.

	/*! Disc::geometry_t of the construction: 0 plane, 1 rotation symmetric, 2 three-dimensional. */
	int		geometryType				= 0;
	/*! Width of the first z step (the depth of a two-dimensional model), m. */
	double	firstStepZ					= 1.0;
};


/*! Module-facing part of the simulation model (see file comment). Not copyable. */
class ModuleModelInterface {
public:
	/*! Bit of m_contactConditionFlags: some contact condition has the kind ExchangeVelocityDependent. */
	static const unsigned int VELOCITY_DEPENDENT_CONTACT = 0x1;

	/*! Empty view; becomes the current model. */
	ModuleModelInterface();
	/*! Clears the current-model pointer when it points to this object. */
	virtual ~ModuleModelInterface();

	ModuleModelInterface(const ModuleModelInterface &) = delete;
	ModuleModelInterface & operator=(const ModuleModelInterface &) = delete;

	/*! The current model (nullptr when none). */
	static ModuleModelInterface * current() { return m_current; }
	/*! Makes the given model current (nullptr allowed). */
	static void setCurrent(ModuleModelInterface * model) { m_current = model; }

	/*! Slot of the quantity (type STATE, FLUX, BCFLUX or SOURCE and ID name) in the element value
		vectors (STATE), the side value vectors (FLUX, BCFLUX) or the element source vectors (SOURCE).
		Throws KOR::Exception when no module provides the quantity.
	*/
	virtual unsigned int resolveQuantityIndex(const KOR::Quantity & q) const = 0;

	/*! Current value (base unit) of the first entry of output definition number definition,
		evaluated from the current states without moving its time reduction on. Returns false
		when the output has no value now (also for a number out of range); the base knows no
		outputs. Master thread only (it uses the model's output buffer).
	*/
	virtual bool currentOutputValue(unsigned int definition, double & value);

	/*! Element table (not owned); entry n is element n, never resized during a run. */
	std::vector<ElementData> *			m_elementTable = nullptr;
	/*! Side table (not owned); entry n is side n, never resized during a run. */
	std::vector<SideData> *				m_sideTable = nullptr;
	/*! Materials of the model in project order (not owned). */
	const std::vector<MM::Material> *	m_materialTable = nullptr;
	/*! The model's sun position and surface radiation at its current time (not owned; nullptr in
		a view without one). Read-only for the modules.
	*/
	const ZELM::SolarRadiationModel *	m_solarRadiationModel = nullptr;
	/*! Field conditions of the model in project order (not owned; nullptr in a view without).
		Source modules write only their run-time members, single-threaded.
	*/
	std::vector<VALLORN::FieldCond> *	m_fieldConditionTable = nullptr;
	/*! Interfaces of the model, pipes in flow order (not owned; nullptr in a view without). */
	std::vector<VALLORN::Interface> *	m_interfaceTable = nullptr;
	/*! Output definitions of the model in project order (not owned; nullptr in a view without). */
	const std::vector<VALLORN::OutputFile> *	m_outputDefinitionTable = nullptr;

	/*! Per element: values by STATE slot. */
	ValueTable						elementStates;
	/*! Per side: values by FLUX slot (internal sides) or BCFLUX slot (boundary sides). */
	ValueTable						sideFluxes;
	/*! Per element: values by SOURCE slot (module sources behind the first n slots). */
	ValueTable						elementSources;
	/*! Per element: the n summed sources of the balance equations. */
	ValueTable						elementSourceSums;

	/*! One side of an element's balance: the side number and its area, negative on the upper
		sides x+, y+, z+ (what flows through them in positive direction leaves the element).
	*/
	struct BalanceSide {
		unsigned int	side;
		double			signedArea;
	};
	/*! The sides of every element's balance in the order x-, x+, y-, y+, z-, z+: those of element
		e are balanceSides[balanceSideBegin[e]] up to balanceSides[balanceSideBegin[e + 1]]. Built
		by the model with the value arrays; empty in a view without them (the balance modules then
		walk ElementData::sides).
	*/
	std::vector<unsigned int>			balanceSideBegin;
	std::vector<BalanceSide>			balanceSides;
	/*! The element volumes (ElementData::V) in element order, built with balanceSides: the
		derivative loop reads them there instead of in the element records.
	*/
	std::vector<double>					balanceVolumes;

	/*! Or of the balance-equation ids of the BE module, plus the air bit with the air balance. */
	unsigned int						m_balanceEquationBits = 0;
	/*! Bit set of contact condition properties (VELOCITY_DEPENDENT_CONTACT). */
	unsigned int						m_contactConditionFlags = 0;
	/*! Project settings. */
	ModuleSettings						m_settings;

	/*! Index of "no VOC data" in m_vocMaterialIndex. */
	static constexpr std::uint32_t NO_VOC_MATERIAL = 0xFFFFFFFFu;
	/*! The prepared pollutant module (not owned; nullptr without pollutant balance). Read-only. */
	const POM::PollutantModule *		m_pollutantModule = nullptr;
	/*! Per material of m_materialTable (by position): its material index in the pollutant module,
		NO_VOC_MATERIAL for a VOC-tight material. Shorter than the material table when empty.
	*/
	std::vector<std::uint32_t>			m_vocMaterialIndex;
	/*! The pollutant material index of a material of m_materialTable, NO_VOC_MATERIAL when it has
		none (also for nullptr and for a material outside the table). Allocates nothing.
	*/
	std::uint32_t vocMaterialIndex(const MM::Material * mat) const;

	/*! The prepared salt sub-model (not owned; nullptr without salt balance). Its per-thread
		libraries are used only by the calling thread.
	*/
	const Salts *						m_salts = nullptr;

private:
	static ModuleModelInterface *		m_current;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleModelInterfaceH
