/*	The variables that a co-simulation unit of a project offers, and the fixed parts of the
	unit's identity: its model identifier and value reference 42.

	Real variables get value references from 101 on, one counter for all kinds, in this order:
	the climate conditions of kind External (inputs), the output definitions that yield one
	value (outputs), and the pipe-collector outputs of the interfaces (interface outputs).
	Blanks in names become '_'. The library numbers its variables with realVariables(), and so
	does the packer that writes the unit's model description: the two can never disagree.
*/
#ifndef VALLORN_FMI_VariablesH
#define VALLORN_FMI_VariablesH

#include <string>
#include <vector>

namespace VALLORN_MODEL {
	class ModelImpl;
}

namespace VALLORN_FMI {

/*! Model identifier: the name of the shared library file without ".so". */
extern const char * const MODEL_IDENTIFIER;
/*! Value reference of the string parameter that holds the result root directory. */
const unsigned int RESULT_ROOT_VALUE_REFERENCE = 42;
/*! Name of that parameter in the model description. */
extern const char * const RESULT_ROOT_NAME;
/*! First value reference of the real variables. */
const unsigned int FIRST_REAL_VALUE_REFERENCE = 101;

/*! One real variable of the unit. */
struct Variable {
	/*! What the variable stands for. */
	enum Kind {
		Input,				///< Current value of a climate condition of kind External.
		Output,				///< Value of a scalar output definition.
		InterfaceOutput		///< Boundary-condition output of an interface's model data.
	};
	/*! Value reference. */
	unsigned int	valueReference = 0;
	Kind			kind = Input;
	/*! Variable name (blanks replaced by '_'). */
	std::string		name;
	/*! Unit name of the variable's values; empty when it has none. */
	std::string		unit;
	/*! Inputs: start value (the condition's ConstantValue in unit). */
	double			start = 0;
	/*! Index of the climate condition (Input), output definition (Output) or interface (InterfaceOutput)
		in the model's project.
	*/
	unsigned int	index = 0;
	/*! InterfaceOutput: boundary-condition output index (BoundaryCond::output_t). */
	int				bcOutput = 0;
};

/*! The real variables of an initialised model, in value-reference order.
	Throws KOR::Exception ("[VALLORN_FMI::realVariables]") when two variables get the same name
	(also with the result root parameter), naming both value references.
*/
std::vector<Variable> realVariables(const VALLORN_MODEL::ModelImpl & model);

/*! The text with every blank replaced by '_'. */
std::string variableName(const std::string & text);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_VariablesH
