/*	Moisture retention curve models.

	Scalar functions of x = log10(pC) (pC the capillary pressure in Pa) that
	give the liquid moisture content of a material from a model instead of a
	table: a multi-modal Gaussian pore-size distribution (GAUSS) and a
	multi-modal van Genuchten function. The moisture storage preparation
	samples the GAUSS model into the storage function Theta_l(pC); the models
	are never evaluated during the time integration.
*/
#ifndef MM_MrcModelsH
#define MM_MrcModelsH

#include <string>
#include <vector>

#include <KOR_ScalarFunction.h>

namespace MM {

class ModelDataContainer;

/*! Romberg integration of f over [a, b] after the substitution
	x(t) = a + (b-a)/2 (1 + t (3 - t^2) / 2), t in [-1, 1], which removes end-point
	singularities. Stops when two successive estimates differ by less than 16 tol |estimate|,
	or after 20 levels. Exceptions of f pass through.
*/
double rombergIntegral(const KOR::ScalarFunction & f, double a, double b, double tol);


/*! Density of a multi-modal Gaussian pore-size distribution over log pC. */
class MrcGAUSS_dpC : public KOR::ScalarFunction {
public:
	~MrcGAUSS_dpC() override;

	/*! Sum over the modes of W/(S 2.506628) exp(-(x - mu)^2 / (2 S^2)), mu = log10(0.152 / R).
		Throws (KOR::f_log10) for a radius that is not positive.
	*/
	double value(double x) const override;

	/*! Replaces the parameters from three texts of white-space separated numbers (one per
		mode); only complete triples are used. Throws KOR::Exception "Weight factors for MRC
		Gauss model sum up to %1, but sum should be 1." ("[MrcGAUSS_dpC::setData]") when the
		weights do not sum to 1 (within 1e-4).
	*/
	void setData(const std::string & weights, const std::string & radii, const std::string & deviations);

	/*! Number of modes. */
	unsigned int modes() const { return static_cast<unsigned int>(m_parameters.size()/3); }

	/*! One triple per mode: weight W, pore radius R (m), standard deviation S (log pC). */
	std::vector<double>	m_parameters;
};


/*! Moisture content from a multi-modal Gaussian pore-size distribution. */
class MrcGAUSS : public KOR::ScalarFunction {
public:
	~MrcGAUSS() override;

	/*! Moisture content in m3/m3 at x = log pC: scale * max(0, 1 - integral of the density from 0 to x). */
	double value(double x) const override;

	/*! Takes the parameters "GAUSS_Wi", "GAUSS_Ri" and "GAUSS_Si" of a GAUSS model block.
		Throws KOR::Exception "Mismatching or missing GAUSS model parameters." ("[MrcGAUSS::setData]")
		when one is missing, and the errors of MrcGAUSS_dpC::setData().
	*/
	void setData(double scale, const ModelDataContainer & block);

	/*! Moisture content at saturation (THETA_EFF) in m3/m3. */
	double			m_scale = 1.0;
	/*! Pore-size distribution density. */
	MrcGAUSS_dpC	m_density;
	/*! Relative tolerance of the integration. */
	double			m_tolerance = 1e-10;
};


/*! Moisture content from a multi-modal van Genuchten function. */
class MrcVG : public KOR::ScalarFunction {
public:
	~MrcVG() override;

	/*! scale * sum of w (1 + (alpha pC)^n)^((1-n)/n), pC = 10^x.
		Throws through KOR::f_pow10 (x > 50) and KOR::f_pow.
	*/
	double value(double x) const override;

	/*! Sets the parameters from a model block: "VG_Wi", "VG_ALPHAi" (1/Pa) and "VG_Ni", each a
		white-space separated list with one number per mode; only complete triples are used.
		Throws KOR::Exception "Mismatching or missing VAN_GENUCHTEN model parameters."
		("[MrcVG::setData]") when one is missing.
	*/
	void setData(double scale, const ModelDataContainer & block);

	/*! Moisture content at saturation in m3/m3. */
	double				m_scale = 1.0;
	/*! Number of modes used. */
	unsigned int		m_modes = 0;
	/*! One triple per mode: weight w, alpha (1/Pa), exponent n. */
	std::vector<double>	m_parameters;
};

} // namespace MM

#endif // MM_MrcModelsH
