/*	Simulation model: the built-in quantity definitions.

	Every quantity that a computation module can produce, with its type, ID name,
	default unit, display colour and description, in the quantity list format of
	KOR::QuantityManager (fields separated by tabs). A "quantities.txt" in the
	project directory may replace single definitions.
*/
#include "VALLORN_MODEL_BuiltInQuantities.h"
#include "VALLORN_MODEL_ModelImpl.h"

namespace VALLORN_MODEL {

// 61 STATE, 15 FLUX, 10 BCFLUX and 25 SOURCE definitions.
static const char * const BUILT_IN_QUANTITIES =
	"STATE\tTemperature\t[C]\t{#C04000}\t'Temperature'\n"
	"STATE\tThermalConductivity\t[W/mK]\t{#C04000}\t'Thermal conductivity'\n"
	"STATE\tThermalConductivity_Y\t[W/mK]\t{#C04000}\t'Thermal conductivity in y direction'\n"
	"STATE\tThermalConductivity_Z\t[W/mK]\t{#C04000}\t'Thermal conductivity in z direction'\n"
	"STATE\tEnergyDensity\t[J/m3]\t{#C04000}\t'Energy density'\n"
	"STATE\tMoistureMassDensity\t[kg/m3]\t{#C04000}\t'Moisture mass density'\n"
	"STATE\tOverhygroscopicWaterMassDensity\t[kg/m3]\t{#C04000}\t'Overhygroscopic water mass density'\n"
	"STATE\tLiquidMassDensity\t[kg/m3]\t{#C04000}\t'Liquid water mass density'\n"
	"STATE\tVaporMassDensity\t[kg/m3]\t{#C04000}\t'Water vapour mass density'\n"
	"STATE\tGasMassDensity\t[kg/m3]\t{#C04000}\t'Gas mass density'\n"
	"STATE\tIceMassDensity\t[kg/m3]\t{#C04000}\t'Ice mass density'\n"
	"STATE\tIntrinsicVaporMassDensity\t[kg/m3]\t{#C04000}\t'Intrinsic water vapour mass density'\n"
	"STATE\tLiquidContent\t[m3/m3]\t{#C04000}\t'Liquid water content'\n"
	"STATE\tMoistureMassByMass\t[kg/kg]\t{#C04000}\t'Moisture mass by mass'\n"
	"STATE\tDegreeOfSaturation\t[%]\t{#C04000}\t'Degree of saturation'\n"
	"STATE\tDegreeOfSaturationOver30\t[%]\t{#C04000}\t'Degree of saturation above 30 %'\n"
	"STATE\tLiquidVolumeRatio\t[%]\t{#C04000}\t'Liquid volume ratio'\n"
	"STATE\tIceVolumeRatio\t[%]\t{#C04000}\t'Ice volume ratio'\n"
	"STATE\tIceCriteriaDIN4108_3\t[-]\t{#C04000}\t'Ice criterion DIN 4108-3'\n"
	"STATE\tRelativeHumidity\t[%]\t{#C04000}\t'Relative humidity'\n"
	"STATE\tLiquidPressure\t[Pa]\t{#C04000}\t'Liquid pressure'\n"
	"STATE\tTotalLiquidPressurePotential\t[Pa]\t{#C04000}\t'Total liquid pressure potential'\n"
	"STATE\tCapillaryPressure\t[Pa]\t{#C04000}\t'Capillary pressure'\n"
	"STATE\tGasPressure\t[Pa]\t{#C04000}\t'Gas pressure'\n"
	"STATE\tGasPressureOffset\t[Pa]\t{#C04000}\t'Gas pressure offset'\n"
	"STATE\tVaporPressure\t[Pa]\t{#C04000}\t'Water vapour pressure'\n"
	"STATE\tKirchhoffPotentialLiquidFlux\t[-]\t{#C04000}\t'Kirchhoff potential of the liquid flux'\n"
	"STATE\tLiquidPermeability\t[s]\t{#C04000}\t'Liquid permeability'\n"
	"STATE\tKirchhoffPotentialLiquidFlux_Y\t[-]\t{#C04000}\t'Kirchhoff potential of the liquid flux in y direction'\n"
	"STATE\tLiquidPermeability_Y\t[s]\t{#C04000}\t'Liquid permeability in y direction'\n"
	"STATE\tKirchhoffPotentialLiquidFlux_Z\t[-]\t{#C04000}\t'Kirchhoff potential of the liquid flux in z direction'\n"
	"STATE\tLiquidPermeability_Z\t[s]\t{#C04000}\t'Liquid permeability in z direction'\n"
	"STATE\tVaporPermeability\t[s]\t{#C04000}\t'Water vapour permeability'\n"
	"STATE\tVaporPermeability_Y\t[s]\t{#C04000}\t'Water vapour permeability in y direction'\n"
	"STATE\tVaporPermeability_Z\t[s]\t{#C04000}\t'Water vapour permeability in z direction'\n"
	"STATE\tAirPermeability\t[s]\t{#C04000}\t'Air permeability'\n"
	"STATE\tAirPermeability_Y\t[s]\t{#C04000}\t'Air permeability in y direction'\n"
	"STATE\tAirPermeability_Z\t[s]\t{#C04000}\t'Air permeability in z direction'\n"
	"STATE\tAirVelocityMagnitude\t[m/s]\t{#C04000}\t'Magnitude of the air velocity'\n"
	"STATE\tWaterActivity\t[-]\t{#C04000}\t'Water activity'\n"
	"STATE\tMolality\t[mol/kg]\t{#C04000}\t'Molality'\n"
	"STATE\tIntrinsicSolutionDensity\t[kg/m3]\t{#C04000}\t'Intrinsic salt solution density'\n"
	"STATE\tSolutionMassDensity\t[kg/m3]\t{#C04000}\t'Salt solution mass density'\n"
	"STATE\tSaltDiffusionCoefficient\t[m2/s]\t{#C04000}\t'Salt diffusion coefficient'\n"
	"STATE\tPartialPressureVOC\t[Pa]\t{#C04000}\t'Partial pressure of the pollutant'\n"
	"STATE\tIntrinsicVOCDensity\t[kg/m3]\t{#C04000}\t'Intrinsic pollutant density'\n"
	"STATE\tVOCMassDensityGas\t[kg/m3]\t{#C04000}\t'Pollutant mass density in the gas phase'\n"
	"STATE\tVOCMassDensityAdsorbed\t[kg/m3]\t{#C04000}\t'Adsorbed pollutant mass density'\n"
	"STATE\tVOCPermeability\t[s]\t{#C04000}\t'Pollutant permeability'\n"
	"STATE\tThermalExpansion\t[m]\t{#C04000}\t'Thermal expansion'\n"
	"STATE\tHygricExpansion\t[m]\t{#C04000}\t'Hygric expansion'\n"
	"STATE\tTotalExpansion\t[m]\t{#C04000}\t'Total expansion'\n"
	"STATE\tThermalExpansion_X\t[m]\t{#C04000}\t'Thermal expansion in x direction'\n"
	"STATE\tHygricExpansion_X\t[m]\t{#C04000}\t'Hygric expansion in x direction'\n"
	"STATE\tTotalExpansion_X\t[m]\t{#C04000}\t'Total expansion in x direction'\n"
	"STATE\tThermalExpansion_Y\t[m]\t{#C04000}\t'Thermal expansion in y direction'\n"
	"STATE\tHygricExpansion_Y\t[m]\t{#C04000}\t'Hygric expansion in y direction'\n"
	"STATE\tTotalExpansion_Y\t[m]\t{#C04000}\t'Total expansion in y direction'\n"
	"STATE\tThermalExpansion_Z\t[m]\t{#C04000}\t'Thermal expansion in z direction'\n"
	"STATE\tHygricExpansion_Z\t[m]\t{#C04000}\t'Hygric expansion in z direction'\n"
	"STATE\tTotalExpansion_Z\t[m]\t{#C04000}\t'Total expansion in z direction'\n"
	"FLUX\tFluxHeatConduction\t[W/m2]\t{#0040C0}\t'Heat conduction flux'\n"
	"FLUX\tFluxEnthalpyLiquidConvection\t[W/m2]\t{#0040C0}\t'Enthalpy flux by liquid convection'\n"
	"FLUX\tFluxEnthalpyVaporConvection\t[W/m2]\t{#0040C0}\t'Enthalpy flux by vapour convection'\n"
	"FLUX\tFluxEnthalpyVaporDiffusion\t[W/m2]\t{#0040C0}\t'Enthalpy flux by vapour diffusion'\n"
	"FLUX\tFluxEnthalpyAirConvection\t[W/m2]\t{#0040C0}\t'Enthalpy flux by air convection'\n"
	"FLUX\tFluxEnthalpySaltDiffusion\t[W/m2]\t{#0040C0}\t'Enthalpy flux by salt diffusion'\n"
	"FLUX\tFluxEnthalpySaltConvection\t[W/m2]\t{#0040C0}\t'Enthalpy flux by salt convection'\n"
	"FLUX\tFluxLiquidConvection\t[kg/m2s]\t{#0040C0}\t'Liquid water flux'\n"
	"FLUX\tFluxVaporDiffusion\t[kg/m2s]\t{#0040C0}\t'Water vapour diffusion flux'\n"
	"FLUX\tFluxVaporConvection\t[kg/m2s]\t{#0040C0}\t'Water vapour convection flux'\n"
	"FLUX\tFluxAirConvection\t[kg/m2s]\t{#0040C0}\t'Air mass flux'\n"
	"FLUX\tFluxSaltDiffusion\t[kg/m2s]\t{#0040C0}\t'Salt diffusion flux'\n"
	"FLUX\tFluxSaltConvection\t[kg/m2s]\t{#0040C0}\t'Salt convection flux'\n"
	"FLUX\tFluxVOCDiffusion\t[kg/m2s]\t{#0040C0}\t'Pollutant diffusion flux'\n"
	"FLUX\tFluxVOCConvection\t[kg/m2s]\t{#0040C0}\t'Pollutant convection flux'\n"
	"BCFLUX\tFluxShortWaveRadiationDirect\t[W/m2]\t{#008040}\t'Direct short-wave radiation flux'\n"
	"BCFLUX\tFluxShortWaveRadiationDiffuse\t[W/m2]\t{#008040}\t'Diffuse short-wave radiation flux'\n"
	"BCFLUX\tFluxShortWaveRadiationGlobal\t[W/m2]\t{#008040}\t'Global short-wave radiation flux'\n"
	"BCFLUX\tFluxLongWaveRadiation\t[W/m2]\t{#008040}\t'Long-wave radiation flux'\n"
	"BCFLUX\tFluxRain\t[kg/m2s]\t{#008040}\t'Rain flux absorbed at the surface'\n"
	"BCFLUX\tFluxRainNormal\t[kg/m2s]\t{#008040}\t'Rain flux normal to the surface'\n"
	"BCFLUX\tFluxEnthalpyRain\t[W/m2]\t{#008040}\t'Enthalpy flux of the rain'\n"
	"BCFLUX\tFluxRainRunoffCooling\t[W/m2]\t{#008040}\t'Cooling by rain run-off'\n"
	"BCFLUX\tFluxHeatConductionGain\t[W/m2]\t{#008040}\t'Heat gain by heat conduction'\n"
	"BCFLUX\tFluxHeatConductionLoss\t[W/m2]\t{#008040}\t'Heat loss by heat conduction'\n"
	"SOURCE\tThermalLoad\t[W/m3]\t{#804080}\t'Source: Thermal load/Heat gain'\n"
	"SOURCE\tLongWaveRadiationLoad\t[W/m3]\t{#804080}\t'Source: Long-wave radiation exchange'\n"
	"SOURCE\tThermalLoadAirChange\t[W/m3]\t{#804080}\t'Source: Thermal load by air change'\n"
	"SOURCE\tMoistureLoadAirChange\t[kg/m3s]\t{#804080}\t'Source: Moisture load by air change'\n"
	"SOURCE\tMoistureEnthalpyAirChange\t[W/m3]\t{#804080}\t'Source: Moisture enthalpy by air change'\n"
	"SOURCE\tMoistureLoadWTAConvection\t[kg/m3s]\t{#804080}\t'Source: Moisture load by convection'\n"
	"SOURCE\tMoistureEnthalpyWTAConvection\t[W/m3]\t{#804080}\t'Source: Moisture enthalpy by convection'\n"
	"SOURCE\tMoistureLoad\t[kg/m3s]\t{#804080}\t'Source: Moisture load'\n"
	"SOURCE\tMoistureLoadEnthalpy\t[W/m3]\t{#804080}\t'Source: Enthalpy of the moisture load'\n"
	"SOURCE\tSaltProductionRateBoundWater\t[kg/m3s]\t{#804080}\t'Source: Salt production rate of bound water'\n"
	"SOURCE\tSaltProductionRateEnthalpy\t[W/m3]\t{#804080}\t'Source: Enthalpy of the salt production'\n"
	"SOURCE\tThermalLoadGroundWaterFlow\t[W/m3]\t{#804080}\t'Source: Thermal load by ground water flow'\n"
	"SOURCE\tThermalLoadWaterConvection\t[W/m3]\t{#804080}\t'Source: Thermal load by water convection'\n"
	"SOURCE\tVOCAdsorptionRate\t[kg/m3s]\t{#804080}\t'Source: Pollutant adsorption rate'\n"
	"SOURCE\tVOCDesorptionRate\t[kg/m3s]\t{#804080}\t'Source: Pollutant desorption rate'\n"
	"SOURCE\tVOCLoadAirChange\t[kg/m3s]\t{#804080}\t'Source: Pollutant load by air change'\n"
	"SOURCE\tVOCSource\t[mg/m3s]\t{#804080}\t'Source: Pollutant emission'\n"
	"SOURCE\tMoistureLoadRainPenetration\t[kg/m3s]\t{#804080}\t'Source: Moisture load by rain penetration'\n"
	"SOURCE\tMoistureLoadEnthalpyRainPenetration\t[W/m3]\t{#804080}\t'Source: Enthalpy of the rain penetration'\n"
	"SOURCE\tThermalLoadVolumeAbsorption\t[W/m3]\t{#804080}\t'Source: Thermal load by volume absorption'\n"
	"SOURCE\tThermalLoadHeatExchanger\t[W/m3]\t{#804080}\t'Source: Thermal load by heat exchanger'\n"
	"SOURCE\tVolumeAbsorptionOutRadiation\t[W/m2]\t{#804080}\t'Source: Radiation leaving the volume absorption'\n"
	"SOURCE\tWaterConvectionRealVelocity\t[m/s]\t{#804080}\t'Source: Real velocity of the water convection'\n"
	"SOURCE\tWaterConvectionUsedVelocity\t[m/s]\t{#804080}\t'Source: Velocity used by the water convection'\n"
	"SOURCE\tWaterConvectionDensityDifference\t[kg/m3]\t{#804080}\t'Source: Density difference of the water convection'\n";


// Hands out the same string that loadBuiltInQuantities() reads, so a program that parses it starts
// from the same definitions as the solver. It is a free function and needs no ModelImpl, so it
// neither creates a model nor changes currentModel. The BCFLUX copies made by
// addBoundaryFluxQuantities() are not in this text: it lists 10 BCFLUX lines, and a caller that
// also needs the boundary variants of the 15 FLUX lines has to derive them itself.
const char * builtInQuantityDefinitions() {
	// The pointer refers to a string literal, so it stays valid for the whole run and must be
	// neither freed nor written to. The adjacent literals form one zero-terminated text in which
	// the line breaks come only from the \n at the end of each piece; a new entry without it would
	// run into the next definition.
	return BUILT_IN_QUANTITIES;
}


// Feeds the compiled-in table to the model's own quantityManager, so no file has to be found for
// the basic definitions. It has to run before a project's own list can replace single entries, and
// before addBoundaryFluxQuantities(), which works only on what the manager already holds. The
// method returns nothing and catches nothing, so an exception raised while the text is parsed
// reaches the caller.
void ModelImpl::loadBuiltInQuantities() {
	// The whole table goes in with one call. The first field of each line (STATE, FLUX, BCFLUX or
	// SOURCE) carries the type that addBoundaryFluxQuantities() later tests through m_type, so a
	// wrong keyword in the table also changes which quantities get a boundary variant.
	quantityManager.read(BUILT_IN_QUANTITIES);
}


// Gives each FLUX quantity that the manager holds at the time of the call a second definition of
// type BCFLUX, so that a flux can be referred to inside the construction and at its boundary under
// one ID name. With the built-in table alone, the 15 FLUX entries yield 15 additional BCFLUX
// definitions beside the 10 listed ones. Call it after all FLUX definitions are loaded: one that
// is added or replaced later gets no matching variant from this pass. Without FLUX entries the
// manager stays unchanged.
void ModelImpl::addBoundaryFluxQuantities() {
	// Holds the definitions by value, because the loop adds to the same manager it takes them
	// from. Iterating over the manager's own list instead could leave the iterators and q dangling
	// once an insertion reallocates it. The snapshot also fixes the number of passes: definitions
	// added below are not visited.
	const std::vector<KOR::Quantity> definitions = quantityManager.quantities();
	for (const KOR::Quantity & q : definitions) {
		// STATE and SOURCE entries describe elements rather than faces, and BCFLUX entries already
		// have the target type, so they are all skipped. FluxRain, for example, is listed as
		// BCFLUX and passes through untouched, while FluxHeatConduction is listed as FLUX and goes
		// on to be copied.
		if (q.m_type != KOR::Quantity::QT_FLUX)
			continue;
		// A separate object is needed because q is a const reference into the snapshot. Copying
		// the whole definition carries over ID name, unit, colour and description, including any
		// values that a project list has put in place of the built-in ones before this call.
		KOR::Quantity boundaryFlux = q;
		// The type is the only member that changes. FluxHeatConduction therefore becomes a BCFLUX
		// that still has the unit [W/m2] and the colour {#0040C0} of the FLUX group, not the
		// {#008040} of the listed boundary fluxes. Since original and variant share their ID name,
		// the name alone does not tell them apart; the type has to be considered as well.
		boundaryFlux.m_type = KOR::Quantity::QT_BCFLUX;
		// The FLUX original is not modified here, so a second call of this method would find it
		// again and submit the same variant once more.
		quantityManager.addQuantity(boundaryFlux);
	}
}

} // namespace VALLORN_MODEL
