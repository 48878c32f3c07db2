/*	Moisture transport section: liquid and vapour transport and the Kirchhoff potential. */
#include "MM_MoistureTransport.h"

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

const char * const MSG_READ_CONTEXT			= "Error reading moisture transport material data!";
const char * const MSG_TOO_FEW_LINES		= "Error reading data for function '%1' because too less lines left.";
const char * const MSG_TEXT_FUNCTION_ERROR	= "Error reading data for function '%1' while %2.";
const char * const MSG_WRITE_DIRECTION		= "Invalid material transport direction type!";
const char * const MSG_INITIALIZING			= "Initializing moisture transport functions.\n";
const char * const MSG_NO_LIQUID_FUNCTION	= "Material is not water tight and no liquid transport function is given!";
const char * const MSG_INVALID_DIRECTION	= "Invalid value for material direction.";
const char * const MSG_PREPARE_CONTEXT		= "Error initializing moisture transport functionality for calculation.";
const char * const MSG_REQUIRE_KLEFF		= "Require KLEFF parameter for denormalization of Kl_Thetal spline.";
const char * const MSG_INVALID_KLEFF		= "Invalid KLEFF value (%1 s) for denormalization of Kl_Thetal spline, must be > 0 s.";
const char * const MSG_DENORM_KL			= "Denormalizing Kl(Theta_l) spline.\n";
const char * const MSG_REQUIRE_DLEFF		= "Require DLEFF parameter for denormalization of Dl_Thetal spline.";
const char * const MSG_INVALID_DLEFF		= "Invalid DLEFF value (%1 m2/s) for denormalization of Dl_Thetal spline, must be > 0 m2/s.";
const char * const MSG_DENORM_DL			= "Denormalizing Dl(Theta_l) spline.\n";
const char * const MSG_REQUIRE_MEW			= "Require MEW parameter for denormalization of Kv_Thetal spline.";
const char * const MSG_INVALID_MEW			= "Invalid MEW value (%1 -) for denormalization of Kv_Thetal spline, must be > 0.";
const char * const MSG_DENORM_KV			= "Denormalizing Kv(Theta_l) spline.\n";
const char * const MSG_DENORM_PARAMETER		= "Invalid or missing parameter %1 for denormalization of %2 spline.";
const char * const MSG_KL_NOT_MONOTONIC		= "Check for monotonic liquid conductivity function failed for material '%1'. Invalid spline data for lgKl(Thetal), found negative slope in interval #%2.";
const char * const MSG_DL_NOT_MONOTONIC		= "Check for monotonic liquid conductivity function failed for material '%1'. Invalid spline data for lgDl(Thetal), found negative slope in interval #%2.";
const char * const MSG_GENERATING_PSI		= "Generating Kirchhoff potential functions.\n";
const char * const MSG_CONVERTING_KL		= "Converting: Kl -> Psi\n";
const char * const MSG_CONVERTING_DL		= "Converting: Dl -> Psi\n";
const char * const MSG_PSI_ERROR			= "Error while generating Psi spline!";

const char * const MSG_CONDUCTIVITY_TABLE	= "%1 table over the moisture content: %2 cells, largest relative deviation %3.\n";
const char * const MSG_NO_CONDUCTIVITY_TABLE = "%1 table does not reach the relative deviation of %2: the function is evaluated directly.\n";

const char * const FUNCTION_CATEGORY		= "MoistureTransport::Functions";
const char * const SECTION_KEYWORD			= "MOISTURE_TRANSPORT";
const char * const MODEL_TEXT				= "standard vapor diffusion model";

/*! Tolerance of the normalisation tests. */
const double CHECK_TOLERANCE = 0.001;
/*! A normalised liquid (vapour) function starts (ends) at or below this log10 value. */
const double NORMALIZED_LOG_LIMIT = -5;

/*! Builds the table of 10^f(Theta_l) for the linear spline f over its points; exact is the
	function the table stands for. Tells the outcome (what names the function).
*/
void prepareConductivityTable(MM::HermiteTable & table, const KOR::LinearSpline & f,
							  const MM::HermiteTable::ExactFunction & exact, const char * what)
{
	const char * const FUNC_ID = "[MoistureTransport::prepareCalculation]";
	table.clear();
	if (table.buildPowerOfTen(f, 1, exact))
		KOR::message(KOR::FormatText(MSG_CONDUCTIVITY_TABLE).arg(what).arg(table.cellCount()).arg(table.largestDeviation()),
					 KOR::MSG_PROGRESS, FUNC_ID, 3);
	else
		KOR::message(KOR::FormatText(MSG_NO_CONDUCTIVITY_TABLE).arg(what).arg(MM::HermiteTable::DEFAULT_TOLERANCE),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
}

/*! Grid of the Kl integration: log10(-pl) from 10 down to 0 in 1000 steps. */
const double PSI_LOG_PL_START = 10;
const int PSI_STEPS = 1000;
const double PSI_LOG_STEP = 0.01;
/*! Liquid pressure up to which the over-saturated range is integrated (Kl path), Pa. */
const double PSI_OVERSATURATION_PRESSURE = 200000;
/*! Liquid pressure of the end point of the Dl path, Pa. */
const double PSI_DL_END_PRESSURE = 1000;
/*! Density of liquid water, kg/m3: the potential integrates rho_w * Dl. */
const double RHO_W = 1000;
/*! Largest ln(D_b / D_a) over one sub-interval of the Dl integration. The potential is linear
	between its points, so its slope there is the mean of rho_w * Dl over the sub-interval; for an
	exponential Dl that mean lies between D_a (1 - exp(-x))/x and D_a (exp(x) - 1)/x of the values
	at both ends, and x = 0.0198 keeps both within 1 % of every value in between.
*/
const double PSI_DL_MAX_LN_RATIO = 0.0198;

/*! Integral of a log-linear function from D_a to D_b over a width dx: dx (D_b - D_a)/ln(D_b/D_a),
	dx D_a when both are equal.
*/
double logLinearIntegral(double Da, double Db, double dx) {
	if (Da == Db)
		return Da*dx;
	return dx*(Db - Da)/std::log(Db/Da);
}

/*! Appends the points of Psi(Theta_l) = integral of rho_w Dl(Theta) dTheta from 0 on, Dl
	interpolated log-linearly between the points of lgDl as the material evaluates it and
	constant below the first point. Each interval is split so that no sub-interval changes
	Dl by more than the factor exp(PSI_DL_MAX_LN_RATIO). theta and psi hold the start point.
*/
void appendDiffusivityPotential(const KOR::LinearSpline & lgDl, std::vector<double> & theta, std::vector<double> & psi) {
	const std::vector<double> & x = lgDl.x();
	const std::vector<double> & y = lgDl.y();
	if (x.empty())
		return;
	// constant below the first point; a table that starts below 0 starts the potential there
	if (x.front() > theta.back()) {
		psi.push_back(psi.back() + RHO_W*std::pow(10.0, y.front())*(x.front() - theta.back()));
		theta.push_back(x.front());
	}
	else
		theta.back() = x.front();
	for (std::size_t i = 1; i < x.size(); ++i) {
		const double dx = x[i] - x[i-1];
		const double lnRatio = std::fabs(y[i] - y[i-1])*std::log(10.0);
		const std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(lnRatio/PSI_DL_MAX_LN_RATIO)));
		double Da = RHO_W*std::pow(10.0, y[i-1]);
		for (std::size_t k = 1; k <= n; ++k) {
			const double f = static_cast<double>(k)/static_cast<double>(n);
			const double Db = RHO_W*std::pow(10.0, y[i-1] + (y[i] - y[i-1])*f);
			const double xb = k == n ? x[i] : x[i-1] + dx*f;
			psi.push_back(psi.back() + logLinearIntegral(Da, Db, xb - theta.back()));
			theta.push_back(xb);
			Da = Db;
		}
	}
}

} // namespace


const double MoistureTransport::KV_MIN = 1e-20;
const double MoistureTransport::KV_AIR = DIFFUSION_COEFF_AIR/(GAS_CONSTANT_VAPOR*DIFFUSION_REFERENCE_TEMPERATURE);


MoistureTransport::MoistureTransport() :
	m_liquidModel(LM_NONE),
	m_vaporModel(VM_NONE),
	m_mewConstant(0),
	m_thetaPor(0)
{
	clear();
}


void MoistureTransport::clear() {
	MaterialFunctionBase::clear();
	m_liquidModel = LM_NONE;
	m_vaporModel = VM_NONE;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_kirchhoffFunction.clear();
	m_kirchhoffTable.clear();
	m_klTable.clear();
	m_kvTable.clear();
}


void MoistureTransport::read(const std::vector<std::string> & lines) {
	readSectionLines(lines, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[MoistureTransport::read]",
											MSG_READ_CONTEXT, true, MSG_TOO_FEW_LINES, MSG_TEXT_FUNCTION_ERROR));
}


void MoistureTransport::read(const std::string & data) {
	readSectionText(data, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[MoistureTransport::read]",
											MSG_READ_CONTEXT, true, MSG_TOO_FEW_LINES, MSG_TEXT_FUNCTION_ERROR));
}


void MoistureTransport::readBinary(std::istream & in) {
	readFunctionsBinary(in, m_functions, NUM_F, true);
}


void MoistureTransport::write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const {
	const char * const FUNC_ID = "[MoistureTransport::write]";
	try {
		std::string title;
		if (!directionalSectionTitle(SECTION_KEYWORD, direction, title)) {
			bool anyPoints = false;
			for (const KOR::LinearSpline & f : m_functions)
				anyPoints = anyPoints || !f.empty();
			if (anyPoints || !m_modelData.empty() || writeEmpty)
				out << '\n' << std::string(indent, ' ') << '[' << SECTION_KEYWORD;
			KOR::message(MSG_WRITE_DIRECTION, KOR::MSG_ERROR, FUNC_ID, -1);
			return;
		}
		writeSection(out, indent, title, m_functions, NUM_F, FUNCTION_CATEGORY, writeEmpty, true, 0);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
	}
}


void MoistureTransport::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, true);
}


double MoistureTransport::Kl(double Theta_l) const {
	return pow10(m_functions[F_lgKl_Thetal].value(Theta_l));
}


double MoistureTransport::Kv(double Theta_l, double RH) const {
	switch (m_vaporModel) {
		case VM_KV_FUNCTION :
			return pow10(m_functions[F_lgKv_Thetal].value(Theta_l));
		case VM_MEW_FUNCTION : {
			const double mu = m_functions[F_mew_RH].value(RH);
			const double kv = KV_AIR/mu*(m_thetaPor - Theta_l)/m_thetaPor;
			return std::max(kv, KV_MIN);
		}
		case VM_MEW_CONSTANT :
			return KvMewConstant(Theta_l);
		default :
			return 0;
	}
}


double MoistureTransport::kirchhoffPotential(double Theta_l) const {
	return m_kirchhoffFunction.value(Theta_l);
}


void MoistureTransport::prepareCalculation(const Material & mat, int direction) {
	const char * const FUNC_ID = "[MoistureTransport::prepareCalculation]";
	m_liquidModel = LM_NONE;
	m_vaporModel = VM_NONE;
	m_kirchhoffFunction.clear();
	m_kirchhoffTable.clear();
	m_klTable.clear();
	m_kvTable.clear();
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	try {
		denormalize(mat);

		const int flags = mat.m_identification.m_flags;
		if (!(flags & (MaterialIdentification::AIR | MaterialIdentification::WATER_TIGHT))) {
			if (!m_functions[F_lgKl_Thetal].empty())
				m_liquidModel = LM_KL_FUNCTION;
			else if (!m_functions[F_lgDl_Thetal].empty())
				m_liquidModel = LM_DL_FUNCTION;
			else
				throw KOR::Exception(MSG_NO_LIQUID_FUNCTION, FUNC_ID);
			checkLiquidFunctionMonotony(mat);
			prepareKichhoffPotential(mat);
			if (hasKlFunction())
				prepareConductivityTable(m_klTable, m_functions[F_lgKl_Thetal],
										 [this](double theta) { return Kl(theta); }, "Liquid conductivity");
		}

		if (!(flags & MaterialIdentification::VAPOR_TIGHT)) {
			if (flags & MaterialIdentification::AIR)
				m_thetaPor = 1.0;
			else {
				if (!mat.checkStorageParameter(Material::MP_THETA_POR, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
					return;
				m_thetaPor = mat.m_paraStorage[Material::MP_THETA_POR].m_value;
			}
			if (!m_functions[F_lgKv_Thetal].empty()) {
				m_vaporModel = VM_KV_FUNCTION;
				prepareConductivityTable(m_kvTable, m_functions[F_lgKv_Thetal],
										 [this](double theta) { return Kv(theta, 0); }, "Vapour permeability");
			}
			else if (!m_functions[F_mew_RH].empty())
				m_vaporModel = VM_MEW_FUNCTION;
			else {
				Material::ParaTransport mewPara;
				switch (direction) {
					case 0 : mewPara = Material::MP_MEW; break;
					case 1 : mewPara = Material::MP_MEW_V; break;
					case 2 : mewPara = Material::MP_MEW_W; break;
					default :
						throw KOR::Exception(MSG_INVALID_DIRECTION, FUNC_ID);
				}
				if (!mat.checkTransportParameter(mewPara, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
					return;
				m_mewConstant = mat.m_paraTransport[mewPara].m_value;
				m_vaporModel = VM_MEW_CONSTANT;
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_PREPARE_CONTEXT, FUNC_ID);
	}
}


void MoistureTransport::denormalize(const Material & mat) {
	const char * const FUNC_ID = "[MoistureTransport::denormalize]";
	const double thetaEff = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;

	// liquid functions: from (0, <= -5) up to (1, 0), relative to the value at effective saturation
	// the moisture axis is scaled by THETA_EFF (THETA_POR for lgKv): without it the
	// function would collapse into a single point, that is a constant
	const KOR::Parameter & effPara = mat.m_paraStorage[Material::MP_THETA_EFF];
	const bool thetaEffValid = !effPara.m_name.empty() && effPara.m_value > 0;
	const KOR::Parameter & porPara = mat.m_paraStorage[Material::MP_THETA_POR];
	const bool thetaPorValid = !porPara.m_name.empty() && porPara.m_value > 0;

	auto denormalizeLiquid = [&](KOR::LinearSpline & f, const KOR::Parameter & p, const char * msgRequire,
								 const char * msgInvalid, const char * msgDone, const char * functionName)
	{
		if (f.empty())
			return;
		if (!(std::fabs(f.x().front()) <= CHECK_TOLERANCE && std::fabs(f.x().back() - 1) <= CHECK_TOLERANCE &&
			  std::fabs(f.y().back()) <= CHECK_TOLERANCE && f.y().front() <= NORMALIZED_LOG_LIMIT))
			return;
		if (p.m_name.empty())
			throw KOR::Exception(msgRequire, FUNC_ID);
		if (!(p.m_value > 0))
			throw KOR::Exception(KOR::FormatText(msgInvalid).arg(p.m_value), FUNC_ID);
		if (!thetaEffValid)
			throw KOR::Exception(KOR::FormatText(MSG_DENORM_PARAMETER).arg("THETA_EFF").arg(functionName), FUNC_ID);
		std::vector<double> x = f.x();
		std::vector<double> y = f.y();
		const double shift = std::log10(p.m_value);
		for (double & v : x)
			v *= thetaEff;
		for (double & v : y)
			v += shift;
		KOR::message(msgDone, KOR::MSG_PROGRESS, FUNC_ID, 3);
		f.setValues(x, y);
	};
	denormalizeLiquid(m_functions[F_lgKl_Thetal], mat.m_paraTransport[Material::MP_KLEFF],
					  MSG_REQUIRE_KLEFF, MSG_INVALID_KLEFF, MSG_DENORM_KL, "lgKl(Theta_l)");
	denormalizeLiquid(m_functions[F_lgDl_Thetal], mat.m_paraTransport[Material::MP_DLEFF],
					  MSG_REQUIRE_DLEFF, MSG_INVALID_DLEFF, MSG_DENORM_DL, "lgDl(Theta_l)");

	// vapour function: from (0, 0) down to (1, <= -5), relative to the permeability of the dry material
	KOR::LinearSpline & fv = m_functions[F_lgKv_Thetal];
	if (!fv.empty() &&
		std::fabs(fv.x().front()) <= CHECK_TOLERANCE && std::fabs(fv.x().back() - 1) <= CHECK_TOLERANCE &&
		std::fabs(fv.y().front()) <= CHECK_TOLERANCE && fv.y().back() <= NORMALIZED_LOG_LIMIT)
	{
		const KOR::Parameter & mew = mat.m_paraTransport[Material::MP_MEW];
		if (mew.m_name.empty())
			throw KOR::Exception(MSG_REQUIRE_MEW, FUNC_ID);
		if (!(mew.m_value > 0))
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_MEW).arg(mew.m_value), FUNC_ID);
		if (!thetaPorValid)
			throw KOR::Exception(KOR::FormatText(MSG_DENORM_PARAMETER).arg("THETA_POR").arg("lgKv(Theta_l)"), FUNC_ID);
		const double thetaPor = porPara.m_value;
		const double shift = std::log10(KV_AIR/mew.m_value);
		std::vector<double> x = fv.x();
		std::vector<double> y = fv.y();
		for (double & v : x)
			v *= thetaPor;
		for (double & v : y)
			v += shift;
		KOR::message(MSG_DENORM_KV, KOR::MSG_PROGRESS, FUNC_ID, 3);
		fv.setValues(x, y);
	}
}


void MoistureTransport::checkLiquidFunctionMonotony(const Material & mat) const {
	const char * const FUNC_ID = "[MoistureTransport::checkLiquidFunctionMonotony]";
	const KOR::LinearSpline * f = nullptr;
	const char * msg = nullptr;
	std::string name;
	if (m_liquidModel == LM_KL_FUNCTION) {
		f = &m_functions[F_lgKl_Thetal];
		msg = MSG_KL_NOT_MONOTONIC;
		name = mat.m_identification.m_name.string("en", true);
	}
	else if (m_liquidModel == LM_DL_FUNCTION) {
		f = &m_functions[F_lgDl_Thetal];
		msg = MSG_DL_NOT_MONOTONIC;
		name = mat.m_filename.isValid() ? mat.m_filename.filename().str() : std::string();
	}
	else
		return;
	const std::vector<double> & s = f->slopes();
	for (std::size_t i = 0; i < s.size(); ++i) {
		if (s[i] < 0) {
			KOR::FormatText text(msg);
			text.arg(name).arg(static_cast<unsigned int>(i));
			if (strictMaterialChecks())
				throw KOR::Exception(text, FUNC_ID);
			KOR::message(text, KOR::MSG_WARNING, FUNC_ID, 1);
			return;
		}
	}
}


void MoistureTransport::prepareKichhoffPotential(const Material & mat) {
	const char * const FUNC_ID = "[MoistureTransport::prepareKichhoffPotential]";
	KOR::message(MSG_GENERATING_PSI, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	m_kirchhoffFunction.clear();
	if (m_liquidModel != LM_KL_FUNCTION && m_liquidModel != LM_DL_FUNCTION)
		return; // no liquid transport: nothing to build

	const MoistureStorage & storage = mat.m_moistureStorage;
	const double T = PREPARATION_TEMPERATURE;
	std::vector<double> theta(1, 0.0);
	std::vector<double> psi(1, 0.0);
	try {
		if (m_liquidModel == LM_KL_FUNCTION) {
			KOR::message(MSG_CONVERTING_KL, KOR::MSG_PROGRESS, FUNC_ID, 3);
			const KOR::LinearSpline & lgKl = m_functions[F_lgKl_Thetal];
			theta.reserve(PSI_STEPS + 3);
			psi.reserve(PSI_STEPS + 3);
			double pl0 = -std::pow(10.0, PSI_LOG_PL_START);
			double theta0 = storage.Thetal_pl(pl0, T);
			double K0 = std::pow(10.0, lgKl.value(theta0));
			for (int k = 1; k <= PSI_STEPS; ++k) {
				const double pl = -std::pow(10.0, PSI_LOG_PL_START - PSI_LOG_STEP*k);
				const double th = storage.Thetal_pl(pl, T);
				const double K = std::pow(10.0, lgKl.value(th));
				const double p = psi.back() + (K + K0)*0.5*(pl - pl0);
				// only rising moisture contents are kept; otherwise the next trapezoid
				// starts again at the last accepted point
				if (th > theta.back()) {
					theta.push_back(th);
					psi.push_back(p);
					pl0 = pl;
					theta0 = th;
					K0 = K;
				}
			}
			const double thetaEff = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
			if (thetaEff - theta0 > 1e-6) {
				const double p = psi.back() + (0 - pl0)*K0;
				theta.push_back(thetaEff);
				psi.push_back(p);
			}
			const double p = psi.back() + K0*PSI_OVERSATURATION_PRESSURE;
			theta.push_back(storage.Thetal_pl(PSI_OVERSATURATION_PRESSURE, T));
			psi.push_back(p);
		}
		else {
			KOR::message(MSG_CONVERTING_DL, KOR::MSG_PROGRESS, FUNC_ID, 3);
			appendDiffusivityPotential(m_functions[F_lgDl_Thetal], theta, psi);
			// above the last point the diffusivity stays at its last value, as in the evaluation
			const double theta1 = storage.Thetal_pl(PSI_DL_END_PRESSURE, T);
			const double lastD = RHO_W*std::pow(10.0, m_functions[F_lgDl_Thetal].y().back());
			const double p = psi.back() + (theta1 - theta.back())*lastD;
			theta.push_back(theta1);
			psi.push_back(p);
		}
		m_kirchhoffFunction.setValues(theta, psi);
	}
	catch (KOR::Exception & ex) {
		m_kirchhoffFunction.clear();
		throw KOR::Exception(ex, MSG_PSI_ERROR, FUNC_ID);
	}
	if (!m_kirchhoffFunction.valid()) {
		m_kirchhoffFunction.clear();
		throw KOR::Exception(MSG_PSI_ERROR, FUNC_ID);
	}
	m_kirchhoffTable.buildLinear(m_kirchhoffFunction);
}

} // namespace MM
