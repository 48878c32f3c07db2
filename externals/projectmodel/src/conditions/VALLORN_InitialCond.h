/*	Initial conditions: the starting value of one state quantity.

	An initial condition gives the starting temperature, moisture, pollutant or salt
	amount for the part of the construction that an assignment binds it to. The
	simulation model also builds initial conditions of its own (the defaults of the Init
	section) and sets their fields directly; the balance modules read type, value and
	reference.
*/
#ifndef VALLORN_InitialCondH
#define VALLORN_InitialCondH

#include <string>

#include "KOR_Parameter.h"

#include "VALLORN_SolutionDefinition.h"

class TiXmlElement;

namespace VALLORN {

/*! Starting value of one state quantity. Plain value type. */
class InitialCond {
public:
	/*! State quantities, keyword category "InitialCond::condition_t". */
	enum condition_t {
		C_Temperature,			///< Temperature, tested in K.
		C_MoistureContent,		///< Volumetric liquid moisture content, m3/m3.
		C_MoistureMass,			///< Total moisture mass density, kg/m3.
		C_MoistureMassByMass,	///< Total moisture mass content, kg/kg.
		C_RelativeHumidity,		///< Relative humidity, fraction (1 = 100 %).
		C_CapillaryPressure,	///< Capillary pressure, Pa.
		C_VOCMass,				///< Pollutant mass density, kg/m3.
		C_SolutionMass,			///< Solution mass density, kg/m3.
		C_SolutionContent,		///< Volumetric solution content, m3/m3.
		C_SaltMass,				///< Salt mass density, kg/m3.
		NUM_C					///< No type (10).
	};

	/*! No type, empty name, value not given, empty reference and solution. */
	InitialCond() = default;

	/*! Reads an "InitialCondition" element: attributes name and type (required), children
		"KOR:Parameter" (the value; its name should be "Value", another name gives a warning and
		is taken as well) and "Reference".
		Throws KOR::Exception ("[InitialCond::readXML]"); the attribute errors are not wrapped,
		child errors are wrapped in "Error reading InitialCondition element '%1'.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an empty comment and an "InitialCondition" element: attributes "name" and "type",
		"Reference" when given, and the value as "KOR:Parameter" named "Value".
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Checks that the value is given and plausible for the type (base units); implausible
		temperatures only give warnings. Throws KOR::Exception ("[InitialCond::checkParameters]")
		at the first fault.
	*/
	void checkParameters() const;

	/*! State quantity; NUM_C = no type. */
	condition_t			m_type = NUM_C;
	/*! ID name. */
	std::string			m_name;
	/*! The value, named "Value" once read, held in the base unit of its unit. */
	KOR::Parameter		m_value;
	/*! Species ID that a salt or solution initial condition refers to. */
	std::string			m_reference;
	/*! Solution definition of the salt model (not part of the project file element). */
	SolutionDefinition	m_solution;
};

} // namespace VALLORN

#endif // VALLORN_InitialCondH
