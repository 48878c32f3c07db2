/*	The pipe couplings of the Jacobian, taken apart from the grid stencil. */
#include "VALLORN_MODEL_PipeJacobianCouplings.h"

#include <cmath>
#include <map>

#include <KORMK_SparseMatrix.h>

#include <TIVANO_ProfilingTimers.h>

#include "VALLORN_MODEL_ModelImpl.h"

namespace VALLORN_MODEL {

/*! Relative and absolute part of the increment of a held T_s, K (those of the state columns). */
static const double T_INCREMENT_REL = 1e-7;
static const double T_INCREMENT_ABS = 1e-8;


PipeJacobianCouplings::PipeJacobianCouplings(ModelImpl & model) :
	m_model(model)
{
	m_temperatureSlot = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
	for (VALLORN::Interface & iface : model.project.conditions.interfaces) {
		ModuleBCFluxHeatConduction::ModelData * md =
			dynamic_cast<ModuleBCFluxHeatConduction::ModelData *>(iface.m_modelData.get());
		if (md == nullptr)
			continue;
		// the weights of T_s as the pipe sums them, per element
		std::map<unsigned int, double> weights;
		double w = 0;
		for (unsigned int sn : iface.m_elementIndices) {
			if (sn >= model.sides.size() || model.sides[sn].extrapolationElement < 0)
				continue;
			const SideData & s = model.sides[sn];
			weights[static_cast<unsigned int>(s.extrapolationElement)] += s.pipeWeight;
			w += s.pipeWeight;
		}
		if (!(w > 0))
			continue; // T_s keeps its value whatever the states: nothing to couple
		Pipe p;
		p.data = md;
		p.begin = static_cast<unsigned int>(m_elements.size());
		for (const auto & ew : weights) {
			m_elements.push_back(ew.first);
			m_shares.push_back(ew.second / w);
		}
		p.end = static_cast<unsigned int>(m_elements.size());
		m_pipes.push_back(p);
	}
	m_heldTemperature.assign(m_elements.size(), 0.0);
	m_dTdy.assign(m_elements.size() * model.balanceEquationCount, 0.0);
	m_f0.assign(model.systemSize, 0.0);
	m_f.assign(model.systemSize, 0.0);
}


unsigned int PipeJacobianCouplings::hold(const double * y) {
	// T_s and the element temperatures at y, then T_s held there
	release();
	TIVANO::ProfilingTimers::start(TIVANO::ProfilingTimers::TI_RHS_JACOBIAN);
	m_model.setY(y);
	m_model.ydot(m_f0.data());
	TIVANO::ProfilingTimers::stop(TIVANO::ProfilingTimers::TI_RHS_JACOBIAN);
	for (std::size_t k = 0; k < m_elements.size(); ++k)
		m_heldTemperature[k] = m_model.elementStates[m_elements[k]][m_temperatureSlot];
	std::fill(m_dTdy.begin(), m_dTdy.end(), 0.0);
	for (Pipe & p : m_pipes) {
		p.heldTemperature = p.data->surroundingTemperature;
		p.data->surroundingHeld = true;
	}
	return 1;
}


void PipeJacobianCouplings::groupEvaluated(const std::vector<unsigned int> & /*columns*/, const double * incr) {
	// an element's temperature follows from its own unknowns alone, and no two of them share a
	// group (they share the element's rows): its change is that of the one perturbed unknown
	const unsigned int n = m_model.balanceEquationCount;
	for (std::size_t k = 0; k < m_elements.size(); ++k) {
		const std::size_t first = static_cast<std::size_t>(m_elements[k]) * n;
		for (unsigned int q = 0; q < n; ++q) {
			const double h = incr[first + q];
			if (h != 0)
				m_dTdy[k * n + q] = (m_model.elementStates[m_elements[k]][m_temperatureSlot] - m_heldTemperature[k]) / h;
		}
	}
}


unsigned int PipeJacobianCouplings::addEntries(const double * y, KORMK::SparseMatrix & J) {
	const unsigned int n = m_model.balanceEquationCount;
	const unsigned int rows = m_model.systemSize;
	const unsigned int outside = J.dataSize();
	double * values = J.data();
	for (Pipe & p : m_pipes) {
		// dF/dT_s of this pipe, the pipes downstream included (they read its return temperature).
		// The states are set before every evaluation: the model evaluates nothing anew for states
		// and a time it has seen last, and it cannot see the moved T_s.
		const double h = std::fabs(p.heldTemperature) * T_INCREMENT_REL + T_INCREMENT_ABS;
		p.data->surroundingTemperature = p.heldTemperature + h;
		TIVANO::ProfilingTimers::start(TIVANO::ProfilingTimers::TI_RHS_JACOBIAN);
		m_model.setY(y);
		m_model.ydot(m_f.data());
		TIVANO::ProfilingTimers::stop(TIVANO::ProfilingTimers::TI_RHS_JACOBIAN);
		p.data->surroundingTemperature = p.heldTemperature;
		for (unsigned int r = 0; r < rows; ++r) {
			if (m_f[r] == m_f0[r])
				continue;
			const double dFdT = (m_f[r] - m_f0[r]) / h;
			for (unsigned int k = p.begin; k < p.end; ++k) {
				const double dFdTe = m_shares[k] * dFdT;	// by the temperature of element k
				const unsigned int first = m_elements[k] * n;
				for (unsigned int q = 0; q < n; ++q) {
					const unsigned int pos = J.storageIndex(r, first + q);
					if (pos != outside)
						values[pos] += dFdTe * m_dTdy[k * n + q];
				}
			}
		}
	}
	return pipeCount();
}


void PipeJacobianCouplings::release() {
	for (Pipe & p : m_pipes)
		p.data->surroundingHeld = false;
}

} // namespace VALLORN_MODEL
