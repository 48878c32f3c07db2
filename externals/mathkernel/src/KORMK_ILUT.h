/*	ILUT: dual-threshold incomplete LU factorisation (Y. Saad, 1994).

	Fill-in is admitted during the elimination, new entries below a relative
	threshold are dropped, and each row of L and of U keeps at most lfil entries
	of largest magnitude. The ILUT preconditioner drives it with lfil from the
	solver settings and the drop tolerance 0.001.
*/
#ifndef KORMK_ILUTH
#define KORMK_ILUTH

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace KORMK {

class SparseMatrixCSR;

/*! Row-wise sparse matrix: per row its entry count, a pointer to its column
	indices and a pointer to its values. As input of ilut() it is usually a
	view on a SparseMatrixCSR (nothing copied, so the view sees every refill of
	the CSR values); inside ILUFactors its rows are owned by the factor record.
*/
struct SparseRows {
	/*! Makes this record a view on the rows of a CSR matrix. The matrix must
		outlive the view and keep its shape.
	*/
	void setView(SparseMatrixCSR & A);

	/*! Number of rows. */
	unsigned int				n = 0;
	/*! Entry count of each row. */
	std::vector<unsigned int>	nnzrow;
	/*! Column indices of each row (nullptr for a row without entries). */
	std::vector<unsigned int*>	ja;
	/*! Values of each row (nullptr for a row without entries). */
	std::vector<double*>		ma;
};

/*! Factor record of ilut(), owned by its user.
	L holds the strictly lower factor (unit diagonal not stored), U the strictly
	upper factor, D the inverses of the diagonal of U. The rows of each factor
	lie one after the other in storage of the record (L and U point into it), so
	that a solve runs through memory in order; within a row the entries are in no
	particular column order. A new factorisation of the same shape reuses the
	storage: the preconditioner refactorises during the integration, and no
	allocation happens there once the storage has grown to its size.
	The record frees its storage on destruction; it cannot be copied.
*/
struct ILUFactors {
	ILUFactors() = default;
	~ILUFactors();
	ILUFactors(const ILUFactors &) = delete;
	ILUFactors & operator=(const ILUFactors &) = delete;

	/*! True when the record holds no factors. */
	bool empty() const { return n == 0 && L.nnzrow.empty() && U.nnzrow.empty() && D.empty(); }

	/*! Dimension. */
	unsigned int		n = 0;
	/*! Strictly lower factor. */
	SparseRows			L;
	/*! Strictly upper factor. */
	SparseRows			U;
	/*! Inverse diagonal of U, n values. */
	std::vector<double>	D;
	/*! Work array of n entries (the position map of the factorisation). */
	std::vector<int>	work;
	/*! Work rows of the factorisation: columns, values, magnitudes (n entries each). */
	std::vector<unsigned int>	workColumns;
	std::vector<double>			workValues;
	std::vector<double>			workMagnitudes;
	/*! Storage of the rows of L and of U: column indices and values, rows one after the
		other, and the start of every row in it (n + 1 entries).
	*/
	std::vector<unsigned int>	lowerColumns;
	std::vector<double>			lowerValues;
	std::vector<std::size_t>	lowerStart;
	std::vector<unsigned int>	upperColumns;
	std::vector<double>			upperValues;
	std::vector<std::size_t>	upperStart;
};

/*! Factorises the row-wise matrix A into factors (their previous factors are replaced; their
	storage is kept and grows only when the new factors need more).
	\param lfil Maximum number of entries kept per row of L and of U (>= 0).
	\param tol Relative drop tolerance for new fill-in entries.
	\param out Stream for the failure messages (the preconditioner passes standard output).
	\return 0 on success; -1 for an illegal lfil ("ilut: Illegal value for lfil.\n");
		-2 for a zero row ("ilut: zero row encountered.\n") or a zero diagonal
		("zero diagonal encountered.\n"). After a failure the rows from the failing
		one on have no entries, so the record can be freed, but it is not a usable
		preconditioner.
*/
int ilut(const SparseRows & A, ILUFactors & factors, int lfil, double tol, std::ostream & out);

/*! x = U^-1 L^-1 b with the factors of ilut(); x and b may be the same array. */
void iluSolve(const double * b, double * x, const ILUFactors & factors);

/*! Frees the storage of the rows, the row tables, D and the work arrays and leaves
	the record empty; an empty record is left unchanged.
*/
void freeILUFactors(ILUFactors & factors);

/*! Reorders a and ind (moved alongside) so that the ncut entries of largest
	magnitude stand in the first ncut places, in no particular order
	(Hoare-style selection; nothing is done when ncut is 0 or above len).
*/
void quickSplit(double * a, int * ind, unsigned int len, unsigned int ncut);

} // namespace KORMK

#endif // KORMK_ILUTH
