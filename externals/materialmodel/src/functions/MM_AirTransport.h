/*	Air transport section of a material.

	The air permeability Kg (in s, that is kg/(m s Pa)) of the porous material
	as a function of the liquid moisture content: either a tabulated function
	Kg(Theta_l), a linear decrease from the dry value KG to 0 at the porosity,
	or the constant KG. A material holds one section per material direction.
*/
#ifndef MM_AirTransportH
#define MM_AirTransportH

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! Air transport section; evaluated concurrently by Kg() after prepareCalculation(). */
class AirTransport : public MaterialFunctionBase {
public:
	/*! Functions of the section (category "AirTransport::Functions"). */
	enum Functions {
		F_Kg_Thetal,		// Keyword: Kg(Theta_l) (also Kg(Ol))	[s]	Air permeability over moisture content
		NUM_F
	};

	/*! Models chosen by prepareCalculation(). */
	enum Model {
		MODEL_SPLINE		= 0,	///< Kg(Theta_l) function.
		MODEL_LINEAR		= 1,	///< Linear decrease from KG at 0 to 0 at the limit moisture content.
		MODEL_NONE			= 2		///< No air transport data.
	};

	/*! A cleared section (model none, constant flag set, dry permeability 0). */
	AirTransport();

	void read(const std::vector<std::string> & lines) override;
	void read(const std::string & data) override;
	void readBinary(std::istream & in) override;
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	void writeBinary(std::ostream & out) const override;
	/*! Model none, function emptied, constant flag set; dry permeability and limit kept. */
	void clear() override;

	/*! Air permeability in s at the liquid moisture content Theta_l in m3/m3. Allocates nothing. */
	double Kg(double Theta_l) const;

	/*! Prepares the section for the material direction (0 KG, 1 KG_V, 2 KG_W).
		The material is changed for an air layer without THETA_POR and THETA_EFF (both set to 1).
		Throws KOR::Exception "Error initializing air transport functionality for calculation."
		on top of the inner error.
	*/
	void prepareCalculation(Material & mat, int direction);

	/*! Checks the Kg(Theta_l) function against the parameters (model spline only). Throws. */
	void checkLimits(const Material & mat) const;

	/*! The functions of the section. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! Model (see Model). */
	int					m_model;
	/*! Limit moisture content (THETA_POR, or THETA_EFF) in m3/m3. */
	double				m_thetaLimit;
	/*! Dry air permeability (KG of the direction) in s. */
	double				m_kgDry;
	/*! When set, Kg() returns the dry air permeability. */
	bool				m_constant;
};

} // namespace MM

#endif // MM_AirTransportH
