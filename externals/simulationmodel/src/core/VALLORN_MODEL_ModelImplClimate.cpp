/*	Simulation model: climate data set-up and the climate values at a time point.

	setupClimateData() runs once in the set-up: it reads the location climate data
	(when the project names a file) and refuses values outside their plausible range or
	data that do not cover the run, takes over or checks the location, creates the
	location-generated climate conditions "[current location]::..." (without a file it
	refuses interfaces that need them, naming what they need), registers the
	radiation surfaces of the outdoor and detailed interfaces, reads the data of the
	tabulated climate conditions and prepares every climate condition (refusing values
	outside their plausible range and data that end before the run does), and lets the
	interface climate models complete their climate data.

	updateClimateConditions() moves the radiation model (sun position, location data
	interpolation, surface radiation) to the current time and computes the current value
	of every climate condition.
*/
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_ClimateChecks.h"

#include <array>
#include <cmath>
#include <exception>
#include <set>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <MORVA_Morva.h>

#include <VALLORN_ClimateModelData.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelBase.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_LocationClimateNeeds.h>

#include <ZELM_ClimateDataLoader.h>

namespace VALLORN_MODEL {

// Progress messages of setupClimateData()
static const char * const MSG_NEWLINE				= "\n";
static const char * const MSG_READING_CLIMATE		= "Reading climate data files and initializing calculation\n";
static const char * const MSG_INIT_ZELM				= "Initializing climate calculation module (ZELM)\n";
static const char * const MSG_READING_CONTAINER		= "Reading climate data container '%1'\n";
static const char * const MSG_USING_LONGITUDE		= "Using longitude %1 Deg from weather data file.\n";
static const char * const MSG_USING_LATITUDE		= "Using latitude %1 Deg from weather data file.\n";
static const char * const MSG_USING_HEIGHT			= "Using height %1 m from weather data file.\n";
static const char * const MSG_USING_TIMEZONE		= "Using timezone %1 UTC from weather data file.\n";
static const char * const MSG_INIT_SURFACES			= "Initializing surfaces (radiation calculation) in ZELM\n";
static const char * const MSG_HORIZONTAL_SURFACE	= "Surface #%1 registered for horizontal plane\n";
static const char * const MSG_SURFACE				= "Surface #%1 registered: orientation/inclination = %2/%3 Deg\n";
static const char * const MSG_READING_CCD			= "Reading CCD files\n";
static const char * const MSG_CCD_FILE				= "%1\n";

// Errors of setupClimateData()
static const char * const ERR_CLIMATE_FILE_UNIT		= "Wrong unit in climate data file '%1'.";
static const char * const ERR_CONTAINER_NOT_READ	= "Climate data container file '%1' (with full path '%2') could not be read correctly!";
static const char * const ERR_MISSING_LONGITUDE		= "Missing Longitude parameter (since custom location is selected).";
static const char * const ERR_MISSING_LATITUDE		= "Missing Latitude parameter (since custom location is selected).";
static const char * const ERR_MISSING_TIMEZONE		= "Missing TimeZone parameter (since custom location is selected).";
static const char * const ERR_GENERATED_NAME_CLASH	= "ID name '%1' of climate condition matches auto-generated ID name from climate data "
													  "loader. Please rename your own ClimateCond definition.";
static const char * const ERR_GROUND_NEEDS_LOCATION	= "Ground interface '%1' of type '%2' requires location temperature climate data "
													  "(a climate data container).";
static const char * const ERR_SW_NEEDS_LOCATION		= "Boundary conditions of type '%1' require weather data (a climate data container).";
static const char * const ERR_NO_ORIENTATION		= "Interface definition '%1' requires orientation and inclination parameters.";
static const char * const ERR_UNKNOWN_EXTENSION		= "Unrecognized file format or invalid extension in climate data file '%1'.";
static const char * const ERR_READING_CLIMATE_FILE	= "Error reading climate data file '%1'.";
static const char * const ERR_CLIMATE_FILE_NOT_READ	= "Climate data file '%1' (with full path '%2') could not be read correctly!\n%3";
static const char * const ERR_NO_INTERFACE_MODEL	= "Error getting interface model.";
static const char * const ERR_INVALID_INTERFACE_MODEL = "Interface model is not valid. Maybe type not existing.";
static const char * const ERR_CANNOT_COMPLETE		= "The interface '%1' could not compute its climate from the %2 of the "
													  "location climate data (values missing or unusable).";
static const char * const ERR_NEEDS_LOCATION_CLIMATE = "The interface '%1' needs the %2 of the location climate, but the "
													  "project has no location climate data.";

// Degrees to radians as the climate data library uses it.
static const double DEG2RAD							= 0.01745329252;
// Offset between C and K.
static const double KELVIN_OFFSET					= 273.15;
// Distance of a tabulated series' end from the simulation end below which the series is extended, s.
static const double DATA_END_TOLERANCE				= 1e-10;
// Air pressure given to the location GasPressure condition until the first time point, Pa.
static const double STANDARD_AIR_PRESSURE			= 101325;

// Quantity name of relative humidity output files and the climate condition keyword it stands for.
static const char * const MORVA_RH_QUANTITY			= "Relative humidity";
static const char * const RH_KEYWORD				= "RelativeHumidity";

// The location-generated climate conditions, in the order in which they are appended.
static const VALLORN::ClimateCond::condition_t LOCATION_CONDITIONS[] = {
	VALLORN::ClimateCond::C_Temperature,
	VALLORN::ClimateCond::C_RelativeHumidity,
	VALLORN::ClimateCond::C_WindDirection,
	VALLORN::ClimateCond::C_WindVelocity,
	VALLORN::ClimateCond::C_SWRadiationDirect,
	VALLORN::ClimateCond::C_SWRadiationDiffuse,
	VALLORN::ClimateCond::C_RainFluxHorizontal,
	VALLORN::ClimateCond::C_LWRadiationSkyEmission,
	VALLORN::ClimateCond::C_GasPressure
};


/*! Reads the data of one tabulated climate condition from its file and attaches it.
	\param cc The condition (kind TabulatedData).
	\param fullPath Its data file with resolved placeholders.
	\param startYear The project's start year.
	Throws KOR::Exception for an unknown extension and for reader errors.
*/
static void readTabulatedClimateData(VALLORN::ClimateCond & cc, const KOR::Path & fullPath, int startYear,
									 DataFileLines & lines)
{
	const char * const FUNC_ID = "[ModelImpl::setupClimateData]";
	const std::string ext = KOR::toLowerCopy(fullPath.extension());

	std::vector<double> timePoints;
	std::vector<double> values;
	std::string quantityName;
	KOR::Unit unit;
	std::string errorLine;
	int result = ZELM::ClimateDataLoader::RR_SUCCESS;

	if (ext == "ccd") {
		std::string comment;
		result = ZELM::ClimateDataLoader::readCCDFile(fullPath, timePoints, values, comment, quantityName, unit, errorLine,
													  lines.lineNumbers);
	}
	else if (ext.compare(0, 3, "csv") == 0 || ext.compare(0, 3, "tsv") == 0) {
		result = ZELM::ClimateDataLoader::readCSVDataColumn(fullPath, timePoints, values, quantityName, unit, errorLine);
	}
	else if (ext == "v6o" || ext == "v6b") {
		MORVA::Morva morva;
		morva.read(fullPath);
		timePoints = morva.m_timepoints;
		values = morva.dataVector();
		quantityName = morva.m_quantity;
		if (quantityName == MORVA_RH_QUANTITY)
			quantityName = RH_KEYWORD;
		unit = KOR::Unit(morva.m_valueUnit);
	}
	else {
		throw KOR::Exception(KOR::FormatText(ERR_UNKNOWN_EXTENSION).arg(cc.m_filename), FUNC_ID);
	}

	if (result != ZELM::ClimateDataLoader::RR_SUCCESS)
		throw KOR::Exception(ZELM::ClimateDataLoader::errorMessage(result, fullPath, errorLine), FUNC_ID);

	// the file's unit must convert to the unit of the condition's quantity
	try {
		VALLORN::ClimateCond::requireQuantityUnit(cc.m_type, unit.name(), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(ERR_CLIMATE_FILE_UNIT).arg(fullPath.str()), FUNC_ID);
	}

	if (!lines.lineNumbers.empty()) {
		lines.timePoints = timePoints;
		lines.values = values;
		lines.quantity = quantityName;
		lines.unit = unit.name();
	}
	cc.setData(startYear, timePoints, values, quantityName, unit);
}


void ModelImpl::setupClimateData() {
	const char * const FUNC_ID = "[ModelImpl::setupClimateData]";
	VALLORN::Init & init = project.init;
	std::vector<VALLORN::ClimateCond> & climateConds = project.conditions.climateConditions;
	ZELM::ClimateDataLoader & loader = solarRadiationModel.m_climateDataLoader;

	KOR::message(MSG_NEWLINE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_READING_CLIMATE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	if (!init.para[VALLORN::Init::P_Albedo].m_name.empty())
		checkAlbedo(init.para[VALLORN::Init::P_Albedo].m_value);

	const bool haveLocationFile = init.climateDataFilePath.isValid();
	if (haveLocationFile) {
		KOR::message(MSG_INIT_ZELM, KOR::MSG_PROGRESS, FUNC_ID, 2);
		KOR::IndentationGuard indentZelm;

		// read the location data
		KOR::Path fullPath;
		try {
			fullPath = init.climateDataFilePath.withReplacedPlaceholders(project.placeholders);
			KOR::message(KOR::FormatText(MSG_READING_CONTAINER).arg(init.climateDataFilePath), KOR::MSG_PROGRESS, FUNC_ID, 2);
			loader.readClimateData(fullPath, false);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(ERR_CONTAINER_NOT_READ).arg(init.climateDataFilePath).arg(fullPath), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatText(ERR_CONTAINER_NOT_READ).arg(init.climateDataFilePath).arg(fullPath)
								 .str() + "\n" + ex.what(), FUNC_ID);
		}
		// the readers only flag implausible values; the run must not take them
		checkLocationClimateValues(loader, fullPath.str());

		KOR::Parameter & longitude = init.para[VALLORN::Init::P_Longitude];
		KOR::Parameter & latitude = init.para[VALLORN::Init::P_Latitude];
		KOR::Parameter & height = init.para[VALLORN::Init::P_Height];
		KOR::IntegerParameter & timeZone = init.intPara[VALLORN::Init::IP_TimeZone];
		const bool customLocation = init.flags[VALLORN::Init::F_UseCustomLocation].isEnabled();
		if (customLocation) {
			if (longitude.m_name.empty())
				throw KOR::Exception(ERR_MISSING_LONGITUDE, FUNC_ID);
			if (latitude.m_name.empty())
				throw KOR::Exception(ERR_MISSING_LATITUDE, FUNC_ID);
			if (timeZone.m_name.empty())
				throw KOR::Exception(ERR_MISSING_TIMEZONE, FUNC_ID);
			loader.m_timeZone = timeZone.m_value;
		}
		else {
			longitude.set(VALLORN::KeywordList::Keyword("Init::para_t", VALLORN::Init::P_Longitude),
						  loader.m_longitudeInDegree, KOR::Unit("Deg"));
			KOR::message(KOR::FormatText(MSG_USING_LONGITUDE).arg(loader.m_longitudeInDegree), KOR::MSG_PROGRESS, FUNC_ID, 1);
			latitude.set(VALLORN::KeywordList::Keyword("Init::para_t", VALLORN::Init::P_Latitude),
						 loader.m_latitudeInDegree, KOR::Unit("Deg"));
			KOR::message(KOR::FormatText(MSG_USING_LATITUDE).arg(loader.m_latitudeInDegree), KOR::MSG_PROGRESS, FUNC_ID, 1);
			height.set(VALLORN::KeywordList::Keyword("Init::para_t", VALLORN::Init::P_Height),
					   loader.m_elevation, KOR::Unit("m"));
			KOR::message(KOR::FormatText(MSG_USING_HEIGHT).arg(loader.m_elevation), KOR::MSG_PROGRESS, FUNC_ID, 1);
			// the integer parameter holds whole hours; the loader keeps the file's own (possibly
			// half-hour) time zone so that the solar time stays right
			const int zone = static_cast<int>(std::lround(loader.m_timeZone));
			timeZone.set(VALLORN::KeywordList::Keyword("Init::intpara_t", VALLORN::Init::IP_TimeZone), zone);
			KOR::message(KOR::FormatText(MSG_USING_TIMEZONE).arg(zone), KOR::MSG_PROGRESS, FUNC_ID, 1);
		}

		// location of the radiation model
		solarRadiationModel.m_latitude = latitude.m_value;		// base unit rad
		solarRadiationModel.m_longitude = longitude.m_value;
		if (!init.para[VALLORN::Init::P_Albedo].m_name.empty())
			solarRadiationModel.m_albedo = init.para[VALLORN::Init::P_Albedo].m_value;
		if (loader.m_dataTimePoints.empty())
			loader.m_startYear = init.intPara[VALLORN::Init::IP_StartYear].m_value;
		// missing values of what the run takes: bridged where short, refused where not
		{
			std::set<int> taken;
			for (const VALLORN::Interface & iface : project.conditions.interfaces) {
				const std::set<int> needs = VALLORN::locationClimateNeeds(iface, project.conditions.boundaryConditions,
																		  climateConds);
				taken.insert(needs.begin(), needs.end());
			}
			fillLocationClimateGaps(solarRadiationModel, fullPath.str(), taken);
		}
		checkLocationClimateCoverage(loader, fullPath.str(), init.intPara[VALLORN::Init::IP_StartYear].m_value,
									 init.interval.m_para[VALLORN::Interval::P_Start].m_value, init.interval.endTime());

		// location-generated climate conditions
		std::vector<VALLORN::ClimateCond> generated;
		for (VALLORN::ClimateCond::condition_t type : LOCATION_CONDITIONS) {
			VALLORN::ClimateCond cc(type);
			for (const VALLORN::ClimateCond & own : climateConds) {
				if (own.m_name == cc.m_name)
					throw KOR::Exception(KOR::FormatText(ERR_GENERATED_NAME_CLASH).arg(cc.m_name), FUNC_ID);
			}
			if (type == VALLORN::ClimateCond::C_GasPressure)
				cc.m_currentValue = STANDARD_AIR_PRESSURE;
			generated.push_back(cc);
		}
		climateConds.insert(climateConds.end(), generated.begin(), generated.end());
	}
	else {
		for (const VALLORN::Interface & iface : project.conditions.interfaces) {
			if (iface.m_type == VALLORN::Interface::IT_Detailed &&
				iface.m_climateTypeGround == VALLORN::Interface::CTG_GroundDIN4108_3_L1M)
			{
				throw KOR::Exception(KOR::FormatText(ERR_GROUND_NEEDS_LOCATION).arg(iface.m_name)
					.arg(VALLORN::KeywordList::Keyword("Interface::climateTypeGround_t", iface.m_climateTypeGround)), FUNC_ID);
			}
		}
		// an interface that takes quantities from the location climate is named with what it needs
		for (const VALLORN::Interface & iface : project.conditions.interfaces) {
			const std::set<int> needs = VALLORN::locationClimateNeeds(iface, project.conditions.boundaryConditions, climateConds);
			if (!needs.empty()) {
				throw KOR::Exception(KOR::FormatText(ERR_NEEDS_LOCATION_CLIMATE).arg(iface.m_name)
					.arg(VALLORN::locationClimateNeedsText(needs)), FUNC_ID);
			}
		}
		for (const VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions) {
			if (bc.m_type == VALLORN::BoundaryCond::C_ShortWaveRadiation && bc.m_kind != VALLORN::BoundaryCond::K_ImposedFlux) {
				throw KOR::Exception(KOR::FormatText(ERR_SW_NEEDS_LOCATION)
					.arg(VALLORN::KeywordList::Description("BoundaryCond::condition_t", VALLORN::BoundaryCond::C_ShortWaveRadiation)),
					FUNC_ID);
			}
		}
	}

	// radiation surfaces: the horizontal one first, then one per outdoor or detailed interface
	KOR::message(MSG_INIT_SURFACES, KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::IndentationGuard indentSurfaces;
		const unsigned int horizontal = solarRadiationModel.addSurface(0, 0);
		KOR::message(KOR::FormatText(MSG_HORIZONTAL_SURFACE).arg(horizontal), KOR::MSG_PROGRESS, FUNC_ID, 2);
		for (VALLORN::Interface & iface : project.conditions.interfaces) {
			if (iface.m_type != VALLORN::Interface::IT_EngineeringOutdoor && iface.m_type != VALLORN::Interface::IT_Detailed)
				continue;
			const KOR::Parameter & orientation = iface.m_para[VALLORN::Interface::P_Orientation];
			const KOR::Parameter & inclination = iface.m_para[VALLORN::Interface::P_Inclination];
			if (orientation.m_name.empty() || inclination.m_name.empty())
				throw KOR::Exception(KOR::FormatText(ERR_NO_ORIENTATION).arg(iface.m_name), FUNC_ID);
			const unsigned int id = solarRadiationModel.addSurface(orientation.m_value, inclination.m_value);
			iface.solarSurfaceId = static_cast<int>(id);
			KOR::message(KOR::FormatText(MSG_SURFACE).arg(id)
						 .arg(orientation.m_value / DEG2RAD, 6, 'f', 2).arg(inclination.m_value / DEG2RAD, 6, 'f', 2),
						 KOR::MSG_PROGRESS, FUNC_ID, 2);
		}
	}

	// data of the tabulated climate conditions, preparation of all
	KOR::message(MSG_READING_CCD, KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::IndentationGuard indentCCD;
		const int startYear = init.intPara[VALLORN::Init::IP_StartYear].m_value;
		const double simulationStart = init.interval.m_para[VALLORN::Interval::P_Start].m_value;
		const double simulationEnd = init.interval.endTime();
		for (VALLORN::ClimateCond & cc : climateConds) {
			const bool tabulated = cc.m_kind == VALLORN::ClimateCond::K_TabulatedData;
			KOR::Path fullPath;
			DataFileLines lines;
			if (tabulated) {
				try {
					fullPath = cc.m_filename.withReplacedPlaceholders(project.placeholders);
					KOR::message(KOR::FormatText(MSG_CCD_FILE).arg(cc.m_filename), KOR::MSG_PROGRESS, FUNC_ID, 1);
					readTabulatedClimateData(cc, fullPath, startYear, lines);
				}
				catch (KOR::Exception & ex) {
					// the file as it was looked for, placeholders resolved where they could be
					const KOR::Path & shown = fullPath.str().empty() ? cc.m_filename : fullPath;
					throw KOR::Exception(ex, KOR::FormatText(ERR_READING_CLIMATE_FILE).arg(shown), FUNC_ID);
				}
				catch (std::exception & ex) {
					throw KOR::Exception(KOR::FormatText(ERR_CLIMATE_FILE_NOT_READ).arg(cc.m_filename).arg(fullPath)
										 .arg(ex.what()), FUNC_ID);
				}
			}
			cc.prepareCalculation();
			// values as the run takes them (shift and clipping applied)
			checkClimateConditionValues(cc, fullPath.str(), lines);
			if (tabulated)
				warnDataFileGaps(cc, fullPath.str(), lines);
			if (tabulated && !cc.isFlagOn(VALLORN::ClimateCond::F_Cyclic) && !cc.m_data.empty() &&
				std::fabs(cc.m_data.x().back() - simulationEnd) < DATA_END_TOLERANCE)
			{
				cc.m_flag[VALLORN::ClimateCond::F_ExtendData].set(
					VALLORN::KeywordList::Keyword("ClimateCond::flag_t", VALLORN::ClimateCond::F_ExtendData), true);
			}
			if (tabulated)
				checkClimateConditionCoverage(cc, fullPath.str(), simulationStart, simulationEnd);
		}
	}

	// interface climate models complete their climate data
	VALLORN::ClimateDataExport exportRequest;
	// (aside while a continuation is not yet accepted)
	exportRequest.m_directory = m_stagedFiles.folderFor(directories.m_varDir).str();
	for (const VALLORN::Interface & iface : project.conditions.interfaces) {
		VALLORN::InterfaceModelBase * model = iface.interfaceModel();
		if (model == nullptr)
			throw KOR::Exception(ERR_NO_INTERFACE_MODEL, FUNC_ID);
		if (model->m_climateModelData == nullptr ||
			model->m_climateModelData->m_identification.m_interfaceType >= VALLORN::Interface::NUM_IT)
		{
			throw KOR::Exception(ERR_INVALID_INTERFACE_MODEL, FUNC_ID);
		}
		if (!model->completeClimateData(climateConds, &loader, true, exportRequest)) {
			const std::set<int> needs = model->m_climateModelData->locationClimateConds();
			const std::string what = needs.empty() ? std::string("climate data") : VALLORN::locationClimateNeedsText(needs);
			throw KOR::Exception(KOR::FormatText(ERR_CANNOT_COMPLETE).arg(iface.m_name).arg(what), FUNC_ID);
		}
	}
}


void ModelImpl::updateClimateConditions() {
	const double t = m_t + project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	const int year = project.init.intPara[VALLORN::Init::IP_StartYear].m_value;
	const bool haveLocationFile = project.init.climateDataFilePath.isValid();
	if (haveLocationFile)
		solarRadiationModel.setTime(year, t);

	const std::array<double, ZELM::ClimateDataLoader::NUM_CQ> & current = solarRadiationModel.m_climateDataLoader.m_currentData;
	for (VALLORN::ClimateCond & cc : project.conditions.climateConditions) {
		if (cc.m_kind != VALLORN::ClimateCond::K_ZELM) {
			cc.calcCurrentValue(static_cast<unsigned int>(year), t);
			continue;
		}
		switch (cc.m_type) {
			case VALLORN::ClimateCond::C_Temperature :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_TEMPERATURE] + KELVIN_OFFSET; break;
			case VALLORN::ClimateCond::C_RelativeHumidity :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY] / 100; break;
			case VALLORN::ClimateCond::C_WindDirection :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_WIND_DIRECTION] * DEG2RAD; break;
			case VALLORN::ClimateCond::C_WindVelocity :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_WIND_VELOCITY]; break;
			case VALLORN::ClimateCond::C_SWRadiationDirect : {
				double direct = 0, diffuse = 0, incidence = 0;
				solarRadiationModel.radiationLoad(0, direct, diffuse, incidence);
				cc.m_currentValue = direct;
			} break;
			case VALLORN::ClimateCond::C_SWRadiationDiffuse :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION]; break;
			case VALLORN::ClimateCond::C_RainFluxHorizontal :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_RAIN] / 3600; break;
			case VALLORN::ClimateCond::C_LWRadiationSkyEmission :
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION]; break;
			case VALLORN::ClimateCond::C_GasPressure :
				// the location's air pressure (Pa); missing values are replaced by the loader
				cc.m_currentValue = current[ZELM::ClimateDataLoader::CQ_AIR_PRESSURE]; break;
			default : ;
		}
	}
}

} // namespace VALLORN_MODEL
