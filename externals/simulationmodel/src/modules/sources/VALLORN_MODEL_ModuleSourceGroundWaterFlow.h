/*	Heat carried by water flowing through the pores (identifier
	"SourceGroundWaterFlow", field condition type GroundWaterFlow).

	The water flows with the velocity v (Velocity reference, m/s) in one grid
	direction (FlowDirection 0 to 5: right to left, left to right, top to
	bottom, bottom to top, front to back, back to front) through the pore
	fraction m (the smallest THETA_EFF of the field condition's materials).
	First-order upwind advection: an element receives
	1000 m 4180 v (T_in - T) / w [W/m3], T_in the temperature of its upstream
	neighbour, or the Temperature reference at the upstream edge of the grid,
	and w its width in the flow direction. No flow for v <= 0.
*/
#ifndef VALLORN_MODEL_ModuleSourceGroundWaterFlowH
#define VALLORN_MODEL_ModuleSourceGroundWaterFlowH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN_MODEL {

/*! Ground water flow source (see file comment). */
class ModuleSourceGroundWaterFlow : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceGroundWaterFlow"; }
	const char * description() const override { return "Energy source/sink due to imposed ground water flow (KOR)"; }
	/*! Checks every ground-water field condition of the element: FlowDirection given and one of
		0 to 5, a flow in y in rotation-symmetric geometry, Velocity and Temperature references.
		Throws KOR::Exception ("[ModuleSourceGroundWaterFlow::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! ThermalLoadGroundWaterFlow (SOURCE, heat balance). */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! ThermalLoadGroundWaterFlow (SOURCE), Temperature (STATE). */
	void resolveQuantityIndices() override;
	/*! ThermalLoadGroundWaterFlow of one element; 0 without a ground water flow in force. */
	void updateSources(unsigned int element) override;

private:
	unsigned int	loadSlot = 0;
	unsigned int	temperatureSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceGroundWaterFlowH
