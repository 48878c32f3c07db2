/*	Access to a model by value reference, as a co-simulation unit offers it.

	The base class accepts and ignores every value and reads nothing; a model wrapper
	overrides what its model offers.
*/
#ifndef TIVANO_FMUModelInterfaceH
#define TIVANO_FMUModelInterfaceH

#include <string>

namespace TIVANO {

/*! Variables of a model by value reference (see file comment). */
class FMUModelInterface {
public:
	virtual ~FMUModelInterface() {}

	/*! Sets a real variable. */
	virtual void setRealParameter(unsigned int /*valueReference*/, double /*value*/) {}
	/*! Sets an integer variable. */
	virtual void setInteger(unsigned int /*valueReference*/, int /*value*/) {}
	/*! Sets a string variable. */
	virtual void setString(unsigned int /*valueReference*/, const std::string & /*value*/) {}
	/*! Sets a boolean variable. */
	virtual void setBoolean(unsigned int /*valueReference*/, bool /*value*/) {}
	/*! Reads a real variable. */
	virtual void getRealParameter(unsigned int /*valueReference*/, double & /*value*/) {}
	/*! Reads an integer variable. */
	virtual void getInteger(unsigned int /*valueReference*/, int & /*value*/) {}
	/*! Reads a string variable. */
	virtual std::string getString(unsigned int /*valueReference*/) { return std::string(); }
	/*! Reads a boolean variable. */
	virtual void getBoolean(unsigned int /*valueReference*/, bool & /*value*/) {}
	/*! Sets the model time. */
	virtual void setTime(double /*t*/, bool /*flag*/) {}
	/*! Brings the model to the integrator's time and states. */
	virtual void updateToIntegratorState() {}
	/*! Called after an accepted step of an importer's integrator. */
	virtual void completedIntegratorStep(double /*t*/, const double * /*y*/) {}
};

} // namespace TIVANO

#endif // TIVANO_FMUModelInterfaceH
