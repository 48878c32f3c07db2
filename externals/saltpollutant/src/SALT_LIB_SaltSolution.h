/*	Data of a dissolved salt (table "SALT_SOLUTION_DATA"): dissociation into
	ions, the solids it can form and property functions of the solution.
*/
#ifndef SALT_LIB_SaltSolutionH
#define SALT_LIB_SaltSolutionH

#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "SALT_LIB_Constants.h"
#include "SALT_LIB_Species.h"

namespace SALT_LIB {

class SaltLibrary;

/*! Data of one dissolved salt. */
class SaltSolution {
public:
	/*! Reads one entry: "ENTITY" and the name; the dissociation string; the solid species
		IDs; Tref and Ea; then "Function <id>" sections of an x and a y line with the ids
		"density", "cT", "csat", "aw", "gammaw", "relEta", "Ds" (replaced by a later section)
		and "TransitionCurve" (each adds one curve). On failure appends the reason to errmsg.
		A non-number in a spline line makes KOR::string2valueVector throw KOR::Exception.
	*/
	bool read(const std::string & entry, std::string & errmsg);
	/*! Start values. */
	void clear();
	/*! Resolves the dissociation string; every species must be an ION of the library. */
	bool updateReferences(const SaltLibrary & lib, std::string & errmsg);
	/*! Computes the slopes of the seven property splines that have points. */
	bool initSplines(std::string & errmsg);

	std::string						m_name;
	/*! Dissociation string as read (trimmed). */
	std::string						m_dissociationString;
	/*! Solid species IDs separated by white space; the first names the base data of the solution. */
	std::string						m_solidSpeciesIDs;
	KOR::LinearSpline				m_density;
	KOR::LinearSpline				m_cT;
	KOR::LinearSpline				m_csat;
	KOR::LinearSpline				m_aw;
	KOR::LinearSpline				m_gammaw;
	KOR::LinearSpline				m_relEta;
	/*! Diffusion coefficient function of the salt balance. */
	KOR::LinearSpline				m_Ds;
	double							m_Tref = UNSET_VALUE;
	double							m_Ea = UNSET_VALUE;
	/*! Transition curves in file order. */
	std::vector<KOR::LinearSpline>	m_transitionCurves;
	/*! The resolved dissociation pairs. */
	std::vector<DissociationEntry>	m_dissociationEntries;
};

} // namespace SALT_LIB

#endif // SALT_LIB_SaltSolutionH
