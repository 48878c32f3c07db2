/*	Thermal storage section of a material.

	An optional tabulated energy density u(T) that replaces the energy density
	computed from the bulk density RHO and the specific heat capacity CE. The
	preparation builds the inverse T(u), so that the heat balance obtains the
	temperature from the conserved energy density.
*/
#ifndef MM_ThermalStorageH
#define MM_ThermalStorageH

#include <KOR_LinearSpline.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! Thermal storage section; its functions are read concurrently after preparation. */
class ThermalStorage : public MaterialFunctionBase {
public:
	/*! Functions of the section (category "ThermalStorage::Functions"). */
	enum Functions {
		F_u_T,		// Keyword: u(T)	[J/m3]	Energy density over temperature in K
		F_T_u,		// (no keyword)		[K]		Temperature over energy density, built by prepareCalculation()
		NUM_F
	};

	/*! A cleared section. */
	ThermalStorage();

	void read(const std::vector<std::string> & lines) override;
	void read(const std::string & data) override;
	/*! Reads both functions (no model part). */
	void readBinary(std::istream & in) override;
	/*! Writes u(T) with 12 significant digits (the stream precision is restored); no model blocks. */
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	/*! Writes both functions (no model part). */
	void writeBinary(std::ostream & out) const override;
	/*! Both functions emptied. */
	void clear() override;

	/*! Without u(T) checks RHO and CE; with u(T) builds T(u).
		Throws KOR::Exception "Error initializing thermal storage functionality for calculation."
		on top of the inner error.
	*/
	void prepareCalculation(const Material & mat);

	/*! The functions of the section. */
	KOR::LinearSpline	m_functions[NUM_F];
};

} // namespace MM

#endif // MM_ThermalStorageH
