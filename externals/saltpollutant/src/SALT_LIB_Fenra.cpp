/*	Fenra: Pitzer ion-interaction activity model. */
#include "SALT_LIB_Fenra.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace SALT_LIB {

namespace {

// 1/298.15 and 298.15^2 as the temperature functions were fitted with them.
const double INV_T_REF = 0.0033540164346805303;
const double T_REF = 298.15;
const double T_REF_SQUARED = 88893.4225;
// Offset of the logarithmic term of the temperature functions.
const double T_LOG_OFFSET = 225;

// Ln a of an ion with molality 0: so low that every salt containing it has saturation 0.
const double LN_A_ABSENT_ION = -1e50;

// Harvie's Chebyshev approximation of the unsymmetrical-mixing integral J0(x)
// (published coefficient sets, 21 values each, a(0) first).
const int NUM_CHEBYSHEV = 21;
// Set I: x < 1, z = 4 x^0.2 - 2.
const double CHEBYSHEV_SMALL_X[NUM_CHEBYSHEV] = {
	1.925154014814667,
	-0.060076477753119,
	-0.029779077456514,
	-0.007299499690937,
	0.000388260636404,
	0.000636874599598,
	0.000036583601823,
	-0.000045036975204,
	-0.000004537895710,
	0.000002937706971,
	0.000000396566462,
	-0.000000202099617,
	-0.000000025267769,
	0.000000013522610,
	0.000000001229405,
	-0.000000000821969,
	-0.000000000050847,
	0.000000000046333,
	0.000000000001943,
	-0.000000000002563,
	-0.000000000010991
};

// Set II: x >= 1, z = (40 x^-0.1 - 22)/9.
const double CHEBYSHEV_LARGE_X[NUM_CHEBYSHEV] = {
	0.628023320520852,
	0.462762985338493,
	0.150044637187895,
	-0.028796057604906,
	-0.036552745910311,
	-0.001668087945272,
	0.006519840398744,
	0.001130378079086,
	-0.000887171310131,
	-0.000242107641309,
	0.000087294451594,
	0.000034682122751,
	-0.000004583768938,
	-0.000003548684306,
	-0.000000250453880,
	0.000000216991779,
	0.000000080779570,
	0.000000004558555,
	-0.000000006944757,
	-0.000000002849257,
	0.000000000237816
};

/*! Position of a name in the ion list, -1 when absent. */
std::int32_t ionIndex(const std::vector<Fenra::Ion> & ions, const std::string & name) {
	// The scan is linear and matches the exact spelling. With two ions of one name the first
	// position is returned.
	for (std::size_t i=0; i<ions.size(); ++i)
		if (ions[i].name == name)
			return static_cast<std::int32_t>(i);
	return -1;
}


/*! Adds the terms of one beta(k) with its exponent: beta e^-x to B^phi, beta g(x) to B and
	beta g'(x) to I B'; one exponential serves all three, and an unused term costs nothing.
*/
inline void addBetaTerm(double beta, double alpha, double sqrtI, double & Bphi, double & B, double & IBprime) {
	if (beta == 0)
		return;
	const double x = alpha * sqrtI;
	if (x == 0) {
		Bphi += beta;
		return;
	}
	// For nonzero x the two functions below satisfy g(x) + g'(x) = e^-x, hence B^phi = B + I B'.
	// With alpha = 2 and I = 1, x is 2, e^-x is 0.1353, g is 0.2970 and g' is -0.1617.
	const double e = std::exp(-x);
	const double invx2 = 1 / (x * x);
	Bphi += beta * e;
	B += beta * 2 * (1 - (1 + x) * e) * invx2;
	IBprime += beta * 2 * ((1 + x + 0.5 * x * x) * e - 1) * invx2;
}

} // namespace


// At 298.15 K the first four terms vanish, up to rounding, and a function gives a0 plus, if used,
// a5 ln(73.15). At 225 K lnT225 is minus infinity, which value() touches only when a5 is not 0.
Fenra::TemperatureFunction::Terms::Terms(double T) :
	invT(1/T - INV_T_REF),
	lnT(std::log(T / T_REF)),
	dT(T - T_REF),
	dT2(T*T - T_REF_SQUARED),
	lnT225(std::log(T - T_LOG_OFFSET))
{
}


void Fenra::IonPair::update(const TemperatureFunction::Terms & T, double I, double sqrtI) {
	const double b0 = beta0.value(T);
	valueC = C.value(T);
	Bphi = b0;
	B = b0;
	double IBprime = 0;
	addBetaTerm(beta1.value(T), alpha1, sqrtI, Bphi, B, IBprime);
	addBetaTerm(beta2.value(T), alpha2, sqrtI, Bphi, B, IBprime);
	addBetaTerm(beta3.value(T), alpha3, sqrtI, Bphi, B, IBprime);
	// The beta terms were summed as I B', because g'(x) comes without its 1/I. One division here
	// serves all three.
	Bprime = IBprime / I;
}


void Fenra::IonPairSameKind::update(const TemperatureFunction::Terms & T, double I, double sqrtI, double Aphi,
									const std::vector<Ion> & ions, const double * J0, const double * J0prime)
{
	const double th = theta.value(T);
	const int zi = ions[static_cast<std::size_t>(index1)].z;
	const int zj = ions[static_cast<std::size_t>(index2)].z;
	double Etheta = 0;
	double EthetaPrime = 0;
	// For equal charges the three J0 values would be the same and cancel (1 - 0.5 - 0.5 = 0).
	// init() therefore registers no charge products for such a pair, and the tables must not be
	// read for it.
	if (zi != zj) {
		// These arguments must stay equal to those calculate() passes to jFunction(), since the
		// table entries were computed at them.
		const double xij = 6.0 * zi * zj * Aphi * sqrtI;
		const double xii = 6.0 * zi * zi * Aphi * sqrtI;
		const double xjj = 6.0 * zj * zj * Aphi * sqrtI;
		// The products are positive because init() refuses pairs of opposite sign. Charges 1 and
		// 2, or -1 and -2, read the entries 2, 1 and 4.
		const double Jij = J0[zi * zj], Jii = J0[zi * zi], Jjj = J0[zj * zj];
		const double Jpij = J0prime[zi * zj], Jpii = J0prime[zi * zi], Jpjj = J0prime[zj * zj];
		const double zz = static_cast<double>(zi * zj);
		Etheta = zz / (4 * I) * (Jij - 0.5 * Jii - 0.5 * Jjj);
		// Derivative of Etheta with respect to I: x grows with sqrt(I), so dx/dI = x/(2I), which
		// turns the factor 1/(4I) into 1/(8I^2). The last term comes from differentiating 1/I.
		EthetaPrime = zz / (8 * I * I) * (xij * Jpij - 0.5 * xii * Jpii - 0.5 * xjj * Jpjj) - Etheta / I;
	}
	Phi = th + Etheta;
	Phiphi = th + Etheta + I * EthetaPrime;
	Phiprime = EthetaPrime;
}


void Fenra::IonTriple::update(const TemperatureFunction::Terms & T) {
	valuePsi = psi.value(T);
}


// The ions are settled first, because pairs, triples and salts are then resolved to positions in
// the narrowed ion list. The charge products and triple lists come last, as they use those
// positions. A false return leaves the lists partly narrowed, so calculate() needs an init() that
// succeeded.
bool Fenra::init(const std::string & initString, std::string & errmsg,
				 const std::vector<Ion> & ions, const std::vector<IonPair> & pairs,
				 const std::vector<IonPairSameKind> & sameKindPairs, const std::vector<IonTriple> & triples,
				 const std::vector<Salt> & salts, bool emptySalts)
{
	m_ions = ions;
	m_ionPairs = pairs;
	m_sameKindPairs = sameKindPairs;
	m_triples = triples;
	if (emptySalts)
		m_salts.clear();
	else
		m_salts = salts;
	m_sameKindTriples.clear();

	std::vector<std::string> requestedSalts;
	if (!initString.empty()) {
		std::vector<Ion> selected;
		std::istringstream in(initString);
		std::string token;
		while (in >> token) {
			// Ion names take precedence: a token that names both an ion and a salt selects the
			// ion.
			const std::int32_t idx = ionIndex(m_ions, token);
			if (idx != -1) {
				if (ionIndex(selected, token) != -1) {
					errmsg = "Ion '" + token + "' defined twice!";
					return false;
				}
				// Ions are kept in the order of the string, and this order is the one of the molal
				// and lna arrays in calculate().
				selected.push_back(m_ions[static_cast<std::size_t>(idx)]);
				continue;
			}
			// With emptySalts the salt list is empty here, so any token that is not an ion is
			// refused.
			bool isSalt = false;
			for (const Salt & s : m_salts)
				if (s.name == token)
					isSalt = true;
			if (!isSalt) {
				errmsg = "No parameterisation data for '" + token + "' available!";
				return false;
			}
			// Only noted for now: the ions of this salt may follow later in the string, so
			// completeness is checked after all tokens are read.
			requestedSalts.push_back(token);
		}
		m_ions.swap(selected);
		// Reached when the string holds only blanks or only salt names, since salts do not bring
		// in their ions.
		if (m_ions.empty()) {
			errmsg = "Empty or invalid initialisation string!";
			return false;
		}
	}

	// cation-anion pairs whose two ions are present
	std::vector<IonPair> keptPairs;
	// Works on a copy of each pair, so that positions are set from the narrowed list and pairs
	// lacking an ion drop out. Later code can then index molal without checking for -1.
	for (IonPair p : m_ionPairs) {
		p.index1 = ionIndex(m_ions, p.name1);
		p.index2 = ionIndex(m_ions, p.name2);
		if (p.index1 != -1 && p.index2 != -1)
			keptPairs.push_back(p);
	}
	m_ionPairs.swap(keptPairs);

	std::vector<IonPairSameKind> keptSameKind;
	for (IonPairSameKind p : m_sameKindPairs) {
		p.index1 = ionIndex(m_ions, p.name1);
		p.index2 = ionIndex(m_ions, p.name2);
		if (p.index1 != -1 && p.index2 != -1) {
			// the mixing terms are defined for ions of one sign only (and index J0 by z_i z_j > 0)
			if (m_ions[static_cast<std::size_t>(p.index1)].z * m_ions[static_cast<std::size_t>(p.index2)].z < 0) {
				errmsg = "Ions '" + p.name1 + "' and '" + p.name2 + "' of a same-kind ion pair have charges of different sign!";
				return false;
			}
			p.kind = m_ions[static_cast<std::size_t>(p.index1)].kind;
			keptSameKind.push_back(p);
		}
	}
	m_sameKindPairs.swap(keptSameKind);

	std::vector<IonTriple> keptTriples;
	for (IonTriple t : m_triples) {
		t.index1 = ionIndex(m_ions, t.name1);
		t.index2 = ionIndex(m_ions, t.name2);
		t.index3 = ionIndex(m_ions, t.name3);
		if (t.index1 != -1 && t.index2 != -1 && t.index3 != -1) {
			// The middle ion tells where the two like ions stand: for kind 0 the first two are
			// matched against same-kind pairs below, for kind 1 the last two.
			t.kind = m_ions[static_cast<std::size_t>(t.index2)].kind;
			keptTriples.push_back(t);
		}
	}
	m_triples.swap(keptTriples);

	// salts whose ions are all present (and "Ice" when salts are requested)
	std::vector<Salt> candidates;
	for (Salt s : m_salts) {
		bool complete = true;
		s.ionIndices.clear();
		for (const std::string & n : s.ionNames) {
			const std::int32_t idx = ionIndex(m_ions, n);
			// A missing ion is stored as -1 too, which keeps ionIndices parallel to ionNames and
			// coefficients.
			s.ionIndices.push_back(idx);
			if (idx == -1)
				complete = false;
		}
		if (complete || (!requestedSalts.empty() && s.name == "Ice"))
			candidates.push_back(s);
	}
	// Without requested salts the list keeps its given order; otherwise it follows the string.
	// saturationRatio and lnK of calculate() use the resulting order.
	if (requestedSalts.empty()) {
		m_salts.swap(candidates);
	}
	else {
		std::vector<Salt> rebuilt;
		for (const std::string & name : requestedSalts) {
			const Salt * found = nullptr;
			for (const Salt & s : candidates)
				if (s.name == name) {
					found = &s;
					break;
				}
			// A requested salt is known by name at this point, but is not among the candidates
			// when the string leaves out one of its ions.
			if (found == nullptr) {
				errmsg = "FENRA Init Error (programming bug)!";
				return false;
			}
			for (const Salt & s : rebuilt)
				if (s.name == name) {
					errmsg = "Salt '" + name + "' defined twice!";
					return false;
				}
			rebuilt.push_back(*found);
		}
		m_salts.swap(rebuilt);
	}

	// prepared: the charge products whose J0 the mixing terms need
	m_chargeProducts.clear();
	int maxProduct = 0;
	for (const IonPairSameKind & p : m_sameKindPairs) {
		const int zi = m_ions[static_cast<std::size_t>(p.index1)].z;
		const int zj = m_ions[static_cast<std::size_t>(p.index2)].z;
		if (zi == zj)
			continue;
		// Charges 1 and 2 add the products 2, 1 and 4. A product shared with another pair is
		// entered once, so its J0 is not computed twice.
		for (int k : { zi * zj, zi * zi, zj * zj }) {
			bool known = false;
			for (int c : m_chargeProducts)
				known = known || c == k;
			if (!known)
				m_chargeProducts.push_back(k);
			maxProduct = std::max(maxProduct, k);
		}
	}
	// The tables are indexed by the product itself, hence the extra element: a largest product of
	// 4 needs five entries. Entries of products not listed stay 0 and are not read. Without
	// products one entry remains.
	m_J0.assign(static_cast<std::size_t>(maxProduct) + 1, 0.0);
	m_J0prime.assign(static_cast<std::size_t>(maxProduct) + 1, 0.0);

	// prepared: the triples of the osmotic sum of every same-kind pair
	m_sameKindTriples.resize(m_sameKindPairs.size());
	for (std::size_t p=0; p<m_sameKindPairs.size(); ++p) {
		const IonPairSameKind & sk = m_sameKindPairs[p];
		for (std::size_t t=0; t<m_triples.size(); ++t) {
			const IonTriple & tr = m_triples[t];
			// A triple belongs to a pair when its two like ions are the pair's ions, in either
			// order. Stored are the triple's position and the remaining ion, whose molality
			// osmoticSum() multiplies with psi.
			if (sk.kind == 0) {
				if (tr.kind != 1 && ((tr.index1 == sk.index1 && tr.index2 == sk.index2) ||
									 (tr.index1 == sk.index2 && tr.index2 == sk.index1)))
					m_sameKindTriples[p].emplace_back(t, tr.index3);
			}
			else {
				if (tr.kind != 0 && ((tr.index2 == sk.index1 && tr.index3 == sk.index2) ||
									 (tr.index2 == sk.index2 && tr.index3 == sk.index1)))
					m_sameKindTriples[p].emplace_back(t, tr.index1);
			}
		}
	}
	return true;
}


// The sequence matters: ln K, ionic strength, the values of pairs and triples, then water
// activity, ion activities and saturation ratios, each step using results of earlier ones. The
// input checks come before any output is written.
void Fenra::calculate(double T, const double * molal, double & lnaw, double * lna,
					  double * saturationRatio, double * lnK)
{
	if (T < T_MIN || T > T_MAX) {
		std::ostringstream strm;
		strm << "[Fenra::calculate]  Input temperature T=" << T << "K out of range!";
		throw std::runtime_error(strm.str());
	}
	const std::size_t nIons = m_ions.size();
	for (std::size_t i=0; i<nIons; ++i) {
		if (molal[i] < 0) {
			std::ostringstream strm;
			strm << "[Fenra::calculate]  Input molality for ion (index=" << i << ") negative (m=" << molal[i] << " mol/kg)!";
			throw std::runtime_error(strm.str());
		}
		if (molal[i] > MOLALITY_MAX) {
			std::ostringstream strm;
			strm << "[Fenra]  Ion molality out of range. Input parameters were: " << "T = " << T << " K";
			for (std::size_t j=0; j<nIons; ++j)
				strm << ", molal[" << j << "] = " << molal[j] << " mol/kg";
			throw std::runtime_error(strm.str());
		}
	}
	const TemperatureFunction::Terms terms(T);
	const std::size_t nSalts = m_salts.size();
	// ln K depends on temperature alone and is filled before the early return below, so it is
	// valid for pure water as well.
	for (std::size_t s=0; s<nSalts; ++s)
		lnK[s] = m_salts[s].lnK.value(terms);

	double I = 0;
	double Z = 0;
	for (std::size_t i=0; i<nIons; ++i) {
		const double z = m_ions[i].z;
		I += z * z * molal[i];
		Z += std::abs(m_ions[i].z) * molal[i];
	}
	I *= 0.5;
	if (I == 0) {
		for (std::size_t s=0; s<nSalts; ++s)
			saturationRatio[s] = 0;
		lnaw = 0;
		return;
	}
	const double sqrtI = std::sqrt(I);
	const double Aphi = aPhi(T);

	for (IonPair & p : m_ionPairs)
		p.update(terms, I, sqrtI);
	for (IonTriple & t : m_triples)
		t.update(terms);
	// Must run before the same-kind pairs are updated, as they read these two tables.
	for (int k : m_chargeProducts)
		jFunction(6 * k * Aphi * sqrtI, m_J0[static_cast<std::size_t>(k)], m_J0prime[static_cast<std::size_t>(k)]);
	for (IonPairSameKind & p : m_sameKindPairs)
		p.update(terms, I, sqrtI, Aphi, m_ions, m_J0.data(), m_J0prime.data());

	double sumM = 0;
	for (std::size_t i=0; i<nIons; ++i)
		sumM += molal[i];
	// Without the interaction term, two ions of 1 mol/kg each give ln a_w = -0.01801534 * 2 =
	// -0.0360, an activity of about 0.965.
	lnaw = -MOLAR_MASS_WATER * (sumM + osmoticSum(molal, I, sqrtI, Z, Aphi));
	if (lnaw > 0) {
		std::ostringstream strm;
		strm << "[Fenra]  Calculated water activity out of range. Invalid input parameters: " << "T = " << T << " K, ";
		for (std::size_t i=0; i<nIons; ++i)
			strm << "molal[" << i << "] = " << molal[i] << " mol/kg, ";
		strm << "cannot continue with calculation!";
		throw std::runtime_error(strm.str());
	}

	// lna first receives ln gamma; the loop after it adds ln m to turn it into ln a. lnGamma()
	// overwrites the array, so the two steps cannot be swapped.
	lnGamma(molal, Z, fFunction(molal, sqrtI, Aphi), lna);
	for (std::size_t i=0; i<nIons; ++i)
		lna[i] += molal[i] > 0 ? std::log(molal[i]) : LN_A_ABSENT_ION;

	for (std::size_t s=0; s<nSalts; ++s) {
		const Salt & salt = m_salts[s];
		// ln Q sums the water and ion activities weighted by their numbers in the formula. A ratio
		// of 1 means equilibrium: ln Q - ln K = 0.0953 gives 1.1, a solution supersaturated by 10
		// %.
		double lnQ = salt.waterCount * lnaw;
		for (std::size_t k=0; k<salt.ionIndices.size(); ++k)
			lnQ += salt.coefficients[k] * lna[static_cast<std::size_t>(salt.ionIndices[k])];
		saturationRatio[s] = std::exp(lnQ - lnK[s]);
	}
}


// Gives about 0.391 at 298.15 K. The pole at 222 K lies below T_MIN.
double Fenra::aPhi(double T) {
	const double T2 = T * T;
	return -0.817653 - 0.8685276 / (T - 222) + 19251 / T2 + 0.005251284 * T - 7.149397e-6 * T2
			+ 9.338559e-12 * T2 * T2;
}


void Fenra::jFunction(double x, double & J0, double & J0prime) {
	const double * a;
	double z, dz;
	// Both mappings give z = 2 at x = 1, where the sets meet. x must be above 0, as the
	// derivatives divide by it.
	if (x < 1) {
		a = CHEBYSHEV_SMALL_X;
		const double x02 = std::pow(x, 0.2);
		z = 4 * x02 - 2;
		dz = 4 * (x02 / x) / 5;		// 4 x^-0.8 / 5
	}
	else {
		a = CHEBYSHEV_LARGE_X;
		const double xm01 = std::pow(x, -0.1);
		z = (40 * xm01 - 22) / 9;
		dz = -4.0 / 9 * (xm01 / x);	// -(4/9) x^-1.1
	}
	// Clenshaw recurrences of the series and of its derivative in z
	double b0 = 0, b1 = 0, b2 = 0;
	double d0 = 0, d1 = 0, d2 = 0;
	// Runs from the highest coefficient down. The older values are shifted before b0 and d0 are
	// renewed, and d0 is the z-derivative of the line for b0, which is why b1 appears in it.
	for (int k=NUM_CHEBYSHEV-1; k>=0; --k) {
		b2 = b1;
		b1 = b0;
		d2 = d1;
		d1 = d0;
		b0 = z * b1 - b2 + a[k];
		d0 = b1 + z * d1 - d2;
	}
	// Half of b0 - b2 is the Chebyshev series with a(0) counted by half.
	J0 = x / 4 - 1 + 0.5 * (b0 - b2);
	// Chain rule: 0.25 comes from x/4, and dz converts the derivative in z into one in x.
	J0prime = 0.25 + dz * 0.5 * (d0 - d2);
}


double Fenra::gFunction(double x) {
	if (x == 0)
		return 0;
	// addBetaTerm() holds this expression and that of gPrimeFunction() inline to share the
	// exponential, so a change here has to be made there too.
	return 2 * (1 - (1 + x) * std::exp(-x)) / (x * x);
}


double Fenra::gPrimeFunction(double x) {
	if (x == 0)
		return 0;
	return 2 * ((1 + x + 0.5 * x * x) * std::exp(-x) - 1) / (x * x);
}


double Fenra::osmoticSum(const double * molal, double I, double sqrtI, double Z, double Aphi) const {
	double sum = 0;
	for (const IonPair & p : m_ionPairs)
		sum += molal[p.index1] * molal[p.index2] * (p.Bphi + Z * p.valueC);
	// Debye-Hueckel part, -A_phi I^1.5 / (1 + b sqrt(I)). With A_phi = 0.391 and I = 1 it is
	// -0.391/2.2 = -0.178, doubled on return like the other terms.
	sum -= Aphi * I * sqrtI / (1 + DEBYE_HUECKEL_B * sqrtI);
	// k runs over two parallel lists: m_sameKindTriples[k] was built by init() for the pair at the
	// same position.
	for (std::size_t k=0; k<m_sameKindPairs.size(); ++k) {
		const IonPairSameKind & p = m_sameKindPairs[k];
		double psiSum = 0;
		for (const auto & t : m_sameKindTriples[k])
			psiSum += molal[t.second] * m_triples[t.first].valuePsi;
		sum += molal[p.index1] * molal[p.index2] * (p.Phiphi + psiSum);
	}
	return 2 * sum;
}


double Fenra::fFunction(const double * molal, double sqrtI, double Aphi) const {
	const double bSqrtI = DEBYE_HUECKEL_B * sqrtI;
	// This part is shared by all ions; lnGamma() scales it with z^2 per ion. With A_phi = 0.391
	// and I = 1 it is about -0.69.
	double F = -Aphi * (sqrtI / (1 + bSqrtI) + (2 / DEBYE_HUECKEL_B) * std::log(1 + bSqrtI));
	for (const IonPair & p : m_ionPairs)
		F += molal[p.index1] * molal[p.index2] * p.Bprime;
	for (const IonPairSameKind & p : m_sameKindPairs)
		F += molal[p.index1] * molal[p.index2] * p.Phiprime;
	return F;
}


void Fenra::lnGamma(const double * molal, double Z, double F, double * lnGammaOut) const {
	const std::size_t nIons = m_ions.size();
	// Assigns rather than adds, so the caller's array needs no clearing; the later loops add to
	// it.
	for (std::size_t i=0; i<nIons; ++i)
		lnGammaOut[i] = m_ions[i].z * m_ions[i].z * F;
	double sumMMC = 0;
	for (const IonPair & p : m_ionPairs) {
		const double f = 2 * p.B + Z * p.valueC;
		lnGammaOut[p.index1] += f * molal[p.index2];
		lnGammaOut[p.index2] += f * molal[p.index1];
		sumMMC += molal[p.index1] * molal[p.index2] * p.valueC;
	}
	// Needs its own loop after the pairs, because sumMMC has to be complete before it is added to
	// the ions.
	for (std::size_t i=0; i<nIons; ++i)
		lnGammaOut[i] += std::abs(m_ions[i].z) * sumMMC;
	for (const IonPairSameKind & p : m_sameKindPairs) {
		lnGammaOut[p.index1] += 2 * p.Phi * molal[p.index2];
		lnGammaOut[p.index2] += 2 * p.Phi * molal[p.index1];
	}
	// Each ion gets psi times the molalities of the other two, so an ion with molality 0 still
	// receives its ln gamma.
	for (const IonTriple & t : m_triples) {
		lnGammaOut[t.index1] += t.valuePsi * molal[t.index2] * molal[t.index3];
		lnGammaOut[t.index2] += t.valuePsi * molal[t.index1] * molal[t.index3];
		lnGammaOut[t.index3] += t.valuePsi * molal[t.index1] * molal[t.index2];
	}
}

} // namespace SALT_LIB
