/*	Fenra: the activity model of the salt calculations.
	For an aqueous solution given by the molalities of its ions at a temperature,
	Pitzer's ion-interaction equations (with the unsymmetrical mixing terms of
	ions of like sign and unequal charge) give the water activity, the ion
	activities, the equilibrium constants of the salts and their saturation ratios.

	Threads: calculate() writes the per-pair values into the object, so one object
	serves one thread at a time; every OpenMP thread has its own SaltLibrary and
	with it its own Fenra object. calculate() allocates nothing except on its
	failure path.

	Which calls throw: only calculate() (std::runtime_error, text beginning with
	"[Fenra::calculate]" or "[Fenra]" for a temperature out of range, a negative or
	too large molality, and a water activity above 1). Callers that evaluate it
	inside an OpenMP region must catch it inside the region.
*/
#ifndef SALT_LIB_FenraH
#define SALT_LIB_FenraH

#include <cstdint>
#include <string>
#include <vector>

namespace SALT_LIB {

/*! Pitzer ion-interaction activity model. */
class Fenra {
public:
	/*! Lowest valid temperature in K. */
	static constexpr double T_MIN = 225;
	/*! Highest valid temperature in K. */
	static constexpr double T_MAX = 375.15;
	/*! Largest ion molality in mol/kg. */
	static constexpr double MOLALITY_MAX = 30;
	/*! Debye-Hueckel parameter b in (kg/mol)^0.5. */
	static constexpr double DEBYE_HUECKEL_B = 1.2;
	/*! Molar mass of water in kg/mol in the water activity. */
	static constexpr double MOLAR_MASS_WATER = 0.01801534;

	/*! Temperature function of six coefficients a0 to a5, evaluated at T in K:
		a0 + a1 (1/T - 1/298.15) + a2 ln(T/298.15) + a3 (T - 298.15)
		+ a4 (T^2 - 298.15^2) + a5 ln(T - 225).
	*/
	struct TemperatureFunction {
		/*! The terms of the function at one temperature, computed once per evaluation and
			shared by every function (so the logarithms are taken once).
		*/
		struct Terms {
			explicit Terms(double T);
			double invT;	///< 1/T - 1/298.15
			double lnT;		///< ln(T/298.15)
			double dT;		///< T - 298.15
			double dT2;		///< T^2 - 298.15^2
			double lnT225;	///< ln(T - 225)
		};
		double value(double T) const { return value(Terms(T)); }
		double value(const Terms & t) const {
			double v = a[0] + a[1] * t.invT + a[2] * t.lnT + a[3] * t.dT + a[4] * t.dT2;
			// skipped when not used, so that T = 225 K gives no 0 * infinity
			if (a[5] != 0)
				v += a[5] * t.lnT225;
			return v;
		}
		double a[6] = {};
	};

	/*! An ion of the solution. */
	struct Ion {
		std::int32_t	kind = 0;	///< 0 cation, 1 anion.
		std::string		name;
		std::int32_t	z = 0;		///< Charge number with sign.
	};

	/*! A cation-anion pair. */
	struct IonPair {
		/*! Evaluates beta0 to beta3 and C at T and B^phi, B, B' at the ionic strength I. */
		void update(const TemperatureFunction::Terms & T, double I, double sqrtI);

		std::string			name1;
		std::string			name2;
		std::int32_t		index1 = -1;
		std::int32_t		index2 = -1;
		TemperatureFunction	beta0, beta1, beta2, beta3, C;
		double				alpha1 = 0, alpha2 = 0, alpha3 = 0;
		/*! Values at the last evaluation. */
		double				valueC = 0, Bphi = 0, B = 0, Bprime = 0;
	};

	/*! Two ions of the same sign. */
	struct IonPairSameKind {
		/*! Evaluates theta at T and the mixing terms Phi^phi, Phi, Phi'.
			\param J0, J0prime J0(x) and J0'(x) at x = 6 k A_phi sqrt(I), indexed by the charge
				product k (filled for every product the pair needs).
		*/
		void update(const TemperatureFunction::Terms & T, double I, double sqrtI, double Aphi,
					const std::vector<Ion> & ions, const double * J0, const double * J0prime);

		std::int32_t		kind = 0;
		std::string			name1;
		std::int32_t		index1 = -1;
		std::string			name2;
		std::int32_t		index2 = -1;
		TemperatureFunction	theta;
		double				Phiphi = 0, Phi = 0, Phiprime = 0;
	};

	/*! Three ions, two of one sign and one of the other. */
	struct IonTriple {
		/*! Evaluates psi at T. */
		void update(const TemperatureFunction::Terms & T);

		std::int32_t		kind = 0;	///< Kind of the middle ion.
		std::string			name1, name2, name3;
		std::int32_t		index1 = -1, index2 = -1, index3 = -1;
		TemperatureFunction	psi;
		double				valuePsi = 0;
	};

	/*! A salt that may form from the solution. */
	struct Salt {
		std::string					name;
		std::vector<std::string>	ionNames;
		std::vector<std::int32_t>	ionIndices;
		std::vector<std::uint32_t>	coefficients;
		std::uint32_t				waterCount = 0;	///< Molecules of H2O in the formula.
		TemperatureFunction			lnK;
	};

	/*! Copies the five lists in and narrows them with the init string (ion and salt names
		separated by blanks; empty: all ions and every complete salt).
		\param emptySalts Empties the salt list instead of copying it.
		\return false with the reason in errmsg; also for a same-kind pair of a cation and an anion.
	*/
	bool init(const std::string & initString, std::string & errmsg,
			  const std::vector<Ion> & ions, const std::vector<IonPair> & pairs,
			  const std::vector<IonPairSameKind> & sameKindPairs, const std::vector<IonTriple> & triples,
			  const std::vector<Salt> & salts, bool emptySalts);

	/*! Computes ln a_w, ln a of each ion, ln K and the saturation ratio of each salt.
		\param T Temperature in K (225 to 375.15).
		\param molal Molality per ion in mol/kg, ions in list order (0 to 30).
		\param lnaw Receives ln of the water activity.
		\param lna Receives ln a per ion (not written for pure water).
		\param saturationRatio Receives the saturation ratio per salt.
		\param lnK Receives ln K per salt.
		Throws std::runtime_error (see the file comment).
	*/
	void calculate(double T, const double * molal, double & lnaw, double * lna,
				   double * saturationRatio, double * lnK);

	/*! A_phi(T), the Debye-Hueckel slope of the osmotic coefficient, T in K. */
	static double aPhi(double T);
	/*! J0(x) and its derivative J0'(x) for x > 0 (Chebyshev approximation). */
	static void jFunction(double x, double & J0, double & J0prime);
	/*! g(x) = 2 (1 - (1 + x) e^-x) / x^2; 0 for x = 0. */
	static double gFunction(double x);
	/*! g'(x) = 2 ((1 + x + x^2/2) e^-x - 1) / x^2; 0 for x = 0. */
	static double gPrimeFunction(double x);

	/*! The lists as narrowed by init(). */
	const std::vector<Ion> & ions() const { return m_ions; }
	const std::vector<IonPair> & ionPairs() const { return m_ionPairs; }
	const std::vector<IonPairSameKind> & sameKindPairs() const { return m_sameKindPairs; }
	const std::vector<IonTriple> & ionTriples() const { return m_triples; }
	const std::vector<Salt> & salts() const { return m_salts; }

private:
	/*! The osmotic term O of the water activity. */
	double osmoticSum(const double * molal, double I, double sqrtI, double Z, double Aphi) const;
	/*! The Debye-Hueckel and ionic-strength-derivative term F of ln gamma. */
	double fFunction(const double * molal, double sqrtI, double Aphi) const;
	/*! ln gamma per ion, written to lnGammaOut. */
	void lnGamma(const double * molal, double Z, double F, double * lnGammaOut) const;

	std::vector<Ion>				m_ions;
	std::vector<IonPair>			m_ionPairs;
	std::vector<IonPairSameKind>	m_sameKindPairs;
	std::vector<IonTriple>			m_triples;
	std::vector<Salt>				m_salts;
	/*! Charge products z_i z_j, z_i^2, z_j^2 of the same-kind pairs of unequal charge: J0 is
		evaluated once per product and evaluation.
	*/
	std::vector<int>				m_chargeProducts;
	/*! J0 and J0' per charge product (workspace sized by init()). */
	std::vector<double>				m_J0;
	std::vector<double>				m_J0prime;
	/*! Per same-kind pair: the triples of its osmotic sum and the position of the third ion in them. */
	std::vector<std::vector<std::pair<std::size_t, std::int32_t> > >	m_sameKindTriples;
};

} // namespace SALT_LIB

#endif // SALT_LIB_FenraH
