/*	Heat transport section of a material. */
#include "MM_ThermalTransport.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

// Computes the heat conductivity of one material direction from moisture content, temperature and
// ice content. prepareCalculation() first converts normalised functions to absolute values, then
// picks a model from the functions that have points, and finally compares them with the material
// constants. lambda() relies on the model, dry conductivity and flags stored there, so preparation
// has to come first; before it the model is none and the result is 0. Disagreement with the
// constants leads to warnings, while failed scaling or an invalid direction throws.
const char * const MSG_READ_CONTEXT			= "Error reading thermal transport data!";
const char * const MSG_INITIALIZING			= "Initializing thermal transport functions.\n";
const char * const MSG_INVALID_DIRECTION	= "Invalid value for material direction.";
const char * const MSG_PREPARE_CONTEXT		= "Error initializing thermal transport functionality for calculation.";
const char * const MSG_WRITE_DIRECTION		= "Invalid material transport direction type!";
const char * const MSG_DENORM_THETAL		= "Denormalizing lambda(Theta_l) spline.\n";
const char * const MSG_DENORM_T				= "Denormalizing lambda(T) spline.\n";
const char * const MSG_DENORM_THETAL_ERROR	= "Error creating denormalized lambda(Theta_l) spline.";
const char * const MSG_DENORM_T_ERROR		= "Error creating denormalized lambda(T) spline.";
const char * const MSG_DENORM_PARAMETER		= "Invalid or missing parameter %1 for denormalization of %2 spline.";
const char * const MSG_MIN_THETA			= "Material '%1' has an invalid lambda(Theta_l) spline:\nThe minimum Theta_l value (%2 m3/m3) should be zero!";
const char * const MSG_MAX_THETA			= "Material '%1' has an invalid lambda(Theta_l) spline:\nThe maximum Thetal value (%2 m3/m3) should be equal to 'THETA_EFF' (%3 m3/m3)!";
const char * const MSG_LAMBDA_AT_ZERO		= "Material '%1' has an invalid lambda(Theta_l) spline:\nThe lambda-value (%2 W/mK) at zero must match LAMBDA (%3 W/mK)!";
const char * const MSG_LAMBDA_AT_23			= "Material '%1' has an invalid lambda(T) spline:\nThe lambda-value (%2 W/mK) at 23 C must match LAMBDA (%3 W/mK)!";

const char * const FUNCTION_CATEGORY		= "ThermalTransport::Functions";
const char * const SECTION_KEYWORD			= "HEAT_TRANSPORT";
const char * const MODEL_TEXT				= "thermal transport model";

/*! Temperature in C at which lambda(T) is compared with LAMBDA. */
const double REFERENCE_TEMPERATURE_C = 23;
/*! Contribution of ice to the conductivity in W/(m K) per m3/m3 of ice. */
const double ICE_CONDUCTIVITY_FACTOR = 2.33;
/*! Density ratio ice / water, converts an ice content into a water content. */
const double ICE_WATER_DENSITY_RATIO = 916.7/1000;
/*! Slope of the linear model in W/(m K) per m3/m3 of water. */
const double LINEAR_MOISTURE_FACTOR = 0.56;
/*! Tolerance of the normalisation and consistency tests. */
const double CHECK_TOLERANCE = 0.001;

} // namespace


// m_lambdaDry gets its start value here because clear() leaves it alone. A leftover value does no
// harm after clear(), since lambda() returns 0 for MODEL_NONE.
ThermalTransport::ThermalTransport() :
	m_model(MODEL_NONE),
	m_lambdaDry(0),
	m_noMoisture(true),
	m_normalized(false)
{
	clear();
}


void ThermalTransport::clear() {
	MaterialFunctionBase::clear();
	m_model = MODEL_NONE;
	m_noMoisture = true;
	m_normalized = false;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_lambdaTable.clear();
}


void ThermalTransport::read(const std::vector<std::string> & lines) {
	readSectionLines(lines, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[ThermalTransport::read]",
											MSG_READ_CONTEXT));
}


void ThermalTransport::read(const std::string & data) {
	readSectionText(data, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[ThermalTransport::read]",
											MSG_READ_CONTEXT));
}


void ThermalTransport::readBinary(std::istream & in) {
	// The last argument has to equal the one in writeBinary(); it adds the model part that the
	// thermal storage section leaves out.
	readFunctionsBinary(in, m_functions, NUM_F, true);
}


void ThermalTransport::write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const {
	writeDirectionalSection(out, indent, SECTION_KEYWORD, direction, m_functions, NUM_F, FUNCTION_CATEGORY,
							writeEmpty, "[ThermalTransport::write]", MSG_WRITE_DIRECTION);
}


void ThermalTransport::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, true);
}


// Selects the formula by m_model. T is in K, while the temperature functions are tabulated in C.
// The ice term 2.33 Theta_ice is added in the linear and the combined model, and in the moisture
// model when there is no ice function. The pure temperature model uses neither moisture nor ice.
double ThermalTransport::lambda(double Theta_l, double T, double Theta_ice) const {
	// Without a usable THETA_EFF the material counts as dry, whatever moisture the caller passes;
	// the ice content is not reset.
	if (m_noMoisture)
		Theta_l = 0;
	const double Tc = T - 273.15;
	const double ice = ICE_CONDUCTIVITY_FACTOR*Theta_ice;
	switch (m_model) {
		case MODEL_THETAL : {
			const KOR::LinearSpline & fl = m_functions[F_lambda_Thetal];
			double v = fl.value(Theta_l);
			if (Theta_ice <= 0)
				return v;
			const KOR::LinearSpline & fice = m_functions[F_lambda_Thetaice];
			if (fice.empty())
				return v + ice;
			// Total water content with the ice converted to liquid volume: 0.2 liquid and 0.1 ice
			// give 0.2 + 0.1*0.9167 = 0.29167. Theta_ice is above 0 here, so for a non-negative
			// Theta_l the division below has a positive divisor.
			const double thetaW = Theta_l + Theta_ice*ICE_WATER_DENSITY_RATIO;
			// Caps the lookup at the larger end point of the two functions, because the sum of
			// water and ice can exceed the tabulated range.
			const double x = std::min(std::max(fice.x().back(), fl.x().back()), thetaW);
			const double w = (thetaW - Theta_ice)/thetaW;
			return w*fl.value(x) + (1 - w)*fice.value(x);
		}
		case MODEL_T :
			return m_functions[F_lambda_T].value(Tc);
		case MODEL_THETAL_T :
			// Normalised functions are pure factors and need LAMBDA once: 0.5*1.2*2 = 1.2 W/(m K).
			if (m_normalized)
				return m_lambdaDry*m_functions[F_lambda_T].value(Tc)*m_functions[F_lambda_Thetal].value(Theta_l) + ice;
			// Absolute functions both contain the dry conductivity, so their product holds it
			// twice and one is divided out: 0.6*1.0/0.5 = 1.2, the same result as in the
			// normalised case. The divisor has passed the range check of prepareCalculation().
			return m_functions[F_lambda_T].value(Tc)*m_functions[F_lambda_Thetal].value(Theta_l)/m_lambdaDry + ice;
		case MODEL_LINEAR :
			// With LAMBDA 0.5, Theta_l 0.1 and Theta_ice 0.05 this gives 0.056 + 0.5 + 0.1165 =
			// 0.6725 W/(m K).
			return LINEAR_MOISTURE_FACTOR*Theta_l + m_lambdaDry + ice;
		default :
			return 0;
	}
}


// The order matters: scaling comes before the model choice and the limit checks, which expect
// absolute values. The model is set last among the parameters, so an error or early return before
// that point leaves MODEL_NONE.
void ThermalTransport::prepareCalculation(const Material & mat, int direction) {
	const char * const FUNC_ID = "[ThermalTransport::prepareCalculation]";
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	try {
		m_model = MODEL_NONE;
		m_normalized = false;
		m_lambdaTable.clear();
		// Runs ahead of the tolerant conductivity check below, so a normalised single function
		// without LAMBDA throws, although a missing conductivity is otherwise accepted.
		denormalize(mat);

		// A missing or out-of-range THETA_EFF is no error; it switches lambda() to the dry
		// material.
		m_noMoisture = !mat.checkStorageParameter(Material::MP_THETA_EFF, MODEL_TEXT, FUNC_ID,
												  MIN_POSITIVE_PARAMETER, MAX_DOUBLE);
		Material::ParaTransport lambdaPara;
		switch (direction) {
			case 0 : lambdaPara = Material::MP_LAMBDA; break;
			case 1 : lambdaPara = Material::MP_LAMBDA_V; break;
			case 2 : lambdaPara = Material::MP_LAMBDA_W; break;
			default :
				throw KOR::Exception(MSG_INVALID_DIRECTION, FUNC_ID);
		}
		// a missing conductivity is no error: the section stays without model (lambda = 0)
		if (!mat.checkTransportParameter(lambdaPara, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
			return;
		m_lambdaDry = mat.m_paraTransport[lambdaPara].m_value;

		const bool hasThetal = hasPoints(m_functions[F_lambda_Thetal]);
		const bool hasT = hasPoints(m_functions[F_lambda_T]);
		if (!hasThetal && !hasT)
			m_model = MODEL_LINEAR;
		else if (!hasThetal)
			m_model = MODEL_T;
		else if (!hasT)
			m_model = MODEL_THETAL;
		else {
			m_model = MODEL_THETAL_T;
			const double g = m_functions[F_lambda_Thetal].value(0);
			const double h = m_functions[F_lambda_T].value(REFERENCE_TEMPERATURE_C);
			// Both functions must be 1 at their reference points (zero moisture and 23 C). The
			// tolerance is much tighter than in denormalize(), which leaves such a pair unscaled
			// because it handles a function that stands alone.
			m_normalized = (std::fabs(g - h) <= 1e-10 && std::fabs(g - 1) <= 1e-10);
		}
		// The table covers the moisture function by itself. For a dry material lambda() holds
		// Theta_l at 0, which a table over the real moisture content would not reproduce.
		if (m_model == MODEL_THETAL && !m_noMoisture)
			m_lambdaTable.buildLinear(m_functions[F_lambda_Thetal]);
		checkLimits(mat);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_PREPARE_CONTEXT, FUNC_ID);
	}
}


// Recognises a normalised function by its values and rewrites it in absolute units. Each branch
// requires that the other function has no points, so at most one of them runs. After moisture
// scaling the x axis ends at THETA_POR, so a repeated call leaves the function alone unless
// THETA_POR is itself within 0.001 of 1.
void ThermalTransport::denormalize(const Material & mat) {
	const char * const FUNC_ID = "[ThermalTransport::denormalize]";
	KOR::LinearSpline & fl = m_functions[F_lambda_Thetal];
	KOR::LinearSpline & fT = m_functions[F_lambda_T];
	const double lambda0 = mat.m_paraTransport[Material::MP_LAMBDA].m_value;
	// Normalised means that x runs from 0 to 1 and the first y is 1, each within 0.001.
	if (hasPoints(fl) && !hasPoints(fT) &&
		std::fabs(fl.x().front()) <= CHECK_TOLERANCE &&
		std::fabs(fl.x().back() - 1) <= CHECK_TOLERANCE &&
		std::fabs(fl.y().front() - 1) <= CHECK_TOLERANCE)
	{
		// scaling with a missing porosity or conductivity would turn the function into a
		// constant or zero conductivity: refuse it
		const KOR::Parameter & por = mat.m_paraStorage[Material::MP_THETA_POR];
		const KOR::Parameter & lam = mat.m_paraTransport[Material::MP_LAMBDA];
		// An empty name marks a parameter that was not set, and !(value > 0) also catches NaN.
		// THETA_POR is tested first and is the one reported when both are missing.
		const char * missing = (por.m_name.empty() || !(por.m_value > 0)) ? "THETA_POR" :
							   (lam.m_name.empty() || !(lam.m_value > 0)) ? "LAMBDA" : nullptr;
		if (missing != nullptr)
			throw KOR::Exception(KOR::Exception(KOR::FormatText(MSG_DENORM_PARAMETER).arg(missing).arg("lambda(Theta_l)"), FUNC_ID),
								 MSG_DENORM_THETAL_ERROR, FUNC_ID);
		const double thetaPor = por.m_value;
		// Works on copies, as both axes change. With THETA_POR 0.3 and LAMBDA 0.5, the point (1,
		// 3) becomes (0.3, 1.5).
		std::vector<double> x = fl.x();
		std::vector<double> y = fl.y();
		for (double & v : x)
			v *= thetaPor;
		for (double & v : y)
			v *= lambda0;
		KOR::message(MSG_DENORM_THETAL, KOR::MSG_PROGRESS, FUNC_ID, 2);
		try {
			fl.setValues(x, y);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_DENORM_THETAL_ERROR, FUNC_ID);
		}
	}
	if (!hasPoints(fl) && hasPoints(fT) &&
		std::fabs(fT.value(REFERENCE_TEMPERATURE_C) - 1) <= CHECK_TOLERANCE)
	{
		const KOR::Parameter & lam = mat.m_paraTransport[Material::MP_LAMBDA];
		if (lam.m_name.empty() || !(lam.m_value > 0))
			throw KOR::Exception(KOR::Exception(KOR::FormatText(MSG_DENORM_PARAMETER).arg("LAMBDA").arg("lambda(T)"), FUNC_ID),
								 MSG_DENORM_T_ERROR, FUNC_ID);
		// The temperatures stay as they are and just the factors are scaled: with LAMBDA 0.04 a
		// factor of 1.1 becomes 0.044 W/(m K).
		std::vector<double> x = fT.x();
		std::vector<double> y = fT.y();
		for (double & v : y)
			v *= lambda0;
		KOR::message(MSG_DENORM_T, KOR::MSG_PROGRESS, FUNC_ID, 2);
		try {
			fT.setValues(x, y);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, MSG_DENORM_T_ERROR, FUNC_ID);
		}
	}
}


// Compares the functions of the chosen model with the material constants and reports each
// deviation above 0.001 as a warning; the functions and the model stay unchanged. It needs
// m_model, m_lambdaDry and m_noMoisture from prepareCalculation().
void ThermalTransport::checkLimits(const Material & mat) const {
	const char * const FUNC_ID = "[ThermalTransport::checkLimits]";
	const double thetaEff = m_noMoisture ? 0 : mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
	const std::string name = mat.m_identification.m_name.string("en", false);
	const KOR::LinearSpline & fl = m_functions[F_lambda_Thetal];
	const KOR::LinearSpline & fT = m_functions[F_lambda_T];

	// Reads the first point directly, so it may be called just for models in which lambda(Theta_l)
	// has points.
	auto checkThetalAtZero = [&]() {
		if (std::fabs(fl.y().front() - m_lambdaDry) > CHECK_TOLERANCE)
			KOR::message(KOR::FormatText(MSG_LAMBDA_AT_ZERO).arg(name).arg(fl.y().front()).arg(m_lambdaDry),
						 KOR::MSG_WARNING, FUNC_ID, 2);
	};
	auto checkTAt23 = [&]() {
		const double v = fT.value(REFERENCE_TEMPERATURE_C);
		if (std::fabs(v - m_lambdaDry) > CHECK_TOLERANCE)
			KOR::message(KOR::FormatText(MSG_LAMBDA_AT_23).arg(name).arg(v).arg(m_lambdaDry),
						 KOR::MSG_WARNING, FUNC_ID, 2);
	};

	switch (m_model) {
		case MODEL_THETAL :
			if (std::fabs(fl.x().front()) > CHECK_TOLERANCE)
				KOR::message(KOR::FormatText(MSG_MIN_THETA).arg(name).arg(fl.x().front()), KOR::MSG_WARNING, FUNC_ID, 2);
			// Skipped for a dry material, which has no THETA_EFF to compare with. A function
			// scaled by denormalize() ends at THETA_POR, so it is reported when THETA_EFF differs
			// from that, for instance 0.3 against 0.25.
			if (!m_noMoisture && std::fabs(fl.x().back() - thetaEff) > CHECK_TOLERANCE)
				KOR::message(KOR::FormatText(MSG_MAX_THETA).arg(name).arg(fl.x().back()).arg(thetaEff), KOR::MSG_WARNING, FUNC_ID, 2);
			checkThetalAtZero();
			break;
		case MODEL_T :
			checkTAt23();
			break;
		case MODEL_THETAL_T :
			// Normalised functions are 1 at the reference points, so comparing them with LAMBDA
			// would warn for nearly every material.
			if (!m_normalized) {
				checkThetalAtZero();
				checkTAt23();
			}
			break;
		// The linear model has no function to compare, as it takes its dry value straight from the
		// parameter.
		default :
			break;
	}
}

} // namespace MM
