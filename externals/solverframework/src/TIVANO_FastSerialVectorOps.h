/*	Compiled kernels of the serial N_Vector operations that CVODE uses.

	The SUNDIALS libraries of the distribution are built without optimisation,
	so their serial vector kernels (norms, linear sums, scaling, the fused
	operations) cost a large share of a run although each is a plain loop over
	a few hundred values. installFastSerialVectorOps() puts our own kernels,
	compiled with the package's flags, into the operations table of a serial
	vector. The vector keeps its content (N_VectorContent_Serial: length, data
	ownership, data), so N_VGetArrayPointer() and the other serial functions
	work on it as before; CVODE's clones copy the operations table, so every
	vector that CVODE and its solvers clone from ours uses these kernels too.

	Every kernel computes what the SUNDIALS documentation gives for the
	operation, element by element in index order (the reductions add up in
	index order, too), and none allocates memory. Outputs may be the same
	vectors as inputs. Creation, cloning, destruction, space and array access
	stay the library's.
*/
#ifndef TIVANO_FastSerialVectorOpsH
#define TIVANO_FastSerialVectorOpsH

#include <sundials/sundials_nvector.h>

namespace TIVANO {

/*! Replaces the computing operations in the operations table of v (a serial
	vector) by our kernels: the standard operations, the fused operations
	(linear combination, scale-add-multi, multiple dot products), the vector
	array operations (linear sum, scale, constant, weighted RMS norms, masked
	too) and the local reductions.
	\return false (nothing changed) when v is null or not a serial vector.
*/
bool installFastSerialVectorOps(N_Vector v);

/*! True when v carries the kernels of installFastSerialVectorOps(). */
bool hasFastSerialVectorOps(N_Vector v);

} // namespace TIVANO

#endif // TIVANO_FastSerialVectorOpsH
