/*
 * Extends the coupled heat and moisture balance by dissolved and crystallised salt, so that the
 * unknowns per element are energy density, moisture mass, dissolved salt mass and one mass per
 * solid species. Slot resolution comes first: it looks up the state and source slots, stores the
 * solid densities and groups material variants by salt content. Initial conditions are then turned
 * into unknowns, and the state update turns unknowns back into temperature, water activity,
 * solution content, pressure, humidity, transport coefficients and salt source rates. The
 * poreClogging functions interpolate between material variants to show how crystals alter storage
 * and conductivity. Unusable trial states are reported by a non-zero return, while bad input data
 * raises exceptions.
 */
#include "VALLORN_MODEL_ModuleBEHeatMoistureSalt.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>
#include <KOR_StringUtils.h>

#include <MM_Material.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VALLORN_KeywordList.h>

#include "VALLORN_MODEL_Salts.h"

namespace VALLORN_MODEL {

namespace {
const char * const NO_SALT_MODEL		= "The salt balance needs the salt model, which is not set up.";
const char * const MISSING_SOLUTION		= "Missing parameterization for solution species '%1'";
const char * const MISSING_DS			= "Missing diffusion coefficient for solution species '%1'";
const char * const KIRCHHOFF_AND_SALT	= "Cannot use Kirchhoff potential in combination with salt balance equation.\n"
										  "Switch off the flag UseKirchhoffPotential of the project (simulation settings: "
										  "Use Kirchhoff potential for liquid flux calculation).";
const char * const MISSING_DENSITY		= "Missing density of salt species '%1' (second value after the molar mass in its "
										  "salt base data): the salt balance needs it for the volume of the crystals in the pores.";
const char * const MISSING_KINETICS		= "Missing crystallization kinetics (K_sol, g_sol, K_p, g_p) for salt species '%1'.";
const char * const MISSING_BASE			= "Found material from pore-clogging-parameterization group with ID #%1 but base material with ID #%2 cannot be found";
const char * const BAD_SALT_CONTENT		= "Expected comment with encoded salt content (format 'SALT_CONTENT=<value> kg/m3') in material with ID#%1.";
const char * const EQUAL_SALT_CONTENT	= "Material variants with ID #%1 and #%2 of base material with ID #%3 have the same salt content %4 kg/m3.";
const char * const ADDING_VARIANT		= "Adding new material variant '%1' to base material '%2' with salt mass density %3 kg/m3.\n";
const char * const REGISTERING_GROUP	= "Registering new material group, based on material '%1', with %2 additional variations.\n";
const char * const UNKNOWN_SPECIES		= "Species ID '%1' referenced in initial condition '%2' is unknown or not used.";
const char * const IC_MISSING_IMPLEMENTATION = "Missing implementation for IC type '%1'";
const char * const IC_NOT_SUPPORTED		= "Initial condition of type '%1' not supported by this BE module.";
const char * const IC_NO_SOLUTION		= "Initial condition '%1' has no salt solution.";
const char * const IC_ABOVE_MAXIMUM		= "The solution of initial condition '%1' does not fit into the pores of material '%2' (solution content %3 m3/m3 above the maximum %4 m3/m3).";
const char * const ACTIVITY_FAILED		= "Activity model failed in element #%1: %2";

const double CW = 4180;			// J/kgK liquid water
// The literal 461890 in the humidity formulas below is 1000*RV, so the two have to be changed
// together.
const double RV = 461.89;
const double NOT_EXISTING = -1e100;
// Values at or below this limit count as not existing; comparing with a limit rather than with
// NOT_EXISTING itself avoids an exact floating-point test.
const double NOT_EXISTING_LIMIT = -1e99;
/*! Share of the open porosity below which the pore space that crystals leave counts as closed:
	the liquid pressure of the solution is scaled to at least this much room, which keeps it
	finite (and the step size reasonable) where crystals fill the pores.
*/
const double CLOGGED_ROOM = 1e-3;
/*! Solid salt content below which the base material's liquid conductivity is used alone, kg/m3. */
const double CLOGGING_LIMIT = 1e-10;
/*! Materials with an ID above this one are variants of the base with ID (ID mod VARIANT_ID_BASE). */
const int VARIANT_ID_BASE = 100000;

typedef MM::MaterialIdentification MI;
inline bool hasFlag(const MM::Material & m, int flag) { return (m.m_identification.m_flags & flag) != 0; }
// Both flags are needed: a material that is tight to vapour or to water alone still goes through
// the full moisture and salt calculation.
inline bool moistureTight(const MM::Material & m) { return hasFlag(m, MI::VAPOR_TIGHT) && hasFlag(m, MI::WATER_TIGHT); }
inline double rho(const MM::Material & m) { return m.m_paraStorage[MM::Material::MP_RHO].m_value; }
inline double ce(const MM::Material & m) { return m.m_paraStorage[MM::Material::MP_CE].m_value; }
inline double porosity(const MM::Material & m) { return m.m_paraStorage[MM::Material::MP_THETA_POR].m_value; }
// True on OpenMP thread 0 alone, and only with a message handler of sufficient verbosity. Callers
// test it before formatting a text, which spares the formatting for each refused trial state.
inline bool verbose(int level) {
	if (omp_get_thread_num() != 0)
		return false;
	const KOR::MessageHandler * mh = KOR::MessageHandlerStore::instance().messageHandler();
	return mh != nullptr && mh->consoleVerbosityLevel() >= level;
}

/*! Density of a solid salt species in kg/m3 from its base data; throws when it is not given. */
double solidDensity(const SALT_LIB::Species & sp, const char * funcId) {
	// Stays null when the lookup throws, so that absent base data and a bad density end in the
	// same message naming the species.
	const SALT_LIB::SaltBaseData * bd = nullptr;
	try {
		bd = sp.saltBaseData();
	}
	catch (std::exception &) {
	}
	// The negated comparison also rejects NaN. The density is later a divisor for the crystal
	// volume, so zero must not get through.
	if (bd == nullptr || !SALT_LIB::isGiven(bd->m_baseValue2) || !std::isfinite(bd->m_baseValue2) || !(bd->m_baseValue2 > 0))
		throw KOR::Exception(KOR::FormatText(MISSING_DENSITY).arg(sp.m_ID), funcId);
	return bd->m_baseValue2;
}

// Gives the initialised salt model or throws with the caller's id, so code using the reference
// needs no further check.
const Salts & saltModel(const char * funcId) {
	const Salts * s = moduleModel()->m_salts;
	if (s == nullptr || !s->initialized())
		throw KOR::Exception(NO_SALT_MODEL, funcId);
	return *s;
}

/*! Weight and the two neighbours of S in a variant list: f = (1 - w) f(lo) + w f(hi); hi nullptr
	when the last variant is used alone (S at or beyond its content).
*/
void bracket(const MM::Material & base, const ModuleBEHeatMoistureSalt::VariantList & v, double S,
			 const MM::Material *& lo, const MM::Material *& hi, double & w)
{
	// Needs a non-empty list sorted by rising content. With contents 10 and 30, S = 5 lies between
	// the base and the first variant with w = 0.5, S = 15 between the two variants with w = (15 -
	// 10)/(30 - 10) = 0.25, and S = 30 or more takes the last variant alone. The divisor is
	// positive because S is at least x0 and below the upper content for any S from 0 up.
	const std::size_t n = v.contents.size();
	std::size_t i = 0;
	while (i < n && !(S < v.contents[i]))
		++i;
	if (i == n) {
		lo = v.materials[n - 1];
		hi = nullptr;
		w = 0;
		return;
	}
	const double x0 = i == 0 ? 0.0 : v.contents[i - 1];
	lo = i == 0 ? &base : v.materials[i - 1];
	hi = v.materials[i];
	w = (S - x0)/(v.contents[i] - x0);
}
} // namespace


// Finds gaps in the salt data before the calculation starts. The first entry of the species list
// is the dissolved salt and needs solution data with diffusion coefficients; the entries after it
// are solids and need kinetics and a density.
void ModuleBEHeatMoistureSalt::checkParameters() {
	const char * const FUNC_ID = "[ModuleBEHeatMoistureSalt::checkParameters]";
	const Salts & salts = saltModel(FUNC_ID);
	const SALT_LIB::Species & dissolved = *salts.m_speciesList.front();
	const SALT_LIB::SaltSolution * sol = nullptr;
	try {
		sol = dissolved.solutionData();
	}
	catch (std::exception & ex) {
		// Wraps the library's own message inside the one naming the species, so that both reasons
		// are reported.
		throw KOR::Exception(KOR::Exception(ex.what(), FUNC_ID),
							 KOR::FormatText(MISSING_SOLUTION).arg(dissolved.m_ID), FUNC_ID);
	}
	if (sol == nullptr)
		throw KOR::Exception(KOR::FormatText(MISSING_SOLUTION).arg(dissolved.m_ID), FUNC_ID);
	if (sol->m_Ds.empty())
		throw KOR::Exception(KOR::FormatText(MISSING_DS).arg(dissolved.m_ID), FUNC_ID);
	if (moduleModel()->m_settings.useKirchhoffPotential)
		throw KOR::Exception(KIRCHHOFF_AND_SALT, FUNC_ID);
	// the rates need the kinetics of every solid: a gap is a data error, found before the run
	for (std::size_t k = 1; k < salts.m_speciesList.size(); ++k) {
		const SALT_LIB::Species & sp = *salts.m_speciesList[k];
		const SALT_LIB::SaltBaseData * bd = nullptr;
		try {
			bd = sp.saltBaseData();
		}
		catch (std::exception &) {
		}
		if (bd == nullptr || !SALT_LIB::isGiven(bd->m_Ksol) || !SALT_LIB::isGiven(bd->m_gsol)
			|| !SALT_LIB::isGiven(bd->m_Kp) || !SALT_LIB::isGiven(bd->m_gp))
			throw KOR::Exception(KOR::FormatText(MISSING_KINETICS).arg(sp.m_ID), FUNC_ID);
		// Called for its exception alone; the density itself is fetched again when the slots are
		// resolved.
		solidDensity(sp, FUNC_ID);
	}
}


void ModuleBEHeatMoistureSalt::quantityDescriptions(QuantityDescriptionSet & d) const {
	ModuleBEHeatMoisture::quantityDescriptions(d);
	const int S = KOR::Quantity::QT_STATE;
	for (const char * n : {"Molality", "WaterActivity", "IntrinsicSolutionDensity", "SolutionMassDensity",
						   "SaltDiffusionCoefficient"})
		d.insert(QuantityDescription(S, n, BEID_NONE));
	// Without a salt model the species quantities are left out instead of throwing;
	// resolveQuantityIndices() is where its absence becomes an error.
	const Salts * salts = moduleModel()->m_salts;
	if (salts != nullptr) {
		for (std::size_t k = 0; k < salts->m_speciesList.size(); ++k) {
			const std::string & name = salts->m_speciesList[k]->m_ID;
			// The id has to follow the same numbering as balanceEquationIds(): species k belongs
			// to BEID_SALT + k and to the unknown y[2 + k], with k = 0 for the dissolved salt.
			const unsigned int id = BEID_SALT + static_cast<unsigned int>(k);
			d.insert(QuantityDescription(S, "SaltMassDensity_" + name, id));
			d.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "SourceMassProductionRate_" + name, id));
		}
	}
	// Water bound or released by crystals is a source of the moisture balance, and the heat
	// content that goes with it a source of the energy balance.
	d.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "SaltProductionRateBoundWater", BEID_MOISTURE));
	d.insert(QuantityDescription(KOR::Quantity::QT_SOURCE, "SaltProductionRateEnthalpy", BEID_HEAT));
}


// Must run before setInitialConditions() and updateStates(), which use the slots, solid densities
// and variant table filled here without checking them. It can be repeated, since each list is
// reset before it is filled.
void ModuleBEHeatMoistureSalt::resolveQuantityIndices() {
	const char * const FUNC_ID = "[ModuleBEHeatMoistureSalt::resolveQuantityIndices]";
	ModuleBEHeatMoisture::resolveQuantityIndices();
	const Salts & salts = saltModel(FUNC_ID);
	const int S = KOR::Quantity::QT_STATE;
	m_slotMolality = quantityIndex(S, "Molality");
	m_slotWaterActivity = quantityIndex(S, "WaterActivity");
	m_slotIntrinsicSolutionDensity = quantityIndex(S, "IntrinsicSolutionDensity");
	m_slotSolutionMassDensity = quantityIndex(S, "SolutionMassDensity");
	m_slotSaltDiffusionCoefficient = quantityIndex(S, "SaltDiffusionCoefficient");
	const std::size_t n = salts.m_speciesList.size();
	m_slotSaltMassDensity.assign(n, 0);
	m_slotProductionRate.assign(n, 0);
	for (std::size_t k = 0; k < n; ++k) {
		const std::string & name = salts.m_speciesList[k]->m_ID;
		m_slotSaltMassDensity[k] = quantityIndex(S, "SaltMassDensity_" + name);
		m_slotProductionRate[k] = quantityIndex(KOR::Quantity::QT_SOURCE, "SourceMassProductionRate_" + name);
	}
	m_slotProductionBoundWater = quantityIndex(KOR::Quantity::QT_SOURCE, "SaltProductionRateBoundWater");
	m_slotProductionEnthalpy = quantityIndex(KOR::Quantity::QT_SOURCE, "SaltProductionRateEnthalpy");
	// The dissolved salt has no entry, so species k is found at index k - 1 and the unknown y[k]
	// at index k - 3.
	m_solidDensities.clear();
	for (std::size_t k = 1; k < n; ++k)
		m_solidDensities.push_back(solidDensity(*salts.m_speciesList[k], FUNC_ID));
	buildVariantTable();
}


// Groups the material table by base material. An ID below VARIANT_ID_BASE is a base; any other is
// a variant whose base has the remainder as its ID, for example 300512 belongs to 512. The map and
// its lists hold addresses of table elements, so the table must neither be reallocated nor go away
// while they are in use.
void ModuleBEHeatMoistureSalt::buildVariantTable() {
	const char * const FUNC_ID = "[ModuleBEHeatMoistureSalt::resolveQuantityIndices]";
	m_variants.clear();
	const std::vector<MM::Material> * table = moduleModel()->m_materialTable;
	if (table == nullptr)
		return;
	auto fileName = [](const MM::Material & m) { return m.m_filename.str(); };
	for (const MM::Material & mat : *table) {
		if (mat.m_id < VARIANT_ID_BASE) {
			// Creates an empty list if no variant has done so yet, and keeps the variants already
			// entered when they stand before their base in the table.
			VariantList & list = m_variants[&mat];
			KOR::message(KOR::FormatText(REGISTERING_GROUP).arg(fileName(mat)).arg(list.materials.size()),
						 KOR::MSG_PROGRESS, FUNC_ID, 2);
			continue;
		}
		const int baseId = mat.m_id % VARIANT_ID_BASE;
		const MM::Material * base = nullptr;
		for (const MM::Material & b : *table)
			if (b.m_id == baseId) {
				base = &b;
				break;
			}
		if (base == nullptr)
			throw KOR::Exception(KOR::FormatText(MISSING_BASE).arg(mat.m_id).arg(baseId), FUNC_ID);
		const std::string comment = mat.m_identification.m_comments.string("en", true);
		std::string key, value;
		KOR::Parameter content;
		bool ok = KOR::splitKeyValue(comment, key, value);
		if (ok) {
			try {
				ok = content.set("SALT_CONTENT", value);
			}
			catch (std::exception &) {
				ok = false;
			}
		}
		// A NaN would break the ordering that the sorted insertion and bracket() depend on, and a
		// negative content would lie below the base material's content of 0.
		if (!ok || !std::isfinite(content.m_value) || content.m_value < 0)
			throw KOR::Exception(KOR::FormatText(BAD_SALT_CONTENT).arg(mat.m_id), FUNC_ID);
		KOR::message(KOR::FormatText(ADDING_VARIANT).arg(fileName(mat)).arg(fileName(*base)).arg(content.m_value),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
		VariantList & list = m_variants[base];
		// keep the list sorted by content, refusing a content that is already there
		const auto pos = std::lower_bound(list.contents.begin(), list.contents.end(), content.m_value);
		// The index is taken before the insertion, which invalidates pos, and puts the material at
		// the same place as its content. Inserting 20 into contents 10 and 30 gives index 1 in
		// both lists.
		const std::size_t at = static_cast<std::size_t>(pos - list.contents.begin());
		// Two equal contents would leave an interval of zero width, for which bracket() has no
		// meaningful weight.
		if (pos != list.contents.end() && *pos == content.m_value)
			throw KOR::Exception(KOR::FormatText(EQUAL_SALT_CONTENT).arg(list.materials[at]->m_id).arg(mat.m_id)
								 .arg(baseId).arg(content.m_value), FUNC_ID);
		list.contents.insert(pos, content.m_value);
		list.materials.insert(list.materials.begin() + static_cast<std::ptrdiff_t>(at), &mat);
	}
}


// The lookup goes by address, so a copy of a base material finds nothing. An empty list is
// reported as null too, which gives bracket() the non-empty list it needs.
const ModuleBEHeatMoistureSalt::VariantList * ModuleBEHeatMoistureSalt::variantsOf(const MM::Material & mat) const {
	auto it = m_variants.find(&mat);
	if (it == m_variants.end() || it->second.contents.empty())
		return nullptr;
	return &it->second;
}


// Liquid content at pressure pl and solid salt content S, interpolated linearly between the
// storage functions of the two neighbouring variants. Called with pl = 0 it yields the saturation
// content of the clogged material.
double ModuleBEHeatMoistureSalt::poreCloggingThetal_pl(const MM::Material & mat, double S, double pl, double T) const {
	const VariantList * v = variantsOf(mat);
	if (v == nullptr)
		return mat.m_moistureStorage.Thetal_pl(pl, T);
	const MM::Material * lo, * hi;
	double w;
	bracket(mat, *v, S, lo, hi, w);
	if (hi == nullptr)
		return lo->m_moistureStorage.Thetal_pl(pl, T);
	return (1 - w)*lo->m_moistureStorage.Thetal_pl(pl, T) + w*hi->m_moistureStorage.Thetal_pl(pl, T);
}


double ModuleBEHeatMoistureSalt::poreCloggingPl_Thetal(const MM::Material & mat, double S, double theta, double T,
													   double plGuess) const
{
	const VariantList * v = variantsOf(mat);
	// Without crystals the base function is used directly, which saves a second inversion.
	if (v == nullptr || S == 0)
		return mat.m_moistureStorage.pl_Thetal(theta, T, plGuess);
	const MM::Material * lo, * hi;
	double w;
	bracket(mat, *v, S, lo, hi, w);
	if (hi == nullptr)
		return lo->m_moistureStorage.pl_Thetal(theta, T, plGuess);
	// Interpolates the neighbours' pressures at equal content; it does not invert the interpolated
	// content of poreCloggingThetal_pl(). Both inversions start from the same guess.
	return (1 - w)*lo->m_moistureStorage.pl_Thetal(theta, T, plGuess)
		   + w*hi->m_moistureStorage.pl_Thetal(theta, T, plGuess);
}


double ModuleBEHeatMoistureSalt::poreCloggingKl(const MM::Material & mat, double S, double theta, double fallback) const {
	// A missing conductivity is passed on as it is, since interpolating with the marker value
	// would give a huge negative number that looks like a result.
	if (fallback <= NOT_EXISTING_LIMIT)
		return fallback;
	const VariantList * v = variantsOf(mat);
	if (v == nullptr || S < CLOGGING_LIMIT)
		return fallback;
	// The variants are compared by their conductivity functions, so a base material using another
	// liquid model gets no conductivity once it holds crystals and has variants.
	if (mat.m_moistureTransport[0].m_liquidModel != MM::MoistureTransport::LM_KL_FUNCTION)
		return NOT_EXISTING;
	const MM::Material * lo, * hi;
	double w;
	bracket(mat, *v, S, lo, hi, w);
	// a variant without conductivity function keeps the base material's value
	auto Kl = [fallback, &mat, theta](const MM::Material * m) {
		if (m == &mat)
			return fallback;
		return m->m_moistureTransport[0].hasKlFunction() ? m->m_moistureTransport[0].Kl(theta) : fallback;
	};
	if (hi == nullptr)
		return Kl(lo);
	return (1 - w)*Kl(lo) + w*Kl(hi);
}


// Energy, moisture and dissolved salt, plus one equation per solid species: two solids give five.
// The value is also the length of y and of the array filled by balanceEquationIds(). It can be
// asked for without a salt model.
int ModuleBEHeatMoistureSalt::numberOfBalanceEquations() const {
	const Salts * salts = moduleModel()->m_salts;
	return 3 + static_cast<int>(salts != nullptr ? salts->m_solidCount : 0);
}


void ModuleBEHeatMoistureSalt::balanceEquationIds(unsigned int * ids) const {
	ids[0] = BEID_HEAT;
	ids[1] = BEID_MOISTURE;
	const int n = numberOfBalanceEquations() - 2;
	for (int k = 0; k < n; ++k)
		ids[2 + k] = BEID_SALT + static_cast<unsigned int>(k);
}


void ModuleBEHeatMoistureSalt::setInitialConditions(unsigned int element, double * y) {
	const char * const FUNC_ID = "[ModuleBEHeatMoistureSalt::setInitialConditions]";
	typedef VALLORN::InitialCond IC;
	const ModuleModelInterface & model = *moduleModel();
	const Salts & salts = saltModel(FUNC_ID);
	const ElementData & elem = (*model.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	const unsigned int n = static_cast<unsigned int>(numberOfBalanceEquations());
	const double T0 = findInitialCond(elem, IC::C_Temperature, true)->m_value.m_value;
	std::fill(y, y + n, 0.0);
	// A moisture-tight material stores heat in its dry mass alone; its other unknowns stay at the
	// zeros just written. updateStates() inverts this same product.
	if (moistureTight(mat)) {
		y[0] = T0*ce(mat)*rho(mat);
		return;
	}

	// solid salt
	double b = 0;
	// Read ahead of the moisture condition, because a relative humidity is converted with the
	// storage function for this salt content b.
	if (const IC * ic = findInitialCond(elem, IC::C_SaltMass, false)) {
		b = ic->m_value.m_value;
		// The search starts at 1 to skip the dissolved species, which cannot be given as solid
		// mass. The first solid goes to y[3].
		std::size_t k = 1;
		while (k < salts.m_speciesList.size() && salts.m_speciesList[k]->m_ID != ic->m_reference)
			++k;
		if (k >= salts.m_speciesList.size())
			throw KOR::Exception(KOR::FormatText(UNKNOWN_SPECIES).arg(ic->m_reference).arg(ic->m_name), FUNC_ID);
		y[k + 2] = b;
	}

	// water and dissolved salt
	static const std::set<int> TYPES = {IC::C_MoistureContent, IC::C_MoistureMass, IC::C_MoistureMassByMass,
		IC::C_RelativeHumidity, IC::C_SolutionMass, IC::C_SolutionContent};
	const IC * ic = findInitialCond(elem, TYPES, true);
	const double v = ic->m_value.m_value;
	const double M = salts.molarMass();
	// The -1 marks a condition that no case has converted, and is turned into an exception after
	// the switch.
	double m = -1, c = 0;
	switch (ic->m_type) {
		case IC::C_MoistureContent :	m = 1000*v; break;
		case IC::C_MoistureMass :		m = v; break;
		case IC::C_MoistureMassByMass :	m = v*rho(mat); break;
		case IC::C_RelativeHumidity :
			if (hasFlag(mat, MI::AIR))
				m = KOR::saturationVaporPressure(T0)*v/(RV*T0);
			else {
				double pc;
				// Kelvin's relation with two end pieces. Below 1e-10 the pressure stays at the
				// value the logarithm has there, ln(1e-10)*461890*T0, which avoids the logarithm
				// of zero. Near saturation it stays at -1 Pa, the value at which the second limit
				// is reached. At 293.15 K a humidity of 0.5 gives about -93.9 MPa.
				if (v < 1e-10)
					pc = -10635410.2860577*T0;
				else if (v >= std::exp(-1/(461890*T0)))
					pc = -1;
				else
					pc = 1000*RV*T0*std::log(v);
				m = 1000*poreCloggingThetal_pl(mat, b, pc, T0);
			}
			break;
		case IC::C_SolutionMass :
		case IC::C_SolutionContent : {
			if (ic->m_solution.m_concentrations.empty())
				throw KOR::Exception(KOR::FormatText(IC_NO_SOLUTION).arg(ic->m_name), FUNC_ID);
			const double b0 = ic->m_solution.m_concentrations.front();
			const double Ms = ic->m_type == IC::C_SolutionMass ? v : v*salts.solutionDensity(b0, T0);
			// The solution mass is m + c with c = M*b0*m. For M = 0.1 kg/mol, b0 = 2 mol/kg and
			// 120 kg/m3 of solution this gives m = 100 and c = 20.
			m = Ms/(1 + M*b0);
			c = Ms - m;
			break;
		}
		default :
			KOR::message(KOR::FormatText(IC_NOT_SUPPORTED).arg(VALLORN::KeywordList::Keyword("InitialCond::condition_t", ic->m_type)),
						 KOR::MSG_WARNING, FUNC_ID, -1);
			break;
	}
	if (m == -1)
		throw KOR::Exception(KOR::FormatText(IC_MISSING_IMPLEMENTATION)
			.arg(VALLORN::KeywordList::Description("InitialCond::condition_t", ic->m_type)), FUNC_ID);
	// the initial solution must fit into the pores, else every state would be refused
	double S0 = 0, Vc0 = 0;
	for (unsigned int k = 3; k < n; ++k) {
		S0 += y[k];
		Vc0 += y[k]/m_solidDensities[k - 3];
	}
	if (!hasFlag(mat, MI::AIR)) {
		// The limit is the smaller of the saturation content and the pore space beside the
		// crystals. Crystals larger than the porosity make it negative, so that even a dry element
		// is refused.
		const double thetaMax = std::min(poreCloggingThetal_pl(mat, S0, 0, 273.15), porosity(mat) - Vc0);
		// An element without water takes the density at molality 0, which avoids a division by
		// zero.
		const double thetaS = (c + m)/salts.solutionDensity(M > 0 && m > 0 ? c/(M*m) : 0.0, T0);
		if (thetaS > thetaMax*(1 + 1e-9))
			throw KOR::Exception(KOR::FormatText(IC_ABOVE_MAXIMUM).arg(ic->m_name).arg(mat.nameEnglish())
								 .arg(thetaS).arg(thetaMax), FUNC_ID);
	}
	// Has to mirror the temperature formula of updateStates(), otherwise the first state would not
	// return T0. The solids count with the material's heat capacity, while the dissolved salt c
	// has no share.
	y[0] = ((rho(mat) + S0)*ce(mat) + CW*m)*T0;
	y[1] = m;
	y[2] = c;
}


// Derives the element's states from y and then its salt sources. Returns 0 on success and 1 for a
// trial state to be retried with a smaller step; in that case the energy density has already been
// written, but the other states and the sources have not.
int ModuleBEHeatMoistureSalt::updateStates(unsigned int element, const double * y) {
	const char * const FUNC_ID = "[ModuleBEHeatMoistureSalt::updateStates]";
	ModuleModelInterface & model = *moduleModel();
	const ElementData & elem = (*model.m_elementTable)[element];
	const MM::Material & mat = *elem.mat;
	ValueRow st = model.elementStates[element];
	ValueRow src = model.elementSources[element];
	const Salts & salts = *model.m_salts;

	const double E = y[0];
	st[m_slotEnergyDensity] = E;
	// Heat alone is calculated here: y[1] and the salt unknowns are ignored, and the remaining
	// slots, sources included, keep what they held.
	if (moistureTight(mat)) {
		const double T = E/(rho(mat)*ce(mat));
		st[m_slotTemperature] = T;
		st[m_slotMoistureMassDensity] = 0;
		st[m_slotThermalConductivity] = mat.m_thermalTransport[0].lambda(0, T, 0);
		return 0;
	}
	SALT_LIB::SaltLibrary & lib = salts.threadData();
	Salts::Workspace & ws = salts.threadWorkspace();
	const unsigned int n = salts.m_speciesCount;

	// solver overshoots below zero count as nothing
	const double m = std::max(y[1], 0.0);
	const double c = std::max(y[2], 0.0);
	ws.massDensities[0] = c;
	double S = 0, Vc = 0;
	for (unsigned int k = 1; k < n; ++k) {
		const double s = std::max(y[2 + k], 0.0);
		ws.massDensities[k] = s;
		S += s;
		Vc += s/m_solidDensities[k - 1];
	}
	// The divisor uses the clipped masses, so an overshoot below zero cannot reduce the heat
	// capacity.
	const double T = E/((rho(mat) + S)*ce(mat) + CW*m);

	// activity of the pore solution
	const double M = salts.molarMass();
	// Molality in mol per kg of water. An element without water is treated as holding 0.001 kg/m3
	// to keep the division finite; salt left in it then gives a very high molality, which the
	// activity model may refuse.
	const double b = c/(M*(m > 0 ? m : 0.001));
	const std::size_t ions = ws.ionMolalities.size();
	for (std::size_t i = 0; i < ions; ++i)
		ws.ionMolalities[i] = b*lib.m_stoichCoeffs[i];
	double lnaw = 0;
	try {
		// Besides the water activity this fills the saturation ratios and lnK that
		// crystallizationRates() needs further down, so ws must not be refilled in between.
		lib.m_fenra->calculate(T, ws.ionMolalities.data(), lnaw, ws.lnActivities.data(),
							   ws.saturationRatios.data(), ws.lnK.data());
	}
	catch (std::exception & ex) {
		// a trial state outside the model's range (a drying element's molality, a temperature):
		// the integrator retries with a smaller step
		if (verbose(3))
			KOR::message(KOR::FormatText(ACTIVITY_FAILED).arg(element).arg(ex.what()), KOR::MSG_WARNING, FUNC_ID, 3);
		return 1;
	}
	const double aw = std::exp(lnaw);

	// solution content and the pore space
	const double rhoS = salts.solutionDensity(b, T);
	double thetaS = (c + m)/rhoS;
	const bool air = hasFlag(mat, MI::AIR);
	// crystals and solution share the open pore space
	const double por = air ? 1.0 : porosity(mat);
	const double thetaSaturation = air ? 1.0 : poreCloggingThetal_pl(mat, S, 0, 273.15);
	// With porosity 0.2, crystals of 0.05 and a saturation content of 0.18, the room is 0.15 and
	// limits the solution. A content of 0.16 is still accepted, being below 1.05*0.18 = 0.189, and
	// is clipped to 0.15.
	const double room = std::max(por - Vc, 0.0);
	const double thetaMax = std::min(thetaSaturation, room);
	// a trial state far above the material's saturation asks for a smaller step; up to there
	// the solution content is clipped to what the pores (and the crystals in them) leave
	if (thetaS > 1.05*thetaSaturation)
		return 1;
	// Keeps the content before clipping, because the pressure calculation needs to see by how much
	// the solution exceeds the room.
	const double water = std::max(thetaS, 0.0);
	thetaS = std::min(water, thetaMax);
	const double freeVolume = std::max(por - Vc - thetaS, 0.0);

	// pressures and humidity: the salt lowers the humidity by the water activity
	double pl = st[m_slotLiquidPressure], pc, phi, pv;
	if (air) {
		computeMoistureStates(mat, m, T, pl, phi, pv, pc, m_tabulatedFunctions);
		phi *= aw;
		pv *= aw;
	}
	else {
		// where crystals leave less room than the saturation content, the solution fills the
		// remaining pores as the water fills the whole pore space of the salt-free material:
		// the liquid pressure reaches 0 when the remaining pores are full, so that no more
		// solution is drawn into them
		double content = m/1000;
		// With a saturation content of 0.18, room 0.09 and solution 0.045, the remaining pores are
		// half full and the content becomes 0.09, half of saturation. CLOGGED_ROOM keeps the
		// divisor above zero when no room is left, and the cap at 1.05 times saturation limits the
		// content passed to the storage function.
		if (room < thetaSaturation) {
			const double top = 1.05*thetaSaturation;
			content = std::min(thetaSaturation*water/std::max(room, CLOGGED_ROOM*por), top);
		}
		pl = poreCloggingPl_Thetal(mat, S, content, T, pl);
		// The liquid pressure may reach zero or more, but the humidity is formed with at most -1
		// Pa and so stays below the water activity. At 293.15 K, -1e8 Pa gives 0.478, and a water
		// activity of 0.75 lowers it to 0.358.
		pc = std::min(pl, -1.0);
		phi = aw*std::exp(pc/(461890*T));
		pv = KOR::saturationVaporPressure(T)*phi;
	}
	const double rhoV = pv/(RV*T);
	const double vaporMass = air ? std::min(m, rhoV) : freeVolume*rhoV;

	st[m_slotTemperature] = T;
	storeMoistureStates(st, m, thetaS, phi, pc, pl, pv, vaporMass, rhoV, m - vaporMass);
	st[m_slotTotalLiquidPressurePotential] = pl;
	// When an air balance is among the active equations, the gas pressure is left untouched here.
	if ((model.m_balanceEquationBits & BEID_AIR) == 0)
		st[m_slotGasPressure] = 287.1*1.205*T + pv;
	st[m_slotSaltMassDensity[0]] = c;
	for (unsigned int k = 1; k < n; ++k)
		st[m_slotSaltMassDensity[k]] = ws.massDensities[k];
	st[m_slotWaterActivity] = aw;
	st[m_slotMolality] = b;
	st[m_slotSolutionMassDensity] = c + m;
	st[m_slotIntrinsicSolutionDensity] = rhoS;

	// transport coefficients, the liquid conductivity of the clogged pores
	ModuleBEMoisture::updateTransportCoefficients(element);
	st[m_slotLiquidPermeability] = poreCloggingKl(mat, S, thetaS, st[m_slotLiquidPermeability]);
	// without measured variants the crystals narrow the pores: the conductivity falls with the
	// cube of the pore space they leave, and vanishes where they fill it
	if (!air && variantsOf(mat) == nullptr && Vc > 0 && st[m_slotLiquidPermeability] > 0) {
		const double open = std::max(1 - Vc/por, 0.0);
		st[m_slotLiquidPermeability] *= open*open*open;
	}
	st[m_slotThermalConductivity] = mat.m_thermalTransport[0].lambda(thetaS, T, 0);
	const SALT_LIB::SaltSolution & sol = *salts.m_speciesList.front()->m_solutionData;
	const double mew = mat.m_paraTransport[MM::Material::MP_MEW].m_value;
	// measured at capillary saturation; below it the solution fills only a share of the pores
	const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	// A solution content of 0.06 with THETA_EFF of 0.2 gives a share of 0.3. Without a positive
	// THETA_EFF a porous material has no salt diffusion, and the same holds for any material whose
	// MP_MEW is not above zero.
	const double liquidShare = air ? 1.0 : (thetaEff > 0 ? std::min(1.0, thetaS/thetaEff) : 0.0);
	st[m_slotSaltDiffusionCoefficient] = mew > 0 ? 1000*sol.m_Ds.value(b)*liquidShare/mew : 0.0;

	// crystallisation and dissolution
	double waterRate = 0;
	// the free pore space of the rates keeps its sign: where crystals overfill the pores (a step
	// beyond the closing) it tells the rates by how much
	lib.crystallizationRates(n, T, ws.massDensities.data(), m, ws.saturationRatios.data(), ws.lnK.data(), phi,
							 thetaS, por - Vc - thetaS, por, ws.rates.data(), waterRate);
	double solids = 0;
	for (unsigned int k = 0; k < n; ++k) {
		src[m_slotProductionRate[k]] = ws.rates[k];
		// The sum skips the dissolved species, as the energy density counts solid salt alone.
		if (k > 0)
			solids += ws.rates[k];
	}
	src[m_slotProductionBoundWater] = waterRate;
	// This is the change of ((rho + S) ce + CW m) T at constant T when S grows by solids and m by
	// waterRate. Crystallisation by itself therefore leaves the temperature unchanged; the factors
	// have to match the temperature formula above.
	src[m_slotProductionEnthalpy] = (CW*waterRate + ce(mat)*solids)*T;
	return 0;
}

} // namespace VALLORN_MODEL
