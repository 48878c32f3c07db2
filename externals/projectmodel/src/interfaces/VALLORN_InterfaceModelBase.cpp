/*	Interface climate models of the standard interfaces. */
#include "VALLORN_InterfaceModelBase.h"

#include <algorithm>

#include "VALLORN_ClimateDefaults.h"
#include "VALLORN_ClimateModelData.h"
#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceConditionBuilders.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

// Records and default tables hold kelvin while the constant climate data models are given Celsius:
// 293.15 K becomes 20 C.
const double KELVIN_OFFSET = 273.15;

/*! Sides of the builders' name suffixes. */
const int SIDE_INDOOR = 0;
const int SIDE_OUTDOOR = 1;
// The number is the interface type that opens the ground keys below, InterfaceModelKey(3, 8, 3,
// ...); 2 is left out because it is the type of the detailed interface.
const int SIDE_GROUND = 3;

// Limits a humidity in percent to 0 to 100, so a fraction of 1.2 passed as 120 gives 100. A NaN
// also gives 100, since std::min keeps its first argument when the comparison fails.
double clampPercent(double v) {
	return std::max(0.0, std::min(100.0, v));
}

std::string interfaceParaKeyword(int p) {
	return KeywordList::Keyword("Interface::para_t", p);
}

std::string interfaceFlagKeyword(int f) {
	return KeywordList::Keyword("Interface::flag_t", f);
}

} // namespace


InterfaceModelBase::~InterfaceModelBase() = default;


// Needs the data model made by setupFromInterface(). The result is true both when nothing had to
// be generated and when the generation succeeded; it is false without a data model, with required
// conditions absent, or when the generation itself fails.
bool InterfaceModelBase::completeClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
											 bool byName, const ClimateDataExport & exportRequest)
{
	if (m_climateModelData == nullptr)
		return false;
	// Asked before the required conditions are checked, so a climate that is already complete
	// succeeds even if the list lacks conditions that a generation would need.
	if (m_climateModelData->needsNoGeneration(conditions, climate, exportRequest))
		return true;
	if (!m_climateModelData->hasRequiredClimateConds(conditions, byName))
		return false;
	return m_climateModelData->generateClimateData(conditions, climate, exportRequest);
}


// Brings the model into a fresh state for one interface: it drops earlier results, takes the key
// and creates the data model. The boundary conditions follow in generateConditions(), which relies
// on this state.
void InterfaceModelBase::setupFromInterface(Interface & iface, const InterfaceDataBase * record) {
	// generateConditionsFor() only writes the entries its climate uses, so entries of an earlier
	// set-up would otherwise survive and be referenced by the interface again.
	m_generatedClimateConds.clear();
	m_generatedBoundaryConds.clear();
	// The key has to be set before the data model is created, because createClimateModelDataFor()
	// passes m_key on for the location climates and the L1M ground climate.
	m_key = InterfaceModelKey(iface);
	createClimateModelData(iface, record);
	// the names read from the project file are replaced by those of the generated conditions
	if (iface.m_type != Interface::IT_Detailed)
		iface.m_bcReferences.clear();
}


// Selects the climate data model by interface type i and climate type j of that side, with j = -1
// for a detailed interface. The dynamic_casts yield null when the record is absent or belongs to
// another climate. The branches must cover the same pairs as generateConditionsFor(), which reads
// the data model created here.
void InterfaceModelBase::createClimateModelDataFor(int i, int j, const Interface & iface, const InterfaceDataBase * record) {
	const std::string & name = iface.m_name;
	std::shared_ptr<ClimateModelDataBase> data;
	// Cleared by the branches that use ClimateModelDataNothing, which have no conditions to set
	// up.
	bool setup = true;

	// The range test relies on the DIN 4108 types being the first values of the enumeration,
	// starting at 0. These climates are fixed by the standard, so the record is not read.
	if (i == Interface::IT_EngineeringIndoor && j >= 0 && j <= Interface::CTI_IndoorDIN4108_2014) {
		IndoorClimateDefaults d(j);
		data = std::make_shared<ClimateModelDataConstantTemperatureRH>(d.m_key, name,
			d.m_temperature - KELVIN_OFFSET, d.m_relativeHumidity * 100);
	}
	else if (i == Interface::IT_EngineeringIndoor && j == Interface::CTI_IndoorWTA) {
		// The four key numbers are interface type, indoor, outdoor and ground climate. An indoor
		// key carries 3 and 4 in the outdoor and ground slots it does not use, just as the ground
		// keys carry 8 and 3 in the indoor and outdoor slots.
		data = std::make_shared<ClimateModelDataWTA2014Indoor>(InterfaceModelKey(0, 3, 3, 4), name,
			dynamic_cast<const InterfaceDataIndoorWTA2014 *>(record));
	}
	else if (i == Interface::IT_EngineeringIndoor && j == Interface::CTI_IndoorWTA2025) {
		data = std::make_shared<ClimateModelDataWTA2025Indoor>(InterfaceModelKey(0, 4, 3, 4), name,
			dynamic_cast<const InterfaceDataIndoorWTA2025 *>(record));
	}
	else if (i == Interface::IT_EngineeringIndoor && j == Interface::CTI_IndoorASHRAE160Simplified) {
		data = std::make_shared<ClimateModelDataASHRAE160SimplifiedIndoor>(InterfaceModelKey(0, 5, 3, 4), name,
			dynamic_cast<const InterfaceDataIndoorASHRAE160Simplified *>(record));
	}
	else if (i == Interface::IT_EngineeringIndoor && j == Interface::CTI_IndoorASHRAE160Intermediate) {
		data = std::make_shared<ClimateModelDataASHRAE160IntermediateIndoor>(InterfaceModelKey(0, 6, 3, 4), name,
			dynamic_cast<const InterfaceDataIndoorASHRAE160Intermediate *>(record));
	}
	else if (i == Interface::IT_EngineeringIndoor && j == Interface::CTI_IndoorUserData) {
		const InterfaceDataIndoorUser * r = dynamic_cast<const InterfaceDataIndoorUser *>(record);
		// Works on a copy, so a null record can be replaced by the defaults: 293.15 K and 0.5 then
		// reach the data model as 20 C and 50 %.
		const InterfaceDataIndoorUser values = r != nullptr ? *r : InterfaceDataIndoorUser(Interface::CTI_IndoorUserData);
		data = std::make_shared<ClimateModelDataConstantTemperatureRH>(InterfaceModelKey(0, 7, 3, 4), name,
			values.m_temperature - KELVIN_OFFSET, values.m_relativeHumidity * 100);
	}
	else if (i == Interface::IT_EngineeringOutdoor && j == Interface::CTO_OutdoorDIN4108) {
		OutdoorClimateDefaults d(0);
		data = std::make_shared<ClimateModelDataConstantTemperatureRH>(d.m_key, name,
			d.m_temperature - KELVIN_OFFSET, d.m_relativeHumidity * 100);
	}
	else if (i == Interface::IT_EngineeringOutdoor &&
			 (j == Interface::CTO_OutdoorUserData || j == Interface::CTO_OutdoorASHRAE160))
	{
		// Both climates take their weather from the location, so no values are handed over; the
		// record is used only for the boundary conditions.
		data = std::make_shared<ClimateModelDataLocationData>(m_key, name);
	}
	else if (i == Interface::IT_Detailed && j == -1) {
		data = std::make_shared<ClimateModelDataNothing>(InterfaceModelKey(2, 8, 3, 4), name);
		setup = false;
	}
	else if (i == Interface::IT_GroundContact && j == Interface::CTG_GroundDIN4108_B2_G1M) {
		const InterfaceDataGround * r = dynamic_cast<const InterfaceDataGround *>(record);
		GroundClimateDefaults d(0);
		// The record goes before the defaults. An unchanged record gives the same numbers, since
		// its constructor reads GroundClimateDefaults for this type too.
		const double T = r != nullptr ? r->m_temperature : d.m_temperature;
		const double rh = r != nullptr ? r->m_relativeHumidity : d.m_relativeHumidity;
		data = std::make_shared<ClimateModelDataConstantTemperatureRH>(InterfaceModelKey(3, 8, 3, 0), name,
			T - KELVIN_OFFSET, rh * 100);
	}
	else if (i == Interface::IT_GroundContact && j == Interface::CTG_GroundDIN4108_3_L1M) {
		// This climate takes the temperature of the location and a constant humidity that
		// generateConditionsFor() builds itself, so the data model stays empty.
		data = std::make_shared<ClimateModelDataNothing>(m_key, name);
		setup = false;
	}
	else if (i == Interface::IT_GroundContact && j == Interface::CTG_GroundDIN4108_3_Critical) {
		const InterfaceDataGround * r = dynamic_cast<const InterfaceDataGround *>(record);
		// Turns the fraction into percent: the record default 0.9997 gives 99.97, the same value
		// as the fallback without a record.
		const double rhPercent = r != nullptr ? clampPercent(100 * r->m_relativeHumidity) : 99.97;
		data = std::make_shared<ClimateModelDataDIN4108CriticalGround>(InterfaceModelKey(3, 8, 3, 2), name, rhPercent);
	}
	else if (i == Interface::IT_GroundContact && j == Interface::CTG_GroundWTA_6_2_2025) {
		data = std::make_shared<ClimateModelDataWTA2025Ground>(InterfaceModelKey(3, 8, 3, 3), name,
			dynamic_cast<const InterfaceDataGround *>(record));
	}
	else {
		// the default model: no standard climate
		data = std::make_shared<ClimateModelDataNothing>(InterfaceModelKey(), name);
		// generateConditionsFor() returns false for the pairs that end here.
		setup = false;
	}

	if (setup)
		data->setupClimateConds();
	// Assigned last, so the previous data model stays in place if the set-up above throws.
	m_climateModelData = data;
}


// Fills the climate conditions first and then the boundary conditions, which refer to them by
// name. Both maps are keyed by condition type, so a type occurs at most once. On the way it writes
// the climate type, the other side and, for some climates, record values back to the interface.
// False means that the pair is unknown, a needed record is absent or of the wrong type, or a
// constant climate is not complete; climate entries may already be in the map by then.
bool InterfaceModelBase::generateConditionsFor(int i, int j, Interface & iface, const InterfaceDataBase * record) {
	typedef std::map<int, ClimateCond>::const_iterator ConstIt;
	ClimateModelDataBase * data = m_climateModelData.get();
	const std::vector<ClimateCond> noConditions;
	const ClimateDataExport noExport;

	// copies the data model's Temperature and RelativeHumidity conditions into the climate map
	auto takeOverTandRH = [&]() {
		// Both types get an entry in any case; one that the data model does not define is stored
		// as a default-constructed condition.
		for (int type : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity }) {
			ClimateCond c;
			if (data != nullptr) {
				ConstIt it = data->m_definedConditions.find(type);
				if (it != data->m_definedConditions.end())
					c = it->second;
			}
			m_generatedClimateConds[type] = c;
		}
	};
	// Asks the data model with no conditions, no loader and no export request, so true means that
	// the climate is complete without outside data.
	auto constantClimate = [&]() {
		return data != nullptr && data->needsNoGeneration(noConditions, nullptr, noExport);
	};
	// T() and RH() read through operator[], which would insert an empty condition if the entry
	// were absent. Call them only after takeOverTandRH().
	auto T = [&]() { return m_generatedClimateConds[ClimateCond::C_Temperature].m_name; };
	auto RH = [&]() { return m_generatedClimateConds[ClimateCond::C_RelativeHumidity].m_name; };
	auto loc = [](int q) { return ClimateCond::locationClimateReference(q); };
	// The 0 is the sd value of a surface coating, in the place where the outdoor branch passes
	// m_sdValue; indoor surfaces get none.
	auto indoorExchange = [&](double heat, double vapor) {
		m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] = createHeatConductionBC(heat, T(), iface, SIDE_INDOOR);
		m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] = createVaporDiffusionBC(vapor, 0, T(), RH(), iface, SIDE_INDOOR);
	};

	if (i == Interface::IT_EngineeringIndoor) {
		switch (j) {
			case Interface::CTI_IndoorDIN4108_2001Downwards :
			case Interface::CTI_IndoorDIN4108_2001Horizontal :
			case Interface::CTI_IndoorDIN4108_2014 : {
				takeOverTandRH();
				if (!constantClimate())
					return false;
				iface.m_climateTypeIndoor = static_cast<Interface::climateTypeIndoor_t>(j);
				iface.m_otherSideType = Interface::OS_SideIndoor;
				// The coefficients come from the same defaults as the temperature and humidity in
				// createClimateModelDataFor(), so a record cannot change them.
				IndoorClimateDefaults d(j);
				indoorExchange(d.heatTransferCoefficient(), d.m_vaporTransferCoefficient);
				return true;
			}
			case Interface::CTI_IndoorWTA : {
				const InterfaceDataIndoorWTA2014 * r = dynamic_cast<const InterfaceDataIndoorWTA2014 *>(record);
				// This climate has no fallback values. The test comes first, so a refusal leaves
				// the interface and the climate map as they were.
				if (r == nullptr)
					return false;
				// No constantClimate() test here, unlike the DIN 4108 and user climates: the
				// values may still have to be generated later by completeClimateData().
				takeOverTandRH();
				iface.m_climateTypeIndoor = Interface::CTI_IndoorWTA;
				iface.m_indoorWTAType = static_cast<Interface::indoorWTAType_t>(r->m_loadType);
				iface.m_otherSideType = Interface::OS_SideIndoor;
				indoorExchange(r->m_heatTransferCoefficient, r->m_vaporTransferCoefficient);
				return true;
			}
			case Interface::CTI_IndoorWTA2025 : {
				const InterfaceDataIndoorWTA2025 * r = dynamic_cast<const InterfaceDataIndoorWTA2025 *>(record);
				if (r == nullptr)
					return false;
				takeOverTandRH();
				iface.m_climateTypeIndoor = Interface::CTI_IndoorWTA2025;
				// Shares the field with the load type of the 2014 climate, so the number can only
				// be read together with m_climateTypeIndoor. Class 2 means 5.25 and 0.5 g/m3
				// moisture excess here, but selects a humidity range in the 2014 record.
				iface.m_indoorWTAType = static_cast<Interface::indoorWTAType_t>(r->m_moistureLoadClass);
				iface.m_otherSideType = Interface::OS_SideIndoor;
				indoorExchange(r->m_heatTransferCoefficient, r->m_vaporTransferCoefficient);
				return true;
			}
			case Interface::CTI_IndoorASHRAE160Simplified : {
				const InterfaceDataIndoorASHRAE160Simplified * r = dynamic_cast<const InterfaceDataIndoorASHRAE160Simplified *>(record);
				if (r == nullptr)
					return false;
				takeOverTandRH();
				iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Simplified;
				iface.m_otherSideType = Interface::OS_SideIndoor;
				iface.m_flag[Interface::F_UseIndoorCooling].set(interfaceFlagKeyword(Interface::F_UseIndoorCooling), r->m_cooling);
				indoorExchange(r->m_heatTransferCoefficient, r->m_vaporTransferCoefficient);
				return true;
			}
			case Interface::CTI_IndoorASHRAE160Intermediate : {
				const InterfaceDataIndoorASHRAE160Intermediate * r = dynamic_cast<const InterfaceDataIndoorASHRAE160Intermediate *>(record);
				if (r == nullptr)
					return false;
				takeOverTandRH();
				iface.m_climateTypeIndoor = Interface::CTI_IndoorASHRAE160Intermediate;
				iface.m_otherSideType = Interface::OS_SideIndoor;
				iface.m_ashrae160Occupancy = static_cast<Interface::indoorASHRAE160Occupancy_t>(r->m_occupancy);
				iface.m_ashrae160Ventilation = static_cast<Interface::indoorASHRAE160Ventilation_t>(r->m_ventilation);
				iface.m_flag[Interface::F_UseIndoorCooling].set(interfaceFlagKeyword(Interface::F_UseIndoorCooling), r->m_cooling);
				iface.m_flag[Interface::F_ASHRAE160Dehumidify].set(interfaceFlagKeyword(Interface::F_ASHRAE160Dehumidify), r->m_dehumidification);
				iface.m_flag[Interface::F_ASHRAE160JettedTub].set(interfaceFlagKeyword(Interface::F_ASHRAE160JettedTub), r->m_jettedTub);
				// Writes the values in use back to the interface, so that defaults of the record,
				// such as 250 m3 and 0.2 1/h, become visible there. Each unit must be the one the
				// record field is kept in, as the number is stored without conversion.
				const struct { int p; double v; const char * unit; } paras[] = {
					{ Interface::P_CustomIndoorHeatTransferCoefficient, r->m_heatTransferCoefficient, "W/m2K" },
					{ Interface::P_CustomIndoorVaporTransferCoefficient, r->m_vaporTransferCoefficient, "s/m" },
					{ Interface::P_ASHRAE160Bedrooms, static_cast<double>(r->m_bedrooms), "---" },
					{ Interface::P_ASHRAE160MoistureGenerationRate, r->m_moistureGenerationRate, "kg/s" },
					{ Interface::P_ASHRAE160BuildingVolume, r->m_buildingVolume, "m3" },
					{ Interface::P_ASHRAE160AirChangeRate, r->m_airChangeRate, "1/h" },
					{ Interface::P_ASHRAE160HumiditySetpoint, r->m_humiditySetpoint, "---" },
				};
				for (const auto & p : paras)
					iface.m_para[p.p] = KOR::Parameter(interfaceParaKeyword(p.p), p.v, p.unit);
				indoorExchange(r->m_heatTransferCoefficient, r->m_vaporTransferCoefficient);
				return true;
			}
			case Interface::CTI_IndoorUserData : {
				takeOverTandRH();
				if (!constantClimate())
					return false;
				const InterfaceDataIndoorUser * r = dynamic_cast<const InterfaceDataIndoorUser *>(record);
				// The same fallback as in createClimateModelDataFor(). Both places must agree, or
				// the coefficients (8 W/m2K and 5e-6 s/m by default) would belong to another set
				// of values than the climate.
				const InterfaceDataIndoorUser values = r != nullptr ? *r : InterfaceDataIndoorUser(Interface::CTI_IndoorUserData);
				iface.m_climateTypeIndoor = Interface::CTI_IndoorUserData;
				iface.m_otherSideType = Interface::OS_SideIndoor;
				indoorExchange(values.m_heatTransferCoefficient, values.m_vaporTransferCoefficient);
				return true;
			}
			default :
				return false;
		}
	}

	if (i == Interface::IT_EngineeringOutdoor) {
		if (j == Interface::CTO_OutdoorDIN4108) {
			takeOverTandRH();
			if (!constantClimate())
				return false;
			iface.m_climateTypeOutdoor = Interface::CTO_OutdoorDIN4108;
			iface.m_otherSideType = Interface::OS_SideOutdoor;
			OutdoorClimateDefaults d(0);
			m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] =
				createHeatConductionBC(d.heatTransferCoefficient(), T(), iface, SIDE_OUTDOOR);
			m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] =
				createVaporDiffusionBC(d.m_vaporTransferCoefficient, 0, T(), RH(), iface, SIDE_OUTDOOR);
			return true;
		}
		if (j == Interface::CTO_OutdoorUserData || j == Interface::CTO_OutdoorASHRAE160) {
			const InterfaceDataOutdoorUser * r = dynamic_cast<const InterfaceDataOutdoorUser *>(record);
			const InterfaceDataOutdoorASHRAE160 * ash = dynamic_cast<const InterfaceDataOutdoorASHRAE160 *>(record);
			// The ASHRAE 160 record derives from the user record and so passes the first cast as
			// well. A plain user record leaves ash null and is refused for the ASHRAE 160 climate,
			// which makes ash valid in the rain branch below.
			if (r == nullptr || (j == Interface::CTO_OutdoorASHRAE160 && ash == nullptr))
				return false;
			iface.m_climateTypeOutdoor = static_cast<Interface::climateTypeOutdoor_t>(j);
			iface.m_otherSideType = Interface::OS_SideOutdoor;
			// takeOverTandRH() is not called: the boundary conditions refer directly to the
			// weather of the location and the map of generated climate conditions stays empty.
			const std::string locT = loc(ClimateCond::C_Temperature);
			const std::string locRH = loc(ClimateCond::C_RelativeHumidity);
			// Each of the five types is generated only if the record enables it. With none enabled
			// the function still returns true and the interface ends up without references.
			if (r->isEnabled(BoundaryCond::C_HeatConduction))
				m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] =
					createHeatConductionBC(r->m_heatTransferCoefficient, locT, iface, SIDE_OUTDOOR);
			if (r->isEnabled(BoundaryCond::C_VaporDiffusion))
				m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] =
					createVaporDiffusionBC(r->m_vaporTransferCoefficient, r->m_sdValue, locT, locRH, iface, SIDE_OUTDOOR);
			if (r->isEnabled(BoundaryCond::C_ShortWaveRadiation))
				m_generatedBoundaryConds[BoundaryCond::C_ShortWaveRadiation] =
					createShortWaveRadiationBC(r->m_absorptionCoefficient, loc(ClimateCond::C_SWRadiationDirect),
											   loc(ClimateCond::C_SWRadiationDiffuse), iface, SIDE_OUTDOOR);
			if (r->isEnabled(BoundaryCond::C_LongWaveRadiation))
				m_generatedBoundaryConds[BoundaryCond::C_LongWaveRadiation] =
					createLongWaveRadiationBC(r->m_emissionCoefficient, loc(ClimateCond::C_LWRadiationSkyEmission),
											  iface, SIDE_OUTDOOR);
			if (r->isEnabled(BoundaryCond::C_WindDrivenRain)) {
				// The two climates describe rain differently: one exposure coefficient for user
				// data (default 0.7), the factors FE and FD for ASHRAE 160 (defaults 1.0 and 0.5).
				if (j == Interface::CTO_OutdoorUserData)
					m_generatedBoundaryConds[BoundaryCond::C_WindDrivenRain] =
						createStandardRainBC(r->m_rainExposureCoefficient, r->m_minRainTemperature,
											 loc(ClimateCond::C_RainFluxHorizontal), loc(ClimateCond::C_WindDirection),
											 loc(ClimateCond::C_WindVelocity), locRH, locT, iface, SIDE_OUTDOOR);
				else
					m_generatedBoundaryConds[BoundaryCond::C_WindDrivenRain] =
						createASHRAE160RainBC(ash->m_rainExposureFactor, ash->m_rainDepositionFactor, ash->m_minRainTemperature,
											  loc(ClimateCond::C_RainFluxHorizontal), loc(ClimateCond::C_WindDirection),
											  loc(ClimateCond::C_WindVelocity), locRH, locT, iface, SIDE_OUTDOOR);
			}
			return true;
		}
		return false;
	}

	// A detailed interface brings its own boundary conditions, so success means that nothing was
	// generated and its references stay unchanged.
	if (i == Interface::IT_Detailed && j == -1)
		return true;

	if (i == Interface::IT_GroundContact) {
		// May be null: unlike the adaptive indoor climates, the ground climates do not refuse a
		// null record here.
		const InterfaceDataGround * r = dynamic_cast<const InterfaceDataGround *>(record);
		switch (j) {
			case Interface::CTG_GroundDIN4108_B2_G1M :
			case Interface::CTG_GroundDIN4108_3_Critical : {
				takeOverTandRH();
				if (!constantClimate())
					return false;
				iface.m_climateTypeGround = static_cast<Interface::climateTypeGround_t>(j);
				iface.m_otherSideType = Interface::OS_SideGround;
				GroundClimateDefaults d(j);
				const double heat = r != nullptr ? r->m_heatTransferCoefficient : d.heatTransferCoefficient();
				const double vapor = r != nullptr ? r->m_vaporTransferCoefficient : d.m_vaporTransferCoefficient;
				m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] = createHeatConductionBC(heat, T(), iface, SIDE_GROUND);
				m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] = createVaporDiffusionBC(vapor, 0, T(), RH(), iface, SIDE_GROUND);
				// Receives the map of boundary conditions, so an entry it adds is referenced by
				// setupInterfaceModel() like the two above.
				addGroundWaterContact(iface, r, T(), m_generatedClimateConds, m_generatedBoundaryConds);
				return true;
			}
			case Interface::CTG_GroundDIN4108_3_L1M : {
				const InterfaceModelKey key(3, 8, 3, 1);
				// Built here because the data model of this climate defines no conditions that
				// could be taken over.
				ClimateCond rh(ClimateCond::C_RelativeHumidity);
				rh.m_name = generatedClimateCondName(ClimateCond::C_RelativeHumidity, key, iface.m_name);
				rh.m_kind = ClimateCond::K_Constant;
				// The value is stored in percent and limited: 0.9997 gives 99.97 %, a fraction
				// above 1 gives 100 %.
				rh.m_para[ClimateCond::P_ConstantValue] = KOR::Parameter(
					KeywordList::Keyword("ClimateCond::para_t", ClimateCond::P_ConstantValue),
					clampPercent(100 * (r != nullptr ? r->m_relativeHumidity : 0.9997)), "%");
				m_generatedClimateConds[ClimateCond::C_RelativeHumidity] = rh;
				iface.m_climateTypeGround = Interface::CTG_GroundDIN4108_3_L1M;
				iface.m_otherSideType = Interface::OS_SideGround;
				GroundClimateDefaults d(1);
				// The location's temperature is used here, so T() must not be called; it would add
				// an empty temperature condition to the map.
				const std::string locT = loc(ClimateCond::C_Temperature);
				m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] =
					createHeatConductionBC(d.heatTransferCoefficient(), locT, iface, SIDE_GROUND);
				m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] =
					createVaporDiffusionBC(d.m_vaporTransferCoefficient, 0, locT, rh.m_name, iface, SIDE_GROUND);
				addGroundWaterContact(iface, r, locT, m_generatedClimateConds, m_generatedBoundaryConds);
				return true;
			}
			case Interface::CTG_GroundWTA_6_2_2025 : {
				takeOverTandRH();
				iface.m_climateTypeGround = Interface::CTG_GroundWTA_6_2_2025;
				iface.m_otherSideType = Interface::OS_SideGround;
				// 1000 W/m2K here and 0.01 s/m below are the values the InterfaceDataGround
				// constructor sets for this climate.
				m_generatedBoundaryConds[BoundaryCond::C_HeatConduction] = createHeatConductionBC(1000, T(), iface, SIDE_GROUND);
				m_generatedBoundaryConds[BoundaryCond::C_VaporDiffusion] = createVaporDiffusionBC(0.01, 0, T(), RH(), iface, SIDE_GROUND);
				addGroundWaterContact(iface, r, T(), m_generatedClimateConds, m_generatedBoundaryConds);
				return true;
			}
			default :
				return false;
		}
	}

	return false; // the default model
}


// The order is fixed: setupFromInterface() empties the maps and creates the data model that
// generateConditions() reads. On false no reference is added, which leaves a standard interface
// with an empty list.
bool setupInterfaceModel(InterfaceModelBase & model, Interface & iface, const InterfaceDataBase * record) {
	model.setupFromInterface(iface, record);
	if (!model.generateConditions(iface, record))
		return false;
	// The references are appended. For a standard interface the list was emptied before, so
	// repeating the set-up gives no duplicates.
	for (const auto & e : model.generatedBoundaryConds())
		iface.m_bcReferences.push_back(e.second.m_name);
	return true;
}

} // namespace VALLORN
