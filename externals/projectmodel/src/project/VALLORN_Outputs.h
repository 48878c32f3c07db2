/*	The Outputs section of a project.

	Output grids (when outputs are written), output definitions (what is written) and a
	few settings of the output files: the largest hygroscopic relative humidity, the
	reference temperature and humidity of the expansion outputs, the precision of text
	output files, the time unit of the files and whether they are written in binary form.
*/
#ifndef VALLORN_OutputsH
#define VALLORN_OutputsH

#include <vector>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_Unit.h"

#include "VALLORN_OutputFile.h"
#include "VALLORN_OutputGrid.h"

class TiXmlElement;

namespace VALLORN {

/*! The Outputs section (see file comment). Plain value type. */
class Outputs {
public:
	/*! Parameters, keyword category "Outputs::para_t". */
	enum para_t {
		P_MaximumHygricRH,			///< Largest hygroscopic relative humidity.
		P_ThermalExpansionTRef,		///< Reference temperature of thermal expansion.
		P_HygricExpansionRHRef,		///< Reference relative humidity of hygric expansion.
		NUM_P
	};

	/*! Integer parameters, keyword category "Outputs::intpara_t". */
	enum intpara_t {
		IP_AsciiPrecision,			///< Number precision of text output files (-1: default).
		NUM_IP
	};

	/*! No grids or files, MaximumHygricRH 95 %, AsciiPrecision -1, time unit "h",
		BinaryFormat not given.
	*/
	Outputs();

	/*! Reads the Outputs element: "OutputGrids", "OutputFiles", "KOR:Parameter", "KOR:Unit"
		(name "TimeUnit"), "KOR:Flag" (name "BinaryFormat") and "AsciiPrecision"; other elements
		are ignored. Grids and files are appended to the lists.
		Throws KOR::Exception ("[Outputs::readXML]") on top of "Error reading Outputs element.";
		standard exceptions of the element readers (missing attributes) pass unchanged.
	*/
	void readXML(const TiXmlElement * element);

	/*! True when the names of the output files and of the output grids (in order), the binary
		format flag, the time unit, the parameters and the integer parameter are equal.
	*/
	bool operator==(const Outputs & other) const;

	/*! Appends the comment "Contains definitions of output files and schedules for outputs.",
		the "Outputs" element (general parameters, "TimeUnit", "BinaryFormat", the output grids
		and the output files, each list behind its comment) and the separator comment; nothing
		when the section equals a default-constructed one (operator==).
		\param writeCompleteForm When false, parameters equal to the defaults are left out.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Checks MaximumHygricRH and HygricExpansionRHRef (0 to 100 %), ThermalExpansionTRef
		(0 to 100 C) where given, and every output grid. Output definitions are not checked.
		Throws KOR::Exception ("[Outputs::checkParameters]") on top of "Outputs have invalid
		parameters.".
	*/
	void checkParameters() const;

	/*! Output grids in file order. */
	std::vector<OutputGrid>		grids;
	/*! Output definitions in file order. */
	std::vector<OutputFile>		files;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter				para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntegerParameter		intPara[NUM_IP];
	/*! Time unit of the output files. */
	KOR::Unit					timeUnit;
	/*! Write binary output files. */
	KOR::Flag					binaryFormat;
};

} // namespace VALLORN

#endif // VALLORN_OutputsH
