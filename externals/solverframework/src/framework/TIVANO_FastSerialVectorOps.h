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
	operation, element by element, and none allocates memory. Outputs may be
	the same vectors as inputs. Creation, cloning, destruction, space and array
	access stay the library's.

	Vectors of 8192 values and more (2D and 3D models) are worked on in 64
	fixed blocks, either on the threads of the OpenMP team (when there is a team
	and no enclosing parallel region) or on the calling thread, whichever each
	operation has measured faster (waking a passive team costs more than the
	loops over a few ten thousand values; on a busy machine much more). Shorter
	vectors run in one loop on the calling thread, without a parallel region; on processors
	with AVX2 their element-wise loops are compiled for it (the same bits: no fused
	multiply-add), and the most frequent operations of such vectors are put into the table in
	that form directly.
	Reductions (dot products, norms, sums) add up within a block in index order
	and then the 64 block results in block order, also on one thread: their
	results do not depend on the thread count nor on the way chosen.
	(Short vectors add up in index order.) The fused and vector array operations
	on long vectors work on all their vectors block by block in one pass (one
	parallel region instead of one per vector); each of their results has the
	bits of the single operation on that vector.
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

/*! Error weights w_i = 1/(relTol |y_i| + a_i) of serial vectors in one pass, a_i = absTol_i,
	or absTolScalar when absTol is null. Each weight has the bits of CVODE's own sequence of
	vector operations on our kernels (absolute values, scaling and adding or a linear sum,
	reciprocals), which it computes at every step in three or four passes.
*/
void errorWeights(realtype relTol, N_Vector y, N_Vector absTol, realtype absTolScalar, N_Vector w);

} // namespace TIVANO

#endif // TIVANO_FastSerialVectorOpsH
