/*	Moisture transport section of a material.

	Liquid and vapour transport functions of one material direction: the
	liquid conductivity Kl (or the liquid diffusivity Dl), the vapour
	permeability Kv (from a function of the moisture content, from mew(RH) or
	from the constant MEW), and the Kirchhoff potential of the liquid flux that
	the preparation builds from the liquid function and the moisture storage.
	A material holds one section per material direction.
*/
#ifndef MM_MoistureTransportH
#define MM_MoistureTransportH

#include <KOR_LinearSpline.h>

#include "MM_HermiteTable.h"
#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! Moisture transport section. The evaluations are const, allocate nothing and may be called
	from many threads at once after prepareCalculation().
*/
class MoistureTransport : public MaterialFunctionBase {
public:
	/*! Functions of the section (category "MoistureTransport::Functions"). */
	enum Functions {
		F_lgKl_Thetal,		// Keyword: lgKl(Theta_l) (also lgKl(Ol))	log10 of the liquid conductivity Kl in s
		F_lgDl_Thetal,		// Keyword: lgDl(Theta_l) (also lgDl(Ol))	log10 of the liquid diffusivity Dl in m2/s
		F_lgKv_Thetal,		// Keyword: lgKv(Theta_l) (also lgKv(Ol))	log10 of the vapour permeability Kv in s
		F_mew_RH,			// Keyword: mew(RH) (also My(Phi))			vapour diffusion resistance factor over RH
		NUM_F
	};

	/*! Liquid transport models. */
	enum LiquidModel {
		LM_KL_FUNCTION	= 0,	///< lgKl(Theta_l) given.
		LM_DL_FUNCTION	= 1,	///< Only lgDl(Theta_l) given.
		LM_NONE			= 2		///< No liquid transport.
	};

	/*! Vapour transport models. */
	enum VaporModel {
		VM_KV_FUNCTION	= 0,	///< lgKv(Theta_l) given.
		VM_MEW_FUNCTION	= 1,	///< mew(RH) given.
		VM_MEW_CONSTANT	= 2,	///< Constant MEW of the direction.
		VM_NONE			= 3		///< No vapour transport (Kv = 0).
	};

	/*! A cleared section (both models none). */
	MoistureTransport();

	void read(const std::vector<std::string> & lines) override;
	void read(const std::string & data) override;
	void readBinary(std::istream & in) override;
	void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const override;
	void writeBinary(std::ostream & out) const override;
	/*! Both models none, functions and Kirchhoff function emptied; constant mew and THETA_POR kept. */
	void clear() override;

	/*! Liquid conductivity in s: 10^lgKl(Theta_l) (whatever the liquid model; check
		hasKlFunction() first).
	*/
	double Kl(double Theta_l) const;

	/*! Vapour permeability in s at the moisture content Theta_l (m3/m3) and relative humidity
		RH (0..1); at least 1e-20 for the mew models, 0 without vapour model.
	*/
	double Kv(double Theta_l, double RH) const;

	/*! Kl() from the table prepared with the section (relative deviation at most
		HermiteTable::DEFAULT_TOLERANCE) where it covers Theta_l, else Kl().
	*/
	double KlTabulated(double Theta_l) const {
		return m_klTable.covers(Theta_l) ? m_klTable.value(Theta_l) : Kl(Theta_l);
	}

	/*! Kv() with the vapour permeability function from its table where that covers Theta_l. */
	double KvTabulated(double Theta_l, double RH) const {
		if (m_kvTable.covers(Theta_l))
			return m_kvTable.value(Theta_l);
		// the constant factor of many building materials, inline: it has no table
		return m_vaporModel == VM_MEW_CONSTANT ? KvMewConstant(Theta_l) : Kv(Theta_l, RH);
	}

	/*! Kirchhoff potential Psi in kg/(m s) at the moisture content (check usesKirchhoffPotential() first). */
	double kirchhoffPotential(double Theta_l) const;

	/*! kirchhoffPotential() from its table (the same linear function, found by one index step)
		where the table covers Theta_l.
	*/
	double kirchhoffPotentialTabulated(double Theta_l) const {
		return m_kirchhoffTable.covers(Theta_l) ? m_kirchhoffTable.value(Theta_l) : kirchhoffPotential(Theta_l);
	}

	/*! True when the preparation built the Kirchhoff function. */
	bool usesKirchhoffPotential() const { return !m_kirchhoffFunction.empty(); }
	/*! True when the function lgKl(Theta_l) has points. */
	bool hasKlFunction() const { return !m_functions[F_lgKl_Thetal].empty(); }

	/*! Chooses the liquid and vapour models and builds the Kirchhoff function for the
		direction (0 U, 1 V, 2 W). Needs the prepared moisture storage of the material.
		Throws KOR::Exception "Error initializing moisture transport functionality for calculation."
		on top of the inner error.
	*/
	void prepareCalculation(const Material & mat, int direction);

	/*! Scales normalised lgKl, lgDl and lgKv functions with KLEFF, DLEFF and MEW. Throws. */
	void denormalize(const Material & mat);

	/*! Checks that the liquid function of the chosen model does not decrease; throws with strict
		material checks (see setStrictMaterialChecks()), otherwise warns.
	*/
	void checkLiquidFunctionMonotony(const Material & mat) const;

	/*! Builds the Kirchhoff function from the liquid function and the material's moisture storage.
		Throws KOR::Exception "Error while generating Psi spline!".
	*/
	void prepareKichhoffPotential(const Material & mat);

	/*! The functions of the section. */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! Kirchhoff potential Psi(Theta_l), x moisture content, y Psi in kg/(m s). */
	KOR::LinearSpline	m_kirchhoffFunction;
	/*! The Kirchhoff function as a table (set with it by preparation). */
	HermiteTable		m_kirchhoffTable;
	/*! Kl() over the moisture content as a table (set by preparation when lgKl(Theta_l) has
		points; empty when the table did not meet its error bound).
	*/
	HermiteTable		m_klTable;
	/*! Kv() over the moisture content as a table (set by preparation for the vapour model
		VM_KV_FUNCTION; empty otherwise).
	*/
	HermiteTable		m_kvTable;
	/*! Kv() of the vapour model VM_MEW_CONSTANT. */
	double KvMewConstant(double Theta_l) const {
		const double kv = KV_AIR/m_mewConstant*(m_thetaPor - Theta_l)/m_thetaPor;
		return std::max(kv, KV_MIN);
	}
	/*! Smallest vapour permeability of the mew models in s. */
	static const double KV_MIN;
	/*! Vapour permeability of still air in s: Dv / (Rv T) at the reference temperature. */
	static const double KV_AIR;

	/*! Liquid model (see LiquidModel). */
	int					m_liquidModel;
	/*! Vapour model (see VaporModel). */
	int					m_vaporModel;
	/*! Constant vapour diffusion resistance factor (-). */
	double				m_mewConstant;
	/*! Open porosity used by the vapour models in m3/m3. */
	double				m_thetaPor;
};

} // namespace MM

#endif // MM_MoistureTransportH
