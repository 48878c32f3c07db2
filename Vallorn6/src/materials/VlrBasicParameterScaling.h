/*	Changing one base parameter of a material in the material editor, with the follow-ups that
	keep the material consistent: a new porosity, effective saturation, water uptake coefficient,
	vapour diffusion resistance factor, sd-value, effective liquid conductivity or diffusivity, or
	air permeability offers to scale the material functions (and parameters) that depend on it;
	a new dry thermal conductivity offers to scale the conductivity functions, which the solver
	takes instead of it.
	The rules work on the material alone; questions, error boxes and the refresh of the views go
	through a host interface, so that the edit widget shows them and tests answer them.

	Functions of decimal logarithms (lgKl, lgDl, lgKv) follow a new reference value by a shift,
	so that the conductivity they stand for changes by one factor everywhere; the other functions
	are multiplied by one factor. A failed scaling step ends the change: its error is shown, the
	later steps are skipped and the setter returns false; the new value and earlier steps stay.
*/
#ifndef VlrBasicParameterScalingH
#define VlrBasicParameterScalingH

#include <QString>

namespace KOR {
	class Parameter;
}

namespace MM {
	class Material;
}

/*! Parameter groups of the base parameter table. */
enum VlrBasicParameterGroup {
	VBPG_Storage,		///< "Material::ParaStorage"
	VBPG_Transport,		///< "Material::ParaTransport"
	VBPG_Mechanical		///< "Material::ParaMechanical"
};

/*! The function editors a change may have to refresh. */
enum VlrMaterialFunctionPage {
	VMFP_ThermalTransport,
	VMFP_MoistureStorage,
	VMFP_Ice,
	VMFP_VaporTransport,
	VMFP_LiquidTransport,
	VMFP_AirTransport
};

/*! A value below this means: remove the parameter. */
const double BASIC_PARAMETER_REMOVE = -9998;

/*! What a base parameter change shows and refreshes. */
class VlrBasicParameterScalingHost {
public:
	virtual ~VlrBasicParameterScalingHost() = default;
	/*! A question with Yes and No; true for Yes. */
	virtual bool question(const QString & title, const QString & text) = 0;
	/*! A critical message box (failed step, refused value). */
	virtual void error(const QString & title, const QString & text) = 0;
	/*! A question with two buttons of their own texts; true for the first (accept). */
	virtual bool choice(const QString & title, const QString & text, const QString & accept, const QString & reject) {
		(void)accept;
		(void)reject;
		return question(title, text);
	}
	/*! An information box with Ok. */
	virtual void information(const QString & title, const QString & text) = 0;
	/*! A notice the user can silence for good (key of the do-not-show-again message). */
	virtual void notice(const QString & key, const QString & title, const QString & text) = 0;
	/*! The base parameters changed: rebuild their table. */
	virtual void parametersChanged() = 0;
	/*! The functions of a page changed: its editor shows them anew. */
	virtual void functionsChanged(VlrMaterialFunctionPage page) = 0;
};

/*! Sets, changes or removes base parameters of one material (not owned) with their follow-ups. */
class VlrBasicParameterScaling {
public:
	VlrBasicParameterScaling(MM::Material & material, VlrBasicParameterScalingHost & host);

	/*! Sets (value in the unit of the parameter's row, the keyword's default unit), changes or
		removes (value below BASIC_PARAMETER_REMOVE) one parameter. interactive is true for the
		user's own edit and false for the follow-ups that the setter makes itself.
		\return false when the value was refused or a scaling step failed, or for a parameter
			that has no row.
	*/
	bool setBasicParameter(int group, int index, double value, bool interactive);

	/*! Value of a parameter in the unit of its row, -1 when it is not set. */
	double basicParameterValue(int group, int index) const;

	/*! Aw / sqrt(KLEFF) and Aw / sqrt(DLEFF) of the material, -1 where a value is missing;
		called for every new material.
	*/
	void updateAwRatios();

	double	m_awKleffRatio = -1;	///< Aw / sqrt(KLEFF), -1 when unknown
	double	m_awDleffRatio = -1;	///< Aw / sqrt(DLEFF), -1 when unknown

private:
	bool setStorage(int index, double value, bool interactive);
	bool setTransport(int index, double value, bool interactive);
	/*! A new dry thermal conductivity (oldLambda -1 when none was set) where conductivity
		functions exist: they, not the dry value, give the solver's conductivity, so the host
		is asked whether to multiply their values by new / old. false when a scaling failed.
	*/
	bool offerConductivityScaling(double oldLambda, double newLambda);
	/*! Stores the value, rebuilds the table; true. */
	bool storeAndRebuild(KOR::Parameter & p, int group, int index, double value);
	/*! Runs one scaling step; a KOR::Exception becomes an error box with the title. */
	template <typename F> bool step(const char * title, F f);

	MM::Material &					m_material;
	VlrBasicParameterScalingHost &	m_host;
};

/*! Base parameters that a loaded material lacks, taken from its functions: LAMBDA from
	lambda(Theta_l) at 0 or lambda(T) at 23 C, KLEFF and DLEFF from lgKl and lgDl at THETA_EFF
	(or their last point), MEW from mew(RH) at 0 or from lgKv(0), KG from Kg(0) and THETA_EFF
	from Theta_l(pC) at 0. Only values above 0 are set; invalid functions give nothing.
*/
void deriveMissingBasicParameters(MM::Material & material);

#endif // VlrBasicParameterScalingH
