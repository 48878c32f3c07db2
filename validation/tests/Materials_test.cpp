/*	The shipped material files of the validation cases against the benchmarks' closed forms,
	evaluated through the material model as the solver evaluates them: storage, liquid
	conductivity, vapour permeability and thermal conductivity of EN 15026, storage and the
	Kirchhoff potentials of both HAMSTAD 2 variants, which must make the constant diffusivity
	6e-10 m2/s. The bounds are far below the tolerances of the cases, so the tables are never a
	visible part of a deviation.
*/
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <MM_Material.h>

namespace {

const std::string SUITE = VALLORN_VALIDATION_DIR;

MM::Material prepared(const std::string & file) {
	MM::Material m;
	m.read(KOR::Path(SUITE + "/" + file));
	m.prepareCalculation(true);
	return m;
}

// EN 15026 closed forms (w in kg/m3, s in Pa)
double enW(double s) { return 146/std::pow(1 + std::pow(8e-8*s, 1.6), 0.375); }
double enK(double w) {
	const double d = w - 73;
	return std::exp(-39.2619 + 0.0704*d - 1.7420e-4*d*d - 2.7953e-6*d*d*d - 1.1566e-7*d*d*d*d + 2.5969e-9*d*d*d*d*d);
}
double enDeltaP(double w, double T) {
	const double r = 1 - w/146;
	return 1/(461.5*T)*26.1e-6/200*r/(0.503*r*r + 0.497);
}

// HAMSTAD 2 closed form with the solver's R_v at 20 C
const double HS_C = 1000*461.89*293.15*0.118;
double hsW(double pc) { return 116/std::pow(1 + pc/HS_C, 0.869); }

} // namespace


TEST(ValidationMaterials, EN15026FunctionsFollowTheClosedForms) {
	const MM::Material m = prepared("EN15026/materials/EN15026Material_901.m6");
	const double sSurface = -1000*461.5*303.15*std::log(0.95), sInitial = -1000*461.5*293.15*std::log(0.5);
	double worstW = 0, worstK = 0, worstKv = 0, worstLambda = 0;
	for (int i = 0; i <= 1000; ++i) {
		const double s = sSurface*std::pow(sInitial/sSurface, i/1000.0);
		const double w = 1000*m.m_moistureStorage.Thetal_pl(-s, 293.15);
		worstW = std::max(worstW, std::fabs(w - enW(s)));
		const double theta = enW(s)/1000;
		worstK = std::max(worstK, std::fabs(m.m_moistureTransport[0].Kl(theta)/enK(1000*theta) - 1));
		worstKv = std::max(worstKv, std::fabs(m.m_moistureTransport[0].Kv(theta, 0.9)/enDeltaP(1000*theta, 303.15) - 1));
		worstLambda = std::max(worstLambda,
							   std::fabs(m.m_thermalTransport[0].lambda(theta, 303.15, 0) - (1.5 + 15.8e-3*1000*theta)));
	}
	EXPECT_LT(worstW, 0.001);			// kg/m3, tolerance of the case at least 1.07 kg/m3
	EXPECT_LT(worstK, 1e-4);
	EXPECT_LT(worstKv, 1e-4);
	EXPECT_LT(worstLambda, 1e-9);
	// the surface and initial states are nodes of the storage table
	EXPECT_NEAR(1000*m.m_moistureStorage.Thetal_pl(-sSurface, 303.15), 128.2988, 1e-4);
	EXPECT_NEAR(1000*m.m_moistureStorage.Thetal_pl(-sInitial, 293.15), 42.9430, 1e-4);
}


TEST(ValidationMaterials, HamstadTwoVariantsMakeTheConstantDiffusivity) {
	struct Variant { const char * file; double bound; };
	const Variant variants[] = {
		{ "Hamstad2/Diffusivity/materials/Hamstad2Diffusivity_902.m6", 1e-6 },
		// the potential integrated over the liquid pressure through both tables
		{ "Hamstad2/Conductivity/materials/Hamstad2Conductivity_903.m6", 0.01 },
		{ "Hamstad2/LiquidPressure/materials/Hamstad2Conductivity_903.m6", 0.01 },
	};
	const double D = 6e-10;
	for (const Variant & v : variants) {
		SCOPED_TRACE(v.file);
		const MM::Material m = prepared(v.file);
		// surface and initial states
		const double states[][2] = { { 0.45, 19.5356 }, { 0.65, 30.5059 }, { 0.95, 84.7687 } };
		for (const auto & st : states) {
			const double pc = -1000*461.89*293.15*std::log(st[0]);
			EXPECT_NEAR(1000*m.m_moistureStorage.Thetal_pl(-pc, 293.15), st[1], 1e-4) << st[0];
			EXPECT_NEAR(hsW(pc), st[1], 1e-4) << st[0];
		}
		// the Kirchhoff potential differences are D rho_w (theta - theta0): as moisture content
		const MM::MoistureTransport & t = m.m_moistureTransport[0];
		const double psi0 = t.kirchhoffPotential(0.0195);
		double worst = 0;
		for (int i = 0; i <= 1000; ++i) {
			const double w = 19.5 + (84.8 - 19.5)*i/1000;
			worst = std::max(worst, std::fabs((t.kirchhoffPotential(w/1000) - psi0)/D - (w - 19.5)));
		}
		EXPECT_LT(worst, v.bound);		// kg/m3, tolerance of the case 0.5 kg/m3
		// without the Kirchhoff potential the flux takes the conductivity itself: D dw/dp_l
		if (t.hasKlFunction()) {
			double worstK = 0;
			for (int i = 0; i <= 1000; ++i) {
				const double w = 19.5 + (84.8 - 19.5)*i/1000;
				const double dwdpl = 0.869*116/HS_C*std::pow(w/116, 1.869/0.869);
				worstK = std::max(worstK, std::fabs(t.Kl(w/1000)/(D*dwdpl) - 1));
			}
			EXPECT_LT(worstK, 1e-4);
		}
	}
}
