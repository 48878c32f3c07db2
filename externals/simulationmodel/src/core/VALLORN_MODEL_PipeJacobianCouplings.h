/*	The pipe couplings of the Jacobian, taken apart from the grid stencil.

	A pipe's heat flow follows from T_s, the weighted mean temperature of the elements around it,
	and every pipe down its chain reads it again through the return temperature: each of these
	elements couples to all elements around its pipe and around every pipe downstream. Coloured
	difference quotients of that pattern need one model evaluation per coupled column, far more
	than the few colours of the grid stencil. The couplings run through one value per pipe,
	though: while the pipes hold their T_s, the derivatives have
	the pattern of the grid stencil, and

		J = dF/dy (T_s held) + sum over pipes p of dF/dT_s,p * dT_s,p/dy,

	where dF/dT_s,p takes one evaluation per pipe with only T_s,p moved, and dT_s,p/dy_(e,q) =
	w_e dT_e/dy_(e,q) with the pipe weight share w_e of element e and the derivative of its
	temperature by its own unknowns, read from the evaluations of the stencil groups.
*/
#ifndef VALLORN_MODEL_PipeJacobianCouplingsH
#define VALLORN_MODEL_PipeJacobianCouplingsH

#include <vector>

#include <TIVANO_JacobianCouplings.h>

#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"

namespace VALLORN_MODEL {

class ModelImpl;

/*! The pipes of a model as couplings through shared quantities (one T_s per pipe). */
class PipeJacobianCouplings : public TIVANO::JacobianCouplings {
public:
	/*! The model (not owned) with its pipes found already (interfaces with pipe model data and
		elements around them); allocates all working storage.
	*/
	explicit PipeJacobianCouplings(ModelImpl & model);

	/*! Pipes whose T_s depends on element temperatures. */
	unsigned int pipeCount() const { return static_cast<unsigned int>(m_pipes.size()); }

	unsigned int hold(const double * y) override;
	void groupEvaluated(const std::vector<unsigned int> & columns, const double * incr) override;
	unsigned int addEntries(const double * y, KORMK::SparseMatrix & J) override;
	void release() override;

private:
	/*! One pipe: its model data and the elements its T_s averages. */
	struct Pipe {
		ModuleBCFluxHeatConduction::ModelData *	data = nullptr;
		/*! First index of its elements in the element lists below, and one past the last. */
		unsigned int	begin = 0;
		unsigned int	end = 0;
		/*! T_s at the held states. */
		double			heldTemperature = 0;
	};

	ModelImpl &					m_model;
	std::vector<Pipe>			m_pipes;
	/*! Per pipe element (pipe after pipe): its element number and weight share in T_s. */
	std::vector<unsigned int>	m_elements;
	std::vector<double>			m_shares;
	/*! Per pipe element: its temperature at the held states, and per unknown of the element the
		derivative of the temperature by it.
	*/
	std::vector<double>			m_heldTemperature;
	std::vector<double>			m_dTdy;
	/*! Derivatives at the held states and with one T_s moved. */
	std::vector<double>			m_f0;
	std::vector<double>			m_f;
	/*! State slot of the temperature. */
	unsigned int				m_temperatureSlot = 0;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_PipeJacobianCouplingsH
