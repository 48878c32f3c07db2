/*	The Jacobian J = df/dy of the model's derivatives as the solver components
	see it: generated at a state and multiplied with vectors.
*/
#ifndef TIVANO_JacobianInterfaceH
#define TIVANO_JacobianInterfaceH

#include <cstddef>

namespace TIVANO {

class ModelInterface;

/*! Abstract Jacobian.

	The serialisation operations have the signatures of the math kernel's sparse
	matrices, so that a sparse Jacobian that is also a matrix overrides both with
	one function and serialises its counter along with its values.
*/
class JacobianInterface {
public:
	/*! Virtual destructor. */
	virtual ~JacobianInterface();

	/*! Binds the model (not owned) and sizes the work storage. Throws KOR::Exception on a dimension mismatch. */
	virtual void init(ModelInterface * model) = 0;
	/*! Generates J at time t and the n states y with derivatives ydot = f(t, y).
		\param residual May be nullptr.
		\return 0 on success.
	*/
	virtual int setup(double t, const double * y, const double * ydot, const double * residual, double gamma) = 0;
	/*! Jv = J v (n values each). \return 0 on success. */
	virtual int jacTimesVec(const double * v, double * Jv) const = 0;
	/*! Model evaluations spent on generating J. */
	virtual unsigned int nRHSEvals() const = 0;

	/*! Bytes of the serialised Jacobian. Default: 0. */
	virtual std::size_t serializationSize() const;
	/*! Writes the Jacobian at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void serialize(void ** dataPtr) const;
	/*! Reads the Jacobian at *dataPtr and advances the pointer. Default: does nothing. */
	virtual void deserialize(void ** dataPtr);
};

} // namespace TIVANO

#endif // TIVANO_JacobianInterfaceH
