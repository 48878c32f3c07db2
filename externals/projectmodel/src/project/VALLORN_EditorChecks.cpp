/*	Checks the editing program runs on data it is about to use. */
#include "VALLORN_EditorChecks.h"

#include <cctype>
#include <cstring>

#include <MM_Material.h>

#include "VALLORN_Init.h"

namespace VALLORN {

namespace {

// Checks user input before the editor uses it: material data here, and file names in
// isValidFileName. A finding with both the error and the warning flag set is still undecided;
// clearing the warning makes it an error, clearing the error makes it a warning, and findings with
// one flag pass unchanged. Both checkMaterialForModel overloads end here and differ only in where
// the options come from.
std::vector<MM::MaterialCheckResult> adjustFindings(const MM::Material & mat, bool thermalOnly, bool useIce,
													bool strictChecks, bool useKirchhoff)
{
	std::vector<MM::MaterialCheckResult> results = MM::checkMaterial(mat, thermalOnly);
	for (MM::MaterialCheckResult & r : results) {
		if (!r.m_error || !r.m_warning)
			continue;
		switch (r.m_condition) {
			case MM::MCC_IceForming :
				if (useIce)
					r.m_warning = false;
				break;
			case MM::MCC_StrictMonotonicCheck :
				if (MM::isRelevantLiquidTransportFinding(r, mat)) {
					if (strictChecks)
						r.m_warning = false;
				}
				else
					r.m_error = false;
				break;
			case MM::MCC_KirchhoffOff :
				if (!useKirchhoff)
					r.m_warning = false;
				break;
			default : ;
		}
	}
	return results;
}

} // namespace


// Returns the reason for the first rule broken, so the order of the tests decides which text the
// user sees.
std::string isValidFileName(const std::string & name) {
	if (name.empty())
		return "the name is empty";
	if (name == "." || name == "..")
		return "the name must not be '.' or '..'";
	if (name.back() == ' ' || name.back() == '.')
		return "the name must not end with a space or a period";
	for (char ch : name) {
		// Without the cast, bytes above 127, as in UTF-8 names, could be negative and count as
		// control characters.
		const unsigned char c = static_cast<unsigned char>(ch);
		if (c < 32)
			return "control character with code " + std::to_string(static_cast<unsigned int>(c));
		if (c == '/' || c == '\\')
			return std::string("path separator '") + ch + "'";
		// strchr also matches the terminating zero, but a zero character has already been returned
		// as a control character above.
		if (std::strchr("\"*:<>?|", ch) != nullptr)
			return std::string("character '") + ch + "'";
	}
	// Device names are compared without extension and case: "con.tar.gz" gives the stem "CON" and
	// is rejected.
	std::string stem = name.substr(0, name.find('.'));
	for (char & ch : stem)
		if (ch >= 'a' && ch <= 'z')
			ch = static_cast<char>(ch - 'a' + 'A');
	// The length test comes first and guards stem[3]. "COM1" to "COM9" are reserved, while "COM0"
	// and "COM10" pass.
	const bool numbered = stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
						  stem[3] >= '1' && stem[3] <= '9';
	if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || numbered)
		return "reserved Windows device name '" + stem + "'";
	return std::string();
}


std::vector<MM::MaterialCheckResult> checkMaterialForModel(const MM::Material & mat, const Init & init, bool thermalOnly) {
	return adjustFindings(mat, thermalOnly, init.flags[Init::F_UseIce].isEnabled(),
						  init.flags[Init::F_UseStrictMaterialChecks].isEnabled(),
						  init.flags[Init::F_UseKirchhoffPotential].isEnabled());
}


// For callers without a project: ice and Kirchhoff options come from a default Init.
std::vector<MM::MaterialCheckResult> checkMaterialForModel(const MM::Material & mat, bool strictChecks, bool thermalOnly) {
	const Init defaults;
	return adjustFindings(mat, thermalOnly, defaults.flags[Init::F_UseIce].isEnabled(), strictChecks,
						  defaults.flags[Init::F_UseKirchhoffPotential].isEnabled());
}

} // namespace VALLORN
