/*	Captions, axis titles and headers that carry their unit in brackets ("Moisture content
	[m3/m3]", "λ\n[W/mK]") written with the unit names of the unit table, shown with the display
	units a reader expects ("[m³/m³]", "[W/(m·K)]"). Keeping the unit names in the source keeps
	one spelling per unit; the display form comes from one place.
*/
#ifndef VlrDisplayUnitTextH
#define VlrDisplayUnitTextH

#include <QString>

namespace VlrDisplayUnitText {

/*! The text with every bracketed unit name "[...]" replaced by its display unit
	(Wendle::displayUnit): "[C]" gives "[°C]", "[-]" and "[---]" give "[–]", a logarithm keeps its
	form around the unit ("[log(m2/s)]" gives "[log(m²/s)]", "[logPa]" gives "[log(Pa)]").
	Brackets that hold no unit name ("[%]", "[log(s)]" aside) stay as they are; an unclosed
	bracket ends the replacement.
*/
QString withDisplayUnits(const QString & text);

} // namespace VlrDisplayUnitText

#endif // VlrDisplayUnitTextH
