/*	Air transport section of a material. */
#include "MM_AirTransport.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_READ_CONTEXT			= "Error reading air transport data!";
const char * const MSG_INITIALIZING			= "Initializing air transport functions.\n";
const char * const MSG_INVALID_DIRECTION	= "Invalid value for material direction.";
const char * const MSG_KG_NECESSARY			= "KG is necessary for air flow model.";
const char * const MSG_NO_LIMIT_CONSTANT	= "Neither THETA_POR nor THETA_EFF is valid, the air permeability is kept constant at KG.";
const char * const MSG_PREPARE_CONTEXT		= "Error initializing air transport functionality for calculation.";
const char * const MSG_WRITE_DIRECTION		= "Invalid material transport direction type!";
// The numbered placeholders are filled in the order of the arg() calls in checkLimits(), so text
// and calls must change together.
const char * const MSG_MIN_THETA			= "Material '%1' has an invalid Kg(Theta_l) spline:\nthe minimum Theta_l value (%2 m3/m3) should be zero!";
const char * const MSG_MAX_THETA			= "Material '%1' has an invalid Kg(Theta_l) spline:\nthe maximum Thetal value (%2 m3/m3) should be equal to 'THETA_POR' (%3 m3/m3)!";
const char * const MSG_KG_AT_ZERO			= "Material '%1' has an invalid Kg(Theta_l) spline:\nthe Kg-value (%2 s) at zero must match KG_DRY (%3 s)!";
const char * const MSG_KG_NEGATIVE			= "Material '%1' has an invalid Kg(Theta_l) spline:\nthe Kg spline must be higher than 0!";

const char * const FUNCTION_CATEGORY		= "AirTransport::Functions";
const char * const SECTION_KEYWORD			= "AIR_TRANSPORT";
const char * const MODEL_TEXT				= "standard airflow model";

/*! Width in m3/m3 of the cubic transition of the linear model towards the limit moisture content. */
const double TRANSITION_WIDTH = 0.001;

} // namespace


// The limit and the dry permeability get their start values here because clear() does not touch
// them. Since the constant flag is set, Kg() of a section that was never prepared returns this 0.
AirTransport::AirTransport() :
	m_model(MODEL_NONE),
	m_thetaLimit(0),
	m_kgDry(0),
	m_constant(true)
{
	clear();
}


void AirTransport::clear() {
	MaterialFunctionBase::clear();
	m_model = MODEL_NONE;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_constant = true;
}


// The shared reader receives the function array, not the model or the constant flag. Kg() follows
// newly read data only after prepareCalculation() has chosen the model again.
void AirTransport::read(const std::vector<std::string> & lines) {
	readSectionLines(lines, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[AirTransport::read]",
											MSG_READ_CONTEXT));
}


void AirTransport::read(const std::string & data) {
	readSectionText(data, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[AirTransport::read]",
											MSG_READ_CONTEXT));
}


// The function count and the last argument match those in writeBinary(); change them in both
// places, or stored data no longer fits the reader.
void AirTransport::readBinary(std::istream & in) {
	readFunctionsBinary(in, m_functions, NUM_F, true);
}


void AirTransport::write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const {
	writeDirectionalSection(out, indent, SECTION_KEYWORD, direction, m_functions, NUM_F, FUNCTION_CATEGORY,
							writeEmpty, "[AirTransport::write]", MSG_WRITE_DIRECTION);
}


void AirTransport::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, true);
}


// The constant flag is tested before the model, so a section without a usable limit never reaches
// the division by m_thetaLimit below.
double AirTransport::Kg(double Theta_l) const {
	if (m_constant)
		return m_kgDry;
	switch (m_model) {
		case MODEL_SPLINE :
			return m_functions[F_Kg_Thetal].value(Theta_l);
		case MODEL_LINEAR : {
			const double thetaP = m_thetaLimit;
			// With a limit of 0.3 and KG = 3e-6 s, a moisture content of 0.1 gives 0.2*3e-6/0.3 =
			// 2e-6 s. At 0.299, the end of this branch, 1e-8 s is left.
			if (Theta_l <= thetaP - TRANSITION_WIDTH)
				return (thetaP - Theta_l)*m_kgDry/thetaP;
			// KG*TRANSITION_WIDTH/thetaP is the value of the linear branch at its end (1e-8 s in
			// the example above); the smooth step scales it down over the last 0.001 m3/m3 before
			// the limit.
			if (Theta_l < thetaP)
				return KOR::smoothStep(thetaP - Theta_l, TRANSITION_WIDTH)*m_kgDry*TRANSITION_WIDTH/thetaP;
			return 0;
		}
		default :
			return 0;
	}
}


void AirTransport::prepareCalculation(Material & mat, int direction) {
	const char * const FUNC_ID = "[AirTransport::prepareCalculation]";
	// Reset before the early return and the throws below, so that a skipped material or one
	// without KG does not keep the model of an earlier preparation. The functions are input and
	// stay as they were read.
	m_model = MODEL_NONE;
	m_constant = true;
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	try {
		if (mat.m_identification.m_flags & MaterialIdentification::AIR_TIGHT)
			return; // air-tight materials keep the cleared state

		Material::ParaTransport kgPara;
		// The direction selects only the KG parameter. The tabulated function comes from this
		// object, so the caller has to use the section that belongs to the same direction.
		switch (direction) {
			case 0 : kgPara = Material::MP_KG; break;
			case 1 : kgPara = Material::MP_KG_V; break;
			case 2 : kgPara = Material::MP_KG_W; break;
			default :
				throw KOR::Exception(MSG_INVALID_DIRECTION, FUNC_ID);
		}
		// KG is required even when a Kg(Theta_l) function exists, because checkLimits() compares
		// the function's first value with it.
		if (!mat.checkTransportParameter(kgPara, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
			throw KOR::Exception(MSG_KG_NECESSARY, FUNC_ID);
		m_kgDry = mat.m_paraTransport[kgPara].m_value;

		const bool hasFunction = hasPoints(m_functions[F_Kg_Thetal]);
		// The porosity takes precedence; the effective saturation serves as the limit only when no
		// valid porosity is present. Either one is enough to leave the constant model.
		if (mat.checkStorageParameter(Material::MP_THETA_POR, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE)) {
			m_constant = false;
			m_thetaLimit = mat.m_paraStorage[Material::MP_THETA_POR].m_value;
		}
		else if (mat.checkStorageParameter(Material::MP_THETA_EFF, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE)) {
			m_constant = false;
			m_thetaLimit = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
		}
		else if (mat.m_identification.m_flags & MaterialIdentification::AIR) {
			// an air layer: porosity and effective saturation are 1
			KOR::Unit unit("m3/m3");
			// Both values are stored in the caller's material, which is why it is passed as
			// non-const. A later preparation for another direction then finds them there.
			mat.m_paraStorage[Material::MP_THETA_POR].set("THETA_POR", 1, unit);
			mat.m_paraStorage[Material::MP_THETA_EFF].set("THETA_EFF", 1, unit);
			m_constant = false;
			m_thetaLimit = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
		}
		else {
			// Without a valid limit moisture content the linear model would divide by
			// zero (or a non-positive limit): keep the constant permeability KG in that
			// case. A Kg(Theta_l) function needs no limit and is still used.
			m_thetaLimit = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
			if (hasFunction)
				m_constant = false;
			else
				KOR::message(MSG_NO_LIMIT_CONSTANT, KOR::MSG_WARNING, FUNC_ID, 3);
		}

		// MODEL_LINEAR is also set when the permeability stays constant. That does no harm, since
		// Kg() returns on the constant flag before it looks at the model.
		m_model = hasFunction ? MODEL_SPLINE : MODEL_LINEAR;
		// Must come last: the check reads the model, the constant flag, the limit and the dry
		// permeability set above.
		checkLimits(mat);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_PREPARE_CONTEXT, FUNC_ID);
	}
}


void AirTransport::checkLimits(const Material & mat) const {
	const char * const FUNC_ID = "[AirTransport::checkLimits]";
	if (m_model != MODEL_SPLINE)
		return;
	const KOR::LinearSpline & f = m_functions[F_Kg_Thetal];
	const std::vector<double> & x = xValues(f);
	const std::vector<double> & y = yValues(f);
	// front() and back() below are undefined on an empty vector.
	if (x.empty())
		return;
	const std::string name = mat.m_identification.m_name.string("en", true);
	if (x.front() > 0.001)
		throw KOR::Exception(KOR::FormatText(MSG_MIN_THETA).arg(name).arg(x.front()), FUNC_ID);
	// The end may fall short of the limit by up to 0.001: with a limit of 0.3 an end at 0.2995
	// passes and one at 0.298 throws. A limit of 0 or below rejects no function that ends at a
	// non-negative moisture content.
	if (!m_constant && x.back() < m_thetaLimit - 0.001)
		throw KOR::Exception(KOR::FormatText(MSG_MAX_THETA).arg(name).arg(x.back()).arg(m_thetaLimit), FUNC_ID);
	if (std::fabs(y.front() - m_kgDry) > 0.001)
		throw KOR::Exception(KOR::FormatText(MSG_KG_AT_ZERO).arg(name).arg(y.front()).arg(m_kgDry), FUNC_ID);
	// Testing the points is enough, as linear interpolation between them cannot fall below the
	// smaller neighbour. A value of exactly 0 is accepted.
	if (*std::min_element(y.begin(), y.end()) < 0)
		throw KOR::Exception(KOR::FormatText(MSG_KG_NEGATIVE).arg(name), FUNC_ID);
}

} // namespace MM
