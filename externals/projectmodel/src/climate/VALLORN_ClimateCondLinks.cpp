/*	Links from boundary and field conditions to the climate conditions they reference. */
#include "VALLORN_ClimateCondLinks.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Parameter.h"

#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

const char * const CATEGORY_CC			= "ClimateCond::condition_t";

const char * const MSG_CC_NOT_FOUND		= "Could not find climate condition with type '%1' and name '%2'!";

/*! Name of the constant parameter of generated climate conditions. */
const char * const CONSTANT_PARAMETER_NAME = "Constant";

} // namespace


void linkClimateCondReference(const std::vector<ClimateCond> & ccList, const std::string & ref, int quantity,
							  const char * wrongTypeMsg, const char * autoGeneratingMsg,
							  const std::string & ownerName, const char * funcId,
							  ClimateCond & generated, const ClimateCond *& link)
{
	for (const ClimateCond & cc : ccList) {
		if (cc.m_name != ref)
			continue;
		// The search stops at the first name match, so a match of another quantity is an error and
		// a later condition of the same name is not tried.
		if (cc.m_type != quantity)
			throw KOR::Exception(KOR::FormatText(wrongTypeMsg).arg(ref).arg(KeywordList::Keyword(CATEGORY_CC, quantity)),
								 funcId);
		// The link is the address of a list element, so ccList must not be reallocated while the
		// link is in use.
		link = &cc;
		return;
	}

	// no condition of that name: a constant "value unit"
	KOR::Parameter constant;
	if (!constant.set(CONSTANT_PARAMETER_NAME, ref))
		throw KOR::Exception(KOR::FormatText(MSG_CC_NOT_FOUND)
							 .arg(KeywordList::Keyword(CATEGORY_CC, quantity)).arg(ref), funcId);
	KOR::message(KOR::FormatText(autoGeneratingMsg).arg(KeywordList::Keyword(CATEGORY_CC, quantity))
				 .arg(constant.toString(true)).arg(ownerName), KOR::MSG_PROGRESS, funcId, 1);
	ClimateCond cond;
	cond.m_type = static_cast<ClimateCond::condition_t>(quantity);
	cond.m_kind = ClimateCond::K_Constant;
	cond.m_para[ClimateCond::P_ConstantValue] = constant;
	// Prepared on the local object, so an exception from here leaves the caller's generated entry
	// and link unchanged.
	cond.prepareCalculation();
	generated = cond;
	link = &generated;
}


void relinkGeneratedClimateConds(const std::vector<ClimateCond> & otherGenerated, const ClimateCond * const * otherLinks,
								 const std::vector<ClimateCond> & generated, const ClimateCond ** links, int count)
{
	// An empty original vector gives an empty range, so no link matches and all of them are kept
	// as they are.
	const ClimateCond * otherBegin = otherGenerated.data();
	const ClimateCond * otherEnd = otherBegin + otherGenerated.size();
	for (int i = 0; i < count; ++i) {
		const ClimateCond * link = otherLinks[i];
		// Links into the generated entries are carried over by index: one at otherBegin + 2
		// becomes generated.data() + 2. A link to a project condition lies outside the range and
		// stays shared by original and copy.
		if (link != nullptr && link >= otherBegin && link < otherEnd)
			links[i] = generated.data() + (link - otherBegin);
		else
			links[i] = link;
	}
}

} // namespace VALLORN
