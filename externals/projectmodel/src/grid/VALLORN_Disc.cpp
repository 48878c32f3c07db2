/*	Reading and checking the construction grid. */
#include "VALLORN_Disc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Unit.h"

#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_STEP_NOT_FINITE		= "Width %1 of '%2' is not a finite number.";
const char * const MSG_X_MISSING			= "Invalid discretization found in section 'Discretization', x-steps vector is missing.";
const char * const MSG_Y_MISSING			= "Invalid discretization found in section 'Discretization', y-steps vector is missing.";
const char * const MSG_Z_MISSING			= "Invalid discretization found in section 'Discretization', z-steps vector is missing.";
const char * const MSG_X_NONPOSITIVE		= "Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero width.";
const char * const MSG_Y_NONPOSITIVE		= "Invalid discretization found in section 'Discretization', y-steps vector contains negative or zero width.";
const char * const MSG_Z_NONPOSITIVE		= "Invalid discretization found in section 'Discretization', z-steps vector contains negative or zero width.";
const char * const MSG_STEP_TOO_LARGE		= "Invalid discretization found in section 'Discretization', %1-step %2 is %3 m, "
											  "larger than the limit of %4 km.";
const char * const MSG_STEP_TOO_SMALL		= "Invalid discretization found in section 'Discretization', %1-step %2 is %3 m, "
											  "smaller than the limit of %4 mm.";
const char * const MSG_EXTENT_TOO_LARGE		= "Invalid discretization found in section 'Discretization', the construction "
											  "extends %1 m in %2, more than the limit of %3 km.";
const char * const MSG_INVALID_DISC			= "Disc has invalid parameters.";
const char * const MSG_INVALID_MAX_WIDTH	= "Invalid maximum element width %1 %2 in section 'Discretization', must be larger than 0.";
const char * const MSG_UNKNOWN_PARAMETER	= "Unknown parameter '%1' in 'Discretization' section.";
const char * const MSG_UNKNOWN_ELEMENT		= "Unknown element '%1' in 'Discretization' section.";
const char * const MSG_INVALID_FORMAT		= "Invalid format of xml element '%1' in section 'Discretization'";
const char * const MSG_INVALID_FORMAT_STD	= "%1\nInvalid format of xml element '%2' in section 'Discretization'";

/*! Reads a step vector element: text, a blank and the optional unit joined into one text;
	the widths end in m. On failure the vector is unchanged.
*/
void readSteps(const TiXmlElement * e, KOR::UnitVector & steps) {
	const char * unit = e->Attribute("unit");
	std::string text = xmlElementText(e) + " " + (unit != nullptr ? std::string(unit) : std::string());
	KOR::UnitVector v = steps;
	v.read(text, true);
	// widths are lengths: a unit of another quantity ("s") must not pass as metres
	v.convert(KOR::Unit("m"));
	for (std::size_t i = 0; i < v.m_values.size(); ++i)
		if (!std::isfinite(v.m_values[i]))
			throw std::runtime_error("Error in XML file, line " + std::to_string(e->Row()) + ": " +
				KOR::FormatText(MSG_STEP_NOT_FINITE).arg(static_cast<unsigned int>(i + 1)).arg(e->ValueStr()).str());
	steps = v;
}

/*! No building construction is wider, higher or deeper than this, in m: a grid step or an extent
	beyond it is a typing or unit error (1e308 mm for 100 mm), and its heat flows would overflow
	into infinities instead of failing clearly.
*/
const double MAX_CONSTRUCTION_EXTENT = 10000;

/*! No element of a construction is thinner than this, in m: the thinnest layers (paint films,
	foils) are some 10 um thick, and a porous material is no continuum below the size of its
	pores. A narrower step is a typing or unit error (1e-300 mm), whose heat and moisture
	capacities vanish beside its conductances so that the integration fails at its first step.
*/
const double MIN_ELEMENT_WIDTH = 1e-6;

/*! Throws when a step lies below the element limit, or a step or the sum of the steps of one
	direction exceeds the construction limit. A single width of exactly 0 (the rotation-symmetric
	z direction) passes.
*/
void requirePlausibleExtent(const KOR::UnitVector & steps, const char * direction, const char * funcId) {
	double extent = 0;
	const bool rotationSymmetric = steps.m_values.size() == 1 && steps.m_values[0] == 0;
	for (std::size_t i = 0; i < steps.m_values.size(); ++i) {
		const double w = steps.m_values[i];
		if (w < MIN_ELEMENT_WIDTH && !rotationSymmetric)
			throw KOR::Exception(KOR::FormatText(MSG_STEP_TOO_SMALL).arg(direction)
				.arg(static_cast<unsigned int>(i + 1)).arg(w).arg(MIN_ELEMENT_WIDTH * 1000), funcId);
		if (w > MAX_CONSTRUCTION_EXTENT)
			throw KOR::Exception(KOR::FormatText(MSG_STEP_TOO_LARGE).arg(direction)
				.arg(static_cast<unsigned int>(i + 1)).arg(w).arg(MAX_CONSTRUCTION_EXTENT / 1000), funcId);
		extent += w;
	}
	if (extent > MAX_CONSTRUCTION_EXTENT)
		throw KOR::Exception(KOR::FormatText(MSG_EXTENT_TOO_LARGE).arg(extent).arg(direction)
			.arg(MAX_CONSTRUCTION_EXTENT / 1000), funcId);
}

double minimumValue(const KOR::UnitVector & v) {
	return *std::min_element(v.m_values.begin(), v.m_values.end());
}

/*! Throws the missing-steps error (with the caller's funcId) when a direction has no step. */
void requireAllSteps(const Disc & d, const char * funcId) {
	if (d.m_xSteps.empty())
		throw KOR::Exception(MSG_X_MISSING, funcId);
	if (d.m_ySteps.empty())
		throw KOR::Exception(MSG_Y_MISSING, funcId);
	if (d.m_zSteps.empty())
		throw KOR::Exception(MSG_Z_MISSING, funcId);
}

} // namespace


Disc::Disc() {
	m_xSteps.m_unit = KOR::Unit("m");
	m_ySteps.m_unit = KOR::Unit("m");
	m_ySteps.m_values.assign(1, 1.0);
	m_zSteps.m_unit = KOR::Unit("m");
	m_zSteps.m_values.assign(1, 1.0);
	m_thetaZ.set("ThetaZ", 0, KOR::Unit("Deg"));
	m_maxElementWidth.set("MaxElementWidth", 0, KOR::Unit("m"));
}


void Disc::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Disc::readXML]";
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		if (cName == "XSteps")
			readSteps(c, m_xSteps);
		else if (cName == "YSteps")
			readSteps(c, m_ySteps);
		else if (cName == "ZSteps")
			readSteps(c, m_zSteps);
		else if (cName == "KOR:Parameter") {
			std::string name, unit;
			double value;
			readParameterElement(c, name, unit, value);
			if (name == "ThetaZ")
				setParameterFromElement(m_thetaZ, name, value, unit, FUNC_ID);
			else if (name == "MaxElementWidth") {
				KOR::Parameter w = m_maxElementWidth;
				setParameterFromElement(w, name, value, unit, FUNC_ID);
				// a length: another unit (s, K) fails the conversion into m
				const double metres = w.get_value("m");
				if (!(metres > 0) || !std::isfinite(metres))
					throw KOR::Exception(KOR::FormatText(MSG_INVALID_MAX_WIDTH).arg(value).arg(unit), FUNC_ID);
				m_maxElementWidth = w;
			}
			else
				KOR::message(KOR::FormatText(MSG_UNKNOWN_PARAMETER).arg(name), KOR::MSG_WARNING, nullptr, -1);
		}
		else
			KOR::message(KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(cName), KOR::MSG_WARNING, nullptr, -1);
	});
	if (m_xSteps.empty())
		throw KOR::Exception(MSG_X_MISSING, FUNC_ID);
}


void Disc::checkParameters() const {
	const char * const FUNC_ID = "[Disc::checkParameters]";
	try {
		requireAllSteps(*this, FUNC_ID);
		if (minimumValue(m_xSteps) <= 0)
			throw KOR::Exception(MSG_X_NONPOSITIVE, FUNC_ID);
		if (minimumValue(m_ySteps) <= 0)
			throw KOR::Exception(MSG_Y_NONPOSITIVE, FUNC_ID);
		// a single z width of exactly 0 is the rotation-symmetric case
		if (m_zSteps.size() == 1) {
			if (m_zSteps.m_values[0] < 0)
				throw KOR::Exception(MSG_Z_NONPOSITIVE, FUNC_ID);
		}
		else if (minimumValue(m_zSteps) <= 0)
			throw KOR::Exception(MSG_Z_NONPOSITIVE, FUNC_ID);
		requirePlausibleExtent(m_xSteps, "x", FUNC_ID);
		requirePlausibleExtent(m_ySteps, "y", FUNC_ID);
		requirePlausibleExtent(m_zSteps, "z", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_DISC, FUNC_ID);
	}
}


Range Disc::fullRange() const {
	const char * const FUNC_ID = "[Disc::fullRange]";
	requireAllSteps(*this, FUNC_ID);
	return Range(0, 0, 0,
				 static_cast<unsigned int>(m_xSteps.size() - 1),
				 static_cast<unsigned int>(m_ySteps.size() - 1),
				 static_cast<unsigned int>(m_zSteps.size() - 1));
}


Disc::geometry_t Disc::geometryType() const {
	if (m_zSteps.size() == 1)
		return m_zSteps.m_values[0] == 0.0 ? G_RSym : G_2D;
	return G_3D;
}

} // namespace VALLORN
