/*	Moisture storage section: conversions and preparation. */
#include "MM_MoistureStorage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_LinearSplineGenerator.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_SplineAccess.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const MSG_READ_CONTEXT			= "Error reading moisture storage material data!";
// The same condition is worded twice with different spelling: the _S text is thrown by
// Thetal_pl(), the _Z text by pl_Thetal(). Both mean that no successful prepareCalculation() has
// set a usable m_type.
const char * const MSG_UNSUPPORTED_TYPE_S	= "Unsupported type of moisture storage function or missing initialisation.";
const char * const MSG_UNSUPPORTED_TYPE_Z	= "Unsupported type of moisture storage function or missing initialization.";
const char * const MSG_INVALID_MRC_TYPE		= "Invalid MRC function type.";
const char * const MSG_NO_CONVERGENCE		= "Error converging on rMRC calculation with given number of iteration. Returning best bet so far (may lead to Newton convergence errors).";
const char * const MSG_INITIALIZING			= "Initializing moisture storage functions.\n";
const char * const MSG_NO_REVERSE			= "Cannot create reverse function of Thetal(RH) function.";
const char * const MSG_TOO_MANY_MODELS		= "There must not be more than one moisture storage model parameter section.";
const char * const MSG_UNKNOWN_MRC_MODEL	= "Unknown MRC model type '%1'.";
const char * const MSG_VG_NOT_SUPPORTED		= "VAN GENUCHTEN Model is recognized, but not supported yet.";
const char * const MSG_GENERATING_GAUSS		= "Generating MRC spline data from GAUSS model.\n";
const char * const MSG_GAUSS_GENERATED		= "MRC spline generated with %1 points.\n";
const char * const MSG_UNFAVORABLE			= "Moisture storage function may be numerically unfavorable: high-moisture slope ratio is %1 and the last interval contains %2% of Theta_Eff.\n";
const char * const MSG_CUBIC_DISABLED		= "Cubic reverse MRC transition disabled at compile time.\n";
const char * const MSG_PRESSURE_TABLE		= "Liquid pressure table over the moisture content: %1 cells, largest relative deviation %2.\n";
const char * const MSG_NO_PRESSURE_TABLE	= "Liquid pressure table does not reach the relative deviation of %1: the pressure is evaluated from the storage function directly.\n";
const char * const MSG_PREPARE_CONTEXT		= "Error initializing moisture storage functionality for calculation.";
const char * const MSG_DENORM_THETAL_PC		= "Denormalizing Theta_l(pC) spline.\n";
const char * const MSG_DENORM_PC_THETAL		= "Denormalizing pC(Theta_l) spline.\n";
const char * const MSG_CHECKING_LIMITS		= "Checking parameter and function limits.\n";
const char * const MSG_F0_POSITIVE_SLOPE	= "Invalid spline data for Theta_l(pC), found positive slope in interval #%1.";
const char * const MSG_F0_MAX_THETA			= "Material has an invalid Theta_l(pC) spline: the maximum Theta_l value (%1 m3/m3) must be equal to 'THETA_EFF' (%2 m3/m3)!";
const char * const MSG_F0_MIN_THETA			= "Material has an invalid Theta_l(pC) spline: the minimum Thetal value (%1 m3/m3) must be zero!";
const char * const MSG_F0_MIN_PC			= "Material has an invalid Theta_l(pC) spline: the minimum pC value (%1 logPa) must be zero!";
const char * const MSG_F1_POSITIVE_SLOPE	= "Invalid spline data for pC(Theta_l), found positive slope in interval #%1.";
const char * const MSG_F1_MAX_THETA			= "Material has an invalid pC(Theta_l) spline: the maximum Thetal value (%1 m3/m3) must be equal to 'THETA_EFF' (%2 m3/m3)!";
const char * const MSG_F1_MIN_THETA			= "Material has an invalid pC(Theta_l) spline: the minimum Thetal value (%1 m3/m3) must be zero!";
const char * const MSG_F1_MIN_PC			= "Material has an invalid pC(Theta_l) spline: the minimum pC value (%1 logPa) must be zero!";
const char * const MSG_F2_NEGATIVE_SLOPE	= "Invalid spline data for Theta_l(rh), found negative slope in interval #%1.";
const char * const MSG_REV_NEGATIVE_SLOPE	= "Invalid spline data for rh(Theta_l), found negative slope in interval #%1.";
const char * const MSG_REVERSE_CHECK		= "Performing consistency check between storage functions.\n";
const char * const MSG_RMRC_POINT			= "pC = %1 -> Theta_l = %2 m3/m3 --(rMRC)-> pC = %3.\n";
const char * const MSG_RMRC_ERRORS			= "Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (%1 errors in rMRC check).";
const char * const MSG_MRC_POINT			= "Theta_l = %1 m3/m3 -> pC = %2 --(MRC)-> Theta_l = %3 m3/m3\n";
const char * const MSG_MRC_ERRORS			= "Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (%1 errors in MRC check).";

const char * const FUNCTION_CATEGORY		= "MoistureStorage::Functions";
const char * const MODEL_TYPES_CATEGORY		= "MoistureStorage::ModelTypes";
const char * const SECTION_KEYWORD			= "MOISTURE_STORAGE";
const char * const MODEL_TEXT				= "moisture storage models";

/*! Slope of the over-saturation branch in m3/m3 per Pa. */
const double OVERSATURATION_SLOPE = 0.0001;
/*! Product of water density and gas constant of water vapour, in J/(m3 K). */
const double RHO_W_R_V = RHO_WATER*GAS_CONSTANT_VAPOR;
/*! log pC at which a storage function that ends dry is extended, and of oven-dry material. */
const double LOG_PC_DRY = 12;
/*! log pC returned by the iterative inversion for a moisture content of 0. */
const double LOG_PC_ZERO_MOISTURE = 14;
/*! Tolerance of the normalisation and consistency tests. */
const double CHECK_TOLERANCE = 0.001;
/*! Passes of the secant iteration (the counter runs from 1 while below this number). */
const int MAX_SECANT_PASSES = 50;
/*! Significant digits of the written functions. */
const int WRITE_PRECISION = 12;

/*! Parameters of the spline generation of the GAUSS model. */
const double GAUSS_LOGPC_MIN	= 0;
// The generated points end at this log pC. prepareStorageFunction() then appends the point
// (LOG_PC_DRY, 0), so between 10 and 12 the content falls linearly to 0.
const double GAUSS_LOGPC_MAX	= 10;
const double GAUSS_ABS_TOL		= 1e-5;
const double GAUSS_REL_TOL		= 1e-4;
const unsigned int GAUSS_MAX_POINTS = 10000;
const double GAUSS_INTEGRATION_TOL = 1e-7;

/*! Multiplies either the x values (scaleX) or the y values of a spline by a factor. */
void scaleSplineValues(KOR::LinearSpline & f, double factor, bool scaleX) {
	// Both vectors are copied because setValues() takes the complete point set. A positive factor
	// keeps the order of the x values when scaleX is set.
	std::vector<double> x = f.x();
	std::vector<double> y = f.y();
	for (double & v : scaleX ? x : y)
		v *= factor;
	f.setValues(x, y);
}

} // namespace


// The effective moisture content, saturation limit and limit pressure are placeholders here;
// prepareStorageFunction() sets them from the material.
MoistureStorage::MoistureStorage() :
	m_type(ST_NONE),
	m_thetaEff(0),
	m_overSaturationSlope(OVERSATURATION_SLOPE),
	m_saturationLimit(0),
	m_limitPressure(0)
{
	clear();
}


// Returns the section to the unprepared state. The saturation limit and limit pressure keep their
// last values, but with m_type at ST_NONE both Thetal_pl() and pl_Thetal() throw before they use
// them.
void MoistureStorage::clear() {
	MaterialFunctionBase::clear();
	m_type = ST_NONE;
	m_overSaturationSlope = OVERSATURATION_SLOPE;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_logPCInverse.clear();
	m_plTable.clear();
}


// Fills only the function tables and model blocks. The conversions need a prepareCalculation()
// afterwards, since that is where m_type and the inverse functions are set. The last argument
// enables the legacy form, in which a "MODEL = id" line is followed by a one-line parametrisation.
void MoistureStorage::read(const std::vector<std::string> & lines) {
	readSectionLines(lines, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[MoistureStorage::read]",
											MSG_READ_CONTEXT, true));
}


void MoistureStorage::read(const std::string & data) {
	readSectionText(data, SectionReadOptions(FUNCTION_CATEGORY, m_functions, NUM_F, "[MoistureStorage::read]",
											MSG_READ_CONTEXT, true));
}


// Functions are read in index order, so the order of the F_ indices is part of the binary format.
// For models only the identifiers come back, without their parameters.
void MoistureStorage::readBinary(std::istream & in) {
	readFunctionsBinary(in, m_functions, NUM_F, true);
}


// The direction is ignored because moisture storage has no direction suffix in its title.
void MoistureStorage::write(std::ostream & out, unsigned int indent, int /*direction*/, bool writeEmpty) const {
	const char * const FUNC_ID = "[MoistureStorage::write]";
	std::streamsize oldPrecision = out.precision();
	try {
		writeSection(out, indent, SECTION_KEYWORD, m_functions, NUM_F, FUNCTION_CATEGORY, writeEmpty, true, WRITE_PRECISION);
	}
	catch (std::exception & ex) {
		// An exception can leave writeSection() before it has restored the precision, so the
		// caller's setting is put back here.
		out.precision(oldPrecision);
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
	}
}


void MoistureStorage::writeBinary(std::ostream & out) const {
	writeFunctionsBinary(out, m_functions, NUM_F, true);
}


// Converts liquid pressure to moisture content in three ranges: suction (pl < 0) uses the table,
// pl = 0 gives the effective content, and overpressure continues linearly so that the function
// stays invertible above saturation. With the slope of 0.0001, 100 Pa adds 0.01 m3/m3.
double MoistureStorage::Thetal_pl(double pl, double T) const {
	switch (m_type) {
		case ST_PC_SPLINE :
			// The table is given over log10 of the suction, so pl = -1000 Pa is looked up at 3.
			// The sign test must come first because the logarithm exists only for negative pl.
			if (pl < 0)
				return m_functions[F_Thetal_pC_de].value(std::log10(-pl));
			if (pl > 0)
				return m_thetaEff + pl*m_overSaturationSlope;
			return m_thetaEff;
		case ST_RH_SPLINE :
			// The Kelvin equation turns the suction into a relative humidity, which approaches 1
			// as pl approaches 0. Only this branch depends on the temperature.
			if (pl < 0)
				return m_functions[F_Thetal_RH].value(std::exp(pl/(RHO_W_R_V*T)));
			if (pl > 0)
				return m_thetaEff + pl*m_overSaturationSlope;
			return m_thetaEff;
		default :
			throw KOR::Exception(MSG_UNSUPPORTED_TYPE_S, "[MoistureStorage::Thetal_pl]");
	}
}


// Inverse of Thetal_pl(). For the pC type it uses the first available source: the given
// pC(Theta_l) spline, the inverse built by prepareInverseFunction(), or the secant iteration. The
// guess matters only for the iteration.
double MoistureStorage::pl_Thetal(double Theta_l, double T, double plGuess) const {
	// The type is tested before anything else because the saturation limit and limit pressure are
	// meaningful only after a successful preparation.
	if (m_type != ST_PC_SPLINE && m_type != ST_RH_SPLINE)
		throw KOR::Exception(MSG_UNSUPPORTED_TYPE_Z, "[MoistureStorage::pl_Thetal]");
	// Mirrors the over-saturation branch of Thetal_pl(): a content 0.01 m3/m3 above the limit
	// gives 0.01/0.0001 = 100 Pa above the limit pressure. At the limit itself the result is the
	// limit pressure.
	if (Theta_l >= m_saturationLimit)
		return m_limitPressure + (Theta_l - m_saturationLimit)/m_overSaturationSlope;
	if (m_type == ST_PC_SPLINE) {
		const KOR::LinearSpline & f1 = m_functions[F_pC_Thetal_de];
		if (!f1.empty())
			return -pow10(f1.value(Theta_l));
		if (m_logPCInverse.valid())
			return -pow10(logPCFromInverse(Theta_l));
		// The guess is a pressure while the iteration works in log pC. Limiting the suction to at
		// least 1 Pa keeps the logarithm defined: -1e5 Pa starts at 5, while 0 or a positive guess
		// starts at 0.
		return -pow10(pC_Thetal_iterative(Theta_l, std::log10(std::max(-plGuess, 1.0))));
	}
	if (m_reverseFunction.empty())
		return 0;
	return KOR::capillaryPressureFromRelHumidity(m_reverseFunction.value(Theta_l), T);
}


// Solves f0(x) = Theta_l for x = log pC by a secant iteration with limited steps. The result never
// lies below the log pC of the limit pressure, and x0 is raised to that bound if necessary.
double MoistureStorage::pC_Thetal_iterative(double Theta_l, double x0) const {
	const char * const FUNC_ID = "[MoistureStorage::pC_Thetal_iterative]";
	// A content of 0 may be met over a whole range of pressures, so a fixed value is returned
	// instead of an arbitrary point. logPCFromInverse() gives the same answer.
	if (Theta_l == 0)
		return LOG_PC_ZERO_MOISTURE;
	// Lower bound of the search: a limit pressure of -100 Pa gives 2, a limit pressure of 0 gives
	// 0.
	const double lo = (m_limitPressure < 0) ? std::log10(-m_limitPressure) : 0;
	double x = std::max(lo + 1e-12, x0);
	if (m_type != ST_PC_SPLINE)
		throw KOR::Exception(MSG_INVALID_MRC_TYPE, FUNC_ID);
	const KOR::LinearSpline & f0 = m_functions[F_Thetal_pC_de];

	double x1 = 0, f1 = 0;
	double xn = x;
	for (int i = 1; i < MAX_SECANT_PASSES; ++i) {
		const double f = f0.value(x) - Theta_l;
		if (f == 0)
			return x;
		if (i == 1) {
			// The first pass has no previous iterate, so a point a tiny distance to the right
			// supplies the slope. Later passes use the iterate before the current one.
			x1 = x + x*1e-10 + 1e-12;
			f1 = f0.value(x1) - Theta_l;
		}
		// Secant step; the 1e-20 avoids a division by zero on flat pieces. With a slope of -0.1
		// and a content 0.05 too high, the step is +0.5 in log pC, towards the drier side.
		double d = -f/(f - f1 + 1e-20)*(x - x1);
		// The storage function never rises with log pC, so the root lies at larger log pC when
		// f > 0. On a flat piece of the table the secant has no slope and its step may point
		// away from the root; from a start inside a flat piece wider than one step it then
		// swings between two points for ever. Such a step becomes the largest step towards
		// the root.
		d = std::min(1.1, std::max(-1.1, d));
		if (!(f*d > 0))
			d = std::copysign(1.1, f);
		xn = std::max(lo, x + d);
		// Step length relative to a tolerance that combines a relative part (1e-10) and an
		// absolute part (1e-12), the latter for x near 0. The iteration ends when the step is
		// shorter than this tolerance.
		const double r = (xn - x)/(std::fabs(x)*1e-10 + 1e-12);
		if (r*r < 1)
			return xn;
		x1 = x;
		f1 = f;
		x = xn;
	}
	// Running out of passes is not an exception: the caller gets the last iterate together with a
	// warning.
	KOR::message(MSG_NO_CONVERGENCE, KOR::MSG_WARNING, FUNC_ID, 1);
	return xn;
}


// Applies the same value for zero moisture and the same lower bound as pC_Thetal_iterative(), so
// both ways of inverting agree in these special cases. Change them together.
double MoistureStorage::logPCFromInverse(double Theta_l) const {
	if (Theta_l == 0)
		return LOG_PC_ZERO_MOISTURE;
	const double lo = (m_limitPressure < 0) ? std::log10(-m_limitPressure) : 0;
	return std::max(lo, m_logPCInverse.value(Theta_l));
}


// Builds log pC over the moisture content from the storage table, so that pl_Thetal() needs no
// iteration. Nothing is built when a pC(Theta_l) spline is given, as that one takes precedence.
// Whenever the method returns early the inverse stays empty, and pl_Thetal() iterates.
void MoistureStorage::prepareInverseFunction() {
	m_logPCInverse.clear();
	const KOR::LinearSpline & f0 = m_functions[F_Thetal_pC_de];
	if (m_type != ST_PC_SPLINE || !m_functions[F_pC_Thetal_de].empty() || !f0.valid() || f0.size() < 2)
		return;
	// Theta_l falls with log pC: the inverse passes through the same points in reverse order.
	// Where the content stays the same over a range of pressures (a plateau, also one over
	// several points, as tables rounded to a few digits have them), the inverse jumps there:
	// each further point of the plateau moves up by the smallest step of a double, so that
	// every other content gets the pressure of its own interval. A rising piece (invalid data,
	// warned about by the checks) has no inverse: the iteration stays then.
	const std::vector<double> table(f0.y().rbegin(), f0.y().rend());
	// Plateaus are detected in the unchanged table values, while theta receives the shifted ones;
	// comparing shifted values would miss the third and later points of a plateau. For contents 0,
	// 0, 0.1 the result is 0, the smallest positive double, 0.1.
	std::vector<double> theta(table);
	const std::vector<double> logPC(f0.x().rbegin(), f0.x().rend());
	for (std::size_t i = 0; i + 1 < theta.size(); ++i) {
		if (table[i+1] == table[i])
			theta[i+1] = std::nextafter(theta[i], std::numeric_limits<double>::infinity());
		else if (!(table[i] < table[i+1]) || !(theta[i] < theta[i+1]))
			return;
	}
	m_logPCInverse.setValues(theta, logPC);
}


// Tabulates pl over the moisture content from the same spline that pl_Thetal() would use. It must
// run after prepareInverseFunction(), because otherwise the built inverse could not be found here.
void MoistureStorage::preparePressureTable() {
	const char * const FUNC_ID = "[MoistureStorage::preparePressureTable]";
	m_plTable.clear();
	if (m_type != ST_PC_SPLINE)
		return;
	// the spline of log pC over the moisture content that pl_Thetal() takes the power of
	const KOR::LinearSpline * f = nullptr;
	if (!m_functions[F_pC_Thetal_de].empty())
		f = &m_functions[F_pC_Thetal_de];
	else if (m_logPCInverse.valid())
		f = &m_logPCInverse;
	if (f == nullptr || !f->valid() || f->size() < 2)
		return;		// the iteration: no table
	// The fixed temperature and the guess of -1 do not affect the result: the type is ST_PC_SPLINE
	// and one of the two splines exists, so pl_Thetal() uses neither.
	auto exact = [this](double theta) { return pl_Thetal(theta, PREPARATION_TEMPERATURE, -1); };
	if (m_plTable.buildPowerOfTen(*f, -1, exact))
		KOR::message(KOR::FormatText(MSG_PRESSURE_TABLE).arg(m_plTable.cellCount()).arg(m_plTable.largestDeviation()),
					 KOR::MSG_PROGRESS, FUNC_ID, 3);
	else
		KOR::message(KOR::FormatText(MSG_NO_PRESSURE_TABLE).arg(HermiteTable::DEFAULT_TOLERANCE),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
}


// Depends only on the table read, not on m_type.
double MoistureStorage::mwu_T(double T) const {
	return m_functions[F_mwu_T].value(T);
}


// Entry point of the preparation. With moistureCalculation set, a failure is thrown with added
// context; otherwise it is only reported and the section stays unprepared, so calculations that do
// not need moisture storage can go on.
void MoistureStorage::prepareCalculation(const Material & mat, bool moistureCalculation) {
	const char * const FUNC_ID = "[MoistureStorage::prepareCalculation]";
	// Reset first, because several exits of prepareStorageFunction() return without an exception
	// and rely on the type being ST_NONE.
	m_type = ST_NONE;
	m_overSaturationSlope = OVERSATURATION_SLOPE;
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	try {
		prepareStorageFunction(mat, moistureCalculation);
	}
	catch (KOR::Exception & ex) {
		// a failed preparation must not leave a storage function that is evaluated later
		m_type = ST_NONE;
		m_reverseFunction.clear();
		m_logPCInverse.clear();
		m_plTable.clear();
		if (moistureCalculation)
			throw KOR::Exception(ex, MSG_PREPARE_CONTEXT, FUNC_ID);
		KOR::message(MSG_PREPARE_CONTEXT, KOR::MSG_ERROR, FUNC_ID, -1);
	}
}


// Chooses the storage function in the order pC table, relative humidity table, model block, then
// checks it, sets the saturation limits and builds the inverse data. Data for a later choice is
// ignored once an earlier one is found.
void MoistureStorage::prepareStorageFunction(const Material & mat, bool moistureCalculation) {
	const char * const FUNC_ID = "[MoistureStorage::prepareCalculation]";
	const int flags = mat.m_identification.m_flags;
	if (flags & MaterialIdentification::AIR)
		return;
	// Only a material that is tight against both water and vapour is skipped; one flag alone still
	// leads to a full preparation.
	if ((flags & MaterialIdentification::WATER_TIGHT) && (flags & MaterialIdentification::VAPOR_TIGHT))
		return;

	// Has to come before the checks below, which compare the largest content with the effective
	// content in m3/m3. A table normalised to 1 would fail them.
	denormalize(mat);

	if (!mat.checkStorageParameter(Material::MP_THETA_EFF, MODEL_TEXT, FUNC_ID, MIN_POSITIVE_PARAMETER, MAX_DOUBLE))
		return;
	m_thetaEff = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;

	KOR::LinearSpline & f0 = m_functions[F_Thetal_pC_de];
	KOR::LinearSpline & f1 = m_functions[F_pC_Thetal_de];
	KOR::LinearSpline & f2 = m_functions[F_Thetal_RH];
	m_reverseFunction.clear();
	m_logPCInverse.clear();
	m_plTable.clear();

	if (!f0.empty()) {
		m_type = ST_PC_SPLINE;
		// a storage function that ends dry is extended to oven-dry conditions
		if (f0.y().back() == 0 && f0.x().back() < LOG_PC_DRY) {
			std::vector<double> x = f0.x();
			std::vector<double> y = f0.y();
			// The last point is moved, not added, which flattens the whole last interval. With
			// points (5, 0.1) and (9, 0) the content at log pC 8 changes from 0.025 to about
			// 0.057.
			x.back() = LOG_PC_DRY;
			f0.setValues(x, y);
			if (!f1.empty()) {
				std::vector<double> rx = f1.x();
				std::vector<double> ry = f1.y();
				// The first point of the reverse spline belongs to the smallest content and must
				// move along, otherwise doReverseCheck() would report the two splines as
				// inconsistent at the dry end.
				ry.front() = LOG_PC_DRY;
				f1.setValues(rx, ry);
			}
		}
	}
	else if (!f2.empty()) {
		m_type = ST_RH_SPLINE;
		try {
			// The inverse is the same table with its axes exchanged. A flat stretch of the
			// humidity table therefore turns into repeated x values, which is why setting the
			// values is guarded.
			std::vector<double> theta = f2.y();
			std::vector<double> rh = f2.x();
			m_reverseFunction.setValues(theta, rh);
		}
		catch (KOR::Exception & ex) {
			// The type was already set above, so it must be taken back before leaving; otherwise
			// pl_Thetal() would accept a material without a reverse function.
			m_type = ST_NONE;
			m_reverseFunction.clear();
			if (moistureCalculation)
				throw KOR::Exception(ex, MSG_NO_REVERSE, FUNC_ID);
			KOR::message(MSG_NO_REVERSE, KOR::MSG_WARNING, FUNC_ID, 3);
			return;
		}
	}
	else {
		if (m_modelData.empty())
			return; // no storage function at all
		// Only one model can define the storage function. With several blocks the choice would
		// depend merely on the key order of the map.
		if (m_modelData.size() > 1) {
			if (moistureCalculation)
				throw KOR::Exception(MSG_TOO_MANY_MODELS, FUNC_ID);
			KOR::message(MSG_TOO_MANY_MODELS, KOR::MSG_WARNING, FUNC_ID, 3);
			return;
		}
		const std::string & modelID = m_modelData.begin()->first;
		if (!KeywordList::KeywordExists(MODEL_TYPES_CATEGORY, modelID)) {
			KOR::message(KOR::FormatText(MSG_UNKNOWN_MRC_MODEL).arg(modelID), KOR::MSG_WARNING, FUNC_ID, 3);
			return;
		}
		if (modelID == "VAN_GENUCHTEN") {
			// continues without storage function: the limit evaluation below fails
			KOR::message(MSG_VG_NOT_SUPPORTED, KOR::MSG_ERROR, FUNC_ID, -1);
		}
		else {
			m_type = ST_PC_SPLINE;
			MrcGAUSS gauss;
			gauss.setData(m_thetaEff, m_modelData.begin()->second);
			gauss.m_tolerance = GAUSS_INTEGRATION_TOL;
			KOR::message(MSG_GENERATING_GAUSS, KOR::MSG_PROGRESS, FUNC_ID, 2);
			KOR::IndentationGuard indentGauss;
			KOR::LinearSplineGenerator gen;
			gen.generate(gauss, GAUSS_LOGPC_MIN, GAUSS_LOGPC_MAX, GAUSS_ABS_TOL, GAUSS_REL_TOL, GAUSS_MAX_POINTS, false);
			std::vector<double> x = gen.x();
			std::vector<double> y = gen.y();
			x.push_back(LOG_PC_DRY);
			y.push_back(0);
			// The generated spline is stored among the section's own functions. It is therefore
			// written by write(), and a further preparation takes the pC table branch instead of
			// generating it again, until clear() or new data replaces it.
			f0.setValues(x, y);
			KOR::message(KOR::FormatText(MSG_GAUSS_GENERATED).arg(f0.size()), KOR::MSG_PROGRESS, FUNC_ID, 2);
		}
	}

	// This check and checkLimits() only report messages; the preparation continues with the data
	// as given.
	if (m_type == ST_PC_SPLINE)
		doReverseCheck();
	checkLimits(mat);

	if (f0.empty() && f2.empty()) {
		// without any storage function this throws (unsupported type)
		m_saturationLimit = Thetal_pl(-100, PREPARATION_TEMPERATURE);
		m_limitPressure = -100;
	}
	else {
		// With a table, saturation is reached at pl = 0 and the full effective content, which
		// matches the case pl = 0 in Thetal_pl().
		m_saturationLimit = m_thetaEff;
		m_limitPressure = 0;
	}
	// The limits above must be set before these two calls: the pressure table samples pl_Thetal(),
	// which compares every content with the saturation limit.
	prepareInverseFunction();
	preparePressureTable();

	// numerical favourability of the high-moisture end of the storage function
	if (m_thetaEff > 0) {
		const KOR::LinearSpline * f = nullptr;
		if (!f0.empty())
			f = &f0;
		else if (!f2.empty())
			f = &f2;
		if (f != nullptr && f->valid() && f->size() >= 2) {
			const std::vector<double> & x = f->x();
			const std::vector<double> & y = f->y();
			const std::size_t n = y.size();
			const double t = std::fabs(y[n-1] - y[n-2]);
			if (t > 0 && t/m_thetaEff >= 0.5) {
				double m;
				if (f == &f2)
					m = std::fabs(KOR::capillaryPressureFromRelHumidity(x[n-1], PREPARATION_TEMPERATURE) -
								  KOR::capillaryPressureFromRelHumidity(x[n-2], PREPARATION_TEMPERATURE));
				else
					m = std::fabs(std::pow(10.0, x[0]) - std::pow(10.0, x[1]));
				if (m > 0) {
					const double o = t/m;
					if (o > 0 && std::isfinite(o)) {
						// Dividing the larger by the smaller slope counts deviations both ways.
						// With 0.0001 as reference, the warning appears for slopes from 0.01
						// upwards or 1e-6 downwards.
						const double r = std::max(o, OVERSATURATION_SLOPE)/std::min(o, OVERSATURATION_SLOPE);
						if (r >= 100)
							KOR::message(KOR::FormatText(MSG_UNFAVORABLE).arg(r).arg(100*t/m_thetaEff),
										 KOR::MSG_WARNING, FUNC_ID, 3);
					}
				}
			}
		}
	}

	KOR::message(MSG_CUBIC_DISABLED, KOR::MSG_PROGRESS, FUNC_ID, 3);
}


// Scales tables given as a fraction of saturation to m3/m3; with an effective content of 0.3 a
// value of 1 becomes 0.3. The content is read from the material because m_thetaEff is not yet set
// at this point. The moisture content is y in the first spline but x in the reverse one, hence the
// different last argument.
void MoistureStorage::denormalize(const Material & mat) {
	const char * const FUNC_ID = "[MoistureStorage::denormalize]";
	const double thetaEff = mat.m_paraStorage[Material::MP_THETA_EFF].m_value;
	if (isNormalised(F_Thetal_pC_de)) {
		scaleSplineValues(m_functions[F_Thetal_pC_de], thetaEff, false);
		KOR::message(MSG_DENORM_THETAL_PC, KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
	if (isNormalised(F_pC_Thetal_de)) {
		scaleSplineValues(m_functions[F_pC_Thetal_de], thetaEff, true);
		KOR::message(MSG_DENORM_PC_THETAL, KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
}


// Recognises a normalised table by its end points alone, within 0.001: the content must run
// between 1 and 0, with log pC 0 at the saturated end. Other functions, and empty ones, count as
// not normalised.
bool MoistureStorage::isNormalised(int function) const {
	const KOR::LinearSpline & f = m_functions[function];
	if (f.empty())
		return false;
	if (function == F_Thetal_pC_de)
		return std::fabs(f.x().front()) <= CHECK_TOLERANCE &&
			   std::fabs(f.y().front() - 1) <= CHECK_TOLERANCE &&
			   std::fabs(f.y().back()) <= CHECK_TOLERANCE;
	if (function == F_pC_Thetal_de)
		return std::fabs(f.x().front()) <= CHECK_TOLERANCE &&
			   std::fabs(f.x().back() - 1) <= CHECK_TOLERANCE &&
			   std::fabs(f.y().back()) <= CHECK_TOLERANCE;
	return false;
}


void MoistureStorage::checkLimits(const Material & /*mat*/) const {
	const char * const FUNC_ID = "[MoistureStorage::checkLimits]";
	KOR::message(MSG_CHECKING_LIMITS, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	// Most findings are collected and reported together at the end.
	std::vector<std::string> warnings;

	if (m_type == ST_PC_SPLINE) {
		const KOR::LinearSpline & f0 = m_functions[F_Thetal_pC_de];
		if (!f0.empty()) {
			const std::vector<double> & s = f0.slopes();
			for (std::size_t i = 0; i < s.size(); ++i)
				if (s[i] > 0)
					warnings.push_back(KOR::FormatText(MSG_F0_POSITIVE_SLOPE).arg(static_cast<unsigned int>(i)).str());
			if (std::fabs(f0.y().front() - m_thetaEff) > CHECK_TOLERANCE)
				warnings.push_back(KOR::FormatText(MSG_F0_MAX_THETA).arg(f0.y().front()).arg(m_thetaEff).str());
			if (f0.y().back() != 0)
				warnings.push_back(KOR::FormatText(MSG_F0_MIN_THETA).arg(f0.y().back()).str());
			// This finding is reported at once, so it appears ahead of the collected ones.
			if (std::fabs(f0.x().front()) > CHECK_TOLERANCE)
				KOR::message(KOR::FormatText(MSG_F0_MIN_PC).arg(f0.x().front()), KOR::MSG_WARNING, FUNC_ID, 3);
		}
		const KOR::LinearSpline & f1 = m_functions[F_pC_Thetal_de];
		if (!f1.empty()) {
			const std::vector<double> & s = f1.slopes();
			// Here a slope of 0 is reported too, unlike for Theta_l(pC), where plateaus are
			// accepted. The interval number in the message counts from 0.
			for (std::size_t i = 0; i < s.size(); ++i)
				if (s[i] >= 0)
					warnings.push_back(KOR::FormatText(MSG_F1_POSITIVE_SLOPE).arg(static_cast<unsigned int>(i)).str());
			if (std::fabs(f1.x().back() - m_thetaEff) > CHECK_TOLERANCE)
				warnings.push_back(KOR::FormatText(MSG_F1_MAX_THETA).arg(f1.x().back()).arg(m_thetaEff).str());
			if (std::fabs(f1.x().front()) > CHECK_TOLERANCE)
				warnings.push_back(KOR::FormatText(MSG_F1_MIN_THETA).arg(f1.x().front()).str());
			if (std::fabs(f1.y().back()) > CHECK_TOLERANCE)
				warnings.push_back(KOR::FormatText(MSG_F1_MIN_PC).arg(f1.y().back()).str());
		}
	}
	else if (m_type == ST_RH_SPLINE) {
		const std::vector<double> & s = m_functions[F_Thetal_RH].slopes();
		for (std::size_t i = 0; i < s.size(); ++i)
			if (s[i] < 0)
				warnings.push_back(KOR::FormatText(MSG_F2_NEGATIVE_SLOPE).arg(static_cast<unsigned int>(i)).str());
		if (!m_reverseFunction.empty()) {
			const std::vector<double> & rs = m_reverseFunction.slopes();
			for (std::size_t i = 0; i < rs.size(); ++i)
				if (rs[i] < 0)
					warnings.push_back(KOR::FormatText(MSG_REV_NEGATIVE_SLOPE).arg(static_cast<unsigned int>(i)).str());
		}
	}
	for (const std::string & w : warnings)
		KOR::message(w, KOR::MSG_WARNING, FUNC_ID, 3);
}


// Sends the points of each spline through the other one and counts deviations. Single points go
// out as progress messages, each direction ends in at most one warning, and nothing is changed.
void MoistureStorage::doReverseCheck() const {
	const char * const FUNC_ID = "[MoistureStorage::doReverseCheck]";
	const KOR::LinearSpline & f0 = m_functions[F_Thetal_pC_de];
	const KOR::LinearSpline & f1 = m_functions[F_pC_Thetal_de];
	if (f1.empty() || f0.empty())
		return;
	KOR::message(MSG_REVERSE_CHECK, KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::IndentationGuard indent;
	unsigned int errors = 0;
	for (std::size_t i = 0; i < f0.size(); ++i) {
		const double logpC = f0.x()[i];
		const double theta = f0.y()[i];
		const double c = f1.value(theta);
		// The tolerance applies to log pC here, so 0.001 means about 0.23 % of the pressure. A
		// wide plateau in Theta_l(pC) is counted as well, since the reverse spline gives only one
		// pressure for its content.
		if (std::fabs(c - logpC) > CHECK_TOLERANCE) {
			KOR::message(KOR::FormatText(MSG_RMRC_POINT).arg(logpC).arg(theta).arg(c), KOR::MSG_PROGRESS, FUNC_ID, 3);
			++errors;
		}
	}
	if (errors > 0)
		KOR::message(KOR::FormatText(MSG_RMRC_ERRORS).arg(errors), KOR::MSG_WARNING, FUNC_ID, 3);
	errors = 0;
	for (std::size_t i = 0; i < f1.size(); ++i) {
		const double theta = f1.x()[i];
		const double logpC = f1.y()[i];
		const double d = f0.value(logpC);
		// In this direction the same number is an absolute moisture content in m3/m3.
		if (std::fabs(d - theta) > CHECK_TOLERANCE) {
			KOR::message(KOR::FormatText(MSG_MRC_POINT).arg(theta).arg(logpC).arg(d), KOR::MSG_PROGRESS, FUNC_ID, 3);
			++errors;
		}
	}
	if (errors > 0)
		KOR::message(KOR::FormatText(MSG_MRC_ERRORS).arg(errors), KOR::MSG_WARNING, FUNC_ID, 3);
}

} // namespace MM
