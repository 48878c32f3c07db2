/*	Incomplete-LU preconditioner without fill-in, ILU(0).

	P = L U, the incomplete factors of I - gamma J on the pattern of the
	model's sparse Jacobian (JacobianSparseEID or JacobianSparseCSR).

	The substitutions of one ILU(0) over a whole 2D grid are a recursion that
	leaves threads little to share (a 100 x 100 section: 116 us on one thread,
	no faster on eight, as each of the 199 levels of the bandwidth-reducing
	numbering costs a wait between the threads).
	When the model gives the grid lines of its elements (setGridLines()) and the
	EID Jacobian is large (KORMK::ILUSolveScheduleEID::MIN_ROWS rows on), the
	rows are eliminated in a block order instead (KORMK::BlockILUEID): blocks of
	grid lines, with one line between two blocks kept back as their separator,
	factorised and substituted block by block on the threads. The lines run in
	the direction of the stronger couplings: of the orders with separating rows
	of constant j and constant i, each setup takes the one whose separators are
	the more weakly coupled to the blocks, so that the factors stay close to
	those of the whole grid. The number of blocks is fixed (BLOCKS), so the
	preconditioner, and with it the results, are the same at every thread count.
	On that section 8 blocks cost 3 % more linear iterations than the whole-grid
	factors and divide the substitutions 2.6-fold on 8 threads; 16 blocks cost
	25 % more iterations (and cutting the couplings between the blocks instead
	of keeping separators, four times as many).
*/
#ifndef TIVANO_PrecondILUH
#define TIVANO_PrecondILUH

#include <memory>
#include <vector>

#include "TIVANO_PrecondInterface.h"

namespace KORMK {
	class SparseMatrix;
	class BlockILUEID;
}

namespace TIVANO {

class JacobianSparse;

/*! ILU(0) preconditioner on the Jacobian's sparsity pattern. */
class PrecondILU : public PrecondInterface {
public:
	/*! \param side Preconditioning side (1, 2 or 3). */
	explicit PrecondILU(int side);
	~PrecondILU() override;

	/*! The grid lines of the unknowns, before init(): unknown r lies in grid row rowOf[r/u]
		and grid column columnOf[r/u] (u unknowns per element, numbered element by element;
		rows and columns numbered 0, 1, ... across the grid). Without them, or when they
		do not separate the Jacobian's pattern, the factors are those of the whole matrix.
	*/
	void setGridLines(unsigned int unknownsPerElement, const std::vector<unsigned int> & rowOf,
					  const std::vector<unsigned int> & columnOf);

	/*! The side given to the constructor. */
	int precondSide() const override { return m_side; }
	/*! The Jacobian must be a JacobianSparse (else "PrecondILU requires a sparse Jacobian
		(JacobianSparseEID or JacobianSparseCSR)." with "[PrecondILU::init]"); the working
		matrix gets its pattern.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) override;
	/*! Working matrix = I - gamma J from the Jacobian's current values, then ILU(0).
		jok is not consulted and jacobianUpdated is left unchanged; allocates nothing.
		\return 0, or the 1-based row whose pivot failed (a recoverable failure).
	*/
	int setupODE(double t, const double * y, const double * ydot, const double * residual,
				 bool jok, bool & jacobianUpdated, double gamma) override;
	/*! z = (L U)^-1 r. \return 0. */
	int solve(double t, const double * y, const double * ydot, const double * residual,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	/*! 0: no model evaluations of its own. */
	unsigned int nRHSEvals() const override { return 0; }

	/*! 8 bytes per value of the working matrix. */
	std::size_t serializationSize() const override;
	/*! The raw values of the working matrix (factors included), without a count. */
	void serialize(void ** dataPtr) const override;
	/*! Reads the raw values into the working matrix. */
	void deserialize(void ** dataPtr) override;

	/*! Preconditioning side. */
	int								m_side;
	/*! The Jacobian (not owned). */
	JacobianSparse *				m_jacobian = nullptr;
	/*! Working matrix with the Jacobian's pattern, owned (null when block orders are used). */
	std::unique_ptr<KORMK::SparseMatrix>	m_M;
	/*! Block orders with rows and with columns as separators (either may be null). */
	std::unique_ptr<KORMK::BlockILUEID>		m_orders[2];
	/*! The order of the last setup. */
	KORMK::BlockILUEID *					m_order = nullptr;

	/*! Blocks of a block order. */
	static constexpr unsigned int BLOCKS = 8;
	/*! Fewest rows of a block. */
	static constexpr unsigned int MIN_BLOCK_ROWS = 256;

private:
	unsigned int					m_unknownsPerElement = 0;
	std::vector<unsigned int>		m_rowOf;
	std::vector<unsigned int>		m_columnOf;
};

} // namespace TIVANO

#endif // TIVANO_PrecondILUH
