/*	Base data of a solid salt: reader, links and spline preparation. */
#include "SALT_LIB_SaltBaseData.h"

#include <sstream>

#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

#include "SALT_LIB_SaltLibrary.h"
#include "SALT_LIB_TextUtils.h"

namespace SALT_LIB {

namespace {

const char * const MSG_KINETICS_NEGATIVE	= "[SaltBaseData::read]  Kinetics parameter %1 of salt '%2' is %3: it must not be negative.\n";
const char * const MSG_KINETICS_EXPONENT	= "[SaltBaseData::read]  Kinetics parameter %1 of salt '%2' is %3: the exponent must be greater than 0.\n";

/*! Appends the refusal of a kinetics parameter that is given and out of its range; false then.
	A negative rate constant crystallises against the driving force. An exponent of 0 or below
	makes the rate jump or grow without bound at saturation, where the integration then crawls
	for ever.
*/
bool requirePlausibleKinetics(const char * parameter, double v, bool exponent, const std::string & salt, std::string & errmsg) {
	// A value that is not given passes, since kinetics are optional. The limits differ at zero: a
	// rate constant of 0 is accepted and merely switches the process off, an exponent of 0 is
	// refused.
	if (!isGiven(v) || (exponent ? v > 0 : v >= 0))
		return true;
	errmsg += KOR::FormatText(exponent ? MSG_KINETICS_EXPONENT : MSG_KINETICS_NEGATIVE).arg(parameter).arg(salt).arg(v).str();
	return false;
}

} // namespace


bool readEntryHead(const std::vector<std::string> & lines, const char * funcId, std::string & name,
				   std::string & dissociation, std::string & errmsg)
{
	const std::string line1 = lines.empty() ? std::string() : lines[0];
	// The keyword may stand anywhere in the line, and all text after it is the name, so a name can
	// contain blanks. A line with the keyword alone gives an empty name and no error.
	const std::size_t pos = line1.find(ENTITY_KEYWORD);
	if (pos == std::string::npos) {
		errmsg += std::string(funcId) + "  Expected keyword '" + ENTITY_KEYWORD + "' in line '" + line1 + "'.\n";
		return false;
	}
	name = KOR::trimmedCopy(line1.substr(pos + std::string(ENTITY_KEYWORD).size()));
	// This check comes after the name is set so that the message can tell which entry is
	// incomplete.
	if (lines.size() < 2) {
		errmsg += std::string(funcId) + "  Missing dissociation information in entry '" + name + "'.\n";
		return false;
	}
	dissociation = KOR::trimmedCopy(lines[1]);
	return true;
}


bool readSplineSection(const std::vector<std::string> & lines, std::size_t & i, const char * funcId,
					   KOR::LinearSpline & spline, std::string & errmsg)
{
	const std::string xLine = i + 1 < lines.size() ? lines[i+1] : std::string();
	const std::string yLine = i + 2 < lines.size() ? lines[i+2] : std::string();
	i += 2;
	std::string splineErr;
	if (!spline.readValues(xLine, yLine, splineErr)) {
		errmsg += splineErr + "\n" + funcId + "  Expected linear spline function data!\n";
		return false;
	}
	return true;
}


bool SaltBaseData::read(const std::string & entry, std::string & errmsg) {
	const std::vector<std::string> lines = splitLines(entry);
	if (!readEntryHead(lines, "[SaltBaseData::read]", m_name, m_dissociationString, errmsg))
		return false;
	const std::string line3 = lines.size() > 2 ? lines[2] : std::string();
	std::istringstream in3(line3);
	// Locals keep the three members unchanged unless all three numbers could be read.
	double molarMass, v2, v3;
	if (!(in3 >> molarMass >> v2 >> v3)) {
		errmsg += "[SaltBaseData::read]  Invalid or missing data in entry '" + m_name + "', got '" + line3 + "'.\n";
		return false;
	}
	m_molarMass = molarMass;
	m_baseValue2 = v2;
	m_baseValue3 = v3;

	// Sections may come in any order; when one is repeated, the later values replace the earlier
	// ones. Each branch that uses data lines must advance i itself, or those lines would be taken
	// for keywords and refused.
	for (std::size_t i=3; i<lines.size(); ++i) {
		const std::string & line = lines[i];
		if (isBlankLine(line))
			continue;
		std::istringstream in(line);
		std::string keyword, argument;
		in >> keyword >> argument;
		if (keyword == "Anhydrate") {
			m_anhydrateName = argument;
		}
		else if (keyword == "Function") {
			KOR::LinearSpline spline;
			// The data are read before the function id is checked, so a function with both a bad
			// id and bad data is reported for its data.
			if (!readSplineSection(lines, i, "[SaltBaseData::read]", spline, errmsg))
				return false;
			if (argument != "Hdiss") {
				errmsg += "[SaltBaseData::read]  Expected linear spline function id, got '" + argument + "'!\n";
				return false;
			}
			m_Hdiss = spline;
		}
		else if (keyword == "Kinetics") {
			// This guards the direct access to lines i+1 and i+2 below. Those two lines are taken
			// as they come: a blank one is not skipped but leaves its pair of values unset.
			if (i + 2 >= lines.size()) {
				errmsg += "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n";
				return false;
			}
			// values that are missing keep the unset marker; they are checked when needed
			double v;
			std::istringstream inP(lines[i+1]);
			// The second number is tried only after the first succeeded, so a line with a single
			// number sets K_p and leaves g_p unset. An exponent can't be given alone.
			if (inP >> v) {
				m_Kp = v;
				if (inP >> v)
					m_gp = v;
			}
			std::istringstream inS(lines[i+2]);
			if (inS >> v) {
				m_Ksol = v;
				if (inS >> v)
					m_gsol = v;
			}
			i += 2;
			// The checks stop at the first refusal, so one call reports one parameter at most. The
			// values are already stored in the record by then.
			if (!requirePlausibleKinetics("K_p", m_Kp, false, m_name, errmsg) ||
				!requirePlausibleKinetics("g_p", m_gp, true, m_name, errmsg) ||
				!requirePlausibleKinetics("K_sol", m_Ksol, false, m_name, errmsg) ||
				!requirePlausibleKinetics("g_sol", m_gsol, true, m_name, errmsg))
				return false;
		}
		else {
			errmsg += "[SaltBaseData::read]  Expected keyword 'Function' or 'Kinetics' in line '" + line + "'.\n";
			return false;
		}
	}
	return true;
}


// Assigning a new object also resets what linking derived, such as the water count and the
// dissociation entries, and covers later fields through their initialisers.
void SaltBaseData::clear() {
	*this = SaltBaseData();
}


bool SaltBaseData::updateReferences(const SaltLibrary & lib, std::string & errmsg) {
	return resolveDissociation(lib, m_dissociationString, &m_hydrateWaterCount, false, "[SaltBaseData::updateReferences]",
							   m_name, m_dissociationEntries, errmsg);
}


bool SaltBaseData::initSplines(std::string & errmsg) {
	// The enthalpy function is optional, so a salt without points is a success and not an error.
	if (m_Hdiss.empty())
		return true;
	return m_Hdiss.computeSlopes(errmsg);
}

} // namespace SALT_LIB
