/*	Numerical settings of a simulation run.

	Time step limits, tolerances, iteration limits and band widths, and the choice of
	time integrator, linear equation solver and preconditioner. The Init section passes its
	"SolverParameter" child to readXML(); the simulation model takes all its numerical
	choices from here.
*/
#ifndef VALLORN_SolverSettingsH
#define VALLORN_SolverSettingsH

#include "KOR_Flag.h"
#include "KOR_Parameter.h"

class TiXmlElement;

namespace VALLORN {

/*! Solver choices and limits. Plain value type. */
class SolverSettings {
public:
	/*! Parameters, keyword category "SolverSettings::para_t". */
	enum para_t {
		P_MaxTimeStep,					///< Default 30 min.
		P_MinTimeStep,					///< Default 1e-10 s.
		P_InitialTimeStep,				///< Default 0.01 s.
		P_RelTol,						///< Default 1e-5 ---.
		P_AbsTolEnergy,					///< Default 1 J.
		P_AbsTolMoisture,				///< Default 1e-6 kg.
		P_AbsTolAir,					///< Default 1e-6 kg.
		P_AbsTolSalt,					///< Default 1e-12 kg.
		P_AbsTolPollutant,				///< Default 1e-10 kg.
		P_NonlinSolverConvCoeff,		///< Not given by default.
		P_IterativeSolverConvCoeff,		///< Default 0.08 ---.
		P_MaxOrder,						///< Default 5 ---.
		P_MaxNonlinIter,				///< Default 3 ---.
		P_MaxKrylovDim,					///< Default 10 ---.
		P_LESBandWidth,					///< Not given by default.
		P_PreBandWidth,					///< Not given by default.
		P_PreILUWidth,					///< Not given by default.
		P_ErrorWeightVolumeExponent,	///< Not given by default (0: error weights without element volumes).
		NUM_P
	};

	/*! Flags, keyword category "SolverSettings::flag_t"; both on by default. */
	enum flag_t {
		F_UseStabilityLimitDetection,
		F_EnableAutoIntegratorReinitHeuristic,
		NUM_F
	};

	/*! Time integrators, keyword category "SolverSettings::integrator_t". */
	enum integrator_t {
		I_CVODE,
		I_ExplicitEuler,
		I_ImplicitEuler,
		I_ADI,
		I_RK,
		I_Auto,
		NUM_I
	};

	/*! Linear equation solvers, keyword category "SolverSettings::lesSolver_t". */
	enum lesSolver_t {
		LES_BTridiag,
		LES_Band,
		LES_Dense,
		LES_KLU,
		LES_GMRES,
		LES_BiCGStab,
		LES_Auto,
		NUM_LES
	};

	/*! Preconditioners, keyword category "SolverSettings::precond_t". */
	enum precond_t {
		PC_BTridiag,
		PC_Band,
		PC_ILU,
		PC_ADI,
		PC_ADIBoth,
		PC_ADISparse,
		PC_None,
		PC_NoneWithJac,
		PC_Auto,
		NUM_PC
	};

	/*! The defaults listed at para_t, both flags on, all three choices Auto. */
	SolverSettings();

	/*! Reads a "SolverParameter" element: children "Integrator", "LESSolver", "Preconditioner"
		(keyword texts), "KOR:Parameter" and "KOR:Flag", each optional and in any order. Another
		tag gives the warning "Unknown element '%1' in 'SolverParameter' section." and is skipped.
		Throws KOR::Exception ("[SolverSettings::readXML]") wrapped in "Invalid format of xml
		element '%1' in section 'SolverParameter'"; children read before the failure are kept.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "SolverParameter" element, unless everything equals the defaults: "Integrator"
		and "Preconditioner" in the complete form or when not Auto, "LESSolver" when not Auto,
		then the given parameters and flags (in the compact form only those that differ).
	*/
	void writeXML(TiXmlElement * parent, bool writeCompleteForm) const;

	/*! True when the integrator, the linear equation solver, the preconditioner, any of the
		parameters (KOR::Parameter::operator!=) or any of the flags differ.
	*/
	bool operator!=(const SolverSettings & other) const;
	/*! Negation of operator!=. */
	bool operator==(const SolverSettings & other) const { return !operator!=(other); }

	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter	m_para[NUM_P];
	/*! Flags, indexed by flag_t. */
	KOR::Flag		m_flag[NUM_F];
	/*! Time integrator. */
	integrator_t	m_integrator = I_Auto;
	/*! Linear equation solver. */
	lesSolver_t		m_lesSolver = LES_Auto;
	/*! Preconditioner. */
	precond_t		m_preconditioner = PC_Auto;
};

} // namespace VALLORN

#endif // VALLORN_SolverSettingsH
