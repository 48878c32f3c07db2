/*
 * Translates in two directions: from an enabled-balance mask and the conditions of a project to
 * module identifiers, and from an identifier to a new module object. The selection functions only
 * insert strings into the caller's set, which drops repeats when several conditions need the same
 * module; the create functions later turn such strings into objects. Both halves are tied together
 * by spelling alone, so an identifier inserted by a selection function must also stand in the
 * matching create chain, or creation throws. Every created object passes through checked(), which
 * compares the requested string with the one the module reports.
 */
#include "VALLORN_MODEL_ModuleRegistry.h"

#include <memory>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_KeywordList.h>

#include "VALLORN_MODEL_ModuleBEHeat.h"
#include "VALLORN_MODEL_ModuleBEHeatAir.h"
#include "VALLORN_MODEL_ModuleBEHeatMoisture.h"
#include "VALLORN_MODEL_ModuleBEMoisture.h"
#include "VALLORN_MODEL_ModuleBEHeatMoistureSalt.h"
#include "VALLORN_MODEL_ModuleBEPollutant.h"
#include "VALLORN_MODEL_ModuleBEPollutantCombined.h"
#include "VALLORN_MODEL_ModuleBCFluxAirConvection.h"
#include "VALLORN_MODEL_ModuleBCFluxAirConvectionVOC.h"
#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"
#include "VALLORN_MODEL_ModuleBCFluxLongWaveRadiation.h"
#include "VALLORN_MODEL_ModuleBCFluxMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleBCFluxRain.h"
#include "VALLORN_MODEL_ModuleBCFluxRainEnthalpy.h"
#include "VALLORN_MODEL_ModuleBCFluxShortWaveRadiation.h"
#include "VALLORN_MODEL_ModuleBCFluxSolutionContact.h"
#include "VALLORN_MODEL_ModuleBCFluxVaporDiffusion.h"
#include "VALLORN_MODEL_ModuleBCFluxVOCDiffusion.h"
#include "VALLORN_MODEL_ModuleBCFluxWaterContact.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoisture.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionVOC.h"
#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"
#include "VALLORN_MODEL_ModuleFluxLiquidConvection.h"
#include "VALLORN_MODEL_ModuleFluxMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxSaltTransport.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"
#include "VALLORN_MODEL_ModuleFluxVOCDiffusion.h"
#include "VALLORN_MODEL_ModuleSourceEnergy.h"
#include "VALLORN_MODEL_ModuleSourceMoisture.h"
#include "VALLORN_MODEL_ModuleSourceLongWaveRadExchange.h"
#include "VALLORN_MODEL_ModuleSourceControlledHeating.h"
#include "VALLORN_MODEL_ModuleSourceHeatExchanger.h"
#include "VALLORN_MODEL_ModuleSourceVolumeAbsorption.h"
#include "VALLORN_MODEL_ModuleSourceAirChange.h"
#include "VALLORN_MODEL_ModuleSourceWTAConvectionModel.h"
#include "VALLORN_MODEL_ModuleSourceGroundWaterFlow.h"
#include "VALLORN_MODEL_ModuleSourceRainPenetration.h"
#include "VALLORN_MODEL_ModuleSourceWaterConvection.h"
#include "VALLORN_MODEL_ModuleSourceSaltCrystallization.h"
#include "VALLORN_MODEL_ModuleSourceVOC.h"

namespace VALLORN_MODEL {

namespace {
// The placeholders are filled by chained arg() calls in their order, so MISMATCHING_IDENTIFIER
// gets the requested identifier first and the reported one second.
const char * const UNKNOWN_BE = "There is no BE module known with identifier '%1'.";
const char * const UNKNOWN_FLUX = "There is no flux module known with identifier '%1'.";
const char * const UNKNOWN_SOURCE = "There is no source module known with identifier '%1'.";
const char * const MISMATCHING_IDENTIFIER = "Module instantiated for identifier '%1' returns mismatching identifier '%2'.";
const char * const BC_IGNORED = "Boundary condition '%1' is ignored because required balance equation is not enabled.";
const char * const BC_UNSUPPORTED = "Invalid or unsupported boundary condition type '%1'.";
const char * const FC_IGNORED = "Field condition '%1' is ignored because required balance equation is not enabled.";
const char * const FC_UNSUPPORTED = "Implementation (source module) missing for field condition '%1'.";

// One bit per balance quantity, combined with | and tested with &: heat and moisture together give
// 0xC0000000. The constants are local to this file, so a mask handed in by a caller must use the
// same bit positions, otherwise the wrong modules are selected without an error.
const unsigned int HEAT = 0x80000000u;
const unsigned int MOISTURE = 0x40000000u;
const unsigned int VOC = 0x20000000u;
const unsigned int AIR = 0x10000000u;
const unsigned int SALT = 0x08000000u;

/*! Throws the mismatch error when the module's identifier differs from the requested one. */
template <typename T>
T * checked(T * module, const std::string & identifier, const char * funcId) {
	// The guard takes ownership before anything can throw. On a mismatch, or if identifier()
	// itself throws, the module is deleted while the stack unwinds; without the guard it would
	// leak, because the caller has not yet received the pointer.
	std::unique_ptr<T> guard(module);
	if (identifier != module->identifier())
		throw KOR::Exception(KOR::FormatText(MISMATCHING_IDENTIFIER).arg(identifier).arg(module->identifier()), funcId);
	// Gives up ownership without deleting, so from here on the caller of the create function must
	// delete the module.
	return guard.release();
}
} // namespace


// Walks the chain until one string matches exactly, creates that class and lets checked() confirm
// the name. The casts choose the base through which the object is converted to AbstractModuleBE;
// where a class reaches that type through more than one base, the plain conversion would be
// ambiguous and not compile. A new balance-equation class may also need an entry in
// isAnisotropicModule() and includesAirBalance(), which keep their own lists.
AbstractModuleBE * ModuleRegistry::createModuleBE(const std::string & identifier) {
	const char * const FUNC_ID = "[ModuleRegistry::createModuleBE]";
	AbstractModuleBE * m = nullptr;
	// the combined modules with air are handed over through their primary base
	if (identifier == "BEHeat")							m = new ModuleBEHeat;
	else if (identifier == "BEHeatAir")					m = static_cast<ModuleBEHeat *>(new ModuleBEHeatAir);
	else if (identifier == "BEMoisture")				m = new ModuleBEMoisture;
	else if (identifier == "BEHeatMoisture")			m = new ModuleBEHeatMoisture;
	else if (identifier == "BEHeatAirMoisture")			m = static_cast<ModuleBEHeatMoisture *>(new ModuleBEHeatAirMoisture);
	else if (identifier == "BEHeatAnisotropic")			m = new ModuleBEHeatAnisotropic;
	else if (identifier == "BEMoistureAnisotropic")		m = new ModuleBEMoistureAnisotropic;
	else if (identifier == "BEHeatMoistureAnisotropic")	m = new ModuleBEHeatMoistureAnisotropic;
	else if (identifier == "BEHeatAirMoistureAnisotropic")
		m = static_cast<ModuleBEHeatMoistureAnisotropic *>(new ModuleBEHeatAirMoistureAnisotropic);
	else if (identifier == "BEHeatMoistureSalt")		m = new ModuleBEHeatMoistureSalt;
	else if (identifier == "BEPollutant")				m = new ModuleBEPollutant;
	else if (identifier == "BEHeatPollutant")			m = static_cast<ModuleBEHeat *>(new ModuleBEHeatPollutant);
	else if (identifier == "BEAirPollutant")			m = static_cast<ModuleBEPollutant *>(new ModuleBEAirPollutant);
	else if (identifier == "BEHeatAirPollutant")		m = static_cast<ModuleBEPollutant *>(new ModuleBEHeatAirPollutant);
	else
		throw KOR::Exception(KOR::FormatText(UNKNOWN_BE).arg(identifier), FUNC_ID);
	// Reached only with a created object, since the final else has thrown for an unknown string;
	// checked() can therefore dereference m without a null test.
	return checked(m, identifier, FUNC_ID);
}


// Internal and boundary fluxes share this one chain and differ only by the BC prefix of the
// string. Forgetting the prefix therefore does not fail: "FluxVaporDiffusion" and
// "BCFluxVaporDiffusion" are both valid and create different classes.
AbstractModuleFlux * ModuleRegistry::createModuleFlux(const std::string & identifier) {
	const char * const FUNC_ID = "[ModuleRegistry::createModuleFlux]";
	AbstractModuleFlux * m = nullptr;
	if (identifier == "FluxHeatConduction")						m = new ModuleFluxHeatConduction;
	else if (identifier == "FluxVaporDiffusion")				m = new ModuleFluxVaporDiffusion;
	else if (identifier == "FluxLiquidConvection")				m = new ModuleFluxLiquidConvection;
	else if (identifier == "FluxMoistureEnthalpy")				m = new ModuleFluxMoistureEnthalpy;
	else if (identifier == "FluxAirConvectionEnthalpy")			m = new ModuleFluxAirConvectionEnthalpy;
	else if (identifier == "FluxAirConvectionMoisture")			m = new ModuleFluxAirConvectionMoisture;
	else if (identifier == "FluxAirConvectionMoistureEnthalpy")	m = new ModuleFluxAirConvectionMoistureEnthalpy;
	else if (identifier == "FluxHeatConductionAnisotropic")		m = new ModuleFluxHeatConductionAnisotropic;
	else if (identifier == "FluxVaporDiffusionAnisotropic")		m = new ModuleFluxVaporDiffusionAnisotropic;
	else if (identifier == "FluxLiquidConvectionAnisotropic")	m = new ModuleFluxLiquidConvectionAnisotropic;
	else if (identifier == "FluxVOCDiffusion")					m = new ModuleFluxVOCDiffusion;
	else if (identifier == "FluxSaltTransport")					m = new ModuleFluxSaltTransport;
	else if (identifier == "FluxAirConvectionVOC")				m = new ModuleFluxAirConvectionVOC;
	else if (identifier == "BCFluxHeatConduction")				m = new ModuleBCFluxHeatConduction;
	else if (identifier == "BCFluxVaporDiffusion")				m = new ModuleBCFluxVaporDiffusion;
	else if (identifier == "BCFluxWaterContact")				m = new ModuleBCFluxWaterContact;
	else if (identifier == "BCFluxWaterContactAnisotropic")		m = new ModuleBCFluxWaterContactAnisotropic;
	else if (identifier == "BCFluxAirConvectionEnthalpy")		m = new ModuleBCFluxAirConvectionEnthalpy;
	else if (identifier == "BCFluxAirConvectionMoisture")		m = new ModuleBCFluxAirConvectionMoisture;
	else if (identifier == "BCFluxAirConvectionMoistureEnthalpy")	m = new ModuleBCFluxAirConvectionMoistureEnthalpy;
	else if (identifier == "BCFluxMoistureEnthalpy")			m = new ModuleBCFluxMoistureEnthalpy;
	else if (identifier == "BCFluxShortWaveRadiation")			m = new ModuleBCFluxShortWaveRadiation;
	else if (identifier == "BCFluxLongWaveRadiation")			m = new ModuleBCFluxLongWaveRadiation;
	else if (identifier == "BCFluxRain")						m = new ModuleBCFluxRain;
	else if (identifier == "BCFluxRainEnthalpy")				m = new ModuleBCFluxRainEnthalpy;
	else if (identifier == "BCFluxVOCDiffusion")				m = new ModuleBCFluxVOCDiffusion;
	else if (identifier == "BCFluxSolutionContact")				m = new ModuleBCFluxSolutionContact;
	else if (identifier == "BCFluxAirConvectionVOC")			m = new ModuleBCFluxAirConvectionVOC;
	else
		throw KOR::Exception(KOR::FormatText(UNKNOWN_FLUX).arg(identifier), FUNC_ID);
	// Catches a chain entry that pairs a string with the wrong class, for example an anisotropic
	// name that creates a module reporting the isotropic one.
	return checked(m, identifier, FUNC_ID);
}


// Works like the other two create functions. Selection by field condition does not reach every
// entry: "SourceControlledHeating" is created here but is not among the strings
// retrieveSourceModuleIdentifier() inserts.
AbstractModuleSource * ModuleRegistry::createModuleSource(const std::string & identifier) {
	const char * const FUNC_ID = "[ModuleRegistry::createModuleSource]";
	AbstractModuleSource * m = nullptr;
	if (identifier == "SourceEnergy")					m = new ModuleSourceEnergy;
	else if (identifier == "SourceMoisture")			m = new ModuleSourceMoisture;
	else if (identifier == "SourceLongWaveRadExchange")	m = new ModuleSourceLongWaveRadExchange;
	else if (identifier == "SourceControlledHeating")	m = new ModuleSourceControlledHeating;
	else if (identifier == "SourceHeatExchanger")		m = new ModuleSourceHeatExchanger;
	else if (identifier == "SourceVolumeAbsorption")	m = new ModuleSourceVolumeAbsorption;
	else if (identifier == "SourceAirChange")			m = new ModuleSourceAirChange;
	else if (identifier == "SourceWTAConvectionModel")	m = new ModuleSourceWTAConvectionModel;
	else if (identifier == "SourceGroundWaterFlow")		m = new ModuleSourceGroundWaterFlow;
	else if (identifier == "SourceRainPenetration")		m = new ModuleSourceRainPenetration;
	else if (identifier == "SourceWaterConvection")		m = new ModuleSourceWaterConvection;
	else if (identifier == "SourceSaltCrystallization")	m = new ModuleSourceSaltCrystallization;
	else if (identifier == "SourceVOC")					m = new ModuleSourceVOC;
	else
		throw KOR::Exception(KOR::FormatText(UNKNOWN_SOURCE).arg(identifier), FUNC_ID);
	return checked(m, identifier, FUNC_ID);
}


// Compares with a fixed list instead of searching for the word, so "FluxHeatConductionAnisotropic"
// gives false, as does an unknown string. A new anisotropic balance equation must be added here by
// hand.
bool ModuleRegistry::isAnisotropicModule(const std::string & id) {
	return id == "BEHeatAnisotropic" || id == "BEMoistureAnisotropic" || id == "BEHeatMoistureAnisotropic"
		|| id == "BEHeatAirMoistureAnisotropic";
}


// Also a fixed list, for the same reason: a search for "Air" would tie the answer to naming. An
// unknown identifier gives false and does not throw; that error is left to createModuleBE().
bool ModuleRegistry::includesAirBalance(const std::string & id) {
	return id == "BEHeatAir" || id == "BEHeatAirMoisture" || id == "BEHeatAirMoistureAnisotropic"
		|| id == "BEAirPollutant" || id == "BEHeatAirPollutant";
}


// Derives the internal fluxes from the mask alone. Heat, moisture and air without anisotropy
// (0xD0000000) give seven identifiers: heat conduction, liquid convection, vapor diffusion,
// moisture enthalpy and the three air convection fluxes for enthalpy, moisture and moisture
// enthalpy. A mask of 0 inserts nothing, and entries already in the set stay.
void ModuleRegistry::standardFluxModuleIdentifiers(unsigned int bits, bool anisotropic, std::set<std::string> & ids) {
	if (bits & HEAT)
		ids.insert(anisotropic ? "FluxHeatConductionAnisotropic" : "FluxHeatConduction");
	if (bits & MOISTURE) {
		// The two variants exclude each other within a call. Calling twice on the same set with
		// different anisotropic values would leave both in it.
		if (anisotropic) {
			ids.insert("FluxLiquidConvectionAnisotropic");
			ids.insert("FluxVaporDiffusionAnisotropic");
		}
		else {
			ids.insert("FluxLiquidConvection");
			ids.insert("FluxVaporDiffusion");
		}
		// Moving moisture carries heat, which matters only when both quantities are balanced. This
		// flux has no anisotropic variant, so the flag plays no part.
		if (bits & HEAT)
			ids.insert("FluxMoistureEnthalpy");
	}
	// Air adds a flux only for each quantity it can carry: with VOC alone beside it (0x30000000)
	// just "FluxAirConvectionVOC" comes from this block, and with the air bit alone nothing does.
	if (bits & AIR) {
		if (bits & HEAT)
			ids.insert("FluxAirConvectionEnthalpy");
		if (bits & MOISTURE) {
			ids.insert("FluxAirConvectionMoisture");
			if (bits & HEAT)
				ids.insert("FluxAirConvectionMoistureEnthalpy");
		}
		if (bits & VOC)
			ids.insert("FluxAirConvectionVOC");
	}
	if (bits & SALT)
		ids.insert("FluxSaltTransport");
	if (bits & VOC)
		ids.insert("FluxVOCDiffusion");
}


// Works in two passes over the condition type. The first finds the one balance bit the condition
// depends on and rejects unsupported types; the second, reached only if that bit is enabled,
// inserts the identifiers. A new condition type needs a case in both: missing in the first it
// throws, missing in the second it is dropped without a message.
void ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(const VALLORN::BoundaryCond & bc, unsigned int bits,
														  bool anisotropic, std::set<std::string> & ids)
{
	const char * const FUNC_ID = "[ModuleRegistry::retrieveBoundaryFluxModuleIdentifier]";
	typedef VALLORN::BoundaryCond BC;
	unsigned int needs = 0;
	switch (bc.m_type) {
		case BC::C_HeatConduction :
		case BC::C_ShortWaveRadiation :
		case BC::C_LongWaveRadiation :	needs = HEAT; break;
		case BC::C_VaporDiffusion :
		case BC::C_WindDrivenRain :
		case BC::C_WaterContact :		needs = MOISTURE; break;
		case BC::C_AirConvection :		needs = AIR; break;
		case BC::C_VOCDiffusion :		needs = VOC; break;
		case BC::C_SolutionContact :	needs = SALT; break;
		default :
			// the keyword lookup itself refuses types without keyword
			throw KOR::Exception(KOR::FormatText(BC_UNSUPPORTED)
				.arg(VALLORN::KeywordList::Keyword("BoundaryCond::condition_t", bc.m_type)), FUNC_ID);
	}
	// A condition for a disabled balance is not an error. With only heat enabled, a rain condition
	// gives 0x80000000 & 0x40000000 = 0, so the user gets a warning and the set stays as it was.
	if ((bits & needs) == 0) {
		KOR::message(KOR::FormatText(BC_IGNORED).arg(bc.m_name), KOR::MSG_WARNING, FUNC_ID, -1);
		return;
	}
	switch (bc.m_type) {
		case BC::C_HeatConduction :		ids.insert("BCFluxHeatConduction"); break;
		case BC::C_VaporDiffusion :
			ids.insert("BCFluxVaporDiffusion");
			ids.insert("BCFluxMoistureEnthalpy");
			break;
		case BC::C_WindDrivenRain :
			ids.insert("BCFluxRain");
			// Rain needs the moisture balance to be accepted at all; the heat it brings along is
			// added only if heat is balanced too.
			if (bits & HEAT)
				ids.insert("BCFluxRainEnthalpy");
			break;
		case BC::C_ShortWaveRadiation :	ids.insert("BCFluxShortWaveRadiation"); break;
		case BC::C_LongWaveRadiation :	ids.insert("BCFluxLongWaveRadiation"); break;
		case BC::C_WaterContact :
			// Among the boundary fluxes selected here, water contact is the only one that reads
			// the anisotropic flag.
			ids.insert(anisotropic ? "BCFluxWaterContactAnisotropic" : "BCFluxWaterContact");
			ids.insert("BCFluxMoistureEnthalpy");
			break;
		// Mirrors the air block of standardFluxModuleIdentifiers(): the air bit is already known
		// to be set, and each balanced quantity adds its own flux.
		case BC::C_AirConvection :
			if (bits & HEAT)
				ids.insert("BCFluxAirConvectionEnthalpy");
			if (bits & MOISTURE) {
				ids.insert("BCFluxAirConvectionMoisture");
				if (bits & HEAT)
					ids.insert("BCFluxAirConvectionMoistureEnthalpy");
			}
			if (bits & VOC)
				ids.insert("BCFluxAirConvectionVOC");
			break;
		case BC::C_VOCDiffusion :		ids.insert("BCFluxVOCDiffusion"); break;
		case BC::C_SolutionContact :	ids.insert("BCFluxSolutionContact"); break;
		// Other types have already thrown in the first switch, so nothing can arrive here.
		default : break;
	}
}


// A single switch yields both the required bits and the one identifier for the type. The type is
// judged before the bits, so an unsupported type throws whatever balances are enabled.
void ModuleRegistry::retrieveSourceModuleIdentifier(const VALLORN::FieldCond & fc, unsigned int bits,
													std::set<std::string> & ids)
{
	const char * const FUNC_ID = "[ModuleRegistry::retrieveSourceModuleIdentifier]";
	typedef VALLORN::FieldCond FC;
	// Depends on the salt bit and not on the type of fc, and runs before the checks below, so the
	// identifier is inserted even when the condition itself is then ignored with a warning.
	if (bits & SALT)
		ids.insert("SourceSaltCrystallization");
	unsigned int needs = 0;
	const char * id = nullptr;
	switch (fc.m_type) {
		case FC::C_EnergySource :		needs = HEAT; id = "SourceEnergy"; break;
		case FC::C_WaterSource :		needs = MOISTURE; id = "SourceMoisture"; break;
		case FC::C_LongWaveRadiation :	needs = HEAT; id = "SourceLongWaveRadExchange"; break;
		// Several bits mean that any one of them is enough: with VOC alone, 0x20000000 &
		// 0xE0000000 is not 0 and the module is selected. Only when all three are disabled is the
		// condition ignored.
		case FC::C_AirChange :			needs = HEAT | MOISTURE | VOC; id = "SourceAirChange"; break;
		case FC::C_ConvectiveSource :	needs = HEAT | MOISTURE; id = "SourceWTAConvectionModel"; break;
		case FC::C_GroundWaterFlow :	needs = HEAT; id = "SourceGroundWaterFlow"; break;
		case FC::C_VOCSource :			needs = VOC; id = "SourceVOC"; break;
		case FC::C_RainSource :			needs = HEAT | MOISTURE; id = "SourceRainPenetration"; break;
		case FC::C_HeatExchanger :		needs = HEAT; id = "SourceHeatExchanger"; break;
		case FC::C_WaterConvection :	needs = HEAT; id = "SourceWaterConvection"; break;
		case FC::C_VolumeAbsorption :	needs = HEAT; id = "SourceVolumeAbsorption"; break;
		default :
			throw KOR::Exception(KOR::FormatText(FC_UNSUPPORTED).arg(fc.m_name), FUNC_ID);
	}
	if ((bits & needs) == 0) {
		KOR::message(KOR::FormatText(FC_IGNORED).arg(fc.m_name), KOR::MSG_WARNING, FUNC_ID, -1);
		return;
	}
	// id cannot be null here, because every case that does not throw sets it; building a
	// std::string from a null pointer would be undefined behaviour.
	ids.insert(id);
}

} // namespace VALLORN_MODEL
