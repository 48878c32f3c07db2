/*	The name of an output quantity as a reader of a report or screen knows it ("Heat conduction
	flux" for the keyword "FluxHeatConduction"), from the program's quantity list.
*/
#ifndef VlrQuantityDisplayNameH
#define VlrQuantityDisplayNameH

#include <string>

#include <QString>

namespace VlrQuantityDisplayName {

/*! The description of the first quantity of the list with the keyword; the keyword itself
	when the list has none (a quantity of a newer solver).
*/
QString of(const std::string & keyword);

} // namespace VlrQuantityDisplayName

#endif // VlrQuantityDisplayNameH
