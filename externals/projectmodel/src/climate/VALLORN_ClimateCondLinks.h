/*	Links from boundary and field conditions to the climate conditions they reference.

	A condition refers to a climate condition per quantity by name; a reference that names
	no climate condition may be a constant "value unit" text, for which a constant climate
	condition is generated and kept by the referencing condition. Copies of a referencing
	condition re-point links to generated conditions at their own generated entries.
*/
#ifndef VALLORN_ClimateCondLinksH
#define VALLORN_ClimateCondLinksH

#include <string>
#include <vector>

#include "VALLORN_ClimateCond.h"

namespace VALLORN {

/*! Links one climate reference.
	The first climate condition in ccList named ref is linked (link points into ccList); it must
	be of the required quantity, otherwise KOR::Exception wrongTypeMsg (%1 the reference, %2 the
	quantity keyword) is thrown. When no condition has that name, ref must be a constant
	"value unit" text: a constant climate condition of the quantity is generated into generated
	(prepared for calculation), link points at it, and the progress message autoGeneratingMsg
	(%1 the quantity keyword, %2 the constant, %3 ownerName) is sent at level 1; otherwise
	KOR::Exception "Could not find climate condition with type '%1' and name '%2'!" is thrown.
	All errors and the message carry funcId, the id of the caller.
	\param quantity A ClimateCond::condition_t value.
	\param generated The caller's generated entry for this link; it must stay where it is for as
		long as link is used.
*/
void linkClimateCondReference(const std::vector<ClimateCond> & ccList, const std::string & ref, int quantity,
							  const char * wrongTypeMsg, const char * autoGeneratingMsg,
							  const std::string & ownerName, const char * funcId,
							  ClimateCond & generated, const ClimateCond *& link);

/*! Sets the count links of a copy from those of its original: a link into the original's
	generated conditions points at the same entry of the copy's generated conditions (which
	must be a copy of the original's), any other link is kept.
*/
void relinkGeneratedClimateConds(const std::vector<ClimateCond> & otherGenerated, const ClimateCond * const * otherLinks,
								 const std::vector<ClimateCond> & generated, const ClimateCond ** links, int count);

} // namespace VALLORN

#endif // VALLORN_ClimateCondLinksH
