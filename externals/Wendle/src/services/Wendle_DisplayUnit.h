/*	Units as a reader expects them on screens, in charts and in printed reports: "°C" for
	"C", superscripts for powers ("kg/m³"), a middle dot between factors and parentheses
	around a denominator of several factors ("W/(m²·K)", "kg/(m²·s½)"), an en dash for a
	dimensionless quantity. Files keep the unit names the readers take ("W/m2K", "---").
*/
#ifndef Wendle_DisplayUnitH
#define Wendle_DisplayUnitH

#include <QString>

namespace Wendle {

/*! The display text of a unit name of the unit table ("W/m2K" gives "W/(m²·K)", "C" gives "°C",
	"---" and "-" give "–"). A text that is not a unit name of that form is returned as it is.
*/
QString displayUnit(const QString & unitName);

/*! "value unit" for a value in the unit: the unit's display text after a space, nothing after
	a dimensionless value ("20 °C", "0.6", "2.5 W/(m²·K)"). The value uses the locale's digits
	(as "%L1" does) with the given precision ('g' with -1: as many as needed).
*/
QString valueWithUnit(double value, const QString & unitName, char format = 'g', int precision = -1);

} // namespace Wendle

#endif // Wendle_DisplayUnitH
