/*	Run-time records of the outputs of the simulation model.

	OutputData belongs to one output definition of the project (same order): its result
	file and the values of the time reduction (integrals, minima, maxima).
	InterfaceOutputData belongs to one enabled output of an interface's pipe model.
	The model owns both kinds of record and, through them, the files.
*/
#ifndef VALLORN_MODEL_OutputDataH
#define VALLORN_MODEL_OutputDataH

#include <memory>
#include <vector>

#include <KOR_Unit.h>

#include <MORVA_Morva.h>

namespace VALLORN {
	class Interface;
}

namespace VALLORN_MODEL {

/*! Run-time data of one output definition. Movable, not copyable (owns its file). */
struct OutputData {
	/*! Quantity type of an unresolved output (beyond the KOR::Quantity types 0 ... 5). */
	static constexpr int UNRESOLVED_TYPE = 6;

	/*! The output file (owned); none when the output is ignored. */
	std::unique_ptr<MORVA::Morva>	file;
	/*! Time type of the definition (VALLORN::OutputFile::time_type_t). */
	int								timeType = 0;
	/*! Per value: running time integral since the start (Mean, Integral), reset value (Min, Max). */
	std::vector<double>				integrals;
	/*! Per value: value at the end of the last step (Mean, Integral), running extreme since the
		last output (Min, Max).
	*/
	std::vector<double>				lastValues;
	/*! Per value: integrals at the last written Mean output. */
	std::vector<double>				lastOutputIntegrals;
	/*! Slot of the quantity in the list of its type; -1 until resolved. */
	int								quantityIndex = -1;
	/*! Slot of the BCFLUX quantity used on boundary sides; -1 when not generated. */
	int								boundaryQuantityIndex = -1;
	/*! KOR::Quantity type of the quantity; UNRESOLVED_TYPE until resolved. */
	int								quantityType = UNRESOLVED_TYPE;
	/*! True while a flux output selects boundary sides only (boundary flux sign convention). */
	bool							boundarySignConvention = true;
	/*! Output time of the last written Mean output, s; -1 until the first time is set. */
	double							lastOutputTime = -1;
	/*! Divisor of a space integral asked for per area or per length: the cross-section of a
		one-dimensional construction (m2) or the depth of a two-dimensional one (m); 1 for
		every other output.
	*/
	double							spaceDivisor = 1;
	/*! The values of the row due at an output time, in the file's unit (one per value of the
		file): evaluated once for the check that every value is finite and for writing.
	*/
	std::vector<double>				row;
	/*! Mean: the integrals at the time of row, which become lastOutputIntegrals when the row
		is written.
	*/
	std::vector<double>				rowIntegrals;
	/*! The file's value unit and its base unit, resolved once. */
	KOR::Unit						fileUnit;
	KOR::Unit						baseUnit;
};


/*! One enabled output of an interface's pipe model. Movable, not copyable. */
struct InterfaceOutputData {
	/*! The output file (owned). */
	std::unique_ptr<MORVA::Morva>	file;
	/*! The interface whose model data writes the values (not owned). */
	const VALLORN::Interface *		iface = nullptr;
	/*! Output kind: index in "BoundaryCond::output_t". */
	int								outputType = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_OutputDataH
