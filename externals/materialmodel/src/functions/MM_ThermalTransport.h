/*	Heat transport section of a material.

	The thermal conductivity lambda in W/(m K) as a function of the liquid
	moisture content, the temperature and the ice content. The preparation
	chooses the model from the functions given, scales normalised functions
	to absolute values and checks the functions against the parameter LAMBDA.
	A material holds one section per material direction.
*/
#ifndef MM_ThermalTransportH
#define MM_ThermalTransportH

#include <KOR_LinearSpline.h>

#include "MM_HermiteTable.h"
#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! Heat transport section; evaluated concurrently by lambda() after prepareCalculation(). */
class ThermalTransport : public MaterialFunctionBase {
public:
	/*! Functions of the section (category "ThermalTransport::Functions"). */
	enum Functions {
		F_lambda_Thetal,	// Keyword: lambda(Theta_l) (also lambda(Ol))	[W/mK]	over liquid moisture content
		F_lambda_T,			// Keyword: lambda(T)							[W/mK]	over temperature in C
		F_lambda_Thetaice,	// Keyword: lambda(Theta_ice)					[W/mK]	over moisture content with ice
		NUM_F
	};

	/*! Models chosen by prepareCalculation(). */
	enum Model {
		MODEL_THETAL		= 0,	///< lambda(Theta_l), with ice term.
		MODEL_T				= 1,	///< lambda(T).
		MODEL_THETAL_T		= 2,	///< lambda(Theta_l) combined with lambda(T).
		MODEL_LINEAR		= 3,	///< LAMBDA + 0.56 Theta_l.
		MODEL_NONE			= 4		///< No conductivity (0).
	};

	/*! A cleared section. */
	ThermalTransport();

	void read(const std::vector<std::string> & lines) override;
	void read(const std::string & data) override;
	void readBinary(std::istream & in) override;
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	void writeBinary(std::ostream & out) const override;
	/*! Model none, no-moisture flag set, normalised flag cleared, functions emptied; lambda0 kept. */
	void clear() override;

	/*! Thermal conductivity in W/(m K).
		\param Theta_l Liquid moisture content in m3/m3.
		\param T Temperature in K.
		\param Theta_ice Ice content in m3/m3 (0 without ice).
		Allocates nothing.
	*/
	double lambda(double Theta_l, double T, double Theta_ice) const;

	/*! lambda() from the table of lambda(Theta_l) (the same linear function, found by one index
		step) for the model of that function alone, without ice and inside the table; else lambda().
	*/
	double lambdaTabulated(double Theta_l, double T, double Theta_ice) const {
		if (Theta_ice <= 0 && m_lambdaTable.covers(Theta_l))
			return m_lambdaTable.value(Theta_l);
		return lambda(Theta_l, T, Theta_ice);
	}

	/*! True when the conductivity depends on the temperature (models 1 and 2). */
	bool temperatureDependent() const { return m_model == MODEL_T || m_model == MODEL_THETAL_T; }

	/*! Chooses the model and prepares the functions for the direction (0 LAMBDA, 1 LAMBDA_V,
		2 LAMBDA_W). A missing conductivity parameter only warns (model none).
		Throws KOR::Exception "Error initializing thermal transport functionality for calculation."
		on top of the inner error.
	*/
	void prepareCalculation(const Material & mat, int direction);

	/*! Scales normalised functions (dimensionless factors) to absolute values. Throws. */
	void denormalize(const Material & mat);

	/*! Warns about functions that do not fit the parameters. */
	void checkLimits(const Material & mat) const;

	/*! The functions of the section. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! Model (see Model). */
	int					m_model;
	/*! Dry conductivity (LAMBDA of the direction) in W/(m K). */
	double				m_lambdaDry;
	/*! The material has no valid THETA_EFF: the moisture content is taken as 0. */
	bool				m_noMoisture;
	/*! lambda(Theta_l) as a table for the model MODEL_THETAL with moisture (set by preparation). */
	HermiteTable		m_lambdaTable;
	/*! Model 2 only: both functions are factors equal to 1 at their reference points. */
	bool				m_normalized;
};

} // namespace MM

#endif // MM_ThermalTransportH
