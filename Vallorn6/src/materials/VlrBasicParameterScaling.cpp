/*	The rules of a base parameter change and the derivation of missing base parameters. */
#include "VlrBasicParameterScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

#include "VlrScaleSplineFnc.h"

namespace {

// Must equal the literal context in VLR_T: the texts are collected under that one and looked up at
// run time under this one.
const char * const CONTEXT = "VlrMaterialEditWidget";

QString tr_(const char * text) {
	return QCoreApplication::translate(CONTEXT, text);
}

// Only marks a literal for the translation tools and yields it unchanged; the translation happens
// when tr_() gets it.
#define VLR_T(s) QT_TRANSLATE_NOOP("VlrMaterialEditWidget", s)

/*! Two values closer than this count as unchanged. */
const double UNCHANGED_LIMIT = 1e-10;

/*! Water vapour: gas constant in J/(kg K), and the reference temperature of the editor in K. */
const double R_VAPOR = 461.89;
const double T_REFERENCE = 296.15;
/*! Vapour diffusion coefficient in air at the reference temperature, in m2/s. */
const double DIFFUSION_VAPOR_AIR = 2.662e-5;

const char * category(int group) {
	switch (group) {
		case VBPG_Storage:		return "Material::ParaStorage";
		case VBPG_Transport:	return "Material::ParaTransport";
		default:				return "Material::ParaMechanical";
	}
}

// Gives null for an unknown group or an index out of range. setStorage() and setTransport() index
// the arrays directly and rely on setBasicParameter() having made this check first.
KOR::Parameter * parameter(MM::Material & m, int group, int index) {
	switch (group) {
		case VBPG_Storage:
			return index >= 0 && index < MM::Material::NUM_MP_STORAGE ? &m.m_paraStorage[index] : nullptr;
		case VBPG_Transport:
			return index >= 0 && index < MM::Material::NUM_MP_TRANSPORT ? &m.m_paraTransport[index] : nullptr;
		case VBPG_Mechanical:
			return index >= 0 && index < MM::Material::NUM_MP_MECHANICAL ? &m.m_paraMechanical[index] : nullptr;
		default:
			return nullptr;
	}
}

// The name decides, not the value, so a stored 0 counts as set.
bool isSet(const KOR::Parameter & p) {
	return !p.m_name.empty();
}

/*! Gives the parameter the value in the default unit of its keyword. */
void store(KOR::Parameter & p, int group, int index, double value) {
	// Setting the keyword as the name is also what makes isSet() true afterwards.
	p.set(MM::KeywordList::Keyword(category(group), index), value, MM::KeywordList::Unit(category(group), index));
}

// Reads in the unit store() writes, so old and new values can be compared and divided directly.
double valueOf(const KOR::Parameter & p, int group, int index) {
	return p.get_value(MM::KeywordList::Unit(category(group), index));
}

/*! log10 of the vapour permeability in s of a material with the resistance factor mu. */
double lgKvOfMew(double mu) {
	// For mu = 10 this is log10(2.662e-5 / (10 * 461.89 * 296.15)), about -10.71. The lower bound
	// of 1e-20 keeps the result at -20 or above for very large mu.
	return std::log10(std::max(1e-20, DIFFUSION_VAPOR_AIR / (mu * R_VAPOR * T_REFERENCE)));
}

/*! Shifts a log function so that its reference point lands on log10(target); a target that has
	no logarithm cannot be reached.
*/
void shiftToLog(KOR::LinearSpline & s, bool useFirst, double target) {
	if (s.empty())
		return;
	// The negated test refuses NaN as well as zero and negative targets. Callers run this inside
	// step(), which turns the exception into an error message.
	if (!(target > 0))
		throw KOR::Exception(SCALE_SPLINE_ZERO_REFERENCE, "[ScaleSplineFnc]");
	ShiftLogSplineFnc(s, useFirst, std::log10(target));
}

// These accessors return references into the material, so a scaling through them changes it at
// once. Of the transport arrays, only entry 0 is used.
KOR::LinearSpline & lgKv(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKv_Thetal]; }
KOR::LinearSpline & mewRH(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH]; }
KOR::LinearSpline & lgKl(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal]; }
KOR::LinearSpline & lgDl(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal]; }
KOR::LinearSpline & kg(MM::Material & m) { return m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal]; }
KOR::LinearSpline & lambdaThetal(MM::Material & m) { return m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal]; }
KOR::LinearSpline & lambdaT(MM::Material & m) { return m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_T]; }
KOR::LinearSpline & thetalPC(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de]; }
KOR::LinearSpline & pCThetal(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de]; }
KOR::LinearSpline & thetalRH(MM::Material & m) { return m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH]; }

} // namespace


// The material is edited in place, not copied, so it must outlive this object.
VlrBasicParameterScaling::VlrBasicParameterScaling(MM::Material & material, VlrBasicParameterScalingHost & host) :
	m_material(material), m_host(host)
{
}


// Returns true in every case, so that a branch with no function to scale can end in one statement.
bool VlrBasicParameterScaling::storeAndRebuild(KOR::Parameter & p, int group, int index, double value) {
	store(p, group, index, value);
	m_host.parametersChanged();
	return true;
}


// Runs one part of a change and turns a KOR::Exception into a message on the host and the result
// false. Other exceptions pass through. Nothing is rolled back: what earlier steps or the part
// itself changed before the exception stays changed.
template <typename F>
bool VlrBasicParameterScaling::step(const char * title, F f) {
	try {
		f();
		return true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		m_host.error(tr_(title), QString::fromStdString(ex.what()));
		return false;
	}
}


// The result -1 stands for an unset parameter as well as for an unknown group or index.
double VlrBasicParameterScaling::basicParameterValue(int group, int index) const {
	const KOR::Parameter * p = parameter(m_material, group, index);
	if (p == nullptr || !isSet(*p))
		return -1;
	return valueOf(*p, group, index);
}


// Keeps Aw / sqrt(Kleff) and Aw / sqrt(Dleff), so that a later change of one value can carry the
// other along. Aw = 0.1 with Kleff = 1e-8 gives 0.1 / 1e-4 = 1000. A ratio of -1 means there is
// none, and users of the ratios test for a positive value.
void VlrBasicParameterScaling::updateAwRatios() {
	m_awKleffRatio = m_awDleffRatio = -1;
	const double aw = basicParameterValue(VBPG_Transport, MM::Material::MP_AW);
	if (!isSet(m_material.m_paraTransport[MM::Material::MP_AW]))
		return;
	const double kleff = basicParameterValue(VBPG_Transport, MM::Material::MP_KLEFF);
	const double dleff = basicParameterValue(VBPG_Transport, MM::Material::MP_DLEFF);
	if (isSet(m_material.m_paraTransport[MM::Material::MP_KLEFF]) && kleff > 0)
		m_awKleffRatio = aw / std::sqrt(kleff);
	if (isSet(m_material.m_paraTransport[MM::Material::MP_DLEFF]) && dleff > 0)
		m_awDleffRatio = aw / std::sqrt(dleff);
}


// Entry point for edits and also for the follow-up changes this class makes itself, which pass
// interactive as false. False is returned for a change that was refused, failed or is not
// supported; a scaling question answered with no still gives true, because the value itself is
// stored.
bool VlrBasicParameterScaling::setBasicParameter(int group, int index, double value, bool interactive) {
	KOR::Parameter * p = parameter(m_material, group, index);
	if (p == nullptr)
		return false;
	// Values below the limit are a request to remove the parameter, not data. The functions keep
	// their points; only the displays that belong to the parameter are refreshed.
	if (value < BASIC_PARAMETER_REMOVE) {
		p->clear();
		m_host.parametersChanged();
		switch (group) {
			case VBPG_Storage:
			case VBPG_Mechanical:
				return true;
			default:
				break;
		}
		// Only transport parameters get here. Without Aw the stored ratios have lost their
		// numerator and are reset.
		switch (index) {
			case MM::Material::MP_LAMBDA:	m_host.functionsChanged(VMFP_ThermalTransport); return true;
			case MM::Material::MP_AW:		m_awKleffRatio = m_awDleffRatio = -1; return true;
			case MM::Material::MP_MEW:		m_host.functionsChanged(VMFP_VaporTransport); return true;
			case MM::Material::MP_KG:		m_host.functionsChanged(VMFP_AirTransport); return true;
			case MM::Material::MP_SD:
			case MM::Material::MP_KLEFF:
			case MM::Material::MP_DLEFF:
			case MM::Material::MP_LAMBDA_DESIGN:
				return true;
			default:
				return false;
		}
	}
	switch (group) {
		case VBPG_Storage:		return setStorage(index, value, interactive);
		case VBPG_Transport:	return setTransport(index, value, interactive);
		default:
			// mechanical values only need storing
			store(*p, group, index, value);
			m_host.parametersChanged();
			return true;
	}
}


// Stores the value first and scales the dependent functions afterwards, so declining the scaling
// keeps the new value beside the old functions. A parameter that had no value before is only
// stored: there is no earlier state to scale from.
bool VlrBasicParameterScaling::setStorage(int index, double value, bool interactive) {
	MM::Material & m = m_material;
	KOR::Parameter & p = m.m_paraStorage[index];
	const bool wasSet = isSet(p);
	const double old = wasSet ? valueOf(p, VBPG_Storage, index) : 0;
	const bool unchanged = wasSet && std::fabs(old - value) <= UNCHANGED_LIMIT;
	switch (index) {
		case MM::Material::MP_RHO:
		case MM::Material::MP_CE:
			if (unchanged)
				return true;
			return storeAndRebuild(p, VBPG_Storage, index, value);

		case MM::Material::MP_THETA_CAP:
			return storeAndRebuild(p, VBPG_Storage, index, value);

		case MM::Material::MP_THETA_POR: {
			if (!wasSet) {
				return storeAndRebuild(p, VBPG_Storage, index, value);
			}
			if (unchanged)
				return true;
			const KOR::Parameter & eff = m.m_paraStorage[MM::Material::MP_THETA_EFF];
			// A porosity below THETA_EFF is refused before anything is stored. Follow-up calls
			// skip this check.
			if (interactive && isSet(eff) && value < valueOf(eff, VBPG_Storage, MM::Material::MP_THETA_EFF)) {
				m_host.error(tr_(VLR_T("Error change base parameter")),
							 tr_(VLR_T("Cannot set new value (%L1) for Theta_Por")).arg(value, 0, 'g'));
				return false;
			}
			store(p, VBPG_Storage, index, value);
			const bool hasKv = !lgKv(m).empty();
			const bool hasKg = !kg(m).empty();
			if (!hasKv && !hasKg)
				return true;
			// Answering no is not a failure: the new porosity stays and both functions are left
			// alone.
			if (!m_host.question(tr_(VLR_T("Function scaling.")),
								 tr_(VLR_T("Change of porosity should lead to scaling of Kv(Thetal) and Kg(Thetal) function.")) +
								 tr_(VLR_T("Should these functions be scaled?"))))
				return true;
			QString list = tr_(VLR_T("Theta_Por was changed hence the following functions must be changed\n"));
			if (hasKv)
				list += tr_(VLR_T("\n - Vapor conductivity Kv(Theta_l)"));
			if (hasKg)
				list += tr_(VLR_T("\n - Air permeability Kg(Theta_l)"));
			m_host.notice("Material_Theta_Por_Scaling", tr_(VLR_T("Theta_Por changed.")), list);
			// Kv comes first, and a failure there ends the sequence before Kg is touched. The
			// refresh sits inside the guarded part, so an exception from the display is reported
			// too.
			if (!step(VLR_T("Error scaling Kv function"), [&]() {
					ScaleSplineFnc(lgKv(m), true, false, value);
					if (hasKv) m_host.functionsChanged(VMFP_VaporTransport); }))
				return false;
			return step(VLR_T("Error scaling Kg function"), [&]() {
					ScaleSplineFnc(kg(m), true, false, value);
					if (hasKg) m_host.functionsChanged(VMFP_AirTransport); });
		}

		case MM::Material::MP_THETA_EFF: {
			if (!wasSet) {
				return storeAndRebuild(p, VBPG_Storage, index, value);
			}
			if (unchanged)
				return true;
			store(p, VBPG_Storage, index, value);
			const KOR::Parameter & por = m.m_paraStorage[MM::Material::MP_THETA_POR];
			// The effective content cannot exceed the porosity, so the porosity is raised with it:
			// with a porosity of 0.30, a new value of 0.35 sets both to 0.35. This follow-up call
			// may ask its own question about scaling Kv and Kg.
			if (interactive && isSet(por) && value > valueOf(por, VBPG_Storage, MM::Material::MP_THETA_POR)) {
				if (!setBasicParameter(VBPG_Storage, MM::Material::MP_THETA_POR, value, false))
					return false;
			}
			// The order is shared with ITEMS below and with the later tests: 0 to 2 are moisture
			// storage, 3 and 4 liquid transport, 5 thermal conductivity. A new function has to be
			// added in all these places.
			const bool has[6] = { !thetalPC(m).empty(), !pCThetal(m).empty(), !thetalRH(m).empty(),
								  !lgKl(m).empty(), !lgDl(m).empty(), !lambdaThetal(m).empty() };
			if (std::find(has, has + 6, true) == has + 6)
				return true;
			if (!m_host.question(tr_(VLR_T("Function scaling.")),
								 tr_(VLR_T("Change of ThetaEff should lead to scaling of moisture storage, liquid conductivity and thermal conductivity functions.")) +
								 tr_(VLR_T("Should these functions be scaled?"))))
				return true;
			const char * const ITEMS[6] = {
				VLR_T("\n - Moisture rentention Theta_l(pC)"), VLR_T("\n - Reverse moisture rentention pC(Theta_l)"),
				VLR_T("\n - Sorption isotherm Theta_l(RH)"), VLR_T("\n - Liquid conductivity Kl(Theta_l)"),
				VLR_T("\n - Liquid diffusivity Dl(Theta_l)"), VLR_T("\n - Thermal conductivity Lambda(Theta_l)")
			};
			QString list = tr_(VLR_T("Theta_Eff was changed hence the following functions must be changed\n"));
			for (int i = 0; i < 6; ++i)
				if (has[i])
					list += tr_(ITEMS[i]);
			m_host.notice("Material_Theta_Eff_Scaling", tr_(VLR_T("Theta_Eff changed.")), list);

			// The flags depend on the axis that holds the moisture content: false, true where it
			// is the function's value, as in Theta_l(pC), and true, false where it is the
			// argument, as in pC(Theta_l).
			if (!step(VLR_T("Error scaling Theta_l(pC) function"), [&]() { ScaleSplineFnc(thetalPC(m), false, true, value); }) ||
				!step(VLR_T("Error scaling pC(Theta_l) function"), [&]() { ScaleSplineFnc(pCThetal(m), true, false, value); }) ||
				!step(VLR_T("Error scaling Theta_l(rh) function"), [&]() { ScaleSplineFnc(thetalRH(m), false, true, value); }))
				return false;
			// refreshes, THETA_80 and the table: one guard for the rest of the sequence
			if (!step(VLR_T("Error scaling a function"), [&]() {
					if (has[0] || has[1] || has[2]) {
						m_host.functionsChanged(VMFP_MoistureStorage);
						m_host.functionsChanged(VMFP_Ice);
					}
					// THETA_80 is a point on the storage function, so it is recalculated, but only
					// after that function has been scaled and only if the material has the
					// parameter.
					KOR::Parameter & theta80 = m.m_paraStorage[MM::Material::MP_THETA_80];
					if (isSet(theta80)) {
						// The calculation is prepared on a copy, so the material's own storage
						// object stays as it is.
						MM::MoistureStorage storage = m.m_moistureStorage;
						storage.prepareCalculation(m, true);
						// Kelvin equation for a relative humidity of 0.8: ln(0.8) is about -0.223,
						// which gives a capillary pressure of about -3.05e7.
						const double pc80 = std::log(0.8) * 1000 * R_VAPOR * T_REFERENCE;
						store(theta80, VBPG_Storage, MM::Material::MP_THETA_80, storage.Thetal_pl(pc80, T_REFERENCE));
					}
					m_host.parametersChanged(); }))
				return false;
			if (!step(VLR_T("Error scaling Kl(Theta_l) function"), [&]() { ScaleSplineFnc(lgKl(m), true, false, value); }) ||
				!step(VLR_T("Error scaling Dl(Theta_l) function"), [&]() { ScaleSplineFnc(lgDl(m), true, false, value); }))
				return false;
			// One refresh after both liquid functions, so the display is not rebuilt with only one
			// of them scaled.
			if ((has[3] || has[4]) && !step(VLR_T("Error scaling a function"), [&]() { m_host.functionsChanged(VMFP_LiquidTransport); }))
				return false;
			return step(VLR_T("Error scaling Lambda(Theta_l) function"), [&]() {
				ScaleSplineFnc(lambdaThetal(m), true, false, value);
				if (has[5]) m_host.functionsChanged(VMFP_ThermalTransport); });
		}

		default:
			return false;
	}
}


namespace {

/*! Temperature in C at which lambda(T) gives the dry value (the material check's reference). */
const double LAMBDA_T_REFERENCE_C = 23;

/*! A conductivity function and the point at which it gives the dry value. */
struct ConductivityFunction {
	// Points into the material, so that a scaling through the list changes the material's own
	// function.
	KOR::LinearSpline *	spline;
	double				reference;	///< x of the dry value
	const char *		text;		///< "gives %1 W/(m·K) at ..." with the function's name
};

// %L1 writes the number in the default locale, here with up to six significant digits.
QString conductivityText(double v) {
	return QString("%L1").arg(v, 0, 'g', 6);
}

} // namespace


// Collects the usable conductivity functions, shows what each gives at its reference point, and on
// request multiplies them all by new / old. True also covers the cases with nothing to scale and
// the choice to keep the functions; false means that a scaling step failed.
bool VlrBasicParameterScaling::offerConductivityScaling(double oldLambda, double newLambda) {
	MM::Material & m = m_material;
	const ConductivityFunction all[] = {
		{ &lambdaThetal(m), 0, VLR_T("λ(θl) gives %1 W/(m·K) at zero moisture content.") },
		{ &lambdaT(m), LAMBDA_T_REFERENCE_C, VLR_T("λ(T) gives %1 W/(m·K) at 23 °C.") },
		{ &m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetaice], 0,
		  VLR_T("λ(θice) gives %1 W/(m·K) at zero ice content.") },
	};
	std::vector<const ConductivityFunction *> used;
	QStringList lines;
	for (const ConductivityFunction & f : all) {
		// An empty or invalid function has no value to show at its reference point, so it is
		// neither listed nor scaled.
		if (f.spline->empty() || !f.spline->valid())
			continue;
		used.push_back(&f);
		lines << tr_(f.text).arg(conductivityText(f.spline->value(f.reference)));
	}
	if (used.empty())
		return true;
	// functions relative to 1 at their reference points (both moisture and temperature
	// functions given) multiply the dry value itself: the new value takes effect as it is
	const bool both = !lambdaThetal(m).empty() && !lambdaT(m).empty();
	// Scaling such relative functions as well would apply the change twice, once through the dry
	// value and once through the factor.
	if (both && std::fabs(lambdaThetal(m).value(0) - 1) <= UNCHANGED_LIMIT &&
		std::fabs(lambdaT(m).value(LAMBDA_T_REFERENCE_C) - 1) <= UNCHANGED_LIMIT)
		return true;
	// without an old dry value the function's own value at its reference point is the old one
	const double old = oldLambda > 0 ? oldLambda : used.front()->spline->value(used.front()->reference);
	// Without two positive values there is no usable factor, and the functions are kept. The
	// negated form also catches NaN.
	if (!(old > 0) || !(newLambda > 0))
		return true;
	// A change from 0.5 to 0.6 gives 1.2, so a point at 0.8 moves to 0.96 and the shape of the
	// curve is kept.
	const double factor = newLambda / old;
	const QString text = tr_(VLR_T("The solver takes the thermal conductivity from the material's function, not from λdry "
								   "(only a thermal calculation set to the dry conductivity uses λdry):\n"
								   "%1\n\n"
								   "The new λdry is %2 W/(m·K). Scaling multiplies the function's values by %3, so that it "
								   "follows the new value; kept as it is, the function gives the same results as before."))
		.arg(lines.join("\n"), conductivityText(newLambda), conductivityText(factor));
	if (!m_host.choice(tr_(VLR_T("λdry changed")), text, tr_(VLR_T("Scale the function to the new value")),
					   tr_(VLR_T("Keep the function"))))
		return true;
	// multiplied point by point by the one factor (scaling to a reference value would refuse a
	// function whose first value is 0)
	for (const ConductivityFunction * f : used) {
		KOR::LinearSpline & s = *f->spline;
		// The scaled points go into a new spline that is swapped in last, so an exception while
		// building it leaves this function unchanged. Functions earlier in the list stay scaled.
		if (!step(VLR_T("Error scaling the thermal conductivity function"), [&]() {
				std::vector<double> y = s.y();
				for (double & v : y)
					v *= factor;
				KOR::LinearSpline scaled;
				scaled.setValues(s.x(), y);
				s.swap(scaled);
			}))
			return false;
	}
	return true;
}


// Reads the old value before storing, because the scalings need the ratio of new to old. Linked
// parameters are changed through setBasicParameter() with interactive false, which keeps Aw and
// Kleff or Dleff from setting each other in a circle.
bool VlrBasicParameterScaling::setTransport(int index, double value, bool interactive) {
	MM::Material & m = m_material;
	KOR::Parameter & p = m.m_paraTransport[index];
	const bool wasSet = isSet(p);
	const double old = wasSet ? valueOf(p, VBPG_Transport, index) : 0;
	// Aw, Kleff, Dleff and Kg are compared exactly because they can be far smaller than
	// UNCHANGED_LIMIT: a Kleff going from 1e-11 to 2e-11 differs by only 1e-11 and would otherwise
	// count as unchanged.
	const bool equal = wasSet && old == value;
	const bool unchanged = wasSet && std::fabs(old - value) <= UNCHANGED_LIMIT;
	switch (index) {
		case MM::Material::MP_LAMBDA:
			if (unchanged)
				return true;
			// Stored and announced before the offer, so the new value stands even if the scaling
			// is declined or fails. Where there was no old value, -1 is passed on, and the
			// function's own value serves as the old one.
			store(p, VBPG_Transport, index, value);
			m_host.parametersChanged();
			{
				// a failed scaling may have scaled a first function already: shown all the same
				const bool scaled = !interactive || offerConductivityScaling(wasSet ? old : -1, value);
				m_host.functionsChanged(VMFP_ThermalTransport);
				return scaled;
			}

		case MM::Material::MP_AW: {
			// A first Aw changes no other parameter; it only forms the ratios with the Kleff and
			// Dleff already present.
			if (!wasSet) {
				store(p, VBPG_Transport, index, value);
				m_host.parametersChanged();
				updateAwRatios();
				return true;
			}
			if (equal)
				return true;
			store(p, VBPG_Transport, index, value);
			m_host.parametersChanged();
			// A follow-up call from the Kleff or Dleff branch ends here, since that branch goes on
			// to scale its function itself.
			if (!interactive)
				return true;
			if (m_awKleffRatio > 0 &&
				m_host.question(tr_(VLR_T("Change Aw")),
								tr_(VLR_T("Change of Aw should lead to change of Kleff and scaling of liquid conductivity function. Should we change these too?"))))
			{
				// Inverts the ratio: with 1000 and Aw raised from 0.1 to 0.2, r is 2e-4 and Kleff
				// becomes 4e-8. The ratio stays valid, as 0.2 / 2e-4 is 1000 again.
				const double r = value / m_awKleffRatio;
				if (!setBasicParameter(VBPG_Transport, MM::Material::MP_KLEFF, r * r, false))
					return false;
			}
			if (m_awDleffRatio > 0 &&
				m_host.question(tr_(VLR_T("Change Aw")),
								tr_(VLR_T("Change of Aw should lead to change of Dleff and scaling of liquid conductivity function. Should we change these too?"))))
			{
				const double r = value / m_awDleffRatio;
				return setBasicParameter(VBPG_Transport, MM::Material::MP_DLEFF, r * r, false);
			}
			return true;
		}

		case MM::Material::MP_MEW: {
			if (!wasSet) {
				return storeAndRebuild(p, VBPG_Transport, index, value);
			}
			if (unchanged)
				return true;
			store(p, VBPG_Transport, index, value);
			if (m_host.question(tr_(VLR_T("Change µ")),
								tr_(VLR_T("Change of µ should lead to change of vapor transport function. Should we proceed with this scaling?"))))
			{
				// Kv is stored as a logarithm, so a new resistance factor shifts the whole curve
				// instead of stretching it; the first point is the reference.
				if (!step(VLR_T("Error scaling Kv(Theta_l) function"), [&]() { ShiftLogSplineFnc(lgKv(m), true, lgKvOfMew(value)); }))
					return false;
				if (!mewRH(m).empty()) {
					// The sd-value is µ times a thickness and follows by the same factor: µ from
					// 10 to 20 takes an sd of 0.5 to 1.
					KOR::Parameter & sd = m.m_paraTransport[MM::Material::MP_SD];
					if (isSet(sd))
						store(sd, VBPG_Transport, MM::Material::MP_SD, valueOf(sd, VBPG_Transport, MM::Material::MP_SD) * value / old);
					if (!step(VLR_T("Error scaling mew(RH) function"),
							  [&]() { ScaleSplineFnc(mewRH(m), false, true, mewRH(m).y().front() * value / old); }))
						return false;
				}
			}
			// Reached also when the scaling was declined, because the parameter itself has
			// changed.
			m_host.functionsChanged(VMFP_VaporTransport);
			m_host.parametersChanged();
			return true;
		}

		case MM::Material::MP_SD: {
			if (!wasSet) {
				return storeAndRebuild(p, VBPG_Transport, index, value);
			}
			if (unchanged)
				return true;
			const bool yes = m_host.question(tr_(VLR_T("Change sd-value")),
				tr_(VLR_T("Change of sd-value should lead to change of µ-value and scaling of vapor transport function. Should we proceed with this scaling?")));
			store(p, VBPG_Transport, index, value);
			if (yes) {
				// At a fixed thickness µ changes in proportion to sd: sd from 0.5 to 1 gives a
				// ratio of 2 and takes µ from 10 to 20.
				const double ratio = value / old;
				KOR::Parameter & mew = m.m_paraTransport[MM::Material::MP_MEW];
				// The shift of Kv needs the absolute µ, so it is left out where µ is not set;
				// mew(RH) needs only the ratio.
				if (isSet(mew)) {
					const double newMew = valueOf(mew, VBPG_Transport, MM::Material::MP_MEW) * ratio;
					store(mew, VBPG_Transport, MM::Material::MP_MEW, newMew);
					if (!step(VLR_T("Error scaling Kv(Theta_l) function"), [&]() { ShiftLogSplineFnc(lgKv(m), true, lgKvOfMew(newMew)); }))
						return false;
				}
				// An empty function has no first value to read, so 0 is passed in its place.
				if (!step(VLR_T("Error scaling mew(RH) function"), [&]() { ScaleSplineFnc(mewRH(m), false, true,
						mewRH(m).empty() ? 0 : mewRH(m).y().front() * ratio); }))
					return false;
				m_host.functionsChanged(VMFP_VaporTransport);
			}
			m_host.parametersChanged();
			return true;
		}

		case MM::Material::MP_KLEFF:
		case MM::Material::MP_DLEFF: {
			const bool kl = index == MM::Material::MP_KLEFF;
			// A reference, so that the branch below updates the member that belongs to the
			// parameter being set.
			double & ratio = kl ? m_awKleffRatio : m_awDleffRatio;
			if (!wasSet) {
				store(p, VBPG_Transport, index, value);
				m_host.parametersChanged();
				// A first value only forms the ratio to an existing Aw; no function is scaled and
				// no question is asked.
				const KOR::Parameter & aw = m.m_paraTransport[MM::Material::MP_AW];
				if (isSet(aw) && value > 0)
					ratio = valueOf(aw, VBPG_Transport, MM::Material::MP_AW) / std::sqrt(value);
				return true;
			}
			if (equal)
				return true;
			store(p, VBPG_Transport, index, value);
			m_host.parametersChanged();
			// Asked in follow-up calls from the Aw branch too, where the answer decides only about
			// the function.
			const bool yes = kl
				? m_host.question(tr_(VLR_T("Change Kleff")),
					tr_(VLR_T("Change of Kleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?")))
				: m_host.question(tr_(VLR_T("Change Dleff")),
					tr_(VLR_T("Change of Dleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?")));
			if (!yes)
				return true;
			// Aw follows the square root: a ratio of 1000 and a new Kleff of 4e-8 give 2e-4 * 1000
			// = 0.2. In a follow-up call Aw is already set and must not be written again.
			if (interactive && ratio > 0 &&
				!setBasicParameter(VBPG_Transport, MM::Material::MP_AW, std::sqrt(value) * ratio, false))
				return false;
			KOR::LinearSpline & f = kl ? lgKl(m) : lgDl(m);
			if (f.empty())
				return true;
			// The last point is the reference here, not the first, and the curve moves as a whole:
			// a new Kleff of 1e-8 puts that point at -8.
			if (!step(kl ? VLR_T("Error scaling Kl(Theta_l) function") : VLR_T("Error scaling Dl(Theta_l) function"),
					  [&]() { shiftToLog(f, false, value); }))
				return false;
			m_host.functionsChanged(VMFP_LiquidTransport);
			return true;
		}

		case MM::Material::MP_KG:
			if (!wasSet || !equal) {
				store(p, VBPG_Transport, index, value);
				m_host.parametersChanged();
			}
			// Scaling is offered only for a real change of an existing value. Kg(Theta_l) is not
			// logarithmic, so it is scaled to the value itself.
			if (wasSet && !equal && !kg(m).empty() &&
				m_host.question(tr_(VLR_T("Change Kg")),
								tr_(VLR_T("Change of Kg should lead to scaling of Kg(Thetal) function. Should we change these too?"))))
			{
				if (!step(VLR_T("Error scaling Kg(Theta_l) function"), [&]() { ScaleSplineFnc(kg(m), false, true, value); })) {
					m_host.functionsChanged(VMFP_AirTransport);
					return false;
				}
			}
			m_host.functionsChanged(VMFP_AirTransport);
			return true;

		// No function is tied to this value, so storing it is enough.
		case MM::Material::MP_LAMBDA_DESIGN:
			if (unchanged)
				return true;
			return storeAndRebuild(p, VBPG_Transport, index, value);

		default:
			return false;
	}
}

#undef VLR_T


// Fills only parameters that are not set, reading them from the material's functions at their
// reference points. It has no host, so it neither asks nor refreshes anything. The results are
// collected first, with -1 for none, and written at the end.
void deriveMissingBasicParameters(MM::Material & m) {
	KOR::Parameter * const tp = m.m_paraTransport;
	double lambda = -1, kleff = -1, dleff = -1, mew = -1, kgDry = -1, thetaEff = -1;

	if (!isSet(tp[MM::Material::MP_LAMBDA])) {
		// Lambda(Theta_l) takes precedence. If it is present but invalid, lambda stays unset, and
		// Lambda(T) is not tried instead.
		if (!lambdaThetal(m).empty()) {
			if (lambdaThetal(m).valid())
				lambda = lambdaThetal(m).value(0);
		}
		else if (!lambdaT(m).empty() && lambdaT(m).valid())
			lambda = lambdaT(m).value(23);
	}
	const KOR::Parameter & eff = m.m_paraStorage[MM::Material::MP_THETA_EFF];
	const double c = isSet(eff) ? eff.get_value("m3/m3") : -1;
	// The liquid functions hold base 10 logarithms, so -8 becomes 1e-8. Without a positive
	// THETA_EFF the last point of the function is taken.
	auto atEff = [c](const KOR::LinearSpline & s) {
		return std::pow(10.0, c > 0 ? s.value(c) : s.y().back());
	};
	if (!isSet(tp[MM::Material::MP_KLEFF]) && !lgKl(m).empty() && lgKl(m).valid())
		kleff = atEff(lgKl(m));
	if (!isSet(tp[MM::Material::MP_DLEFF]) && !lgDl(m).empty() && lgDl(m).valid())
		dleff = atEff(lgDl(m));
	if (!isSet(tp[MM::Material::MP_MEW])) {
		// mew(RH) gives the factor directly. Without it, the formula of lgKvOfMew() is solved for
		// mu: a logarithm of about -10.71 at zero moisture leads back to about 10.
		if (mewRH(m).empty()) {
			if (!lgKv(m).empty() && lgKv(m).valid())
				mew = DIFFUSION_VAPOR_AIR / (std::pow(10.0, lgKv(m).value(0)) * R_VAPOR * T_REFERENCE);
		}
		else if (mewRH(m).valid())
			mew = mewRH(m).value(0);
	}
	if (!isSet(tp[MM::Material::MP_KG]) && !kg(m).empty() && kg(m).valid())
		kgDry = kg(m).value(0);
	// Derived after Kleff and Dleff, which therefore do not use this value but the last point of
	// their functions.
	if (!isSet(eff) && !thetalPC(m).empty() && thetalPC(m).valid())
		thetaEff = thetalPC(m).value(0);

	// The test for a positive value drops both the -1 marker and a function that gives 0, so such
	// a parameter remains unset.
	if (lambda > 0)		tp[MM::Material::MP_LAMBDA].set("LAMBDA", lambda, "W/mK");
	if (kleff > 0)		tp[MM::Material::MP_KLEFF].set("KLEFF", kleff, "s");
	if (dleff > 0)		tp[MM::Material::MP_DLEFF].set("DLEFF", dleff, "m2/s");
	if (mew > 0)		tp[MM::Material::MP_MEW].set("MEW", mew, "-");
	if (kgDry > 0)		tp[MM::Material::MP_KG].set("KG", kgDry, "s");
	if (thetaEff > 0)	m.m_paraStorage[MM::Material::MP_THETA_EFF].set("THETA_EFF", thetaEff, "m3/m3");
}
