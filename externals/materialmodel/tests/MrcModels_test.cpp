/*	Tests of the moisture retention curve models and the Romberg integration. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <KOR_Exception.h>
#include <KOR_ScalarFunction.h>

#include <MM_ModelDataContainer.h>
#include <MM_MrcModels.h>

namespace {

/*! f(x) = x^k */
class Power : public KOR::ScalarFunction {
public:
	explicit Power(int k) : m_k(k) {}
	double value(double x) const override { return std::pow(x, m_k); }
	int m_k;
};

/*! f(x) = 1/sqrt(x): integrable end-point singularity at 0 */
class InvSqrt : public KOR::ScalarFunction {
public:
	double value(double x) const override { return 1/std::sqrt(x); }
};

/*! Integral of the rounded-constant Gaussian density of one mode from 0 to x. */
double gaussIntegral(double x, double W, double mu, double S) {
	const double scale = std::sqrt(2*M_PI)/2.506628; // density uses 2.506628, not sqrt(2 pi)
	return W*scale*0.5*(std::erf((x - mu)/(S*std::sqrt(2.0))) - std::erf((0 - mu)/(S*std::sqrt(2.0))));
}

MM::ModelDataContainer gaussBlock(const std::string & W, const std::string & R, const std::string & S) {
	MM::ModelDataContainer c;
	c.m_type = "GAUSS";
	if (!W.empty()) c.m_parameters["GAUSS_Wi"] = W;
	if (!R.empty()) c.m_parameters["GAUSS_Ri"] = R;
	if (!S.empty()) c.m_parameters["GAUSS_Si"] = S;
	return c;
}

} // namespace


TEST(MrcModels, RombergAgainstAnalyticIntegrals) {
	for (int k = 0; k <= 6; ++k) {
		SCOPED_TRACE(k);
		Power f(k);
		EXPECT_NEAR(MM::rombergIntegral(f, 0, 2, 1e-12), std::pow(2.0, k + 1)/(k + 1), 1e-9*std::pow(2.0, k + 1));
		EXPECT_NEAR(MM::rombergIntegral(f, 1, 3, 1e-12), (std::pow(3.0, k + 1) - 1)/(k + 1), 1e-9*std::pow(3.0, k + 1));
	}
	// the substitution handles an end-point singularity: integral of x^-1/2 on [0, 4] is 4
	EXPECT_NEAR(MM::rombergIntegral(InvSqrt(), 0, 4, 1e-10), 4.0, 1e-4);
	// reversed bounds change the sign; equal bounds give 0
	Power sq(2);
	EXPECT_NEAR(MM::rombergIntegral(sq, 2, 0, 1e-12), -8.0/3, 1e-9);
	EXPECT_EQ(MM::rombergIntegral(sq, 1, 1, 1e-12), 0);
}


TEST(MrcModels, GaussDensityAndContent) {
	MM::MrcGAUSS g;
	g.setData(0.3, gaussBlock("1", "1e-6", "0.5"));
	const double mu = std::log10(0.152/1e-6);
	EXPECT_NEAR(mu, 5.1818, 1e-4);
	EXPECT_NEAR(g.m_density.value(mu), 1/(0.5*2.506628), 1e-12);
	EXPECT_NEAR(g.m_density.value(mu + 0.5), std::exp(-0.5)/(0.5*2.506628), 1e-12);
	EXPECT_DOUBLE_EQ(g.value(0), 0.3);
	EXPECT_NEAR(g.value(mu), 0.15, 1e-4);
	EXPECT_LT(g.value(mu + 3*0.5 + 0.5), 1e-3);
	EXPECT_EQ(g.value(12), 0);		// clamped at 0
	for (double x : { 1.0, 3.0, 4.5, 5.0, 5.5, 6.0, 7.0 }) {
		SCOPED_TRACE(x);
		EXPECT_NEAR(g.value(x), 0.3*std::max(0.0, 1 - gaussIntegral(x, 1, mu, 0.5)), 1e-8);
	}
	// moisture content falls monotonically with the capillary pressure
	double prev = g.value(0);
	for (double x = 0.25; x <= 10; x += 0.25) {
		double v = g.value(x);
		EXPECT_LE(v, prev + 1e-12);
		prev = v;
	}
}


TEST(MrcModels, GaussParameterErrors) {
	MM::MrcGAUSS_dpC d;
	try {
		d.setData("0.6 0.39", "1e-6 1e-8", "0.5 0.3");
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Weight factors for MRC Gauss model sum up to 0.99, but sum should be 1.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MrcGAUSS_dpC::setData]");
	}
	EXPECT_NO_THROW(d.setData("0.6 0.39995", "1e-6 1e-8", "0.5 0.3"));
	// a longer list is cut to the complete triples
	d.setData("0.6\t0.4", "1e-6 1e-8", "0.5 0.3 0.2");
	EXPECT_EQ(d.modes(), 2u);
	EXPECT_EQ(d.m_parameters, std::vector<double>({0.6, 1e-6, 0.5, 0.4, 1e-8, 0.3}));

	MM::MrcGAUSS g;
	try {
		g.setData(0.3, gaussBlock("1", "", "0.5"));
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Mismatching or missing GAUSS model parameters.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MrcGAUSS::setData]");
	}
	// a radius that is not positive fails in the evaluation
	g.setData(0.3, gaussBlock("1", "-1e-6", "0.5"));
	EXPECT_THROW(g.m_density.value(1), KOR::Exception);
}


TEST(MrcModels, VanGenuchten) {
	MM::MrcVG vg;
	EXPECT_EQ(vg.value(3), 0);		// no modes
	MM::ModelDataContainer c;
	c.m_type = "VAN_GENUCHTEN";
	c.m_parameters["VG_Wi"] = "1";
	c.m_parameters["VG_ALPHAi"] = "1e-4";
	c.m_parameters["VG_Ni"] = "2";
	vg.setData(0.4, c);
	EXPECT_EQ(vg.m_modes, 1u);
	EXPECT_NEAR(vg.value(4), 0.4/std::sqrt(2.0), 1e-12);
	EXPECT_THROW(vg.value(51), KOR::Exception);
	// numerical derivative of the base class against the analytic one
	const double x = 4, pC = 1e4, a = 1e-4, n = 2, m = 0.5;
	const double dSdpC = -m*std::pow(1 + std::pow(a*pC, n), -m - 1)*n*std::pow(a*pC, n - 1)*a;
	EXPECT_NEAR(vg.slope(x), 0.4*dSdpC*pC*std::log(10.0), 1e-6);
}
