/*	Moisture retention curve models (GAUSS and van Genuchten). */
#include "MM_MrcModels.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>

#include "MM_ModelDataContainer.h"

namespace MM {

namespace {

// Evaluates moisture retention curves over x = log10(pC) from mode parameters held as flat
// triples. The setData() methods take text lists from a model block and append one triple per
// mode. For the Gaussian curve, MrcGAUSS::value() integrates the density of MrcGAUSS_dpC with
// rombergIntegral() and subtracts the result from 1. The van Genuchten curve is a closed formula
// and needs no integration. Parameters have to be set before the first evaluation, since without
// modes the density and the van Genuchten sum are 0.
const char * const MSG_WEIGHT_SUM			= "Weight factors for MRC Gauss model sum up to %1, but sum should be 1.";
const char * const MSG_GAUSS_PARAMETERS		= "Mismatching or missing GAUSS model parameters.";
const char * const MSG_VG_PARAMETERS		= "Mismatching or missing VAN_GENUCHTEN model parameters.";

/*! Square root of 2 pi, rounded to seven digits as the model definition uses it. */
const double SQRT_2PI_ROUNDED = 2.506628;
/*! Capillary radius constant of the Gaussian model: log pC of a mode is log10(0.152 / R). */
const double GAUSS_RADIUS_CONSTANT = 0.152;
/*! Tolerance of the weight sum of the Gaussian model. */
const double WEIGHT_SUM_TOLERANCE = 1e-4;
/*! Largest number of Romberg levels (2^20 function evaluations). */
const int ROMBERG_MAX_LEVELS = 20;

/*! Reads all numbers of a white-space separated list. */
std::vector<double> numbers(const std::string & text) {
	std::istringstream strm(text);
	// The classic locale fixes the point as decimal separator, whatever the global locale is.
	// Reading ends at the first text that is not a number, so "0.5 x 0.3" gives one value.
	strm.imbue(std::locale::classic());
	std::vector<double> v;
	double d;
	while (strm >> d)
		v.push_back(d);
	return v;
}

} // namespace


// Refines a trapezoidal sum over t by halving the step and extrapolates each level. The derivative
// of the substitution is 0.75 L (1 - t^2): the weight goes into the sum, the constant factor into
// the return value. For a constant f = c the first level gives T = c and row[1] = 4c/3, so the
// result is c L, as it should be. With b < a, L and the result change sign.
double rombergIntegral(const KOR::ScalarFunction & f, double a, double b, double tol) {
	const double L = b - a;
	if (L == 0)
		return 0;
	// two rows of the Romberg table, fixed size: no allocation
	double prevRow[ROMBERG_MAX_LEVELS + 1];
	double row[ROMBERG_MAX_LEVELS + 1];
	prevRow[0] = 0; // T_0: the integrand vanishes at both ends
	double T = 0;
	double estimate = 0;
	double previousEstimate = 0;
	for (int k = 1; k <= ROMBERG_MAX_LEVELS; ++k) {
		// add the 2^(k-1) midpoints of the previous level's intervals on [-1, 1]
		const double hPrev = 2.0/std::ldexp(1.0, k - 1);
		const long n = 1L << (k - 1);
		double sum = 0;
		for (long i = 0; i < n; ++i) {
			// Midpoints lie strictly inside (-1, 1), so f is not asked for its value at t = -1 or
			// 1.
			const double t = -1 + (static_cast<double>(i) + 0.5)*hPrev;
			const double x = a + 0.5*L*(1 + t*(3 - t*t)*0.5);
			sum += f.value(x)*(1 - t*t);
		}
		T = 0.5*(T + hPrev*sum);
		row[0] = T;
		double p4 = 1;
		for (int j = 1; j <= k; ++j) {
			p4 *= 4;
			// Richardson step: removes the next even power of the step width from the error. It
			// needs the previous row up to index k-1, which is why whole rows are kept.
			row[j] = (p4*row[j-1] - prevRow[j-1])/(p4 - 1);
		}
		estimate = row[k];
		// The test is relative to the estimate. The first level is compared with 0, so with a
		// small tol at least two levels run.
		if (std::fabs(estimate - previousEstimate) < 16*tol*std::fabs(estimate))
			break;
		previousEstimate = estimate;
		std::copy(row, row + k + 1, prevRow);
	}
	return 0.75*L*estimate;
}


// *** MrcGAUSS_dpC ***

MrcGAUSS_dpC::~MrcGAUSS_dpC() {
}


double MrcGAUSS_dpC::value(double x) const {
	double sum = 0;
	const std::size_t n = m_parameters.size()/3;
	for (std::size_t i = 0; i < n; ++i) {
		const double W = m_parameters[3*i];
		const double R = m_parameters[3*i + 1];
		const double S = m_parameters[3*i + 2];
		// The mode's centre on the log pC axis: R = 1.52e-6 m gives 0.152/R = 1e5 and mu = 5.
		const double mu = KOR::f_log10(GAUSS_RADIUS_CONSTANT/R);
		const double d = x - mu;
		sum += W/(S*SQRT_2PI_ROUNDED)*std::exp(-d*d/(2*S*S));
	}
	return sum;
}


void MrcGAUSS_dpC::setData(const std::string & weights, const std::string & radii, const std::string & deviations) {
	const char * const FUNC_ID = "[MrcGAUSS_dpC::setData]";
	m_parameters.clear();
	std::istringstream w(weights), r(radii), s(deviations);
	w.imbue(std::locale::classic());
	r.imbue(std::locale::classic());
	s.imbue(std::locale::classic());
	double sum = 0;
	// The shortest list ends the loop, and the weight of an incomplete triple is not added.
	// Weights "0.6 0.4" with one radius therefore sum to 0.6 and are rejected below.
	for (;;) {
		double S, W, R;
		if (!(s >> S))
			break;
		if (!(w >> W))
			break;
		if (!(r >> R))
			break;
		m_parameters.push_back(W);
		m_parameters.push_back(R);
		m_parameters.push_back(S);
		sum += W;
	}
	// The negated comparison also rejects a NaN sum. Empty lists sum to 0 and throw as well.
	if (!(std::fabs(sum - 1) <= WEIGHT_SUM_TOLERANCE))
		throw KOR::Exception(KOR::FormatText(MSG_WEIGHT_SUM).arg(sum), FUNC_ID);
}


// *** MrcGAUSS ***

MrcGAUSS::~MrcGAUSS() {
}


double MrcGAUSS::value(double x) const {
	const double I = rombergIntegral(m_density, 0, x, m_tolerance);
	// The lower bound 0 catches an integral slightly above 1, which the weight tolerance, the
	// rounded constant and the integration error permit.
	return m_scale*std::max(0.0, 1 - I);
}


void MrcGAUSS::setData(double scale, const ModelDataContainer & block) {
	const char * const FUNC_ID = "[MrcGAUSS::setData]";
	const std::string W = block.parameter("GAUSS_Wi");
	const std::string S = block.parameter("GAUSS_Si");
	const std::string R = block.parameter("GAUSS_Ri");
	if (W.empty() || S.empty() || R.empty())
		throw KOR::Exception(MSG_GAUSS_PARAMETERS, FUNC_ID);
	m_scale = scale;
	m_density.setData(W, R, S);
}


// *** MrcVG ***

MrcVG::~MrcVG() {
}


double MrcVG::value(double x) const {
	const double pC = KOR::f_pow10(x);
	// Takes the smaller count, because m_modes and m_parameters are public and can be set
	// separately; indexing stays within the vector.
	const std::size_t n = std::min<std::size_t>(m_modes, m_parameters.size()/3);
	double y = 0;
	for (std::size_t i = 0; i < n; ++i) {
		const double w = m_parameters[3*i];
		const double alpha = m_parameters[3*i + 1];
		const double nExp = m_parameters[3*i + 2];
		// The exponent (1-n)/n equals -(1 - 1/n). With n = 2 and alpha pC = 1, the mode gives
		// 2^(-0.5) = 0.707 of its weight.
		y += w*KOR::f_pow(KOR::f_pow(alpha*pC, nExp) + 1, (1 - nExp)/nExp);
	}
	return m_scale*y;
}


void MrcVG::setData(double scale, const ModelDataContainer & block) {
	const char * const FUNC_ID = "[MrcVG::setData]";
	const std::string W = block.parameter("VG_Wi");
	const std::string A = block.parameter("VG_ALPHAi");
	const std::string N = block.parameter("VG_Ni");
	if (W.empty() || A.empty() || N.empty())
		throw KOR::Exception(MSG_VG_PARAMETERS, FUNC_ID);
	std::vector<double> w = numbers(W), a = numbers(A), n = numbers(N);
	// Surplus numbers in a longer list are dropped. If one text has no leading number, no mode
	// remains and value() returns 0.
	std::size_t modes = std::min(w.size(), std::min(a.size(), n.size()));
	m_parameters.clear();
	for (std::size_t i = 0; i < modes; ++i) {
		m_parameters.push_back(w[i]);
		m_parameters.push_back(a[i]);
		m_parameters.push_back(n[i]);
	}
	m_modes = static_cast<unsigned int>(modes);
	m_scale = scale;
}

} // namespace MM
