/*	One climate quantity as a function of time. */
#include "VALLORN_ClimateCond.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <locale>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_UnitDimension.h"
#include "KOR_Math.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_Time.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"
#include "KOR_UnitVector.h"

#include "ZELM_ClimateDataLoader.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const CATEGORY_CONDITION	= "ClimateCond::condition_t";
const char * const CATEGORY_KIND		= "ClimateCond::kind_t";
const char * const CATEGORY_PARA		= "ClimateCond::para_t";
const char * const CATEGORY_FLAG		= "ClimateCond::flag_t";

/*! Prefix of the ID names of location climate conditions. */
const char * const LOCATION_REFERENCE_PREFIX = "[current location]::";

const char * const MSG_TEMPERATURE_BELOW_ZERO_K	= "Climate condition '%1' has a temperature below absolute zero (%2 K).";
const char * const MSG_VALUE_NOT_FINITE		= "Climate condition '%1' has a constant value that is not a finite number.";
const char * const MSG_RH_OUTSIDE				= "Climate condition '%1' has a relative humidity of %2 %%, outside 0 to 100 %%.";
const char * const MSG_EXPECTED_NAME		= "Expected 'name' attribute in ClimateCondition.";
const char * const MSG_EXPECTED_TYPE		= "Expected 'type' attribute in ClimateCondition.";
const char * const MSG_EXPECTED_KIND		= "Expected 'kind' attribute in ClimateCondition.";
const char * const MSG_UNKNOWN_TAG			= "Unknown XML tag with name '%1' in ClimateCondition element.";
const char * const MSG_ERROR_READING_CHILD	= "Error reading element '%1' in ClimateCondition element.";
const char * const MSG_ERROR_READING_CHILD_STD = "%1\nError reading element '%2 in ClimateCondition element.";

const char * const MSG_QUANTITY_MISMATCH	= "Climate data file '%1' holds the quantity '%2', but climate condition '%3' "
											  "requests '%4'.";
const char * const MSG_MISSING_DATA			= "Missing data in climate data file.";
const char * const MSG_CYCLIC_BEYOND_YEAR	= "Last time point (=%1 s) in climate data file is larger than 365 days "
											  "(= 1 year), which is the maximum allowed time point for cyclic climate data usage.";
const char * const MSG_CYCLIC_0_AND_YEAR	= "Climate data file contains time point 0 and 365 d at the same time "
											  "which is not allowed in cyclic climate data usage.";
const char * const MSG_SPLINE_ERROR			= "Error creating linear spline for climate data interpolation.";

const char * const MSG_MISSING_PARAMETER	= "Missing parameter in climate condition '%1'!";
const char * const MSG_NOT_POSITIVE			= "Parameter '%1' in climate condition '%2' must not be negative or zero!";
const char * const MSG_DATA_NOT_LOADED		= "Climate data not loaded. Call setData() before prepareCalculation()!";
const char * const MSG_MISSING_START_YEAR	= "Missing start year for continuous (non-cyclic) calculation mode. "
											  "Call setData() with valid start year before prepareCalculation()!";
const char * const MSG_INIT_FAILED			= "Initializing of climate data in climate condition '%1' for calculation "
											  "failed with error message: %2";
const char * const MSG_MISSING_KIND			= "Missing kind type in climate condition '%1'!";

const char * const MSG_OUT_OF_RANGE			= "Time point %1 s out of range %2..%3 s of climatic data for climate condition '%4'.";

/*! Water fluxes are given as volume or as mass of water per area and time (1 l of water is 1 kg). */
const char * const WATER_VOLUME_FLUX_UNIT	= "l/m2s";
const char * const WATER_MASS_FLUX_UNIT		= "kg/m2s";

/*! The keyword of a condition type, or the empty text for no type. */
std::string typeKeyword(int type) {
	// NUM_C stands for "no type" and has no keyword, so the range is tested before the list is
	// asked.
	if (type < 0 || type >= ClimateCond::NUM_C)
		return std::string();
	return KeywordList::Keyword(CATEGORY_CONDITION, type);
}


} // namespace


// Data are interpolated and repeated yearly unless a file or caller switches the flags off.
ClimateCond::ClimateCond() {
	m_flag[F_UseInterpolation].set(KeywordList::Keyword(CATEGORY_FLAG, F_UseInterpolation), true);
	m_flag[F_Cyclic].set(KeywordList::Keyword(CATEGORY_FLAG, F_Cyclic), true);
}


// Creates the condition that stands for a quantity of the location's climate. Name and kind depend
// on whether locationClimateReference() knows the type.
ClimateCond::ClimateCond(condition_t type) :
	m_type(type),
	m_name(locationClimateReference(type))
{
	// NUM_K marks a condition without a usable kind; prepareCalculation() refuses it in its
	// default branch.
	m_kind = m_name.empty() ? NUM_K : K_ZELM;
}


// Gives the name under which the location climate supplies a quantity: the prefix followed by the
// keyword of the type. Quantities the location climate does not supply, and numbers outside the
// enumeration, give an empty text, which the constructor above relies on.
std::string ClimateCond::locationClimateReference(int type) {
	switch (type) {
		case C_Temperature :
		case C_RelativeHumidity :
		case C_GasPressure :
		case C_RainFluxHorizontal :
		case C_WindDirection :
		case C_WindVelocity :
		case C_SWRadiationDirect :
		case C_SWRadiationDiffuse :
		case C_LWRadiationSkyEmission :
			return LOCATION_REFERENCE_PREFIX + std::string(KeywordList::Keyword(CATEGORY_CONDITION, type));
		default :
			return std::string();
	}
}


// Reads the attributes first, since the unit check at the end needs type and kind, and then the
// children. Climate data are not loaded here; a file name is only remembered, and the series
// arrives through setData().
void ClimateCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ClimateCond::readXML]";

	// required attributes; their errors are not wrapped
	m_name = requiredAttribute(element, "name", MSG_EXPECTED_NAME, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION,
								requiredAttribute(element, "type", MSG_EXPECTED_TYPE, FUNC_ID)));
	m_kind = static_cast<kind_t>(KeywordList::Enumeration(CATEGORY_KIND,
								requiredAttribute(element, "kind", MSG_EXPECTED_KIND, FUNC_ID)));

	readChildElements(element, MSG_ERROR_READING_CHILD, MSG_ERROR_READING_CHILD_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & tag) {
		if (tag == "KOR:Parameter") {
			readKeywordParameter(c, CATEGORY_PARA, m_para, FUNC_ID);
		}
		else if (tag == "KOR:Flag") {
			readKeywordFlag(c, CATEGORY_FLAG, m_flag);
		}
		else if (tag == "Filename") {
			m_filename = KOR::Path(xmlElementText(c));
		}
		else if (tag == "Species") {
			m_species = xmlElementText(c);
		}
		else {
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(tag), FUNC_ID);
		}
	});
	// a constant is a value of the condition's quantity
	const KOR::Parameter & constant = m_para[P_ConstantValue];
	// Can only be tested after the loop, when the parameter and its unit are known. A constant
	// condition without its parameter passes here and is reported by prepareCalculation().
	if (m_kind == K_Constant && !constant.m_name.empty())
		requireQuantityUnit(m_type, constant.m_ioUnit.name(), FUNC_ID);
}


// Throws unless the unit has the dimension of the quantity's unit in the keyword list. A type
// outside the enumeration has no such unit and is accepted.
void ClimateCond::requireQuantityUnit(int type, const std::string & unit, const char * funcId) {
	if (type < 0 || type >= NUM_C)
		return;
	const std::string expected = KeywordList::Unit(CATEGORY_CONDITION, type);
	// A quantity listed in l/m2s may also be given in kg/m2s. The two differ in dimension, so the
	// general check below would refuse the mass flux.
	if (expected == WATER_VOLUME_FLUX_UNIT && KOR::sameUnitDimension(unit, WATER_MASS_FLUX_UNIT))
		return;
	KOR::requireUnitDimension(typeKeyword(type), unit, expected, funcId);
}


// Takes over a loaded time series: checks it, closes the year for cyclic use, converts the values
// to the base unit and builds the linear spline. The vectors come by value because they are
// rearranged here. Has to precede prepareCalculation() for tabulated data.
void ClimateCond::setData(int startYear, std::vector<double> timePoints, std::vector<double> values,
						  const std::string & quantityName, const KOR::Unit & unit)
{
	const char * const FUNC_ID = "[ClimateCond::setData]";
	// The year matters for non-cyclic use, where calcCurrentValue() measures time from it. A
	// negative year means that none is known, and prepareCalculation() accepts that for cyclic
	// data only.
	m_startYear = startYear;

	const std::string keyword = typeKeyword(m_type);
	// a file that names no quantity (a plain column, a location climate series) cannot contradict the condition
	if (!quantityName.empty() && quantityName != keyword)
		KOR::message(KOR::FormatText(MSG_QUANTITY_MISMATCH).arg(m_filename.str()).arg(quantityName).arg(m_name).arg(keyword),
					 KOR::MSG_WARNING, FUNC_ID, 1);

	// A line needs two points, so a single value is treated as missing data.
	if (timePoints.size() < 2)
		throw KOR::Exception(MSG_MISSING_DATA, FUNC_ID);

	// Cyclic data cover one year; a point at exactly one year is the same instant as time 0.
	// Vectors of different lengths are left alone here and refused by the spline below.
	if (isFlagOn(F_Cyclic)) {
		const double lastTime = timePoints.back();
		// Only the last point is compared, which covers the whole series as long as the times
		// ascend.
		if (lastTime > SECONDS_PER_YEAR)
			throw KOR::Exception(KOR::FormatText(MSG_CYCLIC_BEYOND_YEAR).arg(lastTime), FUNC_ID);
		if (lastTime == SECONDS_PER_YEAR) {
			// With time 0 present as well, the same instant would have two values and it would be
			// open which one counts.
			if (timePoints.front() == 0)
				throw KOR::Exception(MSG_CYCLIC_0_AND_YEAR, FUNC_ID);
			if (values.size() == timePoints.size()) {
				// Moves the last point to the front. Hourly data from 1 h to 8760 h become 0 h to
				// 8759 h, with the value of 8760 h now at 0 h, and the times still ascend.
				timePoints.pop_back();
				timePoints.insert(timePoints.begin(), 0.0);
				const double lastValue = values.back();
				values.pop_back();
				values.insert(values.begin(), lastValue);
			}
		}
	}

	// values into the base unit
	KOR::UnitVector vec(values.begin(), values.end(), unit);
	// The spline has to hold base units, because shift and clipping values, which are base unit
	// numbers too, are applied to it without conversion.
	vec.convert(KOR::Unit(unit.baseUnitIndex()));

	try {
		m_data.setValues(timePoints, vec.m_values);
		std::string errmsg;
		if (!m_data.computeSlopes(errmsg))
			throw KOR::Exception(errmsg, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_SPLINE_ERROR, FUNC_ID);
	}
}


// Checks what the kind needs and derives the values that calcCurrentValue() uses: the constant,
// the angular frequencies or the adjusted spline. It must run before the first calcCurrentValue(),
// and for tabulated data once after each setData(), because the adjusted series replaces the
// loaded one.
void ClimateCond::prepareCalculation() {
	const char * const FUNC_ID = "[ClimateCond::prepareCalculation]";

	// throws the missing-parameter error unless all parameters first..last are given
	auto requireParameters = [&](int first, int last) {
		// The range follows the order of para_t, so a parameter inserted between first and last
		// becomes required as well.
		for (int i = first; i <= last; ++i)
			if (m_para[i].m_name.empty())
				throw KOR::Exception(KOR::FormatText(MSG_MISSING_PARAMETER).arg(m_name), FUNC_ID);
	};
	auto requirePositive = [&](para_t p) {
		// For the periods this also rules out a division by zero in the angular frequencies.
		if (m_para[p].m_value <= 0)
			throw KOR::Exception(KOR::FormatText(MSG_NOT_POSITIVE)
								 .arg(KeywordList::Keyword(CATEGORY_PARA, p)).arg(m_name), FUNC_ID);
	};

	switch (m_kind) {
		case K_Constant :
		case K_External :
			requireParameters(P_ConstantValue, P_ConstantValue);
			// calcCurrentValue() does not compute anything for these kinds, so the value set here
			// is what remains.
			m_currentValue = m_para[P_ConstantValue].m_value;
			break;

		case K_Sinus :
			requireParameters(P_MeanValue, P_PhaseShift1);
			requirePositive(P_OscPeriod1);
			requirePositive(P_Amplitude1);
			// Angular frequency in 1/s: a period of one day, 86400 s, gives about 7.27e-5.
			m_omega1 = 2 * KOR::PI / m_para[P_OscPeriod1].m_value;
			break;

		case K_DoubleSinus :
			// Covers both oscillations, so the first one needs its parameters here just as for the
			// single sinus.
			requireParameters(P_MeanValue, P_PhaseShift2);
			requirePositive(P_OscPeriod1);
			requirePositive(P_OscPeriod2);
			requirePositive(P_Amplitude1);
			requirePositive(P_Amplitude2);
			m_omega1 = 2 * KOR::PI / m_para[P_OscPeriod1].m_value;
			m_omega2 = 2 * KOR::PI / m_para[P_OscPeriod2].m_value;
			break;

		case K_TabulatedData : {
			if (m_data.m_x.empty())
				throw KOR::Exception(MSG_DATA_NOT_LOADED, FUNC_ID);
			// Without a start year the distance in years to the requested time cannot be formed;
			// cyclic data do not need it.
			if (m_startYear < 0 && !isFlagOn(F_Cyclic))
				throw KOR::Exception(MSG_MISSING_START_YEAR, FUNC_ID);
			// A parameter counts as given when it has a name. Its value cannot serve as the test,
			// since 0 is a legitimate limit.
			const bool hasShift = !m_para[P_ShiftValue].m_name.empty();
			const bool hasMax = !m_para[P_MaxClippingValue].m_name.empty();
			const bool hasMin = !m_para[P_MinClippingValue].m_name.empty();
			if (hasShift || hasMax || hasMin) {
				const double shift = hasShift ? m_para[P_ShiftValue].m_value : 0;
				const double maxValue = m_para[P_MaxClippingValue].m_value;
				const double minValue = m_para[P_MinClippingValue].m_value;
				std::vector<double> y = m_data.m_y;
				for (double & v : y) {
					// The shift comes first and the limits act on the shifted value: 9 with a
					// shift of 2 and a maximum of 10 becomes 11 and then 10. The minimum is
					// applied last, so it wins if the two limits contradict each other.
					v += shift;
					if (hasMax && v > maxValue)
						v = maxValue;
					if (hasMin && minValue > v)
						v = minValue;
				}
				try {
					// A copy of the time points, so that the input of setValues() is not the
					// member it is about to replace.
					const std::vector<double> x = m_data.m_x;
					m_data.setValues(x, y);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(KOR::FormatText(MSG_INIT_FAILED).arg(m_name).arg(ex.what()), FUNC_ID);
				}
			}
			std::string errmsg;
			// The slopes belong to the values, so they have to be computed again after the values
			// were shifted or clipped.
			if (!m_data.computeSlopes(errmsg))
				throw KOR::Exception(KOR::FormatText(MSG_INIT_FAILED).arg(m_name).arg(errmsg), FUNC_ID);
		} break;

		// Location climate conditions have no data of their own to prepare.
		case K_ZELM :
			break;

		default :
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_KIND).arg(m_name), FUNC_ID);
	}
}


// Computes the value for a time t in seconds within the given year and stores it in
// m_currentValue. The time is first brought onto the axis of the data, then evaluated according to
// the kind, and the result is clipped. Requires prepareCalculation(), and leaves the former value
// in place when it throws.
void ClimateCond::calcCurrentValue(unsigned int year, double t) {
	const char * const FUNC_ID = "[ClimateCond::calcCurrentValue]";

	if (isFlagOn(F_Cyclic)) {
		// fold into (0, one year]; the same as repeatedly subtracting a year (exact for
		// integral year lengths) but without a loop that large times would keep busy
		if (t > SECONDS_PER_YEAR) {
			// With a year of 31536000 s, a time of 31539600 s becomes 3600 s. Exactly two years
			// leave the remainder 0, which is turned into the end of the year instead of its
			// beginning.
			t = std::fmod(t, SECONDS_PER_YEAR);
			if (t == 0)
				t = SECONDS_PER_YEAR;
		}
	}
	else {
		// whole years between the data's start year and the requested year, signed, so that
		// a year before the start year moves t backwards instead of wrapping around
		const std::int64_t years = static_cast<std::int64_t>(year) - static_cast<std::int64_t>(m_startYear);
		// For data starting in 2000, t = 3600 s in 2002 gives 2 * 31536000 + 3600 = 63075600 s,
		// and in 1999 it gives -31532400 s. The years have equal length, so leap days are not
		// counted.
		t += static_cast<double>(years) * SECONDS_PER_YEAR;
	}

	switch (m_kind) {
		case K_Sinus :
			// The phase shift is a time added to t, not an angle. With a period of 86400 s and no
			// shift, t = 21600 s is a quarter period, the sine is 1 and the result is mean value
			// plus amplitude.
			m_currentValue = std::sin((t + m_para[P_PhaseShift1].m_value) * m_omega1) * m_para[P_Amplitude1].m_value
							 + m_para[P_MeanValue].m_value;
			break;

		case K_DoubleSinus :
			// Both oscillations swing around the one mean value, which is therefore added once.
			m_currentValue = std::sin((t + m_para[P_PhaseShift1].m_value) * m_omega1) * m_para[P_Amplitude1].m_value
							 + m_para[P_MeanValue].m_value
							 + std::sin((t + m_para[P_PhaseShift2].m_value) * m_omega2) * m_para[P_Amplitude2].m_value;
			break;

		case K_TabulatedData : {
			if (m_data.m_x.empty())
				throw KOR::Exception(MSG_DATA_NOT_LOADED, FUNC_ID);
			// Cyclic times were folded into the year above, and F_ExtendData permits times beyond
			// the series. Otherwise a time outside the data is an error; both end points
			// themselves are allowed.
			if (!isFlagOn(F_Cyclic) && !isFlagOn(F_ExtendData)) {
				const double first = m_data.m_x.front();
				const double last = m_data.m_x.back();
				if (t < first || t > last)
					throw KOR::Exception(KOR::FormatText(MSG_OUT_OF_RANGE).arg(t, 0, 'f', 6)
										 .arg(first, 0, 'f', 6).arg(last, 0, 'f', 6).arg(m_name), FUNC_ID);
			}
			// Either the linear course between the points or the step course without
			// interpolation.
			if (isFlagOn(F_UseInterpolation))
				m_currentValue = m_data.value(t);
			else
				m_currentValue = m_data.stepValue(t);
		} break;

		default :	// Constant, External, ZELM: the current value stays
			break;
	}

	// Applies to all kinds, so a constant or an oscillation is limited too. For tabulated data the
	// points were already clipped in prepareCalculation(). As there, the minimum comes last and
	// wins over a smaller maximum.
	if (!m_para[P_MaxClippingValue].m_name.empty() && m_currentValue > m_para[P_MaxClippingValue].m_value)
		m_currentValue = m_para[P_MaxClippingValue].m_value;
	if (!m_para[P_MinClippingValue].m_name.empty() && m_para[P_MinClippingValue].m_value > m_currentValue)
		m_currentValue = m_para[P_MinClippingValue].m_value;
}


// Writes the series held in m_data, either in the quantity's default unit or in the base unit in
// which it is held. m_type must be a real quantity, as unit and keyword are looked up from it.
void ClimateCond::writeCCDFile(const KOR::Path & path, const std::string & header, bool convertToDefaultUnit) const {
	const char * const FUNC_ID = "[ClimateCond::writeCCDFile]";

	// units first, so that a unit problem never leaves a file behind
	const KOR::Unit defaultUnit(std::string(KeywordList::Unit(CATEGORY_CONDITION, m_type)));
	const KOR::Unit baseUnit(defaultUnit.baseUnitIndex());
	// Must agree with the conversion below, because this unit is written along with the numbers.
	const KOR::Unit & fileUnit = convertToDefaultUnit ? defaultUnit : baseUnit;
	const std::string keyword = KeywordList::Keyword(CATEGORY_CONDITION, m_type);

	// Uses the common length of both vectors, so that each value written has a time point. The
	// copy is what gets converted; the condition itself stays unchanged.
	std::vector<double> values(m_data.m_y.begin(), m_data.m_y.begin() + std::min(m_data.m_x.size(), m_data.m_y.size()));
	if (convertToDefaultUnit)
		for (double & value : values)
			KOR::UnitList::instance().convert(baseUnit, defaultUnit, value);
	// values is not longer than m_x, so the range stays inside the time points.
	const std::vector<double> timePoints(m_data.m_x.begin(), m_data.m_x.begin() + values.size());
	try {
		ZELM::ClimateDataLoader::writeCCDFile(path, timePoints, values, header, keyword, fileUnit);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, ex.what(), FUNC_ID);
	}
}

// Checks the value of a constant condition. Other kinds return at once, and so does a constant
// without its parameter, which prepareCalculation() reports.
void ClimateCond::checkParameters() const {
	const char * const FUNC_ID = "[ClimateCond::checkParameters]";
	const KOR::Parameter & value = m_para[P_ConstantValue];
	if (m_kind != K_Constant || value.m_name.empty())
		return;
	// Has to come before the range checks: comparisons with NaN are false, so NaN would pass them.
	if (!std::isfinite(value.m_value))
		throw KOR::Exception(KOR::FormatText(MSG_VALUE_NOT_FINITE).arg(m_name), FUNC_ID);
	// values are held in base units: K and the fraction 0..1
	if (m_type == C_Temperature && value.m_value < 0)
		throw KOR::Exception(KOR::FormatText(MSG_TEMPERATURE_BELOW_ZERO_K).arg(m_name).arg(value.m_value), FUNC_ID);
	// Both ends are allowed. The message shows percent, so a held value of 1.2 is reported as 120.
	if (m_type == C_RelativeHumidity && (value.m_value < 0 || value.m_value > 1))
		throw KOR::Exception(KOR::FormatText(MSG_RH_OUTSIDE).arg(m_name).arg(value.m_value * 100), FUNC_ID);
}

} // namespace VALLORN
