/*	Parameter sets of the activity model shared by its tests and its benchmark:
	helpers that build ions, pairs, same-kind pairs, triples and salts with
	constant temperature functions, the NaCl solution of Pitzer's 25 °C
	parameters and a four-ion mixture with every mixing term.
*/
#ifndef FenraModelsH
#define FenraModelsH

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <SALT_LIB_Fenra.h>

namespace FenraModels {

using SALT_LIB::Fenra;

inline Fenra::TemperatureFunction constant(double v) {
	Fenra::TemperatureFunction f;
	f.a[0] = v;
	return f;
}

inline Fenra::Ion ion(const char * name, int kind, int z) {
	Fenra::Ion i;
	i.kind = kind;
	i.name = name;
	i.z = z;
	return i;
}

/*! A cation-anion pair with constant parameters; C is the coefficient of the model. */
inline Fenra::IonPair pair(const char * cation, const char * anion, double b0, double b1, double b2,
					double a1, double a2, double C)
{
	Fenra::IonPair p;
	p.name1 = cation;
	p.name2 = anion;
	p.beta0 = constant(b0);
	p.beta1 = constant(b1);
	p.beta2 = constant(b2);
	p.C = constant(C);
	p.alpha1 = a1;
	p.alpha2 = a2;
	return p;
}

inline Fenra::IonPairSameKind sameKind(const char * a, const char * b, double theta) {
	Fenra::IonPairSameKind p;
	p.name1 = a;
	p.name2 = b;
	p.theta = constant(theta);
	return p;
}

inline Fenra::IonTriple triple(const char * a, const char * b, const char * c, double psi) {
	Fenra::IonTriple t;
	t.name1 = a;
	t.name2 = b;
	t.name3 = c;
	t.psi = constant(psi);
	return t;
}

inline Fenra::Salt salt(const char * name, std::vector<std::string> ions, std::vector<std::uint32_t> nu,
				 std::uint32_t water, double lnK)
{
	Fenra::Salt s;
	s.name = name;
	s.ionNames = ions;
	s.coefficients = nu;
	s.waterCount = water;
	s.lnK = constant(lnK);
	return s;
}

// Pitzer's NaCl parameters at 25 °C: beta0 0.0765, beta1 0.2664, alpha1 2, C^phi 0.00127.
const double NACL_CPHI = 0.00127;

/*! The NaCl solution with the model's coefficient C (C^phi / 2 is the right one) and the salt
	"NaCl" of K = 37.94.
*/
inline bool initNaClModel(Fenra & f, double C, std::string & err) {
	return f.init("", err, { ion("Na+", 0, 1), ion("Cl-", 1, -1) },
				  { pair("Na+", "Cl-", 0.0765, 0.2664, 0, 2, 0, C) }, {}, {},
				  { salt("NaCl", { "Na+", "Cl-" }, { 1, 1 }, 0, std::log(37.94)) }, false);
}

/*! Na+, Mg2+, Cl-, SO4-2 with all pair, same-kind and triple terms (values of the order of the
	published 25 °C parameters) and three salts.
*/
inline bool initSeawaterModel(Fenra & f, std::string & err) {
	return f.init("", err,
		{ ion("Na+", 0, 1), ion("Mg+2", 0, 2), ion("Cl-", 1, -1), ion("SO4-2", 1, -2) },
		{ pair("Na+", "Cl-", 0.0765, 0.2664, 0, 2, 0, 0.000635),
		  pair("Na+", "SO4-2", 0.01958, 1.113, 0, 2, 0, 0.001757),
		  pair("Mg+2", "Cl-", 0.35235, 1.6815, 0, 2, 0, 0.00259),
		  pair("Mg+2", "SO4-2", 0.221, 3.343, -37.23, 1.4, 12, 0.00625) },
		{ sameKind("Na+", "Mg+2", 0.07), sameKind("Cl-", "SO4-2", 0.02) },
		{ triple("Na+", "Mg+2", "Cl-", -0.012), triple("Na+", "Mg+2", "SO4-2", -0.015),
		  triple("Na+", "Cl-", "SO4-2", 0.0014), triple("Mg+2", "Cl-", "SO4-2", -0.004) },
		{ salt("Halite", { "Na+", "Cl-" }, { 1, 1 }, 0, 3.6),
		  salt("Mirabilite", { "Na+", "SO4-2" }, { 2, 1 }, 10, -2.8),
		  salt("Epsomite", { "Mg+2", "SO4-2" }, { 1, 1 }, 7, -4.5) }, false);
}

} // namespace FenraModels

#endif // FenraModelsH
