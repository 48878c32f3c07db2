/*	Base data of a solid salt (table "SALT_BASE_DATA"): dissociation, molar
	mass, anhydrate, dissolution enthalpy and the kinetics of precipitation and
	dissolution.
*/
#ifndef SALT_LIB_SaltBaseDataH
#define SALT_LIB_SaltBaseDataH

#include <cstdint>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "SALT_LIB_Constants.h"
#include "SALT_LIB_Species.h"

namespace SALT_LIB {

class SaltLibrary;

/*! Base data of one solid salt. */
class SaltBaseData {
public:
	/*! Reads one entry: "ENTITY" and the name; the dissociation string; molar mass and two
		further values; then optional sections "Anhydrate <name>", "Function Hdiss" (x and y
		lines) and "Kinetics" (a line with K_p and g_p, a line with K_sol and g_sol; a value
		may be missing; a negative rate constant or an exponent of 0 or below is refused).
		On failure appends the reason to errmsg.
		A non-number in a spline line makes KOR::string2valueVector throw KOR::Exception.
	*/
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();
	/*! Resolves the dissociation string into entries (species looked up in the library's
		species table; "H2O" gives the hydrate water count). Appends the reason on failure.
	*/
	bool updateReferences(const SaltLibrary & lib, std::string & errmsg);
	/*! Computes the slopes of Hdiss when it has points. */
	bool initSplines(std::string & errmsg);

	std::string						m_name;
	/*! Chemical name of the anhydrate; empty when not given. */
	std::string						m_anhydrateName;
	/*! Dissociation string as read (trimmed). */
	std::string						m_dissociationString;
	/*! Molar mass in g/mol. */
	double							m_molarMass = UNSET_VALUE;
	/*! Second base value: density of the solid in kg/m3, from which the salt balance takes the
		volume of the crystals in the pores. */
	double							m_baseValue2 = UNSET_VALUE;
	/*! Third base value: kept, not evaluated. */
	double							m_baseValue3 = UNSET_VALUE;
	/*! Dissolution enthalpy; empty when not given. */
	KOR::LinearSpline				m_Hdiss;
	/*! Water molecules of the hydrate ("H2O" pair); UNSET_VALUE when there is none. */
	double							m_hydrateWaterCount = UNSET_VALUE;
	/*! Precipitation kinetics. */
	double							m_Kp = UNSET_VALUE;
	double							m_gp = UNSET_VALUE;
	/*! Dissolution kinetics. */
	double							m_Ksol = UNSET_VALUE;
	double							m_gsol = UNSET_VALUE;
	/*! The resolved dissociation pairs (without "H2O"). */
	std::vector<DissociationEntry>	m_dissociationEntries;
	/*! Calculation indices of the other solids with the same anhydrate and more water. */
	std::vector<std::int32_t>		m_hydratePartners;
};

/*! The common head of a base data or solution entry: line 1 holds "ENTITY" and the name (the
	trimmed text after the keyword), line 2 the dissociation string (trimmed).
	\param funcId Prefix of the messages, e.g. "[SaltBaseData::read]".
	\return false with "Expected keyword ..." or "Missing dissociation information ..." appended.
*/
bool readEntryHead(const std::vector<std::string> & lines, const char * funcId, std::string & name,
				   std::string & dissociation, std::string & errmsg);

/*! Reads the x and y lines that follow line i of an entry (missing lines read as empty) into
	spline and advances i past them.
	\return false with the spline's message and "Expected linear spline function data!" appended.
*/
bool readSplineSection(const std::vector<std::string> & lines, std::size_t & i, const char * funcId,
					   KOR::LinearSpline & spline, std::string & errmsg);

} // namespace SALT_LIB

#endif // SALT_LIB_SaltBaseDataH
