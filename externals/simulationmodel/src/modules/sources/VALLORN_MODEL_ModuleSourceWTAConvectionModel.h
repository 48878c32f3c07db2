/*	Moisture carried by indoor air leaking through a construction (identifier
	"SourceWTAConvectionModel", field condition type ConvectiveSource).

	Warm indoor air (T_i, phi) driven outwards by the stack pressure of half
	the air space height h, dp = 9.807 h 0.5 * 1.3 (T_i - T_o) / T_i, plus a
	mechanical overpressure, leaks through the structure with the air permeance
	kCL and deposits the vapour above saturation at the coldest element T_c of
	the field condition: g = dp kCL (rho_i - rho_sat(T_c)) / t [kg/m3s], spread
	over the thickness t of the source layer. Nothing condenses without a warmer
	interior, without overpressure or when the indoor air is drier than
	saturation at the coldest element. The condensate counts as liquid water at
	the element temperature: MoistureEnthalpyWTAConvection = g 4180 T.
*/
#ifndef VALLORN_MODEL_ModuleSourceWTAConvectionModelH
#define VALLORN_MODEL_ModuleSourceWTAConvectionModelH

#include "VALLORN_MODEL_AbstractModule.h"

namespace VALLORN {
	class FieldCond;
}

namespace VALLORN_MODEL {

/*! Convective moisture source (see file comment). */
class ModuleSourceWTAConvectionModel : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceWTAConvectionModel"; }
	const char * description() const override { return "Moisture source due to air flow through leakages WTA 6.2."; }
	/*! Checks every convective-source field condition of the element: Temperature and
		RelativeHumidity references and the additional reference AmbientTemperature.
		Throws KOR::Exception ("[ModuleSourceWTAConvectionModel::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	/*! MoistureLoadWTAConvection (moisture), MoistureEnthalpyWTAConvection (heat), SOURCE. */
	void quantityDescriptions(QuantityDescriptionSet & descriptions) const override;
	/*! Temperature (STATE), MoistureLoadWTAConvection, MoistureEnthalpyWTAConvection (SOURCE). */
	void resolveQuantityIndices() override;
	/*! The two sources of one element; 0 without a convective source in force. */
	void updateSources(unsigned int element) override;

	/*! Source density g [kg/m3s] of the field condition with the coldest element temperature Tc. */
	static double moistureSource(const VALLORN::FieldCond & fc, double Tc);

private:
	unsigned int	temperatureSlot = 0;
	unsigned int	moistureLoadSlot = 0;
	unsigned int	enthalpySlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleSourceWTAConvectionModelH
