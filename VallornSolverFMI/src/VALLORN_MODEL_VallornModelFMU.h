/*	The simulation model of a co-simulation instance with its variables by value reference.

	Inputs are climate conditions of kind External whose current value the importer sets
	(in the unit of the condition's ConstantValue; read back in the base unit), outputs are the
	scalar output definitions (in the definition's unit) and the pipe-collector outputs of the
	interfaces (in the output's default unit). Every operation first makes this model the
	process-wide current model.
*/
#ifndef VALLORN_MODEL_VallornModelFMUH
#define VALLORN_MODEL_VallornModelFMUH

#include <cstddef>
#include <map>
#include <vector>

#include <VALLORN_MODEL_Model.h>

#include "TIVANO_FMUModelInterface.h"
#include "VALLORN_FMI_Variables.h"

namespace VALLORN_MODEL {

/*! One simulation model and its value-reference tables. Not copyable. */
class VallornModelFMU : public Model, public TIVANO::FMUModelInterface {
public:
	/*! Makes the model the process-wide current model. */
	void makeCurrent();

	/*! Fills the three value-reference tables from the variables of realVariables(). */
	void setVariables(const std::vector<VALLORN_FMI::Variable> & variables);
	/*! True when vr is an input. */
	bool isInput(unsigned int vr) const { return m_inputs.count(vr) != 0; }

	/*! Sets the current value of an input, converted from the unit of the condition's
		ConstantValue to its base unit. Throws KOR::Exception ("[VallornModelFMU::setRealParameter]")
		"Error setting real parameter with id %1 in FMU import: %2!" on top of "Invalid input
		variable reference %1." for a value reference that is no input.
	*/
	void setRealParameter(unsigned int vr, double value) override;
	/*! Reads a variable: an output evaluated at the current state in its unit (after inputs were
		set, the model is evaluated again first, so that outputs follow their inputs at once), an
		input's current value in the base unit, an interface output in its unit. Throws KOR::Exception
		("[VallornModelFMU::getRealParameter]") "Error getting real parameter with id %1: %2!" on top of
		"Invalid input value reference %1.", "Output '%1' is not evaluated by the model.",
		"Output '%1' has no value at the current time." or "Error converting to target unit '%1'.".
	*/
	void getRealParameter(unsigned int vr, double & value) override;
	/*! Throws "No such integer variable with value reference %1." ("[VallornModelFMU::getInteger]"). */
	void getInteger(unsigned int vr, int & value) override;
	/*! Throws "No such string variable with value reference %1." ("[VallornModelFMU::getString]"). */
	std::string getString(unsigned int vr) override;
	/*! Throws "No such boolean variable with value reference %1." ("[VallornModelFMU::getBoolean]"). */
	void getBoolean(unsigned int vr, bool & value) override;
	/*! Sets the model time. */
	void setTime(double t, bool flag) override;
	/*! Sets time and states to the integrator's and evaluates the model once. */
	void updateToIntegratorState() override;
	/*! Writes the project's output files for time t (model time, s) and states y; the model must
		have been evaluated at (t, y). Keeps the values of the time-reduced outputs at t first:
		writing starts their next interval, so that evaluating them at t afterwards would give
		no mean (Mean) or the reset extreme (Min, Max) instead of the written value.
	*/
	void writeOutputs(double t, const double * y);

	/*! Bytes of the kept values of the time-reduced outputs in an FMU state. */
	std::size_t writtenValuesSize() const { return m_writtenValues.size() * 2 * sizeof(double); }
	/*! Copies the kept values to p (writtenValuesSize() bytes). */
	void serializeWrittenValues(unsigned char * p) const;
	/*! Restores the kept values from p. */
	void deserializeWrittenValues(const unsigned char * p);

private:
	/*! Value reference -> variable, per kind. */
	std::map<unsigned int, VALLORN_FMI::Variable>	m_inputs;
	std::map<unsigned int, VALLORN_FMI::Variable>	m_outputs;
	std::map<unsigned int, VALLORN_FMI::Variable>	m_interfaceOutputs;
	/*! Set when an input changed since the model's last evaluation. */
	bool											m_inputsChanged = false;
	/*! Time-reduced outputs: value reference -> (model time, value in the base unit) of the last write. */
	std::map<unsigned int, std::pair<double, double> >	m_writtenValues;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_VallornModelFMUH
