/*	Thermal storage section of a material. */
#include "MM_ThermalStorage.h"

#include <ostream>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

// Holds the optional energy density function u(T) and derives its inverse T(u) from it. The read
// and write methods hand the function array to shared section helpers together with the category
// and the error context. After reading, prepareCalculation() either builds the inverse or, without
// u(T), checks that RHO and CE are usable. It has to run again after u(T) changes, or T(u) no
// longer matches.
const char * const MSG_READ_CONTEXT		= "Error reading thermal storage data!";
const char * const MSG_PREPARE_CONTEXT	= "Error initializing thermal storage functionality for calculation.";
const char * const MSG_RHO_NECESSARY	= "RHO is necessary for thermal storage.";
const char * const MSG_CE_NECESSARY		= "CE is necessary for thermal storage.";

const char * const FUNCTION_CATEGORY	= "ThermalStorage::Functions";
const char * const SECTION_KEYWORD		= "THERMAL_STORAGE";
const char * const MODEL_TEXT			= "standard thermal storage";

/*! Significant digits of the written energy density function. */
const int WRITE_PRECISION = 12;

} // namespace


// Inside the constructor this call resolves to the clear() of this class, not to an override
// further down.
ThermalStorage::ThermalStorage() {
	clear();
}


void ThermalStorage::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
}


void ThermalStorage::read(const std::vector<std::string> & lines) {
	readSectionLines(lines, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[ThermalStorage::read]",
											MSG_READ_CONTEXT));
}


void ThermalStorage::read(const std::string & data) {
	readSectionText(data, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[ThermalStorage::read]",
											MSG_READ_CONTEXT));
}


void ThermalStorage::readBinary(std::istream & in) {
	// The function count and the flag have to agree with writeBinary(), otherwise the stream is
	// read out of step.
	readFunctionsBinary(in, m_functions, NUM_F, false);
}


void ThermalStorage::write(std::ostream & out, unsigned int indent, int /*direction*/, bool writeEmpty) const {
	const char * const FUNC_ID = "[ThermalStorage::write]";
	std::streamsize oldPrecision = out.precision();
	try {
		// only u(T) is written; T(u) is derived data (present exactly when u(T) is)
		writeSection(out, indent, SECTION_KEYWORD, m_functions, 1, FUNCTION_CATEGORY, writeEmpty, false, WRITE_PRECISION);
	}
	catch (std::exception & ex) {
		// An error can leave the stream at the section's 12 digits, so the caller's precision is
		// put back before the error is reported. The exception ends here and the caller carries
		// on.
		out.precision(oldPrecision);
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
	}
}


void ThermalStorage::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, false);
}


void ThermalStorage::prepareCalculation(const Material & mat) {
	const char * const FUNC_ID = "[ThermalStorage::prepareCalculation]";
	// Drops an inverse from an earlier preparation first; otherwise it would survive after u(T)
	// has been removed.
	m_functions[F_T_u].clear();
	try {
		const KOR::LinearSpline & uT = m_functions[F_u_T];
		if (!hasPoints(uT)) {
			// RHO and CE matter here just for the case without a table; with u(T) present neither
			// is checked.
			if (!mat.checkStorageParameter(Material::MP_RHO, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
				throw KOR::Exception(MSG_RHO_NECESSARY, FUNC_ID);
			if (!mat.checkStorageParameter(Material::MP_CE, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
				throw KOR::Exception(MSG_CE_NECESSARY, FUNC_ID);
		}
		else {
			// inverse function: energy density as x, temperature as y
			std::vector<double> u = yValues(uT);
			std::vector<double> T = xValues(uT);
			m_functions[F_T_u].setValues(u, T);
		}
	}
	catch (KOR::Exception & ex) {
		// After a failure no half-built inverse is left that could pass for prepared data.
		m_functions[F_T_u].clear();
		throw KOR::Exception(ex, MSG_PREPARE_CONTEXT, FUNC_ID);
	}
}

} // namespace MM
