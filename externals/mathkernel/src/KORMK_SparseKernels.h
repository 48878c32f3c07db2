/*	Numeric kernels of the sparse matrices on raw arrays.

	The sparse matrix classes delegate their products, incomplete LU
	factorisations without fill-in (ILU(0)) and substitutions to these free
	functions, so that other owners of the same storage schemes (Jacobians,
	preconditioners) can use them directly.

	Storage schemes (all indices 0-based, unsigned 32-bit):
	- CSR: row pointers ia (n+1 entries), column indices ja and values; the
	  entries of row i occupy positions ia[i] ... ia[i+1]-1, columns ascending.
	- EID: a fixed number e of entries per row; index and values hold n*e
	  entries, row after row, columns strictly ascending; a row with fewer real
	  entries repeats its last real column (padding, value 0).

	ILU(0) factors overwrite the values: the lower part and the diagonal hold L
	(with its diagonal), the strictly upper part holds the unit upper factor U
	(the upper entries divided by the diagonal of their row).
*/
#ifndef KORMK_SparseKernelsH
#define KORMK_SparseKernelsH

namespace KORMK {

/*! res = A b for a CSR matrix (serial). b and res hold n values; res is overwritten. */
void multiplyCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja,
				 const double * values, const double * b, double * res);

/*! In-place ILU(0) of a CSR matrix with a structurally symmetric pattern
	(row i holds column k exactly when row k holds column i).
	Every row must hold its diagonal.
	\return 0 on success; otherwise the 1-based number of the first row whose
		pivot is zero, not finite, or missing from the pattern. The factorisation
		stops there: the rows before it hold factors, the rest is unusable.
*/
int iluCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja, double * values);

/*! In-place ILU(0) of a CSR matrix using its column-wise pattern (iaT/jaT: for
	column j the rows jaT[iaT[j]] ... jaT[iaT[j+1]-1] hold an entry in column j),
	which serves non-symmetric patterns as well. Result as iluCSR().
*/
int iluCSRTransposed(unsigned int n, const unsigned int * ia, const unsigned int * ja,
					 const unsigned int * iaT, const unsigned int * jaT, double * values);

/*! Solves L U x = b in place on b (n values) with the factors of iluCSR(). */
void backsolveILUCSR(unsigned int n, const unsigned int * ia, const unsigned int * ja,
					 const double * values, double * b);

/*! res = A b for an EID matrix. The rows are shared among the threads of a
	parallel region of its own (static schedule); each row sum is formed by one
	thread in entry order, so the result does not depend on the thread count.
	Must not be called from inside a parallel region if nested parallelism is unwanted.
*/
void multiplyEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
				 const double * values, const double * b, double * res);

/*! In-place ILU(0) of an EID matrix with a structurally symmetric pattern;
	a row ends at its first padding entry. Result as iluCSR().
*/
int iluEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index, double * values);

/*! ILU(0) of rows first ... last-1 of an EID matrix row by row: row k is eliminated with the
	rows its lower entries point to, which must be factorised already (in this call or an
	earlier one), and only row k is written. Rows whose lower entries point to different
	finished rows can thus be factorised side by side. Over 0 ... n-1 it gives the bits of
	iluEID() (the same updates in the same order). Structurally symmetric patterns only.
	\return 0, or the 1-based number of the first row of the range whose pivot failed (the
	factorisation of the range stops there).
*/
int iluEIDRowsByRow(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
					double * values);

/*! Solves L U x = b in place on b (n values) with the factors of iluEID(): the forward
	substitution of all rows, then the backward substitution.
*/
void backsolveILUEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
					 const double * values, double * b);

/*! Forward substitution L y = b of rows first ... last-1 in ascending order, with the factors
	of iluEID(); every row needs the rows its lower entries point to done before it.
*/
void forwardILUEIDRows(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
					   const double * values, double * b);

/*! Backward substitution U x = y of rows last-1 down to first, with the factors of iluEID();
	every row needs the rows its upper entries point to done before it.
*/
void backwardILUEIDRows(unsigned int first, unsigned int last, unsigned int elementsPerRow, const unsigned int * index,
						const double * values, double * b);

/*! True when the n x n EID pattern (e entries per row in index) is structurally symmetric:
	every row i holding column j is matched by row j holding column i (a column outside the
	matrix makes it false).
*/
bool structurallySymmetricEID(unsigned int n, unsigned int e, const unsigned int * index);

} // namespace KORMK

#endif // KORMK_SparseKernelsH
