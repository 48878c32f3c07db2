/*	Evaluators of the material editor.

	The material editor lets the user type one moisture quantity and shows the
	others, all for one material at the reference temperature 293.15 K. Each
	evaluator is bound to a material when it is created (the material must
	outlive it) and maps one number to another through the material's functions;
	it never changes the material. The material's functions must be prepared
	for calculation; the material model's exceptions pass to the caller, except
	in vaporPermeabilityFromMoistureContent.

	Units: moisture contents in m3/m3, relative humidity as fraction, pF as log10
	of the capillary pressure magnitude in Pa, permeabilities and conductivities
	in s, diffusivities in m2/s, thermal conductivities in W/mK.
*/
#ifndef MM_MaterialEvaluatorsH
#define MM_MaterialEvaluatorsH

#include <KOR_LinearSpline.h>

namespace MM {

class Material;
class MoistureTransport;

/*! Common part: the material and its flags; θref where an evaluator needs it. */
class MaterialEvaluator {
public:
	explicit MaterialEvaluator(const Material & mat);
protected:
	bool isAir() const;
	bool isTight() const;
	bool isVaporTight() const;
	bool isWaterTight() const;
	bool isAirTight() const;
	/*! Reference moisture content: for air the saturation vapour content at 293.15 K as liquid
		volume fraction, otherwise THETA_EFF.
	*/
	double referenceMoistureContent() const;

	const Material &	m_mat;
};

/*! θ -> RH. */
class relativeHumidityFromMoistureContent : public MaterialEvaluator {
public:
	explicit relativeHumidityFromMoistureContent(const Material & mat);
	double operator()(double thetaL) const;
private:
	double m_thetaRef;
};

/*! RH -> θ; RH of 1 or more gives θref. */
class moistureContentFromRelativeHumidity : public MaterialEvaluator {
public:
	explicit moistureContentFromRelativeHumidity(const Material & mat);
	double operator()(double RH) const;
private:
	double m_thetaRef;
};

/*! pF -> θ. */
class moistureContentFromPF : public MaterialEvaluator {
public:
	explicit moistureContentFromPF(const Material & mat);
	double operator()(double pF) const;
private:
	double m_thetaRef;
};

/*! θ -> pF. */
class pFFromMoistureContent : public MaterialEvaluator {
public:
	explicit pFFromMoistureContent(const Material & mat);
	double operator()(double thetaL) const;
private:
	double m_thetaRef;
};

/*! θ -> Kv at the relative humidity of θ; -1 when the evaluation throws. */
class vaporPermeabilityFromMoistureContent : public MaterialEvaluator {
public:
	explicit vaporPermeabilityFromMoistureContent(const Material & mat);
	double operator()(double thetaL) const;
private:
	relativeHumidityFromMoistureContent m_rh;
};

/*! RH -> vapour diffusion resistance factor, with the vapour permeability of air at 293.15 K. */
class vaporDiffusionResistanceFromRelativeHumidity : public MaterialEvaluator {
public:
	explicit vaporDiffusionResistanceFromRelativeHumidity(const Material & mat);
	double operator()(double RH) const;
private:
	moistureContentFromRelativeHumidity m_theta;
};

/*! θ -> Kl; from the Kirchhoff potential for a material with diffusivity only. */
class liquidConductivityEvaluator : public MaterialEvaluator {
public:
	explicit liquidConductivityEvaluator(const Material & mat);
	double operator()(double thetaL) const;
};

/*! θ -> Dl; from Kl and the slope of the signed capillary pressure for a material with
	conductivity.
*/
class liquidDiffusivityEvaluator : public MaterialEvaluator {
public:
	explicit liquidDiffusivityEvaluator(const Material & mat);
	double operator()(double thetaL) const;
private:
	/*! Signed capillary pressure over θ, built at creation (empty when not needed or possible). */
	KOR::LinearSpline	m_pc;
};

/*! θ -> Kg; 0 for air tight materials. */
class airPermeabilityEvaluator : public MaterialEvaluator {
public:
	explicit airPermeabilityEvaluator(const Material & mat);
	double operator()(double thetaL) const;
};

/*! T -> λ of the dry material; the conductivity function gets T - 273.15. */
class dryThermalConductivityAtTemperature : public MaterialEvaluator {
public:
	explicit dryThermalConductivityAtTemperature(const Material & mat);
	double operator()(double T) const;
};

/*! θ -> λ at 293.15 K without ice. */
class thermalConductivityFromMoistureContent : public MaterialEvaluator {
public:
	explicit thermalConductivityFromMoistureContent(const Material & mat);
	double operator()(double thetaL) const;
};

/*! True when lgKl(Theta_l) has no points. */
bool hasNoLiquidConductivity(const MoistureTransport & mt);
/*! True when lgKl(Theta_l) and lgDl(Theta_l) both have points. */
bool hasConductivityAndDiffusivity(const MoistureTransport & mt);

} // namespace MM

#endif // MM_MaterialEvaluatorsH
