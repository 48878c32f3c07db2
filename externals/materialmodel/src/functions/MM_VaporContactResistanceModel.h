/*	Vapour contact resistance section of a material.

	The vapour diffusion resistance of a contact with the material as sd
	functions over relative humidity for the positive and the negative
	direction, each with a weight factor and three scaling coefficients. The
	material model reads, writes and stores it; the simulation does not
	evaluate it.
*/
#ifndef MM_VaporContactResistanceModelH
#define MM_VaporContactResistanceModelH

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

/*! Vapour contact resistance section (no model blocks). */
class VaporContactResistanceModel : public MaterialFunctionBase {
public:
	/*! Functions (category "VaporContactResistanceModel::Functions"). */
	enum Functions {
		F_sd_pos,		// Keyword: sd+(rh)		[m]	sd value over relative humidity, positive direction
		F_sd_neg,		// Keyword: sd-(rh)		[m]	sd value over relative humidity, negative direction
		NUM_F
	};

	/*! Parameters (category "VaporContactResistanceModel::Param"). */
	enum Param {
		P_WEIGHT_FACTOR_POS,	// Keyword: WEIGHT_FACTOR_POS	default 1
		P_WEIGHT_FACTOR_NEG,	// Keyword: WEIGHT_FACTOR_NEG	default 1
		P_SCALING_A_POS,		// Keyword: SCALING_A_POS		default 0
		P_SCALING_B_POS,		// Keyword: SCALING_B_POS		default 0
		P_SCALING_C_POS,		// Keyword: SCALING_C_POS		default 0
		P_SCALING_A_NEG,		// Keyword: SCALING_A_NEG		default 0
		P_SCALING_B_NEG,		// Keyword: SCALING_B_NEG		default 0
		P_SCALING_C_NEG,		// Keyword: SCALING_C_NEG		default 0
		NUM_P
	};

	/*! Empty functions, parameters at their defaults. */
	VaporContactResistanceModel();

	/*! Throws "Error reading material vapor transport resistance section!" on top of the inner error. */
	void read(const std::vector<std::string> & lines) override;
	/*! Throws "Error reading vapor transport resistance section!" on top of the inner error. */
	void read(const std::string & data) override;
	/*! Two functions, then the eight parameters as raw doubles. */
	void readBinary(std::istream & in) override;
	/*! Always writes the title; never throws. */
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	void writeBinary(std::ostream & out) const override;
	/*! Functions emptied, parameters at their defaults. */
	void clear() override;

	/*! The functions. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! The parameters (stored as read, without unit). */
	double				m_parameters[NUM_P];

private:
	/*! Reads the lines; textForm: missing value lines read as empty texts. */
	void readLines(const std::vector<std::string> & lines, bool textForm);
};

} // namespace MM

#endif // MM_VaporContactResistanceModelH
